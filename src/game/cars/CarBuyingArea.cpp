#include "game/cars/CarBuyingArea.h"

#include "game/cars/Car.h"

namespace forecourt {

// Placeholder until the sellers talk.
void CarBuyingArea::Init(Car& offered) {
    car = offered;
    data = offered.carData;
}
void CarBuyingArea::RandomData() {}
void CarBuyingArea::OnInteract() {}
bool CarBuyingArea::IsLikeBargain() const { return false; }

}  // namespace forecourt
