#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class Car;
struct CarData;

/// Keeps cars that have left the world, so that sellers and the market take one of the same model again rather than
/// make a new one.
class PoolManager final : public Behaviour, public Single<PoolManager> {
public:
    /// Switched off, in the order they came back.
    std::vector<Ref<Car>> cars;
    int carCount = 0;
    /// Where the pooled cars wait; the pool's own node without one.
    Ref<Node> carParent;

    /// A pooled car of that model, switched on again and put there, else a new one; null when no car can be made.
    /// Its states are the caller's to set.
    Car* GetCar(const CarData& data, Vec3 position, Vec3 eulerAngles, Node* parent = nullptr);
    /// Takes a car out of the world.
    void Destory(Car& car);

    /// Decorative cars: a model and nothing else, to make the workshops look busy. Switched off while pooled.
    std::vector<Ref<Node>> fakeCars;
    /// A pooled decorative car of that model, switched on, else a new one; null when none can be made.
    Node* GetFakeCar(const std::string& model);
    void DestoryFakeCar(Node& car);

private:
    void OnWake() override { BecomeInstance(); }
};

}  // namespace forecourt
