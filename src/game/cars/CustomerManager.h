#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class Car;
class CarSellableState;
class Customer;
class Office;
class TimeManager;

/// Brings the buyers of the cars on sale to the office at their hours, while it is open.
class CustomerManager final : public Behaviour, public Single<CustomerManager> {
public:
    /// One planned buyer.
    struct CustomerData {
        Ref<Car> car;
        /// The hour of the clock at which the buyer comes.
        float comeTime = 0;
        /// The buyer's opening offer, never above the asking price.
        float tradePrice = 0;
        /// A low bidder.
        bool isDeader = false;
        /// The spot beside the car that the buyer walks to, found when the buyer comes.
        Vec3 carTargetPoint{};
    };

    /// An offer drawn from [min, max], or from the lowest fifth below min for a low bidder.
    static CustomerData CreateCustomerData(Car& car, float min, float max, bool isDeader, float time);
    /// The first day's buyer, who offers the asking price.
    static CustomerData CreateTutorialCustomerData(Car& car, float time);

    /// Makes a buyer's figure, with its `Customer` and `NavAgent`, standing upright at a point.
    std::function<Customer&(Node& parent, Vec3 position, float yaw)> customerTemplate;
    Ref<Office> office;
    std::vector<Ref<Node>> customerSP;
    Ref<Node> exitPoint;
    /// Just inside the office's front door: buyers call in there on their way to the car.
    Ref<Node> officePoint;
    Ref<Node> haveACustomerPanel;
    std::vector<Ref<Customer>> customers;
    Ref<TimeManager> timeManager;
    /// The sale whose first buyer comes next, and that buyer's hour.
    CarSellableState* carSellableState = nullptr;
    float sellingTime = 0;
    /// The car of `carSellableState`, which says whether that sale still exists.
    Ref<Car> sellingCar;

    /// Makes `sale` the next one to bring a buyer, at `hour`; without a sale nobody is due.
    void SetDue(CarSellableState* sale, float hour);
    /// A buyer is brought unless no spot near the car can be reached from the office.
    void Spawn(CustomerData data);
    /// Brings the due buyer at once.
    void EditorSpawn();
    void RemoveCustomer(Customer& customer);
    void SpawnCustomerForTutorial(CustomerData data);
    /// A walkable point near a random one within `radius` of `point`, or the zero vector.
    static Vec3 RandomNavmeshLocation(Vec3 point, float radius);
    /// Whether somebody standing there would be inside nothing solid.
    static bool IsRoomToStand(Vec3 spot);
    /// Whether nothing solid stands between the spot and the car, as a wall built round it would.
    static bool IsInSightOf(const Car& car, Vec3 spot);

    static constexpr int spotTries = 30;
    static constexpr float spotRadius = 3, spotHeightDifference = 1;
    /// From the car's middle: a buyer stands at its corners, nose or tail, not tucked in against its side.
    static constexpr float spotClearance = 2.3f;
    float tutorialPatience = 1'000'000;

private:
    void OnWake() override { BecomeInstance(); }
    void OnFirstFrame() override;
    void OnUpdate() override;
    std::optional<Vec3> FindSpot(const Car& car) const;
    Customer& Place(CustomerData data, Vec3 spot);
};

}  // namespace forecourt
