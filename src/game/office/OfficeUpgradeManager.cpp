#include "game/office/OfficeUpgradeManager.h"

#include "engine/navigation/NavAgent.h"

namespace forecourt {

bool OfficeUpgradeManager::IsCarReachable(Vec3 target) const {
    return navMeshAgent && navMeshAgent->CalculatePath(target).IsComplete();
}

}  // namespace forecourt

namespace forecourt {

void OfficeUpgradeManager::OnWake() { BecomeInstance(); }
void OfficeUpgradeManager::OnEnable() {}
void OfficeUpgradeManager::OnFirstFrame() {}

}  // namespace forecourt
