/*
 * Shows or hides one canvas kept across scenes and runs its commands against the scene that is
 * loaded at that moment, giving up quietly when something a command needs is missing. Whether the
 * canvas is shown is stored only in the element's alpha, which Show writes and IsShown reads back.
 * PickLock and CallPolice both get their car from ChosenCar.
 */
#include "game/devtools/DevConsole.h"

#include <limits>

#include "engine/canvas/Element.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/devtools/TestCarBuyableSpawner.h"
#include "game/player/PlayerInventory.h"
#include "game/town/Police.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr float lookReach = 8, officerAhead = 2.5f;

}  // namespace

void DevConsole::OnWake() {
    // One that cannot become the instance destroys its node before it is kept, so a second console
    // never outlives its scene.
    if (!BecomeInstance()) return GetNode().Destroy();
    Scenes::Keep(GetNode());
    Show(false);
}

bool DevConsole::IsShown() const { return devConsole && devConsole->alpha == 1; }

void DevConsole::Show(bool shown) {
    if (!devConsole) return;
    devConsole->alpha = shown ? 1 : 0;
    // Switched together with alpha, so that the invisible canvas does not take clicks meant for
    // what lies beneath.
    devConsole->catches = shown ? Element::Catch::WhenFilled : Element::Catch::Never;
}

void DevConsole::OnUpdate() {
    if (!Input::WasPressed("<Keyboard>/f1")) return;
    const bool show = !IsShown();
    Show(show);
    UI_Manager::OpenCursor(show);
}

Car* DevConsole::ChosenCar() {
    if (const Camera* camera = Camera::Main()) {
        const Node& eye = camera->GetNode();
        // A ray that hits nothing, or something without a Car among its parents, falls through to
        // the search for the nearest.
        if (const auto hit = Physics::Raycast(eye.Position(), eye.Forward(), lookReach, {.layers = layer::rayTargets});
            hit && hit->collider)
            if (Car* car = hit->collider->GetNode().GetInParents<Car>()) return car;
    }
    const Node* player = EventManager::PlayerEvents().Player.Get();
    Car* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Car* car : Scenes::Root().GetAllInChildren<Car>()) {
        if (!car->GetNode().IsActive() || car->carStates.inCar) continue;
        // Without a player each distance is 0, and as only a smaller one wins, the first eligible
        // car is chosen.
        const float distance = player ? glm::distance(player->Position(), car->GetNode().Position()) : 0;
        if (distance < best) best = distance, nearest = car;
    }
    return nearest;
}

void DevConsole::GiveLockPicks() {
    if (PlayerInventory* inventory = EventManager::PlayerEvents().Inventory()) inventory->AddLockPick(lockPicksGiven);
}

void DevConsole::PickLock() {
    Car* car = ChosenCar();
    if (!car) return;
    // The canvas steps aside; the pick frees the pointer by itself.
    Show(false);
    EventManager::PlayerEvents().OpenLockPick(*car);
}

void DevConsole::CallPolice() {
    Police* officer = Scenes::Find<Police>();
    const Node* player = EventManager::PlayerEvents().Player.Get();
    if (!officer || !player) return;
    const Car* car = ChosenCar();
    Vec3 ahead = player->Forward();
    ahead.y = 0;
    // Looking straight up or down leaves almost no level direction, and normalizing that would
    // divide by nearly zero, so the world's forward stands in.
    ahead = glm::length(ahead) > 1e-3f ? glm::normalize(ahead) : axis::forward;
    officer->GetNode().SetPosition(player->Position() + ahead * officerAhead);
    officer->GetNode().SetRotation(LookRotation(-ahead));
    officer->Init(car ? car->carData.GetName() : std::string());
}

void DevConsole::OpenDeveloperPanel() {
    if (UI_Manager* ui = UI_Manager::Instance()) ui->ClickDeveloperPanel();
}

void DevConsole::SpawnTestCars() {
    if (TestCarBuyableSpawner* spawner = Scenes::Find<TestCarBuyableSpawner>()) spawner->Spawn();
}

}  // namespace forecourt
