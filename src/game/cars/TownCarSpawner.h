#pragma once

#include "engine/math/Math.h"
#include "game/cars/CarSpawnerBase.h"

namespace forecourt {

/// The cars offered by the kerbs of the town's streets, opened in the morning and closed at night by the town. While
/// the first day's lessons run it offers one car only, at its own point, that cannot be damaged.
class TownCarSpawner final : public CarSpawnerBase {
public:
    /// The model that the first day's lessons have the player buy.
    static constexpr std::string_view tutorialCarName = "Honrda Viciv";

    Ref<Node> tutorialCarSpawn;
    /// The ranges, from x up to but not including y, of all the cars and of the mid and low ones among them; the
    /// second set is for the lighter quality setting.
    Vec2 randomMinMax{3, 6}, midCount{0, 2}, lowCount{1, 3};
    Vec2 randomMinMax_{2, 4}, midCount_{0, 1}, lowCount_{1, 2};
    float minRange = 100;
    bool isOpening = false, isClosing = false;

    void Open();
    void Close();
    /// Opened for the lessons, and has not yet been opened for a whole day.
    bool IsOpenForTutorial() const { return openedForTutorial; }

private:
    void OnUpdate() override;
    void SpawnCar(const CarData& data, Node& point) override;
    void OnSpawningDone() override;
    void PlaceTutorialCar();

    bool openedForTutorial = false;
};

}  // namespace forecourt
