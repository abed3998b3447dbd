#pragma once

#include <vector>

#include "frame/GuiComponent.h"
#include "modes/ranked/SimpleRankingData.h"

namespace crownlane {

struct ReplyPacket;
class Grid;
class Node;
class ScrollView;
class SimpleRankingSlot;

/// The Logbridge's ranking list, which lies inside the bridge's panel. It is asked for at its first opening and
/// again on its refresh button, at most once every 2 seconds.
class LogbridgeSimpleRankingWindow : public GuiComponent {
public:
    void InitGUI() override;
    void OpenWindow();
    void CloseWindow();
    void Update() override;
    void ClickListReflash();

    Routine REQ_logbridgeranking();
    void RES_logbridgeranking(const ReplyPacket& reply);

    bool m_isVisible = false;
    std::vector<SimpleRankingData> m_RankingList;
    std::vector<SimpleRankingSlot*> m_SlotList;
    double fLastReflashTime = 0;
    bool m_CallOnce = true;

private:
    Routine Req_Ranking();
    void UpdateWindow();
    SimpleRankingSlot& GetEmptySlot();

    static constexpr float kNever = 1e9F;
    float m_UpdateInvenLefeTime = kNever;
    Node* m_Root = nullptr;
    ScrollView* m_UIScrollView = nullptr;
    Grid* m_Grid = nullptr;
    Node* m_SlotPrefab = nullptr;
};

}  // namespace crownlane
