#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Car;
class Element;
class Label;
class Picture;
class Tablet_CarSaleSite;
struct CarData;

/// One car of the sale site's list: its name and ad, year, mileage, colour, photo, and whether it is on sale, waits
/// in the garage or stands elsewhere. Its button opens the car's posting form.
class Tablet_CarSlot final : public Behaviour {
public:
    Ref<Car> car;
    Ref<Tablet_CarSaleSite> manager;
    Ref<Label> carName, carInfo, carYear, carKM, carState;
    Ref<Element> carColor, stateBar;
    Ref<Picture> carIcon;
    Color onSaleColor, notOnSaleColor, notInGarageColor;
    std::string onsale, notgarage, notonsale;

    void Init(Tablet_CarSaleSite& site, Car& shown);
    /// A rare car is kept, not sold: the form does not open for it.
    void Click_SellButton();
    void Localize();

private:
    const CarData& Data() const;
};

}  // namespace forecourt
