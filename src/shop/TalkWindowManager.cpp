/*
 * Plays a talk one speech at a time, in a window with two sides of which the speaking one shows.
 * OpenWindow stores the talk type and loads the script into the reader. From then on a tap merely
 * sets a flag, and Update consumes it to fetch the next state or to end the talk. While the auto
 * window reports repeating, a one-second timer raises the same flag. EndTalk closes the window and
 * uses the stored type to choose what follows; InitGUI must have bound the widgets before any of
 * this.
 */
#include "shop/TalkWindowManager.h"

#include "battle/hud/AutoWindow.h"
#include "battle/stage/Stage.h"
#include "engine/figure/Figure.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "lobby/Lobby.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kFirstSideId = 4701;
constexpr int kBoxFrameId = 4703;
constexpr int kPassAreaId = 4704;
constexpr int kAnimationRootId = 4705;
constexpr std::string_view kTapAction = "mouseclick";
constexpr float kAutoPassSeconds = 1;

// Stops a running move first, so that quick passes restart the hop from -24 instead of leaving two
// tweens to fight over the same height.
void StepForward(Node& face) {
    Tween::StopAll(face);
    face.SetY(-24);
    Tween::MoveY(face, 0, {.m_Time = 0.2f, .m_Ease = Ease::OutBack, .m_RealTime = true});
}

}  // namespace

void TalkWindowRightFace::ShowWindow(bool show) const { m_Root->SetActive(show); }

bool TalkWindowRightFace::isShow() const { return m_Root->IsActive(); }

void TalkWindowManager::InitGUI() {
    for (int side = 0; TalkWindowRightFace & face : m_TalkWindowRightFace) {
        // The sides have consecutive ids: index 0 is 4701 and index 1 is 4702. A script's
        // m_CharSide is this same index.
        Node& root = FindNode(kFirstSideId + side++);
        face = {&root, root.Find("Face")->Get<Sprite>(), root.Find("CharName")->Get<Label>(),
                root.Find("Speech")->Get<Label>()};
    }
    m_TalkBoxFrameObj = &FindNode(kBoxFrameId);
    m_AnimationRoot = &FindNode(kAnimationRootId);
    Find<Button>(kPassAreaId).OnPress([this](bool pressed) {
        if (pressed) SetTalkPassAction(kTapAction);
    });
}

void TalkWindowManager::OpenWindow(TalkType type, const TalkScript& script) {
    m_TalkType = type;
    m_Reader = TalkScriptReader(script);
    // A tap left over from an earlier talk would otherwise skip the first speech.
    m_TalkPass = false;
    m_ClickInterval = kAutoPassSeconds;
    if (!m_Reader.Next()) return EndTalk();
    Window::OpenWindow();
    ShowSpeech(m_Reader.State());
}

void TalkWindowManager::CloseWindow() {
    // An empty script reaches this through EndTalk before the window was opened, so the base close
    // is conditional while the figure and faces are cleared regardless.
    if (m_isVisible) Window::CloseWindow();
    m_AnimationRoot->DestroyChildren();
    for (const TalkWindowRightFace& side : m_TalkWindowRightFace) side.m_Face->SetSprite("");
}

void TalkWindowManager::Update() {
    if (!m_isVisible) return;
    m_ClickInterval -= DeltaTime();
    if (m_ClickInterval < 0) {
        m_ClickInterval = kAutoPassSeconds;
        if (Main::m_AutoWindow->IsRepeating()) SetTalkPassAction(kTapAction);
    }
    // The flag is cleared before the next speech is shown. Several taps within a frame therefore
    // pass one speech, and a flag set during the call survives to the next frame.
    if (std::exchange(m_TalkPass, false)) ShowNextSpeech();
}

// The flag is or-ed in, so another action in the same frame can't undo a tap.
void TalkWindowManager::SetTalkPassAction(std::string_view action) { m_TalkPass |= action == kTapAction; }

void TalkWindowManager::AttachFaceObj(int charIndex, Sprite& holder) {
    const TalkTable* speaker = Main::m_GameTableManager->Find_TKT_Table(charIndex);
    holder.SetSprite(speaker ? speaker->ImageFileName : "");
}

void TalkWindowManager::ShowNextSpeech() { m_Reader.Next() ? ShowSpeech(m_Reader.State()) : EndTalk(); }

void TalkWindowManager::ShowSpeech(const TalkWindowState& state) {
    PlaySound("talknext_touch");
    ShowAnimation(state);

    const TalkTable* speaker = Main::m_GameTableManager->Find_TKT_Table(state.m_CharIndex);
    // The bounds are checked: a side other than 0 or 1 throws std::out_of_range.
    const TalkWindowRightFace& side = m_TalkWindowRightFace.at(state.m_CharSide);
    AttachFaceObj(state.m_CharIndex, *side.m_Face);
    side.m_CharName->SetText(speaker ? speaker->CharName[Main::m_UserData->m_SelectedLanguageIndex] : "");
    side.m_CharName->GetNode().Parent()->SetActive(speaker != nullptr);
    side.m_Root->Find("FaceRoom")->SetActive(speaker != nullptr);
    side.m_Speech->SetText(state.m_Speech);

    // A state without text hides the box and both sides, which leaves just the animation to be
    // seen until the next pass.
    const bool speaks = !state.m_Speech.empty();
    m_TalkBoxFrameObj->SetActive(speaks);
    for (const TalkWindowRightFace& each : m_TalkWindowRightFace) each.ShowWindow(speaks && &each == &side);
    StepForward(side.m_Face->GetNode());
}

void TalkWindowManager::ShowAnimation(const TalkWindowState& state) {
    // A state that names no existing figure keeps the present one, which then plays the new
    // animation. A conversation can thus change gestures without loading again.
    if (Figure::Exists(state.m_LoadFileName)) {
        m_AnimationRoot->DestroyChildren();
        m_AnimationRoot->AddChild(state.m_LoadFileName).Add<Figure>().Load(state.m_LoadFileName);
    }
    if (Figure* figure = m_AnimationRoot->FindBelow<Figure>()) figure->Play(state.m_SetAniName);
}

void TalkWindowManager::EndTalk() {
    // Closing comes first, so that it can't tear down a window or talk that the follow-up opens.
    CloseWindow();
    switch (m_TalkType) {
        case TalkType::Intro: return Main::m_Lobby->SetState(LOBBYSTATE::CREATENICKNAME);
        case TalkType::StageIntro: return Main::m_Stage->SetState(GAMEROOMSTATE::PLAYING);
        case TalkType::StageEnd:
            if (Main::m_Stage->IsIntroBattle()) return Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
            return Main::m_Stage->SetState(GAMEROOMSTATE::SHOWLEVELUP);
        case TalkType::FirstLobbyTalk: return Lobby::ShowDueDayReward();
        case TalkType::Tutorial:
        case TalkType::TutorialTalk: return;
    }
}

}  // namespace crownlane
