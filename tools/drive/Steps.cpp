/*
 * Runs one line of a script. The first word picks a handler from a table, and the handler takes
 * its own words from the rest of the line and works on the driver, the account on the server or
 * the wiretap. What does not hold is thrown as `StepFailed`, and so are words left over, though by
 * then the step has acted. Remembered texts pass between steps through the driver and, if one is
 * set, a notes file. Changes to a reply are handed to the wiretap by a step of their own, ahead of
 * the request they are meant for.
 */
#include "tools/drive/Steps.h"

#include <fnmatch.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <regex>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Settings.h"
#include "engine/inspect/Inspect.h"
#include "engine/inspect/ScreenCheck.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "lobby/Lobby.h"
#include "net/UserData.h"
#include "platform/draw/OffscreenCanvas.h"
#include "server/LocalServer.h"
#include "server/core/Backend.h"
#include "server/core/Call.h"
#include "shop/DayRawardWindow.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Wiretap.h"

namespace crownlane {
namespace {

constexpr const char* kGuestButton = "1042";
/// The close button of the login rewards' calendar.
constexpr const char* kDayRewardClose = "4101";
/// The login window's server buttons, from the first server on.
constexpr std::array<const char*, Settings::kServerCount> kServerButtons{"1021", "1022", "1023",
                                                                         "1024", "1025", "1027"};
constexpr double kDefaultBoundSeconds = 30;
constexpr double kExpectSeconds = 3;
constexpr double kTalkStartSeconds = 3;
constexpr double kTalkTapSeconds = 0.2;
constexpr int kMostTalkTaps = 500;

/// The words of a step, taken from the left.
class Words {
public:
    explicit Words(std::string_view line) : m_Rest(Trim(line)) {}

    bool AreLeft() const { return !m_Rest.empty(); }
    // Leaves nothing behind, so RunStep finds no words too many. Spaces inside the text stay as
    // written.
    std::string Rest() { return std::string(std::exchange(m_Rest, {})); }

    std::string Word() {
        if (!AreLeft()) throw StepFailed("a word is missing");
        // Without a space, find gives npos and the word is all that is left. Only a space ends a
        // word; a tab does not.
        std::string word(m_Rest.substr(0, m_Rest.find(' ')));
        m_Rest = Trim(m_Rest.substr(word.size()));
        return word;
    }

