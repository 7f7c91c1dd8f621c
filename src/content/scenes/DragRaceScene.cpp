#include "content/models/Site.h"
#include "content/places/Tracks.h"
#include "content/scenes/RaceScenes.h"
#include "engine/scene/Node.h"

namespace forecourt {

void BuildDragRaceScene(Node& root) {
    root.AddChild("airfield", [](Node& node) { BuildAirfield(Site(node)); });
}

}  // namespace forecourt
