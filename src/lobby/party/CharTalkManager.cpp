/*
 * Starts a conversation in the lobby whenever its timer runs out. It draws a speaker class at
 * random, takes the least used conversation that this class opens, and hands its lines to the
 * balloons with growing delays. The balloons do the timing from there, and this class only waits
 * for the next round.
 */
#include "lobby/party/CharTalkManager.h"

#include "base/Random.h"
#include "frame/Main.h"
#include "lobby/Lobby.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "lobby/party/LobbyCharSlot.h"
#include "lobby/party/LobbyCostumInfo.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr float kLineSeconds = 2;
constexpr int kShortestRest = 2;
constexpr int kLongestRest = 9;
constexpr int kSpeakerTypes = static_cast<int>(ArmyType::Princess) + 1;

/// False when nobody of the speaker's class is there.
bool Say(const CharTalk& line, float delay) {
    const LobbyWindowManager& hub = *Main::m_LobbyWindowManager;
    const auto speaker = static_cast<ArmyType>(line.m_CharTypeIndex);
    if (speaker == ArmyType::Princess) {
        hub.m_LobbyPrincessCostumInfo->SetTalk(line.m_Message, delay);
        return true;
    }
    LobbyCharSlot* slot = hub.GetTalkChar(speaker);
    if (slot) slot->SetTalk(line.m_Message, delay);
    return slot != nullptr;
}

}  // namespace

void CharTalkManager::Update() {
    m_UpdateAutoTalkLeftTime -= DeltaTime();
    // The timer starts at zero, so the first update already tries a conversation.
    if (m_UpdateAutoTalkLeftTime <= 0) m_UpdateAutoTalkLeftTime = UpdataAutoTalk();
}

float CharTalkManager::UpdataAutoTalk() {
    float pause = kLineSeconds;
    // Outside the lobby no conversation is taken or counted, and the next try comes after 4 to 11
    // seconds: 2 plus a rest of 2 to 9.
    const bool inLobby = Main::m_Lobby->GetState() == LOBBYSTATE::LOBBY;
    if (const CharTalkTable* talk = inLobby ? GetRandomCTT(GetRandom().Range(0, kSpeakerTypes)) : nullptr) {
        float delay = 0;
        for (const CharTalk& line : talk->Talk) {
            if (Say(line, delay)) pause += delay;
            // Grows even if nobody could say the line, so the others keep their places in time.
            delay += kLineSeconds;
        }
    }
    return pause + static_cast<float>(GetRandom().Range(kShortestRest, kLongestRest + 1));
}

const CharTalkTable* CharTalkManager::GetRandomCTT(int speakerType) {
    CharTalkTable* chosen = nullptr;
    for (CharTalkTable& talk : Main::m_GameTableManager->m_CTT) {
        const bool fits =
            speakerType == kAnySpeaker || (!talk.Talk.empty() && talk.Talk.front().m_CharTypeIndex == speakerType);
        // On a tie the earlier one wins. Counts of 1, 0, 0 give the second, then the third.
        if (fits && (!chosen || talk.m_UseCnt < chosen->m_UseCnt)) chosen = &talk;
    }
    if (chosen) ++chosen->m_UseCnt;
    return chosen;
}

}  // namespace crownlane
