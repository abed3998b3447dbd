/*
 * Builds the frame's components below one parent, fills their entries in Main and prepares the
 * texts and the layout language. The order matters: the language is read through FileIO, and the
 * texts and attributes have to be in place before the components that may load layouts.
 */
#include "frame/InstallFrame.h"

#include "engine/input/InputRouter.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "frame/FileIO.h"
#include "frame/Language.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/OptionWindow.h"
#include "frame/RewardTextManager.h"
#include "frame/SFXManager.h"
#include "frame/effects/ScreenTouch.h"
#include "frame/gui/BlurPanelManager.h"
#include "frame/gui/UI_ButtonDisableLink.h"
#include "frame/gui/UI_MyPanelManager.h"
#include "frame/scenery/SkyManager.h"

namespace crownlane {
namespace {

// The attributes entry and blur share one reader, while disableLink adds a component just when its
// value is true.
void ExtendLayouts(Layouts& layouts) {
    layouts.AddAttribute("entry", UI_MyPanelManager::Read);
    layouts.AddAttribute("blur", UI_MyPanelManager::Read);
    layouts.AddAttribute("disableLink", [](Node& node, const LayoutElement& element) {
        if (*element.Bool("disableLink")) node.Add<UI_ButtonDisableLink>();
    });
}

}  // namespace

void InstallFrame(Node& parent) {
    Scene& scene = parent.GetScene();
    // Has to be filled first, because ChooseLanguage on the next line reads the stored choice
    // through this entry.
    Install(parent, Main::m_FileIO, "FileIO");
    LoadTexts(ChooseLanguage());
    ExtendLayouts(scene.GetLayouts());

    Install(parent, Main::m_SFXManager, "SFXManager");
    Install(parent, Main::m_BlurPanelManager, "BlurPanelManager");
    Install(parent, Main::m_RewardTextManager, "RewardTextManager");
    Install(parent, Main::m_MessageBoxManager, "MessageBoxManager");
    Install(parent, Main::m_OptionWindow, "OptionWindow");
    Install(parent, Main::m_SkyManager, "SkyManager");
    parent.AddChild("ScreenTouchEffectManager").Add<ScreenTouchEffectManager>();
    // One handler plays the sound that the clicked button names, so the click actions need not do
    // it.
    scene.GetInputRouter().OnAnyClick([](Button& button) { PlaySound(button.Sound()); });
}

}  // namespace crownlane