    // Whole numbers come through a float too, which holds each of them exactly only up to
    // 16777216.
    float Number() {
        const std::string word = Word();
        if (const auto number = ParseFloat(word)) return *number;
        throw StepFailed(word + " is not a number");
    }

private:
    // Points into the line given to the constructor, which must outlive this object. It is trimmed
    // after each word, so empty means that no word is left.
    std::string_view m_Rest;
};

void Print(const Driver& driver, std::string_view text) {
    // Flushed at once, so that the output is out before a later step can fail.
    if (std::ostream* output = driver.Options().m_Output) *output << text << std::flush;
}

// Settles after the tap, so that the next step meets the screen that the tap led to.
void Tap(Driver& driver, std::string_view address) {
    driver.Tap(driver.Reach(address));
    driver.Settle();
}

void Login(Driver& driver, Words& words) {
    const int server = words.AreLeft() ? ToInt(words.Number()) : 1;
    // Servers count from 1 and the array from 0, so this also keeps the index below in range:
    // `login 3` presses "1023".
    if (server < 1 || server > Settings::kServerCount) throw StepFailed(Format("there is no server {0}", server));
    Tap(driver, kGuestButton);
    Tap(driver, kServerButtons[server - 1]);
    // Both must hold, because the state can leave the login while loading still goes on.
    const auto isIn = [&] { return Main::m_Lobby->GetState() != LOBBYSTATE::LOGIN && !driver.IsLoading(); };
    if (!driver.PlayUntil(isIn, kDefaultBoundSeconds)) throw StepFailed("the game stays at the title");
    driver.Settle();
    // A server that runs apart turns its days by the real clock, so a pair's later script may log in on a new day
    // and be shown that day's reward, which the script cannot foresee; the player closes it and goes on.
    if (driver.SharesServer() && Main::m_DayRawardWindow->m_isVisible) Tap(driver, kDayRewardClose);
}

void Drag(Driver& driver, Words& words) {
    const Vec2 from = driver.Reach(words.Word());
    const Vec2 screen = driver.GetScene().ScreenSize();
    // Distances are in units of the design size, and the tighter side sets the scale. On a screen
    // with half the design's width and its full height, 100 units are 50 pixels.
    const float pixelsPerUnit = std::min(screen.x / kDesignWidth, screen.y / kDesignHeight);
    // Braces evaluate from left to right, so x is read before y; as arguments in parentheses the
    // two could swap.
    const Vec2 distance{words.Number(), words.Number()};
    driver.Drag(from, from + distance * pixelsPerUnit);
    driver.Settle();
}

void Zoom(Driver& driver, Words& words) {
    const Vec2 at = driver.Reach(words.Word());
    driver.GetScene().PushInput({InputEvent::Kind::Wheel, at, words.Number()});
    // Runs a single frame and does not settle, so what the zoom sets moving may still be under way
    // at the next step.
    driver.Frame();
}

/// Changes the account of the player who is logged in, on the server only.
void ChangeAccount(Driver& driver, const std::function<void(server::Call&)>& change) {
    const auto userID = ParseInt(Main::m_UserData->m_UserInfo.m_ID);
    if (!userID) throw StepFailed("nobody is logged in");
    // GetServer throws when the server runs apart, so `cleared`, `entered` and `code` work only
    // with the server inside the driver.
    driver.GetServer().GetBackend().Act(*userID, change);
}

void Cleared(Driver& driver, Words& words) {
    const int normal = ToInt(words.Number());
    const int elite = ToInt(words.Number());
    ChangeAccount(driver, [&](server::Call& call) {
        // The account holds one less than the script says: `cleared 5 3` stores 4 and 2. Both
        // numbers are read beforehand, so a bad second one changes nothing.
        call.account.m_Progress.m_MaxClearNormalStage = normal - 1;
        call.account.m_Progress.m_MaxClearEliteStage = elite - 1;
    });
}

void Entered(Driver& driver, Words& words) {
    const int area = ToInt(words.Number());
    const int count = ToInt(words.Number());
    // Area and count are passed on as written, without the one less of `cleared`.
    ChangeAccount(driver, [&](server::Call& call) { call.account.m_Today.m_EliteEntries.Set(area, count); });
}

void Code(Driver& driver, Words& words) {
    const std::string code = words.Word();
    // Set inside the change and checked after Act, so that the failure is not thrown through the
    // backend. This relies on Act running the change before it returns.
    bool open = false;
    ChangeAccount(driver, [&](server::Call& call) {
        server::PasswordChest& chest = call.account.m_Rewards.m_Chest;
        open = chest.m_TriesLeft > 0;
        if (open) chest.m_Code = code;
    });
    if (!open) throw StepFailed("no password chest is open");
}

void Type(Driver& driver, Words& words) {
    const std::string address = words.Word();
    driver.Tap(driver.Reach(address));
    // Asks what has the focus after the tap, not what the address names, so the address may also
    // be that of something around the field. No focus at all fails the same check.
    const auto* input = dynamic_cast<TextInput*>(driver.GetScene().GetInputRouter().Focused());
    if (!input) throw StepFailed("it takes no text");
    // The caret may stand anywhere after the tap; from the end, backspaces reach the whole text.
    driver.Press(Key::End);
    // The length is taken once, before the first press, because the text shrinks with each one.
    for (size_t left = input->Text().size(); left > 0; --left) driver.Press(Key::Backspace);
    // With no text given, the step just clears the field.
    driver.Type(words.Rest());
}

void Submit(Driver& driver, Words& words) {
    Type(driver, words);
    driver.Press(Key::Enter);
    driver.Settle();
}

void Skip(Driver& driver, Words& words) {
    if (driver.SharesServer()) throw StepFailed("the server runs apart, on the real clock");
    // Runs no frames itself, unlike `wait`, which plays the time through.
    driver.GetClock().Advance(words.Number());
}

void Back(Driver& driver, Words&) {
    driver.Press(Key::Back);
    driver.Settle();
}

/// In a wanted text "*" stands for anything, and "@129" for that numbered text with any arguments.
bool Matches(std::string wanted, const std::string& shown) {
    // Only a number after the "@" makes it a numbered text; "@home" is compared as it stands.
    if (const auto number = wanted.starts_with('@') ? ParseInt(wanted.substr(1)) : std::nullopt) {
        static const std::regex kArgument(R"(\{\d[^}]*\})");
        static const std::regex kTag(R"(\[([0-9a-fA-F]{6}|-|/?[a-z]{1,3})\])");
        // Arguments become wildcards and then colour and style tags go: "[ff0000]{0} of {1}[-]"
        // turns into "* of *".
        wanted = std::regex_replace(std::regex_replace(ErrorList::GetErrorText(*number), kArgument, "*"), kTag, "");
    }
    // The backslash must come first, or the ones added for "[" and "?" would be escaped again. "*"
    // is left out because it is the wildcard.
    for (const char* special : {"\\", "[", "?"}) wanted = ReplaceAll(wanted, special, std::string("\\") + special);
    // Line breaks count as spaces, since a step is one line and cannot hold a break. Without
    // flags, "*" also matches slashes, so it works in web addresses.
    return fnmatch(ReplaceAll(wanted, "\n", " ").c_str(), ReplaceAll(shown, "\n", " ").c_str(), 0) == 0;
}

void WaitFor(Driver& driver, Words& words, bool shown) {
    const std::string address = words.Word();
    const double bound = words.AreLeft() ? words.Number() : kDefaultBoundSeconds;
    // Serves both `until` and `gone`: the wait ends once the widget's showing agrees with `shown`.
    if (!driver.PlayUntil([&] { return driver.Shows(address) == shown; }, bound)) {
        throw StepFailed(Format("it is still {0} after {1} s", shown ? "not shown" : "shown", bound));
    }
    driver.Settle();
}

bool IsTalking() { return Main::m_TalkWindowManager.IsOpen(); }

void Talk(Driver& driver, Words&) {
    if (!driver.PlayUntil(IsTalking, kTalkStartSeconds)) throw StepFailed("no talk is open");
    for (int taps = 0; IsTalking(); ++taps) {
        // Checked before the tap, so 500 taps are made at most. Each is followed by up to 0.2 s
        // for the talk to close, which bounds these waits at 100 s.
        if (taps == kMostTalkTaps) throw StepFailed("the talk does not end");
        driver.Tap(driver.GetScene().ScreenSize() * 0.5f);
        driver.PlayUntil([] { return !IsTalking(); }, kTalkTapSeconds);
    }
    driver.Settle();
}

void Expect(Driver& driver, Words& words) {
    const std::string address = words.Word();
    // With nothing after the address, only an empty text matches.
    const std::string wanted = words.Rest();
    // Looks the widget up anew for each reading, as the game may have replaced it between frames.
    const auto shown = [&] { return ShownText(driver.Shown(address)); };
    // Read before the wait, because the failure quotes this first text and not the last one.
    const std::string first = shown();
    if (!driver.PlayUntil([&] { return Matches(wanted, shown()); }, kExpectSeconds)) {
        throw StepFailed(Format("it reads \"{0}\"", first));
    }
}

void Disabled(Driver& driver, Words& words) {
    const Button* button = driver.Shown(words.Word()).Get<Button>();
    if (!button) throw StepFailed("it is no button");
    if (button->IsEnabled()) throw StepFailed("it is enabled");
    // Being disabled is not enough: the player must see it, by a tint other than white or by a
    // face of its own.
    if (button->LookTint() == kWhite && !button->HasDisabledFace())
        throw StepFailed("it is drawn as if it were enabled");
}

void Opened(Driver& driver, Words& words) {
    const std::string wanted = words.Rest();
    // Taken before it is compared, so the address is used up even when it does not match, and a
    // second `opened` needs a new one.
    const std::string opened = driver.TakeOpenedAddress();
    if (opened.empty()) throw StepFailed("no address was opened");
    if (!Matches(wanted, opened)) throw StepFailed(Format("it opened \"{0}\"", opened));
}

void Shared(Driver& driver, Words& words) {
    const std::string wanted = words.Rest();
    const std::string shared = driver.TakeSharedText();
    if (shared.empty()) throw StepFailed("no text was shared");
    if (!Matches(wanted, shared)) throw StepFailed(Format("it shared \"{0}\"", shared));
}

/// A note to a line: the address, a tab and the text, its line breaks and backslashes escaped.
std::string NoteLine(const std::string& address, const std::string& text) {
    // Backslashes are doubled first; the other way round, the one that stands for a line break
    // would be doubled too and read back as plain text.
    return address + '\t' + ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\n", "\\n") + '\n';
}

std::string Unescaped(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            // Takes the escaped character along with its backslash, so two backslashes and an n
            // give one backslash and an n, not a line break. A single backslash at the very end is
            // kept.
            plain += text[++i] == 'n' ? '\n' : text[i];
        } else {
            plain += text[i];
        }
    }
    return plain;
}

