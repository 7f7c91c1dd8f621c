/*
 * Shows the state of an auction hall to a seated player and passes their bids back to it. Init
 * ties the panel to the hall; after that the update methods read the hall's fields afresh and copy
 * them into labels, bars and buttons, so the panel keeps no auction state of its own. OnUpdate
 * writes only the countdown, and only before the sale has started.
 */
#include "game/cars/CarAuctionPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Node.h"
#include "game/cars/CarAuctionManager.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarInformationPanel.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/TimeManager.h"
#include "game/monetization/AdsManager.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

/// While bidding is open the sheets give the car more room.
constexpr float biddingScale = .75f;

void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

// Both times are in hours, the fraction standing for minutes: openClock 20 and clock 18.25 leave
// 1.75, which reads "01:45". Minutes are cut, not rounded, and an hour already past is held at
// zero and reads "00:00".
std::string CarAuctionPanel::RemainingTime(int openClock, float clock) {
    const float remaining = std::max(0.f, static_cast<float>(openClock) - clock);
    const float hours = std::floor(remaining);
    return fmt::format("{:02}:{:02}", static_cast<int>(hours), static_cast<int>((remaining - hours) * 60));
}

void CarAuctionPanel::Init(CarAuctionManager& hall) {
    // Must be set before the two updates below, which return at once without a manager.
    manager = hall;
    hall.InitUI(*this);
    UpdateAuctionState();
    UpdateBidPanels();
    Open();
}

void CarAuctionPanel::OnEnable() { AdsManager::HideBannerAd(AdsManager::BannerAdTypes::BANNER); }
void CarAuctionPanel::OnDisable() { AdsManager::ShowBannerAd(AdsManager::BannerAdTypes::BANNER); }

void CarAuctionPanel::ClickBid(int id) {
    if (manager) manager->AddBid(id);
}

void CarAuctionPanel::ScaleSheets(float scale) const {
    if (carSheets) carSheets->scale = Vec2(scale);
}

void CarAuctionPanel::UpdateAuctionState() {
    if (!manager) return;
    const CarAuctionManager& hall = *manager;
    Show(waitingPanel, !hall.isStart);
    Show(mainAuctionPanel, hall.isStart);
    Show(lookCarPanel, hall.isCarWait);
    const int room = hall.roomIndex;
    // With no record for this room the sheets are left showing what they last held.
    if (hall.isCarWait && room < static_cast<int>(hall.auctionCarsData.size())) {
        if (carInfoPanel) carInfoPanel->InitAuction(hall.auctionCarsData[room]);
        if (carDamagePanel) carDamagePanel->InitAuction(hall.auctionCarsData[room]);
    }
    if (timeBar && !(hall.isStart && hall.isCarWait)) timeBar->SetFill(0);
    ScaleSheets(hall.isCarStart ? biddingScale : 1);
}

void CarAuctionPanel::UpdateBidPanels() {
    if (!manager) return;
    const CarAuctionManager& hall = *manager;
    if (startCashText) startCashText->SetText(KellHelper::GetFormatWithDollar(hall.startValue));
    if (currentCashText) currentCashText->SetText(KellHelper::GetFormatWithDollar(hall.currentValue));
    const bool canBid = hall.isWaitingPlayer && hall.isCarStart;
    for (std::size_t id = 0; id < bidBttns.size(); ++id) {
        // Buttons, texts and bidValues share one index, so bidValues needs at least as many
        // entries as there are buttons.
        const float step = hall.bidValues[id];
        if (bidTexts[id]) bidTexts[id]->SetText("+" + KellHelper::GetFormatWithDollar(step));
        // The player must be able to pay the new total, not just the step: at 5000 with a step of
        // 500 they need 5500.
        if (bidBttns[id]) bidBttns[id]->SetInteractable(canBid && CashManager::CheckCash(hall.currentValue + step));
    }
    if (!hall.isCarStart && timeBar) timeBar->SetFill(0);
}

void CarAuctionPanel::UpdateTimeBar() {
    // The test above zero keeps the division valid.
    if (manager && manager->isCarStart && timeBar && manager->waitNewBidTime > 0)
        timeBar->SetFill(manager->tmpWaitNewBidTime / manager->waitNewBidTime);
}

void CarAuctionPanel::OnUpdate() {
    if (!manager || manager->isStart || !remaingTimeText) return;
    if (const TimeManager* clock = EventManager::TimeEvents().TimeManager())
        remaingTimeText->SetText(
            Localization::Get("ui_auction_remaingTime", RemainingTime(manager->openClock, clock->Clock())));
}

void CarAuctionPanel::Close() {
    // ExitArea is called only while the hall still holds this very panel; the return to the game
    // screen happens either way.
    if (manager && manager->panel == this) manager->ExitArea();
    EventManager::UIEvents().ToGame();
}

}  // namespace forecourt
