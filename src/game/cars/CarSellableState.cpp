#include "game/cars/CarSellableState.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Random.h"
#include "game/cars/CarSettings.h"
#include "game/cars/Customer.h"
#include "game/core/EventManager.h"
#include "game/core/SaveID.h"
#include "game/core/TaxManager.h"
#include "game/ui/TutorialManager.h"

namespace forecourt {
namespace {

constexpr float firstHour = 7, lastHour = 20, leadHours = .2f;
constexpr int leastBuyers = 8, mostBuyers = 11, leastLowBidders = 3, mostLowBidders = 4;
constexpr float offerSpreadPercent = 7;

}  // namespace

float CarSellableState::OfferBasis(const CarData& data) {
    // Money spent counts a little over its cost, the market a good deal over its value; dents and worn paint take off.
    const float spent = data.modifiedIncurred * 5 / 100 + data.modifiedIncurred;
    const float market = data.marketValue + data.marketValue * 40 / 100;
    const float dents = data.damageValue * 15 - data.damageValue * 15 * 5 / 100;
    const float paint = data.paintValue * 6.5f - data.paintValue * 6.5f * 5 / 100;
    return spent + market - dents - paint;
}

void CarSellableState::ToSell(float price) {
    CarStates& flags = car.carStates;
    // A price of nothing would be lost at the next load, and one below it would take cash at the sale.
    if (!flags.inGarage || flags.isSelling || !std::isfinite(price) || price <= 0) return;
    car.SetCarState(Car::ID::Sellable);
    car.carData.sellPrice = price;
    flags.isSelling = true;
    if (CarSettings* settings = car.carSettings) {
        settings->OpenSellingObjects(true);
        settings->SetEnterable(false);
    }
    UpdateCustomerTime(EventManager::TimeEvents().GetTime());
    EventManager::Get().InteractTutorialItem(TutorialID::ToSell);
    EventManager::OfficeEvents().ToSellCar(car);
}

void CarSellableState::UpdateCustomerTime(float currentTime) {
    if (!car.carStates.isSelling) return;
    const float basis = OfferBasis(car.carData);
    const float low = basis - basis * offerSpreadPercent / 100, high = basis + basis * offerSpreadPercent / 100;
    customerTimes.clear();
    // A time drawn too early in the day is dropped, not drawn again: a car posted late sees fewer buyers.
    const auto plan = [&](int count, bool isDeader) {
        for (int i = 0; i < count; ++i) {
            const float comeTime = Random().Range(firstHour, lastHour);
            if (comeTime < currentTime + leadHours) continue;
            // Kept in order of arrival; equal hours keep the order they were planned in.
            const auto place =
                std::ranges::upper_bound(customerTimes, comeTime, {}, &CustomerManager::CustomerData::comeTime);
            customerTimes.insert(place, CustomerManager::CreateCustomerData(car, low, high, isDeader, comeTime));
        }
    };
    plan(Random().Range(leastBuyers, mostBuyers + 1), false);
    plan(Random().Range(leastLowBidders, mostLowBidders + 1), true);
}

void CarSellableState::OnSell(float price) {
    // A car is sold once: a second sale before it has gone would pay and tax it again.
    if (!car.carStates.isSelling) return;
    car.carStates.isSelling = false;
    car.SetCarState(Car::ID::None);
    AllCustomerToFree();
    SaveID::Add(SaveID::DailyEarning, price);
    EventManager::TaxEvents().AddTax(TaxType::Car, price);
    EventManager::OfficeEvents().SellCar(car);
    EventManager::Get().InteractTutorialItem(TutorialID::OnSell);
    car.DestroyCar();
}

void CarSellableState::UnSell() {
    car.carStates.isSelling = false;
    car.carData.sellPrice = 0;
    if (CarSettings* settings = car.carSettings) {
        settings->OpenSellingObjects(false);
        settings->SetEnterable(true);
    }
    AllCustomerToFree();
    EventManager::OfficeEvents().RemoveSellCar(car);
    car.SetCarState(Car::ID::Idle);
}

void CarSellableState::AddCustomer(Customer& customer) {
    if (std::ranges::find(toComesCustomers, Ref<Customer>(customer)) == toComesCustomers.end())
        toComesCustomers.emplace_back(customer);
}

void CarSellableState::AllCustomerToFree() {
    minCustomer = maxCustomer = 0;
    // Each buyer that leaves may be told again; the list is let go of first.
    const std::vector<Ref<Customer>> leaving = std::move(toComesCustomers);
    toComesCustomers.clear();
    for (const Ref<Customer>& customer : leaving)
        if (customer) customer->OnFree();
    customerTimes.clear();
}

CustomerManager::CustomerData CustomerManager::CreateCustomerData(Car& car, float min, float max, bool isDeader,
                                                                  float time) {
    constexpr float lowBidPercent = 20, lowestFallback = 100, highestFallback = 200;
    CustomerData data{.car = car, .comeTime = time, .isDeader = isDeader};
    if (isDeader) {
        max = min;
        min -= min * lowBidPercent / 100;
    }
    if (min <= 0) min = lowestFallback;
    if (max <= 0) max = highestFallback;
    data.tradePrice = std::min(Random().Range(min, max), car.carData.sellPrice);
    return data;
}

CustomerManager::CustomerData CustomerManager::CreateTutorialCustomerData(Car& car, float time) {
    return {.car = car, .comeTime = time, .tradePrice = car.carData.sellPrice};
}

}  // namespace forecourt
