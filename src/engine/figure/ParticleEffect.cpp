/*
 * Builds particle effects from XML and works out in advance what their players need to know: how
 * long an effect lasts and how much room it takes. `Read` turns each `emitter` child into an
 * `Emitter`, then widens the duration and the bounds by it. `Particles` relies on what is checked
 * here and does not test it again.
 */
#include "engine/figure/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "engine/figure/Definitions.h"

namespace crownlane {
namespace {

/// "0xrrggbb".
Color ReadColor(pugi::xml_attribute attribute, Color fallback) {
    return attribute ? Color::Rgb(attribute.as_uint()) : fallback;
}

Emitter ReadEmitter(pugi::xml_node element) {
    Emitter emitter;
    emitter.m_Picture = Picture::Find(element.attribute("sprite").value());
    emitter.m_Count = element.attribute("count").as_int(1);
    emitter.m_Start = ReadNumber(element.attribute("start"));
    emitter.m_Over = ReadNumber(element.attribute("over"));
    emitter.m_Life = ReadNumber(element.attribute("life"), 1);
    emitter.m_Loops = element.attribute("loops").as_bool();
    emitter.m_At = ReadPair(element.attribute("at"));
    emitter.m_Scatter = ReadPair(element.attribute("scatter"));
    emitter.m_Heading = ReadNumber(element.attribute("heading"));
    emitter.m_Fan = ReadNumber(element.attribute("fan"));
    emitter.m_Distance = ReadPair(element.attribute("distance"));
    emitter.m_Brake = ReadNumber(element.attribute("brake"));
    emitter.m_Fall = ReadNumber(element.attribute("fall"));
    emitter.m_Orbit = ReadPair(element.attribute("orbit"));
    emitter.m_Size = ReadPair(element.attribute("size"));
    // Without `end_size` a particle keeps its size for life, so `m_Size` has to be read before
    // this line. `end_colour` leans on `m_Color` in the same way.
    emitter.m_EndSize = ReadPair(element.attribute("end_size"), emitter.m_Size);
    emitter.m_Variety = ReadNumber(element.attribute("variety"));
    emitter.m_Degrees = ReadPair(element.attribute("degrees"));
    emitter.m_Aimed = element.attribute("aimed").as_bool();
    emitter.m_Spin = ReadNumber(element.attribute("spin"));
    emitter.m_Color = ReadColor(element.attribute("colour"), kWhite);
    emitter.m_EndColor = ReadColor(element.attribute("end_colour"), emitter.m_Color);
    emitter.m_Fade = ReadPair(element.attribute("fade"));
    return emitter;
}

Rect ReachOf(const Emitter& emitter) {
    const float size = std::max({emitter.m_Size.x, emitter.m_Size.y, emitter.m_EndSize.x, emitter.m_EndSize.y});
    // A heading may point anywhere, so the whole travel counts on both axes. With a scatter of 10,
    // a distance of up to 50, a fall of 20 and a size of 8, the box is 2 * (10 + 70) + 8 = 168
    // wide.
    const float travel = std::abs(emitter.m_Distance.y) + std::abs(emitter.m_Fall);
    return Rect::Around(emitter.m_At, 2.0f * (emitter.m_Scatter + emitter.m_Orbit + travel) + size);
}

}  // namespace

const ParticleEffect* ParticleEffect::Find(std::string_view name) {
    return FindDefinition<ParticleEffect>("effects", name);
}

std::optional<ParticleEffect> ParticleEffect::Read(pugi::xml_node root) {
    ParticleEffect effect;
    effect.m_Sound = root.attribute("sound").value();
    effect.m_Flies = root.attribute("flies").as_bool();
    for (const pugi::xml_node element : root.children("emitter")) {
        const Emitter& emitter = effect.m_Emitters.emplace_back(ReadEmitter(element));
        // `Particles` dereferences the picture and divides by the life, so one emitter without
        // either drops the whole effect.
        if (!emitter.m_Picture || emitter.m_Life <= 0) {
            LogError("An emitter of the effect {0} has no sprite or no life",
                     std::string_view(root.attribute("name").value()));
            return std::nullopt;
        }
        // An upper bound, as the last birth comes before `m_Over` has run out: 4 particles over 1
        // second are born at 0, 0.25, 0.5 and 0.75. Infinity keeps the test of the age in
        // `Particles::IsPlaying` true for a loop.
        const float end = emitter.m_Start + emitter.m_Over + emitter.m_Life;
        effect.m_Seconds = std::max(effect.m_Seconds, emitter.m_Loops ? std::numeric_limits<float>::infinity() : end);
        effect.m_Bounds = effect.m_Bounds.Union(ReachOf(emitter));
    }
    return effect;
}

}  // namespace crownlane
