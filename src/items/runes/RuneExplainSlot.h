#pragma once

#include <cstdint>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace crownlane {

class Label;
class Node;
class RuneSlot;
class Sprite;
struct RuneTable;

/// What a row stands for: an owned rune to set, a hero's slot, or an owned rune to extract or to feed to a pet.
enum class RuneExplainSlotType { None, SettingList, Setting, ExtractList, PetExpList };

/// A rune with its name, effect and buttons, on the layout of its name.
class RuneExplainSlot : public Component {
public:
    /// Takes a position in RNT, or the mark of an open or a locked slot.
    void SetData(int runeIndex);
    void UpdateWindow();
    /// Asks whether to set the rune or take it out, naming the price, or opens its extraction.
    void ClickCommonBtn();
    void ClickEnchantBtn();
    void ClickUnLockBtn() const;
    /// The board that every enchant level of this rune shares.
    void ClickRuneNoticeBtn() const;
    static Color GetRuneGradeShoadowColor(int grade);

    RuneExplainSlotType m_RuneExplainSlotType = RuneExplainSlotType::None;
    /// Which of a hero's slots it is.
    int m_iSlotIndex = 0;
    int m_iRuneIndex = -1;
    const RuneTable* m_pRuneTable = nullptr;
    /// Gold to unlock the slot.
    std::int64_t m_iUpgradePrice = 0;

    RuneSlot* m_RuneSlot = nullptr;
    Label* m_RuneNameLabel = nullptr;
    Label* m_RuneExplainLabel = nullptr;
    /// The caption of the main button: set, take out or extract.
    Label* m_RuneBtnLabel = nullptr;
    Node* m_BtnObj = nullptr;
    /// The unlock button with its caption and its price.
    Node* m_UnLockObj = nullptr;
    Label* m_UnLockBtn_Label = nullptr;
    Sprite* m_UnLockBtn_PriceTypeSprite = nullptr;
    Label* m_UnLockBtn_PriceLabel = nullptr;

private:
    void Awake() override;
    void UpdateButtons();
};

}  // namespace crownlane
