#include "content/models/Site.h"
#include "content/places/Tracks.h"
#include "content/scenes/AwayScene.h"
#include "content/scenes/RaceScenes.h"
#include "content/screens/TopSpeedScreen.h"
#include "engine/canvas/Widget.h"
#include "engine/scene/Node.h"
#include "game/race/TopSpeedPistManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// A track with the car that came along at its start, the records over the dashboard, and the way back.
void BuildTrackVisit(Node& root, const char* name, void (*buildTrack)(const Site&)) {
    UI_Manager& ui = AddAwayBasics(root, GameMode::TopSpeed);
    Node& track = root.AddChild(name, [buildTrack](Node& node) { buildTrack(Site(node)); });
    auto& manager = root.AddChild("track visit").Add<TopSpeedPistManager>();
    manager.myStartPos = track.At("start");
    // Where the pause menu's respawn brings the car back to.
    track.At("start").AddChild("Player Respawn Pos");
    Mount(ui.GetNode(), TopSpeedRecords(manager));
}

}  // namespace

void BuildTopSpeedScene(Node& root) { BuildTrackVisit(root, "forest track", BuildForestTrack); }

void BuildTopSpeed2Scene(Node& root) { BuildTrackVisit(root, "desert track", BuildDesertTrack); }

}  // namespace forecourt
