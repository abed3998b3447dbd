#pragma once

#include "growth/HeroPickWindow.h"

namespace crownlane {

class BeforeChar;

/// A window that changes one owned hero, the target, for the price of other heroes and gold, or of rubies.
class GrowthWindow : public HeroPickWindow {
public:
    void InitGUI() override;
    virtual void OpenWindow(HeroPtr target);
    void CloseWindow() override;

protected:
    enum class Payment { HeroAndGold, Rubies };

    using HeroPickWindow::HeroPickWindow;

    static void CountGrowth();
    /// Draws the inn and the lobby's party again.
    static void RefreshRoster();
    /// Presents the changed hero on its card.
    static void ShowCard(int uniqueIndex);

    /// Fills the cards for a new target, before anything is priced.
    virtual void ShowTarget();
    /// The window's own rule for a resource.
    virtual bool isMatchingChar(const CharInvenData&) const { return true; }

    /// Sends the target and, unless rubies pay, the resources. It is dropped while the connection is busy; otherwise
    /// `onSend` runs, and may add keys.
    Routine Request(std::string command, Payment payment, ServerConnection::FillKeys onSend = {});
    /// Takes what was paid: the heroes that were sent, if any, and the currency down to the server's total.
    void Settle(Payment payment, std::int64_t balance);
    void Reopen(int uniqueIndex);

    HeroPtr m_TargetCharInvenData;
    BeforeChar* m_BeforeCharSlot = nullptr;
    /// Null in a window whose outcome is a matter of chance.
    BeforeChar* m_AfterCharSlot = nullptr;

private:
    using Window::OpenWindow;

    bool IsCandidate(const CharInvenData& hero) const final;
};

/// For a hero of level 100: each try takes a hero of the highest grade and gold, or rubies alone.
class MasteryWindow : public GrowthWindow {
public:
    void InitGUI() override;
    virtual void ClickRubyEnchantBtn() = 0;

protected:
    using GrowthWindow::GrowthWindow;

    bool isMatchingChar(const CharInvenData& hero) const final;
    void UpdatePrice() override;
    Routine RequestTry(std::string command, Payment payment);
};

}  // namespace crownlane
