#include <gmock/gmock.h>

#include "engine/inspect/ScreenCheck.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "tests/support/GuiScene.h"

namespace crownlane {
namespace {

TEST(SamplerTest, IsFlawlessAndAddressableAtEverySize) {
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(1024, 768)}) {
        GuiScene gui;
        gui.m_Scene.SetScreenSize(size);
        LoadLayout("Sampler", gui.Root());
        RecyclingList& quests = gui.Get<RecyclingList>("5");
        quests.OnFill([](Node& cell, int) { cell.Find("Name")->Get<Label>()->SetText("Quest"); });
        quests.SetCount(30);
        gui.Frames(1);

        EXPECT_THAT(CheckScreen(gui.m_Scene), ::testing::IsEmpty()) << size.x;
        const std::vector<Button*> buttons = TappableButtons(gui.m_Scene);
        EXPECT_GE(buttons.size(), 15u);
        for (const Button* button : buttons) EXPECT_EQ(&gui.At(AddressOf(button->GetNode())), &button->GetNode());
    }
}

}  // namespace
}  // namespace crownlane
