/*
 * Shows battle overlays by switching their nodes on, animating some of them with tweens, and
 * switching them off again when they are done. The intro and the wave banner stop their old tweens
 * before they show again, because a late completion would hide what has just appeared. The
 * low-health flash keeps its own flag, which EndFlash clears together with the tween.
 * HideStageIntro also ends that flash and cancels the wave banner's delayed fold.
 */
#include <cmath>

#include "battle/field/BattleManager.h"
#include "battle/hud/HudIds.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/hud/Unfold.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/gui/UI_MyPanelManager.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

// What comes and goes over the fight: the stage's name, the waves, the boss and the low-health flash.

namespace {

using namespace HudId;

constexpr float kIntroFadeSeconds = 3;
constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashes = 3;

// The captions are indexed by the number of the StageType, so their order must follow the enum.
// Normal and GuildBoss return before or after that lookup, and their entries are not read.
std::string IntroCaption(const Stage& room) {
    constexpr std::array<std::string_view, kStageTypeCount> kCaptions{
        "",           "Raid",        "PvP",          "CastleWar",    "aLogbridge", "InfinityDungeon",
        "DayDungeon", "CastleWar",   "ServerBattle", "Private Azit", "빙고점령전", "TestTower",
        "",           "RubyDungeon", "MaxDPSBattle", "AvgDPSBattle", "WorldBoss"};
    if (room.m_StageType == StageType::Normal) return room.GetNormalStageName(room.GetCurStageTable());
    if (room.m_StageType != StageType::GuildBoss) return std::string(kCaptions[static_cast<size_t>(room.m_StageType)]);
    const UserData& user = *Main::m_UserData;
    const GuildBossTable* boss = Main::m_GameTableManager->Find_GBT_Table(user.m_MyClanData.m_iGuildBossAttackIndex);
    // A boss index without a table row gives an empty caption.
    return boss ? boss->m_Name[user.m_SelectedLanguageIndex] : "";
}

}  // namespace

void StageWindowManager::ShowStageIntro() {
    Find<Label>(kIntroCaption).SetText(IntroCaption(*Main::m_Stage));
    // A fade still running from HideStageIntro would switch the panel off again. A finished one
    // has left the opacity at 0, hence the reset below.
    Tween::StopAll(*m_StageIntroPanel);
    m_StageIntroPanel->SetOpacity(1);
    m_StageIntroPanel->SetActive(true);
}

void StageWindowManager::HideStageIntro() {
    CancelCall("Wavedisapear");
    EndFlash();
    // Shows the panel afresh, so that the fade starts from full opacity with no older tween beside
    // it.
    ShowStageIntro();
    FadeAway(*m_StageIntroPanel, kIntroFadeSeconds);
}

void StageWindowManager::ShowWave(int wave) {
    const MonsterGroupTable* group =
        Main::m_GameTableManager->Find_MGT_Table(Main::m_Stage->GetCurStageTable().m_iMGT_Index);
    Label& banner = Find<Label>(kWave);
    banner.SetText(Format("{0} / {1} WAVE", wave, group ? group->m_ActiveLineCnt : 0));
    Unfold(banner.GetNode());
    // The second counts from the start of the unfolding, which takes 0.25 of it, so the banner
    // stands at full height for about 0.75 seconds. HideStageIntro cancels the call by this name.
    CallLater("Wavedisapear", 1, [this] { Wavedisapear(); });
}

void StageWindowManager::Wavedisapear() {
    Node& banner = FindNode(kWave);
    Tween::ScaleTo(banner, {1, 0}, {.m_Time = kFoldSeconds, .m_Ease = Ease::InQuart, .m_OnComplete = [&banner] {
                                        banner.SetActive(false);
                                    }});
}

void StageWindowManager::OpenBossWarning() {
    FindNode(kWarningRoot).SetActive(true);
    for (const int id : {kWarningBand, kWarningCrest}) Find<UI_MyPanelManager>(id).BringIn();
    PlaySound("BossWarning");
}

void StageWindowManager::CloseBossWarning() {
    for (const int id : {kWarningBand, kWarningCrest}) Find<UI_MyPanelManager>(id).Dismiss();
    FindNode(kWarningRoot).SetActive(false);
}

// With hpOnly the name and the visibility stay as they are, and a null boss then changes nothing
// at all.
void StageWindowManager::UpdateStageBossHP(const Heron* boss, bool hpOnly) {
    if (!hpOnly) FindNode(kBossRoot).SetActive(boss != nullptr);
    if (!boss) return;
    if (!hpOnly) Find<Label>(kBossName).SetText(boss->Kind().m_CharName[Main::m_UserData->m_SelectedLanguageIndex]);
    const CharStateValue& state = boss->m_CharStateValue;
    m_BossHPGauge->SetValue(state.HPFraction());
    // The maximum is shown rounded, so a full bar shows it rather than its truncated self.
    const double shown =
        state.m_CurHP >= state.m_BuffDefaultHP ? state.m_BuffDefaultHP : std::trunc(std::max(state.m_CurHP, 0.0));
    // With a maximum of 1000.6, full health reads 1,001/1,001, while 1000.5 reads 1,000/1,001.
    m_BossHPLabel->SetText(Format("{0:N0}/{1:N0}", shown, state.m_BuffDefaultHP));
}

void StageWindowManager::ShowWarningTexture() {
    fShowWarningTextureUpdateTime -= DeltaTime();
    if (fShowWarningTextureUpdateTime >= 0) return;
    // The timer is not restarted here, so outside PLAYING this runs at each call, and the first
    // call in PLAYING checks the heroes at once.
    if (Main::m_Stage->m_RoomState != GAMEROOMSTATE::PLAYING) return EndFlash();
    fShowWarningTextureUpdateTime = 1;
    if (!Main::m_BattleManager->isExistLowHPChar(true, 0)) return EndFlash();
    // A flash lasts 3 x 0.5 = 1.5 seconds but the check comes about every second. The check at 1
    // second finds it running and leaves it alone, and the one at 2 seconds starts the next.
    if (std::exchange(m_isShowWarningTexture, true)) return;

    // The whole part of the value counts finished flashes and the fraction is the progress of the
    // current one: 1.5 is halfway through the second. Opacity climbs towards 0.5 and drops back to
    // 0 at each whole number.
    const auto pulse = [this](float flashes) {
        m_WarningTexture->SetOpacity(0.5f * Eased(Ease::InSine, std::fmod(flashes, 1.0f)));
    };
    m_WarningTexture->SetOpacity(0);
    m_WarningTexture->SetActive(true);
    Tween::Value(*m_WarningTexture, 0, kFlashes, pulse,
                 {.m_Time = kFlashes * kFlashSeconds, .m_OnComplete = [this] { EndFlash(); }});
}

void StageWindowManager::EndFlash() {
    // Callers need not know whether a flash is running, since without one this does nothing.
    if (!std::exchange(m_isShowWarningTexture, false)) return;
    Tween::StopAll(*m_WarningTexture);
    m_WarningTexture->SetActive(false);
}

}  // namespace crownlane
