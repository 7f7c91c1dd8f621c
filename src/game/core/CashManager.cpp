/*
 * Holds the player's money for the run and pushes changes to the labels that show it. The record
 * stays empty until InitCash; before that, payments are refused and earnings are dropped.
 * Displayers join and leave as they are enabled and disabled.
 */
#include "game/core/CashManager.h"

#include "engine/canvas/Label.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {

void CashDisplayer::OnEnable() {
    CashManager::AddCashDisplayer(*this);
    Listen(Localization::LanguageChanged(), &CashDisplayer::Refresh);
}

void CashDisplayer::OnDisable() { CashManager::RemoveCashDisplayer(*this); }

void CashDisplayer::Refresh() { GetNode().Get<Label>()->SetText(CashManager::GetCash()); }

std::optional<Cash>& CashManager::cash() { return PerRun<CashManager>().record; }

void CashManager::InitCash(double amount) {
    cash() = Cash{amount};
    UpdateDisplayers();
}

// With infinity set a price above the balance passes too, and AddCash then stops at 0.
bool CashManager::CheckCash(double amount) { return cash() && (cash()->infinity || amount <= cash()->cash); }

void CashManager::AddCash(double amount) {
    if (!cash()) return;
    AddCashInOffice(amount);
    EventManager::AudioEvents().PlayCash();
    if (cash()->cash == 0) Report("GamePlay_Cash_0");
}

void CashManager::AddCashInOffice(double amount) {
    if (!cash()) return;
    // Paying 80 out of 50 leaves 0, not -30, hence the check beforehand in TryPay.
    cash()->cash = std::max(cash()->cash + amount, 0.);
    UpdateDisplayers();
}

std::string CashManager::GetCash() { return cash() ? KellHelper::GetFormatWithDollar(cash()->cash) : "?"; }

void CashManager::AddCashDisplayer(CashDisplayer& displayer) {
    // Removing it first keeps a displayer that is added twice from standing in the list twice.
    RemoveCashDisplayer(displayer);
    PerRun<CashManager>().displayers.push_back(displayer);
    if (cash()) displayer.Refresh();
}

void CashManager::RemoveCashDisplayer(CashDisplayer& displayer) {
    std::erase(PerRun<CashManager>().displayers, &displayer);
}

void CashManager::UpdateDisplayers() {
    for (CashDisplayer* displayer : PerRun<CashManager>().displayers) displayer->Refresh();
}

bool TryPay(double price) {
    if (!CashManager::CheckCash(price)) {
        UI_Manager::NotEnoughCash();
        return false;
    }
    CashManager::AddCash(-price);
    return true;
}

}  // namespace forecourt
