#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Car;
class Collider;
class MeshRenderer;

/// The dirt on one body panel, 0 to 1. On an owned car the panel has a wash target of its own, so that the sponge and
/// the wash machine clean it panel by panel; a clean panel takes no more cleaning until it is dirtied again.
class CarDirty final : public Behaviour {
public:
    Car* car = nullptr;
    float value = 0;
    std::vector<Ref<MeshRenderer>> lods;
    int matID = 0;
    bool isDone = false;
    /// The wash target: a convex trigger round the panel, on the wash layer.
    Ref<Collider> col;

    void Init(Car& owner, std::vector<Ref<MeshRenderer>> renderers, int materialID);
    void AddCollider();
    void SetDirty(float amount);
    void AddDirty(float amount);
    /// The player's sponge or wash machine takes off that much.
    void Cleaning(float amount);
    /// Clamps the dirt, and shows it. When the player's cleaning has finished the panel, the car hears of it.
    void UpdateDirty(bool cleaning);
    /// The employee takes off that much; it earns nobody experience.
    void UpdateDirtyByEmployee(float amount);
    void OnRemoveDirty();

private:
    void Finish();
    void Show();
};

}  // namespace forecourt
