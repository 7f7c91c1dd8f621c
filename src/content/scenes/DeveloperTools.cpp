/*
 * Builds the developer aids, and nothing at all when the developer setting is off. The entry point
 * mounts a panel inside the interface's main panel, puts the console on a canvas of its own, then
 * hangs the switchable day, night and rain nodes and the test car spawner in the scene. The camera
 * and the town are looked up by name, so they have to be in the tree before this runs.
 */
#include "content/scenes/DeveloperTools.h"

#include "content/places/TownPlan.h"
#include "content/screens/Canvases.h"
#include "content/screens/DeveloperScreens.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/system/PerRun.h"
#include "game/cars/CarsData.h"
#include "game/core/EventManager.h"
#include "game/core/TimeManager.h"
#include "game/devtools/DayNight.h"
#include "game/devtools/DevConsole.h"
#include "game/devtools/DevPanel.h"
#include "game/devtools/DeveloperSettings.h"
#include "game/devtools/TestCarBuyableSpawner.h"
#include "game/town/NightLightManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// Holds the town in the night's light, lamps lit, whatever the clock says.
class NightOnDemand final : public Behaviour {
private:
    void OnEnable() override { Lamps(true); }
    // Gives the lamps back to the clock: they stay lit if night has really fallen and go out
    // otherwise, also when there is no clock to ask.
    void OnDisable() override {
        const TimeManager* clock = EventManager::TimeEvents().TimeManager();
        Lamps(clock && clock->IsNight());
    }
    // DaySky writes the same Lighting in OnUpdate, so the night is written again in the late
    // update, each frame, to win over it.
    void OnLateUpdate() override { PerRun<Lighting>() = Lighting::Night(); }
    static void Lamps(bool lit) {
        if (NightLightManager* lights = NightLightManager::Instance()) lights->EnableEmission(lit);
    }
};

ParticleStyle Rain() {
    // Whatever isn't set below keeps the snow's value.
    ParticleStyle rain = ParticleStyle::Snow();
    // 500 drops a second living 1.2 seconds each keep about 600 in the air.
    rain.rate = 500, rain.lifetime = 1.2f, rain.speed = 9, rain.spread = 4, rain.gravity = 3, rain.drag = 0;
    rain.area = {26, 2, 26};
    rain.startSize = rain.endSize = .02f;
    rain.streak = .35f;
    rain.startColor = rain.endColor = Rgb(0xc8d6e8, .55f);
    return rain;
}

void AddDayNight(Node& root) {
    Node& node = root.AddChild("developer day and night");
    auto& dayNight = node.Add<DayNight>();
    dayNight.Day = node.AddChild("day");
    dayNight.Night = node.AddChild("night");
    dayNight.Night->Add<NightOnDemand>();
    dayNight.Night->SetActive(false);
    // It falls round the eyes, wherever they go.
    Node& eyes = root.Find("Main Camera") ? *root.Find("Main Camera") : root;
    dayNight.Rain = eyes.AddChild("rain", {0, 8, 0});
    dayNight.Rain->Add<ParticleEmitter>(Rain()).Play();
    dayNight.Rain->SetActive(false);
}

/// Three bays of the lot behind the office, clear of the cars that an older saved game lines up there.
void AddTestSpawner(Node& town) {
    Node& node = town.AddChild("test car spawner");
    auto& spawner = node.Add<TestCarBuyableSpawner>();
    const std::vector<CarData*>& cars = CarsData::Get().lowCars;
    // With no low cars in the data the spawner gets a null car.
    spawner.data = cars.empty() ? nullptr : cars.front();
    spawner.range = .7f;
    // The spots lie 4 apart in the dealership's own coordinates, and ToTown turns them into the
    // town's.
    for (const float x : {-14.f, -10.f, -6.f})
        spawner.sp.emplace_back(node.AddChild("test car spot", plan::dealership.ToTown({x, 0, -40}), plan::north));
}

}  // namespace

void AddDeveloperTools(Node& root, UI_Manager& ui) {
    if (!DeveloperSettings::Get().developerTools) return;
    ui.devPanel = MountRuled(ui.mainPanel->GetNode(), DevScreen);

    Node& canvas = AddCanvas(root, "Developer Canvas", CanvasOrder::Settings);
    auto& console = canvas.Add<DevConsole>();
    console.devConsole = Mount(canvas, DevConsoleScreen(console));

    AddDayNight(root);
    if (Node* town = root.Find("Town")) AddTestSpawner(*town);
}

}  // namespace forecourt
