/*
 * Car tax gathers in `noAddedCarTax` over the week and moves into `tax` on a Monday, together with
 * the office tax and the employee's wage. Bank tax goes into `tax` directly. Paying empties `tax`,
 * and the panel shows whether anything in it is due.
 */
#include "game/core/TaxManager.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/core/BankManager.h"
#include "game/core/DataContainer.h"
#include "game/core/GameData.h"
#include "game/core/KellHelper.h"
#include "game/core/TimeManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {

using KellHelper::Whole;

void TaxManager::OnEnable() {
    TaxEvents& events = EventManager::TaxEvents();
    Provide(events.TaxManager, [this] { return this; });
    Provide(events.GetTaxs, [this] { return &tax; });
    Listen(events.AddTax, &TaxManager::AddTax);
    Listen(events.PayToTaxs, &TaxManager::PayToAllText);
    Listen(EventManager::OfficeEvents().HireEmployee, [this] { haveEmployee = true; });
}

// The car ratio is a percentage: a price of 2000 at a ratio of 5 adds 100. Other types than these
// two add nothing.
void TaxManager::AddTax(TaxType type, float amount) {
    if (type == TaxType::Bank) tax.bankTax += amount;
    if (type == TaxType::Car) noAddedCarTax += double{DataContainer::Get().taxConfig.carTaxRatio} * amount / 100;
}

// Car tax that is still gathering is not cleared and falls due on a later Monday.
void TaxManager::PayToAllText() {
    tax = {};
    ShowIndicator();
}

void TaxManager::TimeControl(const DayInfo& info) {
    // A Monday within the first six days brings no taxes.
    if (info.infoType == DayInfo::InfoType::Day && info.day == Day::Monday && info.totalDay > 6) {
        if (BankManager* bank = EventManager::Get().BankManager()) bank->CheckTax();
        tax.officeTax += Random().Range(100, 250);
        // The exchange empties the gathered sum as it falls due, so that it is not charged again
        // next week.
        tax.carTax += std::exchange(noAddedCarTax, 0);
        // Added as `double`, since unpaid wages pile up and an `int` sum could overflow.
        if (haveEmployee) tax.employeeTax = Whole(double{weeklyWage} + tax.employeeTax);
    }
    ShowIndicator();
}

void TaxManager::ShowIndicator() const {
    if (const UI_Manager* ui = EventManager::UIEvents().UIManager()) ui->miniPanels.taxPanel->SetActive(tax.HaveTax());
}

void TaxManager::Save(GameData& game) {
    game.taxSave = {Whole(noAddedCarTax), Whole(tax.officeTax), Whole(tax.carTax), Whole(tax.bankTax), tax.employeeTax};
}

void TaxManager::Load(const GameData& game) {
    const TaxDataSave& saved = game.taxSave;
    // A tax below nothing would pay the player when it falls due.
    noAddedCarTax = std::max(saved.noAddedCarTax, 0);
    tax.officeTax = std::max(saved.officeTax, 0);
    tax.carTax = std::max(saved.carTax, 0);
    tax.bankTax = std::max(saved.bankTax, 0);
    tax.employeeTax = std::max(saved.employeeTax, 0);
    // Comes from the office's record, as the tax record does not hold it.
    haveEmployee = game.officeData.haveEmployee != 0;
    FollowTheDay(*this);
    ShowIndicator();
}

}  // namespace forecourt
