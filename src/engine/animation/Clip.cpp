/*
 * Turns keyed tracks into clips and blends one posture into another. `Once` works out the length
 * and wraps the tracks in a pose function, and `Loop` builds on it. When called, that function
 * turns the phase back into seconds, samples each track there and writes the result over the
 * joint's pose in the posture.
 */
#include "engine/animation/Clip.h"

#include "engine/system/Log.h"

namespace forecourt {
namespace {

// Needs at least one key, which `Once` makes sure of. Before the first key and from the last one
// on, `from` and `to` are the same key, so the pose holds there.
JointPose Sample(std::span<const Clip::Key> keys, float seconds) {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Clip::Key::seconds);
    const Clip::Key& from = next == keys.begin() ? *next : next[-1];
    const Clip::Key& to = next == keys.end() ? from : *next;
    const float share = Eased(to.ease, InverseLerp(from.seconds, to.seconds, seconds));
    return {glm::mix(from.shift, to.shift, share), Euler(glm::mix(from.turn, to.turn, share)),
            glm::mix(from.scale, to.scale, share)};
}

}  // namespace

JointPose& Posture::operator[](std::string_view joint) {
    const auto found = std::ranges::find(names, joint);
    if (found == names.end()) Log::Fatal("A clip moves the joint '{}', which its controller does not list", joint);
    return poses[found - names.begin()];
}

// The other posture must have at least as many joints, in the same order, since they are paired by
// place.
void Posture::BlendTowards(const Posture& other, float share) {
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const JointPose &from = poses[i], &to = other.poses[i];
        poses[i] = {Lerp(from.shift, to.shift, share), glm::slerp(from.turn, to.turn, share),
                    Lerp(from.scale, to.scale, share)};
    }
}

Clip Clip::Once(std::vector<Track> tracks, std::vector<Cue> cues) {
    float length = 0;
    for (const Track& track : tracks) {
        if (track.keys.empty()) Log::Fatal("The track of the joint '{}' has no keys", track.joint);
        length = std::max(length, track.keys.back().seconds);
    }
    // A late cue lengthens the clip so that it can be reached: with keys up to 1 s and a cue at
    // 1.5 s, the last key holds for half a second.
    for (const Cue& cue : cues) length = std::max(length, cue.seconds);
    auto pose = [tracks = std::move(tracks), length](Posture& posture, float phase) {
        for (const Track& track : tracks) posture[track.joint] = Sample(track.keys, phase * length);
    };
    return {.seconds = length, .pose = std::move(pose), .cues = std::move(cues)};
}

Clip Clip::Loop(std::vector<Track> tracks, std::vector<Cue> cues) {
    Clip clip = Once(std::move(tracks), std::move(cues));
    // A single key at 0 s leaves no length to go round in, so that clip stays a held pose.
    clip.loops = clip.seconds > 0;
    return clip;
}

}  // namespace forecourt
