/*
 * Plays a running chest game: it sends the dials' digits as a try and redraws from the answer.
 * m_PlayResultList holds the tries as raw text, and UpdateWindow rebuilds the rows, the dials, the
 * state line and the button from it together with m_LeftTryCnt and m_Clear. Whoever changes those
 * fields must redraw afterwards; init does not, so OpenWindow has to follow it.
 */
#include "shop/PWChestPlayWindow.h"

#include "base/Parse.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"

namespace crownlane {

namespace {

constexpr int kScrollId = 4302;
constexpr int kGridId = 4303;
constexpr int kTemplateId = 4399;
constexpr int kFirstDialId = 4304;
constexpr int kTryId = 4312;
constexpr int kStateId = 4313;
constexpr int kWon = 1;

}  // namespace

// "1,2,3,4,2,0,1,0" reads as the digits 1 2 3 4 with the hints 2 0 1 0. A piece that is not a
// number rejects the whole try, while pieces after the eighth are ignored.
std::optional<std::array<int, 8>> ReadTryResult(std::string_view result) {
    const auto pieces = Split(result, ',');
    std::array<int, 8> fields{};
    if (pieces.size() < fields.size()) return std::nullopt;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::optional<int> number = ParseInt(pieces[i]);
        if (!number) return std::nullopt;
        fields[i] = *number;
    }
    return fields;
}

void PWChestPlayWindow::InitGUI() {
    m_Slots.InitGUI(*this, kScrollId, kGridId, kTemplateId);
    for (int i = 0; i < std::ssize(m_PasswardChestPlayingbtns); ++i) {
        m_PasswardChestPlayingbtns[i] = &FindNode(kFirstDialId + i).Add<PasswardChestPlayingbtn>();
    }
    m_LeftTryCntLabel = &Find<Label>(kStateId);
    m_TryBtn = &Find<Button>(kTryId);
    Handle("ClickTryBtn", [this] { ClickTryBtn(); });
    ResetDials();
}

void PWChestPlayWindow::Update() { m_Slots.Settle(GetTime().m_RealDelta); }

void PWChestPlayWindow::init(int leftTryCnt, int maxTryCnt, std::string_view log) {
    m_LeftTryCnt = leftTryCnt;
    m_MaxTryCnt = maxTryCnt;
    m_PlayResultList.clear();
    const auto pieces = Split(log, '^');
    // The loop starts at 1 because piece 0 is what stands before the first "^": "^a^b" splits into
    // an empty piece, "a" and "b".
    for (size_t i = 1; i < pieces.size(); ++i) m_PlayResultList.emplace_back(pieces[i]);
    m_Clear = false;
    ResetDials();
}

void PWChestPlayWindow::ResetDials() {
    for (int i = 0; i < std::ssize(m_PasswardChestPlayingbtns); ++i) {
        // The dials are null until InitGUI has made them, and the test lets init run before that.
        // Each dial starts unlocked on its own position, so together they read 0, 1, 2, 3.
        if (m_PasswardChestPlayingbtns[i]) m_PasswardChestPlayingbtns[i]->SetLastState(i, 0);
    }
}

void PWChestPlayWindow::OpenWindow() {
    UpdateWindow();
    Window::OpenWindow();
}

void PWChestPlayWindow::UpdateWindow() {
    m_Slots.ClearList();
    int number = 0;
    for (const std::string& result : m_PlayResultList) {
        // Counted before the test, so later rows keep their own numbers: if the second of three
        // tries is unreadable, the rows show 1 and 3.
        ++number;
        // A try that the server sent short draws no row, and leaves the dials alone.
        if (!ReadTryResult(result)) continue;
        // SetData also sets the dials, so going from oldest to newest leaves them with the digits
        // and locks of the last readable try.
        m_Slots.GetEmptySlot().SetData(number, result);
    }
    // m_Clear is tested first, since a win on the last try also leaves no tries and would
    // otherwise show as failed.
    const int state = m_Clear            ? Text::ChestStateOpened
                      : m_LeftTryCnt > 0 ? Text::ChestStateGuessing
                                         : Text::ChestStateFailed;
    m_LeftTryCntLabel->SetText(ErrorList::GetErrorText(state));
    m_TryBtn->SetEnabled(!m_Clear && m_LeftTryCnt > 0);
    CommonFuctions::ActiveSubBtnState(*m_TryBtn);
    m_Slots.Drawn();
}

std::string PWChestPlayWindow::GetCurTryPasswordString() const {
    std::vector<int> digits;
    for (const PasswardChestPlayingbtn* dial : m_PasswardChestPlayingbtns) digits.push_back(dial->m_CurNum);
    return Join(digits, ",");
}

Routine PWChestPlayWindow::REQ_TryPasswordChest() {
    return Main::m_PHPServerLayer->Send(
        "trypasswordchest", [this](RequestPacket& keys) { keys.Add("ClientPassword", GetCurTryPasswordString()); });
}

void PWChestPlayWindow::RES_TryPasswordChest(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) return ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        const int left = row.Int(1);
        const std::string& result = row.Text(2);
        const bool won = row.Int(3) == kWon;
        const int prize = row.Int(4);
        m_LeftTryCnt = left;
        m_PlayResultList.push_back(result);
        if (won) {
            ShowText(Text::ChestOpened, prize);
            m_Clear = true;
        } else if (m_LeftTryCnt <= 0) {
            ShowText(Text::ChestStaysShut);
        }
    });
    // The redraw waits until the rows are stored, so the new try, the state line and the button
    // change together.
    UpdateWindow();
}

}  // namespace crownlane
