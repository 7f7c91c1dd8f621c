/*
 * Moves the real camera once a frame to the framing of the foremost virtual camera, or to a mix of
 * two framings during a blend. `DirectAll` raises a per-run event that enabled directors listen
 * to. `Direct` settles a switch first, then films, then writes the pose and field of view. The
 * last framing shown is kept, since the next blend starts from it.
 */
#include "engine/render/CameraDirector.h"

#include "engine/math/Ease.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

struct Directors {
    Event<> direct;
};

}  // namespace

void CameraDirector::DirectAll() { PerRun<Directors>().direct(); }

void CameraDirector::OnEnable() {
    Listen(PerRun<Directors>().direct, &CameraDirector::Direct);
    mustCut = true;
}

void CameraDirector::Direct() {
    VirtualCamera* foremost = VirtualCamera::Foremost();
    if (foremost && foremost != live) SwitchTo(*foremost);
    // This comes after `SwitchTo`, so that a cut also drops the blend just begun.
    if (std::exchange(mustCut, false) || !foremost) blend.reset();
    live = foremost;
    if (!foremost) return;

    liveBlendSeconds = foremost->blendSeconds;
    const Framing goal = foremost->Film(Time::Delta());
    shown = blend ? BlendTowards(goal) : goal;
    GetNode().SetPose(shown->pose);
    if (!camera) camera = GetNode().Get<Camera>();
    if (camera) camera->fieldOfView = shown->fieldOfView;
}

void CameraDirector::SwitchTo(VirtualCamera& next) {
    // The shorter of the two cameras' own times wins: .2 against 1 gives .2. The default counts
    // only when neither has one.
    const float leaving = liveBlendSeconds.value_or(next.blendSeconds.value_or(blendSeconds));
    const float seconds = std::min(leaving, next.blendSeconds.value_or(leaving));
    // An interrupted blend goes on from the picture on the screen, which is no camera's.
    const Ref<VirtualCamera> outgoing = blend ? nullptr : live;
    blend.reset();
    if (shown && seconds > 0) blend = Blend{outgoing, *shown, seconds};
}

Framing CameraDirector::BlendTowards(const Framing& goal) {
    blend->elapsed += Time::RealDelta();
    if (blend->elapsed >= blend->seconds) {
        blend.reset();
        return goal;
    }
    if (blend->outgoing && blend->outgoing->IsLive()) blend->from = blend->outgoing->Film(Time::Delta());
    const Framing& from = blend->from;
    const float share = Eased(Ease::InOutSine, blend->elapsed / blend->seconds);
    return {{Lerp(from.pose.position, goal.pose.position, share),
             glm::slerp(from.pose.rotation, goal.pose.rotation, share)},
            Lerp(from.fieldOfView, goal.fieldOfView, share)};
}

}  // namespace forecourt
