#pragma once

#include <cstdint>
#include <string>

#include "frame/Window.h"

namespace crownlane {

class Label;
class Gauge;
struct EnchantPercentTable;

/// A pop-up that raises a rune or a special weapon by one level for enchant stones and rubies. The gauge fills in
/// the half second before each try is sent; the server draws the outcome.
class EnchantPopupWindow : public Window {
public:
    void InitGUI() override;
    void UpdateWindow();
    void ClickEnchantBtn();

    std::int64_t m_iNeedJewel = 0;
    std::int64_t m_iNeedEnchantStone = 0;
    /// Game time when the last try began; the gauge is full until the first.
    double m_fEnchantStartTime = -1;

protected:
    struct Ids {
        int m_Gauge;
        int m_Caption;
        int m_Current;
        int m_Next;
        int m_Rubies;
        int m_Stones;
        int m_Button;
        int m_Percent;
        /// Texts of the chance and of the last level.
        int m_ChanceText;
        int m_AtMaxText;
    };
    EnchantPopupWindow(std::string layout, Ids ids) : Window(std::move(layout)), m_Ids(ids) { KeepOffBlurStack(); }

    /// The next step, or null at the last level and where the tables have no next record.
    virtual const EnchantPercentTable* Step() const = 0;
    /// Draws the thing in its cell, its caption and its value now.
    virtual void DrawCurrent() = 0;
    virtual float NextValue() const = 0;
    virtual Routine Send() = 0;

    Label& LabelOf(int id) const;

private:
    void Update() override;
    Routine REQ_Enchant();

    Ids m_Ids;
    Gauge* m_Gauge = nullptr;
};

}  // namespace crownlane
