/*
 * Hands out the run's settings, reading `services.json` only when none are installed yet.
 */
#include "game/core/ServiceSettings.h"

#include "engine/system/Json.h"
#include "engine/system/PerRun.h"

namespace forecourt {

const ServiceSettings& ServiceSettings::Get() {
    if (const ServiceSettings* loaded = FindPerRun<ServiceSettings>()) return *loaded;
    return Install(std::make_unique<ServiceSettings>(LoadData<ServiceSettings>("services.json")));
}

}  // namespace forecourt
