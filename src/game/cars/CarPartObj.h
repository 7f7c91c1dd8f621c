#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "game/cars/CarPart.h"

namespace forecourt {

class Car;
class CarDirty;
class MeshRenderer;

/// One body panel of a car: the material slot that shows it on each of its renderers, its dent and its dirt.
class CarPartObj {
public:
    CarPartID id = CarPartID::None;
    CarPartState state = CarPartState::None;
    /// One renderer for each level of detail.
    std::vector<Ref<MeshRenderer>> rendererLods;
    /// The panel's material slot on each of them.
    int matID = 0;
    Ref<CarDirty> dirty;
    bool isInit = false;
    Car* car = nullptr;

    /// Once: gives the panel its dirt.
    void Init(Car& owner);
    /// A rust car shows rust instead of a dent.
    void Damage(bool damage);
    void Paint(Color color);
    /// x smoothness, y metallic.
    void Polish(Vec2 polish);
    void AddDirty(float amount);
    void SetDirty(float amount);
    /// Clean at once, unless it is clean already.
    void RemoveDirty();
    void OpenDirty() {}
};

}  // namespace forecourt
