#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace pugi {
class xml_node;
}

namespace crownlane {

/// How far a bone is from its rest place.
struct BonePose {
    Vec2 m_Offset{0};
    float m_Degrees = 0;
    Vec2 m_Scale{1};
    float m_Opacity = 1;

    static BonePose Mix(const BonePose& from, const BonePose& to, float fraction);
};

/// One animation state.
struct Clip {
    struct Mark {
        float m_Time = 0;
        std::string m_Name;
    };

    BonePose Sample(size_t bone, float time) const;
    /// The expression worn at that time; empty for the usual one.
    std::string_view MoodAt(float time) const;

    std::string m_Name;
    float m_Seconds = 0;
    bool m_Loops = false;
    /// The state that follows a clip that does not loop. Without one, its last pose stays.
    std::string m_Next;
    std::vector<Mark> m_Events;
    std::vector<Mark> m_Moods;
    /// For each bone of the motion, poses spread evenly from start to end; none for a bone at rest.
    std::vector<std::vector<BonePose>> m_Tracks;
};

/// The clips that all figures of one build share.
struct Motion {
    static const Motion* Find(std::string_view name);
    static std::optional<Motion> Read(pugi::xml_node root);

    const Clip* FindClip(std::string_view state) const;
    /// Past the end for a bone that no clip moves.
    size_t BoneIndex(std::string_view bone) const;

    std::vector<std::string> m_Bones;
    std::vector<Clip> m_Clips;
};

}  // namespace crownlane
