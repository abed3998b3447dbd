#pragma once

#include <array>
#include <string>

#include "frame/Language.h"
#include "frame/OptionLine.h"
#include "frame/Window.h"

namespace crownlane {

struct ReplyPacket;

enum class TutorialType {
    POTAL,
    INN,
    LEVELUP,
    EQUIP,
    COLLECTION,
    SHOP,
    GUILD,
    PWCHAST,
    WORLDMAP,
    STAGELIST,
    LOGBRIDGE,
    RAID,
    PVP,
    AZIT,
};

/// Owns what the device remembers for the player: options, auto-skill toggles, shown tutorials and the language.
class OptionWindow final : public Window {
public:
    OptionWindow() : Window("OptionWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void CloseWindow() override;

    bool GetOptionOnOffState(OptionTypeIndex option) const;
    /// Shows the talk once, or again with `pass`.
    void ShowTutorialTalk(TutorialType type, bool pass = false);
    /// Gives each label whose GUI id is the number of a fixed text that text.
    void InitVoidDefaultText();

    // The contents of the local files.
    std::string GetOptionString() const;
    std::string GetAutoToggleString() const;
    std::string GetTutorialString() const;
    void SaveAutoToggles() const;

    Routine REQ_MoveServer();
    void RES_moveserver(const ReplyPacket& reply);

    std::array<bool, 30> m_ShowedTutorial{};

protected:
    void OnStart() override;

private:
    void ClickKor() { ChangeLanguage(kKorean); }
    void ClickEng() { ChangeLanguage(kEnglish); }
    void ClickJap() { ChangeLanguage(kJapanese); }
    void ChangeLanguage(Language language);
    void ClickQA();
    void ClickReview();
    void ClickQuillmothGames();
    void ClickMoveServer();

    std::array<OptionLine*, kOptionCount> m_OptionLines{};
};

}  // namespace crownlane
