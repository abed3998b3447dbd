#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// Sells materials for gold.
class SellMaterialWindow : public Component {
public:
    int m_ServerSellBasePrice = 10;
};

}  // namespace crownlane
