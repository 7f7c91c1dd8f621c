#pragma once

#include <string>

#include "game/monetization/AdsIds.h"
#include "services/feedback/FeedbackSender.h"

namespace forecourt {

/// Addresses, unit ids and keys, from data/services.json. An empty address is one that is not configured.
struct ServiceSettings {
    static const ServiceSettings& Get();

    /// The digits that the save file of early versions is scrambled with.
    std::string legacySaveKey;
    std::string communityAddress, privacyAddress;
    /// The program's identifier is appended to it.
    std::string storePageAddress;
    /// Of a service that answers "/country" with the caller's two-letter code.
    std::string countryAddress;
    /// Of a JSON object of remote values.
    std::string remoteConfigAddress;
    /// Of a world-time service's page of the current time, for the timed offer.
    std::string timeServerAddress;
    AdsIds ads;
    /// The hosted form that the tablet's feedback goes to; without an address it stays on the machine.
    FeedbackAddress feedback;
    /// The form that the demo's last screen posts to: its free text, whether the game is liked, and how it runs.
    FeedbackAddress demoForm;
    /// The game's page in the desktop store.
    std::string desktopStorePageAddress;

    void Fields(auto& field) {
        field("legacySaveKey", legacySaveKey);
        field("communityAddress", communityAddress);
        field("privacyAddress", privacyAddress);
        field("storePageAddress", storePageAddress);
        field("countryAddress", countryAddress);
        field("remoteConfigAddress", remoteConfigAddress);
        field("timeServerAddress", timeServerAddress);
        field("ads", ads);
        field("feedback", feedback);
        field("demoForm", demoForm);
        field("desktopStorePageAddress", desktopStorePageAddress);
    }
};

}  // namespace forecourt
