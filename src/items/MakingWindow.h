#pragma once

#include <memory>
#include <vector>

#include "frame/Window.h"

namespace crownlane {

class MakingItemSlot;
class MakingPopUpWindow;
class RecyclingList;
struct MaterialMixTable;

/// The room's tabs: summon stones, dresses, equipment, and every other kind.
enum class MakingRoomSortingType { SummonStone, PrincessCustom, Artifact, ETC };

/// The making room: a catalogue of recipes by tab, and the making of goods by the count. Equipment and costumes are
/// only shown here, since the armoury makes them. It also credits the materials that battles drop.
class MakingWindow : public Window {
public:
    MakingWindow();
    ~MakingWindow() override;

    void InitGUI() override;
    void OpenWindow() override;
    void CloseWindow() override;
    /// The back key closes the pop-up first.
    void GoBack() override;
    void ClickSort(MakingRoomSortingType tab);
    void UpdateWindow();
    void ClickMakingItemSlot(MakingItemSlot& cell);
    void ClickMakingBtn();
    void ClickClosePopUpWindow();
    /// Takes the materials of the chosen count and credits what was made.
    void ProcessingItemCnts(const MaterialMixTable& recipe, int count);
    /// Settles a making of goods, then draws the pop-up and the catalogue again.
    void MakingDone(const MaterialMixTable& recipe, int count);
    static bool Admits(MakingRoomSortingType tab, const MaterialMixTable& recipe);

    /// Raises the owned count and announces the gain. An unknown item changes nothing.
    void AddMaterialItem(int itemIndex, int count);

    MakingRoomSortingType m_MakingRoomSortingType = MakingRoomSortingType::SummonStone;
    std::unique_ptr<MakingPopUpWindow> m_MakingPopUpWindow;
    MakingItemSlot* m_CurMakingItemSlot = nullptr;
    std::vector<const MaterialMixTable*> m_Recipes;

private:
    RecyclingList* m_List = nullptr;
};

}  // namespace crownlane
