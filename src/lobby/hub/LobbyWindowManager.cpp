/*
 * Fills the hub's widgets from the data that Main's managers share, and runs the countdown to the
 * free raid ticket. InitGUI has to run first, because the other methods use the widget pointers
 * that it stores. TakeLogin then sets the clock's starting point and the gift gauge, and
 * OpenWindow redraws the profile, party and costumes at each opening. Requests go out through REQ_
 * routines, and the RES_ methods write their replies into the user data or Main. Update and the
 * ticket request share a flag that keeps a second request from starting while one is pending.
 */
#include "lobby/hub/LobbyWindowManager.h"

#include <utility>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/ports/Ports.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/RewardTextManager.h"
#include "frame/ShowText.h"
#include "growth/CharCardWindow.h"
#include "lobby/deck/DeckRequests.h"
#include "lobby/heroes/InnCharListSlot.h"
#include "lobby/hub/HubIds.h"
#include "lobby/party/LobbyCharSlot.h"
#include "lobby/party/LobbyCostumInfo.h"
#include "modes/StoryQuestLobbyWindow.h"
#include "modes/map/StageListWindow.h"
#include "modes/map/WorldMapWindow.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/LoginReply.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "shop/LevelBonusWindow.h"
#include "shop/summon/SummonManager.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/LobbyRules.h"

