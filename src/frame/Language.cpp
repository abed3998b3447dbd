/*
 * Picks, stores and applies the language. The enum's value is what the file holds, and it is also
 * the index into kCodes and the text column in ErrorList, so all of them must keep the same order.
 */
#include "frame/Language.h"

#include "base/Parse.h"
#include "engine/layout/Layouts.h"
#include "engine/ports/Device.h"
#include "engine/ports/TextShaper.h"
#include "engine/scene/Scene.h"
#include "frame/ErrorList.h"
#include "frame/FileIO.h"
#include "frame/Main.h"

namespace crownlane {
namespace {

constexpr std::string_view kFileName = "Language";
constexpr std::string_view kCodes[] = {"ko", "en", "ja"};

}  // namespace

Language ChooseLanguage() {
    // A missing file reads as empty text, and what does not parse becomes -1, which the range
    // check below rejects. A stored "2" gives kJapanese.
    const int stored = ParseInt(Main::m_FileIO->readStringFromFile(kFileName).value_or("")).value_or(-1);
    if (stored >= kKorean && stored <= kJapanese) return static_cast<Language>(stored);
    return Main::CurrentScene().GetPorts().m_Device.Language() == kCodes[kEnglish] ? kEnglish : kKorean;
}

void StoreLanguage(Language language) { Main::m_FileIO->writeStringToFile(std::to_string(language), kFileName); }

void LoadTexts(Language language) {
    ErrorList::Load_ErrorListFile("GameTable/ErrorList", language);
    Scene& scene = Main::CurrentScene();
    scene.GetPorts().m_TextShaper.SetLanguage(kCodes[language]);
    scene.GetLayouts().SetTextSource([](int number) {
        const std::string& text = ErrorList::GetErrorText(number);
        // An empty text counts as missing. The lookup happens at each call, so it sees the texts
        // of the latest load.
        return text.empty() ? std::nullopt : std::optional(text);
    });
}

}  // namespace crownlane
