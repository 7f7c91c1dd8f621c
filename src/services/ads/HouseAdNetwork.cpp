/*
 * Answers the ad SDK and consent interfaces from the game's own canvas. Each adapter holds a
 * reference to the network and turns the interface's calls into calls on it. Ads ordered through
 * either SDK become children of one stock node, which is what the queries and the inspector
 * search. The consent form and the inspector share a single dialog slot, so opening one closes the
 * other.
 */
#include "services/ads/HouseAdNetwork.h"

#include <fmt/core.h>

#include "engine/canvas/Canvas.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "services/ads/AdProviders.h"
#include "services/ads/HouseAd.h"

namespace forecourt {
namespace {

constexpr float startSeconds = .1f;
constexpr const char* consentKey = "AdConsent";

}  // namespace

class HouseAdNetwork::Mediation final : public MediationSdk {
public:
    explicit Mediation(HouseAdNetwork& network) : network(network) {}

    void SetPrivacy(bool hasUserConsent, bool doNotSell) override {
        // Privacy is kept as an ordinary parameter, so the inspector lists it too: true and false
        // give "consent true, do not sell false".
        SetExtraParameter("privacy", fmt::format("consent {}, do not sell {}", hasUserConsent, doNotSell));
    }
    void SetExtraParameter(const std::string& key, const std::string& value) override {
        network->parameters[key] = value;
    }
    void Initialize() override {
        // Raised after a delay, so a caller can still subscribe once this call has returned. The
        // SDK is looked up when the delay ends, not captured.
        network->AfterReal(startSeconds, [] { PerRun<MediationSdk>().initialized(); });
    }
    Ad& Create(AdOrder order) override { return network->Create(std::move(order)); }
    float ScreenDensity() const override {
        // Pixels per canvas unit, times units per point: a screen 1920 pixels high over a canvas
        // of 960 units gives 1.28 * 2 = 2.56.
        return unitsPerPoint * static_cast<float>(PerRun<Screen>().size.y) /
               network->GetNode().Get<Canvas>()->Extent().Size().y;
    }
    void ShowDebugger() override { network->ShowInspector(); }

private:
    Ref<HouseAdNetwork> network;
};

class HouseAdNetwork::MobileAds final : public MobileAdsSdk {
public:
    explicit MobileAds(HouseAdNetwork& network) : network(network) {}

    void Initialize(std::function<void()> done) override { network->AfterReal(startSeconds, std::move(done)); }
    Ad& Create(AdOrder order) override { return network->Create(std::move(order)); }

private:
    Ref<HouseAdNetwork> network;
};

class HouseAdNetwork::Consent final : public ConsentService {
public:
    explicit Consent(HouseAdNetwork& network) : network(network) {}

    void Update(Done done) override {
        // The outcome is settled at the call; changing the error during the delay does not alter
        // this answer.
        const Result<> result = network->consentError.empty() ? Result<>() : Failure{network->consentError};
        network->AfterReal(startSeconds, [done = std::move(done), result] { done(result); });
    }
    void ShowFormIfRequired(Done dismissed) override {
        // Tests for the key and not its value, so a stored refusal also counts as answered. In
        // this case the callback runs before the method returns.
        if (!network->requiresConsent || Preferences::HasKey(consentKey)) return dismissed({});
        network->OpenDialog(network->look.consentForm([network = network, dismissed](bool agrees) {
            network->dialog->Destroy();
            // Stored before the callback runs, which receives the result of saving and so learns
            // of a failed write.
            Preferences::SetInt(consentKey, agrees);
            dismissed(Preferences::Save());
        }));
    }

private:
    Ref<HouseAdNetwork> network;
};

void HouseAdNetwork::OnWake() {
    // A second network leaves before it installs anything, so the services stay bound to the
    // first.
    if (!BecomeInstance()) return GetNode().Destroy();
    GetNode().Get<Canvas>()->avoidsInsets = false;
    stock = GetNode().AddChild("stock");
    Install<MediationSdk>(std::make_unique<Mediation>(*this));
    Install<MobileAdsSdk>(std::make_unique<MobileAds>(*this));
    Install<ConsentService>(std::make_unique<Consent>(*this));
}

Ad& HouseAdNetwork::Create(AdOrder order) {
    return stock->AddChild(NameOf(order.format)).Add<HouseAd>(*this, std::move(order));
}

std::vector<HouseAd*> HouseAdNetwork::Ads() const {
    std::vector<HouseAd*> ads = stock->GetAllInChildren<HouseAd>();
    // An ad already destroyed can still be found under the stock, so it is filtered out for every
    // caller.
    std::erase_if(ads, [](const HouseAd* ad) { return ad->IsDestroyed(); });
    return ads;
}

bool HouseAdNetwork::IsScreenTaken() const {
    return std::ranges::any_of(Ads(),
                               [](const HouseAd* ad) { return IsFullScreen(ad->order.format) && ad->IsOnScreen(); });
}

Node& HouseAdNetwork::Present(HouseAd& ad) {
    Node& picture = Mount(GetNode(), look.ad(ad)).GetNode();
    // A banner that comes up during a full-screen ad stays behind it.
    if (!IsFullScreen(ad.order.format)) picture.SetSiblingIndex(0);
    return picture;
}

void HouseAdNetwork::OpenDialog(const Widget& widget) {
    if (dialog) dialog->Destroy();
    dialog = Mount(GetNode(), widget).GetNode();
}

void HouseAdNetwork::ShowInspector() {
    std::vector<std::string> lines;
    for (const HouseAd* ad : Ads()) {
        // Being on the screen is tested first, so such an ad is listed as showing whether or not
        // it is also ready.
        const char* state = ad->IsOnScreen() ? "showing" : ad->IsReady() ? "ready" : "empty";
        lines.push_back(fmt::format("{} ({}): {}", NameOf(ad->order.format), ad->order.unitId, state));
    }
    for (const auto& [key, value] : parameters) lines.push_back(fmt::format("{}: {}", key, value));
    OpenDialog(look.inspector(lines, [this] { dialog->Destroy(); }));
}

}  // namespace forecourt
