/*
 * Passes the request to the creation function held for this run, or logs an error and returns
 * null, so callers must check the result.
 */
#include "game/cars/CarTemplates.h"

#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "game/cars/CarData.h"

namespace forecourt {

Car* CarTemplates::Create(const CarData& entry, Vec3 position, Vec3 eulerAngles) {
    const CarTemplates& templates = PerRun<CarTemplates>();
    if (!templates.create) {
        Log::Error("No car can be made of {}: there are no templates", entry.prefabAddress);
        return nullptr;
    }
    return templates.create(entry, position, eulerAngles);
}

}  // namespace forecourt
