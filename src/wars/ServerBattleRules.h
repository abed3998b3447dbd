#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/stage/AzitResultInfo.h"
#include "engine/scene/Node.h"
#include "tables/data/StageRecords.h"

namespace crownlane {

class Heron;
class Label;
class ReplyRow;
struct ClanData;
struct ReplyPacket;

/// The server wars' battles: map 23 and the war's monster group, at the sieges' level.
StageStateTable WarStage(int monsterGroup);

/// "(server) name" of a target's holder; a target without one names the server "xx".
std::string OwnerText(int server, std::string_view name);

/// Yellow for what is the player's own, else white.
void MarkOwn(Label& label, bool own);

/// Registered entries most hit points left first: 1 when the first has fewer left, -1 when more.
int LeftHPSort(const ClanData& first, const ClanData& second);
void SortByLeftHP(std::vector<ClanData>& entries);

/// An accepted end row: hit points left (a decimal that may carry a fraction, cut toward zero), maximum, target,
/// conquest flag and the player's damage, in fields 1 to 5. None when the hit points left are no number.
std::optional<AzitResultInfo> ReadWarEndRow(const ReplyRow& row);

/// What a war's end reply leads to besides its floating texts.
struct WarEnd {
    /// The boss of this war's battles, recorded when it entered.
    Heron* m_Boss = nullptr;
    /// Asks for the conquest reward of the record's target.
    std::function<void()> m_OnConquest;
    /// After every accepted row, before the result opens.
    std::function<void()> m_OnAccepted;
    std::function<void(const AzitResultInfo&)> m_OpenResult;
};

/// Fills `record` from an end reply and opens the result once for each accepted row. A refused end shows its text
/// and the result worked out on the client, keeping the record's target.
void TakeWarEnd(const ReplyPacket& reply, AzitResultInfo& record, const WarEnd& end);

/// Rows copied from a hidden template into a grid as they are needed, hidden and reused, never freed.
template <class Slot>
class SlotPool {
public:
    void Bind(Node& prefab, Node& grid) {
        m_Prefab = &prefab;
        m_Grid = &grid;
        m_Prefab->SetActive(false);
    }
    void Clear() {
        for (Slot& slot : m_Slots) {
            slot.m_isUse = false;
            slot.m_Node->SetActive(false);
        }
    }
    Slot& GetEmpty() {
        auto free = std::ranges::find(m_Slots, false, &Slot::m_isUse);
        if (free == m_Slots.end()) {
            m_Slots.emplace_back().Bind(m_Prefab->Clone(*m_Grid));
            free = m_Slots.end() - 1;
        }
        free->m_isUse = true;
        free->m_Node->SetActive(true);
        return *free;
    }
    std::vector<Slot>& Slots() { return m_Slots; }

private:
    std::vector<Slot> m_Slots;
    Node* m_Prefab = nullptr;
    Node* m_Grid = nullptr;
};

}  // namespace crownlane
