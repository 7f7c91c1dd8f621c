/*
 * Puts the town scene together under one root node: the managers first, then the town, the saver,
 * the walker and the interface, and after them the shops, places and events that need these. The
 * steps are tied together by references passed on from one to the next, such as the town, the
 * interface, the clock and the saver, and by nodes and components looked up in the tree. Both make
 * the order of calls matter, since a lookup finds only what an earlier call has added. The
 * managers come before the town, so their fields that point into it are filled in once it is
 * built.
 */
#include "content/scenes/CityScene.h"

#include "content/places/Town.h"
#include "content/places/TownPlan.h"
#include "content/scenes/AdOffers.h"
#include "content/scenes/Auction.h"
#include "content/scenes/AwayScene.h"
#include "content/scenes/Bar.h"
#include "content/scenes/DaySky.h"
#include "content/scenes/DeveloperTools.h"
#include "content/scenes/Driving.h"
#include "content/scenes/FirstDay.h"
#include "content/scenes/Furnishing.h"
#include "content/scenes/Interface.h"
#include "content/scenes/Junkyard.h"
#include "content/scenes/LockPicking.h"
#include "content/scenes/OfficeBuilding.h"
#include "content/scenes/OfficeEditing.h"
#include "content/scenes/OfficeFloors.h"
#include "content/scenes/OfficeWorker.h"
#include "content/scenes/PaintShop.h"
#include "content/scenes/Player.h"
#include "content/scenes/RepairShop.h"
#include "content/scenes/RewardCars.h"
#include "content/scenes/SceneCameras.h"
#include "content/scenes/Seasons.h"
#include "content/scenes/Services.h"
#include "content/scenes/StreetRacers.h"
#include "content/scenes/Towing.h"
#include "content/scenes/TownLife.h"
#include "content/scenes/TrackTruck.h"
#include "content/scenes/TuningShop.h"
#include "content/scenes/WashShop.h"
#include "content/screens/Prompts.h"
#include "content/screens/TabletScreens.h"
#include "content/sounds/Signals.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavSurface.h"
#include "game/cars/CarTradeArea.h"
#include "game/core/AudioManager.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/BankManager.h"
#include "game/core/Bed.h"
#include "game/core/GameManager.h"
#include "game/core/GameSaver.h"
#include "game/core/Layers.h"
#include "game/core/SkillManager.h"
#include "game/core/TaxManager.h"
#include "game/core/TimeManager.h"
#include "game/core/VolumeManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/DeviceChecks.h"
#include "game/office/Office.h"
#include "game/office/OfficeSign.h"
#include "game/office/TrashManager.h"
#include "game/player/InputManager.h"
#include "game/player/NewSSManager.h"
#include "game/player/PlayerInventory.h"
#include "game/town/MyHouse.h"
#include "game/ui/Tablet.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

void AddWalkableGround(Node& node) {
    // Both corners are offsets from the plan's origin: the edges bound x and z, while the height
    // runs from 2 below the origin to 4 above it, a box 6 high. A floor above that lies outside
    // the surface's bounds.
    const Vec3 low(plan::westEdge, -2, plan::southEdge), high(plan::eastEdge, 4, plan::northEdge);
    node.Add<NavSurface>(Bounds{plan::origin + low, plan::origin + high}, MaskOf(layer::scenery, layer::smallProps));
}

/// The business, which keeps the player's cars. An older saved game's cars are lined up on the land behind it.
void AddOffice(Node& town) {
    // The places are found by name and used without a check, so whatever creates them has to run
    // before this.
    auto& office = town.At("garage area").Add<Office>();
    office.signPanel = town.At("office sign").Get<OfficeSign>();
    office.trashManager = town.At("trash manager").Get<TrashManager>();
    office.restoreObjs = town.At("restore objs");
    constexpr int carsAcrossTheLand = 9;
    office.carSorting = town.AddChild("car rows", plan::dealership.ToTown({6, 0, -40})).Add<CarSorting>();
    // Office and rows refer to each other, so this link can be set only once the rows exist.
    office.carSorting->office = office;
    office.carSorting->columns = carsAcrossTheLand;
}

