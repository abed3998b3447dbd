/*
 * Opens the Sampler layout at three screen sizes with a filled list, takes a shot of each, and
 * checks that the tappable buttons can be found again by their own addresses. A new Driver per
 * size keeps the runs apart.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Format.h"
#include "engine/inspect/Inspect.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RecyclingList.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

TEST(SamplerTest, IsFlawlessAndAddressableAtEverySize) {
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(1024, 768)}) {
        Driver driver({.m_Size = size, .m_ShotFolder = ContentFolder().parent_path() / "shots" / "sampler"});
        Scene& scene = driver.GetScene();
        // What the driver's scene already holds in front is hidden, so its buttons do not count as
        // tappable.
        scene.Root().Children().front()->SetActive(false);
        scene.GetRenderer().SetBlur(false);
        LoadLayout("Sampler", scene.Root());
        RecyclingList& quests = *FindNode(scene, "5")->Get<RecyclingList>();
        quests.OnFill([](Node& cell, int) { cell.Find("Name")->Get<Label>()->SetText("Quest"); });
        quests.SetCount(30);
        driver.Settle();

        EXPECT_NO_THROW(driver.Run(Format("shot {0}x{1}.png", size.x, size.y)));
        const std::vector<Button*> buttons = TappableButtons(scene);
        EXPECT_GE(buttons.size(), 15u);
        // If two buttons shared an address, the lookup would return one node for both and the
        // comparison would fail for the other.
        for (const Button* button : buttons)
            EXPECT_EQ(FindNode(scene, AddressOf(button->GetNode())), &button->GetNode());
    }
}

}  // namespace
}  // namespace crownlane
