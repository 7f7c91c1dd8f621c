/*
 * Reads the tuning file on the first call, then hands out that same instance.
 */
#include "game/core/DataContainer.h"

#include "engine/system/Json.h"
#include "engine/system/PerRun.h"

namespace forecourt {

const DataContainer& DataContainer::Get() {
    if (const DataContainer* loaded = FindPerRun<DataContainer>()) return *loaded;
    return Install(std::make_unique<DataContainer>(LoadData<DataContainer>("tuning.json")));
}

}  // namespace forecourt
