/*
 * Makes a car from a catalogue entry and puts it up for sale, by an honest seller or by one who
 * has misstated at least one reported fact. Lies are not planted: the offer is repeated until a
 * comparison of the seller's two sets of data shows one.
 */
#include "support/OfferedCar.h"

#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/CarsData.h"

namespace forecourt {
namespace {

bool LiesAboutAReportedFact(const CarBuyingArea& seller) {
    using Item = CarData::CarDataItem;
    // The price is not among these items, so a difference in price alone does not count as a lie.
    for (const Item item : {Item::Mileage, Item::Damage, Item::ABS, Item::TCS, Item::ESP, Item::Turbo, Item::NoS,
                            Item::DefaultKit, Item::RacingKit, Item::DriftKit})
        if (seller.data.GetDataValue(item) != seller.newData.GetDataValue(item)) return true;
    return false;
}

}  // namespace

Car& OfferCarAt(std::string_view catalogueName, Vec3 position, float yaw, bool liar) {
    // An unknown name and a failed creation both end in the exception below.
    const CarData* entry = CarsData::Get().GetCarByName(catalogueName);
    Car* car = entry ? CarTemplates::Create(*entry, position, {0, yaw, 0}) : nullptr;
    if (!car) throw std::runtime_error("No car can be made of " + std::string(catalogueName));
    CarBuyingArea& seller = *car->GetNode().GetInChildren<CarBuyingArea>();
    seller.lieRange = liar ? 1.f : 0.f;
    // A lie may find nothing to change but the price; the car is offered afresh until it does.
    constexpr int offers = 50;
    for (int offer = 0; offer < offers; ++offer) {
        car->SetupBuyableCar(position);
        // An honest seller's first offer is returned at once; a liar gets up to 50, all with the
        // same car.
        if (!liar || LiesAboutAReportedFact(seller)) return *car;
    }
    throw std::runtime_error("No seller of " + std::string(catalogueName) + " found a lie to tell");
}

}  // namespace forecourt
