/*
 * Swings a hammer and lets the blow land partway through the animation. LeftClick starts an attack
 * unless one is running, Attack picks the swing and schedules CheckHit, and the animation's Idle
 * cue frees the hammer for the next click. CheckHit casts a ray from the eyes, damages the rust it
 * meets and has SpawnEffect throw sparks and play the clang. Enabling and disabling the hammer
 * also shows and hides its on-screen controls.
 */
#include "game/player/Hammer.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/cars/JunkyardCarManager.h"
#include "game/core/Layers.h"
#include "game/town/RustObject.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr int sparksThrown = 14;

void ShowButtons(bool shown) {
    UI_Manager* ui = UI_Manager::Instance();
    if (!ui) return;
    // Like every on-screen control, it shows once a finger has touched.
    if (ui->_HammerButton) ui->_HammerButton->SetActive(shown && Input::HasEverTouched());
    SetActive(ui->JunkYardRewardCar, shown && JunkyardCarManager::SmashedCars() < JunkyardCarManager::carsToSmash);
}

}  // namespace

void Hammer::OnWake() {
    if (!source) source = GetNode().Get<AudioSource>();
    if (anim) anim->OnCue("Idle").Add([this] { OnIdle(); });
}

void Hammer::OnEnable() {
    // A swing cut short by putting the hammer away may not reach its Idle cue, and a flag left set
    // would make LeftClick ignore every press.
    isAttack = false;
    ShowButtons(true);
}

void Hammer::OnDisable() { ShowButtons(false); }

void Hammer::LeftClick() {
    if (!isAttack) Attack();
}

void Hammer::Attack() {
    isAttack = true;
    // Range leaves out its upper end, so this is 0 or 1: swing 0 is tested after checkHitTime, .4
    // s by default, and swing 1 after checkHit2Time, .7 s.
    attackID = static_cast<float>(Random().Range(0, 2));
    if (anim) {
        anim->SetFloat("AttackID", attackID);
        anim->SetTrigger("Attack");
    }
    After(attackID == 0 ? checkHitTime : checkHit2Time, [this] { CheckHit(); });
}

void Hammer::CheckHit() {
    const Node* eye = cam ? cam.Get() : nullptr;
    if (!eye) {
        const Camera* main = Camera::Main();
        if (!main) return;
        eye = &main->GetNode();
    }
    const auto hit = Physics::Raycast(eye->Position(), eye->Forward(), reach, {.layers = layer::rayTargets});
    if (!hit || !hit->collider) return;
    Node& struck = hit->collider->GetNode();
    if (RustObject* rust = struck.Get<RustObject>()) {
        rust->TakeDamage(hit->point);
        SpawnEffect(hit->point, hit->normal);
    }
    if (RustPartObject* part = struck.Get<RustPartObject>()) {
        part->Damage(hit->point);
        SpawnEffect(hit->point, hit->normal);
    }
}

void Hammer::SpawnEffect(Vec3 point, Vec3 outwards) {
    Node& sparks = Scenes::Root().AddChild("sparks", point);
    if (glm::length(outwards) > 0) {
        const Vec3 way = glm::normalize(outwards);
        // LookRotation needs an up that is not in line with the direction, so within about 8
        // degrees of vertical, as on a roof, forward takes its place.
        sparks.SetRotation(LookRotation(way, std::abs(way.y) > .99f ? axis::forward : axis::up));
    }
    ParticleStyle style = sparkEffect;
    style.burst = sparksThrown;
    style.rate = 0;
    style.duration = .05f;
    auto& emitter = sparks.Add<ParticleEmitter>(style);
    emitter.Play();
    Ref<Node> thrown = sparks;
    // The emitter runs for .05 s, so the last spark is gone .05 s before the node is destroyed.
    // The Ref is tested because the node may have gone sooner.
    After(style.lifetime + .1f, [thrown] {
        if (thrown) thrown->Destroy();
    });
    if (!source) return;
    source->SetPitch(pitches.Range(hitRandomPicth.x, hitRandomPicth.y));
    source->Play();
}

}  // namespace forecourt
