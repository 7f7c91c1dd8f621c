/*
 * Turns the planned buyers of a sale into figures that walk in. `SetDue` holds one sale and its
 * hour; once the clock has passed it, `OnUpdate` takes the first buyer off that sale's plan,
 * brings it if the office is open, and asks the office to choose again. `Spawn` needs a spot from
 * `FindSpot`, and `Place` makes the figure and starts it through `Customer::Init`. The list of
 * customers decides whether the panel announcing them shows.
 */
#include "game/cars/CustomerManager.h"

#include <cmath>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "game/cars/Car.h"
#include "game/cars/CarSellableState.h"
#include "game/cars/Customer.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/core/TimeManager.h"
#include "game/office/Office.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {

void CustomerManager::OnFirstFrame() {
    timeManager = EventManager::TimeEvents().TimeManager();
    if (const UI_Manager* ui = EventManager::UIEvents().UIManager())
        haveACustomerPanel = ui->miniPanels.haveACustomerPanel;
    if (!office) office = EventManager::OfficeEvents().Office();
    if (haveACustomerPanel) haveACustomerPanel->SetActive(!customers.empty());
}

// The sale is a bare pointer that cannot tell when its object is gone, so the car is kept beside
// it as a reference that can. Both must change together.
void CustomerManager::SetDue(CarSellableState* sale, float hour) {
    carSellableState = sale;
    sellingCar = sale ? Ref<Car>(sale->car) : Ref<Car>();
    if (sale) sellingTime = hour;
}

void CustomerManager::OnUpdate() {
    if (!carSellableState || !timeManager) return;
    // The sale went with its car; the office has not chosen again yet.
    if (!sellingCar) return SetDue(nullptr, sellingTime);
    if (timeManager->Clock() <= sellingTime) return;
    std::vector<CustomerData>& plan = carSellableState->customerTimes;
    if (!plan.empty()) {
        // A buyer due while the office is shut is dropped, not kept for later.
        CustomerData due = std::move(plan.front());
        plan.erase(plan.begin());
        if (office && office->isOpen) Spawn(std::move(due));
    }
    // Cleared before the office is asked: the other way round, a sale it had just set would be
    // wiped.
    SetDue(nullptr, sellingTime);
    if (office) office->UpdateSellCar();
}

// Draws from a cube and throws away what falls outside the unit ball, so that no direction is
// favoured: (.9, .9, 0) has length 1.27 and is drawn again.
Vec3 CustomerManager::RandomNavmeshLocation(Vec3 point, float radius) {
    Vec3 direction;
    do {
        direction = {Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f)};
    } while (glm::length(direction) > 1);
    return Navigation::NearestPoint(point + direction * radius, radius).value_or(Vec3{});
}

bool CustomerManager::IsRoomToStand(Vec3 spot) {
    // The walkable surface runs on under cars, which are no scenery: a buyer must not be put inside one.
    // Wide enough for the player to come up beside the buyer.
    constexpr float girth = .5f, height = 1.6f, clearance = .05f;
    // The capsule's middle is .05 + 1.6 / 2 = .85 above the spot. The clearance keeps the floor
    // itself from counting as an obstacle.
    const Pose standing{spot + axis::up * (clearance + height / 2), Quat()};
    return Physics::Overlap(CapsuleShape{girth, height}, standing).empty();
}

bool CustomerManager::IsInSightOf(const Car& car, Vec3 spot) {
    // Low enough that a half wall or a window's sill counts.
    constexpr float kneeHeight = .5f;
    // The line ends at its own starting height, so it runs level however high the car's node is.
    const Vec3 from = spot + axis::up * kneeHeight, at = car.GetNode().Position();
    return !Physics::Linecast(from, {at.x, from.y, at.z}, {MaskOf(layer::scenery)});
}

// Gives up after `spotTries` draws. A spot 2 along and 1 across from the car is 2.24 away, under
// `spotClearance`, and is refused. The cheap tests come first and the question of reach last.
std::optional<Vec3> CustomerManager::FindSpot(const Car& car) const {
    const OfficeUpgradeManager* upgrades = OfficeUpgradeManager::Instance();
    const Vec3 at = car.GetNode().Position();
    for (int i = 0; i < spotTries; ++i) {
        const Vec3 spot = RandomNavmeshLocation(at, spotRadius);
        const bool isClearOfTheCar = glm::length(Flat(spot - at)) >= spotClearance;
        if (upgrades && isClearOfTheCar && std::abs(spot.y - at.y) <= spotHeightDifference && IsRoomToStand(spot) &&
            IsInSightOf(car, spot) && upgrades->IsCarReachable(spot))
            return spot;
    }
    return std::nullopt;
}

// Callers check beforehand that there is a template and a starting point. The spot goes into this
// buyer's own copy of the data before `Init`, which starts the walk to it.
Customer& CustomerManager::Place(CustomerData data, Vec3 spot) {
    const Node& start = *Random().Pick(customerSP);
    Customer& customer = customerTemplate(GetNode(), start.Position(), start.EulerAngles().y);
    data.carTargetPoint = spot;
    customers.emplace_back(customer);
    if (haveACustomerPanel) haveACustomerPanel->SetActive(true);
    customer.Init(*this, std::move(data));
    return customer;
}

void CustomerManager::Spawn(CustomerData data) {
    if (!data.car || customerSP.empty() || !customerTemplate) return;
    if (const std::optional<Vec3> spot = FindSpot(*data.car)) Place(std::move(data), *spot);
}

// Works on a copy and leaves the plan as it is, so the same buyer still comes at its hour.
void CustomerManager::EditorSpawn() {
    if (!carSellableState || carSellableState->customerTimes.empty()) return;
    Spawn(carSellableState->customerTimes.front());
}

void CustomerManager::SpawnCustomerForTutorial(CustomerData data) {
    if (!data.car || customerSP.empty() || !customerTemplate) return;
    constexpr int tutorialBuyers = 3;
    for (int i = 0; i < tutorialBuyers; ++i) {
        // The first day's buyers come whatever the layout: the lesson needs them.
        const Vec3 spot =
            FindSpot(*data.car).value_or(RandomNavmeshLocation(data.car->GetNode().Position(), spotRadius));
        // At a million seconds, over eleven days, these buyers outlast any lesson.
        Place(data, spot).SetAngryTime(tutorialPatience);
    }
}

void CustomerManager::RemoveCustomer(Customer& customer) {
    std::erase(customers, Ref<Customer>(customer));
    // Buyers destroyed without being removed read as null here; left in, they would keep the panel
    // showing.
    std::erase(customers, nullptr);
    if (customers.empty() && haveACustomerPanel) haveACustomerPanel->SetActive(false);
}

}  // namespace forecourt