/// What the notes file holds, over what this run remembered.
void ReadNotes(Driver& driver) {
    const std::optional<std::string> notes = ReadFile(driver.Options().m_NotesFile);
    // Having no notes is no failure, as the first `remember` comes before the file is written.
    if (!notes) return;
    for (const std::string_view line : Split(*notes, '\n')) {
        // A line without a tab, such as an empty one, is passed over. Only the first tab divides,
        // so the text may hold tabs of its own.
        const size_t tab = line.find('\t');
        if (tab != line.npos) driver.m_Remembered[std::string(line.substr(0, tab))] = Unescaped(line.substr(tab + 1));
    }
}

void Remember(Driver& driver, Words& words) {
    const std::string address = words.Word();
    const std::filesystem::path& file = driver.Options().m_NotesFile;
    // The file is written whole below, so its notes are read first to carry over what another
    // player has added. The new reading comes after that and wins for its own address.
    if (!file.empty()) ReadNotes(driver);
    driver.m_Remembered[address] = ShownText(driver.Shown(address));
    if (file.empty()) return;
    std::string notes;
    for (const auto& [noted, text] : driver.m_Remembered) notes += NoteLine(noted, text);
    if (!ReplaceFile(file, notes)) throw StepFailed(Format("cannot write {0}", file.string()));
}

