#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "frame/GuiComponent.h"

namespace crownlane {

/// The rows of a scrolled list, made from a template below a grid and reused from one drawing to the next; rows are
/// never destroyed. A drawing releases them all and takes those it needs, and 0.1 s later the list shows its top.
/// `Slot` is a component with `m_isUse`.
template <class Slot>
class PooledList {
public:
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kIdle = 1e9f;

    /// Hides the template.
    void InitGUI(const GuiComponent& owner, int scrollId, int gridId, int templateId) {
        m_UIScrollView = &owner.Find<ScrollView>(scrollId);
        m_Grid = &owner.FindNode(gridId);
        m_SlotPrefab = &owner.FindNode(templateId);
        m_SlotPrefab->SetActive(false);
    }

    /// Marks every row free and hides it.
    void ClearList() {
        for (Slot* slot : m_SlotList) {
            slot->m_isUse = false;
            slot->GetNode().SetActive(false);
        }
    }

    /// The first free row, or a new one at the end.
    Slot& GetEmptySlot() {
        const auto free = std::ranges::find(m_SlotList, false, &Slot::m_isUse);
        Slot& slot = free != m_SlotList.end()
                         ? **free
                         : *m_SlotList.emplace_back(&m_SlotPrefab->Clone(*m_Grid).template Add<Slot>());
        slot.m_isUse = true;
        slot.GetNode().SetActive(true);
        return slot;
    }

    /// Ends a drawing.
    void Drawn() { m_UpdateInvenLefeTime = kSettleSeconds; }

    /// Each frame, with the frame's real time.
    void Settle(float seconds) {
        m_UpdateInvenLefeTime -= seconds;
        if (m_UpdateInvenLefeTime >= 0) return;
        m_UpdateInvenLefeTime = kIdle;
        m_UIScrollView->ScrollToStart();
    }

    size_t UsedCount() const { return static_cast<size_t>(std::ranges::count(m_SlotList, true, &Slot::m_isUse)); }
    const std::vector<Slot*>& Slots() const { return m_SlotList; }

private:
    ScrollView* m_UIScrollView = nullptr;
    Node* m_Grid = nullptr;
    Node* m_SlotPrefab = nullptr;
    std::vector<Slot*> m_SlotList;
    float m_UpdateInvenLefeTime = kIdle;
};

}  // namespace crownlane
