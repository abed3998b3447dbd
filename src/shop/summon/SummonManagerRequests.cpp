/*
 * Sends the summon requests and takes in their replies. A REQ_ method only builds the routine that
 * sends; the RES_ method of the same name gets the reply, returns at once if it was refused, and
 * otherwise applies what the server sent. Gold and rubies arrive as totals that replace the old
 * values. New heroes go through ReadHero() and Welcome() before LoadStones(), because the redraw
 * it triggers prices a summon-all by the free places in the inn.
 */
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "growth/CharCardWindow.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "lobby/inn/INNWindowManager.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "shop/summon/SpecialSummonWindow.h"
#include "shop/summon/SummonAllResultWindow.h"
#include "shop/summon/SummonManager.h"
#include "shop/summon/SummonStoneManager.h"
#include "shop/summon/SummonWindowManager.h"
#include "tables/CharacterManager.h"

namespace crownlane {

namespace {

constexpr int kAutoLockGrade = 5;

/// Kind, unique index and grade follow each other from `first`.
HeroPtr ReadHero(const ReplyRow& row, size_t first) {
    // A single summon passes 1 and so reads columns 1, 2 and 3; a hero row of a summon-all passes
    // 0 and reads columns 0, 1 and 2.
    auto hero = std::make_shared<CharInvenData>();
    hero->m_CharIndex = row.Int(first);
    hero->m_UniqueIndex = row.Int(first + 1);
    hero->m_CurGrade = row.Count(first + 2);
    return hero;
}

// Tells both windows to stop, so the instant requests that hand it to Send() need not know which
// of them is repeating.
void StopRepeating() {
    Main::m_SummonWindowManager->StopRepeating();
    Main::m_SpecialSummonWindow->StopRepeating();
}

/// Call it once the new heroes are in: it redraws the portal, whose prices count them.
void LoadStones(std::string_view state) { Main::m_UserData->m_SummonStoneManager->LoadStatString(state); }

void ShowCard(const HeroPtr& hero) { Main::m_CharCardWindow->OpenWindow(hero, true, true); }

}  // namespace

// ReadHero() sets three fields only, so pCHT is tested after AddInvenChar() has had the hero. When
// it is null, the album, the hero count and the lock are skipped, and callers must not show the
// hero.
bool SummonManager::Welcome(const HeroPtr& hero) {
    CharacterManager& roster = *Main::m_CharacterManager;
    roster.AddInvenChar(hero);
    if (!hero->pCHT) return false;
    roster.UpdateCharAlbum(hero->m_CharIndex);
    Main::m_LobbyWindowManager->UpdateHeroCntLabel();
    if (hero->m_CurGrade >= kAutoLockGrade &&
        Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::AutoLock5Grade)) {
        // The lock is a request of its own, started here and not waited for, so the hero is shown
        // without its reply.
        Start(Main::m_INNWindowManager->REQ_setcharlock(CharInvenData::kLocked, hero->m_UniqueIndex));
    }
    return true;
}

Routine SummonManager::REQ_StartSummon(int stoneGrade) {
    return Main::m_PHPServerLayer->Send("startsummon",
                                        [stoneGrade](RequestPacket& keys) { keys.Add("SummonGrade", stoneGrade); });
}

void SummonManager::RES_StartSummon(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow row = reply.Row();
    const std::string& stones = row.Text(3);
    // The row has the start time in column 1 and the grade in column 2, the reverse of the
    // parameter order.
    InitServerData(row.Int(2), row.Int(1));
    LoadStones(stones);
}

Routine SummonManager::REQ_SkipSummon() { return Main::m_PHPServerLayer->Send("skipsummon"); }

void SummonManager::RES_SkipSummon(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    Main::m_UserData->m_GoldController.SetValue(reply.Row().Long(2));
    // Must come before Summon(), which sends nothing when the inn is full. The skip is paid for by
    // then, and the hero can still be collected later through ClickArriveBtn().
    m_SummonStartTime = 0;
    Summon();
}

