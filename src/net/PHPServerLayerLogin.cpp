/*
 * Spreads one login reply over the game's state. `RES_Login` reads the row into a `LoginReply`,
 * then helpers copy it into the profile, the counters, the texts kept for later parsing, the
 * single values and the decks. The server clock is set next, then the registered listeners run,
 * and last the achievements and scores go to the game services. Several steps pair arrays by
 * position, so their order must be kept in step with the reply and the settings.
 */
#include "base/Parse.h"
#include "base/Settings.h"
#include "engine/ports/GameServices.h"
#include "engine/ports/Ports.h"
#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "protocol/LoginReply.h"
#include "tables/CharacterManager.h"
#include "tables/data/DeckRules.h"

namespace crownlane {
namespace {

void ApplyProfile(const LoginReply& login, UserInfo& user) {
    user.m_NickName = login.m_NickName;
    user.m_ID = login.m_UserID;
    user.m_SecurityCode = login.m_SecurityCode;
    // Only the value 1 makes an admin; any other number does not.
    user.m_Admin = login.m_Admin == 1;
    user.m_Email = login.m_Email;
    user.m_RecomCode = login.m_RecomCode;
    user.m_FriendMessage = login.m_FriendMessage;
    user.m_strChar4Infos = login.m_Char4Infos;

    user.m_MyClanIndex = login.m_ClanIndex;
    user.m_MyClanName = login.m_ClanName;
    user.m_ClanJoinDay = login.m_ClanJoinDay;
    user.m_AzitBattlePoint = login.m_AzitBattlePoint;
    user.m_LastEnterAzitBattleUniqueIndex = login.m_LastAzitBattle;
    user.m_AzitBattleEnterCnt = login.m_AzitBattleEnterCount;

    // The floor after the highest cleared one must still fit an int.
    constexpr int kHighestFloor = std::numeric_limits<int>::max() - 1;
    // Both fields start from the same capped value: a reported 2147483647 is stored as 2147483646,
    // so adding 1 to it cannot overflow.
    user.m_iMaxClearStageIndex = user.m_iMaxClearNormalStageIndex =
        std::min(login.m_MaxClearNormalStage, kHighestFloor);
    user.m_iMaxClearEliteStageIndex = std::min(login.m_MaxClearEliteStage, kHighestFloor);
    user.m_StageStartCnt = login.m_StageStartCount;
    user.m_Exp = login.m_Exp;
    user.m_CurExpCharTableIndex = login.m_MasterCharIndex;
    user.m_CurExpCharCurGrade = login.m_MasterGrade;
    user.m_MaxBattleRating = login.m_MaxBattleRating;

    // Entry i points to the field that receives `m_Profits[i]`, so the order must match the
    // reply's. A profit added to `LoginReply` needs a pointer here too: the array would otherwise
    // end in a null pointer, and the loop would write through it.
    const std::array<std::int64_t*, LoginReply::kProfitCount> profits{
        &user.FarmProfit,          &user.LogBridgeProfit, &user.RaidProfit,         &user.PvPProfit,
        &user.PasswordChestProfit, &user.TotalProfit,     &user.AzitBattleProfit,   &user.StageProfit,
        &user.AchieveProfit,       &user.SellMITProfit,   &user.OnlineRewardProfit, &user.ClanDayRewardProfit,
        &user.CashProfit};
    for (size_t i = 0; i < profits.size(); ++i) *profits[i] = login.m_Profits[i];
}

void ApplyTotals(const LoginReply& login, UserData& data) {
    // The reply carries whole totals, so each counter is set to its value and nothing is added up
    // here.
    data.m_JewelController.SetValue(login.m_Rubies);
    data.m_GoldController.SetValue(login.m_Gold);
    data.m_EnchantStoneController.SetValue(login.m_EnchantStones);
    data.m_MedalController.SetValue(login.m_Medals);
    data.m_MPPotionItemController.SetValue(login.m_MPPotions);
    data.m_KryptonController.SetValue(login.m_Kryptonite);
    data.m_RaidTicketController.SetValue(login.m_Tickets);
    data.m_PasswordChestController.SetValue(login.m_ChestKeys);
}

/// Their owners read them later, in `UserData::InitServerData`.
void KeepStateTexts(const LoginReply& login, UserData& data) {
    // These are stored as they came, without any parsing or checking at this point.
    data.m_ItemStateServerData = login.m_Materials;
    data.m_RuneStateServerData = login.m_Runes;
    data.m_SpecialWeaponStateServerData = login.m_SpecialWeapons;
    data.m_EliteDungeonEnterStateServerData = login.m_EliteEntries;
    data.m_EliteDungeonResetStateServerData = login.m_EliteResets;
    data.m_CharCardStateServerData = login.m_CardPieces;
    data.m_PetUnLockStateServerData = login.m_PetLevels;
    data.m_CharAlbumServerData = login.m_Album;
    data.m_ArchievementStateServerData = login.m_Achievements;
    data.m_ArchievementStarStateServerData = login.m_AchievementRewards;
    data.m_EquipHaveStateServerData = login.m_Equipment;
    data.m_SummonStoneStateServerData = login.m_SummonStones;
    data.m_CurSelectedCharServerData = login.m_Party;
    data.m_FriendIDListServerData = login.m_Friends;
    data.m_OtherFriendListServerData = login.m_FriendRequests;
    data.m_iSummonStartTimeServerData = login.m_SummonStartTime;
    data.m_iSummonStoneGradeServerData = login.m_SummonStoneGrade;
}

void ApplyValues(const LoginReply& login, UserData& data) {
    data.iLoginKey = login.m_LoginKey;
    data.m_MaintenanceStruct = {login.m_ServerState, login.m_LowestClientVersion, login.m_MaintenanceMessages};
    data.iGetDayRewardArrayIndex = login.m_DayRewardIndex;
    data.fPetExp = login.m_PetExp;
    data.iSelectedPetIndex = login.m_SelectedPet;
    data.iTimeRaidTicketLastGetTime = login.m_SecondsSinceFreeTicket;
    data.GetiTimeRaidTicketLastGetTime = true;
    data.m_CurDay = login.m_Weekday;
    data.m_CurDayValue = login.m_WeekdayValue;
    data.m_CurDayDungeonDefaultAttackStrMulti = login.m_DayDungeonAttackMulti;
    data.m_CurAzitDefaultAttackStrMulti = login.m_AzitAttackMulti;
    data.m_CurDayDungeonDefaultHPMulti = login.m_DayDungeonHPMulti;
    // The cap leaves room for the base capacity: at its highest, this value plus
    // `kBaseInnCapacity` is exactly the largest int.
    data.m_AddInnSlot = std::min(login.m_AddInnSlot, std::numeric_limits<int>::max() - kBaseInnCapacity);
    data.m_FaceBookRubyEventState = login.m_EventRubiesTaken;
    data.m_iLevelBonusResetCnt = login.m_LevelBonusResets;
    data.m_isEventTime = login.m_EventTime;
    data.m_7GradeFixGaugeValue = login.m_SeventhGradeGauge;
}

void ApplyDecks(const LoginReply& login, CharacterManager& roster) {
    roster.m_CurPrincessCostumIndex = login.m_PrincessCostume;
    roster.m_CurRovoduvadCostumIndex = login.m_RovoduvadCostume;
    roster.m_CurSelectedDeckIndex = login.m_SelectedDeck;
    // All decks lie in one flat list with `kPartySize` entries for each deck, while the pets have
    // one entry for each deck. Both get their full length even from an empty text, so code that
    // indexes by deck finds an entry.
    PHPServerLayer::LoadVer2Deck(roster.m_CurDeckCharUniqueIndex20, login.m_Decks, kDeckCount * kPartySize);
    PHPServerLayer::LoadVer2Deck(roster.m_CurDeckPetIndex, login.m_DeckPets, kDeckCount);
}

void ReportToGameServices(const LoginReply& login, const Settings& ids, GameServices& services) {
    const int stage = login.m_MaxClearNormalStage;
    // The position picks the id in `m_Achievements`, so a new milestone belongs at the end, with
    // its id added there. The stage limits lie 140 apart and build on one another: stage 300 meets
    // 139 and 279, and so reports entries 4 and 5 but not 6 and 7.
    const std::array milestones{login.m_Rubies >= 100'000,
                                login.m_StageStartCount >= 40'002,
                                login.m_Profits[LoginReply::kFarm] >= 10'000'000,
                                login.m_Gold >= 10'000'000,
                                stage >= 139,
                                stage >= 279,
                                stage >= 419,
                                stage >= 559};
    for (size_t i = 0; i < milestones.size(); ++i) {
        // Nothing here remembers earlier reports, so a milestone already reached is reported again
        // at each login.
        if (milestones[i]) services.ReportProgress(ids.m_Achievements[i], 1);
    }

    // Takes the profits that come before `kCash`, which keeps that one out of the leaderboards.
    std::vector<std::int64_t> scores(login.m_Profits.begin(), login.m_Profits.begin() + LoginReply::kCash);
    // The stage and the rating follow the profits, so they belong to the last two leaderboards
    // used. The order must match `m_Leaderboards`, which needs at least as many ids as there are
    // scores.
    scores.insert(scores.end(), {stage, login.m_MaxBattleRating});
    for (size_t i = 0; i < scores.size(); ++i) services.ReportScore(ids.m_Leaderboards[i], scores[i]);
}

}  // namespace

void PHPServerLayer::RES_Login(const ReplyPacket& reply) {
    // A refused login leaves all state untouched.
    if (!reply.IsOk()) return;
    // The whole row is read before the first value is stored, so if reading throws, the player's
    // data stays as it was.
    const LoginReply login = LoginReply::Read(reply.Row());

    UserData& data = *Main::m_UserData;
    ApplyProfile(login, data.m_UserInfo);
    ApplyTotals(login, data);
    KeepStateTexts(login, data);
    ApplyValues(login, data);
    ApplyDecks(login, *Main::m_CharacterManager);
    // Set before the listeners run, so that they can already rely on the server's clock.
    Main::SetServerTime(login.m_ServerTime);
    // Listeners run in the order they were added, after the shared data is in place, so they may
    // read the profile, the counters and the decks.
    for (const auto& listener : m_LoginListeners) listener(login);
    ReportToGameServices(login, *Main::m_Settings, GetPorts().m_GameServices);
}

void PHPServerLayer::LoadVer2Deck(std::vector<int>& dest, std::string_view source, int length) {
    // The old entries go first, so a second login cannot leave any of them behind.
    dest.clear();
    // An element that is no number still takes its place, which keeps those after it in their
    // slots. With length 5, "3,x,7" becomes 3, -1, 7, -1, -1.
    for (const std::string_view element : Split(source, ',')) dest.push_back(ParseInt(element).value_or(kEmptySlot));
    // Cuts a list that is too long as well as filling a short one, so the result has `length`
    // entries whatever the server sent.
    dest.resize(length, kEmptySlot);
}

}  // namespace crownlane
