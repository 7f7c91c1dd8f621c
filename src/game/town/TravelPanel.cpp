/*
 * Runs the bus trip from the map of stops, through the choice of fare, to the end of the ride.
 * Init sets the price and the buttons, SelectTravelPoint remembers the stop, and TravelType leads
 * to Depart by ticket or by rewarded video. Depart moves the player at once and starts a timer,
 * and GoNewPoint closes the panel when it runs out. The flag isTraveling guards the ride in
 * between against a second reward and against Back.
 */
#include "game/town/TravelPanel.h"

#include <optional>

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/system/Log.h"
#include "game/core/CashManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/ImersiveAdsRc.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/town/FastTravelObj.h"
#include "game/town/TravelManager.h"
#include "game/ui/TutorialManager.h"

namespace forecourt {

namespace {

constexpr struct {
    std::string_view event, inTutorial;
} destinationEvents[] = {
    {"Office_clk", "tutorial_office_clk"},        {"Neighbour_clk", "tutorial_neighbour_clk"},
    {"Car_market_clk", "tutorial_carMarket_clk"}, {"Gas_Station_clk", "tutorial_gasStation_clk"},
    {"Red_Bar_clk", "tutorial_redBar_clk"},       {"Container_clk", "tutorial_container_clk"},
};

/// On the first day the bus goes only where the lesson leads: by the step's place in the lesson, the one stop.
constexpr std::pair<int, int> tutorialStops[] = {{1, 1}, {6, 5}};

// An empty result means no lesson restricts the choice. At step 1 of the lesson the result is stop
// 1, at step 6 it is stop 5.
std::optional<int> TutorialStop() {
    const TutorialManager* tutorial = EventManager::Get().TutorialManager();
    if (!tutorial || !tutorial->isTutorial) return {};
    for (const auto [step, stop] : tutorialStops)
        if (tutorial->tutorialIndex == step) return stop;
    return {};
}

const char* Placement() {
    return IsTutorial() ? "Tutorial_Rewarded_video_watch_Fast_travel" : "Rewarded_video_watch_Fast_travel";
}

}  // namespace

void TravelPanel::Init(const FastTravelObj& from) {
    // A negative price from the remote configuration is taken as 0.
    travelPrice = std::max(NorvRemoteConfig::Get().travel_price, 0);
    travelPriceText->SetText(fmt::format("{} $", travelPrice));
    KellHelper::ShowOnly(hereMarks, from.id);
    const std::optional<int> onlyStop = TutorialStop();
    for (int id = 0; Button * button : buttons) {
        // A button's place in the list is its stop's number. Opened at stop 0 with the lesson
        // asking for stop 1, only button 1 can be pressed; without a lesson, all but button 0 can.
        button->SetInteractable(id != from.id && (!onlyStop || id == *onlyStop));
        ++id;
    }
    Open();
}

void TravelPanel::SelectTravelPoint(int id) {
    // Depart and the event report both index by this number, so a stop has to be picked before the
    // fare.
    selectPoint = id;
    KellHelper::ShowOnly(travelPoint, id);
    travelTypePanel->SetActive(true);
    AdsManager::HideBannerAd(BannerAdTypes::BANNER);
}

void TravelPanel::TravelRewardedPanelBack() {
    travelTypePanel->SetActive(false);
    AdsManager::ShowBannerAd(BannerAdTypes::BANNER);
}

void TravelPanel::BannerAndMRec() { AdsManager::ShowBannerAd(BannerAdTypes::NATIVE); }

void TravelPanel::TravelType(Fare kind) {
    if (kind == Fare::Ticket) return BuyTicket();
    AdsManager::ShowRewardedAd(Placement(), *this, [this] { GiveReward(); });
}

void TravelPanel::BuyTicket() {
    if (TryPay(travelPrice)) Depart();
    if (NorvRemoteConfig::Get().travelTo) AdsManager::ShowInterStitial("Travel");
    Report(destinationEvents[selectPoint].event, destinationEvents[selectPoint].inTutorial);
}

void TravelPanel::GiveReward() {
    // The reward arrives through a callback, by which time a ride may have begun or the panel been
    // closed; it is then dropped.
    if (isTraveling || !GetNode().IsActive()) return;
    Report(Placement());
    Log::Info("Free Travel");
    Depart();
}

void TravelPanel::Depart() {
    isTraveling = true;
    // Closes the choice of fare, so that it is not still open when the ride ends.
    TravelRewardedPanelBack();
    travelingPanel->SetActive(true);
    EventManager::UIEvents().OpenCursor(false);
    BannerAndMRec();
    // Behind the ride's screen the player is there at once, so that a game saved on the way has what it paid for.
    const FastTravelObj& stop = *EventManager::TravelEvents().travelManager()->points[selectPoint];
    EventManager::PlayerEvents().Player->SetPose(stop.travelPoint->GetPose());
    After(rideSeconds, [this] { GoNewPoint(); });
    departed(selectPoint);
}

void TravelPanel::GoNewPoint() {
    AdsManager::HideBannerAd(BannerAdTypes::NATIVE);
    travelingPanel->SetActive(false);
    // The lesson's travel item is reported at the end of the ride, not at departure.
    EventManager::Get().InteractTutorialItem(TutorialID::TravelTo);
    Close();
    ImersiveAdsRc::Hide(false);
    isTraveling = false;
}

void TravelPanel::Back() {
    if (isTraveling) return;
    // Goes through the same step as the fare's own way back, because that also brings back the
    // banner that SelectTravelPoint hid.
    if (travelTypePanel->IsActiveSelf()) TravelRewardedPanelBack();
    Close();
    ImersiveAdsRc::Hide(false);
}

}  // namespace forecourt
