#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "tables/data/TableEnums.h"

namespace crownlane {

class Button;
class InGUICharSortingController;
class ItemSlot;
class Label;
class Node;
class Sprite;
struct MaterialMixTable;
struct PrincessSkillTable;
struct ReplyPacket;

/// A princess skill that a dress gives, as an icon with what it does.
class PrincessSkillIconInDressRoom : public Component {
public:
    void SetData(const PrincessSkillTable& skill);

    const PrincessSkillTable* m_pPST = nullptr;
    Sprite* m_SkillIconSprite = nullptr;
    Label* m_SkillEffectLabel = nullptr;
};

/// Fills icon i with the recipe's i-th princess skill, and hides the icons without one.
void ShowPrincessSkills(const MaterialMixTable& recipe, std::span<PrincessSkillIconInDressRoom* const> icons);

/// Whether the recipe makes a dress of the princess's or a suit of Rovoduvad's, rather than a piece of equipment.
bool IsCostume(const MaterialMixTable& recipe);

/// A costume's name; a Rovoduvad suit's is led by the hero level that it stands for, when it has a buff.
std::string CostumeTitle(const MaterialMixTable& recipe);

/// The mana that a costume's first buff adds and the health of the hero level that it names; both empty without a
/// buff.
void ShowCostumeFigures(const MaterialMixTable& recipe, Label& mp, Label& hp);

/// Empties the cells, then shows each known material of the recipe with its needed count.
void ShowNeededMaterials(const MaterialMixTable& recipe, std::span<ItemSlot* const> cells);

/// The princess's and Rovoduvad's tabs of the armoury: one chain of costumes, browsed tier by tier with a model of
/// each. Owned dresses can be worn; the tier above the best owned one can be made.
class DressMakingWindow : public Component {
public:
    void OpenWindow(ArmyType armyType);
    void CloseWindow();
    void UpdateWindow();
    void ShowDress(const MaterialMixTable& recipe, bool owned);
    void ClickPreDress();
    void ClickNextDress();
    void ClickMakeDress();
    void ClickSetDress();
    void EmptyAllResourceSlot();

    Routine REQ_changeprincesscostum(int costumeIndex);
    void RES_changeprincesscostum(const ReplyPacket& reply);

    ArmyType m_OpenArmyType = ArmyType::Princess;
    int m_DefaultArrayIndex = 0;
    int m_CurDisplayArrayIndex = 0;
    const MaterialMixTable* m_pTopItemMIX = nullptr;

private:
    void Awake() override;
    void ShowNotOwned(const MaterialMixTable& recipe);

    void ShowModel(const MaterialMixTable& recipe, bool owned);

    std::array<ItemSlot*, 8> m_ResourcesSlot{};
    std::array<PrincessSkillIconInDressRoom*, 4> m_DressSkillSlot{};
    Label* m_DressNameLabel = nullptr;
    Label* m_AddMPLabel = nullptr;
    Node* m_AddMPLabelRoot = nullptr;
    Node* m_ResouceRoot = nullptr;
    Button* m_MakingBtn = nullptr;
    InGUICharSortingController* m_InGUICharSortingController = nullptr;
    Button* m_SetDressBtn = nullptr;
    Label* m_SetDressBtnLabel = nullptr;
    Label* m_SetDressExplain = nullptr;
    Node* m_SetDressRoot = nullptr;
    Sprite* m_StarSprite = nullptr;
    Label* m_NeedPriceLabel = nullptr;
    Node* m_HPLabelRoot = nullptr;
    Label* m_HPLabel = nullptr;
};

}  // namespace crownlane
