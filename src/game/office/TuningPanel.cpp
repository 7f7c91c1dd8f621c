/*
 * Lets the player try changes on the car in the bay and keeps those that are paid for. Init takes
 * the car from the bay and RestoreAll loads its record into the controls. A choice is then
 * previewed, on the car or on the plate's stand, and compared with the record to decide which
 * buttons work. A purchase or a watched video ends in a Store method, which hands the choice to
 * carTuning to be kept. Close puts back whatever was not stored, so it has to run while car and
 * area are still set.
 */
#include "game/office/TuningPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/ColorPicker.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Selector.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextField.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "game/cars/Car.h"
#include "game/cars/CarNumberPlate.h"
#include "game/cars/CarTuning.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/core/Statistics.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/ImersiveAdsRc.h"
#include "game/office/RC_BuyKit.h"
#include "game/office/TuningArea.h"
#include "game/office/TuningSlot.h"
#include "game/ui/UI_Manager.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

using Kit = CarData::CarKit;

// The model grows by a twentieth in .15 seconds and shrinks back in .1, so one bounce lasts a
// quarter of a second.
constexpr float bounceScale = 1.05f, bounceUpSeconds = .15f, bounceDownSeconds = .1f;
constexpr float lowestPitch = .8f, highestPitch = 1.2f;

void Show(const Ref<Element>& element, bool on) {
    if (element) element->SetActive(on);
}

void Enable(const Ref<Element>& element, bool on) {
    if (element) element->SetInteractable(on);
}

void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetPlainText(text);
}

std::string Money(float amount) { return KellHelper::GetFormatWithDollar(static_cast<double>(amount)); }

/// The code of `currentWheelType` that a wheel kit sets, or -1 for other kits.
int WheelTypeOf(Kit kit) {
    switch (kit) {
        case Kit::DefaultKit: return 0;
        case Kit::RacingKit: return 1;
        case Kit::DriftKit: return 2;
        default: return -1;
    }
}

}  // namespace

// Reads through car without a check, so callers test car first. It returns a reference to the
// car's own data, which is why AddExpense can write through it.
CarData& TuningPanel::Record() const { return car->carData; }

bool TuningPanel::HasKit(Kit kit) const { return car && Record().CheckHaveKit(kit); }

bool TuningPanel::CanTake(Kit kit) const {
    // Every car is built with the plain wheel kit, though no record lists it among what it can take.
    return car && (kit == Kit::DefaultKit || Record().AddableKitForTuning(kit));
}

void TuningPanel::AddExpense(float price) {
    if (car) Record().expenseIncurred += price;
}

void TuningPanel::OnEnable() {
    if (headLightPicker) Listen(headLightPicker->changed, &TuningPanel::UpdateLightColor);
}

void TuningPanel::OnDisable() { AdsManager::SetDelegateToNull_AtNoReward(); }

void TuningPanel::OnUpdate() {
    if (area && area->HasLostCar()) EndWork();
}

// Without a car in the bay the method stops before anything is opened or hidden. RestoreAll and
// Record rely on that check.
void TuningPanel::Init(TuningArea& bay) {
    area = bay;
    car = bay.currentCar;
    if (!car) return;
    ImersiveAdsRc::Hide(true);
    // These three prices do not depend on what is chosen, so they are written once per opening.
    // The wheel price follows the chosen design and is left to UpdateWheelPanel.
    const std::string suspension = Money(bay.GetSuspensionPrice()), light = Money(bay.GetLightPrice()),
                      plate = Money(bay.GetPlatePrice());
    Write(suspensionPriceTxt, suspension);
    Write(rc_suspensionPriceTxt, suspension);
    Write(lightPriceTxt, light);
    Write(rc_lightPriceTxt, light);
    Write(platePriceTxt, plate);
    Write(rc_platePriceTxt, plate);
    Open();
    RestoreAll();
    SelectPanel(Kits);
}

