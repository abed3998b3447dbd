#pragma once

#include <functional>

#include "engine/ports/InputEvent.h"
#include "engine/ports/TextShaper.h"
#include "engine/widgets/Widget.h"

namespace crownlane {

class Button;

/// One line of text that the player types. It never holds control characters or broken UTF-8.
class TextInput : public Widget {
public:
    std::string Text() const;
    /// Tells no listener.
    void SetText(std::string_view text);
    /// In characters; 0 is no limit.
    void SetLimit(size_t limit) { m_Limit = limit; }
    /// Shown faintly while it is empty.
    void SetHint(std::string hint) { m_Hint = std::move(hint); }
    /// Shows dots in place of the characters.
    void SetSecret(bool secret) { m_Secret = secret; }
    void SetLook(const TextBlock& look) { m_Look = look; }
    void OnChange(std::function<void()> action) { m_OnChange.push_back(std::move(action)); }
    /// The button is disabled while this is empty, and enabled otherwise, also when code sets the text.
    void EnableWhileFilled(Button& button);
    /// Told of the Enter key.
    void OnSubmit(std::function<void()> action) { m_OnSubmit.push_back(std::move(action)); }
    /// Enter also sends that to the nearest node, at or above its own, that handles it.
    void SetSubmitHandler(std::string handler) { m_SubmitHandler = std::move(handler); }
    void Focus();
    bool HasFocus() const { return m_HasFocus; }

    void Draw(const DrawContext& context) override;
    bool TakesInput() const override { return true; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnFocus(bool focused) override;
    void OnKeyboard(const InputEvent& event) override;

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<TextInput>(*this); }
    void Remap(const CloneMap&) override;

private:
    void Insert(std::string_view text);
    void PressKey(Key key);
    /// The text with what is being composed at the caret, as it is shown.
    std::u32string Shown() const;
    float Width(std::u32string_view text) const;
    /// Scrolls the line so that the caret shows, and returns the caret's place.
    Rect RevealCaret();
    void PlaceInputMethod();

    std::u32string m_Text;
    std::u32string m_Composition;
    size_t m_Caret = 0;
    size_t m_FirstShown = 0;
    size_t m_Limit = 0;
    std::string m_Hint;
    std::string m_SubmitHandler;
    TextBlock m_Look;
    bool m_Secret = false;
    bool m_HasFocus = false;
    std::vector<std::function<void()>> m_OnChange;
    std::vector<std::function<void()>> m_OnSubmit;
    std::vector<Button*> m_EnabledWhileFilled;
};

}  // namespace crownlane
