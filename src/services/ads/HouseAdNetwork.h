#pragma once

#include <array>
#include <map>

#include "engine/canvas/Widget.h"
#include "engine/scene/Single.h"
#include "services/ads/Ad.h"

namespace forecourt {

class HouseAd;

/// Serves the game's own ads with no connection: it installs itself as both SDKs and as the consent service. It sits
/// on a canvas of its own that outlives the scenes.
class HouseAdNetwork final : public Behaviour, public Single<HouseAdNetwork> {
public:
    /// Of the canvas.
    static constexpr float unitsPerPoint = 1.28f;

    struct Look {
        std::function<Widget(HouseAd&)> ad;
        std::function<Widget(const std::vector<std::string>& lines, Callback close)> inspector;
        std::function<Widget(std::function<void(bool agrees)> answer)> consentForm;
    };
    enum class Fault { None, FailsToLoad, NeverAnswers, FailsToShow };

    explicit HouseAdNetwork(Look look) : look(std::move(look)) {}

    /// House ads know nothing about the player, so nobody has to be asked unless this is set.
    bool requiresConsent = false;
    /// Makes the consent service's update fail with this.
    std::string consentError;
    Fault& FaultOf(AdFormat format) { return faults[static_cast<int>(format)]; }
    Event<AdFormat> loadBegan;

    std::vector<HouseAd*> Ads() const;
    /// Whether a full-screen ad is up.
    bool IsScreenTaken() const;

private:
    friend class HouseAd;
    class Mediation;
    class MobileAds;
    class Consent;

    void OnWake() override;
    Ad& Create(AdOrder order);
    int NextTurn() { return turns++; }
    Node& Present(HouseAd& ad);
    void ShowInspector();
    /// Takes the place of the one that is open.
    void OpenDialog(const Widget& widget);

    Look look;
    std::array<Fault, adFormatCount> faults{};
    std::map<std::string, std::string> parameters;
    Ref<Node> stock, dialog;
    int turns = 0;
};

}  // namespace forecourt
