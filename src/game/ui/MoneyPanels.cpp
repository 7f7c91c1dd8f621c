/*
 * Runs the bank's loan page and the tax office's page. The loan page is a chain of panels:
 * welcome, then the main page, then, after a request, a wait that ends with an OK button. Typed
 * text becomes `requestValue`, which is zero for a refused amount and which both the button and
 * the request rely on. The tax page reads the taxes anew at each showing and pays them in one sum.
 */
#include "game/ui/MoneyPanels.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/TextField.h"
#include "game/core/BankManager.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/SaveID.h"
#include "game/core/TaxManager.h"

namespace forecourt {
namespace {

using KellHelper::GetFormatWithDollar;

void ShowAmount(Label& label, auto amount) { label.SetText(amount > 0 ? GetFormatWithDollar(amount) : "-"); }

}  // namespace

Routine BankPanel::Welcome() {
    welcomePanel->SetActive(true);
    mainPanel->SetActive(false);
    waitPanel->SetActive(false);
    co_await Seconds{2 * Random().Value() + .3f};
    ShowMainPanel();
}

void BankPanel::ShowMainPanel() {
    welcomePanel->SetActive(false);
    waitPanel->SetActive(false);
    mainPanel->SetActive(true);
    const bool mayBorrow = EventManager::Get().BankManager()->Requestable();
    requestPanel->SetActive(mayBorrow);
    haveBillPanel->SetActive(!mayBorrow);
    // The upper limit follows the player's present cash and has to be set before `UpdateField`,
    // which checks the typed amount against it.
    maxCash = loan::MostFor(CashManager::cash()->cash);
    maxCashText->SetText(GetFormatWithDollar(loan::least) + " - " + GetFormatWithDollar(maxCash));
    UpdateField();
}

void BankPanel::UpdateField() {
    const double amount = inputField->GetNumber().value_or(0);
    // An amount out of range is not clamped but becomes 0: with a `maxCash` of 5000, typing 5001
    // gives 0 and turns the button off.
    requestValue = amount >= loan::least && amount <= maxCash ? amount : 0;
    requestButton->SetInteractable(requestValue > 0);
    ShowAmount(*interestCashText, loan::ToRepay(requestValue));
    ShowAmount(*weekCashText, loan::ToRepay(requestValue) / loan::instalments);
}

void BankPanel::Request() { Start(AwaitAnswer()); }

Routine BankPanel::AwaitAnswer() {
    mainPanel->SetActive(false);
    waitPanel->SetActive(true);
    waitPanelWaitBttn->SetActive(true);
    waitPanelOKBttn->SetActive(false);
    co_await Seconds{2 * Random().Value()};
    waitPanelWaitBttn->SetActive(false);
    waitPanelOKBttn->SetActive(true);
    // Reached only after the wait, so the loan is requested as the OK button appears, not by
    // pressing it.
    EventManager::Get().BankManager()->Request(requestValue, loan::ToRepay(requestValue));
}

void Tablet_TaxPanel::Show() {
    const Tax& tax = *EventManager::TaxEvents().GetTaxs();
    ShowAmount(*officeTax, tax.officeTax);
    ShowAmount(*carText, tax.carTax);
    ShowAmount(*bankText, tax.bankTax);
    ShowAmount(*employeeText, tax.employeeTax);
    ShowAmount(*totalText, tax.GetTotalValue());
}

void Tablet_TaxPanel::PayToAllTax() {
    // Taken before `PayToTaxs`, so the spending record and the deduction use the same sum.
    const double total = EventManager::TaxEvents().GetTaxs()->GetTotalValue();
    if (total <= 0 || !CashManager::CheckCash(total)) return;
    SaveID::Add(SaveID::DailySpend, total);
    CashManager::AddCash(-total);
    EventManager::TaxEvents().PayToTaxs();
    Show();
}

}  // namespace forecourt
