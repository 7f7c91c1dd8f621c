/*
 * Lends money against a fixed number of instalments. Request pays the loan out through CashManager
 * and records the debt; CheckTax then moves the debt, one instalment a call, over to the tax
 * events.
 */
#include "game/core/BankManager.h"

#include <algorithm>

#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameData.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/core/TaxManager.h"

namespace forecourt {

void BankManager::OnEnable() {
    Provide(EventManager::Get().BankManager, [this] { return this; });
}

// The last instalment leaves totalPayment as soon as CheckTax makes it due, so bankTax has to be
// looked at too, or a new loan could start before the old one is paid.
bool BankManager::Requestable() const {
    const Tax* due = EventManager::TaxEvents().GetTaxs();
    return totalPayment <= 0 && (!due || due->bankTax <= 0);
}

void BankManager::Request(double lent, double toRepay) {
    if (!Requestable()) return;
    requestTotalPayment = totalPayment = toRepay;
    nextPayment = toRepay / loan::instalments;
    CashManager::AddCash(lent);
    Report("loan_apply", "tutorial_loan_apply");
}

void BankManager::CheckTax() {
    if (totalPayment <= 0) return;
    // Saving cuts off the cents, which the last instalment takes along rather than leave for another week.
    const bool isLast = totalPayment < 1.5 * nextPayment || nextPayment <= 0;
    // A debt of 5,504 saved at the start comes back with instalments of 1,100. After four of them
    // 1,104 is left, which is under 1,650 and goes as one.
    const double instalment = isLast ? totalPayment : nextPayment;
    totalPayment -= instalment;
    EventManager::TaxEvents().AddTax(TaxType::Bank, static_cast<float>(instalment));
    if (isLast) requestTotalPayment = nextPayment = 0;
}

void BankManager::Save(GameData& game) {
    using KellHelper::Whole;
    game.bankSave = {Whole(requestTotalPayment), Whole(totalPayment), Whole(nextPayment)};
}

void BankManager::Load(const GameData& game) {
    // A debt below nothing would pay the player at each instalment.
    requestTotalPayment = std::max(game.bankSave.requestTotalPayment, 0);
    totalPayment = std::max(game.bankSave.totalPayment, 0);
    nextPayment = std::max(game.bankSave.nextPayment, 0);
}

}  // namespace forecourt
