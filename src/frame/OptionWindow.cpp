/*
 * Restores options, auto-toggles and shown tutorials from comma-separated local files and writes
 * each back at its own moment: options when the window closes, auto-toggles on SaveAutoToggles,
 * tutorials right after a talk. InitGUI must run before OnStart, because it creates the option
 * rows whose defaults the file then overrides. A server move goes from the button to a message
 * box, whose Yes sends the request that RES_moveserver answers.
 */
#include "frame/OptionWindow.h"

#include "base/Parse.h"
#include "base/Settings.h"
#include "engine/ports/Device.h"
#include "engine/ports/GameServices.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "frame/FileIO.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "frame/gui/UI_IDManager.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

// The option rows take consecutive ids in the order of OptionTypeIndex: ChatColor, at index 11, is
// 5321. One more option would land on 5322, which the maker page's button uses.
constexpr int kFirstLineId = 5310;
constexpr int kMakerPageId = 5322;
constexpr int kRecommendCodeId = 5323;
constexpr int kCommunityPageId = 5324;
constexpr int kReviewId = 5325;
constexpr int kSecurityCodeId = 5326;
constexpr int kMoveServerId = 5327;
constexpr int kKoreanId = 5328;
constexpr int kEnglishId = 5329;
constexpr int kJapaneseId = 5330;
/// On the battle screen.
constexpr int kFirstAutoToggleId = 8560;
constexpr int kAutoToggleCount = 4;

constexpr int kFirstFixedText = 20000;
constexpr int kLastFixedText = 20808;
constexpr int kNewestServer = Settings::kServerCount - 1;

/// Calls `set(position, isOn)` for each sound element of a file of flags.
void ReadFlags(std::string_view file, int count, const std::function<void(int, bool)>& set) {
    const std::string line = Main::m_FileIO->readStringFromFile(file).value_or("");
    const auto elements = Split(line, ',');
    // The shorter of file and count ends the loop, so flags that a short file lacks keep their
    // defaults. An element that is no number is skipped without shifting the rest: "1,x,0" turns
    // flag 0 on and flag 2 off, and leaves flag 1 alone.
    for (int position = 0; position < count && position < std::ssize(elements); ++position) {
        if (const auto number = ParseInt(elements[position])) set(position, *number == 1);
    }
}

std::string FlagsText(int count, const std::function<bool(int)>& isOn) {
    std::vector<int> flags(count);
    for (int position = 0; position < count; ++position) flags[position] = isOn(position);
    return Join(flags, ",");
}

Toggle* AutoToggle(int slot) { return UI_IDManager::FindInID<Toggle>(kFirstAutoToggleId + slot); }

}  // namespace

void OptionWindow::InitGUI() {
    for (int index = 0; index < kOptionCount; ++index) {
        const auto option = static_cast<OptionTypeIndex>(index);
        OptionLine& line = *(m_OptionLines[index] = &FindNode(kFirstLineId + index).Add<OptionLine>());
        line.m_OptionTypeIndex = option;
        // These defaults last where the "Option" file has no usable element for the row.
        line.SetIntValue(option != OptionTypeIndex::LowCPU && option != OptionTypeIndex::AutoLock5Grade);
    }
    Bind(kMakerPageId, &OptionWindow::ClickQuillmothGames);
    Bind(kCommunityPageId, &OptionWindow::ClickQA);
    Bind(kReviewId, &OptionWindow::ClickReview);
    Bind(kMoveServerId, &OptionWindow::ClickMoveServer);
    Bind(kKoreanId, &OptionWindow::ClickKor);
    Bind(kEnglishId, &OptionWindow::ClickEng);
    Bind(kJapaneseId, &OptionWindow::ClickJap);
    // The language index is an offset from the Korean button, so the three ids must stay
    // consecutive and in index order: index 1 turns on 5329.
    Find<Toggle>(kKoreanId + Main::m_UserData->m_SelectedLanguageIndex).SetOn(true);

    Main::m_MessageBoxManager->OnYes(GameMessageType::MoveServer, [this] { Start(REQ_MoveServer()); });
    Main::m_PHPServerLayer->On("moveserver", *this, &OptionWindow::RES_moveserver);
    InitVoidDefaultText();
}

void OptionWindow::InitVoidDefaultText() {
    // Numbers without a label on screen are passed over, so the range of 809 may have gaps.
    for (int number = kFirstFixedText; number <= kLastFixedText; ++number) {
        if (auto* label = UI_IDManager::FindInID<Label>(number)) label->SetText(ErrorList::GetErrorText(number));
    }
}

