/*
 * Sets up the managers, light, cameras and interface that a scene away from the town needs for
 * driving. AddAwayBasics builds them in one pass under the scene's root, and the UI_Manager it
 * returns holds the panels and the game mode. AddSharedSounds stands apart, so a scene that builds
 * its own managers can call it alone.
 */
#include "content/scenes/AwayScene.h"

#include "content/scenes/DaySky.h"
#include "content/scenes/Driving.h"
#include "content/scenes/Player.h"
#include "content/screens/Canvases.h"
#include "content/screens/DriveScreen.h"
#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Prompts.h"
#include "content/screens/TouchControls.h"
#include "content/sounds/Signals.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Lighting.h"
#include "engine/system/PerRun.h"
#include "game/cars/DrivePanel.h"
#include "game/core/AudioManager.h"
#include "game/core/VolumeManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/DeviceChecks.h"
#include "game/player/InputManager.h"
#include "game/ui/PausePanel.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// Late morning, with the sun high behind the driver's shoulder.
constexpr float hourOfTheDay = 11;

}  // namespace

// Cash and click carry their clips from here, while the dialogue source starts with none, so a
// clip has to be set on it before it can be heard.
void AddSharedSounds(Node& managers) {
    auto& audio = managers.Add<AudioManager>();
    audio.cash = managers.Add<AudioSource>(Sound{.clip = sounds::Cash()});
    audio.uiclick = managers.Add<AudioSource>(Sound{.clip = sounds::Click()});
    audio.dialogue = managers.Add<AudioSource>();
}

UI_Manager& AddAwayBasics(Node& root, GameMode mode) {
    Node& managers = root.AddChild("Managers");
    managers.Add<InputManager>().gamePadIcons = DrawnGamePadIcons();
    managers.Add<AdsManager>();
    managers.Add<InternetAvailabilityTestScript>();
    managers.Add<VolumeManager>();
    AddSharedSounds(managers);
    // The lighting is one value for the whole run, so this replaces whatever daylight was set
    // before.
    PerRun<Lighting>() = DaylightAt(hourOfTheDay);

    AddMainCamera(root);
    AddCarManager(root);

    Node& canvas = AddCanvas(root, "Interface", CanvasOrder::Game);
    auto& ui = canvas.Add<UI_Manager>();
    ui.gameMode = mode;
    ui.mainPanel = canvas.Get<Canvas>();
    // Nothing of the town's HUD belongs here, but the manager hands back to an empty one.
    ui.gamePanel = canvas.AddChild("HUD").Add<GamePanel>();
    ui.drivePanel = MountRuled(canvas, DriveScreen);
    Mount(canvas, RaceTouchControls(ui));
    Mount(canvas, Tooltip(ui));

    // Pause gets a canvas of its own, with its own place in the canvas order, instead of a panel
    // on the interface's canvas.
    Node& overPause = AddCanvas(root, "Pause", CanvasOrder::Pause);
    ui.pausePanel = MountRuled(overPause, PauseScreen);
    // The pause panel has its own mode field, so it must be given the same mode as the manager.
    ui.pausePanel->gameMode = mode;
    return ui;
}

}  // namespace forecourt
