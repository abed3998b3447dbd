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

struct Picture;

/// A number of like particles. `docs/figures.md` explains the attributes that these are read from.
struct Emitter {
    const Picture* m_Picture = nullptr;
    int m_Count = 1;
    /// Births are spread evenly over `m_Over` seconds from `m_Start`.
    float m_Start = 0;
    float m_Over = 0;
    float m_Life = 1;
    /// Each particle is born again as it dies.
    bool m_Loops = false;
    Vec2 m_At{0};
    Vec2 m_Scatter{0};
    /// Headings are spread over `m_Fan` degrees around `m_Heading`.
    float m_Heading = 0;
    float m_Fan = 0;
    /// The least and the most that one travels in its life.
    Vec2 m_Distance{0};
    /// 0 moves and grows evenly; 1 starts fast and comes to rest.
    float m_Brake = 0;
    float m_Fall = 0;
    /// The half axes of an ellipse that it goes round once in its life.
    Vec2 m_Orbit{0};
    Vec2 m_Size{0};
    Vec2 m_EndSize{0};
    /// The share by which one may be smaller than the others.
    float m_Variety = 0;
    /// The range of its angle at birth, which counts from its heading if it is aimed.
    Vec2 m_Degrees{0};
    bool m_Aimed = false;
    float m_Spin = 0;
    Color m_Color;
    Color m_EndColor;
    /// The shares of its life over which it fades in and out.
    Vec2 m_Fade{0};
};

/// What all showings of one effect share.
struct ParticleEffect {
    static const ParticleEffect* Find(std::string_view name);
    static std::optional<ParticleEffect> Read(pugi::xml_node root);

    std::string m_Sound;
    bool m_Flies = false;
    /// When its last particle dies; infinite when one loops.
    float m_Seconds = 0;
    Rect m_Bounds;
    /// From back to front.
    std::vector<Emitter> m_Emitters;
};

}  // namespace crownlane
