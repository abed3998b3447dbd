/*
 * Builds the item components under one parent node and wires them to the rest of the game. Install
 * gives back a reference to the component, and the reply handlers and message box answers are
 * bound to it. A server reply is routed by its command name to a RES_ method, while a Yes in a
 * message box calls a Click method with whatever the box remembers. Login values and saved state
 * arrive later through TakeLogin and TakeServerData, which reach the same components through
 * Main's pointers. Those components therefore have to be installed before either callback runs.
 */
#include "items/InstallItems.h"

#include "battle/stage/Stage.h"
#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "items/FarmWindow.h"
#include "items/MakingWindow.h"
#include "items/MaterialItemManager.h"
#include "items/UsePotionWindow.h"
#include "items/equip/DressMakingWindow.h"
#include "items/equip/EquipAlbumInfoWindow.h"
#include "items/equip/EquipListWindow.h"
#include "items/equip/EquipMakingWindow.h"
#include "items/equip/EquipWindow.h"
#include "items/farm/SeedListWindow.h"
#include "items/materials/MaterialInvenWindow.h"
#include "items/materials/RefiningWindow.h"
#include "items/materials/SellMaterialWindow.h"
#include "items/materials/SellSummonStoneWindow.h"
#include "items/pets/PetExpRuneWindow.h"
#include "items/pets/PetWindow.h"
#include "items/rewards/CommonRewardWindow.h"
#include "items/runes/EnchantRuneWindow.h"
#include "items/runes/ExtractRuneWindow.h"
#include "items/runes/RuneExplainSlot.h"
#include "items/runes/RuneMakeWindow.h"
#include "items/runes/RuneResultWindow.h"
#include "items/runes/RuneSettingWindow.h"
#include "items/weapons/EnchantWeaponWindow.h"
#include "items/weapons/ExtractWeaponWindow.h"
#include "items/weapons/SpecialWeaponSettingWindow.h"
#include "items/weapons/WeaponExplainSlot.h"
#include "net/PHPServerLayer.h"
#include "protocol/LoginReply.h"
#include "tables/data/HeroRecords.h"
#include "tables/data/ItemRules.h"

