#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// `MRec` is the medium rectangle.
enum class AdFormat { Banner, MRec, AppOpen, Interstitial, Rewarded };
inline constexpr int adFormatCount = 5;

constexpr bool IsFullScreen(AdFormat format) { return format >= AdFormat::AppOpen; }
constexpr const char* NameOf(AdFormat format) {
    constexpr const char* names[adFormatCount] = {"Banner", "MRec", "App Open", "Interstitial", "Rewarded"};
    return names[static_cast<int>(format)];
}

// Sizes of ads are in density-independent points.
inline constexpr Vec2 standardBannerSize{320, 50}, mrecSize{300, 250};

enum class AdPosition { Bottom, Top, TopRight };

/// An ad to be made. All but the first two fields are for banners and rectangles.
struct AdOrder {
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    AdPosition position = AdPosition::Bottom;
    /// Its top left corner, in place of `position`.
    std::optional<Vec2> spot;
    /// Without one, a banner is as wide as the screen.
    std::optional<float> width;
    /// Whether a banner's height is left to the provider.
    bool isAdaptive = false;
    /// Whether the strip that a banner lies in is black or clear.
    bool hasBackground = false;
};

/// Something that happened to an ad.
struct AdInfo {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived, RevenuePaid, Hidden };

    Kind kind = Kind::Loaded;
    AdFormat format = AdFormat::Banner;
    std::string unitId, placement, networkName;
    /// Of the two failures.
    std::string error;
    /// In US dollars.
    double revenue = 0;
};

/// One ad of a provider, on a node of its own. It starts empty and hidden, and can be loaded again and again.
class Ad : public Behaviour {
public:
    /// Raised on the main thread. Only full-screen ads are `Displayed` and `Hidden`.
    Event<const AdInfo&> reported;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    /// A banner or rectangle that is not loaded yet appears once it is.
    virtual void Show(std::string_view placement = {}) = 0;
    /// For banners and rectangles: a full-screen ad is the player's to close.
    virtual void Hide() = 0;
    /// Of a banner, in points; 0 while that is not known.
    virtual float Height() const = 0;
    /// Takes it off the screen for good.
    virtual void Discard() = 0;
};

}  // namespace forecourt
