/*
 * Sends the inn's requests about heroes and room to the server, and writes what the replies grant
 * into the player's data. A REQ_ method makes a routine to be passed to Start, and the reply comes
 * back to the RES_ method that InstallInn registered for the same command. Nothing changes locally
 * when a request goes out: the new values are taken from the rows of the reply. They are stored
 * first and the windows are redrawn afterwards, so that the drawing finds the new values.
 */
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "growth/CharCardInfoSlot.h"
#include "growth/CharCardWindow.h"
#include "growth/SkillLevelUpSlot.h"
#include "lobby/inn/INNWindowManager.h"
#include "lobby/inn/StoreHouseWindow.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/DeckRules.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

/// Every reply about a hero names it in this field, and has what changed in the next two.
constexpr size_t kHeroField = 1;

/// A hero who is no longer owned is passed over.
void SetField(int uniqueIndex, int CharInvenData::*field, int value) {
    if (const HeroPtr hero = Main::m_CharacterManager->FindInvenChar(uniqueIndex)) (*hero).*field = value;
}

// A reply that is not OK ends here without a message and leaves the hero as he was. RES_ExpandInn
// does not come this way, because it shows the result to the player.
void ForEachGrantedRow(const ReplyPacket& reply, const std::function<void(const ReplyRow&)>& read) {
    if (reply.IsOk()) reply.ForEachRow(read);
}

// The keys may be filled after this function has returned, when the connection is free, so the
// lambda holds copies of both numbers.
Routine SendLock(std::string command, int lock, int uniqueIndex) {
    return Main::m_PHPServerLayer->Send(
        std::move(command), [=](RequestPacket& keys) { keys.Add("isLock", lock).Add("UniqueIndex", uniqueIndex); });
}

void AddPassiveKeys(RequestPacket& keys, const CharInvenData& hero) {
    keys.Add("ArmyType", static_cast<int>(hero.pCHT->m_ArmyType))
        .Add("DefaultGrade", hero.pCHT->m_DefaultGrade)
        .Add("UniqueIndex", hero.m_UniqueIndex);
}

Routine SendPassiveReset(std::string command, HeroPtr hero, int cardIndex, int pieces) {
    // The copied HeroPtr keeps the record alive until the keys are filled. Class and grade are
    // read at that moment, while the card index and the pieces are those of the call.
    const auto fill = [=](RequestPacket& keys) {
        AddPassiveKeys(keys, *hero);
        keys.Add("iCharCardIndex", cardIndex).Add("iNeedPieceCnt", pieces);
    };
    return Main::m_PHPServerLayer->Send(std::move(command), fill, kDropWhenBusy);
}

}  // namespace

Routine INNWindowManager::REQ_ExpandInn() { return Main::m_PHPServerLayer->Send("expandinn"); }

void INNWindowManager::RES_ExpandInn(const ReplyPacket& reply) {
    if (!reply.IsOk()) return ShowText("RES_ExpandInn " + reply.m_Result);
    reply.ForEachRow([this](const ReplyRow& row) {
        const std::int64_t rubies = row.Long(1);
        // Capped so that the added slots plus kBaseInnCapacity still fit into an int.
        Main::m_UserData->m_AddInnSlot = std::min(row.Int(2), std::numeric_limits<int>::max() - kBaseInnCapacity);
        Main::m_UserData->m_JewelController.SetValue(rubies);
        ShowText(Text::InnExpanded);
        UpdateCharList();
    });
}

// Refreshes the detail panel and the list in place, without UpdateCharList. Call it after the
// hero's record has been written.
void INNWindowManager::RedrawHero() {
    m_CharCardInfoSlot->UpdateWindow();
    RedrawList();
}

Routine INNWindowManager::REQ_setcharlock(int lock, int uniqueIndex) {
    return SendLock("setcharlock", lock, uniqueIndex);
}

void INNWindowManager::RES_setcharlock(const ReplyPacket& reply) {
    // Field 2 is the lock as the server has set it, which is stored instead of the value that was
    // asked for.
    ForEachGrantedRow(reply, [this](const ReplyRow& row) {
        SetField(row.Int(kHeroField), &CharInvenData::m_isLock, row.Int(2));
        RedrawHero();
    });
}

Routine INNWindowManager::REQ_setcharstore(int lock, int uniqueIndex) {
    return SendLock("setcharstore", lock, uniqueIndex);
}

