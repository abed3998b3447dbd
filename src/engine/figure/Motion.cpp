/*
 * Reads clips of evenly spaced poses from XML and works out the pose or mood at a given time.
 * Tracks are numbered by the motion's bone list, which grows as clips are read; models look up the
 * same numbers through BoneIndex and pass them to Clip::Sample.
 */
#include "engine/figure/Motion.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/figure/Definitions.h"

namespace crownlane {
namespace {

constexpr size_t kNumbersPerPose = 6;

std::vector<Clip::Mark> ReadMarks(pugi::xml_node clip, const char* tag) {
    std::vector<Clip::Mark> marks;
    for (const pugi::xml_node mark : clip.children(tag)) {
        marks.push_back({ReadNumber(mark.attribute("at")), mark.attribute("name").value()});
    }
    return marks;
}

std::vector<BonePose> ReadTrack(pugi::xml_node track) {
    const std::vector<float> numbers = ReadNumbers(track.text().get());
    std::vector<BonePose> poses;
    // A pose is an offset, degrees, a scale and an opacity. An incomplete one at the end is
    // dropped: 13 numbers give two poses.
    for (size_t at = 0; at + kNumbersPerPose <= numbers.size(); at += kNumbersPerPose) {
        const float* pose = &numbers[at];
        poses.push_back({{pose[0], pose[1]}, pose[2], {pose[3], pose[4]}, pose[5]});
    }
    return poses;
}

}  // namespace

BonePose BonePose::Mix(const BonePose& from, const BonePose& to, float fraction) {
    // Degrees are mixed as plain numbers, not by the shorter way round: halfway from 350 to 10 is
    // 180.
    const auto mix = [fraction](auto a, auto b) { return a + (b - a) * fraction; };
    return {mix(from.m_Offset, to.m_Offset), mix(from.m_Degrees, to.m_Degrees), mix(from.m_Scale, to.m_Scale),
            mix(from.m_Opacity, to.m_Opacity)};
}

BonePose Clip::Sample(size_t bone, float time) const {
    // A clip has tracks only for the bones known when it was read, so its list can be shorter than
    // the motion's.
    if (bone >= m_Tracks.size() || m_Tracks[bone].empty()) return {};
    const std::vector<BonePose>& poses = m_Tracks[bone];
    const size_t last = poses.size() - 1;
    // With 5 poses over 2 seconds, a time of 0.75 gives place 1.5, halfway between poses 1 and 2.
    // At the very end `before` is the last pose, and the min below keeps its neighbour in range.
    const float place = std::clamp(time / m_Seconds, 0.0f, 1.0f) * static_cast<float>(last);
    const auto before = static_cast<size_t>(place);
    return BonePose::Mix(poses[before], poses[std::min(before + 1, last)], place - std::floor(place));
}

std::string_view Clip::MoodAt(float time) const {
    std::string_view mood;
    for (const Mark& mark : m_Moods) {
        // The last mark that qualifies wins, so marks must be listed in order of time. Before the
        // first one the mood is empty.
        if (mark.m_Time <= time) mood = mark.m_Name;
    }
    return mood;
}

const Motion* Motion::Find(std::string_view name) { return FindDefinition<Motion>("figures/motions", name); }

std::optional<Motion> Motion::Read(pugi::xml_node root) {
    Motion motion;
    for (const pugi::xml_node element : root.children("clip")) {
        Clip& clip = motion.m_Clips.emplace_back();
        clip.m_Name = element.attribute("name").value();
        clip.m_Seconds = ReadNumber(element.attribute("seconds"));
        // Sampling and looping both divide by the length. One such clip rejects the whole motion,
        // and with it the figures that use it.
        if (clip.m_Seconds <= 0) {
            LogError("The clip {0} has no length", clip.m_Name);
            return std::nullopt;
        }
        clip.m_Loops = element.attribute("loops").as_bool();
        clip.m_Next = element.attribute("next").value();
        clip.m_Events = ReadMarks(element, "event");
        clip.m_Moods = ReadMarks(element, "mood");
        for (const pugi::xml_node track : element.children("track")) {
            const std::string_view name = track.attribute("bone").value();
            const size_t bone = motion.BoneIndex(name);
            // BoneIndex answers an unknown name with the size of the list, which is just the index
            // that the bone gets when it is appended.
            if (bone == motion.m_Bones.size()) motion.m_Bones.emplace_back(name);
            // The bone list only grows, so this never cuts off a track already read.
            clip.m_Tracks.resize(motion.m_Bones.size());
            clip.m_Tracks[bone] = ReadTrack(track);
        }
    }
    return motion;
}

const Clip* Motion::FindClip(std::string_view state) const {
    for (const Clip& clip : m_Clips) {
        if (clip.m_Name == state) return &clip;
    }
    return nullptr;
}

size_t Motion::BoneIndex(std::string_view bone) const {
    return static_cast<size_t>(std::find(m_Bones.begin(), m_Bones.end(), bone) - m_Bones.begin());
}

}  // namespace crownlane
