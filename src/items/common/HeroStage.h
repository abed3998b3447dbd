#pragma once

namespace crownlane {

class Figure;
struct CharInvenData;

/// Stands the hero on a screen's stage at full height, holding its special weapon if it carries one.
void ShowHeroOnStage(Figure& stage, const CharInvenData& hero);

}  // namespace crownlane
