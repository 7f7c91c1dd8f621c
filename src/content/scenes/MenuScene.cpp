#include "content/scenes/MenuScene.h"

#include "content/places/Town.h"
#include "content/places/TownPlan.h"
#include "content/screens/Canvases.h"
#include "content/screens/MainMenuScreen.h"
#include "content/sounds/Music.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Tween.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/DeviceChecks.h"
#include "game/ui/MainMenu.h"

namespace forecourt {
namespace {

/// Drifts to and fro along the street before the lot.
void AddCamera(Node& town) {
    Node& camera = town.AddChild("Menu Camera", plan::dealership.ToTown({17, 3.2f, 6}));
    camera.LookAt(town.ToWorld(plan::dealership.ToTown({4, 3, -20})));
    camera.Add<Camera>().fieldOfView = 46;
    tween::LocalMove(camera, camera.LocalPosition() + camera.Right() * 4.f, 24)
        .With(Ease::InOutSine)
        .Repeat(Tween::forever, Tween::Loop::BackAndForth);
}

}  // namespace

void BuildMenuScene(Node& root) {
    root.AddChild("Ads").Add<AdsManager>();
    root.AddChild("Connectivity").Add<InternetCheck>();
    AddCamera(BuildTown(root));
    root.AddChild("Music").Add<AudioSource>(
        Sound{.clip = sounds::MenuMusic(), .loop = true, .group = audioGroup::music, .playOnEnable = true});
    MountRuled(AddCanvas(root, "Menu", CanvasOrder::Game), MainMenuScreen);
}

}  // namespace forecourt
