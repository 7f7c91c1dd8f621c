/*
 * Passes a use on to the interactable of another node.
 */
#include "game/cars/BuyAreaInteract.h"

#include "engine/scene/Node.h"

namespace forecourt {

void BuyAreaInteract::OnInteract() {
    if (!buyArea) return;
    // Pointed at itself, it would call itself without end.
    if (IInteractable* target = buyArea->Get<IInteractable>(); target && target != this) target->OnInteract();
}

}  // namespace forecourt