/// With a second widget, that one must read what the first one read.
void Same(Driver& driver, Words& words) {
    const std::string address = words.Word();
    // `same 12 34` wants widget 34 to read what was remembered of 12; a single address stands for
    // both.
    const std::string reading = words.AreLeft() ? words.Word() : address;
    // Read again at each `same`, so that what another player has noted in the meantime counts.
    if (!driver.Options().m_NotesFile.empty()) ReadNotes(driver);
    if (!driver.m_Remembered.contains(address)) throw StepFailed("nothing of it is remembered");
    const std::string& before = driver.m_Remembered[address];
    const auto shown = [&] { return ShownText(driver.Shown(reading)); };
    // Compared exactly and not through Matches, so a "*" in the remembered text is just a star.
    if (!driver.PlayUntil([&] { return shown() == before; }, kExpectSeconds)) {
        throw StepFailed(Format("it read \"{0}\", and now reads \"{1}\"", before, shown()));
    }
}

/// The first number in the text, its group separators left out.
std::optional<double> FirstNumber(const std::string& text) {
    static const std::regex kNumber(R"(-?\d[\d,]*(\.\d+)?)");
    std::smatch found;
    // "-1,234.5 gold" gives -1234.5, and "3 of 10" gives 3.
    if (!std::regex_search(text, found, kNumber)) return std::nullopt;
    return std::stod(ReplaceAll(found.str(), ",", ""));
}

/// Does not wait: the number must be below the bound at once.
void Under(Driver& driver, Words& words) {
    const std::string text = ShownText(driver.Shown(words.Word()));
    const double bound = words.Number();
    const std::optional<double> number = FirstNumber(text);
    // A text without a number fails too, and so does the bound itself: `under 12 100` holds for 99
    // but not for 100.
    if (!number || *number >= bound) throw StepFailed(Format("it reads \"{0}\"", text));
}

void Check(Driver& driver) {
    const std::vector<std::string> flaws = CheckScreen(driver.GetScene());
    // A type of its own lets a caller tell flaws from a step that failed, and the message lists
    // all flaws at once.
    if (!flaws.empty()) throw ScreenFlawed("the screen has flaws:\n  " + Join(flaws, "\n  "));
}