// Loads every control and selection from the record first and refreshes the pages last. The
// refreshes compare the two, so run any earlier they would judge this car by values left from the
// one before.
void TuningPanel::RestoreAll() {
    const CarData& record = Record();
    if (frontSuspension) frontSuspension->SetValue(record.frontSuspension);
    if (rearSuspension) rearSuspension->SetValue(record.rearSuspension);
    plateTypeID = record.plateType;
    if (plateField) plateField->SetText(record.plateNumber);
    ShowPlateOnStand();
    // The picker says nothing when it is set, so the colour chosen on the last visit is put back here; else it could
    // be bought for a car that never showed it.
    selectedFrontLight = KellHelper::GetColorByHex(record.headLightColorHex);
    if (headLightPicker) headLightPicker->SetHex(record.headLightColorHex);
    selectedWheel = record.wheelModelType;
    UpdateKitsPanel();
    UpdateLightPanel();
    UpdatePlatePanel();
    UpdateSuspensionPanel();
    UpdateWheelPanel();
}

// The id is a Page value. Both the low light and the plate view are set on every call, so moving
// to another page also switches them off.
void TuningPanel::SelectPanel(int id) {
    KellHelper::ShowOnly(panels, id);
    if (tabs) tabs->SetValue(id);
    if (car && car->vehicleController) car->vehicleController->OpenLowLightForTuning(id == Lights);
    if (area) area->OpenPlateState(id == Plate);
}

// Kits

void TuningPanel::UpdateKitsPanel() {
    if (!car || !area) return;
    for (const auto* group : {&wheelKits, &steerWheelKit, &otherKit})
        for (const Ref<TuningSlot>& slot : *group) {
            if (!slot) continue;
            const bool canTake = CanTake(slot->kit);
            // The cover has to be set before OpenBuyButton, which reads it to decide whether the
            // fitted mark shows.
            slot->ShowNotAddPanel(!canTake);
            // A turbo that the car can take but lacks gets a buy button with its price. Once owned
            // it gets the fitted mark instead, and on a car that cannot take it only the cover
            // shows.
            slot->OpenBuyButton(canTake && !HasKit(slot->kit), area->GetKitPrice(slot->kit));
        }
    // The use button is for a wheel kit that is owned but not in use. With currentWheelType 1, an
    // owned drift kit (2) offers it and the racing kit (1) does not.
    for (const Ref<TuningSlot>& slot : wheelKits)
        if (slot) slot->SetAddButton(HasKit(slot->kit) && Record().currentWheelType != WheelTypeOf(slot->kit));
}

// The id counts through byId, so 2 means the drift kit, and ids outside the table are ignored.
void TuningPanel::SelectWheelKits(int id) {
    constexpr Kit byId[] = {Kit::DefaultKit, Kit::RacingKit, Kit::DriftKit};
    if (!car || id < 0 || id >= std::ssize(byId)) return;
    // Only a kit that has been paid for can be put on.
    if (!HasKit(byId[id])) return;
    car->carTuning->BuyAndUseKit(byId[id]);
    PlayEffect();
    UpdateKitsPanel();
}

// Takes no money itself: the slot that calls it has already settled the payment and booked the
// expense.
void TuningPanel::BuyKit(Kit kit) {
    if (!car) return;
    PlayEffect();
    // A kit that the bay does not sell has the index -1. It is neither counted as a job nor
    // fitted, though the page is still refreshed.
    if (TuningArea::PriceIndexOf(kit) >= 0) {
        if (area) area->UpdateAchievement();
        car->carTuning->BuyKit(kit);
    }
    UpdateKitsPanel();
    if (basket) basket->Refresh();
}

// Suspension

bool TuningPanel::IsSuspensionChanged() const {
    if (!car || !frontSuspension || !rearSuspension) return false;
    // The values are compared exactly, so the smallest move of either slider counts as a change.
    // Moving a slider back to the recorded value undoes it.
    return frontSuspension->GetValue() != Record().frontSuspension ||
           rearSuspension->GetValue() != Record().rearSuspension;
}

