/*
 * Carries one buyer from arrival to removal, with `mainState` saying which leg it is on. Walking
 * routines end in `OnPoint`, while `OnUpdate` watches each frame for a buyer that is stuck or out
 * of patience. `Init` sends it to the car, arrival there opens it to talk, and `OnFree` turns it
 * towards the exit, where its node is destroyed.
 */
#include "game/cars/Customer.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/system/Log.h"
#include "game/cars/Car.h"
#include "game/cars/CarSellableState.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/core/SkillData.h"
#include "game/office/OfficeDoor.h"
#include "game/town/RandomPeople.h"
#include "game/ui/UIEvents.h"

namespace forecourt {

// `data` has to be in place before the walk starts, as `GoCar` reads its target from there.
// Without an office point the buyer heads straight for the car.
void Customer::Init(CustomerManager& manager, CustomerManager::CustomerData planned) {
    customerManager = manager;
    data = std::move(planned);
    isInteractable = false;
    if (data.car) data.car->StateOf<CarSellableState>(Car::ID::Sellable).AddCustomer(*this);
    mainState = MainState::GoCar;
    std::optional<Vec3> via;
    if (manager.officePoint) via = manager.officePoint->Position();
    Start(GoCar(via));
    const bool isPatient = angrySkill && !angrySkill->isLock;
    bargainMaxCount = isPatient ? Random().Range(3, 5) : Random().Range(2, 4);
}

void Customer::GoPoint(Vec3 point) {
    isInteractable = false;
    Start(Reach(point));
}

Routine Customer::Reach(Vec3 point) {
    co_await Walk(point);
    OnPoint();
}

Routine Customer::GoCar(std::optional<Vec3> via) {
    if (via) co_await Walk(*via, false);
    co_await Walk(data.carTargetPoint);
    OnPoint();
}

// Near means within `arrivalDistance`; the last stretch is a slide that nobody waits for, so
// `OnPoint` runs while it is still under way. With `settles` false the agent stays switched on,
// and the next walk takes over without a halt.
Routine Customer::Walk(Vec3 point, bool settles) {
    goingPoint = point;
    lastPos = GetNode().Position();
    // A second's grace: a buyer that has just set off is not yet judged by the ground it has
    // covered.
    checkTime = Time::Now() + 1;
    SetMoving(true);
    if (nav) {
        nav->SetEnabled(true);
        nav->SetDestination(point);
    }
    while (glm::distance(GetNode().Position(), point) > arrivalDistance) co_await EndOfFrame{};
    if (!settles) co_return;
    if (nav) nav->SetEnabled(false);
    tween::Move(GetNode(), point, settleSeconds);
}

void Customer::SetMoving(bool moving) {
    state = moving ? State::Move : State::Idle;
    if (anim) anim->SetBool("Move", moving);
}

// Between checks the answer is yes. At a check, .3 covered since the last one means stuck, while
// .5 or more starts another second from here.
bool Customer::IsMoving() {
    if (Time::Now() < checkTime) return true;
    const Vec3 here = GetNode().Position();
    if (glm::distance(here, lastPos) < stuckDistance) return false;
    lastPos = here;
    checkTime = Time::Now() + 1;
    return true;
}

void Customer::OpenDoorAhead() {
    const Node& node = GetNode();
    const auto hit = Physics::Raycast(node.Position() + axis::up * doorRayHeight, node.Forward(), doorRayLength,
                                      {layer::rayTargets, Triggers::Include, &node});
    if (!hit) return;
    if (OfficeDoor* door = hit->collider->GetNode().GetInParents<OfficeDoor>()) door->OpenDoor();
}

void Customer::OnUpdate() {
    switch (mainState) {
        case MainState::GoCar:
            OpenDoorAhead();
            if (!IsMoving()) {
                // Caught on something on the way in: it is taken to be there.
                Log::Info("A buyer got stuck on the way to the car");
                // Left running, the routine would find the buyer at its target after the slide and
                // call `OnPoint` a second time.
                StopRoutines();
                if (nav) nav->SetEnabled(false);
                tween::Move(GetNode(), data.carTargetPoint, settleSeconds);
                OnPoint();
            }
            break;
        case MainState::GoExit:
            OpenDoorAhead();
            if (!IsMoving()) {
                Log::Info("A buyer got stuck on the way out");
                if (customerManager) customerManager->RemoveCustomer(*this);
                GetNode().Destroy();
            }
            break;
        case MainState::OnCar:
            // Patience runs on during the talk, which is closed before `OnFree` clears the flag
            // that tells of it.
            currentAngryTime += Time::Delta();
            if (currentAngryTime > angryTime) {
                if (IsInteracting) EventManager::UIEvents().ToGame();
                OnFree();
            }
            break;
        default: break;
    }
}

void Customer::OnPoint() {
    SetMoving(false);
    if (mainState == MainState::GoCar) OnCar();
    if (mainState == MainState::GoExit) GetNode().Destroy();
}

void Customer::OnCar() {
    if (!data.car) return OnFree();
    isInteractable = true;
    mainState = MainState::OnCar;
    TurnTowards(data.car->GetNode().Position());
}

void Customer::TurnTowards(Vec3 target) {
    Node& node = GetNode();
    const Vec3 here = node.Position();
    Vec3 towards = (target - here) / 2.f;
    towards.y = 0;
    // The vector is halved, so this skips targets less than .002 away on the flat, which give no
    // direction to face.
    if (glm::length(towards) < 1e-3f) return;
    tween::Rotate(node, LookRotation(glm::normalize(towards)), turnSeconds).OnComplete([&node] {
        node.SetRotation(Yaw(node.EulerAngles().y));
    });
}

void Customer::OnInteract() {
    if (!isInteractable) return;
    IsInteracting = true;
    if (const Node* player = EventManager::PlayerEvents().Player) TurnTowards(player->Position());
    halfAngryTime = false;
    EventManager::UIEvents().OpenCarSellPanel(this);
    if (cam) cam->SetActive(true);
}

void Customer::ExitTalking() {
    IsInteracting = false;
    if (cam) cam->SetActive(false);
}

// Old routines and tweens are stopped before `GoPoint`, since stopping them afterwards would end
// the new walk as well. The state changes first too, so that arrival is taken as the exit and not
// as the car.
void Customer::OnFree() {
    IsInteracting = isInteractable = false;
    if (cam) cam->SetActive(false);
    if (customerManager) customerManager->RemoveCustomer(*this);
    StopRoutines();
    if (nav) nav->SetEnabled(false);
    tween::Kill(GetNode());
    if (RandomPeople* people = GetNode().Get<RandomPeople>()) people->Disable_Outline();
    mainState = MainState::GoExit;
    if (customerManager && customerManager->exitPoint) {
        GoPoint(customerManager->exitPoint->Position());
    } else {
        GetNode().Destroy();
    }
}

void Customer::OnNight() {
    if (IsInteracting) EventManager::UIEvents().ToGame();
    OnFree();
}

// Unlike `OnFree`, this takes the buyer out of the scene at once, with no walk to the exit.
void Customer::OnBuy() {
    IsInteracting = isInteractable = false;
    if (customerManager) customerManager->RemoveCustomer(*this);
    GetNode().Destroy();
}

}  // namespace forecourt