void Shot(Driver& driver, Words& words) {
    // The name is read even when no pictures are kept, or RunStep would find it left over.
    const std::filesystem::path file = driver.Options().m_ShotFolder / words.Word();
    if (!driver.Options().m_ShotFolder.empty()) {
        OffscreenCanvas& canvas = driver.GetCanvas();
        driver.GetScene().Draw(canvas.BeginFrame());
        // A folder that cannot be made is not reported here, since writing the picture into it
        // then fails with a message.
        std::error_code reportedBelow;
        std::filesystem::create_directories(file.parent_path(), reportedBelow);
        if (!canvas.Frame().WritePng(file)) throw StepFailed("cannot write " + file.string());
    }
    // Comes after the writing, so that a flawed screen still leaves its picture.
    Check(driver);
}

void Requests(Driver& driver, Words&) {
    for (const std::string& request : driver.GetWiretap().TakeRequests()) Print(driver, request + '\n');
}

void Replace(Driver& driver, Words& words) {
    const std::string command = words.Word();
    // The text is captured by value, because the reply may come long after this step and its words
    // are gone.
    driver.GetWiretap().ChangeNext(command, [text = words.Rest()](Wiretap::Reply& reply) { reply.m_Text = text; });
}

void Lose(Driver& driver, Words& words) {
    driver.GetWiretap().ChangeNext(words.Word(), [](Wiretap::Reply& reply) { reply.m_Lost = true; });
}

void Delay(Driver& driver, Words& words) {
    const std::string command = words.Word();
    const double seconds = words.Number();
    driver.GetWiretap().ChangeNext(command, [seconds](Wiretap::Reply& reply) { reply.m_DelaySeconds = seconds; });
}

// Plain function pointers are enough, as the lambdas here capture nothing.
const std::map<std::string, void (*)(Driver&, Words&)> kSteps{
    {"login", Login},
    {"tap", [](Driver& driver, Words& words) { Tap(driver, words.Word()); }},
    {"drag", Drag},
    {"zoom", Zoom},
    {"type", Type},
    {"submit", Submit},
    {"back", Back},
    {"wait", [](Driver& driver, Words& words) { driver.Play(words.Number()); }},
    {"skip", Skip},
    {"until", [](Driver& driver, Words& words) { WaitFor(driver, words, true); }},
    {"gone", [](Driver& driver, Words& words) { WaitFor(driver, words, false); }},
    {"talk", Talk},
    {"text", [](Driver& driver, Words& words) { Print(driver, ShownText(driver.Shown(words.Word())) + '\n'); }},
    {"expect", Expect},
    {"opened", Opened},
    {"shared", Shared},
    {"disabled", Disabled},
    {"remember", Remember},
    {"same", Same},
    {"under", Under},
    {"tree", [](Driver& driver, Words&) { Print(driver, DescribeScreen(driver.GetScene())); }},
    {"check", [](Driver& driver, Words&) { Check(driver); }},
    {"shot", Shot},
    {"requests", Requests},
    {"reply", Replace},
    {"lose", Lose},
    {"delay", Delay},
    {"cleared", Cleared},
    {"entered", Entered},
    {"code", Code},
    {"monkey", [](Driver& driver, Words& words) { RunMonkey(driver, ToInt(words.Number())); }},
    {"restart", [](Driver& driver, Words&) { driver.Restart(); }},
};

}  // namespace

void RunStep(Driver& driver, std::string_view line) {
    Words words(line);
    const auto step = kSteps.find(words.Word());
    if (step == kSteps.end()) throw StepFailed("there is no such step");
    // Once the game has quit, `restart` is the only step that still runs; a misspelt step is
    // reported as such even then.
    if (driver.HasQuit() && step->first != "restart") throw StepFailed("the game has quit");
    step->second(driver, words);
    // Checked last, because only the handler knows how many words it takes: `back 5` presses the
    // key and then fails.
    if (words.AreLeft()) throw StepFailed(Format("\"{0}\" is too much", words.Rest()));
}

}  // namespace crownlane
