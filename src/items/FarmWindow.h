#pragma once

#include <array>

#include "engine/scene/Routine.h"
#include "frame/Window.h"
#include "tables/data/LobbyRules.h"

namespace crownlane {

class Gauge;
class Label;
class MaterialInvenSlot;
class Sprite;
struct FarmTable;
struct MaterialItemTable;
struct ReplyPacket;

/// One plot of the field: its plant, how long it has grown by the device's clock, and what its harvest pays.
class FarmSlot : public Component {
public:
    void SetData(int plantIndex, double platingTime, int gold);
    /// A locked plot names the stage that opens it; a planted one shows its details and the cancel button.
    void ClickInfoBtn();
    /// Asks before the plant is uprooted.
    void CancelBtn();
    void OpenInfoWindow();
    void CloseInfoWindow();
    void LockUpdate();
    void UpdateSetSeed(const MaterialItemTable* seed);
    bool IsGrown() const;
    /// Ages the plant by the device's clock and, while the field is shown, redraws it once in a while.
    void Tick(float frameSeconds, bool shown);
    void UpdateLeftTimeLabel();

    int FarmArrayIndex = 0;
    int FarmUnLockStageIndex = -2;
    bool m_isLock = true;
    /// Null for an empty plot.
    const FarmTable* m_pCurFarmTable = nullptr;
    double m_PlatingTime = 0;
    double m_LastCheckTime = 0;
    int m_RewardGold = 0;
    float m_fUpdateTime = 0;
    float m_fUpdateInterval = 1;
    int m_iOldImageStep = -1;
    bool m_isShowInfoPanel = false;

private:
    void Awake() override;
    void ShowImage(const char* sprite) const;

    Sprite* m_PlantImageSprite = nullptr;
    Node* m_CompleteBtnObj = nullptr;
    Node* m_SetPlantBtnObj = nullptr;
    Sprite* m_SetPlantSeedBtnSprite = nullptr;
    Label* m_PlantNameLabel = nullptr;
    Label* m_PlantLeftTimeLabel = nullptr;
    Label* m_RewardGoldCntLabel = nullptr;
    Node* m_InfoPanelObj = nullptr;
    Gauge* m_ProgressBar = nullptr;
};

/// The field of 16 plots over the server's farm commands.
class FarmWindow : public Window {
public:
    FarmWindow() : Window("FarmWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void FarmLockProcess();
    void SetCurSeed(const MaterialItemTable* seed);
    void ClickSelectSeed();
    void ClickSetPlantBtn(FarmSlot& plot);
    void ClickCompleteBtn(FarmSlot& plot);
    void ClickCancelPlantBtn(FarmSlot& plot);
    /// Opens that plot's details and closes every other's.
    void ClickFarmInfoBtn(FarmSlot& plot);
    void UpdateLobbyNoticeCnt();

    Routine REQ_getfarminfo();
    Routine REQ_setplant(int plot, int plant);
    Routine REQ_cancelplant(int plot);
    Routine REQ_getcompleteplantreward(int plot);
    void RES_getfarminfo(const ReplyPacket& reply);
    void RES_setplant(const ReplyPacket& reply);
    void RES_cancelplant(const ReplyPacket& reply);
    void RES_getcompleteplantreward(const ReplyPacket& reply);

    std::array<FarmSlot*, kFarmPlotCount> m_FarmSlots{};
    const MaterialItemTable* m_CurSelectedSeed = nullptr;
    MaterialInvenSlot* m_CurSeedSlot = nullptr;
    int m_LobbyNoticeCnt = 0;
    float m_LeftUpdateTime = 1;
    /// The plot that the uprooting box asks about.
    FarmSlot* m_DeleteFarmSlot = nullptr;

private:
    using Window::OpenWindow;
    void Update() override;
};

}  // namespace crownlane
