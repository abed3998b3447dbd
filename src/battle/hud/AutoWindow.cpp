/*
 * Holds the auto settings in widgets and trades them with the server as one text.
 * GetCurStateString builds the text and LoadServerSetting spreads it over the slots again, so both
 * must keep the same order of fields. A save sends the text only when it differs from
 * m_SaveSettingStr, which a good reply then replaces.
 */
#include "battle/hud/AutoWindow.h"

#include "base/Parse.h"
#include "battle/hud/AddSlots.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"

namespace crownlane {
namespace {

constexpr int kFirstSkillSlotId = 4501;
constexpr int kSaveId = 4510;
constexpr int kFirstAutoSlotId = 4520;
/// On the battle's display.
constexpr int kOpenId = 4523;
/// The first two are on the result window.
constexpr int kFirstRepeatSlotId = 4530;

template <class Slots>
std::vector<Toggle*> TogglesOf(const Slots& slots) {
    std::vector<Toggle*> toggles;
    for (const StageAutoSlot* slot : slots) toggles.push_back(slot->m_AutoToggle);
    return toggles;
}

}  // namespace

void AutoWindow::InitGUI() {
    AddSlots(*this, m_StageAutoSlot, kFirstAutoSlotId);
    AddSlots(*this, m_StageAutoRepeatSlot, kFirstRepeatSlotId);
    AddSlots(*this, m_SkillSlots, kFirstSkillSlotId);
    Bind(kSaveId, &AutoWindow::ClickSaveBtn);
    Bind(kOpenId, &Window::OpenWindow);
}

void AutoWindow::CloseWindow() {
    // Puts the widgets back to the last confirmed text, which is what drops unsaved changes.
    // Before there is such a text, they stay as they are.
    LoadServerSetting(m_SaveSettingStr);
    Window::CloseWindow();
}

void AutoWindow::ClickSaveBtn() {
    if (GetCurStateString() != m_SaveSettingStr) Start(REQ_ChangeAutoState());
}

void AutoWindow::SetUI(StageType type) {
    // Other kinds of battle leave the three toggles as they were last shown.
    if (type != StageType::Normal && type != StageType::Raid && !IsDuel(type)) return;
    m_StageAutoSlot[0]->SetActive(type == StageType::Normal);
    m_StageAutoSlot[1]->SetActive(type == StageType::Raid);
    m_StageAutoSlot[2]->SetActive(IsDuel(type));
}

bool AutoWindow::IsOn(Repetition repetition) const { return m_StageAutoRepeatSlot[repetition]->m_AutoToggle->IsOn(); }

void AutoWindow::StopRepeating() {
    for (const Repetition repetition : {kRetry, kAdvance})
        m_StageAutoRepeatSlot[repetition]->m_AutoToggle->SetOn(false);
}

void AutoWindow::ShowRepeatProgress(float fraction) {
    m_StageAutoRepeatSlot[kAdvance]->m_AutoRepeatProgress->SetValue(IsOn(kAdvance) ? fraction : 0);
    // Going on wins when both repetitions are on, so at most one bar fills.
    m_StageAutoRepeatSlot[kRetry]->m_AutoRepeatProgress->SetValue(IsOn(kRetry) && !IsOn(kAdvance) ? fraction : 0);
}

// Gives ten fields, each closed by a semicolon: the stage toggles, the repeat toggles, then the
// eight skills. It may begin "1,0,0;0,1,0,0;1,0,1,0.5;".
std::string AutoWindow::GetCurStateString() const {
    std::string text =
        Format("{0};{1};", TogglesText(TogglesOf(m_StageAutoSlot)), TogglesText(TogglesOf(m_StageAutoRepeatSlot)));
    for (const CharAutoSkillSlot* slot : m_SkillSlots) text += slot->GetCurStateString() + ';';
    return text;
}

void AutoWindow::LoadServerSetting(std::string text) {
    if (text.empty()) return;
    m_SaveSettingStr = std::move(text);
    auto fields = Split(m_SaveSettingStr, ';');
    // A short text is padded to ten fields so that the indexes up to 9 hold; the widgets of empty
    // fields keep their state.
    fields.resize(2 + m_SkillSlots.size());
    SetToggles(TogglesOf(m_StageAutoSlot), fields[0]);
    SetToggles(TogglesOf(m_StageAutoRepeatSlot), fields[1]);
    for (size_t i = 0; i < m_SkillSlots.size(); ++i) m_SkillSlots[i]->SetStateString(fields[2 + i]);
}

Routine AutoWindow::REQ_ChangeAutoState() {
    return Main::m_PHPServerLayer->Send("changeautostate",
                                        [this](RequestPacket& keys) { keys.Add("AutoState", GetCurStateString()); });
}

void AutoWindow::RES_ChangeAutoState(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (!reply.IsOk()) return;
    // Has to come before CloseWindow, which would otherwise load the old text over the settings
    // just saved.
    m_SaveSettingStr = reply.Row().Text(1);
    CloseWindow();
}

}  // namespace crownlane
