/*
 * Creates the growth windows under one parent and connects them to the server's replies and to the
 * message boxes. The windows come first, because the later steps bind to the references that
 * `Install` returns. After that, control enters through the handlers: a reply goes to the window's
 * matching method, and a yes in a message box starts the second half of a purchase. The server
 * layer and the message box manager must exist before the call.
 */
#include "growth/InstallGrowth.h"

#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "growth/CharCard.h"
#include "growth/CharCardWindow.h"
#include "growth/CharDefaultGradeUpWindow.h"
#include "growth/CharEnchantWindow.h"
#include "growth/CharUpGradeWindow.h"
#include "growth/EnchantCharWindow.h"
#include "growth/EnchantOptionWindow.h"
#include "growth/SellCharWindow.h"
#include "growth/collection/CharListWindow.h"
#include "growth/collection/CollectionWindow.h"
#include "net/PHPServerLayer.h"

namespace crownlane {

void InstallGrowth(Node& parent) {
    auto& sale = Install(parent, Main::m_SellCharWindow, "SellCharWindow");
    auto& feeding = Install(parent, Main::m_CharEnchantWindow, "CharEnchantWindow");
    auto& fusion = Install(parent, Main::m_CharUpGradeWindow, "CharUpGradeWindow");
    auto& enchanting = Install(parent, Main::m_EnchantCharWindow, "EnchantCharWindow");
    auto& options = Install(parent, Main::m_EnchantOptionWindow, "EnchantOptionWindow");
    auto& evolution = Install(parent, Main::m_CharDefaultGradeUpWindow, "CharDefaultGradeUpWindow");
    auto& card = Install(parent, Main::m_CharCardWindow, "CharCardWindow");
    Install(parent, Main::m_CharCard, "CharCard");
    Install(parent, Main::m_CollectionWindow, "CollectionWindow");
    Install(parent, Main::m_CharListWindow, "CharListWindow");

    // The names must match those the windows send: `SellCharWindow` sends "sellchar", and its
    // reply reaches `RES_SellChar` through this entry. Paying in rubies or feathers is a separate
    // request with a reply method of its own.
    PHPServerLayer& server = *Main::m_PHPServerLayer;
    server.On("sellchar", sale, &SellCharWindow::RES_SellChar);
    server.On("enchantchar", feeding, &CharEnchantWindow::RES_EnchantChar);
    server.On("enchantcharblackfeather", feeding, &CharEnchantWindow::RES_EnchantCharBlackFeather);
    server.On("upgradechar", fusion, &CharUpGradeWindow::RES_UpGradeChar);
    server.On("rubyupgradechar", fusion, &CharUpGradeWindow::RES_RubyUpGradeChar);
    server.On("enchantlevelchar", enchanting, &EnchantCharWindow::RES_EnchantLevelChar);
    server.On("rubyenchantlevelchar", enchanting, &EnchantCharWindow::RES_RubyEnchantLevelChar);
    server.On("enchantoptionchar", options, &EnchantOptionWindow::RES_EnchantOptionChar);
    server.On("rubyenchantoptionchar", options, &EnchantOptionWindow::RES_RubyEnchantOptionChar);
    server.On("chardefaultgradeup", evolution, &CharDefaultGradeUpWindow::RES_chardefaultgradeup);
    server.On("setmasterchar", card, &CharCardWindow::RES_setmasterchar);
    server.On("getcardchar", card, &CharCardWindow::RES_getcardchar);

    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    // The handlers outlive this function. What they capture are references to the windows and the
    // manager, so those objects must live as long as the handlers do.
    boxes.OnYes(GameMessageType::BlackFeatherLevelUp, [&] {
        // The target and the number of feathers are read from the manager when the player agrees,
        // so they must be set before the question is put.
        feeding.Start(
            feeding.REQ_EnchantCharBlackFeather(boxes.m_iBFTargetUniqueIndex, boxes.m_iBFNeedBlackFeatherCnt));
    });
    // These three pass nothing along, so the window works from what it holds itself when the
    // answer comes.
    boxes.OnYes(GameMessageType::RubyUpGradeChar, [&] { fusion.ClickRubyEnchantBtn2(); });
    boxes.OnYes(GameMessageType::EnchantLevelChar, [&] { enchanting.ClickRubyEnchantBtn2(); });
    boxes.OnYes(GameMessageType::EnchantOptionChar, [&] { options.ClickRubyEnchantBtn2(); });
}

}  // namespace crownlane
