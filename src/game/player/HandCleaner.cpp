/*
 * Finds the dirty panel in front of the camera each frame and takes dirt off it while the fire
 * button is held. Fire and ButtonValue only record the button in isHeld; OnUpdate turns that into
 * the animation, the aim, the HUD bar, the effects and the cleaning. Aim also gives the point
 * where PlaceEffects puts the lather or points the jet, and spraysWhileHeld chooses between the
 * two.
 */
#include "game/player/HandCleaner.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Picture.h"
#include "engine/input/Action.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/system/PerRun.h"
#include "game/cars/CarDirty.h"
#include "game/core/SkillData.h"
#include "game/player/InputReader.h"

namespace forecourt {
namespace {

/// Where the jet leaves the lance, from the eyes: ahead, to the right and below.
constexpr float nozzleAhead = .9f, nozzleRight = .12f, nozzleBelow = .2f;
/// The lather stands a little off the panel, so that it is not drawn inside the paint.
constexpr float latherLift = .03f;

}  // namespace

void HandCleaner::OnEnable() {
    Listen(PerRun<InputReader>().Fire, &HandCleaner::Fire);
    // Like every on-screen control, it shows once a finger has touched.
    SetActive(button, Input::HasEverTouched());
}

void HandCleaner::OnDisable() {
    // The release may come after the tool has stopped listening, so the button is let go here;
    // otherwise the tool would start cleaning by itself when next enabled.
    ButtonValue(0);
    Effects(false);
    SetActive(button, false);
    SetActive(barPanel, false);
    aimed = nullptr;
}

void HandCleaner::Fire(const ActionCallback& callback) {
    // Any phase but Canceled counts as held, so the hold lasts from the first callback of a press
    // until its release.
    ButtonValue(callback.phase == ActionCallback::Phase::Canceled ? 0 : 1);
}

float HandCleaner::Rate() const { return BySkill(speedSkill, dirtLowSpeed, dirtHighSpeed); }

void HandCleaner::ButtonValue(float value) { isHeld = value > 0; }

void HandCleaner::OnUpdate() {
    work = isHeld;
    if (anim) anim->SetBool("Work", work);
    // The rate is read again on each working frame, so a skill unlocked during the hold counts at
    // once.
    if (work) dirtSpeed = Rate();
    if (spraysWhileHeld) Effects(work);

    Vec3 hit;
    aimed = Aim(hit);
    // Without a camera Aim leaves hit unset; PlaceEffects then makes no use of it, as the jet
    // needs a camera too and the lather needs a panel.
    PlaceEffects(hit, aimed);
    if (!aimed) {
        SetActive(barPanel, false);
        if (!spraysWhileHeld) Effects(false);
        return;
    }
    SetActive(barPanel, true);
    if (bar) bar->SetFill(aimed->value);
    if (!work) return;
    // Scaled by the frame time, so the rate holds at any frame rate: at .5 dirt a second, a frame
    // of .02 s takes off .01.
    aimed->Cleaning(Time::Delta() * dirtSpeed);
    if (!spraysWhileHeld) Effects(true);
}

CarDirty* HandCleaner::Aim(Vec3& point) const {
    const Camera* eye = Camera::Main();
    if (!eye) return nullptr;
    const Node& view = eye->GetNode();
    // When the ray meets nothing, the jet still needs a target, so it aims at the far end of the
    // reach.
    point = view.Position() + view.Forward() * reach;
    const auto hit =
        Physics::Raycast(view.Position(), view.Forward(), reach, {.layers = layer, .triggers = Triggers::Include});
    if (!hit || !hit->collider) return nullptr;
    point = hit->point + hit->normal * latherLift;
    return hit->collider->GetNode().Get<CarDirty>();
}

void HandCleaner::PlaceEffects(Vec3 hit, bool isOnPanel) {
    if (!particle) return;
    Node& effect = particle->GetNode();
    if (spraysWhileHeld) {
        const Camera* eye = Camera::Main();
        if (!eye) return;
        const Node& view = eye->GetNode();
        // The jet leaves the lance and meets what the eyes are on.
        effect.SetPosition(view.Position() + view.Forward() * nozzleAhead + view.Right() * nozzleRight -
                           view.Up() * nozzleBelow);
        effect.LookAt(hit);
    } else if (isOnPanel) {
        effect.SetPosition(hit);
    }
}

void HandCleaner::Effects(bool on) {
    if (particle) {
        // This runs every frame of a hold, so Play is called only when nothing is playing yet.
        if (on && !particle->IsPlaying()) particle->Play();
        if (!on) particle->Stop();
    }
    if (source) {
        if (on && !source->IsPlaying()) source->Play();
        if (!on) source->Stop();
    }
}

}  // namespace forecourt
