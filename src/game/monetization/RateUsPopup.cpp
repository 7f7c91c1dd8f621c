/*
 * Runs the rating pop-up, from the timer that brings it up to the answer that ends it. OnUpdate
 * counts time while nothing is on the screen and calls ShowRateUI, StarClick lights the stars and
 * starts the Answer routine, and Answer either thanks the player or stores the rating and removes
 * the node. The rated and first-shown flags live in Preferences, so they outlast the scene.
 */
#include "game/monetization/RateUsPopup.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/system/Preferences.h"
#include "game/core/Report.h"
#include "game/monetization/AdController.h"
#include "game/monetization/InappReviewManager.h"
#include "game/monetization/NorvRemoteConfig.h"

namespace forecourt {
namespace {

constexpr std::string_view ratedKey = "RateUsPopup_IsRated", firstShownKey = "IsFirstTimeRateUsDisplayed";
// Counted from 0 like the star index, so 3 is the fourth star: indices 0 to 2 are low answers, 3
// and 4 high ones.
constexpr int lowestHighAnswer = 3;
constexpr float thanksAfterSeconds = .5f, goneAfterSeconds = 1;

bool IsShowing(const Ref<Node>& node) { return node && node->IsActiveSelf(); }

}  // namespace

bool RateUsPopup::IsRated() { return Preferences::GetInt(ratedKey) == 1; }
void RateUsPopup::SetRated(bool rated) { Preferences::SetInt(ratedKey, rated ? 1 : 0); }
bool RateUsPopup::IsFirstTimeRateUsDisplayed() { return Preferences::GetInt(firstShownKey) == 1; }
void RateUsPopup::SetFirstTimeRateUsDisplayed(bool displayed) { Preferences::SetInt(firstShownKey, displayed ? 1 : 0); }

void RateUsPopup::OnWake() {
    if (IsRated()) GetNode().Destroy();
}

void RateUsPopup::OnUpdate() {
    // The timer stands still while the question or the thanks are up, so the wait is measured from
    // their closing.
    if (!timed || IsRated() || IsShowing(rateUsBG) || IsShowing(thankYouPanel)) return;
    timerCount += Time::Delta();
    // At the default period of 60 both conditions come true together; this one is tested first, so
    // the flag is stored. Once it is, only the remote period counts.
    if (!IsFirstTimeRateUsDisplayed() && timerCount >= firstShowingSeconds) {
        SetFirstTimeRateUsDisplayed(true);
        ShowRateUI();
    } else if (timerCount >= static_cast<float>(NorvRemoteConfig::Get().Rate_us_popup)) {
        ShowRateUI();
    }
}

// Undoes whatever an earlier answer left behind: Answer hides rateUsPanel and shows the thanks,
// and Close does not bring the panel back.
void RateUsPopup::ShowRateUI() {
    timerCount = 0;
    for (const Ref<Node>& star : stars)
        if (star) star->SetActive(false);
    if (thankYouPanel) thankYouPanel->SetActive(false);
    if (rateUsBG) rateUsBG->SetActive(true);
    if (rateUsPanel) rateUsPanel->SetActive(true);
}

void RateUsPopup::StarClick(int index) {
    for (int star = 0; star < std::ssize(stars); ++star)
        if (stars[star]) stars[star]->SetActive(star <= index);
    Start(Answer(index));
}

Routine RateUsPopup::Answer(int index) {
    if (index < lowestHighAnswer) {
        co_await Seconds{thanksAfterSeconds};
        if (rateUsPanel) rateUsPanel->SetActive(false);
        if (thankYouPanel) thankYouPanel->SetActive(true);
        timerCount = 0;
        Report("Rate_US_Less_Then_4");
        co_return;
    }
    Report(fmt::format("Rate_US_{}_Star", index + 1));
    // Stored before the wait, so the answer holds even if the scene goes away meanwhile, and
    // OnUpdate cannot ask again.
    SetRated(true);
    if (const AdController* ads = AdController::Instance(); ads && ads->iapInstance) ads->iapInstance->showRateMenu();
    co_await Seconds{goneAfterSeconds};
    GetNode().Destroy();
}

void RateUsPopup::Close() {
    if (rateUsBG) rateUsBG->SetActive(false);
    if (thankYouPanel) thankYouPanel->SetActive(false);
}

void RateUsFrame::OnEnable() {
    if (popup) popup->ShowRateUI();
}

}  // namespace forecourt
