/*
 * Browses one chain of costumes by tier, and draws each as owned, next to be made or still out of
 * reach. OpenWindow finds the best owned tier and starts there; the arrows move
 * m_CurDisplayArrayIndex, and UpdateWindow looks up the recipe for it and redraws everything from
 * that. Making is requested through the armoury window, wearing through this class, whose reply
 * stores the worn costume and redraws. The free functions draw parts of a costume and serve other
 * windows as well.
 */
#include "items/equip/DressMakingWindow.h"

#include <algorithm>
#include <cstdint>

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "engine/figure/Figure.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "frame/effects/InGUICharSortingController.h"
#include "items/common/InLanguage.h"
#include "items/common/Replies.h"
#include "items/equip/EquipWindow.h"
#include "items/equip/MakingCount.h"
#include "items/materials/ItemSlot.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/DeckRules.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kNameId = 6741;
// The four skill icons take ids 6742 to 6745, right up to kMPLabelId; a fifth would collide with
// it.
constexpr int kFirstSkillId = 6742;
constexpr int kMPLabelId = 6746;
constexpr int kMPRootId = 6747;
// The eight material cells take ids 6750 to 6757, right up to kMaterialsId.
constexpr int kFirstMaterialId = 6750;
constexpr int kMaterialsId = 6758;
constexpr int kMakeId = 6759;
constexpr int kModelId = 6760;
constexpr int kPreviousId = 6761;
constexpr int kNextId = 6762;
constexpr int kWearId = 6763;
constexpr int kWearExplainId = 6764;
constexpr int kWearRootId = 6765;
constexpr int kWearLabelId = 6766;
constexpr int kStarId = 6768;
constexpr int kPriceId = 6769;
constexpr int kHPRootId = 6777;
constexpr int kHPLabelId = 6778;

// The widgets are looked up and bound in the armoury window, so that window must exist before any
// of these helpers is called.
EquipWindow& Room() { return *Main::m_EquipWindow; }
Button& ButtonOf(int id) { return Room().Find<Button>(id); }
Figure& Model() { return *Room().FindNode(kModelId).Find("Figure")->Get<Figure>(); }

// The last tier of the chain, with a negative lookup result raised to 0 so that browsing never
// goes below the first tier.
int HighestTierOf(ArmyType armyType) {
    const GameTableManager& tables = *Main::m_GameTableManager;
    return std::max(armyType == ArmyType::Princess ? tables.Find_MIX_MaxDressArrayIndex()
                                                   : tables.Find_MIX_MaxRovoduvadArrayIndex(),
                    0);
}

// Two successive indices share a star count: the chain's first index and the one after it give 1,
// the next two give 2. This relies on the indices being laid out in tier order from the first
// costume.
int StarsOf(const MaterialMixTable& recipe) {
    const int first = recipe.m_iResultType == MaterialMixTable::kDress ? kFirstPrincessCostume : kFirstRovoduvadCostume;
    return (recipe.m_iIndex - first) / 2 + 1;
}

}  // namespace

bool IsCostume(const MaterialMixTable& recipe) {
    return recipe.m_iResultType == MaterialMixTable::kDress ||
           recipe.m_iResultType == MaterialMixTable::kRovoduvadCostume;
}

std::string CostumeTitle(const MaterialMixTable& recipe) {
    const std::string name = InLanguage(recipe.m_ItemName);
    if (recipe.m_iResultType != MaterialMixTable::kRovoduvadCostume || recipe.m_BuffInfo.empty()) return name;
    // The first buff's value doubles as the level, with any fraction cut off: a value of 30 gives
    // "Lv.30" before the name.
    return Format("Lv.{0} {1}", static_cast<int>(recipe.m_BuffInfo.front().m_EffectValue), name);
}

