#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Control;
class Label;
class TextField;

/// The bank's page: asks for a loan.
class BankPanel final : public Behaviour {
public:
    Ref<Node> welcomePanel, mainPanel, requestPanel, haveBillPanel, waitPanel, waitPanelWaitBttn, waitPanelOKBttn;
    Ref<Label> maxCashText, interestCashText, weekCashText;
    Ref<TextField> inputField;
    Ref<Control> requestButton;

    void UpdateField();
    void Request();
    /// From the bank's answer back to its page.
    void ShowMainPanel();

private:
    void OnEnable() override { Start(Welcome()); }
    Routine Welcome();
    Routine AwaitAnswer();

    double maxCash = 0, requestValue = 0;
};

/// The tax office's page: pays all that is due at once.
class Tablet_TaxPanel final : public Behaviour {
public:
    Ref<Label> officeTax, carText, bankText, employeeText, totalText;

    void PayToAllTax();

private:
    void OnEnable() override { Show(); }
    void Show();
};

}  // namespace forecourt