void TuningPanel::UpdateSuspensions() {
    if (!car || !frontSuspension || !rearSuspension) return;
    // This is only the preview. The record must stay as it was, since IsSuspensionChanged measures
    // against it; SetSuspension in StoreSuspension is what keeps the heights.
    car->carTuning->UpdateSuspension({frontSuspension->GetValue(), rearSuspension->GetValue()});
    UpdateSuspensionPanel();
}

void TuningPanel::UpdateSuspensionPanel() {
    const bool changed = IsSuspensionChanged();
    Enable(suspensionRestoreBttn, changed);
    // Buying needs both a change and enough cash, while the video button below needs only the
    // change.
    Enable(suspensionBuyBttn, changed && area && CashManager::CheckCash(area->GetSuspensionPrice()));
    Enable(rc_suspention, changed);
}

// The sliders go back first because UpdateSuspensions reads them to set the car and the buttons.
void TuningPanel::RestoreSuspension() {
    if (!car) return;
    if (frontSuspension) frontSuspension->SetValue(Record().frontSuspension);
    if (rearSuspension) rearSuspension->SetValue(Record().rearSuspension);
    UpdateSuspensions();
}

void TuningPanel::BuySuspensions() {
    if (!area || !IsSuspensionChanged()) return;
    // Payment comes before storing, so a refusal leaves the record untouched.
    if (!TryPay(area->GetSuspensionPrice())) return;
    StoreSuspension(area->GetSuspensionPrice());
    Report("Buy_Suspensions_successfully", "tutorial_Buy_Suspensions");
}

void TuningPanel::WatchVideo_Suspenstion() {
    if (!IsSuspensionChanged()) return;
    AdsManager::ShowRewardedAd("Reward_ad_watch_suspension_Repair", *this, [this] { GiveReward_Suspention(); });
}

// Checks again what was checked before the video. By the time the reward comes, the sliders may be
// back at the record's values or EndWork may have cleared the area.
void TuningPanel::GiveReward_Suspention() {
    if (!area || !IsSuspensionChanged()) return;
    StoreSuspension(area->GetSuspensionPrice());
    Report("Reward_ad_watch_suspension_Repair");
}

// Needs area, car and both sliders without testing them. Callers check area themselves, and
// IsSuspensionChanged is true only when the other three exist.
void TuningPanel::StoreSuspension(float price) {
    area->UpdateAchievement();
    AddExpense(price);
    car->carTuning->SetSuspension({frontSuspension->GetValue(), rearSuspension->GetValue()});
    PlayEffect();
    UpdateSuspensionPanel();
}

// Headlights

bool TuningPanel::IsLightChanged() const {
    // Colours are compared by their hex codes, so two shades that give the same code count as
    // unchanged.
    return car && KellHelper::GetHexByColor(selectedFrontLight) != Record().headLightColorHex;
}

void TuningPanel::UpdateLightColor(Color color) {
    // The field is set before the refresh, because IsLightChanged looks at it and not at the
    // picker.
    selectedFrontLight = color;
    if (car) car->carTuning->UpdateFrontLight(color);
    UpdateLightPanel();
}

void TuningPanel::UpdateLightPanel() {
    const bool changed = IsLightChanged();
    Enable(lightRestoreBttn, changed);
    Enable(lightBuyBttn, changed && area && CashManager::CheckCash(area->GetLightPrice()));
    Enable(rc_lights, changed);
}

void TuningPanel::RestoreLight() {
    if (!car) return;
    car->carTuning->RestoreFrontLight();
    // Setting the picker does not report a change, so the field has to be put back by hand along
    // with it.
    selectedFrontLight = KellHelper::GetColorByHex(Record().headLightColorHex);
    if (headLightPicker) headLightPicker->SetHex(Record().headLightColorHex);
    UpdateLightPanel();
}

void TuningPanel::BuyLight() {
    if (!area || !IsLightChanged()) return;
    if (TryPay(area->GetLightPrice())) {
        StoreLight(area->GetLightPrice());
        Report("Buy_Light_successfully", "tutorial_Buy_Light_successfully");
    }
    // StoreLight does not refresh the page, so it is done here, after a refused payment as well.
    UpdateLightPanel();
}

