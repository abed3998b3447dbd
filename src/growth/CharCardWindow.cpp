/*
 * Shows one hero as a large card with its info panel, and turns the card over when the hero is
 * new. OpenWindow stores the hero, and the refresh, the buttons and the requests all work from
 * that stored pointer, which closing does not clear. Each request is a pair: a REQ method sends
 * it, and the RES method of the same name applies the reply to the local data. The card can also
 * interrupt a stage result, in which case it closes by itself and brings the result window up.
 */
#include "growth/CharCardWindow.h"

#include <algorithm>
#include <cmath>

#include "battle/hud/StageResultWindow.h"
#include "battle/stage/Stage.h"
#include "engine/figure/Particles.h"
#include "engine/scene/Tween.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "growth/CharCardInfoSlot.h"
#include "growth/CharEnchantWindow.h"
#include "lobby/Lobby.h"
#include "lobby/deck/DeckWindowManager.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "lobby/inn/INNWindowManager.h"
#include "net/PHPServerLayer.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/GrowthRules.h"

namespace crownlane {

namespace {

constexpr int kInfoPanelId = 9401;
constexpr int kFeedButtonId = 9403;
constexpr int kFlipEffectId = 9405;
constexpr int kMasterButtonId = 9406;
constexpr int kGoMapButtonId = 9407;
constexpr int kGrandEffectId = 9408;
constexpr int kCardId = 31800;

constexpr int kStagesPerArea = 10;
// Stages count from 0 in tens, so this is the boss stage of the area with index 69: (69 + 1) * 10
// - 1.
constexpr int kLastNormalStage = 699;

/// The boss stage of the first area that drops the kind's pieces, or null.
const StageStateTable* PieceStageOf(int charIndex) {
    const GameTableManager& tables = *Main::m_GameTableManager;
    for (const WorldMapTable& area : tables.m_WMT) {
        if (area.m_DropCardIndex != charIndex) continue;
        // An area's last stage is its boss: area 0 gives stage 9 and area 4 gives 49. If the table
        // has no such stage, the search goes on with the next area.
        if (const auto* boss = tables.Find_SST_Table((area.m_Index + 1) * kStagesPerArea - 1)) return boss;
    }
    return nullptr;
}

/// Any of these would hide the deck window, and then the battle.
void CloseWindowsUnderCard() {
    for (Window* window : {Main::m_CharEnchantWindow.AsWindow(), Main::m_EnchantCharWindow.AsWindow(),
                           Main::m_SummonAllResultWindow.AsWindow(), Main::m_SummonWindowManager.AsWindow(),
                           Main::m_SpecialSummonWindow.AsWindow(), Main::m_StoreHouseWindow.AsWindow(),
                           Main::m_INNWindowManager.AsWindow()}) {
        // An entry may be null, so each is tested before its visibility is read.
        if (window && window->m_isVisible) window->CloseWindow();
    }
}

/// `turn` runs from -1, face down, through the edge to 1.
void ShowTurn(Node& card, float turn) {
    // The width shrinks to nothing at the edge while the height swells by up to 8 percent. At -0.5
    // the back is shown at half width and 1.04 height; from 0 on the face is shown.
    card.SetScale(Vec2(std::abs(turn), 1 + 0.08f * (1 - std::abs(turn))));
    card.Find("Back")->SetActive(turn < 0);
    card.Find("Face")->SetActive(turn >= 0);
}

}  // namespace

void CharCardWindow::InitGUI() {
    m_CharCardInfoSlot = &FindNode(kInfoPanelId).Add<CharCardInfoSlot>();
    Bind(kFeedButtonId, &CharCardWindow::ClickEnchantBtn);
    Bind(kMasterButtonId, &CharCardWindow::ClickMasterChar);
    Bind(kGoMapButtonId, &CharCardWindow::ClickGoMap);
    Handle("ClickGetCharByPiece", [this] { ClickGetCharByPiece(); });
}

// The order matters. UpdateWindow does nothing while the window is not visible, so the window
// opens first, and filling the panel turns it to the stat page, so the story is chosen afterwards.
void CharCardWindow::OpenWindow(HeroPtr hero, bool showEffect, bool showStory) {
    if (!hero) return;
    m_pCurCharInvenData = std::move(hero);
    Window::OpenWindow();
    UpdateWindow();
    if (showStory) m_CharCardInfoSlot->ShowStory();
    Reveal(showEffect);
}

void CharCardWindow::UpdateWindow() {
    if (!m_isVisible) return;
    m_CharCardInfoSlot->SetData(m_pCurCharInvenData);
    ShowPicture();
}

void CharCardWindow::ShowPicture() const {
    const CharInvenData& hero = *m_pCurCharInvenData;
    const CharTable& kind = *hero.pCHT;
    const NamedWidgets widgets(*m_MainPanel);
    HeroCardWidgets(FindNode(kCardId)).Show(hero);
    widgets.SetSprite("CardGround", Format("card_ground_{0}", hero.m_CurGrade));
    widgets.SetSprite("CardFrame", Format("card_frame_{0}", hero.m_CurGrade));
    widgets.SetSprite("Illustration", kind.illustFileName);
    widgets.SetText("PiecesOwned", FormatText(Text::HeroPieceCount, kind.m_CharCardCnt, kPiecesPerHero));
    widgets.SetActive("PieceActions", kind.IsHero());
    // It would switch a running battle to the elite mode.
    FindNode(kGoMapButtonId).SetActive(Main::m_Lobby->GetState() == LOBBYSTATE::LOBBY);
    // A kind can be made the master hero once the album counts at least one of it.
    FindNode(kMasterButtonId).SetActive(kind.m_InAlbum > 0);
}

void CharCardWindow::Reveal(bool showEffect) {
    Node& card = FindNode(kCardId);
    // A turn left over from the hero before would go on changing the card's scale and sides over
    // the new state.
    Tween::StopAll(card);
    FindNode(kFlipEffectId).SetActive(false);
    FindNode(kGrandEffectId).SetActive(false);
    // Puts the card in its starting position at once, because the tween below waits 0.2 seconds
    // before it moves anything. Without the effect the card simply lies face up.
    ShowTurn(card, showEffect ? -1 : 1);
    if (!showEffect) return;

    PlaySound("cardopen");
    // The grand reveal's own rays, ring and glow are larger than the plain one's, which would only cost time under
    // them.
    const bool isGrand = m_pCurCharInvenData->pCHT->m_DefaultGrade >= kEvolvingGrade;
    // Below the grand grades the flip grows with the grade that the hero arrives at.
    const int flipGrade = std::clamp(m_pCurCharInvenData->m_CurGrade, 1, kEvolvingGrade - 1);
    // The clamp keeps the name within the plain effects: anything below grade 1 uses 1, and
    // anything from kEvolvingGrade up uses the one just beneath it. The effect is loaded for a
    // grand reveal too, but not shown.
    FindNode(kFlipEffectId).FindBelow<Particles>()->Load(Format("card_reveal_{0}", flipGrade));
    FindNode(kFlipEffectId).SetActive(!isGrand);
    FindNode(kGrandEffectId).SetActive(isGrand);
    // Runs on real time, so a changed game speed does not affect the reveal. With the delay it
    // ends after 0.55 seconds.
    Tween::Value(card, -1, 1, [&card](float turn) { ShowTurn(card, turn); },
                 {.m_Time = 0.35f, .m_Delay = 0.2f, .m_RealTime = true});
}

// The countdown runs whether or not a result is waiting, so fCloseTime has to be set afresh
// together with m_ResultOpen.
void CharCardWindow::Update() {
    fCloseTime -= DeltaTime();
    if (m_ResultOpen && fCloseTime < 0) CloseWindow();
}

void CharCardWindow::CloseWindow() {
    m_CharCardInfoSlot->CloseWindow();
    Window::CloseWindow();
    // The flag is cleared as it is read, so the result window opens once for each time it was set,
    // and Update stops asking to close.
    if (!std::exchange(m_ResultOpen, false)) return;
    const bool isWeekday = Main::m_Stage->m_StageType == StageType::DayDungeon;
    Window* result = isWeekday ? Main::m_DayDungeonResultWindow.AsWindow() : Main::m_StageResultWindow.AsWindow();
    if (result) result->OpenWindow();
}

void CharCardWindow::ClickEnchantBtn() {
    // Closing keeps m_pCurCharInvenData, which the next line still needs.
    CloseWindow();
    Main::m_CharEnchantWindow->OpenWindow(m_pCurCharInvenData);
}

void CharCardWindow::ClickMasterChar() { Start(REQ_setmasterchar()); }

Routine CharCardWindow::REQ_setmasterchar() {
    // Copied into the request by value, so it does not depend on which hero the card shows by the
    // time the keys are written.
    const int charIndex = m_pCurCharInvenData->m_CharIndex;
    return Main::m_PHPServerLayer->Send("setmasterchar",
                                        [charIndex](RequestPacket& keys) { keys.Add("CharIndex", charIndex); });
}

void CharCardWindow::RES_setmasterchar(const ReplyPacket& reply) {
    if (!reply.IsOk()) return;
    Main::m_UserData->m_UserInfo.m_CurExpCharTableIndex = reply.Row().Int(1);
    // Raised after the new index is stored, so that listeners read the new master hero.
    Main::m_UserData->m_OnProfileChanged();
    ShowText(Text::MasterHeroChanged);
}

// Stops short of the request when the pieces do not suffice. The local count is not touched until
// the reply arrives.
void CharCardWindow::ClickGetCharByPiece() {
    if (m_pCurCharInvenData->pCHT->m_CharCardCnt < kPiecesPerHero) return ShowText(Text::NotEnoughCardPieces);
    Start(REQ_getcardchar());
}

Routine CharCardWindow::REQ_getcardchar() {
    const CharTable* kind = m_pCurCharInvenData->pCHT;
    return Main::m_PHPServerLayer->Send("getcardchar", [kind](RequestPacket& keys) {
        keys.Add("CardIndex", kind->m_Index).Add("CardGrade", kind->m_DefaultGrade);
    });
}

// Builds the new hero from the reply's row: kind, roster number and grade, followed by the ruby
// balance. An unknown kind ends it after the balance is set, before any pieces are taken or the
// roster changes.
void CharCardWindow::RES_getcardchar(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (!reply.IsOk()) return;
    const ReplyRow row = reply.Row();
    const auto hero = std::make_shared<CharInvenData>(
        CharInvenData{.m_CharIndex = row.Int(1), .m_UniqueIndex = row.Int(2), .m_CurGrade = row.Count(3)});
    // The reply carries the whole balance, so it replaces the old value and is not added to it.
    Main::m_UserData->m_JewelController.SetValue(row.Long(4));
    CharTable* kind = Main::m_GameTableManager->Find_CHT_Table(hero->m_CharIndex);
    if (!kind) return;

    kind->m_CharCardCnt -= kPiecesPerHero;
    CharacterManager& roster = *Main::m_CharacterManager;
    roster.UpdateCharAlbum(hero->m_CharIndex);
    roster.AddInvenChar(hero);
    Main::m_LobbyWindowManager->UpdateHeroCntLabel();
    if (Main::m_INNWindowManager->m_isVisible) Main::m_INNWindowManager->UpdateCharList();
    // Opens with the roster's own pointer and not the one made above, because the info panel
    // compares pointers to tell whether a hero belongs to the player. If the roster does not have
    // it, the null opens nothing.
    OpenWindow(roster.FindInvenChar(hero->m_UniqueIndex), true, false);
}

// Leads to the elite stage that drops this kind's pieces. The first two refusals change nothing;
// after them the stage is switched to elite and the card closes, even if that stage has not been
// reached yet.
void CharCardWindow::ClickGoMap() {
    const StageStateTable* boss = PieceStageOf(m_pCurCharInvenData->m_CharIndex);
    if (!boss) return ShowText(Text::NoStageDropsPieces);
    UserInfo& user = Main::m_UserData->m_UserInfo;
    if (user.m_iMaxClearNormalStageIndex < kLastNormalStage) return ShowText(Text::PiecesNeedAllStages);

    Stage& stage = *Main::m_Stage;
    // The current progress has to be the elite one, as the stage is switched to the elite mode
    // next.
    user.m_iMaxClearStageIndex = user.m_iMaxClearEliteStageIndex;
    stage.SetEliteNormalDungeon(true);
    stage.SetEliteDungeon(true);
    const std::string name = stage.GetNormalStageName(*boss);
    CloseWindow();
    if (Window* album = Main::m_CharListWindow.AsWindow()) album->CloseWindow();
    // The stage after the last cleared one is open: with 8 cleared, floor 9 passes and floor 10 is
    // refused. A refusal leaves the windows under the card open.
    if (user.m_iMaxClearEliteStageIndex + 1 < boss->m_Floor) return ShowText(Text::PieceStageNotReached, name);
    CloseWindowsUnderCard();
    Main::m_DeckWindowManager->OpenWindow(*boss, name, StageType::Normal, boss->m_WMTCategory);
}

}  // namespace crownlane
