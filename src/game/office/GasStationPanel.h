#pragma once

#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Car;
class Element;
class GasStationArea;
class Label;

/// The fuel pump's panel. While its button is held, fuel flows into the car's tank at the pump's rate and is paid for
/// unit by unit; the needle of its gauge follows the tank.
class GasStationPanel final : public UI_PanelBase {
public:
    /// The needle's clockwise turn from empty to full, in degrees.
    static constexpr float needleSweep = 270;
    static constexpr float heldScale = 1.2f, pressSeconds = .3f;

    Ref<GasStationArea> area;
    Ref<Car> car;
    /// The price of a unit, and units a second, in force.
    float ltPrice = 1, addValue = 1;
    bool addingGas = false;
    /// The pump button's face, which swells while it is held.
    Ref<Element> fuelPanel;
    Ref<Element> fuelNeedle;
    /// Says that a skill makes fuel cheaper, while it is locked.
    Ref<Element> infoPrice;
    Ref<Label> unitPriceText, tankText, spentText;
    /// What this visit to the pump has cost, and the car's expenses before it.
    double spent = 0, expensesBefore = 0;

    void Init(GasStationArea& pump);
    /// The button is pressed.
    void AddGas();
    /// The button is let go.
    void UpAddGas() { StopAddGas(); }
    void StopAddGas();
    /// Fills for that many seconds of holding.
    void Fill(float seconds);
    void Back() override { Close(); }
    void Close() override;

    /// The needle's angle, clockwise, for a tank that holds `fuel` of `capacity`: 0 empty, `needleSweep` full.
    static float NeedleAngle(float fuel, float capacity);

private:
    void OnUpdate() override;
    void ShowTank();
};

}  // namespace forecourt