void OptionWindow::OnStart() {
    ReadFlags("Option", kOptionCount, [this](int index, bool isOn) { m_OptionLines[index]->SetIntValue(isOn); });
    ReadFlags("AutoToggle", kAutoToggleCount, [](int slot, bool isOn) {
        if (Toggle* toggle = AutoToggle(slot)) toggle->SetOn(isOn);
    });
    // The count is the array's 30 places, not the 14 tutorial types, so a new type does not change
    // the length of the file.
    ReadFlags("Tutorial", std::ssize(m_ShowedTutorial), [this](int type, bool isOn) { m_ShowedTutorial[type] = isOn; });
    GetPorts().m_Device.SetFrameRate(kFramesPerSecond);
}

void OptionWindow::OpenWindow() {
    Window::OpenWindow();
    const UserData& data = *Main::m_UserData;
    Find<Label>(kRecommendCodeId).SetText(FormatText(Text::RecommendationCode, data.m_UserInfo.m_RecomCode));
    Find<Label>(kSecurityCodeId).SetText(Format("UDID : {0}", data.m_UserInfo.m_SecurityCode));
    // The service has the last word on sign-in, whatever the file or an earlier click left in the
    // row.
    m_OptionLines[static_cast<size_t>(OptionTypeIndex::GoogleLogin)]->SetIntValue(
        GetPorts().m_GameServices.IsSignedIn());
    FindNode(kMoveServerId).SetActive(data.m_SelectedServerIndex != kNewestServer);
}

void OptionWindow::CloseWindow() {
    Window::CloseWindow();
    Main::m_FileIO->writeStringToFile(GetOptionString(), "Option");
    // The row's click changes only its flag, so the music follows the BGM option here, on closing.
    // Music that is already playing is not restarted.
    Main::m_SFXManager->ActiveBGM(GetOptionOnOffState(OptionTypeIndex::BGM));
}

bool OptionWindow::GetOptionOnOffState(OptionTypeIndex option) const {
    const OptionLine* line = m_OptionLines[static_cast<size_t>(option)];
    // A row that InitGUI has not created yet reads as off, so this may be asked early;
    // GetOptionString has no such check and needs the rows.
    return line && line->m_isEnable;
}

std::string OptionWindow::GetOptionString() const {
    return FlagsText(kOptionCount, [this](int index) { return m_OptionLines[index]->m_isEnable; });
}

std::string OptionWindow::GetAutoToggleString() const {
    // A toggle that is not found is written as 0, which keeps the later slots in position.
    return FlagsText(kAutoToggleCount, [](int slot) { return AutoToggle(slot) && AutoToggle(slot)->IsOn(); });
}

std::string OptionWindow::GetTutorialString() const { return Join(m_ShowedTutorial, ","); }

void OptionWindow::SaveAutoToggles() const { Main::m_FileIO->writeStringToFile(GetAutoToggleString(), "AutoToggle"); }

void OptionWindow::ShowTutorialTalk(TutorialType type, bool pass) {
    const auto index = static_cast<int>(type);
    if (m_ShowedTutorial[index] && !pass) return;
    // The tutorial's number is also its offset in the stage table: EQUIP, number 3, takes its talk
    // from kFirstTutorialTalkFloor + 3.
    const StageStateTable* row = Main::m_GameTableManager->Find_SST_Table(kFirstTutorialTalkFloor + index);
    if (row && Main::m_Hooks.m_ShowTutorialTalk) {
        Main::m_Hooks.m_ShowTutorialTalk(row->StageIntroTalk[Main::m_UserData->m_SelectedLanguageIndex]);
    }
    m_ShowedTutorial[index] = true;
    // Written at once rather than on closing, so the mark outlives a game that ends with this
    // window never opened.
    Main::m_FileIO->writeStringToFile(GetTutorialString(), "Tutorial");
}

// Labels already filled by InitVoidDefaultText keep their text, while code that reads the index at
// the time of use, such as ShowTutorialTalk, follows the new language immediately.
void OptionWindow::ChangeLanguage(Language language) {
    ShowText(Text::LanguageNeedsRestart);
    Main::m_UserData->m_SelectedLanguageIndex = language;
    StoreLanguage(language);
}

void OptionWindow::ClickQA() { GetPorts().m_Device.OpenAddress(Main::m_Settings->m_CommunityPage); }
void OptionWindow::ClickReview() { GetPorts().m_Device.OpenAddress(Main::m_Settings->m_StorePage); }
void OptionWindow::ClickQuillmothGames() { GetPorts().m_Device.OpenAddress(Main::m_Settings->m_MakerPage); }

void OptionWindow::ClickMoveServer() {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::MoveServer, ErrorList::GetErrorText(Text::AskMoveServer));
}

Routine OptionWindow::REQ_MoveServer() { return Main::m_PHPServerLayer->Send("moveserver"); }

void OptionWindow::RES_moveserver(const ReplyPacket& reply) {
    if (!Refused(reply)) ShowText(Text::ServerMoved);
}

}  // namespace crownlane
