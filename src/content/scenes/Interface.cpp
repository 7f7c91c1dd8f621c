/*
 * Creates three canvases, for the game, for the sights over the world and for the pause menu, and
 * mounts the town's screens on them. The UI manager comes first, because several screens take it,
 * and it then receives the references to the panels. Within a canvas a later mount lies over an
 * earlier one, so the order of the calls is the order of the layers. The tutorial, the inspection
 * bay and the office computer are looked up in the root and must stand there beforehand; what is
 * not found is left out.
 */
#include "content/scenes/Interface.h"

#include "content/screens/BuyScreen.h"
#include "content/screens/Canvases.h"
#include "content/screens/CarScreens.h"
#include "content/screens/CircleMenuScreen.h"
#include "content/screens/ComputerScreens.h"
#include "content/screens/DriveScreen.h"
#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/SellScreen.h"
#include "content/screens/SkillScreen.h"
#include "content/screens/TouchControls.h"
#include "content/screens/TownScreens.h"
#include "content/screens/TravelScreen.h"
#include "content/screens/TutorialScreens.h"
#include "engine/canvas/Canvas.h"
#include "game/cars/CarBuyPanel.h"
#include "game/cars/CarPanel.h"
#include "game/cars/CarSellPanel.h"
#include "game/cars/DrivePanel.h"
#include "game/cars/ExpertiseManager.h"
#include "game/monetization/SleepVideoPanel.h"
#include "game/office/Computer.h"
#include "game/town/BuyHousePanel.h"
#include "game/town/HomelessPanel.h"
#include "game/town/TravelPanel.h"
#include "game/town/WaypointPanel.h"
#include "game/ui/CircleMenu.h"
#include "game/ui/InfoPanel.h"
#include "game/ui/PausePanel.h"
#include "game/ui/SkillPanel.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {

UI_Manager& AddTownInterface(Node& root, TimeManager& clock, GameSaver& saver) {
    Node& canvas = AddCanvas(root, "Interface", CanvasOrder::Game);
    auto& ui = canvas.Add<UI_Manager>();
    ui.mainPanel = canvas.Get<Canvas>();

    ui.gamePanel = Mount(canvas, Hud(ui)).GetNode().Add<GamePanel>();
    Mount(canvas, TouchControls(ui));
    Node& sights = AddCanvas(root, "Sights", CanvasOrder::Sights);
    // The sights have to line up with the world, so they use the whole screen rather than keep
    // clear of its insets.
    sights.Get<Canvas>()->avoidsInsets = false;
    ui.sights = sights.Get<Canvas>();
    ui.waypointPanel = MountRuled(sights, WaypointMarker);
    Mount(sights, Sights(ui));

    // Under every panel, which the lesson must never hide.
    if (TutorialManager* tutorial = root.GetInChildren<TutorialManager>()) {
        Mount(canvas, TutorialTaskPanel(*tutorial));
        Mount(canvas, TutorialExitCarButton(*tutorial));
    }
    ui.travelPanel = MountRuled(canvas, TravelScreen);
    ui.buyHousePanel = MountRuled(canvas, HouseOffer);
    ui.homelessPanel = MountRuled(canvas, HomelessScreen);
    ui.infoPanel = MountRuled(canvas, InfoScreen);
    ui.skillPanel = MountRuled(canvas, SkillScreen);
    ui.drivePanel = MountRuled(canvas, DriveScreen);
    ui.carInfoPanel = MountRuled(canvas, CarInfoScreen);
    ui.carBuyPanel = MountRuled(canvas, BuyScreen);
    ui.carSellPanel = MountRuled(canvas, SellScreen);
    ui.circleMenu = MountRuled(canvas, CircleMenuScreen);
    ui.watchVideoSleep = MountRuled(canvas, EarlySleepOffer);
    Mount(canvas, SleepScreen(clock));
    Mount(canvas, Tooltip(ui));

    // The town's inspection bay takes the car while the screen is dark.
    if (Node* bay = root.Find("inspection bay")) {
        // Without a bay there is neither an inspection manager nor its fade.
        auto& inspection = bay->Add<ExpertiseManager>();
        inspection.expertiseArea = bay->Find("inspection area");
        inspection.expertisePoint = bay->Find("inspected car");
        // Mounted after the panels above, so that the dark lies over them too.
        inspection.fadeCanvas = &Mount(canvas, InspectionFade());
    }

    if (const Node* desk = root.Find("office computer"))
        if (Computer* computer = desk->Get<Computer>()) AddComputerScreen(root, *computer);

    // Last on the sights' canvas, so it covers the waypoint marker and the sights.
    if (TutorialManager* tutorial = root.GetInChildren<TutorialManager>()) Mount(sights, WakeUpScreen(*tutorial));

    // A canvas of its own keeps the pause menu's order apart from the panels', and the saving
    // sign, mounted second, lies over the menu.
    Node& overPause = AddCanvas(root, "Pause", CanvasOrder::Pause);
    ui.pausePanel = MountRuled(overPause, PauseScreen);
    Mount(overPause, SavingSign(saver));
    return ui;
}

}  // namespace forecourt
