#include "game/town/CarPlateform.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/player/FirstPersonMovement.h"

namespace forecourt {

void CarPlateform::OnEnable() {
    if (Preferences::GetInt("carExit") == 1 && carPlateform) carPlateform->SetActive(false);
}

void CarPlateform::OnTriggerExit(Collider& other) {
    if (!other.GetNode().Get<FirstPersonMovement>()) return;
    Preferences::SetInt("carExit", 1);
    // The first day is not saved until it is over; this is kept from the moment it happens.
    if (const Result<> saved = Preferences::Save(); !saved) Log::Warning("{}", saved.Error());
    if (carPlateform) carPlateform->SetActive(false);
}

}  // namespace forecourt
