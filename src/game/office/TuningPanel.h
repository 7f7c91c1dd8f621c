#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Random.h"
#include "game/cars/CarData.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Car;
class ColorPicker;
class Element;
class Label;
class RC_BuyKit;
class Selector;
class Slider;
class TextField;
class TuningArea;
class TuningSlot;

/// The tuning bay's panel, on the car in the bay: its kits, ride height, headlight colour, plate and wheels, each on
/// a page of its own. Kits are bought at once; the rest shows on the car as it is chosen, is kept when it is paid for,
/// and is put back to the car's record when the panel closes.
class TuningPanel final : public UI_PanelBase {
public:
    enum Page { Kits, Suspension, Lights, Plate, Wheels };

    Ref<Car> car;
    Ref<TuningArea> area;

    Ref<Selector> tabs;
    /// By `Page`.
    std::vector<Ref<Element>> panels;
    /// Default, racing and drift; ABS, TCS and ESP; turbo and nitrous.
    std::vector<Ref<TuningSlot>> wheelKits, steerWheelKit, otherKit;
    Ref<RC_BuyKit> basket;

    Ref<Slider> frontSuspension, rearSuspension;
    Ref<Element> suspensionRestoreBttn, suspensionBuyBttn;
    Ref<Label> suspensionPriceTxt;

    Ref<ColorPicker> headLightPicker;
    Color selectedFrontLight{1, 1, 1, 1};
    Ref<Element> lightRestoreBttn, lightBuyBttn;
    Ref<Label> lightPriceTxt;

    Ref<TextField> plateField;
    int plateTypeID = 0;
    /// The plate style buttons' marks, by style.
    std::vector<Ref<Element>> plateTypeMarks;
    Ref<Element> plateRestoreBttn, plateBuyBttn;
    Ref<Label> platePriceTxt;

    int selectedWheel = 0;
    /// The wheel design buttons' marks, by design.
    std::vector<Ref<Element>> wheelModelMarks;
    Ref<Element> wheelRestoreBttn, wheelBuyBttn;
    Ref<Label> wheelPriceTxt;

    /// What each option costs for a video.
    Ref<Element> rc_suspention, rc_lights, rc_plate, rc_wheel;
    Ref<Label> rc_suspensionPriceTxt, rc_lightPriceTxt, rc_platePriceTxt, rc_wheelPriceTxt;

    TuningPanel() { useGamePanel = false; }

    /// Opens on the car that the bay has taken.
    void Init(TuningArea& bay);

    void SelectPanel(int id);
    void SelectWheelKits(int id);
    void UpdateSuspensions();
    void UpdateLightColor(Color color);
    void UpdatePlateNumber();
    void UpdatePlateType(int id);
    void UpdateWheelModel(int id);

    void RestoreSuspension();
    void RestoreLight();
    void RestorePlate();
    void RestoreWheel();
    void BuySuspensions();
    void BuyLight();
    void BuyPlate();
    void BuyWheelModel();
    void WatchVideo_Suspenstion();
    void WatchVideo_Light();
    void WatchVideo_Plate();
    void WatchVideo_Wheel();

    /// Fits a kit that has been paid for.
    void BuyKit(CarData::CarKit kit);
    /// Whether this car can be fitted with the kit at all.
    bool CanTake(CarData::CarKit kit) const;
    bool HasKit(CarData::CarKit kit) const;
    /// Adds to what the player has spent on the car.
    void AddExpense(float price);

    /// The preview differs from the car's record.
    bool IsSuspensionChanged() const;
    bool IsLightChanged() const;
    bool IsPlateChanged() const;
    bool IsWheelChanged() const;

    void Close() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// A car that is sold or taken away meanwhile ends the work.
    void OnUpdate() override;

    void RestoreAll();
    void UpdateKitsPanel();
    void UpdateSuspensionPanel();
    void UpdateLightPanel();
    void UpdatePlatePanel();
    void UpdateWheelPanel();
    void ShowPlateOnStand() const;

    void GiveReward_Suspention();
    void GiveReward_Light();
    void GiveReward_Plate();
    void GiveReward_Wheel();
    void StoreSuspension(float price);
    void StoreLight(float price);
    void StorePlate(float price);
    void StoreWheel(float price);

    /// The bounce of the car and the sound of the tools.
    void PlayEffect();
    void EndWork();
    CarData& Record() const;

    RandomStream pitches;
};

}  // namespace forecourt
