#include "protocol/LoginReply.h"

#include "protocol/ReplyRow.h"
#include "protocol/WireText.h"

namespace crownlane {
namespace {

/// The order of the fields on the wire, in the groups of the header.
template <class Reply, class Visitor>
void VisitFields(Reply& reply, Visitor& visitor) {
    const auto visit = [&visitor](auto&... fields) { (visitor(fields), ...); };
    visit(reply.m_NickName, reply.m_UserID, reply.m_ClanIndex, reply.m_ClanName, reply.m_ClanJoinDay,
          reply.m_AzitBattlePoint, reply.m_LastAzitBattle, reply.m_AzitBattleEnterCount, reply.m_ClanRewardWaits,
          reply.m_SecurityCode, reply.m_Admin, reply.m_Email, reply.m_Unused);
    visit(reply.m_MaxClearNormalStage, reply.m_MaxClearEliteStage, reply.m_Rubies, reply.m_Gold, reply.m_EnchantStones,
          reply.m_DayRewardIndex, reply.m_LoginKey, reply.m_DropPercents, reply.m_Medals, reply.m_MPPotions,
          reply.m_Materials, reply.m_Runes, reply.m_SpecialWeapons, reply.m_EliteEntries, reply.m_EliteResets,
          reply.m_CardPieces, reply.m_PetExp, reply.m_SelectedPet, reply.m_PetLevels, reply.m_Album,
          reply.m_Achievements, reply.m_AchievementRewards, reply.m_Equipment);
    visit(reply.m_FriendMessage, reply.m_Char4Infos, reply.m_SummonStones, reply.m_Party, reply.m_Friends,
          reply.m_FriendRequests, reply.m_SummonStartTime, reply.m_SummonStoneGrade, reply.m_ServerTime);
    visit(reply.m_Exp, reply.m_MasterCharIndex, reply.m_MasterGrade, reply.m_MaxBattleRating, reply.m_PrincessCostume,
          reply.m_RovoduvadCostume, reply.m_StageStartCount);
    visit(reply.m_Kryptonite, reply.m_RefinePrice, reply.m_SellBasePrice, reply.m_TicketMiningRewards,
          reply.m_MaxFriends, reply.m_Tickets, reply.m_SecondsSinceFreeTicket, reply.m_ChestKeys,
          reply.m_ChestTriesLeft, reply.m_ChestMaxTries, reply.m_ChestLog, reply.m_MaterialInvenLevel,
          reply.m_KryptoniteMiningLevel, reply.m_KryptoniteMiningSeconds, reply.m_AutoSettings, reply.m_ChestTryChoices,
          reply.m_ChestPrizes, reply.m_KryptoniteMiningMinutes, reply.m_TicketMiningMinutes, reply.m_TicketMiningLevel,
          reply.m_TicketMiningSeconds);
    visit(reply.m_AzitBattleState, reply.m_AzitBattleIndex, reply.m_AzitBattleStart, reply.m_AzitBattleEnd,
          reply.m_SecondsSincePvP, reply.m_LastStoryReward, reply.m_Profits);
    visit(reply.m_Weekday, reply.m_WeekdayValue, reply.m_DayDungeonAttackMulti, reply.m_AzitAttackMulti,
          reply.m_DayDungeonHPMulti, reply.m_LevelBonuses, reply.m_AddInnSlot, reply.m_SecondsSincePotions);
    visit(reply.m_ServerState, reply.m_LowestClientVersion, reply.m_MaintenanceMessages);
    visit(reply.m_RecomCode, reply.m_GiftBoxGauge, reply.m_EventRubiesTaken, reply.m_SelectedDeck, reply.m_Decks,
          reply.m_DeckPets, reply.m_GiftGaugeOn, reply.m_LevelBonusResets, reply.m_EventTime,
          reply.m_SeventhGradeGauge);
}

struct Reader {
    void operator()(std::string& text) { text = m_Row.Text(m_Next++); }
    void operator()(int& number) { number = m_Row.Int(m_Next++); }
    void operator()(std::int64_t& number) { number = m_Row.Long(m_Next++); }
    void operator()(float& number) { number = m_Row.Float(m_Next++); }
    void operator()(double& number) { number = m_Row.Double(m_Next++); }
    template <class Field, size_t Count>
    void operator()(std::array<Field, Count>& fields) {
        for (Field& field : fields) (*this)(field);
    }

    const ReplyRow& m_Row;
    size_t m_Next = 0;
};

struct Writer {
    void operator()(const auto& field) { m_Text += WireText(field) + kFieldSeparator; }
    template <class Field, size_t Count>
    void operator()(const std::array<Field, Count>& fields) {
        for (const Field& field : fields) (*this)(field);
    }

    std::string m_Text;
};

}  // namespace

LoginReply LoginReply::Read(const ReplyRow& row) {
    LoginReply reply;
    Reader reader{row};
    VisitFields(reply, reader);
    // As in any other reply, a currency total below 0 is a bad number.
    for (const std::int64_t total :
         {reply.m_Gold, std::int64_t{reply.m_Rubies}, std::int64_t{reply.m_Medals}, std::int64_t{reply.m_Tickets},
          std::int64_t{reply.m_Kryptonite}, std::int64_t{reply.m_ChestKeys}, std::int64_t{reply.m_EnchantStones},
          std::int64_t{reply.m_MPPotions}}) {
        if (total < 0) throw BadReply("a currency total is below 0");
    }
    return reply;
}

std::string LoginReply::ToRow() const {
    Writer writer;
    VisitFields(*this, writer);
    writer.m_Text.pop_back();
    return writer.m_Text;
}

}  // namespace crownlane
