#pragma once

#include <cstdint>
#include <string_view>

#include "engine/draw/Drawable.h"

namespace crownlane {

struct ParticleEffect;

/// A named effect, which starts anew each time its node is shown. Its look follows from the game time since then, so it
/// costs nothing while it is not drawn, and it never draws on the game's random source.
class Particles : public Drawable {
public:
    static bool Exists(std::string_view name);

    /// Becomes that effect. When there is none it shows nothing and answers false.
    bool Load(std::string_view name);
    void Restart();
    /// Whether it is shown and has particles left. One that loops plays until it is hidden.
    bool IsPlaying() const;
    /// Whether it pictures something in flight along its node's x axis, and so should vanish on arrival.
    bool Flies() const;
    /// The effect's sound plays at each start. The volume is 0 until its owner, who knows the options, sets one.
    void SetSoundVolume(float volume) { m_Volume = volume; }

    void Draw(const DrawContext& context) override;
    Rect Bounds() const override;

protected:
    void OnEnable() override { Restart(); }
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Particles>(*this); }

private:
    float Age() const;

    const ParticleEffect* m_Effect = nullptr;
    double m_StartTime = 0;
    std::uint32_t m_Seed = 0;
    float m_Volume = 0;
};

}  // namespace crownlane
