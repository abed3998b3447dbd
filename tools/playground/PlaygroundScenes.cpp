/*
 * Builds each playground scene from nodes and components, and separately reads one sound flag from
 * the game's option file. Install registers one builder function per scene name in a SceneList,
 * then asks that list for the first scene. The menu and grid builders run AddLasting first, so the
 * shared ConstantObj, SceneController and SoundManager instances are there when the menu's buttons
 * and toggles reach for them. The menu leaves for the grid through SceneController and quits
 * through SceneList.
 */
#include "tools/playground/PlaygroundScenes.h"

#include <array>
#include <fstream>
#include <string>

#include "base/Parse.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "templates/ConstantObj.h"
#include "templates/ObjRotator.h"
#include "templates/PathTraverseOptions.h"
#include "templates/SceneController.h"
#include "templates/SoundManager.h"
#include "templates/SplashScreen.h"
#include "templates/TweenEffects.h"
#include "templates/pathfinding/GridPlayground.h"
#include "templates/stand-ins/ImmediatePanel.h"
#include "templates/stand-ins/MeshRenderer.h"
#include "templates/stand-ins/Physics.h"
#include "templates/stand-ins/PlayerPrefs.h"
#include "templates/stand-ins/SceneList.h"

namespace crownlane::PlaygroundScenes {
namespace {

constexpr int kGridColumns = 20;
constexpr int kGridRows = 14;
/// The game keeps its options as one line of flags, the sound effects second.
constexpr size_t kSoundEffectsFlag = 1;
constexpr Color kNight{26, 32, 58};
constexpr Color kGold{232, 188, 92};

// The camera is limited to the one layer that AddRectangle puts its nodes on; a rectangle moved to
// another layer would fall outside that set.
Camera& AddCamera(Node& root) {
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    camera.SetLayers({Layer::BattleGround});
    return camera;
}

Node& AddRectangle(Node& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLayer(Layer::BattleGround);
    node.SetPosition(position);
    node.Add<MeshRenderer>(size).SetMainTexture(MakeColorTexture(color));
    return node;
}

/// What lives through every scene. Each scene makes these again, and the copies remove themselves.
void AddLasting(Node& root) {
    root.AddChild("Constants").Add<ConstantObj>();
    auto& controller = root.AddChild("SceneController").Add<SceneController>();
    // Fills in the name only where none is set, so a controller that already has a loading scene
    // keeps it.
    if (controller.m_loadingSceneName.empty()) controller.m_loadingSceneName = kLoading;
    Node& sounds = root.AddChild("Sounds");
    // Add must have settled Instance by the time it returns: only the manager that holds it gets
    // the sound containers, and a later copy is left without them.
    if (auto* manager = &sounds.Add<SoundManager>(); SoundManager::Instance == manager) {
        manager->m_sfxBirdSelect = &sounds.AddChild("Select").Add<SoundContainer>();
        manager->m_sfxBirdSelect->m_audioClips = {{"Click", 0.2f}};
        manager->m_sfxStarCost = &sounds.AddChild("Cost").Add<SoundContainer>();
        manager->m_sfxStarCost->m_audioClips = {{"GetCoin2", 0.5f}};
    }
}

void PlaySelect() {
    if (SoundManager::Instance) {
        SoundManager::Instance->PlaySound(true, SoundManager::Sounds::SFX_BIRD_SELECT, false, 0.9f, 1.1f, true);
    }
}

// Each control is drawn and asked for its result in the same call, so the whole menu is described
// again each time this runs. On a screen 1280 wide, left is 640 - 110 = 530, which centres the
// group of width 220.
void DrawMenu(ImmediatePanel& panel) {
    const float left = panel.ScreenSize().x / 2 - 110;
    panel.BeginGroup({left, 70, 220, 250}, "Template Playground");
    if (panel.Button({20, 40, 180, 30}, "Path Finding")) {
        PlaySelect();
        SceneController::Instance->LoadLevel(std::string(kGrid));
    }
    ConstantObj& constants = *ConstantObj::Instance;
    const bool music = panel.Toggle({20, 90, 180, 24}, constants.GetMusicEnabled(), "Music");
    // The setter runs only when the toggle differs from the stored value, not on each draw.
    if (music != constants.GetMusicEnabled()) constants.SetMusicEnabled(music);
    const bool effects = panel.Toggle({20, 120, 180, 24}, constants.GetEffectsEnabled(), "Effects");
    if (effects != constants.GetEffectsEnabled()) constants.SetEffectsEnabled(effects);
    if (panel.Button({20, 160, 180, 30}, "Quit")) SceneList::Of(panel.GetScene())->Quit();
    panel.Label({20, 205, 180, 20}, "Escape leaves a scene");
    panel.EndGroup();
}

void BuildMenu(Node& root) {
    AddLasting(root);
    AddCamera(root);
    Node& backdrop = AddRectangle(root, "Backdrop", {0, 0}, {1400, 800}, kNight);
    auto& splash = backdrop.Add<SplashScreen>();
    splash.m_timeToWaitOnInit = 0.2f;
    splash.m_fadeOut = false;
    Node& crest = AddRectangle(root, "Crest", {-420, 120}, {90, 90}, kGold);
    crest.Add<ObjRotator>().m_rotationAxis = {0, 0, 1};
    auto& punch = crest.Add<ObjGUI>();
    punch.m_hitPunchScale = {0.2f, 0.2f, 0};
    punch.m_punchScaleLoopOnStart = true;
    Node& runner = AddRectangle(root, "Runner", {-520, -220}, {30, 30}, kGold);
    // The last point repeats the first, which is also the node's starting position, so one pass
    // along the points ends where it began.
    runner.Add<PathPoints>().m_Points = {{-520, -220}, {-320, -120}, {-520, -20}, {-520, -220}};
    auto& follower = runner.Add<PathTraverseOptions>();
    follower.m_traverseSpeed = 4;
    follower.m_loopOption = "none";
    follower.m_possiblePathWaitTimeMin = 0.5f;
    follower.m_possiblePathWaitTimeMax = 1.5f;
    follower.m_orientToPath = true;
    Node& panel = root.AddChild("Menu");
    panel.Add<ImmediatePanel>().m_OnGui = DrawMenu;
}

// Unlike the other two scenes it does not call AddLasting, so nothing here may create or need
// those objects.
void BuildLoading(Node& root) {
    AddCamera(root);
    AddRectangle(root, "Backdrop", {0, 0}, {1400, 800}, kNight);
    Node& spinner = AddRectangle(root, "Spinner", {0, 40}, {70, 70}, kGold);
    auto& rotator = spinner.Add<ObjRotator>();
    rotator.m_rotationAxis = {0, 0, 1};
    rotator.m_speed = 180;
    root.AddChild("Caption").Add<ImmediatePanel>().m_OnGui = [](ImmediatePanel& panel) {
        panel.Label({panel.ScreenSize().x / 2 - 40, panel.ScreenSize().y / 2 + 20, 80, 20}, "Loading");
    };
}

// C++ leaves open which argument is evaluated first, so the order of the grid node and the camera
// under the root must not matter.
void BuildGrid(Node& root) { GridPlayground::Build(root.AddChild("Grid"), AddCamera(root), kGridColumns, kGridRows); }

}  // namespace

void Install(Scene& scene, std::string_view first) {
    Node& platform = scene.Root().AddChild("Platform");
    platform.Add<PlayerPrefs>();
    auto& scenes = platform.Add<SceneList>();
    scenes.Add(std::string(kMenu), BuildMenu);
    scenes.Add(std::string(kLoading), BuildLoading);
    // The grid can be the first scene loaded, without the menu before it, so it has to add the
    // lasting objects itself.
    scenes.Add(std::string(kGrid), [](Node& root) {
        AddLasting(root);
        BuildGrid(root);
    });
    scenes.Load(first);
}

// The file is read again on each call, so a changed option shows at the next one. A first line of
// "1,0" gives false; "1" alone has no second flag and gives true. A flag that is no number counts
// as 1, while a number other than 1 means off.
bool GameSoundEffectsOn(const std::filesystem::path& gameDataFolder) {
    std::ifstream in(gameDataFolder / "Option");
    std::string line;
    // A missing file and an empty one both end here, since getline fails for either.
    if (!std::getline(in, line)) return true;
    const auto flags = Split(line, ',');
    if (flags.size() <= kSoundEffectsFlag) return true;
    return ParseInt(flags[kSoundEffectsFlag]).value_or(1) == 1;
}

}  // namespace crownlane::PlaygroundScenes
