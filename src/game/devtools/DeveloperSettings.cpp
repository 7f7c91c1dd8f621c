/*
 * Reads developer.json on the first call of a run, then hands out that same installed object on
 * later calls.
 */
#include "game/devtools/DeveloperSettings.h"

#include "engine/system/Json.h"
#include "engine/system/PerRun.h"

namespace forecourt {

const DeveloperSettings& DeveloperSettings::Get() {
    if (const DeveloperSettings* loaded = FindPerRun<DeveloperSettings>()) return *loaded;
    return Install(std::make_unique<DeveloperSettings>(LoadData<DeveloperSettings>("developer.json")));
}

}  // namespace forecourt