void ShowCostumeFigures(const MaterialMixTable& recipe, Label& mp, Label& hp) {
    if (recipe.m_BuffInfo.empty()) {
        mp.SetText("");
        hp.SetText("");
        return;
    }
    // One number feeds both labels: a value of 30 is drawn as +30 MP, and is also the level whose
    // record gives the HP. If that level has no record, only the HP text is empty.
    const float first = recipe.m_BuffInfo.front().m_EffectValue;
    mp.SetText(Format("MP [22ff22]+{0}", first));
    const CharLevelTable* level = Main::m_GameTableManager->Find_LVT_Table(static_cast<int>(first));
    hp.SetText(level ? Format("HP [22ff22]{0:N0}", CostumeHP(*level)) : "");
}

void ShowPrincessSkills(const MaterialMixTable& recipe, std::span<PrincessSkillIconInDressRoom* const> icons) {
    for (size_t i = 0; i < icons.size(); ++i) {
        // Missing entries and -1 both mean no skill; an index unknown to the table hides the icon
        // as well.
        const int skill = i < recipe.m_PrincessSkillList.size() ? recipe.m_PrincessSkillList[i] : -1;
        const PrincessSkillTable* record = skill != -1 ? Main::m_GameTableManager->Find_PST_Table(skill) : nullptr;
        icons[i]->GetNode().SetActive(record != nullptr);
        if (record) icons[i]->SetData(*record);
    }
}

void ShowNeededMaterials(const MaterialMixTable& recipe, std::span<ItemSlot* const> cells) {
    // Every cell is emptied first because the loop below skips unknown materials; without this
    // they would show what the previous recipe left there.
    for (ItemSlot* cell : cells) cell->SetData(nullptr, ItemSlotOpenType::MakingPopUp);
    // The item and count lists are read in step, so the shortest of them and the cells sets the
    // limit. With 5 items, 4 counts and 8 cells, 4 are drawn.
    const size_t needs = std::min({recipe.m_NeedItemsIndex.size(), recipe.m_NeedItemsCnt.size(), cells.size()});
    for (size_t k = 0; k < needs; ++k) {
        const MaterialItemTable* item = Main::m_GameTableManager->Find_MIT_Table(recipe.m_NeedItemsIndex[k]);
        if (item) cells[k]->SetData(item, ItemSlotOpenType::MakingPopUp, recipe.m_NeedItemsCnt[k]);
    }
}

void PrincessSkillIconInDressRoom::SetData(const PrincessSkillTable& skill) {
    m_pPST = &skill;
    // The parts are looked up at the first call and reused, so SetData can be called again for
    // each costume browsed.
    if (!m_SkillIconSprite) {
        m_SkillIconSprite = &FindPart<Sprite>(GetNode(), "Icon");
        m_SkillEffectLabel = &FindPart<Label>(GetNode(), "Effect");
    }
    m_SkillIconSprite->SetSprite(skill.m_SkillIconFileName);
    // The skill's explanation is itself the format string, with the time as argument 0 and the
    // value as argument 1. Translations have to keep to that order of numbers.
    m_SkillEffectLabel->SetText(Format(InLanguage(skill.m_Explain), skill.m_SkillTime, skill.m_SkillValue));
}

void DressMakingWindow::Awake() {
    EquipWindow& room = Room();
    for (int k = 0; k < static_cast<int>(m_ResourcesSlot.size()); ++k) {
        m_ResourcesSlot[k] = &room.FindNode(kFirstMaterialId + k).Add<ItemSlot>();
    }
    for (int i = 0; i < static_cast<int>(m_DressSkillSlot.size()); ++i) {
        m_DressSkillSlot[i] = &room.FindNode(kFirstSkillId + i).Add<PrincessSkillIconInDressRoom>();
    }
    // The controller sits on the node that holds the figure; ShowModel and CloseWindow use both
    // together.
    m_InGUICharSortingController = &room.FindNode(kModelId).Add<InGUICharSortingController>();
    m_DressNameLabel = &room.Find<Label>(kNameId);
    m_AddMPLabel = &room.Find<Label>(kMPLabelId);
    m_AddMPLabelRoot = &room.FindNode(kMPRootId);
    m_ResouceRoot = &room.FindNode(kMaterialsId);
    m_MakingBtn = &room.Find<Button>(kMakeId);
    m_SetDressBtn = &room.Find<Button>(kWearId);
    m_SetDressBtnLabel = &room.Find<Label>(kWearLabelId);
    m_SetDressExplain = &room.Find<Label>(kWearExplainId);
    m_SetDressRoot = &room.FindNode(kWearRootId);
    m_StarSprite = &room.Find<Sprite>(kStarId);
    m_NeedPriceLabel = &room.Find<Label>(kPriceId);
    m_HPLabelRoot = &room.FindNode(kHPRootId);
    m_HPLabel = &room.Find<Label>(kHPLabelId);
    room.Bind(kMakeId, [this] { ClickMakeDress(); });
    room.Bind(kWearId, [this] { ClickSetDress(); });
    room.Bind(kPreviousId, [this] { ClickPreDress(); });
    room.Bind(kNextId, [this] { ClickNextDress(); });
}

