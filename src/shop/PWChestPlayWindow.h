#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace crownlane {

/// The running game of the password chest.
class PWChestPlayWindow : public Component {
public:
    /// In `log` a "^" stands before each try.
    void init(int leftTryCnt, int maxTryCnt, std::string_view log);

    int m_LeftTryCnt = 0;
    int m_MaxTryCnt = 0;
    std::vector<std::string> m_PlayResultList;
    bool m_Clear = false;
    /// The numbers of tries to choose from, and the prize of each.
    std::string m_ServerTryString;
    std::string m_ServerRewardRubyString;
};

}  // namespace crownlane
