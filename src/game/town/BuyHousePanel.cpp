/*
 * Shows the price of a house and asks that house to carry out the purchase, closing only if it
 * succeeds.
 */
#include "game/town/BuyHousePanel.h"

#include "engine/canvas/Label.h"
#include "game/core/KellHelper.h"
#include "game/town/MyHouse.h"

namespace forecourt {

void BuyHousePanel::Init(MyHouse& house) {
    myHouse = house;
    priceText->SetText(KellHelper::GetFormatWithDollar(house.buyPrice));
    Open();
}

void BuyHousePanel::Click_Buy() {
    if (myHouse->Buy()) Close();
}

void BuyHousePanel::OnDisable() {
    // No house is set until the first offer.
    if (myHouse) myHouse->ExitArea();
}

}  // namespace forecourt
