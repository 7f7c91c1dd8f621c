/*
 * Sells one beer per interaction: the cash test comes first, then the bottle, the charge and the
 * notice, whose text is kept in `buyBar` and fetched again when the language changes.
 */
#include "game/bar/BarBarman.h"

#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/Report.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {

void BarBarman::OnEnable() {
    // Fills `buyBar` at once, without waiting for a language change.
    Localize();
    Listen(Localization::LanguageChanged(), &BarBarman::Localize);
}

void BarBarman::Localize() { buyBar = Localization::Get("ui_Beer_Buyed"); }

void BarBarman::OnInteract() {
    if (!CashManager::CheckCash(beerPrice)) return UI_Manager::NotEnoughCash();
    if (PlayerInventory* inventory = EventManager::PlayerEvents().Inventory()) inventory->AddBeer(1);
    CashManager::AddCash(-beerPrice);
    EventManager::Get().NewNotification(buyBar, noticeSeconds);
    Report("Beer_buy", "tutorial_beer_buyed");
}

}  // namespace forecourt
