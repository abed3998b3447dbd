#pragma once

#include <string>

namespace crownlane {

// Tables that can be read and searched, but that the game does not ship.

/// OBJ: a piece of scenery.
struct ObjTable {
    std::string m_ObjTypeName;
    int m_SubIndex = 0;
};

/// WPT: a plain weapon.
struct WeaponTable {
    int weapon_id = 0;
    int weapon_type = 0;
    int weapon_lv = 0;
};

/// BST.
struct BossTable {
    int Bossindex = 0;
};

/// TTT.
struct TutorialTable {
    int m_iFloor = 0;
};

}  // namespace crownlane
