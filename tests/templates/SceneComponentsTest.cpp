/*
 * Runs the reusable scene components in a small simulated scene and checks them against simulated
 * time. The fixture registers three tiny scenes, and loading one builds its nodes. Lasting objects
 * survive a load under a name with a "[kept]" prefix and are reached through static instances.
 * Tests set a component's fields right after adding it, advance by frames or seconds, then read
 * positions, colours, the loaded scene or the recorded sounds. Instances, the sound option and the
 * stored preferences outlive single objects, so the order of loading, destroying and resetting
 * matters.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/draw/Camera.h"
#include "templates/ConstantObj.h"
#include "templates/GUIHelpFuncs.h"
#include "templates/ObjReposition.h"
#include "templates/PathTraverseOptions.h"
#include "templates/SceneController.h"
#include "templates/SoundManager.h"
#include "templates/SplashScreen.h"
#include "templates/TweenEffects.h"
#include "templates/stand-ins/MeshRenderer.h"
#include "templates/stand-ins/Physics.h"
#include "templates/stand-ins/PlayerPrefs.h"
#include "templates/stand-ins/SceneList.h"
#include "tests/support/TestScene.h"

namespace crownlane {
namespace {

/// Scenes "MainMenu", "Loading" and "Level", each with a node of its name; the first two also make the lasting objects.
class SceneComponentsTest : public testing::Test, public TestScene {
protected:
    // This only registers the scenes; nothing is built until a test loads one. The preferences and
    // the scene list go on a platform node first, as the components made later depend on them.
    SceneComponentsTest() {
        Node& platform = Root().AddChild("Platform");
        platform.Add<PlayerPrefs>();
        m_Scenes = &platform.Add<SceneList>();
        const auto scene = [this](std::string name, bool lasting) {
            // The name and flag are captured by value because the callback outlives this
            // constructor. Capturing this lets m_DeletePrefs be read when the scene is built, not
            // when it is registered.
            m_Scenes->Add(name, [this, name, lasting](Node& root) {
                root.AddChild(name);
                // "Loading" makes no lasting objects, so tests also use it as a scene that brings
                // no new controller.
                if (!lasting) return;
                root.AddChild("Constants").Add<ConstantObj>(m_DeletePrefs);
                root.AddChild("Controller").Add<SceneController>().m_loadingSceneName = "Loading";
            });
        };
        scene("MainMenu", true);
        scene("Loading", false);
        scene("Level", true);
    }

    void Load(std::string_view name) {
        m_Scenes->Load(name);
        // The frame lets the load take effect and lets surplus copies remove themselves before a
        // test looks.
        Frames(1);
    }
    int Count(std::string_view name) {
        int count = 0;
        // Matching the end of the name finds an object both as "Constants" and as "[kept]
        // Constants".
        for (const auto& child : Root().Children()) count += child->Name().ends_with(name);
        return count;
    }
    PreferenceStore& Prefs() { return *PlayerPrefs::Of(m_Scene); }

    SceneList* m_Scenes = nullptr;
    // Handed to each ConstantObj as its scene is built, so it must be set before Load to have an
    // effect.
    bool m_DeletePrefs = false;
};

TEST_F(SceneComponentsTest, TheFirstSingletonsLastAndLaterCopiesRemoveThemselves) {
    Load("MainMenu");
    ConstantObj* constants = ConstantObj::Instance;
    SceneController* controller = SceneController::Instance;
    ASSERT_TRUE(constants && controller);
    EXPECT_EQ(constants->GetUniqueID(), "test-device");
    EXPECT_FALSE(constants->IsConnectedToInternet());
    // "Level" builds a second pair of lasting objects. The instances must still be the first pair,
    // and only one Constants node may be left.
    Load("Level");
    EXPECT_EQ(ConstantObj::Instance, constants);
    EXPECT_EQ(SceneController::Instance, controller);
    EXPECT_EQ(Count("Constants"), 1);
    EXPECT_EQ(Count("MainMenu"), 0) << "the old scene is gone";

    // This one belongs to no node and does not become the instance, so its answer does not depend
    // on what is set on the real one.
    ConstantObj stray;
    EXPECT_TRUE(stray.GetPlayerCanMove());
    constants->SetPlayerCanMove(false);
    EXPECT_FALSE(constants->GetPlayerCanMove());
    EXPECT_TRUE(stray.GetPlayerCanMove()) << "any but the instance answers true";

    Node& sounds = Root().AddChild("Sounds");
    SoundManager& first = sounds.Add<SoundManager>();
    Root().AddChild("More sounds").Add<SoundManager>();
    // The second manager's node is gone only after a frame has run.
    Frames(1);
    EXPECT_EQ(SoundManager::Instance, &first);
    EXPECT_EQ(Count("More sounds"), 0);
}

TEST_F(SceneComponentsTest, SoundFlagsAreStoredAndOnlyTheirOwnStoreIsWiped) {
    Prefs().SetInt("Music", 0);
    Load("MainMenu");
    ConstantObj& constants = *ConstantObj::Instance;
    EXPECT_FALSE(constants.GetMusicEnabled());
    EXPECT_TRUE(constants.GetEffectsEnabled()) << "absent means on";
    constants.SetEffectsEnabled(false);
    // Opening a new store on the same file shows that the setter wrote to disk. The default of 1
    // would come back if the key had not been saved.
    EXPECT_EQ(PreferenceStore(m_Ports.m_Folder.Path() / PlayerPrefs::kFileName).GetInt("Effects", 1), 0);

    const auto gameFile = m_Ports.m_Folder.Path() / "Option";
    std::ofstream(gameFile) << "1,1\n";
    // The kept object has to go first, or the one built by "Level" would remove itself and its
    // request to wipe the preferences would not be seen.
    Root().Find("[kept] Constants")->Destroy();
    m_DeletePrefs = true;
    Load("Level");
    // Music was stored as 0, so true here means that the key was wiped and the default applies
    // again.
    EXPECT_TRUE(ConstantObj::Instance->GetMusicEnabled());
    EXPECT_FALSE(Prefs().HasKey("Effects"));
    // This file lies in the same folder as the preferences, so the wipe must be limited to the
    // component's own file.
    EXPECT_TRUE(std::filesystem::exists(gameFile));
}

TEST_F(SceneComponentsTest, LoadingPassesThroughTheLoadingSceneAndTheBackKeyLeadsHome) {
    Load("MainMenu");
    SceneController& controller = *SceneController::Instance;
    controller.LoadLevel("Level");
    Frames(1);
    EXPECT_EQ(m_Scenes->LoadedName(), "Loading");
    EXPECT_EQ(controller.m_previousScene, "MainMenu");
    // The loading scene stays for about a second: it is still there after 0.9 s, and the target
    // has replaced it after 1.2 s.
    Play(0.9f);
    EXPECT_EQ(m_Scenes->LoadedName(), "Loading");
    Play(0.3f);
    EXPECT_EQ(m_Scenes->LoadedName(), "Level");

    m_Scene.PushInput({.m_Kind = InputEvent::Kind::KeyDown, .m_Key = Key::Back});
    // Going home takes longer than one frame, so enough time is given here for the whole change of
    // scene.
    Play(1.5f);
    EXPECT_EQ(m_Scenes->LoadedName(), "MainMenu");
    EXPECT_FALSE(m_Ports.m_Quit);
    m_Scene.PushInput({.m_Kind = InputEvent::Kind::KeyDown, .m_Key = Key::Back});
    Frames(1);
    EXPECT_TRUE(m_Ports.m_Quit) << "the back key in the menu quits";

    controller.m_loadingSceneName.clear();
    controller.LoadLevel("Level");
    Frames(2);
    EXPECT_EQ(m_Scenes->LoadedName(), "MainMenu") << "without a loading scene it only remembers";
    EXPECT_EQ(controller.m_nextScene, "Level");
}

TEST_F(SceneComponentsTest, TheBackKeyDoesNothingElsewhereWithoutAController) {
    Load("MainMenu");
    Root().Find("[kept] Controller")->Destroy();
    // With the kept controller destroyed, "Loading" is the scene to use, since either of the
    // others would build a new controller.
    Load("Loading");
    m_Scene.PushInput({.m_Kind = InputEvent::Kind::KeyDown, .m_Key = Key::Back});
    Play(2);
    EXPECT_EQ(m_Scenes->LoadedName(), "Loading");
    EXPECT_FALSE(m_Ports.m_Quit);
}

struct SplashCase {
    const char* m_Name;
    bool m_FadeInOnceOnly;
    std::string m_NextScene;
};

// The checks follow one timeline: still clear at 2 s, opaque by 2.6 s, fading out by 5.6 s, and at
// 6.2 s either finished, on to the next scene or fading in again.
TEST_F(SceneComponentsTest, TheSplashWaitsFadesInHoldsAndFadesOut) {
    for (const SplashCase& each : {SplashCase{"once, then still", true, ""}, SplashCase{"then loads", true, "Level"},
                                   SplashCase{"again and again", false, ""}}) {
        SCOPED_TRACE(each.m_Name);
        // Each case starts from a fresh load, because the one before may have ended in "Level".
        Load("Loading");
        Node& node = Root().AddChild("Splash");
        node.Add<MeshRenderer>();
        auto& splash = node.Add<SplashScreen>();
        splash.m_fadeInOnceOnly = each.m_FadeInOnceOnly;
        splash.m_nextScene = each.m_NextScene;
        Play(2);
        EXPECT_EQ(splash.Alpha(), 0) << "the wait on creation";
        Play(0.6f);
        EXPECT_EQ(splash.Alpha(), 1);
        EXPECT_EQ(node.Get<MeshRenderer>()->GetColor().a, 255);
        Play(3);
        EXPECT_EQ(splash.m_fadeStatus, SplashScreen::kFadeOut);
        Play(0.6f);
        if (!each.m_NextScene.empty()) {
            EXPECT_EQ(m_Scenes->LoadedName(), "Level");
            // The splash node belonged to the scene that has just been replaced, so neither it nor
            // its component is touched after this, and the Destroy below is skipped.
            continue;
        }
        if (each.m_FadeInOnceOnly) {
            EXPECT_EQ(splash.Alpha(), 0);
            EXPECT_FALSE(splash.m_fade);
            Play(1);
            // A further second shows that the finished splash does not start another fade.
            EXPECT_EQ(splash.Alpha(), 0);
        } else {
            EXPECT_EQ(splash.m_fadeStatus, SplashScreen::kFadeIn) << "in again at once";
            EXPECT_LT(splash.Alpha(), 0.5f);
            // In the repeating case the second fade-in leads straight to a fade-out, where the
            // first was followed by a hold.
            Play(0.5f);
            EXPECT_EQ(splash.m_fadeStatus, SplashScreen::kFadeOut) << "without holding: the hold timer keeps its count";
        }
        node.Destroy();
    }
}

TEST_F(SceneComponentsTest, SoundsFollowTheHandedInOptionAndTheSourceState) {
    bool effectsOn = false;
    // The option is static and reads effectsOn by reference, so flipping the local variable
    // changes what later calls do.
    SoundContainer::SetSoundOption([&effectsOn] { return effectsOn; });
    Node& node = Root().AddChild("Sounds");
    auto& manager = node.Add<SoundManager>();
    manager.m_musicInGame = &node.AddChild("Music").Add<SoundContainer>();
    manager.m_musicInGame->m_audioClips = {{"Theme", 30}};
    manager.m_sfxEggUse = &node.AddChild("Egg").Add<SoundContainer>();
    manager.m_sfxEggUse->m_audioClips = {{"Pop", 1}, {"Crack", 1}};
    using Sounds = SoundManager::Sounds;

    manager.PlaySound(true, Sounds::MUSIC_IN_GAME, true, 1, 1, true);
    manager.PlaySound(true, Sounds::SFX_EGG_USE, false, 0.8f, 1.2f, true);
    EXPECT_TRUE(m_Ports.m_Music.empty());
    EXPECT_TRUE(m_Ports.m_Effects.empty()) << "the game's sound option is off, also for music";

    effectsOn = true;
    manager.PlaySound(true, Sounds::MUSIC_IN_GAME, true, 1, 1, false);
    EXPECT_EQ(m_Ports.m_Music, "Theme");
    manager.PlaySound(true, Sounds::SFX_EGG_USE, false, 1, 1, false);
    // The last argument decides what happens while a source is playing: false leaves it alone,
    // true plays the sound anyway, as the next call shows.
    manager.PlaySound(true, Sounds::SFX_EGG_USE, false, 1, 1, false);
    EXPECT_EQ(m_Ports.m_Effects.size(), 1u) << "a busy source is left alone";
    manager.PlaySound(true, Sounds::SFX_EGG_USE, false, 1, 1, true);
    EXPECT_EQ(m_Ports.m_Effects.size(), 2u);
    // False as the first argument stops the sound, so the music is empty again.
    manager.PlaySound(false, Sounds::MUSIC_IN_GAME, true, 1, 1, true);
    EXPECT_TRUE(m_Ports.m_Music.empty());
    manager.PlaySound(true, Sounds::Star_Cost, false, 1, 1, true);
    EXPECT_EQ(m_Ports.m_Effects.size(), 2u) << "no container, no sound";
    // The stored callback refers to a local variable, so it must be dropped before this test
    // returns.
    SoundContainer::SetSoundOption(nullptr);
}

TEST_F(SceneComponentsTest, TweenEffectsPunchAndReturnAndDropTheirCollider) {
    Node& node = Root().AddChild("Button");
    node.Add<BoxCollider>();
    auto& punch = node.Add<ObjPunchPosition>();
    punch.m_hitPunchPosition = {30, 0, 0};
    punch.m_punchPositionLoopOnStart = true;
    punch.m_loopOption = "none";
    punch.m_delayStart = true;
    punch.m_delayStartTimerMax = 0.5f;
    punch.m_removeButtonCollision = true;
    Frames(1);
    // The collider goes off in the first frame, while the punch itself is still waiting for its
    // 0.5 s delay.
    EXPECT_FALSE(node.Get<BoxCollider>()->IsOn());
    Play(0.4f);
    EXPECT_EQ(node.Position(), Vec2(0, 0)) << "the delayed start";
    Play(0.6f);
    EXPECT_NE(node.Position(), Vec2(0, 0));
    // A punch ends where it began, so the node is back at its origin once the time is up.
    Play(2);
    EXPECT_EQ(node.Position(), Vec2(0, 0));

    auto& grow = node.Add<ObjGUI>();
    // A full second leaves the tween unfinished when it is stopped at 0.3 s.
    grow.m_hitPunchTransitionTime = 1;
    grow.EnableTween(true);
    Play(0.3f);
    EXPECT_NE(node.Scale(), Vec2(1));
    grow.DisableTween();
    // Stopping freezes the scale where it is and does not bring it back to 1, hence the comparison
    // with the stored value.
    const Vec2 stopped = node.Scale();
    Play(0.5f);
    EXPECT_EQ(node.Scale(), stopped);

    Node& dial = Root().AddChild("Dial");
    auto& shake = dial.Add<ObjShakeRotation>();
    shake.m_shakeRotation = {0, 0, 20};
    shake.SetDisabled(false, true);
    Play(0.1f);
    EXPECT_NE(dial.Rotation(), 0);
    // The given 20 is the largest swing in either direction, and the dial comes to rest at 0.
    EXPECT_LE(std::abs(dial.Rotation()), 20);
    Play(2);
    EXPECT_EQ(dial.Rotation(), 0);
}

TEST_F(SceneComponentsTest, RepositionPlacesAgainstTheEdgesAndSlides) {
    Root().AddChild("Camera").Add<Camera>().SetLayers({Layer::BattleGround});
    const auto make = [this](auto configure) -> Node& {
        Node& node = Root().AddChild("Sign");
        node.SetLayer(Layer::BattleGround);
        node.SetPosition({100, 50});
        node.SetDepth(3);
        node.Add<MeshRenderer>(Vec2(200, 100));
        // The fields are set before the frame runs, because the component places the node during
        // that frame.
        configure(node.Add<ObjReposition>());
        Frames(1);
        return node;
    };
    using R = ObjReposition;
    Node& corner = make([](R& r) {
        r.m_xAxis = R::UIAxisX::LEFT;
        r.m_yAxis = R::UIAxisY::TOP;
    });
    // The sign measures 200 x 100 and is placed by its centre. The view reaches from -640 to 640
    // and from -360 to 360, so x = -640 + 100 = -540 and y = 360 - 50 = 310.
    EXPECT_EQ(corner.Position(), Vec2(-540, 310)) << "its corner in the screen's";
    Node& still = make([](R& r) {
        r.m_xAxis = R::UIAxisX::CURRENT;
        r.m_yAxis = R::UIAxisY::CURRENT;
        r.m_useOriginalPosZ = false;
    });
    // CURRENT leaves an axis as it was, and the depth stays too although the original z is not
    // asked for.
    EXPECT_EQ(still.Position(), Vec2(100, 50));
    EXPECT_EQ(still.Depth(), 3);

    Node& slider = make([](R& r) {
        r.m_xAxis = R::UIAxisX::RIGHT;
        r.m_yAxis = R::UIAxisY::BOTTOM;
        r.m_transition = R::UITransitions::RIGHT;
    });
    auto& reposition = *slider.Get<R>();
    // The resting place is stored at once, while the node itself starts to slide out; the way back
    // in needs this value.
    EXPECT_EQ(Vec2(reposition.m_onScreenPosition), Vec2(540, -310));
    Play(1.1f);
    // Half the width beyond the edge, 640 + 100 = 740, puts the left side of the sign exactly on
    // the border.
    EXPECT_EQ(slider.Position(), Vec2(740, -310)) << "just off the right edge";
    EXPECT_TRUE(reposition.m_offScreen);
    reposition.PlayTransition(true);
    Play(1.1f);
    EXPECT_EQ(slider.Position(), Vec2(540, -310));
    EXPECT_FALSE(reposition.m_offScreen);
}

TEST_F(SceneComponentsTest, ThePathFollowerWaitsRunsAndStopsOrStartsAgain) {
    Node& walker = Root().AddChild("Walker");
    walker.SetPosition({5, 5});
    walker.Add<PathPoints>().m_Points = {{0, 0}, {100, 0}};
    auto& follower = walker.Add<PathTraverseOptions>();
    follower.m_traverseSpeed = 1;
    follower.m_loopOption = "none";
    // Equal limits leave no room for chance, so the wait is 0.5 s each time.
    follower.m_possiblePathWaitTimeMin = follower.m_possiblePathWaitTimeMax = 0.5f;
    Play(0.4f);
    EXPECT_EQ(walker.Position(), Vec2(5, 5));
    // The wait ends between the checks at 0.4 s and 1.0 s. By 1.6 s the first run is over and the
    // second has begun, which is why x is small again.
    Play(0.6f);
    EXPECT_TRUE(follower.m_pathingStarted);
    EXPECT_GT(walker.Position().x, 0);
    Play(0.6f);
    EXPECT_TRUE(follower.m_pathingStarted);
    EXPECT_LT(walker.Position().x, 50) << "the next run began at once, as the wait was counted already";

    follower.m_positionAtBeginningOnPathEnd = true;
    Play(1.1f);
    // The walker returns to where it stood before its first run, (5, 5), not to the first path
    // point at (0, 0). The follower has also stopped, so two more seconds change nothing.
    EXPECT_EQ(walker.Position(), Vec2(5, 5));
    EXPECT_FALSE(follower.m_traversePath);
    Play(2);
    EXPECT_EQ(walker.Position(), Vec2(5, 5));

    follower.m_destroyOnPathEnd = true;
    follower.m_positionAtBeginningOnPathEnd = false;
    // The follower had stopped, so it needs this call to run again.
    follower.RepathWithSpeed(0.5f, true);
    Play(0.6f);
    // The walker is looked up by name because the references to it and its follower are no longer
    // valid once it is destroyed.
    EXPECT_EQ(Root().Find("Walker"), nullptr);
}

TEST(GUIHelpFuncsTest, SwitchesRenderersAndCollidersDownTheTree) {
    EXPECT_FALSE(GUIHelpFuncs::IsTextInputValid(std::nullopt));
    EXPECT_FALSE(GUIHelpFuncs::IsTextInputValid(""));
    EXPECT_TRUE(GUIHelpFuncs::IsTextInputValid("a"));
    TestScene scene;
    Node& top = scene.Root().AddChild("Top");
    top.Add<MeshRenderer>();
    top.Add<BoxCollider>();
    Node& child = top.AddChild("Child");
    child.Add<MeshRenderer>();
    // Both flags are off here: the node's own collider is switched, its own renderer is left
    // alone, and the child's renderer is switched.
    GUIHelpFuncs::EnableGUI(&top, false, false);
    EXPECT_TRUE(top.Get<MeshRenderer>()->IsOn()) << "its own renderer only with renderOn";
    EXPECT_FALSE(top.Get<BoxCollider>()->IsOn());
    EXPECT_FALSE(child.Get<MeshRenderer>()->IsOn());
    // A null node must be accepted without effect.
    GUIHelpFuncs::EnableGUI(nullptr, true, true);
}

}  // namespace
}  // namespace crownlane
