/*
 * Lists the office's cars by category and leads from a chosen car to its posting form. UpdateCars
 * takes a fresh copy of the car list and falls back to all cars; SetCategory then fills the slots
 * and the counts from that copy. This happens on enabling and each time the list page opens.
 */
#include "game/office/Tablet_CarSaleSite.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/office/PanelOpener.h"
#include "game/office/Tablet_CarSlot.h"
#include "game/office/Tablet_PostPanel.h"
#include "game/ui/DisplayLocalizedText.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

void ShowCount(Label& label, std::string_view key, int count) {
    DisplayLocalizedText(label, fmt::format("{} ({})", Localization::Get(key), count));
}

}  // namespace

void Tablet_CarSaleSite::OnEnable() {
    UpdateCars();
    // Back from a form, the list shows what was posted or taken down there.
    if (panelOpener)
        Listen(panelOpener->pageOpened, [this](int id) {
            if (id == listPage) UpdateCars();
        });
}

void Tablet_CarSaleSite::UpdateCars() {
    allCar.clear();
    if (const Office* office = EventManager::OfficeEvents().Office())
        for (const Ref<Car>& car : office->allCars)
            if (car) allCar.push_back(car);
    SetCategory(All);
}

// Slots are created on demand and kept for reuse, so the list grows to the longest one shown and
// does not shrink.
Tablet_CarSlot& Tablet_CarSaleSite::SlotAt(int index) {
    while (std::ssize(carSlots) <= index) carSlots.emplace_back(addSlot());
    return *carSlots[index];
}

void Tablet_CarSaleSite::SetCategory(int id) {
    // All slots are hidden first, so those left from a longer list do not show old cars.
    for (const Ref<Tablet_CarSlot>& slot : carSlots)
        if (slot) slot->GetNode().SetActive(false);
    int used = 0, onSale = 0, notOnSale = 0;
    for (const Ref<Car>& car : allCar) {
        if (!car) continue;
        const bool selling = car->carStates.isSelling;
        // Counted before the filter, so the tabs give full numbers whichever is chosen. Five cars
        // with two on sale read 5, 2 and 3.
        ++(selling ? onSale : notOnSale);
        // For OnSale the car must be selling; for an id other than All and OnSale it must not be.
        if (id == All || (id == OnSale) == selling) {
            Tablet_CarSlot& slot = SlotAt(used++);
            slot.GetNode().SetActive(true);
            slot.Init(*this, *car);
        }
    }
    noHaveCarText->SetActive(used == 0);
    // An id above NotOnSale lights the NotOnSale tab, in line with the filter above.
    for (int tab = All; tab <= NotOnSale; ++tab)
        if (categoryTabs[tab]) categoryTabs[tab]->SetColor(tab == std::min(id, int{NotOnSale}) ? chosenTab : otherTab);
    ShowCount(*leftAllCars, "tablet_allCarText", onSale + notOnSale);
    ShowCount(*leftSalesCar, "tablet_salesCarText", onSale);
    ShowCount(*leftNotSalesCar, "tablet_notSalesCarText", notOnSale);
}

void Tablet_CarSaleSite::SelectCar(Tablet_CarSlot& slot) {
    selectCar = slot.car;
    if (!selectCar) return;
    // The form gets its car before its page opens; a slot without a car opens nothing.
    postPanel->Init(*selectCar);
    panelOpener->OpenPanel(formPage);
}

}  // namespace forecourt
