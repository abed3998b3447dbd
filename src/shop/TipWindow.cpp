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
constexpr int kTipCount = static_cast<int>(TipType::StageList) + 1;

}  // namespace

void TipWindow::InitGUI() {
    for (Button* button : GetScene().Root().AllBelow<Button>()) {
        const int tip = button->GetNode().Id() - kFirstButtonId;
        if (tip >= 0 && tip < kTipCount) button->OnClick([this, tip] { ClickTip(static_cast<TipType>(tip)); });
    }
}

void TipWindow::OpenWindow(TipType type) {
    const int tip = static_cast<int>(type);
    const bool isKnown = tip >= 0 && tip < kTipCount;
    // Titles and texts alternate.
    Find<Label>(kTitleId).SetText(isKnown ? FormatText(Text::TipPvPTitle + 2 * tip) : "");
    Find<Label>(kTipId).SetText(isKnown ? FormatText(Text::TipPvP + 2 * tip) : "");
    Window::OpenWindow();
}

void TipWindow::ClickTip(TipType type) {
    const auto replay = [](TutorialType talk) { Main::m_OptionWindow->ShowTutorialTalk(talk, true); };
    switch (type) {
        case TipType::Pvp:
        case TipType::Azit:
        case TipType::Farm: return OpenWindow(type);
        case TipType::Logbridge: return replay(TutorialType::LOGBRIDGE);
        case TipType::Raid: return replay(TutorialType::RAID);
        case TipType::Inn: return replay(TutorialType::INN);
        case TipType::PWChest: return replay(TutorialType::PWCHAST);
        case TipType::Equip: return replay(TutorialType::EQUIP);
        case TipType::StageList: return replay(TutorialType::STAGELIST);
    }
}

}  // namespace crownlane
