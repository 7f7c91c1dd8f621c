/*
 * Runs the booth's three jobs for one car, from the first preview to the payment. Init binds the
 * booth and its car and must come first, since the other methods use both without asking. Choices
 * are shown through the car's carPaint while its carData keeps the real look, and comparing the
 * two tells whether there is a job to sell. Each job has a Click method that takes cash and a
 * GiveReward method that follows a video, and both end in the same private method. Close takes
 * unpaid previews off the car again.
 */
#include "game/office/PaintPanel.h"

#include "engine/canvas/ColorPicker.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Selector.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarNames.h"
#include "game/cars/CarPaintManager.h"
#include "game/core/CashManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/core/SkillData.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/ImersiveAdsRc.h"
#include "game/office/ColorSlot.h"
#include "game/office/PaintArea.h"
#include "game/ui/DisplayLocalizedText.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

// The values are the indexes of the pages and tabs, so the order must match the panels list.
// Inside the class a plain Polish would mean the method.
enum Tab { WholeCar, Parts, PolishTab };

std::string MoneyText(float amount) { return KellHelper::Bold(KellHelper::GetFormatWithDollar(double{amount})); }

void SetUsable(const Ref<Control>& control, bool usable) {
    if (control) control->SetInteractable(usable);
}

std::string PartKey(CarPartID part) {
    std::string key = "carPart_";
    // The cast to unsigned char is needed because tolower is undefined for negative values. A part
    // named Door would give carPart_door.
    for (const char letter : NameOf(part)) key += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return key;
}

/// The names of parts are written to go inside a sentence.
std::string ListItem(std::string name) {
    // Only a plain a to z is raised; a name that begins with anything else stays as it is.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

}  // namespace

void PaintPanel::OnDisable() { AdsManager::SetDelegateToNull_AtNoReward(); }

void PaintPanel::OnUpdate() {
    // The booth lets go of a car that has been sold, staked or towed away, and then there is nothing to serve.
    if (!car || !area || area->currentCar.Get() != car.Get()) Close();
}

void PaintPanel::Init(PaintArea& booth) {
    area = booth;
    car = booth.currentCar;
    // A booth without a car leaves the panel unopened.
    if (!car) return;
    ImersiveAdsRc::Hide(true);
    Open();
    const std::string allCar = MoneyText(booth.GetPriceAllCar()), polish = MoneyText(booth.GetPricePolish());
    rcbtns_carPaint.price->SetText(allCar);
    rcbtns_polishCar.price->SetText(polish);
    // This must come before SelectPanel, which previews selectedPaintColor if it differs from the
    // record. The other way round, a colour chosen for the previous car would appear on this one.
    RestoreAll();
    SelectPanel(WholeCar);
    if (!informationSlots.empty()) informationSlots[0]->SetActive(booth.priceSkill && booth.priceSkill->isLock);
}

void PaintPanel::RestoreAll() {
    const CarData& record = car->carData;
    smoothesSlider->SetValue(record.smoothes);
    metallicSlider->SetValue(record.metallic);
    defColorSlot->Init(*this, KellHelper::GetColorByHex(record.currentColorHex));
    factorySlot->Init(*this, KellHelper::GetColorByHex(record.factoryColorHex));
    selectedPaintColor = defColorSlot->GetColor();
    colorPicker->SetHex(record.currentColorHex);
    // The shorter list ends the loop: with 12 slots and 8 colours, slots 8 to 11 are not touched.
    for (std::size_t at = 0; at < librarySlots.size() && at < area->colors.colors.size(); ++at)
        librarySlots[at]->Init(*this, area->colors.colors[at]);
    UpdatePaintPanel();
    UpdateParts();
    UpdatePolishPanel();
}

void PaintPanel::SelectPanel(int id) {
    if (tabs) tabs->SetValue(id);
    KellHelper::ShowOnly(panels, id);
    // The parts are repainted in the colour the car has, so that is what it shows there; back on the first tab it shows
    // the colour chosen again.
    if (id == Parts) {
        car->carPaint->RestorePaint();
        UpdateParts();
    }
    if (id == WholeCar && IsColorChanged()) car->carPaint->UpdateTempColor(selectedPaintColor);
}

