/*
 * Runs the employee's work as a chain of routines in which a new step ends the one before. A
 * WalkTo method calls Begin to record the step, aims the walk and starts a routine that checks the
 * distance each frame. On arrival the routine acts, then hands over to the next step or back to
 * the controller, whose CheckTrash and CheckCar choose the next target. The two sides share
 * movingTrash, carryTrash, movingCar and the lists, so a target must be stored before the walk to
 * it begins.
 */
#include "game/office/Employee.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirtManager.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/office/Office.h"
#include "game/office/TrashBox.h"
#include "game/office/TrashObj.h"

namespace forecourt {

// The helpers receive this employee while he is still being built, so their constructors may keep
// the reference but must not use it yet.
Employee::Employee()
    : employeeController(std::make_unique<EmployeeController>(*this)),
      employeeIdleState(std::make_unique<EmployeeIdleState>(*this)),
      employeeCollectTrashState(std::make_unique<EmployeeCollectTrashState>(*this)),
      employeeWashCarState(std::make_unique<EmployeeWashCarState>(*this)),
      employeeWalkSubState(std::make_unique<EmployeeWalkSubState>(*this)) {}

Employee::~Employee() = default;

// The skill pointers have to be filled in before Setup, which dereferences the two wash skills at
// once; OnEnable relies on them too.
void Employee::OnWake() {
    employeeData = DataContainer::Get().employeeConfig;
    washableSkill = &SkillData::Find("employeeWash");
    speedWashSkill = &SkillData::Find("employeeFastWash");
    walkSpeedSkill = &SkillData::Find("employeeWalk");
    if (!agent) agent = GetNode().Get<NavAgent>();
    WashCarState().Setup();
}

void Employee::OnEnable() {
    PlayerEvents& player = EventManager::PlayerEvents();
    Listen(player.EnterCar, [this](Car& car) { WashCarState().EnterCar(car); });
    Listen(player.ExitCar, [this](Car& car) { WashCarState().ExitCar(car); });
    Listen(washableSkill->openAction, [this] { SetNormalBody(); });
    Listen(speedWashSkill->openAction, [this] { SetGoodBody(); });
}

void Employee::OnFirstFrame() {
    // The skills of a saved game are read a little after the town wakes.
    AfterReal(dayStartSeconds, [this] { Controller().SetupEmployeeView(); });
}

// The clearing has to come first: StartCollectTrash fills trashs with the next piece straight
// away, and clearing afterwards would destroy the very piece he had just been sent to.
void Employee::StartDay() {
    AfterReal(dayStartSeconds, [this] {
        Controller().ClearEmployeeDailyData();
        CollectTrashState().StartCollectTrash();
    });
}

// Changes only the state of the machine; workID is set separately by those who plan the work. IDs
// without a state object, None and SearchCar, leave the current state as it is.
void Employee::SetState(ID id) {
    switch (id) {
        case ID::Idle: return TickingStateMachine::SetState(*employeeIdleState);
        case ID::CollectTrash: return TickingStateMachine::SetState(*employeeCollectTrashState);
        case ID::WashCar: return TickingStateMachine::SetState(*employeeWashCarState);
        default: return;
    }
}

float Employee::GetEmployeeWalkSpeed() const {
    return BySkill(walkSpeedSkill, employeeData.defWalkSpeed, employeeData.skillWalkSpeed);
}

float Employee::GetWashSpeed() const {
    return BySkill(speedWashSkill, employeeData.spongeSpeed, employeeData.washMachineSpeed);
}

// Hiding both tools is an effect that callers count on: CheckCar and ClearEmployeeDailyData ignore
// the result and call this just to empty his hands. Washing is what switches the returned tool on.
Node* Employee::GetWashItem() {
    if (spongeObj) spongeObj->SetActive(false);
    if (washMachineObj) washMachineObj->SetActive(false);
    return BySkill(speedWashSkill, spongeObj.Get(), washMachineObj.Get());
}

// Hangs on the same skill as the speed and the tool, so the three agree: 0 goes with the sponge, 1
// with the washing machine.
int Employee::GetWashID() const { return BySkill(speedWashSkill, 0, 1); }

void Employee::SetGoodBody() { ShowBody(2); }

void Employee::SetNormalBody() { ShowBody(1); }

// ShowBody(2) switches bodies 0 and 1 off and 2 on. If the slot asked for is empty, the others are
// still hidden and no body shows.
void Employee::ShowBody(int index) {
    for (int body = 0; body < static_cast<int>(bodys.size()); ++body)
        if (bodys[body]) bodys[body]->SetActive(body == index);
}

// Derives everything from subWorkID, carryTrash and the wash skill, so those must be up to date
// before the call. That is why Begin comes before SetNavmeshPoint, which refreshes the animation.
void Employee::RefreshAnimation() {
    if (!animator) return;
    const bool walks = subWorkID == SubWorkID::MoveTrash || subWorkID == SubWorkID::MoveTrashBox ||
                       subWorkID == SubWorkID::MoveCar || subWorkID == SubWorkID::MoveIdle;
    animator->SetBool("Walk", walks);
    animator->SetBool("Work", subWorkID == SubWorkID::WashCar);
    animator->SetBool("Carry", carryTrash);
    animator->SetFloat("WorkID", static_cast<float>(GetWashID()));
}

void Employee::ClearHands() {
    leftHand = rightHand = nullptr;
    useIK = false;
    if (!animator) return;
    animator->leftHand.target = animator->rightHand.target = nullptr;
}

// Searches the scene only while no bin is set, then keeps what it found. The result can be null,
// so callers check it.
TrashBox* Employee::Bin() {
    if (!trashBox) trashBox = Scenes::Root().GetInChildren<TrashBox>();
    return trashBox.Get();
}

void Employee::Begin(SubWorkID step) {
    // Whatever he was walking to or washing is given up.
    StopRoutines();
    subWorkID = step;
    // A wash cut short by another step does not get to the Stop calls in Washing, so the sound is
    // ended here as well.
    if (washSound && step != SubWorkID::WashCar) washSound->Stop();
}

// Needs movingTrash to be set, as CheckTrash does just before; it is dereferenced without a check.
void Employee::WalkToTrash() {
    Begin(SubWorkID::MoveTrash);
    Walk().SetNavmeshPoint(movingTrash->GetNode());
    Start(MoveTrash());
}

void Employee::WalkToTrashBox() {
    TrashBox* bin = Bin();
    if (!bin) return;
    Begin(SubWorkID::MoveTrashBox);
    Walk().SetNavmeshPoint(bin->GetNode());
    Start(MoveTrashBox());
}

// Needs movingCar to be set, as CheckCar does just before.
void Employee::WalkToCar() {
    Begin(SubWorkID::MoveCar);
    Walk().SetNavmeshPoint(movingCar->GetNode());
    Start(MoveCar());
}

void Employee::WashCar() {
    Begin(SubWorkID::WashCar);
    Start(Washing());
}

void Employee::WalkToIdle() {
    Begin(SubWorkID::MoveIdle);
    if (idlePoint) Walk().SetNavmeshPoint(*idlePoint);
    Start(MoveIdle());
}

Routine Employee::MoveTrash() {
    for (;;) {
        // The piece may vanish or stop being interactable while he walks, so this is asked again
        // each frame, and the controller then chooses anew.
        if (!movingTrash || !movingTrash->IsInteractable()) co_return Controller().CheckTrash();
        if (Walk().InDis(nearTrash)) co_return PickUpTrash();
        co_await EndOfFrame{};
    }
}

void Employee::PickUpTrash() {
    carryTrash = movingTrash;
    TrashObj& piece = *carryTrash;
    if (handPos) piece.SetupCarry(*handPos);
    useIK = true;
    leftHand = piece.leftHandIK;
    rightHand = piece.rightHandIK;
    if (animator) {
        animator->leftHand.target = leftHand;
        animator->rightHand.target = rightHand;
    }
    // The erase finds the piece through movingTrash, so the reference is cleared only afterwards.
    // A movingTrash still set later tells OnIdle that he was stopped on his way to a piece.
    std::erase(trashs, movingTrash);
    movingTrash = nullptr;
    WalkToTrashBox();
}

Routine Employee::MoveTrashBox() {
    while (!Walk().InDis(nearBin)) co_await EndOfFrame{};
    ClearHands();
    if (TrashBox* bin = Bin()) bin->ThrowTrash(carryTrash.Get(), /*isEmployee=*/true);
    // Let go before CheckTrash, because the walk it starts refreshes the animation and would
    // otherwise leave Carry on.
    carryTrash = nullptr;
    Controller().CheckTrash();
}

Routine Employee::MoveCar() {
    for (;;) {
        if (!movingCar || !EmployeeController::IsReadyCar(*movingCar)) co_return Controller().CheckCar();
        if (Walk().InDis(nearCar)) break;
        co_await EndOfFrame{};
    }
    // The agent stays off through the turn and the wash; the next SetNavmeshPoint switches it on
    // again.
    if (agent) agent->SetEnabled(false);
    Node& node = GetNode();
    Vec3 towards = movingPos - node.Position();
    towards.y = 0;
    // With the height dropped he turns without tilting: from (0,0,0) to a car at (2,1,0) the
    // direction becomes (2,0,0), then (1,0,0). Standing almost on the spot he keeps his facing,
    // since a vector of length zero can't be normalized.
    if (glm::length(towards) > 1e-3f) tween::Rotate(node, LookRotation(glm::normalize(towards)), faceCarSeconds);
    WashCarState().StartWashCar();
}

Routine Employee::Washing() {
    SetState(ID::WashCar);
    // Read once for the whole car, so a faster wash learnt halfway through counts from the next
    // one.
    const float speed = GetWashSpeed();
    if (Node* tool = GetWashItem()) tool->SetActive(true);
    RefreshAnimation();
    if (washSound) washSound->Play();
    for (;;) {
        co_await EndOfFrame{};
        Car* car = WashCarState().washingCar.Get();
        // Covers a car that is gone, has left the garage or has the player in it; carDirt is also
        // known to be set once IsReadyCar has passed.
        if (!car || !EmployeeController::IsReadyCar(*car)) {
            if (washSound) washSound->Stop();
            co_return Controller().CheckCar();
        }
        // Scaled by the frame time, so the wash takes equally long at any frame rate: a speed of 2
        // over a frame of 0.02 s takes off 0.04.
        car->carDirt->EmployeeWash(speed * Time::Delta());
        if (!car->carDirt->Washable()) {
            if (washSound) washSound->Stop();
            Controller().CheckCar();
            WashCarState().washingCar = nullptr;
            co_return;
        }
    }
}

Routine Employee::MoveIdle() {
    while (!Walk().InDis(nearIdle)) co_await EndOfFrame{};
    OnIdle();
}

void Employee::OnIdle() {
    subWorkID = SubWorkID::Idle;
    if (agent) agent->SetEnabled(false);
    Node& node = GetNode();
    if (idlePoint) {
        // He stops up to nearIdle short of the point, and this slides him the rest of the way. The
        // animation is refreshed only at the end, so he keeps walking during the slide.
        tween::Move(node, idlePoint->Position(), settleSeconds).With(Ease::Linear).OnComplete([this] {
            RefreshAnimation();
            SetState(ID::Idle);
        });
        tween::Rotate(node, idlePoint->Rotation(), settleSeconds).With(Ease::Linear);
    } else {
        RefreshAnimation();
        SetState(ID::Idle);
    }
    // A piece that he was still on his way to stays where it lies, out of the way until the next morning.
    if (!movingTrash) return;
    if (carryTrash) carryTrash->GetNode().SetActive(false);
    for (const Ref<TrashObj>& piece : trashs)
        if (piece) piece->GetNode().SetActive(false);
    trashs.clear();
}

}  // namespace forecourt
