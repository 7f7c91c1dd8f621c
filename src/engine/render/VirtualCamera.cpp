/*
 * Lists the enabled cameras in the order they came on, picks the foremost by priority, and works
 * out what a camera sees. `Film` takes the node's pose, turns it towards `lookAt` if that is set,
 * then adds roll and wobble about the camera's own axes. The wobble follows from the phase alone,
 * which `Film` moves on.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/math/Ease.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"

namespace forecourt {
namespace {

struct EnabledCameras {
    std::vector<VirtualCamera*> oldestFirst;
};

/// Wanders between -1 and 1, through a new value for each whole `phase`.
float SmoothNoise(double phase, std::uint64_t channel) {
    const double whole = std::floor(phase);
    const auto at = [channel](double step) {
        // The low three bits hold the channel, 0 to 5 here: step 2 of channel 5 gives 2 * 8 + 5 =
        // 21.
        return RandomStream(static_cast<std::uint64_t>(static_cast<std::int64_t>(step)) << 3 | channel)
            .Range(-1.f, 1.f);
    };
    return Lerp(at(whole), at(whole + 1), Eased(Ease::InOutSine, static_cast<float>(phase - whole)));
}

Vec3 Wobble(double phase) {
    constexpr Vec3 degrees{0.5f, 0.5f, 0.25f};
    constexpr float swayRate = 1.7f, tremorRate = 4.3f, tremorShare = 0.3f;
    Vec3 wobble;
    for (int i = 0; i < 3; ++i) {
        const double own = phase + i / 3.0;
        // The sum stays within 1.3, so an amplitude of 1 turns x by at most 0.65 degrees.
        wobble[i] = SmoothNoise(own * swayRate, i) + SmoothNoise(own * tremorRate, i + 3) * tremorShare;
    }
    return wobble * degrees;
}

}  // namespace

VirtualCamera* VirtualCamera::Foremost() {
    VirtualCamera* foremost = nullptr;
    // With >= the later of equals wins: priorities 5, 5, 3 give the second. With none enabled the
    // result is null.
    for (VirtualCamera* camera : PerRun<EnabledCameras>().oldestFirst)
        if (!foremost || camera->priority >= foremost->priority) foremost = camera;
    return foremost;
}

void VirtualCamera::OnEnable() { PerRun<EnabledCameras>().oldestFirst.push_back(this); }

void VirtualCamera::OnDisable() { std::erase(PerRun<EnabledCameras>().oldestFirst, this); }

Framing VirtualCamera::Film(float seconds) {
    Pose pose = GetNode().GetPose();
    if (lookAt) pose.rotation = LookRotation(lookAt->Position() - pose.position);
    // Summing steps avoids a jump: when the frequency goes from 1 to 2 after 10 seconds, the phase
    // goes on from 10 instead of leaping to 20.
    noisePhase += seconds * noise.frequency;
    if (roll != 0) pose.rotation *= AngleAxis(roll, axis::forward);
    if (noise.amplitude != 0) pose.rotation *= Euler(Wobble(noisePhase) * noise.amplitude);
    return {pose, fieldOfView};
}

}  // namespace forecourt
