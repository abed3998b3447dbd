#pragma once

#include <string_view>

namespace crownlane {

/// The sender of the game's own mails.
inline constexpr const char* kAdminSender = "Admin";
/// The kind of mail that holds a text, with a present of rubies.
inline constexpr const char* kLetterKind = "Mail";

enum class MailReward { Rubies, Medals, Gold };

constexpr MailReward RewardOfMailKind(std::string_view kind) {
    if (kind == "GuildBossReward" || kind == "RaidReward" || kind == "RaidLastHitReward") return MailReward::Medals;
    if (kind == "PasswordChestReward" || kind == "LosePvP" || kind == "WinPvP" || kind == "AzitReward") {
        return MailReward::Gold;
    }
    return MailReward::Rubies;
}

}  // namespace crownlane
