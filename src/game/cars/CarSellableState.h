#pragma once

#include <vector>

#include "game/cars/Car.h"
#include "game/cars/CustomerManager.h"

namespace forecourt {

class Customer;

/// Posted for sale by the player: the day's buyers of the car, and the sale itself.
class CarSellableState final : public CarStateBase {
public:
    using CarStateBase::CarStateBase;

    /// Buyers who have come for the car and not yet gone.
    std::vector<Ref<Customer>> toComesCustomers;
    /// Buyers still to come, earliest first.
    std::vector<CustomerManager::CustomerData> customerTimes;
    int minCustomer = 0, maxCustomer = 0;

    /// Posts a car that stands in the garage and is not on sale yet.
    void ToSell(float price);
    /// Plans the buyers who come from that hour on.
    void UpdateCustomerTime(float currentTime);
    /// The sale has been paid for at that price.
    void OnSell(float price);
    void UnSell();
    void AddCustomer(Customer& customer);
    /// Sends every buyer of the car away.
    void AllCustomerToFree();

    /// The middle of the buyers' offers.
    static float OfferBasis(const CarData& data);
};

}  // namespace forecourt
