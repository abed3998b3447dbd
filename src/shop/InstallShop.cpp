/*
 * Builds the shop's windows and managers under one parent node and connects them to the rest of
 * the program. InstallShop first installs the objects, which are then reached through their
 * pointers in Main, and after that tells the server layer which method takes which command's
 * reply. Two callbacks bring in saved state: TakeLogin spreads the login reply over the mines, the
 * chest and the level bonuses, and TakeServerData gives the achievement window its counts. The
 * server layer, the user data and the collection window are used here through Main, so they must
 * exist before the call.
 */
#include "shop/InstallShop.h"

#include "base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "frame/Main.h"
#include "growth/collection/CollectionWindow.h"
#include "net/PHPServerLayer.h"
#include "protocol/LoginReply.h"
#include "shop/AchievementListWindow.h"
#include "shop/CardGameWindow.h"
#include "shop/DayRawardWindow.h"
#include "shop/EventCodeWindow.h"
#include "shop/GuildShopWindow.h"
#include "shop/HelpTextManager.h"
#include "shop/KriptoniteMiningManager.h"
#include "shop/LevelBonusWindow.h"
#include "shop/PWChestPlayWindow.h"
#include "shop/PasswordChestWindowManager.h"
#include "shop/QuestWindow.h"
#include "shop/RewardAds.h"
#include "shop/ShopWindow.h"
#include "shop/TalkWindowManager.h"
#include "shop/TicketMakerWindow.h"
#include "shop/TicketMiningManager.h"
#include "shop/TipWindow.h"

