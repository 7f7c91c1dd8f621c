/*
 * Takes one of the game's own ads through loading, showing and closing, with failures that the
 * network dictates, and reports what happens. A banner or rectangle may be shown before it has
 * loaded and appears when loading ends; a full-screen ad must be ready, and pauses and mutes the
 * game until it vanishes.
 */
#include "services/ads/HouseAd.h"

#include "services/ads/HouseAdNetwork.h"

namespace forecourt {
namespace {

using Kind = AdInfo::Kind;

/// What one showing is booked at, by format.
constexpr double revenues[adFormatCount] = {.0005, .001, .004, .008, .015};

}  // namespace

HouseAd::HouseAd(HouseAdNetwork& network, AdOrder order) : order(std::move(order)), network(network) {}

void HouseAd::Report(Kind kind, std::string error) {
    const double revenue = kind == Kind::RevenuePaid ? revenues[static_cast<int>(order.format)] : 0;
    reported({kind, order.format, order.unitId, placement, "House", std::move(error), revenue});
}

void HouseAd::Load() {
    if (loading.IsRunning()) return;
    network->loadBegan(order.format);
    if (network->FaultOf(order.format) != HouseAdNetwork::Fault::NeverAnswers)
        loading = AfterReal(loadSeconds, [this] { FinishLoading(); });
}

void HouseAd::FinishLoading() {
    // Cleared before reporting, so that a listener can call Load again from within the report.
    loading = {};
    if (network->FaultOf(order.format) == HouseAdNetwork::Fault::FailsToLoad) return Report(Kind::LoadFailed, "NoFill");
    isReady = true;
    Report(Kind::Loaded);
    if (isWanted) Appear();
}

void HouseAd::Show(std::string_view newPlacement) {
    placement = newPlacement;
    if (!IsFullScreen(order.format)) {
        isWanted = true;
        return isReady ? Appear() : Load();
    }
    const bool mayShow =
        !network->IsScreenTaken() && network->FaultOf(order.format) != HouseAdNetwork::Fault::FailsToShow;
    if (!mayShow || !isReady) return Report(Kind::DisplayFailed, isReady ? "DisplayFailed" : "NotReady");
    // One load pays for one showing; a refusal above leaves a loaded ad ready for another try.
    isReady = false;
    secondsShown = 0;
    pause = Time::Pause();
    mute = Audio::Mute();
    Report(Kind::Displayed);
    Appear();
    playing = Start(Play());
}

void HouseAd::Appear() {
    // Showing a banner that is already up takes no new turn and books no second revenue.
    if (picture) return;
    turn = network->NextTurn();
    picture = network->Present(*this);
    Report(Kind::RevenuePaid);
}

void HouseAd::Vanish() {
    if (picture) picture->Destroy();
    picture = nullptr;
    playing.Stop();
    pause = mute = {};
}

Routine HouseAd::Play() {
    // A video does not run on while the game is put away.
    constexpr float longestFrame = .2f;
    // Only a rewarded ad gets past this loop; the others count on until Vanish stops the routine.
    while (order.format != AdFormat::Rewarded || secondsShown < videoSeconds) {
        co_await NextFrame{};
        // A frame of 60 s adds only 0.2.
        secondsShown += std::min(Time::RealDelta(), longestFrame);
    }
    Report(Kind::RewardReceived);
    Close();
}

void HouseAd::Close() {
    if (!picture || !CanClose()) return;
    // This stops Play too, so a video closed early never reaches its reward.
    Vanish();
    Report(Kind::Hidden);
}

void HouseAd::Hide() {
    isWanted = false;
    if (!IsFullScreen(order.format)) Vanish();
}

void HouseAd::Discard() {
    Vanish();
    GetNode().Destroy();
}

}  // namespace forecourt
