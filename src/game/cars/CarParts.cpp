/*
 * Owns a car's panels and lights, and keeps plain pointers beside them for the code that walks
 * over them.
 */
#include "game/cars/Car.h"
#include "game/cars/CarLightObj.h"
#include "game/cars/CarPartObj.h"

namespace forecourt {

CarParts::CarParts() = default;
CarParts::~CarParts() = default;

void CarParts::AddPart(std::unique_ptr<CarPartObj> part) {
    // The plain pointer is taken before the move, which leaves `part` empty.
    parts.push_back(part.get());
    ownedParts.push_back(std::move(part));
}

void CarParts::AddLight(std::unique_ptr<CarLightObj> light) {
    lights.push_back(light.get());
    ownedLights.push_back(std::move(light));
}

void CarParts::Init(Car& owner) {
    // Runs once, so a panel added afterwards is not initialised here.
    if (isInit) return;
    isInit = true;
    for (CarPartObj* part : parts)
        if (part) part->Init(owner);
    car = &owner;
}

CarLightObj* CarParts::GetLight(int lightType) const {
    for (CarLightObj* light : lights)
        if (light && static_cast<int>(light->id) == lightType) return light;
    return nullptr;
}

}  // namespace forecourt
