#pragma once

#include <array>

namespace crownlane {

class Button;
class ItemSlot;
class Label;
class MakingItemSlot;
class MakingWindow;
class Node;
class PrincessSkillIconInDressRoom;
class Slider;
struct MaterialMixTable;

/// The recipe pop-up of the making room: what one making takes, and how many to make. The room owns it.
class MakingPopUpWindow {
public:
    explicit MakingPopUpWindow(MakingWindow& room);

    void OpenWindow(const MakingItemSlot& cell);
    void CloseWindow();
    /// Draws the same recipe again, with the counts of now.
    void UpdateWindow();
    void ChangeMakingItemCntSlider();
    int CalculateMakingCnt() const;
    void EmptyAllResourceSlot();

    const MaterialMixTable* m_pMIX = nullptr;
    int m_MakingCnt = 0;
    bool m_isVisible = false;
    MakingItemSlot* m_MakingItemSlot = nullptr;
    Slider* m_MakingCntSlider = nullptr;
    Button* m_MakingBtn = nullptr;

private:
    void ShowCostumeExplain(const MaterialMixTable& recipe);

    Node* m_Panel = nullptr;
    Label* m_CountLabel = nullptr;
    Label* m_MakingItemExplainLabel = nullptr;
    Node* m_NorExplainObj = nullptr;
    Node* m_PCTExplainObj = nullptr;
    Label* m_PCTExp_ExplainLabel = nullptr;
    std::array<ItemSlot*, 8> m_ResourcesSlot{};
    std::array<PrincessSkillIconInDressRoom*, 4> m_SkillIcons{};
};

}  // namespace crownlane
