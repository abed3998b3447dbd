/*
 * Turns a row of the detail reply into an entrant and draws it into a row of the list. ReadEntrant
 * picks the fields by the siege's layout, and a slot must be bound to its node's widgets before
 * SetData fills them. Clans and players share the labels: for a player the master's label holds
 * the wins and the members' label the attacks. SetData also renames the node, and that name is the
 * row's sorting key.
 */
#include "wars/siege/SiegeEntrant.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "frame/CommonFuctions.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "net/UserData.h"
#include "protocol/ReplyRow.h"
#include "social/ClanRowLook.h"
#include "wars/siege/SiegeFigures.h"

namespace crownlane {
namespace {

constexpr int kClanSeats = 20;
// The same value that ReadEntrant gives for a missing server field; the two must stay equal.
constexpr int kNoServer = -1;

// Null when the node has no such child, which SetText passes over; the gauge and the labels given
// to DrawName are dereferenced and must exist.
template <class Widget>
Widget* Part(Node& node, std::string_view name) {
    Node* found = node.Find(name);
    return found ? found->Get<Widget>() : nullptr;
}

void SetText(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// The server falls back to -1 and not to 0, because SetData takes any other number, 0 included,
// for a server and would print its name.
SiegeEntrant ReadEntrant(const ReplyRow& row, const SiegeEntrantRow& layout) {
    // A field that the member's rows lack reads as nothing.
    const auto whole = [&row](int field, int none = 0) { return field < 0 ? none : row.Int(field); };
    const auto big = [&row](int field) { return field < 0 ? std::int64_t{0} : row.Long(field); };
    const auto text = [&row](int field) { return field < 0 ? std::string() : row.Text(field); };
    return {.m_Index = whole(layout.m_Index),
            .m_ID = text(layout.m_ID),
            .m_Name = text(layout.m_Name),
            .m_MasterNickName = text(layout.m_Master),
            .m_Level = whole(layout.m_Level),
            .m_Point = big(layout.m_Point),
            .m_MemberCnt = whole(layout.m_Members),
            .m_LeftHP = big(layout.m_LeftHP),
            .m_MaxHP = big(layout.m_MaxHP),
            .m_AttackerCnt = whole(layout.m_Attackers),
            .m_AttackCnt = whole(layout.m_Attacks),
            .m_WinCnt = whole(layout.m_Wins),
            .m_ServerIndex = whole(layout.m_Server, -1),
            .m_EntryIndex = whole(layout.m_Entry)};
}

// For example 300 against 500 gives 1, which puts the 500 first. The result has three values; used
// as a less-than test, -1 would count as true just as 1 does.
int LeftHPSort(const SiegeEntrant& a, const SiegeEntrant& b) {
    if (a.m_LeftHP < b.m_LeftHP) return 1;
    return a.m_LeftHP > b.m_LeftHP ? -1 : 0;
}

void SiegeEntrantSlot::Bind(Node& node) {
    m_Node = &node;
    m_RankingLabel = Part<Label>(node, "Ranking");
    m_ClanLevel = Part<Label>(node, "Level");
    m_ClanNameLabel = Part<Label>(node, "ClanName");
    m_ClanMasterNickName = Part<Label>(node, "Master");
    m_ClanMemberCntLabel = Part<Label>(node, "Members");
    m_ConquerPercentLabel = Part<Label>(node, "Percent");
    m_CurRegAzitAttackMemberCntLabel = Part<Label>(node, "Attackers");
    m_LeftHPLabel = Part<Label>(node, "HitPoints");
    m_ConquerGauge = Part<Gauge>(node, "Gauge");
}

// Keeps the entrant's address, so the entrant must not move or die while the slot still points to
// it.
void SiegeEntrantSlot::SetData(const SiegeEntrant& entrant, SiegeOwner owner, bool own) {
    m_pEntrant = &entrant;
    const UserInfo& me = Main::m_UserData->m_UserInfo;
    const std::int64_t left = entrant.m_LeftHP;
    const std::int64_t max = entrant.m_MaxHP;
    const float share = ConquerShare(left, max);
    SetText(m_RankingLabel, "");
    // Between servers the level's place names the entrant's server.
    const bool fromServer = entrant.m_ServerIndex != kNoServer;
    const std::string server =
        fromServer ? FormatText(Text::ServerName, CommonFuctions::GetServerName(entrant.m_ServerIndex)) : "";
    if (owner == SiegeOwner::Clan) {
        SetText(m_ClanLevel, fromServer ? server : Format("Lv.{0}", entrant.m_Level));
        DrawName(*m_ClanNameLabel, entrant.m_Name, me.m_MyClanName);
        DrawName(*m_ClanMasterNickName, entrant.m_MasterNickName, me.m_NickName);
        SetText(m_ClanMemberCntLabel, Format("{0} / {1}", entrant.m_MemberCnt, kClanSeats));
        SetText(m_CurRegAzitAttackMemberCntLabel, FormatText(Text::AttackerCount, entrant.m_AttackerCnt));
    } else {
        SetText(m_ClanLevel, server);
        // A player's own name is drawn in yellow, whatever it reads.
        DrawName(*m_ClanNameLabel, entrant.m_Name, own ? entrant.m_Name : std::string());
        SetText(m_ClanMasterNickName, Format("{0}", entrant.m_WinCnt));
        SetText(m_ClanMemberCntLabel, Format("{0}", entrant.m_AttackCnt));
    }
    m_ConquerGauge->SetValue(share);
    SetText(m_ConquerPercentLabel, Format("{0:N0}%", share * 100));
    // Shows what has fallen, not what is left: 250 left of 1000 reads "750 / 1,000" beside "75%".
    SetText(m_LeftHPLabel, Format("{0:N0} / {1:N0}", max - left, max));
    m_Node->SetName(RegisteredRowName(own, left, max));
}

}  // namespace crownlane
