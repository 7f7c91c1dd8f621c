#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class NativeAdHolder;

/// On a billboard: tells the analytics of every impression of its ad, and lets it fetch a fresh one a while after the
/// player, a car or a daily prize has left its volume.
class NativeAdExitHandler final : public Behaviour {
public:
    static constexpr float rearmSeconds = 7;

    Ref<NativeAdHolder> nativeAdHolder;

    void HandleAdImpressionEvent();

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnTriggerExit(Collider& other) override;
    Routine ResetTriggerByColliderAdFetchCondition();
};

}  // namespace forecourt
