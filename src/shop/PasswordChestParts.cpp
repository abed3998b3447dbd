/*
 * Holds the dials of the chest's code and the rows of its history. A row's SetData splits a try
 * into digits and hints, gives each pair to its own number cell, and passes the same pair to the
 * matching dial of the play window. Drawing a row therefore changes what the player will send
 * next, and the row drawn last decides.
 */
#include "shop/PasswordChestParts.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "shop/PWChestPlayWindow.h"

namespace crownlane {

namespace {

// These are the hint values of a try. Each one colours a history cell, but only kRight locks a
// dial.
constexpr int kRight = 2;
constexpr int kElsewhere = 1;
constexpr int kAbsent = 0;
constexpr int kCodeLength = 4;
constexpr Color kGreen{0, 255, 0, 255};

}  // namespace

void PasswardChestPlayingbtn::Awake() {
    m_NumLabel = &FindPart<Label>(GetNode(), "Num");
    m_UpBtn = &FindPart<Button>(GetNode(), "Up");
    m_DownBtn = &FindPart<Button>(GetNode(), "Down");
    m_UpBtn->OnClick([this] { ClickUpBtn(); });
    m_DownBtn->OnClick([this] { ClickDownBtn(); });
    ShowNum();
}

void PasswardChestPlayingbtn::SetLastState(int num, int state) {
    // A dial shows one digit, whatever a reply claims.
    m_CurNum = num >= 0 && num <= 9 ? num : 0;
    m_LastState = state;
    // A locked dial keeps its digit for the next try, as neither button can change it. Any other
    // hint unlocks it again.
    const bool locked = state == kRight;
    m_UpBtn->SetEnabled(!locked);
    m_DownBtn->SetEnabled(!locked);
    m_NumLabel->SetColor(locked ? kGreen : kWhite);
    ShowNum();
}

void PasswardChestPlayingbtn::ClickUpBtn() {
    m_CurNum = (m_CurNum + 1) % 10;
    ShowNum();
}

void PasswardChestPlayingbtn::ClickDownBtn() {
    // Adding 9 steps down by one modulo 10: 0 becomes 9 and 5 becomes 4. Subtracting 1 would turn
    // 0 into -1, because % keeps the sign in C++.
    m_CurNum = (m_CurNum + 9) % 10;
    ShowNum();
}

void PasswardChestPlayingbtn::ShowNum() { m_NumLabel->SetText(Format("{0}", m_CurNum)); }

void PasswordChestPalySlotNumber::Awake() {
    m_ColorBG = &FindPart<Sprite>(GetNode(), "BG");
    m_NumLabel = &FindPart<Label>(GetNode(), "Num");
}

void PasswordChestPalySlotNumber::Init(int num, int state) {
    m_NumLabel->SetText(Format("{0}", num));
    switch (state) {
        case kAbsent:
            m_ColorBG->SetColor({255, 0, 0, 255});
            m_NumLabel->SetColor(kBlack);
            break;
        case kElsewhere:
            m_ColorBG->SetColor({247, 148, 29, 255});
            m_NumLabel->SetColor(kBlack);
            break;
        case kRight:
            // An alpha of 0 hides the background, leaving just the green digit.
            m_ColorBG->SetColor({0, 0, 0, 0});
            m_NumLabel->SetColor(kGreen);
            break;
        default: break;
    }
}

void PasswordChestPalySlot::Awake() {
    m_CurMaxCntLabel = &FindPart<Label>(GetNode(), "Count");
    for (int i = 0; i < kCodeLength; ++i) {
        m_PasswordChestPalySlotNumbers[i] = &GetNode().Find(Format("N{0}", i + 1))->Add<PasswordChestPalySlotNumber>();
    }
}

void PasswordChestPalySlot::SetData(int iCnt, std::string_view state) {
    const auto read = ReadTryResult(state);
    if (!read) return;
    const std::array<int, 8>& fields = *read;
    PWChestPlayWindow& window = *Main::m_PWChestPlayWindow;
    for (int i = 0; i < kCodeLength; ++i) {
        const int digit = fields[i];
        // The hints follow the four digits, so digit 0 pairs with field 4 and digit 3 with field
        // 7.
        const int hint = fields[i + kCodeLength];
        m_PasswordChestPalySlotNumbers[i]->Init(digit, hint);
        window.m_PasswardChestPlayingbtns[i]->SetLastState(digit, hint);
    }
    m_CurMaxCntLabel->SetText(Format("{0} / {1}", iCnt, window.m_MaxTryCnt));
}

}  // namespace crownlane
