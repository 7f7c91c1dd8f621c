#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "services/ads/Ad.h"

namespace forecourt {

class HouseAdNetwork;

/// An ad of the game's own, drawn on the canvas. Behind a full-screen one the game stands still and is silent.
class HouseAd final : public Ad {
public:
    static constexpr float loadSeconds = .8f, videoSeconds = 5, secondsUntilClosable = 1.5f;

    HouseAd(HouseAdNetwork& network, AdOrder order);

    const AdOrder order;

    void Load() override;
    bool IsReady() const override { return isReady; }
    void Show(std::string_view newPlacement) override;
    void Hide() override;
    float Height() const override { return isReady ? standardBannerSize.y : 0; }
    void Discard() override;

    // For its look
    bool IsOnScreen() const { return picture != nullptr; }
    /// Counts the ads that were shown before this one, so that the advertisers can take turns.
    int Turn() const { return turn; }
    /// Of a full-screen ad.
    float SecondsShown() const { return secondsShown; }
    /// A video can be closed at any time, for the price of its reward.
    bool CanClose() const { return order.format == AdFormat::Rewarded || secondsShown >= secondsUntilClosable; }
    void Close();

private:
    void Report(AdInfo::Kind kind, std::string error = {});
    void FinishLoading();
    void Appear();
    void Vanish();
    Routine Play();

    Ref<HouseAdNetwork> network;
    std::string placement;
    bool isReady = false, isWanted = false;
    int turn = 0;
    float secondsShown = 0;
    Job loading, playing;
    Ref<Node> picture;
    Time::PauseHold pause;
    Audio::MuteHold mute;
};

}  // namespace forecourt
