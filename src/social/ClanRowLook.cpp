#include "social/ClanRowLook.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace crownlane {

void DrawCrest(Sprite& sprite, int clanIndex) {
    constexpr int kCrestCount = 8;
    sprite.SetSprite(Format("clan_crest_{0}", (clanIndex % kCrestCount + kCrestCount) % kCrestCount));
}

void DrawName(Label& label, std::string_view name, std::string_view own) {
    constexpr Color kOwnColor{255, 255, 0};
    label.SetText(Format("{0}", name));
    label.SetColor(!name.empty() && name == own ? kOwnColor : kWhite);
}

}  // namespace crownlane
