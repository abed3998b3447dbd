#pragma once

#include "frame/Window.h"
#include "tables/data/StageRecords.h"

namespace crownlane {

class Gauge;
class Label;
class Sprite;
class StageAutoRepeatSlot;
struct ReplyPacket;

/// The clan's ruby mine: medals fill its gauge until it opens with a stock of rubies, which members win in battles.
class RubyDungeonWindow final : public Window {
public:
    RubyDungeonWindow() : Window("RubyDungeonWindow") {}

    void InitGUI() override;
    /// Asks for fresh figures when in a clan.
    void OpenWindow() override;
    void UpdateWindow();
    void ClickMedalGibu();
    void ClickMedalGibu10() { SetGibuCnt(10); }
    void ClickMedalGibu100() { SetGibuCnt(100); }
    void ClickMedalGibu1000() { SetGibuCnt(1000); }
    void ClickEnterRubyDungeon();
    void EnterStage();

    Routine REQ_getrubydungeoninfo();
    Routine REQ_rubydungeongibu();
    Routine REQ_StartRubyDungeon();
    Routine REQ_RubyDungeonClear();
    void RES_getrubydungeoninfo(const ReplyPacket& reply);
    void RES_rubydungeongibu(const ReplyPacket& reply);
    void RES_StartRubyDungeon(const ReplyPacket& reply);
    void RES_RubyDungeonClear(const ReplyPacket& reply);

    int m_GibuCnt = 10;

private:
    void SetGibuCnt(int medals);
    void ShowFigures(int level, int given, int won, int left, int gauge);

    Label* m_LevelLabel = nullptr;
    Label* m_GibuPointLabel = nullptr;
    Label* m_GetRubyLabel = nullptr;
    Sprite* m_MineSprite = nullptr;
    Label* m_LeftRubyLabel = nullptr;
    Gauge* m_GaugeSlider = nullptr;
    Label* m_GaugePointLabel = nullptr;
    Label* m_GaugePercentLabel = nullptr;
    Label* m_GibuCntLabel = nullptr;
    Node* m_EnterGroup = nullptr;
    Node* m_GibuGroup = nullptr;
    StageStateTable m_Stage;
};

/// The stage of the mine for a member's level: the tower floor of that number gives the map.
StageStateTable RubyDungeonStage(int mineLevel);
/// The mine's picture for a gauge's percent; empty below the first.
const char* RubyMinePicture(int percent);

/// The rubies that one run won, and the way on: again, automatically if wanted, or back to the mine.
class RubyDungeonResultWindow final : public Window {
public:
    RubyDungeonResultWindow() : Window("RubyDungeonResultWindow") {}

    void InitGUI() override;
    void OpenWindow(int won, int left, int cleared);
    void ClickRetryBtn();
    void ClickLobbyBtn();

private:
    using Window::OpenWindow;
    void ProgressAuto();

    StageAutoRepeatSlot* m_AutoRepeatSlot = nullptr;
};

}  // namespace crownlane
