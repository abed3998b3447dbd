#pragma once

namespace crownlane {

enum class StageType {
    Normal,
    Raid,
    PVP,
    Azit,
    LogBridge,
    InfinityDungeon,
    DayDungeon,
    TestAzit,
    ServerBattle,
    PrivateAzit,
    Server5WinBattle,
    TestTower,
    GuildBoss,
    RubyDungeon,
    MaxDPSBattle,
    AvgDPSBattle,
    WorldBoss,
};
inline constexpr int kStageTypeCount = 17;

/// The enemies are another player's heroes.
constexpr bool IsDuel(StageType type) { return type == StageType::PVP || type == StageType::LogBridge; }

/// An attack on a hideout or board that others attack at the same time, and so never at double speed.
constexpr bool IsSiege(StageType type) {
    return type == StageType::Azit || type == StageType::ServerBattle || type == StageType::PrivateAzit ||
           type == StageType::Server5WinBattle;
}

/// Fought like a siege: the real ones, their rehearsal and the clan boss.
constexpr bool IsLikeSiege(StageType type) {
    return IsSiege(type) || type == StageType::TestAzit || type == StageType::GuildBoss;
}

constexpr bool IsDamageTrial(StageType type) {
    return type == StageType::MaxDPSBattle || type == StageType::AvgDPSBattle;
}

/// Ends when a countdown runs out.
constexpr bool IsTimeAttack(StageType type) {
    return IsDamageTrial(type) || type == StageType::GuildBoss || type == StageType::WorldBoss;
}

}  // namespace crownlane
