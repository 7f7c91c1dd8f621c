#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class Label;
class Pumpkin;

/// Lays the hunt's gifts out over the town, those not yet found, and keeps the counter of those found.
class PumpkinSpawner final : public Behaviour, public Single<PumpkinSpawner> {
public:
    /// Makes one gift under a parent, at the parent's place.
    using GiftTemplate = std::function<Pumpkin&(Node& parent)>;

    /// A place for one gift.
    struct PumpkinData {
        int index = 0;
        Ref<Node> location;
        /// Which template it was last made from.
        int pumpkinModel = 0;
        Ref<Pumpkin> pumpkin;
    };

    /// The number of gifts found so far.
    static constexpr std::string_view collectedKey = "CollectedPumpkinsCount";
    /// 1 once the gift of that spawn point was found.
    static std::string PumpkinKey(int index);

    Ref<Node> pumkinsParent;
    std::vector<GiftTemplate> giftTemplates;
    /// One for each gift: their number is the total.
    std::vector<PumpkinData> spawnPoints;
    std::vector<Ref<Pumpkin>> pumpkins;
    /// The counter on the HUD, the screen that offers the video, and the walker's on-screen controls.
    Ref<Node> canvasObj, rewardedScreen, playerControls;
    Ref<Label> pumpkinCountText;
    /// What sounds while the hunt runs.
    Ref<Node> soundObj;

    /// Shows the video's offer and hides the walker's controls, or the other way round.
    void RewardedPanel(bool val);
    void SpawnPumpkins();
    int TotalPumpkingCount() const { return static_cast<int>(spawnPoints.size()); }
    int RemainingPumpkinCount() const;
    void UpdatePumpkinCountText();
    void EndPumpkinEvent();
    /// Forgets which gifts were found, and takes away those lying about. The count of them stays.
    void DeleteAllPumpkins();

private:
    void OnWake() override { BecomeInstance(); }
};

}  // namespace forecourt
