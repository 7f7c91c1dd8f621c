#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "game/cars/CustomerManager.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class Animator;
class NavAgent;
struct Skill;

/// A buyer who has come for a car on sale. It walks to the car, waits there for the player to talk, and walks away when
/// it has bought the car, been refused or run out of patience.
class Customer final : public Behaviour, public IInteractable {
public:
    enum class MainState { None, GoCar, OnCar, Speaking, GoExit, OnExit };
    enum class State { None, Idle, Move };

    Customer() : IInteractable(InteractID::Talk) { isInteractable = false; }

    MainState mainState = MainState::None;
    State state = State::None;
    CustomerManager::CustomerData data;
    Ref<CustomerManager> customerManager;
    Ref<NavAgent> nav;
    Ref<Animator> anim;
    /// Frames the buyer during the talk.
    Ref<Node> cam;
    /// Patience at the car, in seconds.
    float angryTime = 120;
    float currentAngryTime = 0;
    /// The buyer has said that it is about to go.
    bool halfAngryTime = false;
    int bargainCount = 0, bargainMaxCount = 3;
    const Skill* angrySkill = nullptr;
    /// The sale talk with this buyer is open.
    bool IsInteracting = false;
    /// Game time of the next check that it is getting somewhere, its place then, and where it is walking to.
    double checkTime = 0;
    Vec3 lastPos{}, goingPoint{};

    void Init(CustomerManager& manager, CustomerManager::CustomerData planned);
    void GoPoint(Vec3 point);
    void OnInteract() override;
    void ExitTalking();
    void ExitDontSell() { OnFree(); }
    /// Walks away.
    void OnFree();
    void OnNight();
    /// The car is the buyer's: it goes.
    void OnBuy();
    bool IsTradable() const { return bargainCount < bargainMaxCount; }
    bool IsAngry() const { return bargainCount >= bargainMaxCount - 1; }
    void SetAngryTime(float seconds) { angryTime = seconds; }

    /// Walkers that cover less than this in a second are stuck.
    static constexpr float stuckDistance = .5f, arrivalDistance = 1, settleSeconds = .3f, turnSeconds = .5f;
    /// The look ahead for a door to open: its height above the feet and its length.
    static constexpr float doorRayHeight = 1.5f, doorRayLength = 2;

private:
    void OnUpdate() override;
    /// Walks on until it is near `point`, and then steps onto it, or walks straight on.
    Routine Walk(Vec3 point, bool settles = true);
    Routine Reach(Vec3 point);
    Routine GoCar(std::optional<Vec3> via);
    void OnPoint();
    void OnCar();
    /// Turns within half a second towards a point halfway to `target`, at its own height.
    void TurnTowards(Vec3 target);
    /// Whether it has been getting somewhere since the last check.
    bool IsMoving();
    void OpenDoorAhead();
    void SetMoving(bool moving);
};

}  // namespace forecourt
