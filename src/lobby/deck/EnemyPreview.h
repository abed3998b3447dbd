#pragma once

#include <optional>

#include "tables/CharInvenData.h"

namespace crownlane {

class GameTableManager;
struct MonsterGroupTable;

/// A hero of that kind for display only, at its default grade. Null for an unknown kind.
HeroPtr MakePreviewHero(const GameTableManager& tables, int charIndex, int exp = 0);
/// One with a skill fights two levels higher.
HeroPtr MakePreviewMonster(const GameTableManager& tables, int charIndex, int level);
/// The first four different monsters of the waves, or only `boss` where it takes the place of them all.
Party PreviewMonsters(const GameTableManager& tables, const MonsterGroupTable& group, int level,
                      std::optional<int> boss = {});

/// The means over every pair of a hero and an enemy that has a skill; 1 without such a pair.
struct ElementMultiples {
    static ElementMultiples Between(const Party& allies, const Party& enemies);

    float m_Attack = 1;
    float m_Defence = 1;
};

}  // namespace crownlane