// A swatch has to move the picker along. UpdateColorPalette comes from the picker itself and so
// leaves that step out.
void PaintPanel::SelectColor(Color color) {
    colorPicker->SetColor(color);
    ShowColor(color);
}

void PaintPanel::UpdateColorPalette(Color color) { ShowColor(color); }

void PaintPanel::ShowColor(Color color) {
    selectedPaintColor = color;
    car->carPaint->UpdateTempColor(color);
    UpdatePaintPanel();
}

// The comparison is between texts, so the record has to hold its colour in the form that
// GetHexByColor writes.
bool PaintPanel::IsColorChanged() const {
    return KellHelper::GetHexByColor(selectedPaintColor) != car->carData.currentColorHex;
}

void PaintPanel::UpdatePaintPanel() {
    const bool changed = IsColorChanged();
    SetUsable(paintCarRestoreBttn, changed);
    SetUsable(rcbtns_carPaint.pay, changed && CashManager::CheckCash(area->GetPriceAllCar()));
    // The video asks for no cash, so a changed colour is enough to offer it.
    SetUsable(rcbtns_carPaint.video, changed);
}

void PaintPanel::UpdateParts() {
    const std::vector<CarPart>& painted = car->carData.paintedParts;
    // Rows are reused, not created: with 6 rows and 2 painted parts, rows 0 and 1 show and 2 to 5
    // are hidden. Parts beyond the last row get no line.
    for (std::size_t at = 0; at < parts.size(); ++at) {
        parts[at].row->SetActive(at < painted.size());
        if (at < painted.size())
            DisplayLocalizedText(*parts[at].name, ListItem(Localization::Get(PartKey(painted[at].id))));
    }
    // A paintValue of 3 at 200 a point makes 600, or 375 at 125. The result is kept because
    // ClickPaintParts and GiveReward_PaintParts charge it without working it out again, so this
    // method must run after any repaint.
    partPrice = car->carData.paintValue * area->GetPriceOnePart();
    const bool anything = partPrice != 0;
    noPaintablePartsObj->SetActive(!anything);
    SetUsable(rcbtns_partsPaint.pay, anything && CashManager::CheckCash(partPrice));
    SetUsable(rcbtns_partsPaint.video, anything);
    rcbtns_partsPaint.price->SetText(MoneyText(partPrice));
}

// Smoothness is x and metallic is y, the order that IsPolishChanged relies on when it compares
// this with GetPolishData.
Vec2 PaintPanel::SliderPolish() const { return {smoothesSlider->GetValue(), metallicSlider->GetValue()}; }

bool PaintPanel::IsPolishChanged() const { return SliderPolish() != car->carData.GetPolishData(); }

void PaintPanel::UpdatePolishPanel() {
    const bool changed = IsPolishChanged();
    SetUsable(polishRestoreBttn, changed);
    SetUsable(rcbtns_polishCar.pay, changed && CashManager::CheckCash(area->GetPricePolish()));
    SetUsable(rcbtns_polishCar.video, changed);
}

void PaintPanel::UpdateMetallicSliders() {
    car->carPaint->UpdatePolish(SliderPolish());
    UpdatePolishPanel();
}

void PaintPanel::AddExpense(float price) const { car->carData.expenseIncurred += price; }

void PaintPanel::ClickPaint() {
    const float price = area->GetPriceAllCar();
    // TryPay stands last so that an unchanged colour costs nothing. The price is read once, which
    // keeps the sum paid and the sum booked as an expense equal.
    if (IsColorChanged() && TryPay(price)) {
        AddExpense(price);
        PaintAllCar();
        Report("Car_painted_successfully", "tutorial_car_Painted");
    }
    UpdatePaintPanel();
}

void PaintPanel::GiveReward_PaintCar() {
    // The choice is checked again because it may have been undone while the video ran. The full
    // price is still booked on the car, as for a paid job.
    if (!IsColorChanged()) return;
    AddExpense(area->GetPriceAllCar());
    PaintAllCar();
    UpdatePaintPanel();
}

