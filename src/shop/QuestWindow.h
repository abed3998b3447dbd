#pragma once

#include <string_view>

#include "frame/Window.h"
#include "frame/gui/PooledList.h"
#include "shop/QuestListSlot.h"

namespace crownlane {

struct DayQuestTable;
struct ReplyPacket;

/// Today's quests of DQT that are in use, with the progress that the server counts; a complete one is claimed once.
class QuestWindow : public Window {
public:
    QuestWindow() : Window("QuestWindow") {}

    void InitGUI() override;
    void Update() override;
    /// The rows of the last opening stay until the server's state arrives.
    void OpenWindow() override;
    /// Claimable quests first, then those started, those not started and those claimed, each in table order.
    void UpdateWindow();
    /// An empty element, or a list shorter than the table, leaves those records as they were.
    void LoadDayQuestState(std::string_view state);
    void LoadDayQuestGetState(std::string_view state);

    Routine REQ_GetDayQuestState();
    void RES_GetDayQuestState(const ReplyPacket& reply);
    Routine REQ_GetQuestReward(const DayQuestTable& quest);
    void RES_GetQuestReward(const ReplyPacket& reply);

    const PooledList<QuestListSlot>& Rows() const { return m_Slots; }

private:
    PooledList<QuestListSlot> m_Slots;
};

}  // namespace crownlane