/// The tablet goes into its place among the walker's hand items, with its screen among the interface's.
void HandTheTablet(Node& root, UI_Manager& ui) {
    // The search starts at the root, so the walker must have been added by now. With no inventory
    // the function leaves early and makes no tablet.
    PlayerInventory* inventory = root.GetInChildren<PlayerInventory>();
    if (!inventory) return;
    AddTablet(*inventory->inventoryList[PlayerInventory::TabletItem], ui);
    // Read after AddTablet, which is given the interface; read before it, this would take whatever
    // the interface held until then.
    inventory->tablet = ui.tablet;
}

}  // namespace

void BuildCityScene(Node& root) {
    Node& managers = root.AddChild("Managers");
    managers.Add<InputManager>().gamePadIcons = DrawnGamePadIcons();
    managers.Add<AdsManager>();
    managers.Add<InternetAvailabilityTestScript>();
    managers.Add<VolumeManager>();
    auto& game = managers.Add<GameManager>();
    managers.Add<TaxManager>();
    managers.Add<BankManager>();
    // The right side of an assignment is evaluated first, so the audio source joins the node
    // before the skill manager that is given it.
    managers.Add<SkillManager>().skillSource = managers.Add<AudioSource>(Sound{.clip = sounds::LevelUp()});
    auto& clock = managers.Add<TimeManager>();
    managers.Add<TutorialManager>();
    managers.Add<AutoSaveSystem>();
    managers.Add<DaySky>();
    managers.Add<NewSSManager>();
    AddSharedSounds(managers);

    Node& town = BuildTown(root);
    AddWalkableGround(town);
    AddOfficeBuilding(root, town);
    // The game manager was made before there was a town, so its beds and house are linked here,
    // after the calls that build the town and the office building.
    game.containerBed = town.At("container bed").Get<Bed>();
    game.houseBed = town.At("house bed").Get<Bed>();
    game.house = town.At("house sign").Get<MyHouse>();

    // The saver has a node of its own because the last step reorders that node among the root's
    // children; on the managers' node it would take all of them along.
    Node& saverNode = root.AddChild("Saver");
    auto& saver = saverNode.Add<GameSaver>();
    saver.playerTutorialSP = town.At("new game start");
    AddTownLife(town, AddMainCamera(root));
    // Looks through the town as it stands at this moment, so the market must be in it already.
    saver.tradeArea = town.GetInChildren<CarTradeArea>();
    // The walker starts at the pose of the new game's start, which is why the saver's field is set
    // earlier.
    AddWalker(root).SetPose(saver.playerTutorialSP->GetPose());
    AddCarManager(root);
    AddOffice(town);
    // Returns the interface that many of the later steps take, so none of those can move above
    // this line.
    UI_Manager& ui = AddTownInterface(root, clock, saver);
    GateBuildingForTheFirstDay(root, town);
    HandTheTablet(root, ui);
    AddWashShop(root);
    AddPaintShop(root, ui);
    AddRepairShop(town, ui);
    AddOfficeWorker(town);
    AddSceneCameras(root, town);
    AddTuningShop(root);
    AddTowingAndFuel(root, town);
    AddFurnishing(town, ui);
    AddOfficeFloors(root, town, ui);
    AddOfficeEditing(root, ui);
    AddAuction(town, ui);
    AddJunkyard(town, ui);
    AddTrackTruck(town, ui);
    AddStreetRacers(town, ui);
    AddRedBar(root, town, ui);
    // Does nothing if the town has no node called "card table", so that node must be there
    // beforehand or the game of cards is silently left out.
    AddCardTable(town, ui);
    AddBackRoom(town, ui);
    AddLockPicking(root, town, ui);
    AddSeasonalEvents(root, town, ui);
    AddBillboardAds(root, town);
    AddVideoStore(root, ui);
    AddRateUs(root, ui);
    AddDeveloperTools(root, ui);

    AddAdBreaks(root);
    AddFirstDay(root, saver);
    // Whatever adds children to the root belongs above the saver's move, whose index is the number
    // of children at that moment.
    AddRewardCars(root, town);
    // It begins to load, and holds the controls still, once everyone else has had their first frame.
    saverNode.SetSiblingIndex(root.Children().size());
}

}  // namespace forecourt
