/*
 * Ties the names that layouts use to the player's counters, and passes the server's state texts
 * on. One table drives three things: `Awake` gives counters their gain announcements,
 * `FindCounter` looks them up by name, and `Update` moves them on each frame. `InitServerData`
 * runs apart from these, after the login reply has filled the texts.
 */
#include "net/UserData.h"

#include <algorithm>

#include "base/Parse.h"
#include "frame/Language.h"
#include "frame/Main.h"
#include "frame/RewardTextManager.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr float kClientVersion = 7.9f;

struct Counter {
    /// As layouts name it.
    std::string_view m_Name;
    // A pointer to member, so the table can be constant and hold no object; `this->*` later picks
    // the controller of the instance at hand.
    ValueController UserData::*m_Controller;
    // Null for a counter whose gains raise no text; `Awake` then leaves its callback empty.
    void (RewardTextManager::*m_AnnounceGain)(std::int64_t) = nullptr;
};

// A new controller needs a row here, or it gets no `Update` and its labels stop following the
// amount.
constexpr Counter kCounters[]{
    {"gold", &UserData::m_GoldController, &RewardTextManager::AddGold},
    {"ruby", &UserData::m_JewelController, &RewardTextManager::AddRuby},
    {"medal", &UserData::m_MedalController, &RewardTextManager::AddMedal},
    {"kryptonite", &UserData::m_KryptonController},
    {"ticket", &UserData::m_RaidTicketController, &RewardTextManager::AddTicket},
    {"chest_key", &UserData::m_PasswordChestController, &RewardTextManager::AddPWChest},
    {"enchant_stone", &UserData::m_EnchantStoneController, &RewardTextManager::AddEnchantStoneChest},
    {"battle_gold", &UserData::m_InGameTotalGoldController},
    {"battle_gain", &UserData::m_InGamePlusGoldController},
    {"mp_potion", &UserData::m_MPPotionItemController},
    {"critical_item", &UserData::m_CriticalBuffItemController},
};

}  // namespace

bool MaintenanceStruct::IsClientTooOld() const {
    // A limit without a readable number counts as 0 and locks nobody out. The limit itself is
    // still allowed in: 8.0 is too new for this client, 7.9 is not.
    return ParseFloat(LimitEnterBundleVersion).value_or(0) > kClientVersion;
}

void UserInfo::ResetClanInfo() {
    m_MyClanIndex = kNoClan;
    m_AzitBattlePoint = m_LastEnterAzitBattleUniqueIndex = m_AzitBattleEnterCnt = 0;
    m_MyClanName.clear();
    m_ClanJoinDay.clear();
    // Goes to the player's own record whichever `UserInfo` the call was made on.
    Main::m_UserData->m_MyClanData.ResetClanInfo();
}

void UserData::Awake() {
    m_SelectedLanguageIndex = ChooseLanguage();
    for (const Counter& counter : kCounters) {
        if (!counter.m_AnnounceGain) continue;
        (this->*counter.m_Controller).m_AnnounceGain = [announce = counter.m_AnnounceGain](std::int64_t gain) {
            (Main::m_RewardTextManager->*announce)(gain);
        };
    }
}

ValueController* UserData::FindCounter(std::string_view name) {
    const auto* counter = std::ranges::find(kCounters, name, &Counter::m_Name);
    return counter == std::end(kCounters) ? nullptr : &(this->*counter->m_Controller);
}

void UserData::Update() {
    for (const Counter& counter : kCounters) (this->*counter.m_Controller).Update(DeltaTime());
}

void UserData::InitServerData() {
    // Registered loaders run first, in the order of registration. They stay in the list, so a
    // second call runs them again.
    for (const auto& load : m_StateLoaders) load(*this);

    GameTableManager& tables = *Main::m_GameTableManager;
    tables.LoadEliteDungeonEnterStateServerData(m_EliteDungeonEnterStateServerData);
    tables.LoadEliteDungeonResetStateServerData(m_EliteDungeonResetStateServerData);
    tables.LoadCharCardStateServerData(m_CharCardStateServerData);
    Main::m_CharacterManager->LoadCharAlbumString(m_CharAlbumServerData);
    Main::m_CharacterManager->LoadCurSelectedCharStateString(m_CurSelectedCharServerData);
}

}  // namespace crownlane
