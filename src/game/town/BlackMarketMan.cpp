/*
 * Opens the dealer's panel through the UI events, and returns to the game the same way.
 */
#include "game/town/BlackMarketMan.h"

#include "game/core/EventManager.h"

namespace forecourt {

void BlackMarketMan::OnInteract() { EventManager::UIEvents().OpenBlackMarketPanel(this); }

void BlackMarketMan::ExitInteract() { EventManager::UIEvents().ToGame(); }

}  // namespace forecourt