namespace crownlane {

namespace {

constexpr int kGiftGaugeSteps = 1000;

// A cell may hold no hero, as the master's does when UpdateUserInfo finds no table row, and a
// press on it then does nothing.
void ShowCard(const InnCharListSlot& cell) {
    if (cell.m_pCharInvenData) Main::m_CharCardWindow->OpenWindow(cell.m_pCharInvenData, false, false);
}

}  // namespace

void LobbyWindowManager::InitGUI() {
    m_ExpCharSlot = &FindNode(HubId::kMasterHero).Add<InnCharListSlot>(InnCharListSlotOpenType::Lobby, ShowCard);
    m_CurHeroCntLabel = &Find<Label>(HubId::kHeroCount);
    m_UserNickNameLabel = &Find<Label>(HubId::kNickName);
    m_ClanNameLabel = &Find<Label>(HubId::kClanName);
    m_UserExpGauge = &Find<Gauge>(HubId::kExpGauge);
    m_BattleRatingLabel = &Find<Label>(HubId::kBattleRating);
    for (int i = 0; i < kPartySize; ++i) {
        // The slots' ids must be consecutive from kFirstPartySlot, because the index is added to
        // the first one. The same index tells the slot which party position it stands for.
        m_CurCharSlot[i] = &FindNode(HubId::kFirstPartySlot + i).Add<LobbyCharSlot>();
        m_CurCharSlot[i]->m_CharSlotIndex = i;
        m_CurCharSlot[i]->m_OnClick = &LobbyCharSlot::ClickShowInfo;
    }
    m_LobbyPrincessCostumInfo = &FindNode(HubId::kPrincess).Add<LobbyPrincessCostumInfo>();
    m_LobbyPetCostumInfo = &FindNode(HubId::kPet).Add<LobbyPetCostumInfo>();
    m_BoxGauge = &Find<Gauge>(HubId::kGiftGauge);
    m_GiftGaugeValueLabel = &Find<Label>(HubId::kGiftValue);
    m_GiftGaugeOnOffToggle = &Find<Toggle>(HubId::kGiftToggle);
    m_TimeTicketLeftTimeLabel = &Find<Label>(HubId::kTicketTimer);
    // Comes after the lookups above, because BindButtons hooks its handler onto
    // m_GiftGaugeOnOffToggle and needs that pointer set.
    BindButtons();
    Main::m_RewardTextManager->SetLobbyPlace(*m_MainPanel->Find("Texts"));
}

void LobbyWindowManager::TakeLogin(const LoginReply& login) {
    // Without this start value the first count in Update would add the clock's whole reading, as
    // m_LastCheckTime begins at 0.
    m_LastCheckTime = GetPorts().m_Clock.Now();
    SetBoxGaugeValue(login.m_GiftBoxGauge);
    ShowFaceBookRubyEventBtn(login.m_EventRubiesTaken);
    m_GiftGaugeOnOffToggle->SetOn(login.m_GiftGaugeOn == 1);
    UpdateEventTime();
}

void LobbyWindowManager::OpenWindow() {
    UpdateUserInfo();
    UpdateHeroCntLabel();
    // A call while the hub is already visible works as a plain refresh: the base opening is
    // skipped and the rest is redrawn.
    if (!m_isVisible) Window::OpenWindow();
    Main::m_SummonManager->SummonEffectOn();
    Main::m_LevelBonusWindow->UpdateList();
    UpdateCharStateWindow();
    UpdatePrincessDress();
    UpdatePetDress();
    Main::m_StoryQuestLobbyWindow->UpdateWindow();
    // A result window may open the world map before the hub comes back: the map's own header takes the panel's place,
    // and only its stage list shows the panel again.
    ShowGoldPanel(!Main::m_WorldMapWindow->m_isVisible || Main::m_StageListWindow->m_isVisible);
}

void LobbyWindowManager::CloseWindow() {
    m_LobbyPrincessCostumInfo->CloseWindow();
    // The currency panel belongs to another node, so closing the hub's own window would leave it
    // on the screen.
    ShowGoldPanel(false);
    if (m_isVisible) Window::CloseWindow();
}

void LobbyWindowManager::ShowGoldPanel(bool show) { m_GoldPanel->SetActive(show); }

// Builds a new hero record for the master from the profile at each call. The record is not taken
// from the inventory and carries kNone as its unique index. When the profile's character has no
// table row, the record stays null, the cell is given no hero and the gauge drops to 0.
void LobbyWindowManager::UpdateUserInfo() {
    const UserInfo& user = Main::m_UserData->m_UserInfo;
    HeroPtr master;
    if (CharTable* kind = Main::m_GameTableManager->Find_CHT_Table(user.m_CurExpCharTableIndex)) {
        master = std::make_shared<CharInvenData>(CharInvenData{.m_CharIndex = user.m_CurExpCharTableIndex,
                                                               .m_UniqueIndex = CharInvenData::kNone,
                                                               .m_CurExp = ToInt(user.m_Exp),
                                                               .m_CurGrade = user.m_CurExpCharCurGrade,
                                                               .pCHT = kind});
    }
    m_ExpCharSlot->SetData(master);
    m_UserExpGauge->SetValue(master ? Main::m_CharacterManager->GetExpGauge(master->m_CurExp) : 0);
    m_UserNickNameLabel->SetText(user.m_NickName);
    m_ClanNameLabel->SetText(user.m_MyClanName);
}

void LobbyWindowManager::SetMyPicture(std::string_view sprite) { Find<Sprite>(HubId::kMyPicture).SetSprite(sprite); }

// INNWindowManager::UpdateHeroCount shows the same sum of base capacity and added slots, so a
// change to the capacity rule has to reach both.
void LobbyWindowManager::UpdateHeroCntLabel() {
    m_CurHeroCntLabel->SetText(Format("{0} / {1}", static_cast<int>(Main::m_CharacterManager->m_CharInven.size()),
                                      kBaseInnCapacity + Main::m_UserData->m_AddInnSlot));
}

void LobbyWindowManager::UpdateCharStateWindow() {
    for (int i = 0; i < kPartySize; ++i) m_CurCharSlot[i]->SetData(Main::m_CharacterManager->GetCharacter(i));
    // Has to precede the read of m_BattleRating below, so that the comparison uses the rating of
    // the party just drawn.
    Main::m_CharacterManager->UpdateMyBattleRating();
    // Other players' lists show the rating that the server holds, so it hears of each new one, the first after the
    // login too, and not only when a deck is saved or a battle starts.
    const int rating = Main::m_UserData->m_UserInfo.m_BattleRating;
    // The test for a positive rating comes first and guards the exchange, so a rating of 0 neither
    // sends nor overwrites the remembered one. With 500 remembered, another 500 sends nothing,
    // while 620 is remembered and starts a request.
    if (rating > 0 && rating != std::exchange(m_SentBattleRating, rating)) Start(SendParty());
}

void LobbyWindowManager::ShowBattleRating(int rating) {
    m_BattleRatingLabel->SetText(FormatText(Text::BattleRatingValue, rating));
}

// A costume without a table row leaves the dress that is already shown, unlike a missing pet,
// which is hidden.
void LobbyWindowManager::UpdatePrincessDress() {
    const int costume = Main::m_CharacterManager->m_CurPrincessCostumIndex;
    if (const auto* dress = Main::m_GameTableManager->Find_MIX_Table(costume))
        m_LobbyPrincessCostumInfo->SetData(*dress);
}

void LobbyWindowManager::UpdatePetDress() {
    const PetTable* pet = Main::m_GameTableManager->Find_PET_Table(Main::m_UserData->iSelectedPetIndex);
    if (pet) m_LobbyPetCostumInfo->SetData(*pet);
    m_LobbyPetCostumInfo->SetActive(pet != nullptr);
}

// Turns the falling server value into a rising gauge: 250 fills the bar to 0.75 and writes
// "750/1000". The division is done in double, as whole numbers would lose the fraction, and the
// subtraction in 64 bits, so that no int value can overflow it. Values outside 0 to 1000 are
// passed on without clamping.
void LobbyWindowManager::SetBoxGaugeValue(int value) {
    m_BoxGauge->SetValue(1 - static_cast<double>(value) / kGiftGaugeSteps);
    m_GiftGaugeValueLabel->SetText(
        Format("{0}/{1}", kGiftGaugeSteps - static_cast<std::int64_t>(value), kGiftGaugeSteps));
}

void LobbyWindowManager::ShowFaceBookRubyEventBtn(int state) { FindNode(HubId::kEventCode).SetActive(state != 1); }

void LobbyWindowManager::UpdateEventTime() {
    LogDebug("UpdateEventTime {0}", Main::m_UserData->m_isEventTime);
    FindNode(HubId::kEventTime).SetActive(Main::m_UserData->m_isEventTime == 1);
}

// Slots without a hero, or whose hero has no table row, are passed over, so a caller may use both
// pointers of the slot it gets.
LobbyCharSlot* LobbyWindowManager::GetTalkChar(ArmyType type) const {
    for (LobbyCharSlot* slot : m_CurCharSlot) {
        const HeroPtr& hero = slot->m_pCharInvenData;
        if (hero && hero->pCHT && hero->pCHT->m_ArmyType == type) return slot;
    }
    return nullptr;
}

/// The free ticket's clock is the device's, so it runs through battles and pauses.
void LobbyWindowManager::Update() {
    UserData& data = *Main::m_UserData;
    // While this is false, m_LastCheckTime stays where it is, so the first count afterwards adds
    // the whole span since the login or the last count.
    if (!data.GetiTimeRaidTicketLastGetTime) return;
    const double now = GetPorts().m_Clock.Now();
    // Adds the time since the previous count and moves the mark in one step. After a pause the
    // next frame adds the whole gap at once.
    data.iTimeRaidTicketLastGetTime += now - std::exchange(m_LastCheckTime, now);

    // The time is counted every frame, but the label and the request are handled about once a
    // second.
    m_fUpdateTime -= DeltaTime();
    if (m_fUpdateTime > 0) return;
    m_fUpdateTime = 1;
    if (data.iTimeRaidTicketLastGetTime < kFreeTicketSeconds) {
        // With 125 seconds left the label reads "02:05".
        const int left = ToInt(kFreeTicketSeconds - data.iTimeRaidTicketLastGetTime);
        m_TimeTicketLeftTimeLabel->SetText(Format("{0:00}:{1:00}", left / 60 % 60, left % 60));
    } else if (!std::exchange(m_SendGetTimeTicketPacket, true)) {
        // The condition raises the flag as it tests it, so later passes send nothing until a reply
        // row or the callback given to Send lowers it.
        Start(REQ_gettimeticket());
    }
}

// The callback lowers the flag, which lets Update ask again on a later pass.
Routine LobbyWindowManager::REQ_gettimeticket() {
    return Main::m_PHPServerLayer->Send("gettimeticket", {}, kSilent, [this] { m_SendGetTimeTicketPacket = false; });
}

void LobbyWindowManager::RES_gettimeticket(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int tickets = row.Int(1);
        // The server's seconds replace those counted here, and Update goes on from them. A value
        // below kFreeTicketSeconds brings the countdown back.
        Main::m_UserData->iTimeRaidTicketLastGetTime = row.Double(2);
        // The lambda holds its own copy of the count, so it does not depend on the row if it runs
        // later.
        Main::m_RewardTextManager->InLobby([tickets] { Main::m_UserData->m_RaidTicketController.SetValue(tickets); });
        m_SendGetTimeTicketPacket = false;
    });
}

Routine LobbyWindowManager::REQ_ChangeGiftBoxToggle(bool on) {
    return Main::m_PHPServerLayer->Send("changegiftboxtoggle",
                                        [on](RequestPacket& keys) { keys.Add("GiftBoxToggle", on ? 1 : 0); });
}

/// The toggle keeps the state that the player gave it.
void LobbyWindowManager::RES_ChangeGiftBoxToggle(const ReplyPacket& reply) { Refused(reply); }

Routine LobbyWindowManager::REQ_GetServerTime() { return Main::m_PHPServerLayer->Send("getservertime"); }

void LobbyWindowManager::RES_GetServerTime(const ReplyPacket& reply) {
    if (!Refused(reply)) Main::SetServerTime(reply.Row().Double(1));
}

}  // namespace crownlane
