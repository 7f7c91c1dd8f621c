#pragma once

namespace forecourt {

class Car;
struct CarData;

/// The dirt of a whole car: every panel's, and their mean in the record, 0 to 100. The player earns experience for
/// each panel cleaned and for a car made spotless; the employee earns none.
class CarDirtManager {
public:
    Car* car = nullptr;
    /// The car's record, from loading on.
    CarData* data = nullptr;
    bool isInit = false;

    void Init(Car& owner);
    void Load();
    /// Every panel at that dirt, 0 to 1.
    void SetDirty(float amount);
    /// Every panel a little dirtier, each by its own draw: a day on the lot.
    void AddDirty();
    /// Wash targets, for an owned car.
    void AddCollider();
    void UpdateDirtyValue();
    /// Every panel clean at once.
    void CloseAllDirty();
    bool Washable() const;
    /// The player has cleaned one panel.
    void ClearOneDirty();
    /// One frame of the employee washing.
    void EmployeeWash(float speed);
    void ClearOneDirtyEmployee() { UpdateDirtyValue(); }
};

}  // namespace forecourt
