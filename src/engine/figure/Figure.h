#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/draw/Drawable.h"

namespace crownlane {

struct BonePose;
struct Clip;
struct FigureModel;
struct Picture;

/// `Hit` flushes it red, `Die` greys it, and `Hide` leaves only a dark silhouette.
enum class FigureMaterial { Normal, Hit, Die, Hide };

/// An animated character made of parts. It stands on its node's origin and faces right.
class Figure : public Drawable {
public:
    static bool Exists(std::string_view name);

    /// Becomes that figure, idle and with its own weapon. When there is none it shows nothing and answers false.
    bool Load(std::string_view name);
    void Clear();
    /// Empty while it shows nothing.
    std::string_view Name() const;

    // A state that the figure lacks is ignored. A clip that is left sends no more events.
    /// Changes to the state, unless that is playing already.
    void Play(std::string_view state);
    /// Plays the state from its beginning.
    void Restart(std::string_view state);
    void CrossFade(std::string_view state, float seconds);
    bool HasState(std::string_view state) const;
    std::string_view State() const;
    /// Whether a clip that plays once, such as an attack, has yet to reach its end.
    bool IsActing() const;
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    /// Receives each clip event by name, on screen or off. It may change the state or load another figure.
    void OnEvent(std::function<void(std::string_view)> handler) { m_OnEvent = std::move(handler); }

    FigureMaterial Material() const { return m_Material; }
    void SetMaterial(FigureMaterial material) { m_Material = material; }
    /// Off for one that is placed in the air.
    void SetShadow(bool shown) { m_HasShadow = shown; }
    /// Whether it stays where it is for long, on a screen where little else moves, as the title's heroes do. Its poses
    /// are then drawn on the game's beat of frames, so that it takes the same few over and over whatever the real
    /// frames' times, and what its parts are turned to in each is kept, some megabytes a figure: the poses that come
    /// back cost little to draw.
    void SetStill(bool still) { m_IsStill = still; }
    /// Puts that sprite, held at its centre, in the weapon's place. Without such a sprite it holds its own weapon.
    void SetWeapon(std::string_view sprite);

    /// Makes this and every figure loaded later stand on the floor of a box of that size around the node's origin, as
    /// large as fits, but magnified by `maxScale` at most.
    void FitInto(Vec2 size, float maxScale = 100);
    /// What it covers standing still, in its node's space.
    Rect RestBounds() const;

    void Draw(const DrawContext& context) override;
    Rect Bounds() const override;

protected:
    void Update() override;
    std::unique_ptr<Component> Copy() const override;

private:
    struct Playhead {
        const Clip* m_Clip = nullptr;
        float m_Time = 0;
        /// Where in the clip it began.
        float m_Start = 0;

        /// The time on the game's own beat of frames from where the clip began.
        float OnBeat() const;
    };

    /// False when a handler left the clip.
    bool SendDueEvents();
    /// The time of the pose that is drawn.
    float Shown(const Playhead& playhead) const { return m_IsStill ? playhead.OnBeat() : playhead.m_Time; }
    BonePose PoseOf(size_t track) const;
    Affine Placement() const;

    const FigureModel* m_Model = nullptr;
    const Picture* m_Weapon = nullptr;
    std::function<void(std::string_view)> m_OnEvent;
    Playhead m_Playing;
    /// The pose that is being faded from, and the share that it still has.
    Playhead m_Left;
    float m_LeftShare = 0;
    float m_FadeSeconds = 0;
    size_t m_NextEvent = 0;
    unsigned m_ClipsStarted = 0;
    float m_Speed = 1;
    FigureMaterial m_Material = FigureMaterial::Normal;
    std::optional<Vec2> m_FitSize;
    float m_MaxScale = 1;
    bool m_HasShadow = true;
    bool m_IsStill = false;
};

}  // namespace crownlane