namespace crownlane {

namespace {

void TakeMines(const LoginReply& login) {
    KriptoniteMiningManager& kryptonite = *Main::m_KriptoniteMiningManager;
    kryptonite.m_KriptoniteMiningLevel = login.m_KryptoniteMiningLevel;
    kryptonite.m_DefaultMiningTimeMin = login.m_KryptoniteMiningMinutes;
    kryptonite.m_MiningTime = login.m_KryptoniteMiningSeconds;

    TicketMiningManager& tickets = *Main::m_TicketMiningManager;
    tickets.m_TicketMiningLevel = login.m_TicketMiningLevel;
    tickets.m_DefaultMiningTimeMin = login.m_TicketMiningMinutes;
    tickets.m_MiningTime = login.m_TicketMiningSeconds;
    tickets.SetServerRewardCntString(login.m_TicketMiningRewards);
    // Both mines get one and the same reading of the clock, so the seconds just taken from the
    // login and the time of the last check belong to the same moment.
    tickets.m_LastCheckTime = kryptonite.m_LastCheckTime = tickets.GetPorts().m_Clock.Now();
}

void TakeLogin(const LoginReply& login) {
    TakeMines(login);
    PWChestPlayWindow& chest = *Main::m_PWChestPlayWindow;
    // The tries left, the most tries and the log go in through init; the choices and the prizes
    // are stored as the login gave them.
    chest.init(login.m_ChestTriesLeft, login.m_ChestMaxTries, login.m_ChestLog);
    chest.m_ServerTryString = login.m_ChestTryChoices;
    chest.m_ServerRewardRubyString = login.m_ChestPrizes;
    Main::m_LevelBonusWindow->GetLevelBonusStateString(login.m_LevelBonuses);
}

void TakeServerData(const UserData& data) {
    AchievementListWindow& achievements = *Main::m_AchievementListWindow;
    achievements.LoadDBAchievementState(data.m_ArchievementStateServerData);
    achievements.LoadDBAchievementGetRewardState(data.m_ArchievementStarStateServerData);
    // Both strings must be in the records before this count, because the steps due depend on the
    // total and on what was already claimed. The rows can wait, as OpenWindow draws them.
    achievements.UpdateNoticeOnly();
}

}  // namespace

void InstallShop(Node& parent) {
    Install(parent, Main::m_AchievementListWindow, "AchievementListWindow");
    // The collection window opens and closes the achievement page through this callback, which
    // looks the window up in Main at each call and holds no pointer of its own.
    Main::m_CollectionWindow->SetTrophyList([](bool open) {
        AchievementListWindow& achievements = *Main::m_AchievementListWindow;
        if (open) return achievements.OpenWindow();
        // AchievementListWindow::CloseWindow redraws its rows, so it is not called for a page that
        // is not open.
        if (achievements.m_isVisible) achievements.CloseWindow();
    });
    Install(parent, Main::m_KriptoniteMiningManager, "KriptoniteMiningManager");
    Install(parent, Main::m_TicketMiningManager, "TicketMiningManager");
    Install(parent, Main::m_PWChestPlayWindow, "PWChestPlayWindow");
    Install(parent, Main::m_HelpTextManager, "HelpTextManager");
    Install(parent, Main::m_TipWindow, "TipWindow");
    Install(parent, Main::m_TalkWindowManager, "TalkWindowManager");
    // Code outside the shop can show a tutorial talk through this hook without knowing
    // TalkWindowManager.
    Main::m_Hooks.m_ShowTutorialTalk = [](const TalkScript& script) {
        Main::m_TalkWindowManager->OpenWindow(TalkType::TutorialTalk, script);
    };
    Install(parent, Main::m_LevelBonusWindow, "LevelBonusWindow");
    Install(parent, Main::m_QuestWindow, "QuestWindow");
    Install(parent, Main::m_DayRawardWindow, "DayRawardWindow");
    Install(parent, Main::m_EventCodeWindow, "EventCodeWindow");
    Install(parent, Main::m_TicketMakerWindow, "TicketMakerWindow");
    Install(parent, Main::m_CardGameWindow, "CardGameWindow");
    Install(parent, Main::m_ShopWindow, "ShopWindow");
    Install(parent, Main::m_RewardAds, "RewardAds");
    Install(parent, Main::m_GuildShopWindow, "GuildShopWindow");
    Install(parent, Main::m_PasswordChestWindowManager, "PasswordChestWindowManager");

    // From here on the pointers in Main are followed, so the Install calls must stay above. A
    // command must be spelled as its request sends it: REQ_summitAchive sends "summitAchive", and
    // another spelling here would not match that request.
    Main::m_PHPServerLayer->On("geteventruby", *Main::m_EventCodeWindow, &EventCodeWindow::RES_geteventruby);
    AchievementListWindow& achievements = *Main::m_AchievementListWindow;
    Main::m_PHPServerLayer->On("summitAchive", achievements, &AchievementListWindow::RES_summitAchive);
    Main::m_PHPServerLayer->On("getachievementreward", achievements, &AchievementListWindow::RES_GetAchievementReward);
    Main::m_PHPServerLayer->On("getminingkriptonite", *Main::m_KriptoniteMiningManager,
                               &KriptoniteMiningManager::RES_GetMiningKriptonite);
    Main::m_PHPServerLayer->On("getminingTicket", *Main::m_TicketMiningManager,
                               &TicketMiningManager::RES_GetMiningTicket);
    QuestWindow& quests = *Main::m_QuestWindow;
    Main::m_PHPServerLayer->On("getdayqueststate", quests, &QuestWindow::RES_GetDayQuestState);
    Main::m_PHPServerLayer->On("getquestreward", quests, &QuestWindow::RES_GetQuestReward);
    LevelBonusWindow& levelBonus = *Main::m_LevelBonusWindow;
    Main::m_PHPServerLayer->On("getlevelbonus", levelBonus, &LevelBonusWindow::RES_GetLevelBonus);
    Main::m_PHPServerLayer->On("resetlevelbonus", levelBonus, &LevelBonusWindow::RES_ResetLevelBonus);
    Main::m_PHPServerLayer->On("trycardgame", *Main::m_CardGameWindow, &CardGameWindow::RES_TryCardGame);
    // The password chest has two receivers: the manager takes the reply to a start, and the play
    // window the reply to a try.
    Main::m_PHPServerLayer->On("startpasswordchest", *Main::m_PasswordChestWindowManager,
                               &PasswordChestWindowManager::RES_StartPasswordChest);
    Main::m_PHPServerLayer->On("trypasswordchest", *Main::m_PWChestPlayWindow,
                               &PWChestPlayWindow::RES_TryPasswordChest);
    GuildShopWindow& guildShop = *Main::m_GuildShopWindow;
    Main::m_PHPServerLayer->On("buyguildpotion", guildShop, &GuildShopWindow::RES_buyguildpotion);
    Main::m_PHPServerLayer->On("buyguildweapon", guildShop, &GuildShopWindow::RES_buyguildweapon);
    ShopWindow& shop = *Main::m_ShopWindow;
    Main::m_PHPServerLayer->On("buygold", shop, &ShopWindow::RES_BuyGold);
    Main::m_PHPServerLayer->On("buyticket", shop, &ShopWindow::RES_BuyTicket);
    Main::m_PHPServerLayer->On("buysummonstone", shop, &ShopWindow::RES_BuySummonStone);
    Main::m_PHPServerLayer->On("buymitbox", shop, &ShopWindow::RES_buymitbox);
    Main::m_PHPServerLayer->On("buypotion", shop, &ShopWindow::RES_buypotion);
    Main::m_PHPServerLayer->On("getvideoadsreward", shop, &ShopWindow::RES_getvideoadsreward);
    Main::m_PHPServerLayer->On("getadpopreward", shop, &ShopWindow::RES_getadpopreward);
    Main::m_PHPServerLayer->On("goldtoticket", *Main::m_TicketMakerWindow, &TicketMakerWindow::RES_goldtoticket);
    // Both callbacks reach the windows through Main when they run, so they too rely on the
    // installs above.
    Main::m_PHPServerLayer->OnLogin(TakeLogin);
    Main::m_UserData->OnServerData(TakeServerData);
}

}  // namespace crownlane
