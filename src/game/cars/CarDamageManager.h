#pragma once

#include "engine/math/Math.h"
#include "game/cars/CarPart.h"

namespace forecourt {

class Car;
struct CarData;
struct Skill;
struct VehicleCollision;

/// Turns collisions into damage points, 0 to 100, and dented panels; shows the record's dents; serves the repair bay.
/// From 70 points on the car cannot be driven.
class CarDamageManager {
public:
    static constexpr float brokenDamage = 70, mostDamage = 100;
    /// How far from the car's middle, sideways and lengthways, a contact counts as off centre.
    static constexpr float partThreshold = .3f;
    /// A collision stronger than this is a hard one.
    static constexpr float highStrength = 2.5f;

    bool isInit = false;
    Car* car = nullptr;
    /// The car's record, from loading on.
    CarData* data = nullptr;
    /// While it is locked, collisions hurt more.
    Skill* lowDamageSkill = nullptr;

    void Init(Car& owner);
    void Load();
    /// A collision that the car's controller counted, while the car takes damage.
    void OnCollision(const VehicleCollision& hit);
    /// A contact at a point in the world, as hard as `damageType` says.
    void AddDamagePoint(Vec3 contactPoint, DamageType damageType);
    void AddDamage(CarPartID id, DamageType type);
    void UpdateParts();
    void ClearAllDamagedParts();
    /// Takes that much damage off; whether none is left.
    bool Repair(float amount);
    bool Repairable() const;
    /// The repair is done: no damage and no dents, and the car can be driven again. The paint is not mended.
    void OnRepair();

    /// The panel that a contact at that point of the car's own space strikes.
    static CarPartID PartAt(Vec3 localPoint);

private:
    float DrawDamage(DamageType type) const;
};

}  // namespace forecourt