void DressMakingWindow::OpenWindow(ArmyType armyType) {
    GetNode().SetActive(true);
    m_OpenArmyType = armyType;
    const MaterialMixTable* best = Main::m_GameTableManager->Find_PartMaxMIX_Table(true, 0, armyType, 0);
    // Without a best record both indices become 0, and a recipe of tier 0 then counts as owned in
    // UpdateWindow.
    m_DefaultArrayIndex = m_CurDisplayArrayIndex = best ? best->m_ArrayIndex : 0;
    UpdateWindow();
}

void DressMakingWindow::CloseWindow() {
    // The material is reset before the figure is cleared, in the same order as in ShowModel.
    m_InGUICharSortingController->ResetMaterial();
    Model().Clear();
    m_InGUICharSortingController->Stop();
    GetNode().SetActive(false);
}

void DressMakingWindow::ClickPreDress() {
    m_CurDisplayArrayIndex = std::max(m_CurDisplayArrayIndex - 1, 0);
    UpdateWindow();
}

void DressMakingWindow::ClickNextDress() {
    // Uses the same upper limit as the button state in UpdateWindow, so a click at the last tier
    // stays there and only redraws.
    m_CurDisplayArrayIndex = std::min(m_CurDisplayArrayIndex + 1, HighestTierOf(m_OpenArmyType));
    UpdateWindow();
}

void DressMakingWindow::UpdateWindow() {
    // Looked up anew at each redraw, because the click handlers act on m_pTopItemMIX and must
    // match the tier on screen. It may be null, and the handlers then do nothing.
    m_pTopItemMIX = Main::m_GameTableManager->Find_NextOrPreMIX_Table(m_OpenArmyType, 0, m_CurDisplayArrayIndex);
    const bool isPrincess = m_OpenArmyType == ArmyType::Princess;
    ButtonOf(kPreviousId).SetEnabled(m_CurDisplayArrayIndex > 0);
    ButtonOf(kNextId).SetEnabled(m_CurDisplayArrayIndex < HighestTierOf(m_OpenArmyType));
    // Only the princess's costumes can be put on, so the other tab has no wear button.
    m_SetDressBtn->GetNode().SetActive(isPrincess);
    if (!m_pTopItemMIX) {
        m_SetDressRoot->SetActive(false);
        m_ResouceRoot->SetActive(false);
        return;
    }
    const MaterialMixTable& recipe = *m_pTopItemMIX;
    m_StarSprite->SetSprite(Format("ui_star{0:00}", StarsOf(recipe)));
    const bool worn = recipe.m_iIndex == Main::m_CharacterManager->m_CurPrincessCostumIndex;
    m_SetDressBtn->SetEnabled(!worn);
    m_SetDressBtnLabel->SetText(FormatText(worn ? Text::DressWorn : Text::WearDress));
    // Ownership is by tier, not by single costume: with the best owned at tier 3, tiers 0 to 3 all
    // count as owned.
    const bool owned = m_DefaultArrayIndex >= recipe.m_ArrayIndex;
    m_SetDressRoot->SetActive(owned);
    m_ResouceRoot->SetActive(!owned);
    if (owned) {
        CommonFuctions::ActiveSubBtnState(*m_SetDressBtn);
    } else {
        ShowNotOwned(recipe);
    }
    ShowDress(recipe, owned);
}

