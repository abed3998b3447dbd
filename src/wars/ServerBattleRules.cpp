/*
 * Holds the rules both server wars share: the stage they fight on, how holders and registered
 * clans are shown and ordered, and how a battle's end reply becomes a result. TakeWarEnd works on
 * a record owned by the caller and reaches the war's own windows through the callbacks in WarEnd.
 */
#include "wars/ServerBattleRules.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "battle/field/BattleManager.h"
#include "engine/widgets/Label.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "modes/siege/SiegeFigures.h"
#include "modes/siege/SiegeRules.h"
#include "net/Refusals.h"
#include "protocol/ReplyPacket.h"
#include "protocol/ReplyRow.h"
#include "social/ClanData.h"

namespace crownlane {
namespace {

constexpr int kWarMap = 23;
constexpr int kWarMonsterLevel = 250;

}  // namespace

StageStateTable WarStage(int monsterGroup) {
    return {.m_iMonsterLevel = kWarMonsterLevel, .m_UseMapIndex = kWarMap, .m_iMGT_Index = monsterGroup};
}

std::string OwnerText(int server, std::string_view name) {
    return Format("({0}) {1}", CommonFuctions::GetServerName(server), name);
}

void MarkOwn(Label& label, bool own) {
    constexpr Color kOwnColor{255, 255, 0};
    label.SetColor(own ? kOwnColor : kWhite);
}

int LeftHPSort(const ClanData& first, const ClanData& second) {
    if (first.m_CurRegAttackAzitLeftHP < second.m_CurRegAttackAzitLeftHP) return 1;
    // With 800 left against 500 this gives -1, so the entry with 800 comes first.
    if (first.m_CurRegAttackAzitLeftHP > second.m_CurRegAttackAzitLeftHP) return -1;
    return 0;
}

void SortByLeftHP(std::vector<ClanData>& entries) {
    // The sort needs a strict "comes before", which is a negative result; clans with equal hit
    // points keep the order they had.
    std::ranges::stable_sort(entries, [](const ClanData& a, const ClanData& b) { return LeftHPSort(a, b) < 0; });
}

std::optional<AzitResultInfo> ReadWarEndRow(const ReplyRow& row) {
    const std::optional<double> left = ParseDouble(row.Text(1));
    if (!left) return std::nullopt;
    return AzitResultInfo{.iLeftHP = ToLong(*left),
                          .iMaxHP = row.Long(2),
                          .iAttackAzitIndex = row.Int(3),
                          .iIsMyConqure = row.Int(4),
                          .iAttackPoint = row.Long(5)};
}

void TakeWarEnd(const ReplyPacket& reply, AzitResultInfo& record, const WarEnd& end) {
    if (Refused(reply, EndRefusals(false))) {
        const ServerStageStartInfo& tally = Main::m_BattleManager->m_ClientStageStartInfo;
        // The record's target is read as an argument before the assignment replaces the record, so
        // it survives.
        record = LocalResult(HitPointsOf(end.m_Boss), tally.m_RaidBossMaxHP, record.iAttackAzitIndex,
                             tally.m_TotalAttackValue);
        return end.m_OpenResult(record);
    }
    reply.ForEachRow([&record, &end](const ReplyRow& row) {
        const std::optional<AzitResultInfo> read = ReadWarEndRow(row);
        if (!read) throw BadReply("the hit points left are no number");
        // Stored before the callbacks run, since the conquest reward is asked for the record's
        // target.
        record = *read;
        if (record.iIsMyConqure == 1) {
            // Called without a check, as is m_OpenResult, so both must be set; m_OnAccepted may be
            // empty.
            end.m_OnConquest();
            ShowText(Text::Conquered);
        } else {
            ShowText(Text::TargetHPLeft, record.iLeftHP);
        }
        if (end.m_OnAccepted) end.m_OnAccepted();
        end.m_OpenResult(record);
    });
}

}  // namespace crownlane
