#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/math/Math.h"

namespace forecourt {

/// How far a joint is from the pose it was built in.
struct JointPose {
    /// Along its parent's axes.
    Vec3 shift;
    /// About its own axes.
    Quat turn;
    Vec3 scale{1};
};

/// A pose for each joint of a controller, found by its place in the controller's list or by its name.
class Posture {
public:
    explicit Posture(std::span<const std::string> joints) : names(joints), poses(joints.size()) {}

    JointPose& operator[](std::size_t joint) { return poses[joint]; }
    JointPose& operator[](std::string_view joint);
    void BlendTowards(const Posture& other, float share);

private:
    std::span<const std::string> names;
    std::vector<JointPose> poses;
};

/// A movement, keyed or computed. An empty one leaves every joint as it was built.
struct Clip {
    struct Key {
        float seconds = 0;
        Vec3 shift;
        /// Pitch, yaw and roll. They change one by one, so a key may be whole turns from the last.
        Vec3 turn;
        Vec3 scale{1};
        /// How the joint comes here from the key before.
        Ease ease = Ease::InOutSine;
    };
    struct Track {
        std::string joint;
        std::vector<Key> keys;
    };
    /// A moment that the animator reports: see `Animator::OnCue`.
    struct Cue {
        std::string name;
        float seconds = 0;
    };

    /// Plays to its last key and stays there. With one key it is a pose to fade to, such as an open door.
    static Clip Once(std::vector<Track> tracks, std::vector<Cue> cues = {});
    static Clip Loop(std::vector<Track> tracks, std::vector<Cue> cues = {});

    float seconds = 0;
    bool loops = false;
    /// Bends a posture at rest to where the clip is at `phase`, 0 to 1.
    std::function<void(Posture&, float phase)> pose;
    std::vector<Cue> cues;
    /// The metres that one loop covers. When given, the clip keeps pace with its node, so that feet do not slide.
    float stride = 0;
};

}  // namespace forecourt