void DressMakingWindow::ShowNotOwned(const MaterialMixTable& recipe) {
    ShowNeededMaterials(recipe, m_ResourcesSlot);
    m_NeedPriceLabel->SetText(Format("{0:N0}", recipe.m_NeedGold));
    // With the best owned at tier 3, tier 4 shows the button, enabled if the materials allow at
    // least one. Tier 5 and above hide it, since the chain is made one tier at a time.
    const int next = m_DefaultArrayIndex + 1;
    m_MakingBtn->GetNode().SetActive(m_CurDisplayArrayIndex <= next);
    m_MakingBtn->SetEnabled(m_CurDisplayArrayIndex == next && CalculateMakingCnt(recipe) >= 1);
    CommonFuctions::ActiveSubBtnState(*m_MakingBtn);
}

void DressMakingWindow::ShowDress(const MaterialMixTable& recipe, bool owned) {
    const bool isDress = recipe.m_iResultType == MaterialMixTable::kDress;
    m_DressNameLabel->SetText(CostumeTitle(recipe));
    m_SetDressExplain->SetText(InLanguage(recipe.m_ItemExplain));
    ShowPrincessSkills(recipe, m_DressSkillSlot);
    m_AddMPLabelRoot->SetActive(isDress);
    m_HPLabelRoot->SetActive(!isDress);
    // Fills both labels whatever the costume; the roots switched above decide which one is seen.
    ShowCostumeFigures(recipe, *m_AddMPLabel, *m_HPLabel);
    ShowModel(recipe, owned);
}

void DressMakingWindow::ShowModel(const MaterialMixTable& recipe, bool owned) {
    // The holder keeps one figure, which would keep the silhouette of the costume shown before.
    InGUICharSortingController& holder = *m_InGUICharSortingController;
    holder.ResetMaterial();
    Figure& model = Model();
    model.Clear();
    model.Load(recipe.m_ItemImageFileName);
    // Init comes after Load, so that the material chosen next is applied with the new figure in
    // place.
    holder.Init();
    // A costume not yet owned is shown in the hiding material, as a silhouette.
    owned ? holder.ResetMaterial() : holder.ChangeMaterial(BattleManager::m_HideMaterial);
}

void DressMakingWindow::ClickMakeDress() {
    if (!m_pTopItemMIX) return;
    // Gold is checked at the click, to tell the player what is lacking; the tier is checked only
    // through the button's state in ShowNotOwned.
    if (!Main::m_UserData->m_GoldController.isEnoughValue(m_pTopItemMIX->m_NeedGold)) {
        return ShowText(Text::NotEnoughGold);
    }
    Room().Start(Room().REQ_MakingItem(*m_pTopItemMIX, 1));
}

void DressMakingWindow::ClickSetDress() {
    if (m_pTopItemMIX) Room().Start(REQ_changeprincesscostum(m_pTopItemMIX->m_iIndex));
}

void DressMakingWindow::EmptyAllResourceSlot() {
    for (ItemSlot* cell : m_ResourcesSlot) cell->SetData(nullptr, ItemSlotOpenType::MakingPopUp);
}

Routine DressMakingWindow::REQ_changeprincesscostum(int costumeIndex) {
    // The index is copied into the request, so browsing on before it is sent does not change which
    // costume is asked for.
    return Main::m_PHPServerLayer->Send(
        "changeprincesscostum", [costumeIndex](RequestPacket& keys) { keys.Add("PrincessCostumIndex", costumeIndex); });
}

void DressMakingWindow::RES_changeprincesscostum(const ReplyPacket& reply) {
    if (RefusedReply(reply)) return;
    // Stored before the redraw, because UpdateWindow compares this index to choose between the
    // worn and wear texts.
    reply.ForEachRow([](const ReplyRow& row) { Main::m_CharacterManager->m_CurPrincessCostumIndex = row.Int(1); });
    // The reply can arrive after the tab was closed; a redraw then would load a model onto the
    // hidden stage. The lobby's princess is updated either way.
    if (GetNode().IsActive()) UpdateWindow();
    Main::m_LobbyWindowManager->UpdatePrincessDress();
    ShowText(Text::DressChanged);
}

}  // namespace crownlane
