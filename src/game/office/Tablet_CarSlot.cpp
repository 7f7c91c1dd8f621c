/*
 * Fills one row of the sale list from a car and passes a press on it back to the site. Init has to
 * run first, since it stores the car and the site that Click_SellButton works with. It also
 * fetches the localized texts before picking one of them for the state.
 */
#include "game/office/Tablet_CarSlot.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/KellHelper.h"
#include "game/office/Tablet_CarSaleSite.h"
#include "game/ui/DisplayLocalizedText.h"
#include "game/ui/Feedback.h"
#include "kits/localization/Localization.h"

namespace forecourt {

const CarData& Tablet_CarSlot::Data() const { return car->carData; }

void Tablet_CarSlot::Localize() {
    onsale = Localization::Get("ui_tabletPanel_onsale");
    notgarage = Localization::Get("ui_tabletPanel_notgarage");
    notonsale = Localization::Get("ui_tabletPanel_notonsale");
}

void Tablet_CarSlot::Init(Tablet_CarSaleSite& site, Car& shown) {
    Localize();
    car = shown;
    manager = site;
    const CarData& data = Data();
    const CarStates& states = shown.carStates;
    carName->SetPlainText(data.GetName());
    DisplayLocalizedText(*carInfo, data.postName);

    // Not in the garage is the fallback. Selling is tested before the garage, so a car with both
    // flags set shows as on sale, with its price on a second line.
    std::string state = notgarage;
    Color bar = notInGarageColor;
    if (states.isSelling) {
        state = onsale + "\n" + KellHelper::GetFormatWithDollar(data.sellPrice);
        bar = onSaleColor;
    } else if (states.inGarage) {
        state = notonsale;
        bar = notOnSaleColor;
    }
    DisplayLocalizedText(*carState, state);
    stateBar->SetColor(bar);

    carYear->SetPlainText(std::to_string(data.year));
    carKM->SetPlainText(data.GetMileage());
    carColor->SetColor(KellHelper::GetColorByHex(data.currentColorHex));
    std::shared_ptr<Texture> photo = car->carData.GetCarIcon();
    // The null test has to come before the move below, which empties `photo`.
    carIcon->SetActive(photo != nullptr);
    carIcon->SetTexture(std::move(photo));
}

void Tablet_CarSlot::Click_SellButton() {
    if (!car) return;
    // The rare mark is read from the backup data, so a car without a backup passes this test.
    if (car->backUpCarData && car->backUpCarData->rareCar) return Notify("ui_spr_carsal");
    if (manager) manager->SelectCar(*this);
}

}  // namespace forecourt
