/*
 * Answers "getcharinven" with one row for each hero of the caller; an empty roster gives a reply
 * without rows.
 */
#include "server/core/Commands.h"

namespace crownlane::server {
namespace {

Reply GetCharInven(Call& call) {
    Reply reply;
    for (const auto& [uniqueIndex, hero] : call.account.m_Heroes) {
        // The unique index tells apart two heroes that share a character index.
        reply.AddRow("", hero.m_CharIndex, uniqueIndex, hero.m_Exp, hero.m_Grade, hero.m_Options, hero.m_OptionValues,
                     hero.m_Lock, hero.m_Runes, hero.m_SkillLevel, hero.m_Weapon, hero.m_Passive, hero.m_EnchantLevel);
    }
    return reply;
}

}  // namespace

void AddRosterCommands(Commands& commands) { commands.m_Game["getcharinven"] = GetCharInven; }

}  // namespace crownlane::server
