#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>

#include "frame/GameMessageType.h"
#include "frame/Window.h"

namespace crownlane {

class Label;
class RuneExplainSlot;
class WeaponExplainSlot;
struct RuneTable;
struct SpecialWeaponTable;
struct StageStateTable;

/// The one way to tell the player something: a floating text, or a box that waits its turn in a queue.
class MessageBoxManager final : public Window {
public:
    MessageBoxManager();

    void InitGUI() override;
    void Add_Message(GameMessageType type, std::string text);
    void MsgAddExitGame();
    /// Sets what Yes does in boxes of that kind. A kind whose feature is not installed just closes. Where the kind
    /// costs a fixed number of rubies, the action runs only if the player has them.
    void OnYes(GameMessageType type, std::function<void()> action);

    void ClickYes();
    void ClickNo();

    bool isShow = false;

    // What an action needs to know: whoever queues the box fills it, and a later box of the kind overwrites it. Kinds
    // whose subject is a widget of their own feature keep it there.
    const StageStateTable* m_EnterSST = nullptr;
    int m_iBFTargetUniqueIndex = 0;
    int m_iBFNeedBlackFeatherCnt = 0;
    const RuneTable* m_SettingRuneTable = nullptr;
    /// The hero's rune row whose rune would come out.
    const RuneExplainSlot* m_pRemoveRuneExplainSlot = nullptr;
    int m_RuneSlotUnlockIndex = 0;
    const SpecialWeaponTable* m_SettingSpecialWeaponTable = nullptr;
    /// The hero's weapon row.
    const WeaponExplainSlot* m_pRemoveSepcialWeaponExplainSlot = nullptr;
    /// The sender of the chat line that would be reported.
    std::string m_BanChatUserID;

protected:
    void Update() override;

private:
    struct YesNoWindowElement {
        GameMessageType WindowType = GameMessageType::NorMessage;
        std::string exp;
    };

    void ProcessMessage(GameMessageType type);

    std::deque<YesNoWindowElement> m_YesNoWindows;
    YesNoWindowElement m_CurWindowInfo;
    std::array<std::function<void()>, kGameMessageTypeCount> m_Actions;
    Label* m_Exp = nullptr;
    Node* m_YesBtn = nullptr;
    Node* m_NoBtn = nullptr;
    Node* m_OKBtn = nullptr;
};

}  // namespace crownlane
