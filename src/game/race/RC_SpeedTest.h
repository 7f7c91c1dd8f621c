#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Control;

/// The videos of the truck's panel: each track's button lies under a video until that video has been watched once,
/// and the fee shows once a track can be chosen.
class RC_SpeedTest final : public Behaviour {
public:
    Ref<Node> watchVideoForest, watchVideoDesert;
    /// The track buttons beneath them, which the keys and the pad do not reach while they are covered.
    Ref<Control> forestTrack, desertTrack;
    Ref<Node> pricePanel;

    void WatchVideo_Forest();
    void WatchVideo_Desert();
    void GiveRewardForest();
    void GiveRewardDesert();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Cover(bool forest, bool desert);
};

}  // namespace forecourt
