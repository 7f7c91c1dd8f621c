#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// The videos of the truck's panel: each track's button lies under a video until that video has been watched once,
/// and the fee shows once a track can be chosen.
class RC_SpeedTest final : public Behaviour {
public:
    Ref<Node> watchVideoForest, watchVideoDesert;
    Ref<Node> pricePanel;

    void WatchVideo_Forest();
    void WatchVideo_Desert();
    void GiveRewardForest();
    void GiveRewardDesert();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace forecourt
