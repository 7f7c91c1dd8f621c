#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class MeshRenderer;

/// An ad drawn on a surface of the world. Something coming into the trigger volume on its node makes it fetch an ad,
/// once: it fetches again only after it is re-armed.
class NativeAdHolder : public Behaviour {
public:
    std::string adTag;
    /// Each time an ad comes into sight.
    Event<> impression;
    /// What an impression was booked at, in US dollars.
    Event<double> paid;

    virtual void HideAd() = 0;
    virtual void UnHideAd() = 0;
    virtual bool IsAdHidden() const = 0;
    /// Lets the next visitor of the volume fetch a fresh ad.
    virtual void ResetTriggerByColliderAdFetchCondition() = 0;
};

/// Serves the ads of the world's surfaces: `PerRun<NativeAdsSdk>()`.
class NativeAdsSdk {
public:
    virtual ~NativeAdsSdk() = default;

    /// Puts a holder on `volume`, which has the trigger, drawing on `surface`.
    virtual NativeAdHolder& Attach(Node& volume, MeshRenderer& surface, std::string adTag) = 0;
};

/// The game's own posters, with no connection: each fetch hangs the next poster in turn, and each one seen is counted.
class HousePosters final : public NativeAdsSdk {
public:
    /// Booked for each impression.
    static constexpr double impressionValue = .002;

    /// The posters are drawn when the first holder is attached.
    explicit HousePosters(std::function<std::vector<TexturePtr>()> draw) : draw(std::move(draw)) {}

    NativeAdHolder& Attach(Node& volume, MeshRenderer& surface, std::string adTag) override;
    int Impressions() const { return impressions; }

private:
    class Holder;

    std::function<std::vector<TexturePtr>()> draw;
    std::vector<TexturePtr> posters;
    int turns = 0, impressions = 0;
};

}  // namespace forecourt
