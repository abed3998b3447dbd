/*
 * Builds the holder's line and colours labels; MarkOwn sets white as well as yellow, so a label
 * used again loses its old mark.
 */
#include "wars/siege/ServerBattleRules.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "frame/CommonFuctions.h"

namespace crownlane {

std::string OwnerText(int server, std::string_view name) {
    return Format("({0}) {1}", CommonFuctions::GetServerName(server), name);
}

void MarkOwn(Label& label, bool own) {
    constexpr Color kOwnColor{255, 255, 0};
    label.SetColor(own ? kOwnColor : kWhite);
}

}  // namespace crownlane