namespace crownlane {

namespace {

// Hands the values of the login reply to the components that use them. All five calls go through
// Main's pointers without a null check, so the components must exist by the time a login reply
// comes in.
void TakeLogin(const LoginReply& login) {
    Main::m_MaterialItemManager->SetServerDropPercentString(login.m_DropPercents);
    Main::m_MaterialItemManager->SetMaterialInvenLevel(login.m_MaterialInvenLevel);
    // Replaces the starting price of 1000 that the refining window holds until login; the next
    // line does the same for the selling price of 10.
    Main::m_RefiningWindow->m_ServerRefinePrice = login.m_RefinePrice;
    Main::m_SellMaterialWindow->m_ServerSellBasePrice = login.m_SellBasePrice;
    Main::m_UsePotionWindow->SetServerBuffTimeData(login.m_SecondsSincePotions);
}

// Spreads the saved state over the table records. Each string belongs to one table and is parsed
// by the component that works with it. Loading the materials also recounts their total.
void TakeServerData(const UserData& data) {
    Main::m_MaterialItemManager->LoadMaterialItemStateString(data.m_ItemStateServerData);
    Main::m_RuneMakeWindow->LoadRuneStateString(data.m_RuneStateServerData);
    Main::m_SpecialWeaponSettingWindow->LoadSpecialWeaponStateString(data.m_SpecialWeaponStateServerData);
    Main::m_PetWindow->LoadPetUnlockStateString(data.m_PetUnLockStateServerData);
}

// Installs the rune windows, then their replies and box answers. The lambdas outlive this call,
// but a reference captured by reference refers to the component itself and not to the local name,
// so they need only the components to stay alive.
void InstallRunes(Node& parent, PHPServerLayer& server, MessageBoxManager& boxes) {
    auto& making = Install(parent, Main::m_RuneMakeWindow, "RuneMakeWindow");
    Install(parent, Main::m_RuneResultWindow, "RuneResultWindow");
    auto& extraction = Install(parent, Main::m_ExtractRuneWindow, "ExtractRuneWindow");
    auto& setting = Install(parent, Main::m_RuneSettingWindow, "RuneSettingWindow");
    auto& enchant = Install(parent, Main::m_EnchantRuneWindow, "EnchantRuneWindow");
    server.On("makerune", making, &RuneMakeWindow::RES_MakeRune);
    server.On("makerunemulti", making, &RuneMakeWindow::RES_MakeRuneMulti);
    server.On("makepremiumrune", making, &RuneMakeWindow::RES_MakePremiumRune);
    server.On("makepremiumrunemulti", making, &RuneMakeWindow::RES_MakePremiumRuneMulti);
    server.On("extractrune", extraction, &ExtractRuneWindow::RES_ExtractRune);
    server.On("settingrune", setting, &RuneSettingWindow::RES_SettingRune);
    server.On("removerune", setting, &RuneSettingWindow::RES_RemoveRune);
    server.On("runeslotunlock", setting, &RuneSettingWindow::RES_RuneSlotUnLock);
    server.On("enchantrune", enchant, &EnchantRuneWindow::RES_EnchantRune);

    // The table is read from the box when the player answers, not when the handler is registered.
    // Without a remembered rune the answer does nothing.
    boxes.OnYes(GameMessageType::SettingRune, [&setting, &boxes] {
        if (boxes.m_SettingRuneTable) setting.ClickRuneSettingBtn(*boxes.m_SettingRuneTable);
    });
    boxes.OnYes(GameMessageType::RemoveRune, [&setting, &boxes] {
        const RuneExplainSlot* row = boxes.m_pRemoveRuneExplainSlot;
        if (!row || !row->m_pRuneTable) return;
        // The price depends on the rune's grade and is checked against the player's rubies before
        // the click is passed on. If they fall short, only a message is shown and the rune stays
        // where it is.
        if (!Main::m_UserData->m_JewelController.isEnoughValue(RemoveRunePrice(row->m_pRuneTable->RuneGrade))) {
            return ShowText(Text::NotEnoughRubies);
        }
        setting.ClickRuneRemoveBtn(*row->m_pRuneTable, row->m_iSlotIndex);
    });
    // Capturing the box manager rather than the index makes each answer use the slot that was last
    // asked about.
    boxes.OnYes(GameMessageType::UnlockRuneSlot,
                [&setting, &boxes] { setting.ClickRuneSlotUnLockBtn(boxes.m_RuneSlotUnlockIndex); });
}

// Follows the pattern of InstallRunes for weapons: one window takes the replies to both setting
// and removing, while enchanting and extracting have a window each.
void InstallWeapons(Node& parent, PHPServerLayer& server, MessageBoxManager& boxes) {
    auto& setting = Install(parent, Main::m_SpecialWeaponSettingWindow, "SpecialWeaponSettingWindow");
    auto& enchant = Install(parent, Main::m_EnchantWeaponWindow, "EnchantWeaponWindow");
    auto& extraction = Install(parent, Main::m_ExtractWeaponWindow, "ExtractWeaponWindow");
    server.On("settingspecialweapon", setting, &SpecialWeaponSettingWindow::RES_SettingSpecialWeapon);
    server.On("removespecialweapon", setting, &SpecialWeaponSettingWindow::RES_RemoveSpecialWeapon);
    server.On("enchantweapon", enchant, &EnchantWeaponWindow::RES_EnchantWeapon);
    server.On("extractweapon", extraction, &ExtractWeaponWindow::RES_ExtractWeapon);

    boxes.OnYes(GameMessageType::SettingSpecialWeapon, [&setting, &boxes] {
        if (boxes.m_SettingSpecialWeaponTable) setting.ClickSpecialWeaponSettingBtn(*boxes.m_SettingSpecialWeaponTable);
    });
    // The box itself asks for the rubies of the removal.
    boxes.OnYes(GameMessageType::RemoveSpecialWeapon, [&setting, &boxes] {
        // Both the row and its weapon can be null, so each is checked before the weapon is passed
        // on. No ruby check is made here, unlike in the removal of a rune.
        const WeaponExplainSlot* row = boxes.m_pRemoveSepcialWeaponExplainSlot;
        if (row && row->m_pSpecialWeaponTable) setting.ClickSpecialWeaponRemoveBtn(*row->m_pSpecialWeaponTable);
    });
}

// Takes no box manager, as none of these windows registers a Yes answer here. The inventory and
// the refining result take no server replies either, so their references are dropped.
void InstallMaterials(Node& parent, PHPServerLayer& server) {
    Install(parent, Main::m_MaterialInvenWindow, "MaterialInvenWindow");
    auto& refining = Install(parent, Main::m_RefiningWindow, "RefiningWindow");
    Install(parent, Main::m_RefiningResultWindow, "RefiningResultWindow");
    auto& materials = Install(parent, Main::m_SellMaterialWindow, "SellMaterialWindow");
    auto& stones = Install(parent, Main::m_SellSummonStoneWindow, "SellSummonStoneWindow");
    server.On("refining", refining, &RefiningWindow::RES_Refining);
    server.On("sellmaterial", materials, &SellMaterialWindow::RES_SellMaterial);
    server.On("sellsummonstone", stones, &SellSummonStoneWindow::RES_SellSummonStone);
}

}  // namespace

// Entry point for the whole group. The server layer, the box manager, the stage and the user data
// are dereferenced here, so they must exist before the call. The costume panel need not: its
// handler looks it up through Main only when a reply arrives.
void InstallItems(Node& parent) {
    PHPServerLayer& server = *Main::m_PHPServerLayer;
    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    Install(parent, Main::m_MaterialItemManager, "MaterialItemManager");
    Install(parent, Main::m_CommonRewardWindow, "CommonRewardWindow");
    InstallMaterials(parent, server);
    InstallRunes(parent, server, boxes);
    InstallWeapons(parent, server, boxes);
    EquipWindow& equipment = Install(parent, Main::m_EquipWindow, "EquipWindow");
    Install(parent, Main::m_EquipMakingPopUpWindow, "EquipMakingPopUpWindow");
    Install(parent, Main::m_EquipListWindow, "EquipListWindow");
    Install(parent, Main::m_EquipAlbumInfoWindow, "EquipAlbumInfoWindow");
    // This reply also answers the making room, whose ClickMakingBtn starts its request through the
    // equipment window. That is why no making command is registered for MakingWindow below.
    server.On("makingitem", equipment, &EquipWindow::RES_MakingItem);
    // The costume panel is made with the room's layout.
    server.On("changeprincesscostum",
              [](const ReplyPacket& reply) { Main::m_DressMakingWindow->RES_changeprincesscostum(reply); });
    Install(parent, Main::m_MakingWindow, "MakingWindow");
    PetWindow& pets = Install(parent, Main::m_PetWindow, "PetWindow");
    server.On("unlockpet", pets, &PetWindow::RES_UnlockPet);
    server.On("enchantpet", pets, &PetWindow::RES_enchantpet);
    auto& feeding = Install(parent, Main::m_PetExpRuneWindow, "PetExpRuneWindow");
    server.On("addpetexp", feeding, &PetExpRuneWindow::RES_AddPetExp);
    UsePotionWindow& potions = Install(parent, Main::m_UsePotionWindow, "UsePotionWindow");
    // The buff panel hangs from the parent as a node of its own, not from the potion window, which
    // keeps only a pointer to it.
    potions.m_BuffWindowPanel = &parent.AddChild("PotionBuffPanel").Add<PotionBuffPanel>();
    server.On("usepotion", potions, &UsePotionWindow::RES_UsePotion);
    // Appended to the stage's list, so other callbacks for the battle set-up are kept. The
    // reference to the potion window must stay valid for as long as the stage can run the list.
    Main::m_Stage->m_OnBattleSetUp.push_back([&potions] { potions.CloseBuffWindow(); });

    FarmWindow& farm = Install(parent, Main::m_FarmWindow, "FarmWindow");
    Install(parent, Main::m_SeedListWindow, "SeedListWindow");
    server.On("getfarminfo", farm, &FarmWindow::RES_getfarminfo);
    server.On("setplant", farm, &FarmWindow::RES_setplant);
    server.On("cancelplant", farm, &FarmWindow::RES_cancelplant);
    server.On("getcompleteplantreward", farm, &FarmWindow::RES_getcompleteplantreward);
    // The plot is the one stored in the farm window before the question was asked; with none
    // stored, Yes sends nothing.
    boxes.OnYes(GameMessageType::DeleteFarmSlot, [&farm] {
        if (farm.m_DeleteFarmSlot) farm.ClickCancelPlantBtn(*farm.m_DeleteFarmSlot);
    });
    // Registered last, when the components that both callbacks dereference have been installed.
    server.OnLogin(TakeLogin);
    Main::m_UserData->OnServerData(TakeServerData);
}

}  // namespace crownlane
