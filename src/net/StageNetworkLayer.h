#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// Stages come from the packaged tables, so none of these has anything to ask a server.
class StageNetworkLayer : public Component {
public:
    void CrateStage() {}
    void DeleteStage() {}
    void UpdateStage() {}
    void GetAllStage() {}
};

}  // namespace crownlane
