#pragma once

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

    Ref<Office> office;
    std::vector<Ref<Node>> customerSP;
    Ref<Node> exitPoint;
    Ref<Node> haveACustomerPanel;
    std::vector<Ref<Customer>> customers;
    Ref<TimeManager> timeManager;
    /// The sale whose first buyer comes next, and that buyer's hour.
    CarSellableState* carSellableState = nullptr;
    float sellingTime = 0;

    void Spawn(CustomerData data);
    void RemoveCustomer(Customer& customer);
    void SpawnCustomerForTutorial(CustomerData data);

private:
    void OnWake() override { BecomeInstance(); }
};

}  // namespace forecourt
