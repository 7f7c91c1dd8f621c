/*
 * Shows one kit's state and price and carries out its purchase. The panel calls ShowNotAddPanel
 * and then OpenBuyButton, which uses the cover state left by the first. Buy either charges at once
 * or passes the slot to the basket, and both ways of paying end in the panel's BuyKit.
 */
#include "game/office/TuningSlot.h"

#include <algorithm>
#include <cctype>

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "game/cars/CarNames.h"
#include "game/core/CashManager.h"
#include "game/core/KellHelper.h"
#include "game/office/RC_BuyKit.h"
#include "game/office/TuningPanel.h"

namespace forecourt {
namespace {

void Show(const Ref<Element>& element, bool on) {
    if (element) element->SetActive(on);
}

}  // namespace

std::string TuningSlot::NameKey(CarData::CarKit kit) {
    std::string key = "kit_" + std::string(NameOf(kit));
    // The character is taken as unsigned because tolower is undefined for negative values.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

void TuningSlot::ShowNotAddPanel(bool v) {
    isCovered = v;
    Show(notAddablePanel, v);
    if (v) Show(buyButton, false);
    if (kitName) kitName->SetActive(true);
}

void TuningSlot::OpenBuyButton(bool v, float kitPrice) {
    Show(buyButton, v);
    // Neither for sale nor covered means that the car already has the kit.
    Show(fittedMark, !v && !isCovered);
    if (!v) return;
    price = kitPrice;
    if (buyButtonText) buyButtonText->SetPlainText(KellHelper::GetFormatWithDollar(static_cast<double>(price)));
}

void TuningSlot::SetAddButton(bool v) { Show(addButton, v); }

void TuningSlot::Buy() {
    if (!tuningPanel || !tuningPanel->CanTake(kit) || tuningPanel->HasKit(kit)) return;
    if (!CashManager::CheckCash(price)) {
        if (tuningPanel->basket) tuningPanel->basket->AddTunningSlots(*this);
        return;
    }
    BuyKitWithPrice();
}

// Repeats none of the checks in Buy, so callers must have made them.
void TuningSlot::BuyKitWithPrice() {
    tuningPanel->AddExpense(price);
    CashManager::AddCash(-price);
    tuningPanel->BuyKit(kit);
}

void TuningSlot::BuyKitWithVideo() {
    tuningPanel->AddExpense(price);
    tuningPanel->BuyKit(kit);
}

}  // namespace forecourt
