#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/figure/Motion.h"

namespace crownlane {

/// What all figures of one name share: bones, the pictures that hang on them, and the motion that moves them.
struct FigureModel {
    static constexpr size_t kMaxBones = 16;

    struct Bone {
        std::string m_Name;
        /// An earlier bone, or none for one that stands on the ground.
        std::optional<size_t> m_Parent;
        size_t m_Track = 0;
        Vec2 m_Position{0};
        float m_Degrees = 0;
    };

    struct Part {
        /// The usual picture unless the part has one for that mood.
        const Picture& PictureFor(std::string_view mood) const;

        size_t m_Bone = 0;
        Rect m_Box;
        bool m_IsWeapon = false;
        /// Never empty; the usual one comes first.
        std::vector<std::pair<std::string, Picture>> m_Moods;
    };

    static const FigureModel* Find(std::string_view name);
    static std::optional<FigureModel> Read(pugi::xml_node root);

    std::string m_Name;
    const Motion* m_Motion = nullptr;
    /// Multiplies the motion's offsets, so that a big figure takes big steps.
    float m_Stride = 1;
    /// What it covers at rest.
    Rect m_Bounds;
    std::vector<Bone> m_Bones;
    /// From back to front.
    std::vector<Part> m_Parts;
};

}  // namespace crownlane
