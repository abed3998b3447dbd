#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "net/UserInfo.h"
#include "net/ValueController.h"

namespace crownlane {

class SummonStoneManager;

struct MaintenanceStruct {
    static constexpr int kInMaintenance = 1;

    /// Whether the server asks for a newer client than this one.
    bool IsClientTooOld() const;

    int ServerState = 0;
    std::string LimitEnterBundleVersion;
    /// By language.
    std::array<std::string, 3> MaintenanceMessage;
};

/// The player's data, as the server last reported it.
class UserData : public Component {
public:
    /// By the name that layouts use: `<label counter="gold"/>`. Null for an unknown name.
    ValueController* FindCounter(std::string_view name);

    void SetUserNickName(std::string nickName) { m_UserInfo.m_NickName = std::move(nickName); }
    bool isAdmin() const { return m_UserInfo.m_Admin; }

    /// Hands the state texts of the login reply to their owners, once all tables and the heroes are loaded.
    void InitServerData();
    /// Lets a feature read its state text at that moment.
    void OnServerData(std::function<void(const UserData&)> loader) { m_StateLoaders.push_back(std::move(loader)); }

    /// Set by the lobby, which redraws its profile.
    std::function<void()> m_OnProfileChanged = [] {};

    /// Rubies.
    ValueController m_JewelController;
    ValueController m_GoldController;
    ValueController m_MedalController;
    ValueController m_KryptonController;
    ValueController m_RaidTicketController;
    ValueController m_PasswordChestController;
    ValueController m_InGamePlusGoldController;
    ValueController m_InGameTotalGoldController;
    ValueController m_MPPotionItemController;
    ValueController m_CriticalBuffItemController;
    ValueController m_EnchantStoneController;

    MaintenanceStruct m_MaintenanceStruct;
    UserInfo m_UserInfo;
    ClanData m_MyClanData;
    SummonStoneManager* m_SummonStoneManager = nullptr;

    // The state texts of the login reply.
    std::string m_CharAlbumServerData;
    std::string m_SummonStoneStateServerData;
    int m_iSummonStartTimeServerData = 0;
    int m_iSummonStoneGradeServerData = 0;
    std::string m_CurSelectedCharServerData;
    std::string m_FriendIDListServerData;
    std::string m_OtherFriendListServerData;
    std::string m_ArchievementStateServerData;
    std::string m_ArchievementStarStateServerData;
    std::string m_ItemStateServerData;
    std::string m_RuneStateServerData;
    std::string m_SpecialWeaponStateServerData;
    std::string m_EliteDungeonEnterStateServerData;
    std::string m_EliteDungeonResetStateServerData;
    std::string m_CharCardStateServerData;
    std::string m_EquipHaveStateServerData;
    std::string m_PetUnLockStateServerData;

    /// Korean 0, English 1, Japanese 2.
    int m_SelectedLanguageIndex = 0;
    int m_SelectedServerIndex = 0;
    /// Sent with every request: never log it.
    int iLoginKey = -1;

    /// 1 once the event's rubies are taken.
    int m_FaceBookRubyEventState = 0;
    int m_AddInnSlot = 0;
    int m_isEventTime = 0;
    int m_7GradeFixGaugeValue = 0;
    /// The daily reward that is still to be shown, or -1.
    int iGetDayRewardArrayIndex = -1;
    float fPetExp = 0;
    int iSelectedPetIndex = -1;
    /// Seconds since the last free ticket, which count once the flag is set.
    double iTimeRaidTicketLastGetTime = 0;
    bool GetiTimeRaidTicketLastGetTime = false;
    int m_iLevelBonusResetCnt = 0;

    // The weekday, and the strength of the monsters that depend on it.
    int m_CurDay = 0;
    float m_CurDayValue = 0;
    float m_CurDayDungeonDefaultAttackStrMulti = 20;
    float m_CurAzitDefaultAttackStrMulti = 20;
    float m_CurDayDungeonDefaultHPMulti = 1;
    float m_CurDayDungeonAttackStrMulti = 20;
    float m_CurDayDungeonHPMulti = 1;

    // The clan boss and the ruby mine.
    int m_iLeftGuildBossAttackCnt = 0;
    int m_iRubyDungeonLevel = 0;
    int m_iRubyDungeonMyGibuPoint = 0;
    int m_iRubyDungeonMyGetRubyCnt = 0;

private:
    void Awake() override;
    void Update() override;

    std::vector<std::function<void(const UserData&)>> m_StateLoaders;
};

}  // namespace crownlane