void TuningPanel::WatchVideo_Light() {
    if (!IsLightChanged()) return;
    AdsManager::ShowRewardedAd("Reward_ad_watch_light_Repair", *this, [this] { GiveReward_Light(); });
}

void TuningPanel::GiveReward_Light() {
    if (!area || !IsLightChanged()) return;
    StoreLight(area->GetLightPrice());
    UpdateLightPanel();
    Report("Reward_ad_watch_light_Repair");
}

void TuningPanel::StoreLight(float price) {
    area->UpdateAchievement();
    AddExpense(price);
    car->carTuning->SetFrontLight(selectedFrontLight);
}

// Plate

bool TuningPanel::IsPlateChanged() const {
    if (!car || !plateField) return false;
    // The number and the style count together: changing either one or both is a single change at a
    // single price.
    return plateField->GetText() != Record().plateNumber || plateTypeID != Record().plateType;
}

// The plate being chosen appears on the bay's stand and not on the car, which gets it only in
// StorePlate.
void TuningPanel::ShowPlateOnStand() const {
    if (!area || !area->plate) return;
    if (plateField) area->plate->UpdatePlate(plateField->GetText());
    area->plate->UpdatePlateType(plateTypeID);
}

void TuningPanel::UpdatePlateNumber() {
    ShowPlateOnStand();
    UpdatePlatePanel();
}

void TuningPanel::UpdatePlateType(int id) {
    plateTypeID = id;
    ShowPlateOnStand();
    UpdatePlatePanel();
}

void TuningPanel::UpdatePlatePanel() {
    const bool changed = IsPlateChanged();
    Enable(plateRestoreBttn, changed);
    Enable(plateBuyBttn, changed && area && CashManager::CheckCash(area->GetPlatePrice()));
    Enable(rc_plate, changed);
    // The style is compared before it is counted up, so with plateTypeID 2 the third mark shows.
    // An id beyond the list shows none.
    for (int style = 0; const Ref<Element>& mark : plateTypeMarks) Show(mark, style++ == plateTypeID);
}

void TuningPanel::RestorePlate() {
    if (!car) return;
    // The field and the style are restored before the stand and the page are refreshed, since both
    // refreshes read them.
    if (plateField) plateField->SetText(Record().plateNumber);
    plateTypeID = Record().plateType;
    car->carTuning->RestorePlateNumber();
    car->carTuning->RestorePlateType();
    ShowPlateOnStand();
    UpdatePlatePanel();
}

void TuningPanel::BuyPlate() {
    if (!area || !IsPlateChanged()) return;
    if (TryPay(area->GetPlatePrice())) {
        StorePlate(area->GetPlatePrice());
        Report("Buy_Plate_successfully", "tutorial_noPlate_change");
    }
    UpdatePlatePanel();
}

void TuningPanel::WatchVideo_Plate() {
    if (!IsPlateChanged()) return;
    AdsManager::ShowRewardedAd("Reward_ad_watch_NoPlate_Repair", *this, [this] { GiveReward_Plate(); });
}

void TuningPanel::GiveReward_Plate() {
    if (!area || !IsPlateChanged()) return;
    StorePlate(area->GetPlatePrice());
    UpdatePlatePanel();
    Report("Reward_ad_watch_NoPlate_Repair");
}

// Relies on its callers having seen IsPlateChanged return true, which guarantees both the car and
// the text field used here.
void TuningPanel::StorePlate(float price) {
    EventManager::Get().SetAchievement(SteamAchievementID::changePlateNumber);
    area->UpdateAchievement();
    AddExpense(price);
    car->carTuning->SetPlateNumber(plateField->GetText());
    car->carTuning->SetPlateType(plateTypeID);
    PlayEffect();
}

// Wheels

bool TuningPanel::IsWheelChanged() const { return car && selectedWheel != Record().wheelModelType; }

void TuningPanel::UpdateWheelModel(int id) {
    selectedWheel = id;
    if (car) car->carTuning->UpdateWheelModel(id);
    UpdateWheelPanel();
}

