/*
 * Decides whether the party may start a mode's battle. RunGate picks the rule by stage type: modes
 * with a price in tickets or rubies end in a question box, the others check a condition and call
 * m_Start directly. The amounts come from the player's purses and from the functions in DeckMode.
 */
#include "lobby/deck/DeckGates.h"

#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "net/UserData.h"
#include "tables/data/DayDungeonRules.h"

namespace crownlane {
namespace {

constexpr int kPriceStep = 100;
constexpr int kRubyDungeonMedals = 3;

// Tests the purse before asking, so the question appears only when the price can be paid at that
// moment. The same price fills both texts.
void AskPrice(const ValueController& purse, int price, int lackText, GameMessageType box, int question) {
    if (!purse.isEnoughValue(price)) return ShowText(lackText, price);
    Main::m_MessageBoxManager->Add_Message(box, FormatText(question, price));
}

void AskTickets(int price, GameMessageType box, int question) {
    AskPrice(Main::m_UserData->m_RaidTicketController, price, Text::NeedTickets, box, question);
}

void AskRubies(int price, GameMessageType box, int question) {
    AskPrice(Main::m_UserData->m_JewelController, price, Text::NeedRubies, box, question);
}

}  // namespace

void RunGate(StageType type, const DeckMode& mode) {
    using Box = GameMessageType;
    const UserData& user = *Main::m_UserData;
    const bool isInClan = user.m_UserInfo.m_MyClanIndex != kNoClan;
    // Each attempt made today adds 100. After two attempts the surcharge is 200: the infinity
    // dungeon and the two DPS battles ask for 300, the world boss for 200. The world boss has no
    // base price, so its first attempt costs 0.
    const int surcharge = mode.m_AttackCnt() * kPriceStep;
    switch (type) {
        case StageType::InfinityDungeon:
            return AskTickets(kPriceStep + surcharge, Box::EnterInfinityDungeon, Text::AskEnterInfinityDungeon);
        case StageType::DayDungeon:
            return AskTickets(kDayDungeonTickets, Box::EnterDayDungeon, Text::AskEnterDayDungeon);
        case StageType::MaxDPSBattle:
            return AskRubies(kPriceStep + surcharge, Box::EnterMaxDPSBattle, Text::AskEnterMaxDPSBattle);
        case StageType::AvgDPSBattle:
            return AskRubies(kPriceStep + surcharge, Box::EnterAvgDPSBattle, Text::AskEnterAvgDPSBattle);
        case StageType::WorldBoss: return AskRubies(surcharge, Box::EnterWorldBoss, Text::AskEnterWorldBoss);
        case StageType::PVP:
            if (!mode.m_MayAttack()) return;
            break;
        case StageType::Azit:
            if (!isInClan) return ShowText(Text::NeedClan);
            if (!user.m_GoldController.isEnoughValue(mode.m_AttackPrice())) return ShowText(Text::NotEnoughGold);
            break;
        case StageType::ServerBattle:
            if (!isInClan || !mode.m_MayAttack()) return ShowText(Text::ClanNotRegistered);
            break;
        case StageType::GuildBoss:
            if (!isInClan) return ShowText(Text::NeedClan);
            break;
        case StageType::RubyDungeon:
            if (!user.m_MedalController.isEnoughValue(kRubyDungeonMedals)) return ShowText(Text::NeedThreeMedals);
            break;
        default: break;
    }
    // Reached only by modes that passed their check or have none. The priced modes have returned
    // above, with their question or the text about what is lacking.
    mode.m_Start();
}

}  // namespace crownlane
