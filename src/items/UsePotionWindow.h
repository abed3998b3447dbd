#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Routine.h"
#include "frame/Window.h"

namespace crownlane {

class Label;
class Sprite;
struct MaterialItemTable;
struct ReplyPacket;

struct PotionBuffState {
    int m_MITIndex = 0;
    /// Seconds since the potion was last drunk; 0 before any login.
    double m_BuffTime = 0;
    bool m_isActive = false;
};

/// One running buff as the potion's icon with the time left.
class StageBuffSlot : public Component {
public:
    void SetData(const MaterialItemTable& potion, int elapsed);
    void UpdateLeftTimeLabel(int elapsed);

    Node* m_Root = nullptr;

private:
    void Awake() override;

    Sprite* m_BuffImageSprite = nullptr;
    Label* m_LeftTimeLabel = nullptr;
};

/// The icons of the running buffs, over the lobby and normal stages.
class PotionBuffPanel : public GuiComponent {
public:
    PotionBuffPanel() : GuiComponent("PotionBuffPanel") {}

    void InitGUI() override;
    void Show(bool shown) { m_MainPanel->SetActive(shown); }

    std::array<StageBuffSlot*, 5> m_StageBuffSlot{};
};

/// Drinks a potion from the bag, and keeps the five buffs' ages once a second by the device's clock.
class UsePotionWindow : public Window {
public:
    static constexpr double kBuffSeconds = 1800;

    UsePotionWindow() : Window("UsePotionWindow") {}

    void InitGUI() override;
    void OpenWindow(const MaterialItemTable& potion);
    void CloseWindow() override;
    void ClicBtn();
    void OpenBuffWindow();
    void CloseBuffWindow();

    Routine REQ_UsePotion();
    void RES_UsePotion(const ReplyPacket& reply);

    /// Element i is the seconds since potion i was last drunk.
    void SetServerBuffTimeData(std::string_view seconds);
    bool GetPotionState(int mitIndex) const;
    /// Ages the buffs by the device's clock and shows the running ones, in buff order.
    void Tick();

    /// The device's time up to which the buffs' ages have been counted.
    double m_LastCheckTime = 0;
    std::array<PotionBuffState, 5> m_BuffList{{{105}, {106}, {107}, {122}, {123}}};
    const MaterialItemTable* m_pMIT = nullptr;
    PotionBuffPanel* m_BuffWindowPanel = nullptr;
    float m_fUpdateTime = 0;
    float m_fUpdateInterval = 1;
    bool m_isVisibleBuffWindow = false;

private:
    using Window::OpenWindow;
    void Update() override;
};

}  // namespace crownlane
