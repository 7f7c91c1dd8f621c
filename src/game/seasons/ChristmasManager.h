#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

/// One ink of the town's scenery, and the ink it takes under snow.
struct ObjectsMaterialsData {
    /// What it is, for whoever reads the list.
    std::string objectNamee;
    /// The faces it recolours: those of this surface in `colorOrignal`.
    Surface material = Surface::Ground;
    Color colorOrignal, colorSnow;
};

/// The Christmas dressing, which the remote settings switch: lights, the tree and the wreaths shown, the town's ground,
/// paths and roofs under snow, and the Santa box once the first day is over.
class ChristmasManager final : public Behaviour, public Single<ChristmasManager> {
public:
    /// After the dressing changes, the Santa box is shown or hidden.
    static constexpr float santaDelaySeconds = 10;

    bool isChristmas = false;
    Ref<Node> santaBox;
    /// Shown while the town is dressed.
    std::vector<Ref<Node>> christmasData;
    std::vector<ObjectsMaterialsData> objectsMaterialsDatas;
    /// Whose scenery takes the snow.
    Ref<Node> snowedScenery;

    /// Dresses the town, or takes the dressing away.
    void ChristmasObjectsStatus(bool val);
    /// Shows the Santa box when the first day's tutorial is not running.
    void SantaDelay();
    void SantaBox(bool value);

private:
    void OnWake() override { BecomeInstance(); }
    void OnFirstFrame() override;
};

}  // namespace forecourt
