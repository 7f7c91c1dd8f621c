#include "game/cars/JunkyardCarManager.h"

namespace forecourt {

// The yard builds these.
void JunkyardCarManager::SpawnJunkCar() {}
void JunkyardCarManager::SpawnCarrierTruck() {}
void JunkyardCarManager::OpenCase() {}
void JunkyardCarManager::OpenCaseCarrierTruck() {}

}  // namespace forecourt
