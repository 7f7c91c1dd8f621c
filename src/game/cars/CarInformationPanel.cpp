/*
 * Fills the data sheet from a car's record. Init and InitAuction both begin with ShowFacts, which
 * stores the record and empties the bars; the condition, prices and kits are then drawn from that
 * stored copy, so ShowFacts has to run first. Later changes to the car do not show until one of
 * the two is called again.
 */
#include "game/cars/CarInformationPanel.h"

#include <fmt/core.h>

#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "game/cars/CarNames.h"
#include "game/core/KellHelper.h"
#include "game/core/SkillData.h"

namespace forecourt {
namespace {

constexpr const char* unknown = "?";
constexpr const char* none = "-";
constexpr const char* rareCarKey = "car_rare_price";

// The cast drops the fraction rather than rounding: 87.9 reads "%87".
std::string Percent(float value) { return fmt::format("%{}", static_cast<int>(value)); }

}  // namespace

void CarInformationPanel::ShowFacts(const CarData& record) {
    data = record;
    carNameText->SetText(data.GetName());
    yearText->SetText(std::to_string(data.year));
    mileageText->SetText(data.GetMileage());
    gearTypeText->SetKey(GearKey(data.gearType));
    factoryColor->SetColor(KellHelper::GetColorByHex(data.factoryColorHex));
    currentColor->SetColor(KellHelper::GetColorByHex(data.currentColorHex));
    // A fill still running from the previous car would go on moving the bars after they are set to
    // 0.
    filling.Kill();
    for (Picture* bar : {&*damageFillAmount, &*paintFillAmount, &*dirtyFillAmount, &*fuelFillAmount}) bar->SetFill(0);
}

void CarInformationPanel::HideCondition() {
    // The bars need nothing here, since ShowFacts has just left them empty.
    for (Label* text : {&*damageText, &*paintText, &*dirtText, &*fuelText}) text->SetText(unknown);
}

void CarInformationPanel::ShowCondition() {
    damageText->SetText(Percent(data.damageValue));
    paintText->SetText(Percent(data.paintValue));
    dirtText->SetText(Percent(data.dirtyValue));
    fuelText->SetText(Percent(data.fuelValue));
    // The record counts to 100 and a bar to 1, so a damage of 80 fills .8 of its bar. Chained, the
    // four bars take 1.2 seconds in all.
    Sequence bars(*this);
    bars.Then(tween::FillTo(*damageFillAmount, data.damageValue / 100, barSeconds))
        .Then(tween::FillTo(*paintFillAmount, data.paintValue / 100, barSeconds))
        .Then(tween::FillTo(*dirtyFillAmount, data.dirtyValue / 100, barSeconds))
        .Then(tween::FillTo(*fuelFillAmount, data.fuelValue / 100, barSeconds));
    filling = bars.InRealTime();
}

void CarInformationPanel::ShowKits() {
    for (const CarInventoryItem& item : items) SetActive(item.kitSlot, data.CheckHaveKit(item.kit));
}

std::string CarInformationPanel::GearKey(CarData::GearType gear) {
    std::string key = "gear_" + std::string(NameOf(gear));
    // tolower is undefined for a negative char, hence the unsigned parameter.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

void CarInformationPanel::Init(const CarData& record) {
    ShowFacts(record);
    const bool isBought = data.buyPrice > 0;
    // The condition is hidden only when a skill is assigned, it is still locked, and the record
    // holds no price paid.
    if (showCarDamageSkill && showCarDamageSkill->isLock && !isBought)
        HideCondition();
    else
        ShowCondition();

    if (data.buyPrice != 0) {
        SetActive(expenseIncurredPanel, true);
        expenseIncurredText->SetText(KellHelper::GetFormatWithDollar(data.expenseIncurred));
        // A rare car shows a translated text in place of the sum.
        data.rareCar ? buyPriceText->SetKey(rareCarKey) : buyPriceText->SetText(data.GetBuyPrice());
        if (buyPriceInfoText) buyPriceInfoText->SetText("");
    } else {
        buyPriceText->SetText(none);
        expenseIncurredText->SetText(none);
    }
    SetActive(sellPricePanel, data.sellPrice != 0);
    sellPriceText->SetText(data.GetSellPrice());

    if (iconButton) iconButton->SetInteractable(isBought);
    // The photo is fetched only while its panel is switched on; a car without one hides the
    // picture instead of keeping the last car's.
    if (iconPanel && iconPanel->IsActiveSelf() && carIcon) {
        const auto photo = data.GetCarIcon();
        carIcon->SetTexture(photo);
        carIcon->SetActive(photo != nullptr);
    }
    ShowKits();
}

void CarInformationPanel::InitAuction(const CarData& record) {
    ShowFacts(record);
    ShowCondition();
    buyPriceText->SetText(none);
    expenseIncurredText->SetText(none);
    SetActive(sellPricePanel, false);
    // A car on show gets no use of the photo button, which Init allows only for a bought car.
    if (iconButton) iconButton->SetInteractable(false);
    ShowKits();
}

}  // namespace forecourt