void SummonManager::Summon() {
    if (FreeInnPlaces() <= 0) return ShowText(Text::InnFull);
    Start(REQ_Summon());
}

Routine SummonManager::REQ_Summon() { return Main::m_PHPServerLayer->Send("summon"); }

void SummonManager::RES_Summon(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const HeroPtr hero = ReadHero(reply.Row(), 1);
    if (Welcome(hero)) ShowCard(hero);
    // Runs for an unknown kind too, so the timed summon ends whether or not there is a card to
    // show.
    SummonEnd();
    // This reply carries no stone counts, so the portal is redrawn directly, after the hero has
    // taken its place.
    Main::m_SummonWindowManager->UpdateWindow();
}

Routine SummonManager::REQ_InstantSummon(int stoneGrade, int element) {
    const auto fill = [=](RequestPacket& keys) { keys.Add("SummonGrade", stoneGrade).Add("ElementType", element); };
    return Main::m_PHPServerLayer->Send("instantsummon", fill, {}, StopRepeating);
}

void SummonManager::RES_InstantSummon(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow row = reply.Row();
    const HeroPtr hero = ReadHero(row, 1);
    const std::int64_t gold = row.Long(4);
    const std::int64_t rubies = row.Long(6);
    const int gauge = row.Int(7);

    UserData& data = *Main::m_UserData;
    data.m_7GradeFixGaugeValue = gauge;
    Main::m_SpecialSummonWindow->Update7GradeFixGauge();
    data.m_GoldController.SetValue(gold);
    data.m_JewelController.SetValue(rubies);
    if (Welcome(hero)) {
        ShowCard(hero);
        Main::m_SpecialSummonWindow->AutoSell(hero);
    }
    // Stays last: Welcome() and AutoSell() work on the roster first, and the redraw then counts
    // the free places.
    LoadStones(row.Text(5));
}

// Room is counted again after the wait. If 8 were asked for and the earlier reply leaves 5 places,
// 5 are requested; with none left, nothing is sent and no message appears.
Routine SummonManager::SendSummonAllIfRoom(int stoneGrade, int count) {
    // The reply that is on its way may take the last free place.
    while (Main::m_PHPServerLayer->isSending()) co_await Seconds(0.1f);
    if (FreeInnPlaces() > 0) co_await REQ_InstantSummonAll(stoneGrade, std::min(count, FreeInnPlaces()));
}

Routine SummonManager::REQ_InstantSummonAll(int stoneGrade, int count) {
    const auto fill = [=](RequestPacket& keys) {
        keys.Add("SummonGrade", stoneGrade).Add("SummonCnt", count);
        keys.Add("3GradeAutoSell", Main::m_SummonWindowManager->m_AutoSellOn);
    };
    return Main::m_PHPServerLayer->Send("instantsummonall", fill, {}, StopRepeating);
}

void SummonManager::RES_InstantSummonAll(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    const ReplyRow totals = reply.Row();
    // Rubies come before gold here, while the reply to a single instant summon has gold in column
    // 4 and rubies in column 6.
    const std::int64_t rubies = totals.Long(1);
    const std::int64_t gold = totals.Long(2);
    const std::string& stones = totals.Text(3);
    Main::m_UserData->m_JewelController.SetValue(rubies);
    Main::m_UserData->m_GoldController.SetValue(gold);

    SummonAllResultWindow& result = *Main::m_SummonAllResultWindow;
    result.m_SummonCharList.clear();
    bool isTotals = true;
    reply.ForEachRow([&](const ReplyRow& row) {
        // The first row holds the totals read above. The exchange yields true once and false
        // afterwards, so a reply of four rows gives three heroes.
        if (std::exchange(isTotals, false)) return;
        const HeroPtr hero = ReadHero(row, 0);
        if (Welcome(hero)) result.m_SummonCharList.push_back(hero);
    });
    LoadStones(stones);
    result.OpenWindow();
}

}  // namespace crownlane
