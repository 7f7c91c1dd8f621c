/*
 * Sets up the lorry, a volume round it through which it is used, and a separate trigger over the
 * parking bay. The entry component on the lorry holds the bay's trigger, which is how using the
 * one finds the car in the other; the panel is tied to its own opening event.
 */
#include "content/scenes/TrackTruck.h"

#include "content/models/Site.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/TrackLorry.h"
#include "content/screens/TopSpeedScreen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/cars/CarTrigger.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/race/TopSpeedPistEntryer.h"
#include "game/race/TopSpeedSelectPanel.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// The volume over the bay that notices the car parked in it.
CarTrigger& AddBay(Node& spot) {
    Node& volume = spot.AddChild("track bay trigger", axis::up);
    volume.SetLayer(layer::ignoreRays);
    // Ends .2 inside the bay's edges and, centred 1 up, reaches from the floor to 2.
    volume.Add<Collider>(BoxShape{{props::baySize.x - .4f, 2, props::baySize.y - .4f}}).SetTrigger(true);
    return volume.Add<CarTrigger>();
}

}  // namespace

void AddTrackTruck(Node& town, UI_Manager& ui) {
    Node& spot = town.At("track truck spot");
    Node& truck = spot.AddChild("track lorry");
    props::TrackLorry(Site(truck));

    // Anywhere on the lorry can be used, a hair outside its solids.
    constexpr float lorryHeight = 3.9f, beyond = .06f;
    Node& use = truck.AddChild("track truck", axis::up * (lorryHeight / 2));
    use.SetLayer(layer::interaction);
    // The margin is doubled to cover both sides: the height becomes 4.02, from -.06 to 3.96 about
    // the centre at 1.95.
    use.Add<Collider>(BoxShape{Vec3(props::trackLorrySize.x, lorryHeight, props::trackLorrySize.y) + beyond * 2})
        .SetTrigger(true);
    auto& entry = use.Add<TopSpeedPistEntryer>();
    entry.carTrigger = AddBay(town.At("track car spot 0"));

    ui.Serve(EventManager::UIEvents().OpenTopSpeedPanel, UI_Manager::State::TopSpeedPanel,
             MountRuled(ui.GetNode(), TopSpeedScreen));
}

}  // namespace forecourt
