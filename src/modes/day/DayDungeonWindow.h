#pragma once

#include <string>

#include "frame/Window.h"

namespace crownlane {

struct ReplyPacket;
struct StageStateTable;

/// The weekday dungeon: a battle for each day of the week, entered from the mode hub. Its start is asked for as the
/// battle is set up, and this window owns both of the mode's requests and the start's reply.
class DayDungeonWindow : public Window {
public:
    DayDungeonWindow() : Window("DayDungeonWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void UpdateWindow();
    /// Opens the deck window on today's dungeon.
    void ClickStartDayDungeon();
    /// The Yes of the box that asks for the price: enters the battle.
    void EnterStage();

    Routine REQ_StartDayDungeon() const;
    void RES_StartDayDungeon(const ReplyPacket& reply);
    Routine REQ_DayDungeonClear() const;

    /// The row of the run, chosen as it is entered; a retry fights it again, even after the day has turned.
    const StageStateTable* m_CurSST = nullptr;

private:
    /// Today's row, made ready for the battle; null, after saying so, when the day has none.
    StageStateTable* PrepareToday() const;
};

/// "{0} Dungeon" of that weekday; the empty text for a day outside the week.
std::string DayDungeonTitle(int day);

}  // namespace crownlane
