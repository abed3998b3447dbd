#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Window.h"
#include "frame/gui/PooledList.h"
#include "shop/PasswordChestParts.h"

namespace crownlane {

class Button;
class Label;
struct ReplyPacket;

/// A try as the server sends it: the four digits, then a hint for each. Empty for anything shorter.
std::optional<std::array<int, 8>> ReadTryResult(std::string_view result);

/// The running game of the password chest: four dials, the history of tries and the state line.
class PWChestPlayWindow : public Window {
public:
    PWChestPlayWindow() : Window("PWChestPlayWindow") {}

    void InitGUI() override;
    void Update() override;
    /// In `log` a "^" stands before each try.
    void init(int leftTryCnt, int maxTryCnt, std::string_view log);
    void OpenWindow() override;
    void UpdateWindow();
    void ClickTryBtn() { Start(REQ_TryPasswordChest()); }
    /// The dials' digits, first dial first, as "0,1,2,3".
    std::string GetCurTryPasswordString() const;

    Routine REQ_TryPasswordChest();
    void RES_TryPasswordChest(const ReplyPacket& reply);

    int m_LeftTryCnt = 0;
    int m_MaxTryCnt = 0;
    std::vector<std::string> m_PlayResultList;
    bool m_Clear = false;
    std::array<PasswardChestPlayingbtn*, 4> m_PasswardChestPlayingbtns{};
    /// The numbers of tries to choose from, and the prize of each.
    std::string m_ServerTryString;
    std::string m_ServerRewardRubyString;

private:
    void ResetDials();

    PooledList<PasswordChestPalySlot> m_Slots;
    Label* m_LeftTryCntLabel = nullptr;
    Button* m_TryBtn = nullptr;
};

}  // namespace crownlane
