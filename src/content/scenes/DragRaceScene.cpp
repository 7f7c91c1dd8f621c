#include <array>

#include <fmt/format.h>

#include "content/models/Site.h"
#include "content/models/people/Person.h"
#include "content/places/Tracks.h"
#include "content/scenes/AdOffers.h"
#include "content/scenes/AwayScene.h"
#include "content/scenes/RaceScenes.h"
#include "content/screens/DragRaceScreen.h"
#include "content/screens/Theme.h"
#include "content/sounds/Racing.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "game/cars/FPS_Cam.h"
#include "game/cars/NewCameraFollowPlayer.h"
#include "game/core/EventManager.h"
#include "game/monetization/RateUsPopup.h"
#include "game/race/DragRaceInterface.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DragRaceSceneObjects.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

constexpr const char *playerLabel = "drag race player label", *rivalLabel = "drag race rival label";

/// Seconds that the rival waits between wanting a gear and reaching for it: long enough that a player who changes up
/// on the revs beats the rival in the same car, its nitrous and all, and one who changes up too early loses.
constexpr float rivalGearSeconds = .5f;

/// The chase camera's distance and height behind a car at the line.
constexpr float chaseDistance = 5, chaseHeight = .9f;

/// Where the finish cameras stand from their rig at the line, and how far they see.
struct Shot {
    Vec3 at;
    float fieldOfView;
};
constexpr Shot finishShots[] = {{{-6, 2.2f, 62}, 40}, {{-11, 4.5f, 14}, 46}};

/// An intro camera's ride: where it begins and ends, in metres from the race's origin, and how long it takes.
struct Dolly {
    Vec3 from, to;
    float seconds;
};
constexpr Dolly introRides[] = {
    {{7.5f, .8f, -17}, {6, 1.3f, -3}, 5}, {{1, 6.5f, 9}, {0, 2.4f, 3}, 4.5f}, {{-9, 1.6f, -3}, {-5, 1, -14}, 5}};

const AnimatorController& DollyRig(int ride) {
    static const std::array<AnimatorController, std::size(introRides)> rigs = [] {
        std::array<AnimatorController, std::size(introRides)> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const Dolly& dolly = introRides[i];
            made[i] = {.joints = {"dolly"},
                       .states = {{"ride", Clip::Once({{"dolly",
                                                        {{.seconds = 0},
                                                         {.seconds = dolly.seconds,
                                                          .shift = dolly.to - dolly.from,
                                                          .ease = Ease::InOutSine}}}})}}};
        }
        return made;
    }();
    return rigs[ride];
}

const AnimatorController& BoomRig() {
    static const AnimatorController rig{
        .joints = {"boom"},
        .states = {{"down"}, {"up", Clip::Once({{"boom", {{.seconds = 0}, {.seconds = 1.2f, .turn = {0, 0, -82}}}}})}},
        .transitions = {{"down", "up", {when::On("Up")}, 0}}};
    return rig;
}

/// The intro's cameras, each riding from its start towards the cars at the line.
DragRaceInitialCameraController& AddIntroCameras(Node& root, Node& lookAt, SettingsData& settings) {
    Node& rigs = root.AddChild("intro cameras");
    rigs.SetActive(false);
    auto& intro = rigs.Add<DragRaceInitialCameraController>();
    for (int ride = 0; ride < static_cast<int>(std::size(introRides)); ++ride) {
        Node& camera = rigs.AddChild(fmt::format("intro camera {}", ride), introRides[ride].from);
        camera.SetActive(false);
        Node& dolly = camera.AddChild("dolly");
        auto& view = dolly.Add<VirtualCamera>();
        view.lookAt = lookAt;
        view.fieldOfView = 45;
        view.noise = {.amplitude = .4f, .frequency = .3f};
        camera.Add<Animator>(DollyRig(ride));
        intro.startCameras.emplace_back(camera);
    }
    settings.dollyCam = rigs;
    return intro;
}

/// The player's car cameras: chasing it first, then from the bonnet.
void AddCarCameras(Node& manager, SettingsData& settings) {
    auto& cameras = manager.Get<DragRaceCameraController>() ? *manager.Get<DragRaceCameraController>()
                                                            : manager.Add<DragRaceCameraController>();
    Node& chaseNode = manager.AddChild("race chase camera");
    chaseNode.SetActive(false);
    auto& chase = chaseNode.Add<NewCameraFollowPlayer>();
    chaseNode.Add<VirtualCamera>();
    chase.isOutCam = true;
    chase.distance = chaseDistance;
    chase.height = chaseHeight;
    Node& hoodNode = manager.AddChild("race hood camera");
    hoodNode.SetActive(false);
    auto& hood = hoodNode.Add<FPS_Cam>();
    hoodNode.Add<VirtualCamera>();
    cameras.cams = {chase, hood};
    settings.driverCarCam = chase;
}

