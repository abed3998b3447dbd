/*
 * Connects tip buttons anywhere in the scene with the rules of their mode. InitGUI turns a
 * button's id into an index into kOpeners, and the opener found there either fills this window
 * with a title and text or replays a tutorial talk through the option window.
 */
#include "shop/TipWindow.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"

namespace crownlane {

namespace {

constexpr int kTitleId = 1601;
constexpr int kTipId = 1602;
constexpr int kFirstButtonId = 1610;
// Counts from the last enumerator, StageList, which gives 8 + 1 = 9. A type added behind it must
// take its place here and get an entry in kOpeners.
constexpr int kTipCount = static_cast<int>(TipType::StageList) + 1;

/// By `TipType`.
constexpr void (TipWindow::*kOpeners[kTipCount])() = {
    &TipWindow::OpenPvpTipWindow,  &TipWindow::OpenLogbridgeTipWindow, &TipWindow::OpenRaidTipWindow,
    &TipWindow::OpenAzitTipWindow, &TipWindow::OpenInnTipWindow,       &TipWindow::OpenPWChestTipWindow,
    &TipWindow::OpenFarmTipWindow, &TipWindow::OpenEquipTipWindow,     &TipWindow::OpenStageListTipWindow};

void Replay(TutorialType talk) { Main::m_OptionWindow->ShowTutorialTalk(talk, true); }

}  // namespace

void TipWindow::InitGUI() {
    for (Button* button : GetScene().Root().AllBelow<Button>()) {
        // Id 1612 gives 2, the raid opener. Ids outside 1610 to 1618 belong to other buttons and
        // are left alone.
        const int tip = button->GetNode().Id() - kFirstButtonId;
        if (tip >= 0 && tip < kTipCount) button->OnClick(std::bind_front(kOpeners[tip], this));
    }
}

void TipWindow::OpenWindow(TipType type) {
    const int tip = static_cast<int>(type);
    // A value outside the enum blanks both labels instead of reading an unrelated text.
    const bool isKnown = tip >= 0 && tip < kTipCount;
    // Titles and texts alternate.
    Find<Label>(kTitleId).SetText(isKnown ? FormatText(Text::TipPvPTitle + 2 * tip) : "");
    Find<Label>(kTipId).SetText(isKnown ? FormatText(Text::TipPvP + 2 * tip) : "");
    Window::OpenWindow();
}

void TipWindow::OpenLogbridgeTipWindow() { Replay(TutorialType::LOGBRIDGE); }

void TipWindow::OpenRaidTipWindow() { Replay(TutorialType::RAID); }

void TipWindow::OpenInnTipWindow() { Replay(TutorialType::INN); }

void TipWindow::OpenPWChestTipWindow() { Replay(TutorialType::PWCHAST); }

void TipWindow::OpenEquipTipWindow() { Replay(TutorialType::EQUIP); }

void TipWindow::OpenStageListTipWindow() { Replay(TutorialType::STAGELIST); }

}  // namespace crownlane