void TuningPanel::UpdateWheelPanel() {
    const bool changed = IsWheelChanged();
    // Each design has its own price, so it is looked up again at every choice.
    const float price = area ? area->GetWheelPrice(selectedWheel) : 0;
    Enable(wheelRestoreBttn, changed);
    Enable(wheelBuyBttn, changed && CashManager::CheckCash(price));
    // With the recorded design selected there is nothing to buy, and the price is blank. The video
    // option is then hidden, where other pages only disable theirs.
    Write(wheelPriceTxt, changed ? Money(price) : "");
    Write(rc_wheelPriceTxt, changed ? Money(price) : "");
    Show(rc_wheel, changed);
    for (int model = 0; const Ref<Element>& mark : wheelModelMarks) Show(mark, model++ == selectedWheel);
}

void TuningPanel::RestoreWheel() {
    if (!car) return;
    car->carTuning->RestoreWheelModel();
    selectedWheel = Record().wheelModelType;
    UpdateWheelPanel();
}

void TuningPanel::BuyWheelModel() {
    if (!area || !IsWheelChanged()) return;
    if (TryPay(area->GetWheelPrice(selectedWheel))) {
        StoreWheel(area->GetWheelPrice(selectedWheel));
        Report("Buy_WheelModel_successfully", "tutorial_WheelModel_successfully");
    }
    // Runs whether or not the payment went through: it shows the selected design on the car again
    // and refreshes the buttons.
    UpdateWheelModel(selectedWheel);
}

void TuningPanel::WatchVideo_Wheel() {
    if (!IsWheelChanged()) return;
    AdsManager::ShowRewardedAd("Reward_ad_watch_wheel_Repair", *this, [this] { GiveReward_Wheel(); });
}

// The reward applies to the design selected when it arrives, at that design's price, even if
// another was selected when the video was asked for.
void TuningPanel::GiveReward_Wheel() {
    if (!area || !IsWheelChanged()) return;
    StoreWheel(area->GetWheelPrice(selectedWheel));
    UpdateWheelModel(selectedWheel);
    Report("Reward_ad_watch_wheel_Repair");
}

void TuningPanel::StoreWheel(float price) {
    area->UpdateAchievement();
    AddExpense(price);
    car->carTuning->SetWheelModel(selectedWheel);
    PlayEffect();
}

// Leaving

void TuningPanel::PlayEffect() {
    // The model bounces; the body, which the physics moves, keeps its size.
    if (Node* model = car ? car->GetNode().Find("model") : nullptr) {
        // Stops a bounce still running and resets the size, so that two quick changes do not pull
        // at the same scale. The model's resting scale has to be 1, as every bounce ends there.
        tween::Kill(*model);
        model->SetLocalScale(Vec3(1));
        Sequence(*model)
            .Then(tween::Scale(*model, Vec3(bounceScale), bounceUpSeconds))
            .Then(tween::Scale(*model, Vec3(1), bounceDownSeconds));
    }
    if (area && area->kitSound) {
        area->kitSound->SetPitch(pitches.Range(lowestPitch, highestPitch));
        area->kitSound->Play();
    }
}

// May be called with car or area unset, so each is tested before use.
void TuningPanel::Close() {
    if (area) area->OpenPlateState(false);
    if (car) {
        if (car->vehicleController) car->vehicleController->OpenLowLightForTuning(false);
        // Previews are undone here, while changes already stored stay, because the record now
        // holds them.
        car->carTuning->RestoreAll();
        // A car that is no longer the player's keeps the state that its new owner gave it.
        if (car->carStates.isBuying) car->SetCarState(Car::ID::Idle);
    }
    if (area) area->ExitArea();
    ImersiveAdsRc::Hide(false);
    UI_PanelBase::Close();
}

// The references are cleared only after Close, which still needs them to restore the car and leave
// the bay.
void TuningPanel::EndWork() {
    Close();
    car = nullptr;
    area = nullptr;
}

}  // namespace forecourt
