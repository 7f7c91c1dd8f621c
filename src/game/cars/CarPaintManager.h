#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace forecourt {

class Car;
struct CarData;

/// The body colour and polish over a car's panels. Update previews a value without touching the record, Set stores
/// and shows it, and Restore shows the record's value again.
class CarPaintManager {
public:
    bool isInit = false;
    Car* car = nullptr;
    /// The car's record, from loading on.
    CarData* data = nullptr;
    /// The polish shown: x smoothness, y metallic.
    Vec2 defPolish{};

    void Init(Car& owner);
    void Load();
    /// The record's colour on every panel. Repainted panels look like the rest.
    void UpdateColor(bool withParts);
    void UpdateTempColor(Color color);
    void UpdatePolish(Vec2 polish);
    void SetPolish(Vec2 polish);
    void RestorePolish();
    /// The whole car in that colour, six hexadecimal digits; the paint damage goes with it.
    void PaintAllCar(const std::string& colorHex);
    /// The repainted panels mended, in the colour the car has.
    void PaintParts() { FixPaintCar(); }
    void FixPaintCar();
    void RestorePaint() { UpdateColor(true); }
    void RestoreAll();
    void RandomColor();

private:
    void ShowPolish(Vec2 polish);
};

}  // namespace forecourt
