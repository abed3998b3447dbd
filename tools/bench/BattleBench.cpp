#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "engine/scene/Scene.h"
#include "frame/Main.h"
#include "modes/ranked/InfinityDungeonWindow.h"
#include "net/UserData.h"
#include "platform/draw/OffscreenCanvas.h"
#include "platform/draw/Typesetter.h"
#include "tables/CharInvenData.h"
#include "tables/data/GameTableManager.h"
#include "tools/bench/PixmanPainter.h"
#include "tools/drive/Driver.h"
#include "wars/siege/AzitMember.h"

namespace crownlane {
namespace {

constexpr int kMonsters = 20;
constexpr int kRepeats = 200;
constexpr int kNoWaves = -1;
constexpr int kFirstStageWaves = 0;

HeroPtr Recruit(CharTable& kind) {
    return std::make_shared<CharInvenData>(CharInvenData{.m_CharIndex = kind.m_Index, .pCHT = &kind});
}

void PlayUntil(Driver& game, GAMEROOMSTATE state) {
    while (Main::m_Stage->GetState() != state) game.Frame();
}

/// A battle for that many groups of heroes on auto, without a word to the server.
void OpenBattle(Driver& game, int groups, int monsterGroup) {
    BattleManager& battle = *Main::m_BattleManager;
    const GameTableManager& tables = *Main::m_GameTableManager;
    Party party;
    for (int group = 0; group < groups; ++group) {
        for (int i = 0; i < kPartySize; ++i) party[i] = Recruit(*tables.Find_CHT_Table(group * kPartySize + i));
        battle.SetGroupInfo(true, group, party, -1, "Hero", 1, "", -1, 0);
    }
    battle.SetServerStageStartInfo({.m_ItemDropCnt = {2, 1, 1, 0}, .m_DropCoinCnt = 300, .m_ExpValue = 100});
    battle.m_AutoSkill[0] = true;

    Stage& room = *Main::m_Stage;
    room.Mode().m_StartRequest = room.Mode().m_EndRequest = nullptr;
    room.OpenStage({.m_Floor = -1, .m_iMonsterLevel = 1, .m_iMGT_Index = monsterGroup});
    PlayUntil(game, GAMEROOMSTATE::PLAYING);
}

/// Sixteen heroes against twenty monsters, none of whom can fall.
void OpenMelee(Driver& game) {
    BattleManager& battle = *Main::m_BattleManager;
    OpenBattle(game, kGroupsPerSide, kNoWaves);
    for (CharTable& kind : Main::m_GameTableManager->m_CHT) {
        const bool isWanted = kind.m_isMonster && !kind.HasSkill() && battle.GetAliveCnt(false) < kMonsters;
        if (isWanted) battle.AddChar(Recruit(kind), false, 0, false);
    }
    for (Heron* unit : battle.m_UnitList) {
        unit->m_CharStateValue.m_CurHP = unit->m_CharStateValue.m_BuffDefaultHP = 1e12;
    }
    for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame) game.Frame();
}

/// Shows that what was timed was a fight to its end.
void ReportMelee(benchmark::State& state) {
    const BattleManager& battle = *Main::m_BattleManager;
    state.counters["Heroes"] = battle.GetAliveCnt(true);
    state.counters["Monsters"] = battle.GetAliveCnt(false);
    state.counters["LastDPS"] = battle.m_fCurDPS;
}

/// The budget is 0.2 ms.
void BattleStep(benchmark::State& state) {
    Driver game({.m_Veteran = true});
    game.Run("login");
    OpenMelee(game);
    for (auto _ : state) game.Frame();
    ReportMelee(state);
}

/// At the window size of its two arguments, painted by the processor. The budget is 5 ms at 1280 x 720, 8 ms at
/// 1920 x 1080 and 16 ms at 3840 x 2160.
void BattleFrame(benchmark::State& state) {
    Driver game({.m_Veteran = true, .m_Size = Pixels(state.range(0), state.range(1))});
    game.Run("login");
    OpenMelee(game);
    for (auto _ : state) {
        game.Frame();
        game.GetScene().Draw(game.GetCanvas().BeginFrame(RasterCanvas::Quality::Moving));
        benchmark::DoNotOptimize(game.GetCanvas().Frame());
    }
    ReportMelee(state);
}

/// The melee of `BattleFrame`, wholly repainted in every frame by the game's painter (first argument 0) or by the
/// compositing library (1), into a frame of the size of the other two.
void BattlePaint(benchmark::State& state) {
    const Pixels size(state.range(1), state.range(2));
    Driver game({.m_Veteran = true, .m_Size = size});
    game.Run("login");
    OpenMelee(game);
    Image frame(size);
    SoftwarePainter own;
    own.SetSurface(Surface::Of(frame));
    PixmanPainter library(frame);
    Painter& painter = state.range(0) == 0 ? static_cast<Painter&>(own) : library;
    Typesetter typesetter;
    RasterCanvas canvas(painter, typesetter);
    for (auto _ : state) {
        game.Frame();
        own.ForgetPainted();
        canvas.BeginFrame(RasterCanvas::Quality::Moving);
        game.GetScene().Draw(canvas);
        benchmark::DoNotOptimize(painter.Frame());
    }
}

/// The veteran's party in a mode's battle, held up however hard it is hit, without a word to the server.
void OpenModeBattle(Driver& game, StageType type, const StageStateTable& stage,
                    std::int64_t bossHP = 10'000'000'000'000) {
    BattleManager& battle = *Main::m_BattleManager;
    battle.ResetGroupInfo();
    battle.SetServerStageStartInfo({.m_RaidBossMaxHP = bossHP});
    battle.m_AutoSkill[0] = true;
    Stage& room = *Main::m_Stage;
    room.m_StageType = type;
    room.Mode().m_StartRequest = room.Mode().m_EndRequest = nullptr;
    room.OpenStage(stage);
    PlayUntil(game, GAMEROOMSTATE::PLAYING);
}

enum class HoldUp { Party, Everyone };

/// However hard they are hit, the party, or both sides, stand.
void HoldUpParty(HoldUp who = HoldUp::Party) {
    for (Heron* unit : Main::m_BattleManager->m_UnitList) {
        const bool held = unit->m_isAlly || who == HoldUp::Everyone;
        if (held) unit->m_CharStateValue.m_CurHP = unit->m_CharStateValue.m_BuffDefaultHP = 1e12;
    }
}

void DrawFrames(benchmark::State& state, Driver& game, HoldUp who = HoldUp::Party) {
    for (auto _ : state) {
        HoldUpParty(who);
        game.Frame();
        game.GetScene().Draw(game.GetCanvas().BeginFrame(RasterCanvas::Quality::Moving));
        benchmark::DoNotOptimize(game.GetCanvas().Frame());
    }
    state.counters["Heroes"] = Main::m_BattleManager->GetAliveCnt(true);
    state.counters["Monsters"] = Main::m_BattleManager->GetAliveCnt(false);
}

/// The infinity dungeon's 22nd wave, at 1280 x 720; the budget is 16 ms.
void InfinityWaveFrame(benchmark::State& state) {
    constexpr int kWavesBefore = 21;
    Driver game({.m_Veteran = true});
    game.Run("login");
    Main::m_InfinityDungeonWindow->m_InfinityDungeonBossData.m_iLastKillBossLevel = 120;
    OpenModeBattle(game, StageType::InfinityDungeon,
                   {.m_Floor = -1, .m_iMonsterLevel = 90, .m_UseMapIndex = 101, .m_iMGT_Index = 999});
    // Each wave comes once the last has fallen.
    const int& level = Main::m_InfinityDungeonWindow->m_InfinityDungeonBossData.m_iLastKillBossLevel;
    while (level <= 120 + kWavesBefore) {
        HoldUpParty();
        game.Frame();
        if (Main::m_BattleManager->GetAliveCnt(false) == 5) Main::m_BattleManager->SetAllDie(false);
    }
    for (int frame = 0; frame < 4 * kFramesPerSecond; ++frame) game.Frame();
    state.counters["Wave"] = level - 120;
    DrawFrames(state, game);
}

/// A damage trial against the day's guardians, at 1280 x 720; the budget is 16 ms.
void DamageTrialFrame(benchmark::State& state) {
    Driver game({.m_Veteran = true});
    game.Run("login");
    OpenModeBattle(game, StageType::MaxDPSBattle,
                   {.m_Floor = -1, .m_iMonsterLevel = 10, .m_UseMapIndex = 239, .m_iMGT_Index = 1020});
    for (int frame = 0; frame < 6 * kFramesPerSecond; ++frame) game.Frame();
    DrawFrames(state, game);
}

/// The clan hideouts' test attack on the highest hideout, its boss on the field, at 1280 x 720; the budget is 16 ms.
void TestAzitFrame(benchmark::State& state) {
    constexpr int kHighestHideout = 6;
    constexpr int kMostFrames = 120 * kFramesPerSecond;
    Driver game({.m_Veteran = true});
    game.Run("login");
    OpenModeBattle(game, StageType::TestAzit,
                   {.m_Floor = -1, .m_iMonsterLevel = 250, .m_UseMapIndex = 15, .m_iMGT_Index = 1000},
                   TestBossHP(kClanHideouts, kHighestHideout));
    const BattleManager& battle = *Main::m_BattleManager;
    for (int frame = 0; !battle.m_AzitBattleBoss && frame < kMostFrames; ++frame) {
        HoldUpParty();
        game.Frame();
    }
    state.counters["BossHP"] = battle.m_AzitBattleBoss ? battle.m_AzitBattleBoss->m_CharStateValue.m_DefaultHP : 0;
    DrawFrames(state, game);
}

/// The widgets on a war's way in: its mode hub button, its map's first target and close button, and the target's
/// detail window with its register, close and attack buttons.
struct WarWay {
    int m_Hub;
    std::string_view m_Target;
    int m_MapClose;
    int m_Detail;
    int m_Register;
    int m_Close;
    int m_Attack;
};
constexpr WarWay kThrones{15320, "11520/Target", 11501, 11403, 11413, 11401, 11414};
constexpr WarWay kBoard{15321, "12611", 12601, 12803, 12816, 12802, 12814};

/// The veteran's fight for a war's first target, reached by real taps from the mode hub: he registers, the clock skips
/// to the battle and he attacks with his deck on auto. His party is held up while the boss fights, at the window size
/// of the two arguments. The budget is 16 ms.
void WarFrame(benchmark::State& state, const WarWay& way, Heron* BattleManager::*boss) {
    constexpr int kMostFrames = 60 * kFramesPerSecond;
    Driver game({.m_Veteran = true, .m_Size = Pixels(state.range(0), state.range(1))});
    const std::string open =
        Format("tap {0}\nuntil {1}\nwait 1.5\ntap {1}\nuntil {2}\nwait 1\n", way.m_Hub, way.m_Target, way.m_Detail);
    game.Run("login\nwait 2\ntap 6113\n" + open +
             Format("tap {0}\nwait 1.5\ntap {1}\nwait 0.5\nskip 2400\n", way.m_Register, way.m_Close) +
             Format("tap {0}\n", way.m_MapClose) + open +
             Format("tap {0}\nuntil 14500\ntap 14580\ntap 14525\nuntil 8500\ntap 8548", way.m_Attack));
    const BattleManager& battle = *Main::m_BattleManager;
    int fought = 0;
    for (int frame = 0; frame < kMostFrames && fought < 4 * kFramesPerSecond; ++frame) {
        HoldUpParty();
        game.Frame();
        fought += battle.*boss != nullptr;
    }
    state.counters["BossHP"] = battle.*boss ? (battle.*boss)->m_CharStateValue.m_CurHP : 0;
    DrawFrames(state, game);
}

void ThroneFrame(benchmark::State& state) { WarFrame(state, kThrones, &BattleManager::m_ServerBattleBoss); }
void BoardFrame(benchmark::State& state) { WarFrame(state, kBoard, &BattleManager::m_Server5WinBattleBoss); }

/// The first raid boss against four groups, the player's and three friends' reached by real taps, at the window size
/// of its two arguments. The budget is 5 ms at 1280 x 720, 8 ms at 1920 x 1080 and 16 ms at 3840 x 2160.
void RaidFrame(benchmark::State& state) {
    Driver game({.m_Veteran = true, .m_Size = Pixels(state.range(0), state.range(1))});
    game.Run(
        "login\nwait 2\ntap 6113\ntap 15311\nuntil 7606/1\nwait 1.5\ntalk\ntap 7606/1/Attack\nuntil 7706/3\nwait 1\n"
        "tap 7706/1/Check\ntap 7706/2/Check\ntap 7706/3/Check\ntap 7703\nuntil 14500\ntap 14580\ntap 14525\n"
        "until 8500");
    // The groups walk up to the boss, and the fight goes on a while.
    int fought = 0;
    for (int frame = 0; frame < 60 * kFramesPerSecond && fought < 4 * kFramesPerSecond; ++frame) {
        HoldUpParty(HoldUp::Everyone);
        game.Frame();
        fought += Main::m_BattleManager->GetAliveCnt(false) > 0;
    }
    DrawFrames(state, game, HoldUp::Everyone);
}

/// A PvP duel of two parties of four, each with a pet, at the window size of its two arguments. The budget is 5 ms at
/// 1280 x 720, 8 ms at 1920 x 1080 and 16 ms at 3840 x 2160.
void DuelFrame(benchmark::State& state) {
    Driver game({.m_Veteran = true, .m_Size = Pixels(state.range(0), state.range(1))});
    game.Run("login");
    const GameTableManager& tables = *Main::m_GameTableManager;
    const int pet = tables.m_PET.begin()->m_iIndex;
    Party rivals;
    for (int i = 0; i < kPartySize; ++i) rivals[i] = Recruit(*tables.Find_CHT_Table(kPartySize + i));
    BattleManager& battle = *Main::m_BattleManager;
    battle.ResetGroupInfo();
    battle.SetGroupInfo(false, 0, rivals, -1, "Rival", 0, "", pet, 0);
    battle.SetServerStageStartInfo({});
    battle.m_AutoSkill[0] = true;
    Main::m_UserData->iSelectedPetIndex = pet;
    Stage& room = *Main::m_Stage;
    room.m_StageType = StageType::PVP;
    room.Mode().m_StartRequest = room.Mode().m_EndRequest = nullptr;
    room.OpenStage({.m_Floor = -1, .m_UseMapIndex = 15});
    battle.ResetMyGroupInfo();
    PlayUntil(game, GAMEROOMSTATE::PLAYING);
    for (int frame = 0; frame < 4 * kFramesPerSecond; ++frame) {
        HoldUpParty(HoldUp::Everyone);
        game.Frame();
    }
    state.counters["Pets"] = static_cast<double>(
        std::ranges::count(battle.m_UnitList, ArmyType::Pet, [](const Heron* unit) { return unit->m_ArmyType; }));
    DrawFrames(state, game, HoldUp::Everyone);
}

/// Fights one stage over and over, and tells how much the heap grew once the pools had filled.
void BattleRepeats(benchmark::State& state) {
    Driver game({.m_Veteran = true});
    game.Run("login");
    const auto fight = [&game] {
        OpenBattle(game, 1, kFirstStageWaves);
        PlayUntil(game, GAMEROOMSTATE::SHOWLEVELUP);
    };
    for (int i = 0; i < 20; ++i) fight();
    const auto before = static_cast<double>(mallinfo2().uordblks);
    for (auto _ : state) fight();
    state.counters["HeapGrowthBytes"] = static_cast<double>(mallinfo2().uordblks) - before;
}

/// The budget's three window sizes, 300 frames each.
void AtThreeSizes(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)
        ->Iterations(300)
        ->ArgNames({"width", "height"})
        ->Args({1280, 720})
        ->Args({1920, 1080})
        ->Args({3840, 2160});
}

// A fixed count keeps the melee short of the stall guard.
BENCHMARK(BattleStep)->Unit(benchmark::kMillisecond)->Iterations(10'000);
BENCHMARK(BattleFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->ArgNames({"width", "height"})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Args({2560, 1440})
    ->Args({3840, 2160});
BENCHMARK(BattlePaint)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->ArgNames({"pixman", "width", "height"})
    ->ArgsProduct({{0, 1}, {1280}, {720}})
    ->ArgsProduct({{0, 1}, {3840}, {2160}});
// Short of the trial's 30 s.
BENCHMARK(InfinityWaveFrame)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(DamageTrialFrame)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(TestAzitFrame)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(RaidFrame)->Apply(AtThreeSizes);
BENCHMARK(ThroneFrame)->Apply(AtThreeSizes);
BENCHMARK(BoardFrame)->Apply(AtThreeSizes);
BENCHMARK(DuelFrame)->Apply(AtThreeSizes);
BENCHMARK(BattleRepeats)->Unit(benchmark::kMillisecond)->Iterations(kRepeats);

}  // namespace
}  // namespace crownlane
