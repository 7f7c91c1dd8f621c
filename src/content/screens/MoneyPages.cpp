/*
 * Builds the bank and tax pages out of web-style cards, and binds their texts and parts to the
 * panels that run them. The panels work out the sums and choose which part is visible; the pages
 * only pass on presses and typing. The callbacks refer to the panel, so it must outlive its page.
 */
#include "content/screens/MoneyPages.h"

#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/TextField.h"
#include "game/ui/MoneyPanels.h"

namespace forecourt {
namespace {

// The key serves twice, as the caption's translation and as the row's name. The label starts
// without text and waits for the panel to fill it.
Widget Amount(const char* key, Ref<Label>& label) {
    return Row({WebText(key).Grow(), WebHeading().Bind(label)}).Named(key).Gap(theme::gap);
}

Widget Message(std::string icon, const char* key) {
    return Column({Icon(std::move(icon), 96).Tinted(theme::video), WebHeading(key).TextAligned(TextAlign::Centre)})
        .AlignChildren(Align::Centre)
        .Gap(theme::gap)
        .Padding(theme::margin);
}

Widget LoanForm(BankPanel& panel) {
    // Runs at every change of the field. The new text is not handed on, since UpdateField takes no
    // argument: the panel has inputField bound to read from.
    const auto follow = [&](TextField& field) { field.changed.Add([&](const std::string&) { panel.UpdateField(); }); };
    return Column(
               {
                   WebCard(
                       {Amount("ui_bank_range", panel.maxCashText),
                        NumberInput("ui_bank_amount").Named("amount").Bind(panel.inputField).With<TextField>(follow)}),
                   WebCard(
                       {Amount("ui_bank_total", panel.interestCashText), Amount("ui_bank_weekly", panel.weekCashText)}),
                   PrimaryButton("ui_bank_apply", [&] { panel.Request(); }).Named("apply").Bind(panel.requestButton),
               })
        .Gap(theme::gap)
        .Bind(panel.requestPanel);
}

}  // namespace

// The parts are nested as the panel switches them: the welcome; the main part, with either the
// loan form or the notice of a debt; and the waiting part, with either the hourglass or the
// granted message. None is hidden here, so the panel has to set the first state itself. The "ok"
// button leads back to the main part.
Widget BankPage(BankPanel& panel) {
    return WebPage("account_balance", "ui_bank",
                   {
                       Message("account_balance", "ui_bank_welcome").Bind(panel.welcomePanel),
                       Column({LoanForm(panel), Message("receipt_long", "ui_bank_owing").Bind(panel.haveBillPanel)})
                           .Bind(panel.mainPanel),
                       Column({
                                  Message("hourglass_empty", "ui_bank_waiting").Bind(panel.waitPanelWaitBttn),
                                  Column({Message("check_circle", "ui_bank_granted"),
                                          PrimaryButton("ui_ok", [&] { panel.ShowMainPanel(); }).Named("ok")})
                                      .Bind(panel.waitPanelOKBttn),
                              })
                           .Bind(panel.waitPanel),
                   });
}

// Four separate taxes, then their total in a card of its own. There is one button, which pays them
// all together.
Widget TaxPage(Tablet_TaxPanel& panel) {
    return WebPage("receipt_long", "ui_tax",
                   {
                       WebCard({Amount("ui_tax_office", panel.officeTax), Amount("ui_tax_cars", panel.carText),
                                Amount("ui_tax_bank", panel.bankText), Amount("ui_tax_wage", panel.employeeText)}),
                       WebCard({Amount("ui_tax_total", panel.totalText)}),
                       PrimaryButton("ui_tax_pay", [&] { panel.PayToAllTax(); }).Named("pay"),
                   });
}

}  // namespace forecourt