DragRaceEndCameraController& AddFinishCameras(Node& racePoint) {
    Node& rig = racePoint.AddChild("finish cameras", {-2.95f, 0, 300});
    auto& finish = rig.Add<DragRaceEndCameraController>();
    for (int shot = 0; const Shot& placed : finishShots) {
        Node& camera = rig.AddChild(fmt::format("finish camera {}", shot++), placed.at);
        camera.SetActive(false);
        auto& view = camera.Add<VirtualCamera>();
        // Over the car cameras, which stay on behind it.
        view.priority = 10;
        view.fieldOfView = placed.fieldOfView;
        camera.LookAt(rig.ToWorld({2.95f, 1, -30}));
        finish.endCameras.emplace_back(camera);
    }
    return finish;
}

/// The starter between the lanes, flag in hand.
DragRaceWomanController& AddStarter(Node& spot) {
    const Person starter = AddPerson(spot, Townsfolk::Businesswoman, "flag ready");
    AddStartFlag(starter);
    auto& controller = spot.Add<DragRaceWomanController>();
    controller.animator = starter.animator;
    return controller;
}

/// A red and white boom across both lanes from a post at the right, which swings up at the green light.
DragRaceBarrierController& AddBarrier(Node& spot) {
    constexpr float postX = -5.6f, armLength = 11.2f, armHeight = 1.05f;
    MeshBuilder post;
    post.Ink(0x3A4048).Box({postX - .18f, 0, -.18f}, {postX + .18f, 1.2f, .18f});
    post.Ink(0xF4BB3C).Box({postX - .22f, .95f, -.22f}, {postX + .22f, 1.2f, .22f});
    spot.AddChild("barrier post").Add<MeshRenderer>(post.Build());
    MeshBuilder arm;
    for (int stripe = 0; stripe < 8; ++stripe) {
        const float from = stripe * armLength / 8, to = (stripe + 1) * armLength / 8;
        arm.Ink(stripe % 2 ? 0xF2E4C6 : 0xD2452F).Box({from, -.07f, -.06f}, {to, .07f, .06f});
    }
    arm.Ink(0xD2452F, Surface::Lamp).Ball({armLength, 0, 0}, Vec3(.1f));
    Node& boom = spot.AddChild("boom", {postX, armHeight, 0});
    boom.Add<MeshRenderer>(arm.Build());
    auto& animator = spot.Add<Animator>(BoomRig());
    auto& barrier = spot.Add<DragRaceBarrierController>();
    barrier.animator = animator;
    return barrier;
}

/// The start gantry's lamps, lit by the lights: each of the three is a lamp in both pods.
std::array<Ref<Node>, 3> LightTheGantry(Node& field) {
    const std::uint32_t colours[] = {0xF4BB3C, 0xF4BB3C, 0x6FD08C};
    std::array<Ref<Node>, 3> lit;
    for (int lamp = 0; lamp < 3; ++lamp) {
        Node& on = field.AddChild(fmt::format("start lamps {} lit", lamp));
        for (int pod = 0; pod < 2; ++pod) {
            const Node* spot = field.Find(fmt::format("start lamp {} {}", pod, lamp));
            if (!spot) continue;
            Node& glass = on.AddChild("glass", on.ToLocal(spot->Position()));
            MeshBuilder bright;
            bright.Ink(colours[lamp], Surface::Glow).Cylinder({0, 0, 0}, {0, 0, .03f}, .17f, 8);
            bright.Ink(colours[lamp], Surface::Halo).Halo({0, 0, -.08f}, .6f);
            glass.Add<MeshRenderer>(bright.Build());
        }
        on.SetActive(false);
        lit[lamp] = on;
    }
    return lit;
}

/// A lane's board over the finish, facing the run-out, where the finish cameras stand.
template <class Lane>
Lane& AddFinishBoard(Node& finish, float x, Wording driver, Color accent) {
    Node& board = finish.AddChild(fmt::format("finish board {}", x > 0 ? "left" : "right"), {x, 4.6f, .3f});
    board.Add<Canvas>(Vec2(620, 300), 3.1f).takesInput = false;
    auto& lane = board.Add<Lane>();
    Mount(board, FinishLane(lane, std::move(driver), accent));
    return lane;
}

