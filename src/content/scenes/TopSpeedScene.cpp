#include "content/models/Site.h"
#include "content/places/Tracks.h"
#include "content/scenes/AwayScene.h"
#include "content/scenes/RaceScenes.h"
#include "engine/scene/Node.h"

namespace forecourt {

void BuildTopSpeedScene(Node& root) {
    AddAwayBasics(root, GameMode::TopSpeed);
    root.AddChild("forest track", [](Node& node) { BuildForestTrack(Site(node)); });
}

void BuildTopSpeed2Scene(Node& root) {
    root.AddChild("desert track", [](Node& node) { BuildDesertTrack(Site(node)); });
}

}  // namespace forecourt
