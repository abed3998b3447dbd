#include "wars/siege/SiegeRules.h"

#include <algorithm>
#include <array>

namespace crownlane {
namespace {

constexpr RefusalText kClanRegister[]{
    {"2", Text::RegistrationClosed}, {"3", Text::AlreadyRegistered}, {"4", Text::NotEnoughGold}};
constexpr RefusalText kPrivateRegister[]{
    {"2", Text::RegistrationClosed}, {"3", Text::AlreadyRegisteredPrivate}, {"4", Text::NotEnoughGold}};
constexpr RefusalText kStart[]{{"2", Text::NotBattleTime},     {"3", Text::TargetAlreadyFallen},
                               {"4", Text::NotRegisteredHere}, {"5", Text::BattlePeriodOver},
                               {"6", Text::NotEnoughGold},     {"7", Text::AlreadyAttacked}};
constexpr RefusalText kClanEnd[]{{"2", Text::NotBattleTime},
                                 {"3", Text::BattlePeriodOver},
                                 {"4", Text::NotRegisteredHere},
                                 {"5", Text::TargetAlreadyFallen}};
constexpr RefusalText kPrivateEnd[]{{"2", Text::NotBattleTime},
                                    {"3", Text::BattlePeriodOver},
                                    {"4", Text::NotYourPrivateTarget},
                                    {"5", Text::TargetAlreadyFallen}};

}  // namespace

int BalloonText(int state, int battle, int registeredBattle, int registeredTarget, int target, bool owned) {
    if (battle != registeredBattle || target != registeredTarget) return 0;
    if (state == kRegistering) return Text::AttackPlanned;
    return owned ? 0 : Text::AttackNow;
}

int StateText(int state, bool owned) {
    if (state == kRegistering) return Text::SiegeRegistering;
    return owned ? Text::SiegeConquered : Text::SiegeUnderWay;
}

std::span<const RefusalText> RegisterRefusals(bool privateHideouts) {
    return privateHideouts ? std::span<const RefusalText>(kPrivateRegister) : kClanRegister;
}

std::span<const RefusalText> StartRefusals() { return kStart; }

std::span<const RefusalText> EndRefusals(bool privateHideouts) {
    return privateHideouts ? std::span<const RefusalText>(kPrivateEnd) : kClanEnd;
}

bool EndRefusalUsesStart(std::string_view code) {
    constexpr std::array<std::string_view, 5> kCodes{"0", "2", "3", "4", "5"};
    return std::ranges::find(kCodes, code) != kCodes.end();
}

}  // namespace crownlane
