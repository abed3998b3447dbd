#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

struct CharTalkTable;

/// Lets the party and the princess chat in the lobby, now and then.
class CharTalkManager : public Component {
public:
    static constexpr int kAnySpeaker = -1;

    /// Plays one conversation, and gives the seconds until the next.
    float UpdataAutoTalk();
    /// The least used conversation that a speaker of that class opens, or null. It counts as used.
    const CharTalkTable* GetRandomCTT(int speakerType);

private:
    void Update() override;

    float m_UpdateAutoTalkLeftTime = 0;
};

}  // namespace crownlane
