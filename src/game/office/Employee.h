#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "game/core/BaseStateMachine.h"
#include "game/core/DataContainer.h"
#include "game/office/EmployeeController.h"
#include "game/office/EmployeeStateBase.h"
#include "game/office/EmployeeWalkSubState.h"
#include "game/office/EmployeeWashCarState.h"

namespace forecourt {

class Animator;
class AudioSource;
class Car;
class NavAgent;
class Office;
class TrashBox;
class TrashObj;
struct Skill;

/// The hired man. Each morning he carries the office's trash to the bin; once he has learnt to wash, he then washes
/// the dirty cars of the garage one after another; and then he waits at his place until there is a car to wash again.
/// His states only name the work. The walks and the wash are routines, and a new one ends the one before.
class Employee final : public TickingStateMachine {
public:
    using ID = EmployeeStateBase::ID;
    using SubWorkID = EmployeeStateBase::SubWorkID;

    static constexpr float dayStartSeconds = 3, nearTrash = 1, nearBin = 1, nearCar = 3, nearIdle = 1;
    static constexpr float faceCarSeconds = .5f, settleSeconds = 1;

    Employee();
    ~Employee() override;

    DataContainer::EmployeeConfig employeeData;
    Ref<Office> office;
    ID workID = ID::None;
    SubWorkID subWorkID = SubWorkID::None;
    /// Washing cars at all; a washing machine in place of the sponge; a brisker walk.
    Skill *washableSkill = nullptr, *speedWashSkill = nullptr, *walkSpeedSkill = nullptr;
    /// The last distance measured to where he walks.
    float dis = 0;
    /// Where carried trash is held.
    Ref<Node> handPos;
    Ref<Node> spongeObj, washMachineObj;
    /// Without one, the first bin of the scene.
    Ref<TrashBox> trashBox;
    /// Where his palms hold what he carries; unset, his hands swing as he walks.
    Ref<Node> leftHand, rightHand;
    std::vector<Ref<Car>> cars;
    Ref<Car> movingCar;
    std::vector<Ref<TrashObj>> trashs;
    Ref<TrashObj> movingTrash, carryTrash;
    Ref<Node> idlePoint;
    /// Plain, dressed for washing, and dressed for the washing machine.
    std::array<Ref<Node>, 3> bodys;
    Ref<Animator> animator;
    Vec3 movingPos{};
    bool useIK = false;
    Ref<AudioSource> washSound;
    Ref<NavAgent> agent;

    EmployeeController& Controller() { return *employeeController; }
    EmployeeWalkSubState& Walk() { return *employeeWalkSubState; }
    EmployeeCollectTrashState& CollectTrashState() { return *employeeCollectTrashState; }
    EmployeeWashCarState& WashCarState() { return *employeeWashCarState; }

    /// The office's morning: a moment later he sets about the trash.
    void StartDay();
    void SetState(ID id);

    float GetEmployeeWalkSpeed() const;
    float GetWashSpeed() const;
    /// Both tools put away, and the one that his skills give him answered.
    Node* GetWashItem();
    int GetWashID() const;
    void SetGoodBody();
    void SetNormalBody();
    void RefreshAnimation();

    // Each begins a step of the work, and so ends the step before.
    void WalkToTrash();
    void WalkToTrashBox();
    void WalkToCar();
    void WashCar();
    void WalkToIdle();

    /// The hands let go of what they held.
    void ClearHands();
    TrashBox* Bin();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    void Begin(SubWorkID step);
    Routine MoveTrash();
    Routine MoveTrashBox();
    Routine MoveCar();
    Routine Washing();
    Routine MoveIdle();
    void PickUpTrash();
    void OnIdle();
    void ShowBody(int index);

    std::unique_ptr<EmployeeController> employeeController;
    std::unique_ptr<EmployeeIdleState> employeeIdleState;
    std::unique_ptr<EmployeeCollectTrashState> employeeCollectTrashState;
    std::unique_ptr<EmployeeWashCarState> employeeWashCarState;
    std::unique_ptr<EmployeeWalkSubState> employeeWalkSubState;
};

}  // namespace forecourt
