#pragma once

namespace crownlane {

/// `NorMessage` is a floating text. Every other kind is a box whose Yes has an action of its own.
enum class GameMessageType {
    NorMessage,
    ExitGame,
    ExitApp,
    UpdateApp,
    LogBridgeAttackCntReset,
    DeleteFriend,
    DeleteMember,
    EnterStage,
    EnterRaid,
    LeaveClan,
    PvPAttackReset,
    BanChat,
    EnterInfinityDungeon,
    EnterDayDungeon,
    ExpandINN,
    DeleteFarmSlot,
    GoFaceBook,
    SettingRune,
    RemoveRune,
    UnlockRuneSlot,
    ChangeClanMaster,
    SettingSpecialWeapon,
    RemoveSpecialWeapon,
    ResetRaid,
    BlackFeatherLevelUp,
    EnchantWeapon,
    EnchantRune,
    ServerBanChat,
    EnterTestTower,
    EliteDungeonReset,
    ResetPassive,
    RubyUpGradeChar,
    EnchantOptionChar,
    EnchantLevelChar,
    ResetRubyPassive,
    ChangeClanCoMaster,
    AddGuildBossTryCnt,
    EnterMaxDPSBattle,
    EnterAvgDPSBattle,
    EnterWorldBoss,
    MoveServer,
};

inline constexpr int kGameMessageTypeCount = static_cast<int>(GameMessageType::MoveServer) + 1;

}  // namespace crownlane
