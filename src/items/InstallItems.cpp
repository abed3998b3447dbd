#include "items/InstallItems.h"

#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "items/FarmWindow.h"
#include "items/MakingWindow.h"
#include "items/MaterialItemManager.h"
#include "items/PetWindow.h"
#include "items/RefiningWindow.h"
#include "items/RuneMakeWindow.h"
#include "items/SellMaterialWindow.h"
#include "items/SpecialWeaponSettingWindow.h"
#include "items/UsePotionWindow.h"
#include "items/materials/MaterialInvenWindow.h"
#include "net/PHPServerLayer.h"
#include "protocol/LoginReply.h"

namespace crownlane {

namespace {

void TakeLogin(const LoginReply& login) {
    Main::m_MaterialItemManager->SetServerDropPercentString(login.m_DropPercents);
    Main::m_MaterialItemManager->SetMaterialInvenLevel(login.m_MaterialInvenLevel);
    Main::m_RefiningWindow->m_ServerRefinePrice = login.m_RefinePrice;
    Main::m_SellMaterialWindow->m_ServerSellBasePrice = login.m_SellBasePrice;
    Main::m_UsePotionWindow->SetServerBuffTimeData(login.m_SecondsSincePotions);
}

void TakeServerData(const UserData& data) {
    Main::m_MaterialItemManager->LoadMaterialItemStateString(data.m_ItemStateServerData);
    Main::m_RuneMakeWindow->LoadRuneStateString(data.m_RuneStateServerData);
    Main::m_SpecialWeaponSettingWindow->LoadSpecialWeaponStateString(data.m_SpecialWeaponStateServerData);
    Main::m_PetWindow->LoadPetUnlockStateString(data.m_PetUnLockStateServerData);
}

}  // namespace

void InstallItems(Node& parent) {
    Install(parent, Main::m_MaterialItemManager, "MaterialItemManager");
    Install(parent, Main::m_MaterialInvenWindow, "MaterialInvenWindow");
    Install(parent, Main::m_MakingWindow, "MakingWindow");
    Install(parent, Main::m_RefiningWindow, "RefiningWindow");
    Install(parent, Main::m_SellMaterialWindow, "SellMaterialWindow");
    Install(parent, Main::m_RuneMakeWindow, "RuneMakeWindow");
    Install(parent, Main::m_SpecialWeaponSettingWindow, "SpecialWeaponSettingWindow");
    Install(parent, Main::m_PetWindow, "PetWindow");
    Install(parent, Main::m_UsePotionWindow, "UsePotionWindow");

    FarmWindow& farm = Install(parent, Main::m_FarmWindow, "FarmWindow");
    Main::m_PHPServerLayer->On("getfarminfo", farm, &FarmWindow::RES_getfarminfo);
    Main::m_PHPServerLayer->OnLogin(TakeLogin);
    Main::m_UserData->OnServerData(TakeServerData);
}

}  // namespace crownlane