/// The gantry over the finish line that holds both boards.
void AddFinishGantry(Node& finish) {
    MeshBuilder gantry;
    gantry.Ink(0x3A4048);
    for (const float x : {-6.f, 6.f}) gantry.Box({x - .16f, 0, -.16f}, {x + .16f, 6.2f, .16f});
    gantry.Box({-6.2f, 5.9f, -.18f}, {6.2f, 6.3f, .18f});
    gantry.Ink(0xF0EADB).Box({-6.2f, 6.3f, -.05f}, {6.2f, 6.34f, .05f});
    finish.AddChild("finish gantry").Add<MeshRenderer>(gantry.Build());
}

void DefineLabel(const char* address) {
    Templates::Define(address, [](Node& node) {
        auto& label = node.Add<DragRaceCarCanvas>();
        // The canvas faces the way its node does: this one looks back at the cameras behind the cars.
        Node& face = node.AddChild("face", {}, 180);
        face.Add<Canvas>(Vec2(640, 140), 2.2f).takesInput = false;
        Mount(face, DriverNameLabel(label));
    });
}

}  // namespace

void BuildDragRaceScene(Node& root) {
    UI_Manager& ui = AddAwayBasics(root, GameMode::DragRace);
    Node& field = root.AddChild("airfield", [](Node& node) { BuildAirfield(Site(node)); });
    Node& racePoint = field.At("race point");

    Node& managerNode = root.AddChild("Drag Race Manager");
    managerNode.Add<DragRaceCameraController>();
    auto& manager = managerNode.Add<DragRaceManager>();
    SettingsData& settings = manager.dragRaceGameData.settingsData;
    manager.dragRaceGameData.opponentData.aiGearTime = rivalGearSeconds;
    settings.racePoint = racePoint;
    settings.raceStartPoint = field.At("race start");
    settings.myStartPos = field.At("my start");
    settings.aiStartPos = field.At("ai start");
    settings.carParent = root.AddChild("race cars");
    settings.conditionColor = theme::bad;
    settings.dragRaceGearController = managerNode.Add<DragRaceGearController>();
    AddCarCameras(managerNode, settings);

    Node& atTheLine = racePoint.AddChild("cars at the line", {0, .9f, -5});
    settings.dragRaceInitialCamera = AddIntroCameras(root, atTheLine, settings);
    settings.dragRaceEndCamera = AddFinishCameras(racePoint);
    settings.dragRaceWomanController = AddStarter(field.At("flag woman"));
    settings.dragRaceBarrierController = AddBarrier(field.At("barrier"));
    Node& horn = settings.raceStartPoint->AddChild("start horn");
    horn.Add<AudioSource>(Sound{.clip = sounds::StartSignal(), .volume = .8f});
    settings.dragRaceAudio = horn.Add<DragRaceAudio>();

    Node& finish = field.At("finish");
    AddFinishGantry(finish);
    AddFinishBoard<PlayerResultCanvas>(finish, 2.4f, "ui_dragRace_you", theme::money);
    AddFinishBoard<AIResultCanvas>(finish, -2.4f, "ui_dragRace_rival", theme::bad);

    DragRaceManagerPanel& panel = MountRuled(ui.GetNode(), DragRaceScreen);
    panel.drivePanel = ui.drivePanel;
    panel.carMobileInputs = ui.CarMobileInputs;
    if (panel.endPanel && ui.drivePanel) panel.endPanel->vehicleUI = ui.drivePanel->GetNode();
    // The race has keys of its own to show; the dashboard's would offer to get out.
    if (ui.drivePanel)
        if (Node* keys = ui.drivePanel->GetNode().Find("car keys")) keys->SetActive(false);
    if (panel.pendingPanel) panel.pendingPanel->treeLights = LightTheGantry(field);
    manager.watchVideo2x = panel.watchVideo2x;
    manager._10kRewardVideoBtn = panel.watchVideo10k;
    manager.doubleRewardText = panel.doubleRewardText;
    ui.Serve(EventManager::UIEvents().OpenDragRacePanel, UI_Manager::State::DragRacePanel, panel);
    // The result view asks for a rating once; the pop-up never comes by itself during a race.
    AddRateUs(root, ui).timed = false;

    DefineLabel(playerLabel);
    DefineLabel(rivalLabel);
    CanvasSettings& canvas = *panel.canvasSettings;
    canvas.playerCanvasTemplate = playerLabel;
    canvas.aiCanvasTemplate = rivalLabel;
}

}  // namespace forecourt
