#include "net/UserData.h"

#include "base/Log.h"
#include "base/Parse.h"
#include "engine/ports/Device.h"
#include "engine/ports/Ports.h"
#include "frame/ErrorList.h"
#include "frame/FileIO.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "frame/RewardTextManager.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr float kClientVersion = 7.9f;
enum Language { kKorean, kEnglish, kJapanese };

struct Counter {
    /// As layouts name it.
    std::string_view m_Name;
    ValueController UserData::*m_Controller;
    void (RewardTextManager::*m_AnnounceGain)(std::int64_t) = nullptr;
};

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

int ChooseLanguage(const Device& device) {
    const auto line = Main::m_FileIO->readStringFromFile("Language");
    const int stored = ParseInt(line.value_or("")).value_or(-1);
    if (stored >= kKorean && stored <= kJapanese) return stored;
    return device.Language() == "en" ? kEnglish : kKorean;
}

}  // namespace

bool MaintenanceStruct::IsClientTooOld() const {
    return ParseFloat(LimitEnterBundleVersion).value_or(0) > kClientVersion;
}

void UserInfo::ResetClanInfo() {
    m_MyClanIndex = kNoClan;
    m_AzitBattlePoint = m_LastEnterAzitBattleUniqueIndex = m_AzitBattleEnterCnt = 0;
    m_MyClanName.clear();
    m_ClanJoinDay.clear();
    Main::m_UserData->m_MyClanData.ResetClanInfo();
}

void UserData::Awake() {
    m_SelectedLanguageIndex = ChooseLanguage(GetPorts().m_Device);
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
    for (const auto& load : m_StateLoaders) load(*this);

    GameTableManager& tables = *Main::m_GameTableManager;
    tables.LoadEliteDungeonEnterStateServerData(m_EliteDungeonEnterStateServerData);
    tables.LoadEliteDungeonResetStateServerData(m_EliteDungeonResetStateServerData);
    tables.LoadCharCardStateServerData(m_CharCardStateServerData);
    Main::m_CharacterManager->LoadCharAlbumString(m_CharAlbumServerData);
    Main::m_CharacterManager->LoadCurSelectedCharStateString(m_CurSelectedCharServerData);
}

}  // namespace crownlane
