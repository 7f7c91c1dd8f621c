#include "engine/App.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvases.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

namespace forecourt {
namespace {

struct Ending {
    bool isAskedFor = false;
    Event<> quitting;
};

}  // namespace

App::App(Setup setup) {
    PerRun<Folders>() = std::move(setup.folders);
    PerRun<Time>().wallClock = std::move(setup.wallClock);
    Random() = RandomStream(setup.seed);
    PerRun<Scenes>();
}

App::~App() {
    // The scene may still use what is kept as it goes, and both may use anything that is per run.
    for (Node* root : {&Scenes::Root(), &Scenes::Kept()}) {
        root->DestroyChildren();
        PerRun<World>().FreeDestroyed();
    }
    PerRun<World>().Root().DestroyChildren();
    PerRun<World>().FreeDestroyed();
}

void App::Frame(float realSeconds, Draw draw) {
    Time& time = PerRun<Time>();
    World& world = PerRun<World>();
    Scheduler& scheduler = PerRun<Scheduler>();

    time.BeginFrame(realSeconds);

    // Input
    Input::BeginFrame();
    Canvases::HandleInput();

    // Simulation
    while (time.NextFixedStep()) {
        world.Tick(Hook::FixedStep);
        Physics::Step();
    }
    Physics::Interpolate();

    // Rules
    world.RunFirstFrames();
    world.Tick(Hook::Update);
    scheduler.RunDue();
    PerRun<TweenPlayer>().Advance();

    // Animation
    PerRun<AnimationPlayer>().Advance();

    // Whatever was switched on above is set up before it is seen.
    world.RunFirstFrames();
    world.Tick(Hook::LateUpdate);

    // Cameras: figures are posed for the picture only, so a run without a renderer poses none.
    CameraDirector::DirectAll();
    Renderer* renderer = draw == Draw::Yes ? FindPerRun<Renderer>() : nullptr;
    if (const Camera* camera = Camera::Main(); camera && renderer)
        PerRun<AnimationPlayer>().PoseFigures(camera->GetNode().GetPose());

    // Sound
    Audio::Update();

    // Drawing
    if (renderer) renderer->DrawFrame();

    scheduler.RunEndOfFrame();
    world.FreeDestroyed();
    PerRun<Scenes>().LoadRequested();
}

void App::Quit() {
    Ending& ending = PerRun<Ending>();
    if (!std::exchange(ending.isAskedFor, true)) ending.quitting();
}

bool App::IsQuitting() { return PerRun<Ending>().isAskedFor; }

Event<>& App::Quitting() { return PerRun<Ending>().quitting; }

}  // namespace forecourt