// Leaves the paint buttons alone; both callers refresh them with UpdatePaintPanel afterwards.
void PaintPanel::PaintAllCar() {
    const std::string hex = KellHelper::GetHexByColor(selectedPaintColor);
    car->carPaint->PaintAllCar(hex);
    area->Paint(selectedPaintColor);
    defColorSlot->Init(*this, KellHelper::GetColorByHex(hex));
    // A new coat covers the patched panels too.
    UpdateParts();
}

void PaintPanel::RestorePaint() {
    car->carPaint->RestorePaint();
    // The choice goes back to the recorded colour as well, or the buttons would still offer the
    // colour just dropped.
    selectedPaintColor = KellHelper::GetColorByHex(car->carData.currentColorHex);
    colorPicker->SetHex(car->carData.currentColorHex);
    UpdatePaintPanel();
}

void PaintPanel::ClickPaintParts() {
    if (partPrice == 0 || !TryPay(partPrice)) return;
    AddExpense(partPrice);
    PaintParts();
}

void PaintPanel::GiveReward_PaintParts() {
    if (partPrice == 0) return;
    AddExpense(partPrice);
    PaintParts();
}

void PaintPanel::PaintParts() {
    car->carPaint->PaintParts();
    area->PaintParts();
    // Works out partPrice anew after the repaint; with the old price left standing, another click
    // would charge for the same panels again.
    UpdateParts();
}

void PaintPanel::ClickPolish() {
    const float price = area->GetPricePolish();
    // As in ClickPaint, cash is asked for only once the sliders differ from the record.
    if (IsPolishChanged() && TryPay(price)) {
        AddExpense(price);
        Polish();
        Report("Car_polish_successfully", "tutorial_car_Painted");
    }
    UpdatePolishPanel();
}

void PaintPanel::GiveReward_Polish() {
    if (!IsPolishChanged()) return;
    AddExpense(area->GetPricePolish());
    Polish();
    UpdatePolishPanel();
}

void PaintPanel::Polish() {
    car->carPaint->SetPolish(SliderPolish());
    area->Polish();
}

void PaintPanel::RestorePolish() {
    car->carPaint->RestorePolish();
    // The sliders follow the record, because UpdatePolishPanel judges the change by where they
    // stand.
    smoothesSlider->SetValue(car->carData.smoothes);
    metallicSlider->SetValue(car->carData.metallic);
    UpdatePolishPanel();
}

void PaintPanel::WatchVideo(std::string_view placement, void (PaintPanel::*reward)()) {
    // The lambda keeps the car of the moment of the click, to compare with the one served when the
    // video ends. The reward then reads the colour or the sliders as they are at that time, not as
    // they were at the click.
    AdsManager::ShowRewardedAd(placement, *this, [this, reward, placement, served = car] {
        if (!served || served.Get() != car.Get() || !GetNode().IsActive()) return;
        (this->*reward)();
        Report(placement);
    });
}

void PaintPanel::WatchVideo_PaintCar() { WatchVideo("Reward_ad_watch_Car_Painted", &PaintPanel::GiveReward_PaintCar); }

void PaintPanel::WatchVideo_PaintParts() {
    WatchVideo("Reward_ad_watch_Car_Parts", &PaintPanel::GiveReward_PaintParts);
}

void PaintPanel::WatchVideo_Polish() { WatchVideo("Reward_ad_watch_Car_Polish", &PaintPanel::GiveReward_Polish); }

void PaintPanel::Close() {
    if (car) {
        car->carPaint->RestoreAll();
        // A car that the booth has already let go keeps the state it was given elsewhere. The test
        // needs currentCar, so it comes before ExitArea.
        if (area && area->currentCar.Get() == car.Get()) car->SetCarState(Car::ID::Idle);
    }
    if (area) area->ExitArea();
    // With no car here, a video still running finds no match when it ends and gives no reward.
    car = nullptr;
    ImersiveAdsRc::Hide(false);
    UI_PanelBase::Close();
}

}  // namespace forecourt
