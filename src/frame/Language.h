#pragma once

namespace crownlane {

enum Language { kKorean, kEnglish, kJapanese };

/// The stored choice; without a sound one, English on an English device and else Korean.
Language ChooseLanguage();
void StoreLanguage(Language language);
/// Loads the numbered texts and picks the fonts. Layouts that are loaded from then on are in that language.
void LoadTexts(Language language);

}  // namespace crownlane
