#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "frame/GuiComponent.h"

namespace crownlane {

class Label;

/// One line that rises, rests and flies off.
class RewardText final : public Component {
public:
    void initialize(std::string_view message, int slot);
    void Finish();

    bool m_Enable = false;
    /// The game time at which it rose.
    double m_Born = 0;
};

/// Shows short messages and gains as floating texts, stacked so that they do not cover each other.
class RewardTextManager final : public GuiComponent {
public:
    RewardTextManager() : GuiComponent("RewardTexts") {}

    void InitGUI() override;
    void AddRewardText(std::string_view message);

    // An amount of 0 or less shows nothing.
    void AddExp(std::int64_t amount);
    void AddRuby(std::int64_t amount);
    void AddPWChest(std::int64_t amount);
    void AddGold(std::int64_t amount);
    void AddTicket(std::int64_t amount);
    void AddEnchantStoneChest(std::int64_t amount);
    void AddMedal(std::int64_t amount);
    void AddMITItem(int itemIndex, int count);
    void Clear();
    /// Ends the texts that rose before this frame.
    void ClearEarlier();
    /// While a window keeps a place for them, the texts rise there, under its frame, so that they cover none of it.
    void Lodge(Node& place);
    /// Back over the whole screen.
    void Unlodge();
    /// The lobby's own layer, which every window that covers the lobby covers too.
    void SetLobbyPlace(Node& place) { m_LobbyPlace = &place; }
    /// The texts that `raise` adds rise in the lobby's layer while the lobby shows: for what the lobby counts on its
    /// own, such as the free ticket's clock, which ticks on under any window.
    void InLobby(const std::function<void()>& raise);

private:
    static constexpr int kSlotCount = 200;

    void AddGain(int text, std::int64_t amount);
    int GetEmptyDamageSpaceIndex();

    Node* m_DamageShowRoot = nullptr;
    /// Where the texts rise when no window keeps them a place.
    Node* m_Home = nullptr;
    float m_HomeHeight = 0;
    Node* m_RewardTextPrefab = nullptr;
    Node* m_LobbyPlace = nullptr;
    bool m_InLobby = false;
    std::vector<RewardText*> m_RewardTextList;
    /// The game time until which each stacking slot is taken.
    std::array<double, kSlotCount> m_fDamageSpaceCoolTime{};
};

}  // namespace crownlane
