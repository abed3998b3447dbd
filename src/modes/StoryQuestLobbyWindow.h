#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// The lobby's view of the story quest.
class StoryQuestLobbyWindow : public Component {
public:
    void SetServerLastGetSQTIndex(int index) { m_ServerLastGetRewardSQTIndex = index; }

    /// The last chapter whose reward is taken.
    int m_ServerLastGetRewardSQTIndex = -1;
};

}  // namespace crownlane
