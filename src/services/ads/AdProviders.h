#pragma once

#include <functional>

#include "engine/system/Result.h"
#include "services/ads/Ad.h"

// Whoever serves the game's ads. Each is handed in with `Install` and reached with `PerRun`.
namespace forecourt {

/// Serves the full-screen ads everywhere, and the banners of the routed country.
class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    virtual void SetPrivacy(bool hasUserConsent, bool doNotSell) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    /// Raises `initialized` a little later, each time it is called.
    virtual void Initialize() = 0;
    Event<> initialized;

    virtual Ad& Create(AdOrder order) = 0;
    /// Pixels to the point.
    virtual float ScreenDensity() const = 0;
    virtual void ShowDebugger() = 0;
};

/// Serves the banners of every other country.
class MobileAdsSdk {
public:
    virtual ~MobileAdsSdk() = default;

    /// May throw.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual Ad& Create(AdOrder order) = 0;
};

/// Asks the player about personalised ads, where the law wants that.
class ConsentService {
public:
    using Done = std::function<void(const Result<>&)>;

    virtual ~ConsentService() = default;

    virtual void Update(Done done) = 0;
    virtual void ShowFormIfRequired(Done dismissed) = 0;
};

}  // namespace forecourt
