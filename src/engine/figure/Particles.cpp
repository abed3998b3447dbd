/*
 * Draws an effect as a function of its age: no particle is stored, and each frame works out anew
 * which ones live and where they are. `Restart` fixes the start time and a seed, and `Draw` gives
 * each particle a `Dice` made from that seed, its number and its rebirths. `IsPlaying` gates both
 * the drawing and the bounds.
 */
#include "engine/figure/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/figure/ParticleEffect.h"
#include "engine/ports/Audio.h"
#include "engine/ports/Canvas.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Time.h"

namespace crownlane {
namespace {

/// The chance of one particle: the same numbers in every frame of its life.
class Dice {
public:
    Dice(std::uint32_t seed, int particle, int rebirths)
        : m_State(seed * 0x9e3779b1u + static_cast<std::uint32_t>(particle) * 0x85ebca6bu +
                  static_cast<std::uint32_t>(rebirths) * 0xc2b2ae35u) {}

    // Each call moves the state on, so the order of the calls is part of a particle's look: a new
    // call between the others changes the traits rolled after it. The upper 24 bits, which a float
    // holds exactly, are taken as a share of 2^24.
    float Between(float low, float high) {
        m_State = (m_State ^ (m_State >> 15)) * 0x2c1b3c6du + 0x297a2d39u;
        m_State ^= m_State >> 13;
        return low + (high - low) * static_cast<float>(m_State >> 8) / (1 << 24);
    }

private:
    std::uint32_t m_State;
};

Vec2 Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

// With a fade of 0.2 and 0.5, a particle is at half opacity at 0.1 of its life and again at 0.75.
// A share of 0 means no fade and must not become a divisor.
float OpacityAt(const Emitter& emitter, float lived) {
    const float in = emitter.m_Fade.x > 0 ? lived / emitter.m_Fade.x : 1;
    const float out = emitter.m_Fade.y > 0 ? (1 - lived) / emitter.m_Fade.y : 1;
    return std::min({in, out, 1.0f});
}

/// `lived` is the share of its life that has passed.
void DrawParticle(const DrawContext& context, Color tint, const Emitter& emitter, int index, float lived, Dice dice) {
    // Halfway through its life a particle has made 0.5 of its way with a brake of 0, and 1 - 0.125
    // = 0.875 of it with a brake of 1.
    const float progress = std::lerp(lived, 1 - std::pow(1 - lived, 3.0f), emitter.m_Brake);
    // Each particle has its own slice of the fan, so that a burst of few is never lopsided.
    const float slice = (static_cast<float>(index) + dice.Between(0.2f, 0.8f)) / static_cast<float>(emitter.m_Count);
    // With 4 particles and a fan of 90 degrees, the first slice lies between 0.05 and 0.2, which
    // turns it by -40.5 to -27 degrees.
    const float heading = emitter.m_Heading + emitter.m_Fan * (slice - 0.5f);

    Vec2 position = emitter.m_At;
    position.x += emitter.m_Scatter.x * dice.Between(-1, 1);
    position.y += emitter.m_Scatter.y * dice.Between(-1, 1) - emitter.m_Fall * lived * lived;
    position += Direction(heading) * dice.Between(emitter.m_Distance.x, emitter.m_Distance.y) * progress;
    position += Direction(360 * lived + heading) * emitter.m_Orbit;

    const float degrees = dice.Between(emitter.m_Degrees.x, emitter.m_Degrees.y) + emitter.m_Spin * lived +
                          (emitter.m_Aimed ? heading : 0);
    const float shrink = 1 - dice.Between(0, emitter.m_Variety);
    const Vec2 size = (emitter.m_Size + (emitter.m_EndSize - emitter.m_Size) * progress) * shrink;
    // Colour and opacity follow `lived` rather than `progress`, so the brake does not touch them.
    const Color color = Color::Mix(emitter.m_Color, emitter.m_EndColor, lived) * tint;
    context.m_Canvas.DrawPicture({*emitter.m_Picture, Rect::Around(Vec2(0), size),
                                  context.m_ToScreen * Affine::Place(position, degrees, Vec2(1)),
                                  context.Tinted(color, OpacityAt(emitter, lived))});
}

}  // namespace

bool Particles::Exists(std::string_view name) { return ParticleEffect::Find(name) != nullptr; }

bool Particles::Load(std::string_view name) {
    m_Effect = ParticleEffect::Find(name);
    // While it is hidden the start is left to `OnEnable`, so the sound does not play early.
    if (IsShown()) Restart();
    return m_Effect != nullptr;
}

void Particles::Restart() {
    m_StartTime = GetTime().m_Now;
    m_Seed = static_cast<std::uint32_t>(GetTime().m_Frame);
    if (m_Effect && m_Volume > 0 && !m_Effect->m_Sound.empty()) {
        GetPorts().m_Audio.PlayEffect(m_Effect->m_Sound, m_Volume, 1);
    }
}

bool Particles::IsPlaying() const { return m_Effect && IsShown() && Age() < m_Effect->m_Seconds; }

bool Particles::Flies() const { return m_Effect && m_Effect->m_Flies; }

float Particles::Age() const { return static_cast<float>(GetTime().m_Now - m_StartTime); }

Rect Particles::Bounds() const { return IsPlaying() ? m_Effect->m_Bounds : Rect{}; }

void Particles::Draw(const DrawContext& context) {
    if (!IsPlaying()) return;
    const float age = Age();
    // Numbers run on across the emitters and count the unborn and the dead too, so a particle
    // keeps its dice whoever else is alive.
    int particle = 0;
    for (const Emitter& emitter : m_Effect->m_Emitters) {
        for (int index = 0; index < emitter.m_Count; ++index, ++particle) {
            const float turn = static_cast<float>(index) / static_cast<float>(emitter.m_Count);
            // At an age of 5, with a life of 2 and a birth at 0.5, this is 2.25: reborn twice and
            // a quarter through its third life. Below 0 it is not born yet.
            const float lives = (age - emitter.m_Start - emitter.m_Over * turn) / emitter.m_Life;
            if (lives < 0 || (lives >= 1 && !emitter.m_Loops)) continue;
            const Dice dice(m_Seed, particle, static_cast<int>(lives));
            DrawParticle(context, GetColor(), emitter, index, lives - std::floor(lives), dice);
        }
    }
}

}  // namespace crownlane
