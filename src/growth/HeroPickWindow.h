#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/Window.h"
#include "lobby/heroes/InnCharListSlotOpenType.h"
#include "net/ServerConnection.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class Button;
class HeroList;
class InnCharListSlot;

/// A window in which the player picks heroes to give up: a list of candidates, a row of those chosen, and a price.
class HeroPickWindow : public Window {
public:
    void InitGUI() override;

    /// Does nothing when the row is full.
    virtual void AddResourceChar(const HeroPtr& hero);
    void RemoveResourceChar(const HeroPtr& hero);
    /// The gold button.
    virtual void ClickEnchantBtn() = 0;
    void ClickSortLevel();
    void ClickSortGrade();
    /// Takes heroes of low grades without experience, from the end of the list.
    void ClickAutoCollectResource();

    void UpdateCharList();
    void UpdateResourceCharList();
    std::string GetResourceCharUniqueIndexString() const;
    bool isExistResourceList(const CharInvenData& hero) const;

    /// In the order chosen.
    std::vector<HeroPtr> m_ResourceCharList;

protected:
    /// The GUI ids of all these windows lie at the same distances from their panel's.
    enum Part {
        kCandidateList = 5,
        kBeforeCard = 30,
        kGoldPrice = 33,
        kGoldButton = 34,
        kFirstResourceCell = 40,
    };

    struct Setup {
        const char* m_Layout;
        int m_PanelId;
        InnCharListSlotOpenType m_CandidateRole;
        InnCharListSlotOpenType m_ResourceRole;
        size_t m_Capacity = 1;
    };

    explicit HeroPickWindow(const Setup& setup) : Window(setup.m_Layout), m_Setup(setup) {}

    /// Whether a hero may be given up at all: it is the roster's own, not locked or stored, and not in the party.
    static bool IsSpare(const HeroPtr& hero);
    static bool HasGold(std::int64_t price);
    static bool HasRubies(std::int64_t price);
    /// Whether the result is other than "1".
    static bool Failed(const ReplyPacket& reply);
    static void RefreshInn();

    virtual bool IsCandidate(const CharInvenData&) const { return true; }
    /// Roster order unless overridden.
    virtual void Sort(std::vector<HeroPtr>&) const {}
    virtual bool WantsMore() const { return m_ResourceCharList.size() < m_Setup.m_Capacity; }
    /// Sets the prices, previews and buttons for the heroes chosen.
    virtual void UpdatePrice() = 0;

    int PartId(Part part) const { return m_Setup.m_PanelId + part; }
    /// Whether the automatic pick takes this hero, if it is not the first candidate.
    static bool IsAutoPicked(const CharInvenData& hero);
    void UpdateAutoPickButton();
    /// Shows the window with nobody chosen.
    void OpenAfresh();
    void SortByChosenKey(std::vector<HeroPtr>& heroes, bool lowGradesFirst) const;
    void ShowGoldPrice(std::int64_t price, bool enabled) const;
    void EnableButton(int id, bool enabled) const;

    /// Adds the chosen heroes to a request, and remembers them: the row may have changed by the time of the reply.
    void AddResourceKey(RequestPacket& keys);
    void RemoveSentResources();

private:
    Setup m_Setup;
    HeroList* m_SlotList = nullptr;
    /// Null in the windows that have none.
    Button* m_AutoPickButton = nullptr;
    std::vector<InnCharListSlot*> m_ResourceCharsSlot;
    std::string m_SentResources;
    bool m_SortsByGrade = false;
};

}  // namespace crownlane
