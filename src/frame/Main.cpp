/*
 * Runs the root component: it sets up and clears the static state, makes the two cameras, and on
 * each update refits them if needed, moves the server clock on and passes on the back key.
 */
#include "frame/Main.h"

#include "base/Clock.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "frame/BackKey.h"
#include "frame/gui/UI_IDManager.h"

namespace crownlane {
namespace {

/// Squarish screens get bars above and below.
Rect ViewportFor(Vec2 screen) {
    // A 4:3 screen (1.333) gets bars of 0.1, a 3:2 screen (1.5) bars of 0.05 and a 16:9 screen
    // none.
    const double aspect = screen.x / screen.y;
    const float bar = aspect < 1.34 ? 0.1f : aspect <= 1.5 ? 0.05f : 0;
    return {{0, bar}, {1, 1 - bar}};
}

}  // namespace

Main::Main(const Settings& settings) {
    if (m_Instance) throw std::logic_error("only one game can exist at a time");
    m_Instance = this;
    m_Settings = &settings;
}

Main::~Main() {
    // The entries are static and outlive the scene, so without this they would point to components
    // that are gone.
    EntryBase::EmptyAll();
    UI_IDManager::Reset();
    m_Instance = nullptr;
    m_Settings = nullptr;
    m_Hooks = {};
    m_MainCamera = m_BattleCamera = nullptr;
    m_MustUpdate = false;
}

Scene& Main::CurrentScene() { return m_Instance->GetScene(); }

void Main::SetServerTime(double seconds) {
    m_ServerTime = seconds;
    m_LastCheckTime = m_Instance->GetPorts().m_Clock.Now();
}

void Main::Awake() {
    m_BattleCamera = &GetScene().Root().AddChild("BattleCamera").Add<Camera>();
    m_BattleCamera->SetLayers({Layer::BattleGround});
    m_MainCamera = &GetScene().Root().AddChild("MainCamera").Add<Camera>();
    m_MainCamera->SetOrder(1);
    FitCameras();
    SetServerTime(GetPorts().m_Clock.Now());
}

void Main::InitGUI() {
    // Comes before the message, because components may look up ids of other layouts while they
    // bind.
    UI_IDManager::Init(GetScene());
    GetNode().Visit([](Node& node) { node.Send("InitGUI"); });
}

void Main::FitCameras() {
    m_FittedSize = GetScene().ScreenSize();
    for (Camera* camera : {m_MainCamera, m_BattleCamera}) camera->SetViewport(ViewportFor(m_FittedSize));
}

void Main::Update() {
    if (GetScene().ScreenSize() != m_FittedSize) FitCameras();
    const double now = GetPorts().m_Clock.Now();
    // Adds the time since the last check and stores the new one: from 10.0 to 10.5 the clock gains
    // 0.5.
    m_ServerTime += now - std::exchange(m_LastCheckTime, now);
    if (GetScene().GetInput().m_BackKey) ServeBackKey();
}

}  // namespace crownlane
