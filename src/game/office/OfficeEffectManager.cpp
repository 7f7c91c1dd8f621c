/*
 * Subscribes to the part registry on being enabled and plays the first PartEffect found under a
 * part that is announced as placed, provided isShowEffect is on.
 */
#include "game/office/OfficeEffectManager.h"

#include "engine/scene/Node.h"
#include "game/office/PartEffect.h"
#include "kits/building/PartRegistry.h"

namespace forecourt {

void OfficeEffectManager::OnEnable() {
    if (PartRegistry* registry = PartRegistry::Instance()) Listen(registry->placing, &OfficeEffectManager::OnPlaced);
}

void OfficeEffectManager::OnPlaced(BuildingPart& part) {
    if (!isShowEffect || part.state != PartState::Placed) return;
    if (PartEffect* effect = part.GetNode().GetInChildren<PartEffect>()) effect->PlayEffects();
}

}  // namespace forecourt
