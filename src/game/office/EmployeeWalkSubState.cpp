/*
 * Sets the employee walking and measures what is left of the way. SetNavmeshPoint stores the goal
 * in movingPos, and InDis measures against that copy, so it must be called after the goal is set.
 */
#include "game/office/EmployeeWalkSubState.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "game/office/Employee.h"

namespace forecourt {

void EmployeeWalkSubState::SetNavmeshPoint(const Node& target) {
    employee.movingPos = target.Position();
    // A slide or turn still running from the last step would pull him against the agent.
    tween::Kill(employee.GetNode());
    employee.RefreshAnimation();
    NavAgent* agent = employee.agent.Get();
    if (!agent) return;
    // An earlier ramp would go on writing speed, so it ends before speed drops to 0 for the new
    // one.
    tween::Kill(*agent);
    agent->speed = 0;
    agent->SetEnabled(true);
    agent->SetDestination(employee.movingPos);
    tween::To(*agent, agent->speed, employee.GetEmployeeWalkSpeed(), rampSeconds).With(Ease::Linear);
}

bool EmployeeWalkSubState::InDis(float limit) const {
    employee.dis = glm::distance(employee.GetNode().Position(), employee.movingPos);
    return employee.dis < limit;
}

}  // namespace forecourt