void INNWindowManager::RES_setcharstore(const ReplyPacket& reply) {
    ForEachGrantedRow(reply, [this](const ReplyRow& row) {
        // Being stored is one of the values of m_isLock, so one field tells both whether a hero is
        // locked and where he is.
        const int lock = row.Int(2);
        SetField(row.Int(kHeroField), &CharInvenData::m_isLock, lock);
        // Only the list that the hero has left is rebuilt here: the inn's for kStored, the
        // storehouse's for any other value. The storehouse rebuilds its own list when it opens,
        // and the inn's when it closes. The field must be written before this, since the
        // storehouse picks its heroes by it.
        HeroBrowserWindow* left = this;
        if (lock != CharInvenData::kStored) left = Main::m_StoreHouseWindow;
        left->UpdateCharList();
        left->m_ClickSortBtn = true;
        RedrawHero();
    });
}

Routine INNWindowManager::REQ_skilllevelup(const SkillLevelUpSlot& step) {
    // Taken now: by the time the connection is free, another hero may be selected and the step priced for that one.
    const int levels = step.m_LevelUpValue;
    const std::int64_t price = step.m_LevelUpPrice;
    // The detail panel must hold a hero when this is called. Only his index is kept, so the
    // request stays with him whatever is selected later.
    const int hero = m_CharCardInfoSlot->m_pCharInvenData->m_UniqueIndex;
    return Main::m_PHPServerLayer->Send("skilllevelup", [=](RequestPacket& keys) {
        keys.Add("LevelUpValue", levels).Add("NeedPrice", price).Add("TargetCharUniqueIndex", hero);
    });
}

void INNWindowManager::RES_skilllevelup(const ReplyPacket& reply) {
    ForEachGrantedRow(reply, [this](const ReplyRow& row) {
        // Field 3 is the gold that is left, not the price, so the counter is set to it and nothing
        // is subtracted.
        const std::int64_t gold = row.Long(3);
        SetField(row.Int(kHeroField), &CharInvenData::m_SkillLevel, row.Int(2));
        Main::m_UserData->m_GoldController.SetValue(gold);
        RedrawHero();
    });
}

// Shared by the three replies about passives. The card window is refreshed as well, because
// RedrawHero reaches only the inn's own panel and list.
void INNWindowManager::SetPassive(int uniqueIndex, int passiveIndex) {
    SetField(uniqueIndex, &CharInvenData::m_PassiveIndex, passiveIndex);
    RedrawHero();
    Main::m_CharCardWindow->UpdateWindow();
}

Routine INNWindowManager::REQ_passiveopen(HeroPtr hero) {
    return Main::m_PHPServerLayer->Send(
        "passiveopen", [hero](RequestPacket& keys) { AddPassiveKeys(keys, *hero); }, kDropWhenBusy);
}

void INNWindowManager::RES_passiveopen(const ReplyPacket& reply) {
    ForEachGrantedRow(reply, [this](const ReplyRow& row) {
        const int hero = row.Int(kHeroField), passive = row.Int(2);
        Main::m_UserData->m_JewelController.SetValue(row.Long(3));
        SetPassive(hero, passive);
    });
}

Routine INNWindowManager::REQ_passivereset(HeroPtr hero, int cardIndex, int pieces) {
    return SendPassiveReset("passivereset", std::move(hero), cardIndex, pieces);
}

void INNWindowManager::RES_passivereset(const ReplyPacket& reply) {
    ForEachGrantedRow(reply, [this](const ReplyRow& row) {
        const int hero = row.Int(kHeroField), pieces = row.Int(3);
        // Here the row holds the pieces spent, not those left: with 30 pieces and a 10 in field 3,
        // 20 remain. If the table does not know the card, the count is skipped and the passive is
        // still cleared.
        if (CharTable* card = Main::m_GameTableManager->Find_CHT_Table(row.Int(2))) card->m_CharCardCnt -= pieces;
        SetPassive(hero, CharInvenData::kNone);
    });
}

Routine INNWindowManager::REQ_passiverubyreset(HeroPtr hero, int cardIndex, int pieces) {
    return SendPassiveReset("passiverubyreset", std::move(hero), cardIndex, pieces);
}

void INNWindowManager::RES_passiverubyreset(const ReplyPacket& reply) {
    ForEachGrantedRow(reply, [this](const ReplyRow& row) {
        const int hero = row.Int(kHeroField);
        // Unlike the reset paid with pieces, field 3 is a new total here, and field 2 is not read.
        Main::m_UserData->m_JewelController.SetValue(row.Long(3));
        SetPassive(hero, CharInvenData::kNone);
    });
}

}  // namespace crownlane
