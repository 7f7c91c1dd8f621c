/*
 * Shows the house on its own camera with the buying panel, takes the payment and swaps what stands
 * there for sale for what an owner gets. `ExitArea` switches the camera off again, which `Buy`
 * does not do.
 */
#include "game/town/MyHouse.h"

#include "engine/scene/Node.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/Report.h"
#include "game/core/Statistics.h"
#include "game/office/DecorationArea.h"
#include "game/town/HouseGarage.h"

namespace forecourt {

void MyHouse::OnInteract() {
    buyCam->SetActive(true);
    EventManager::UIEvents().OpenBuyHousePanel(this);
}

bool MyHouse::Buy() {
    // Payment comes first, so a refusal leaves the house unchanged.
    if (!TryPay(buyPrice)) return false;
    EventManager::Get().GameManager()->OnBuyHouse();
    EventManager::Get().SetAchievement(SteamAchievementID::buyahouse);
    SetBuy(true);
    Report("New_House_Buy", "tutorial_new_houseBuy");
    // This can save the game, so it follows `OnBuyHouse` and `SetBuy`.
    if (garage) garage->HandOver();
    return true;
}

void MyHouse::SetBuy(bool owned) {
    buySign->SetActive(!owned);
    fakeDoor->SetActive(!owned);
    realDoor->SetActive(owned);
    bed->SetActive(owned);
    if (decorationArea) decorationArea->isLock = !owned;
}

void MyHouse::ExitArea() { buyCam->SetActive(false); }

}  // namespace forecourt
