/*
 * Puts together the sale of a car from parts ruled by other panels, the car sheet, damage map and
 * chat, and from buttons that call CarSellPanel. The choices and the counter offer are two blocks
 * that both start hidden, bound as mainPanel and tradePanel for the panel to switch between.
 * Click_OpenBargain(true) asks for the counter offer and Click_OpenBargain(false) for the way
 * back. The handlers refer to the panel, which must outlive the screen.
 */
#include "content/screens/SellScreen.h"

#include "content/screens/CarScreens.h"
#include "content/screens/ChatView.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/TextField.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarInformationPanel.h"
#include "game/cars/CarSellPanel.h"
#include "game/ui/DialoguePanel.h"

namespace forecourt {
namespace {

/// How far the buyer can be pushed, by the selling skills.
Widget HaggleLevel(CarSellPanel& panel) {
    // The three badges go into one list, bargainStates, in rising order, and start hidden.
    Widgets badges;
    // These are fixed texts, not read from the panel, so they do not follow a change to the
    // margins made elsewhere. Literal shows them as they stand and not as text keys.
    for (const char* margin : {"+7 %", "+12 %", "+17 %"})
        badges.push_back(Badge(Literal(margin), theme::control).Bind(panel.bargainStates).Hidden());
    return Row({Glyph("trending_up", theme::quiet), Row(std::move(badges))}).Gap(8).AlignChildren(Align::Centre);
}

// Hidden as a whole through mainPanel, while the haggle button has a field of its own, so that it
// can be changed apart from refusing and selling.
Widget Choices(CarSellPanel& panel) {
    return Column({
                      Row({QuietText("ui_sell_offer").Grow(), Price().Named("offer price").Bind(panel.sellPriceText)})
                          .AlignChildren(Align::Centre),
                      ButtonRow({
                          SecondaryButton("back_hand", "ui_sell_refuse", [&] { panel.Click_DontSell(); })
                              .Named("dont sell"),
                          SecondaryButton("forum", "ui_sell_haggle", [&] { panel.Click_OpenBargain(true); })
                              .Named("haggle")
                              .Bind(panel.openBargainButton),
                      }),
                      PrimaryButton("sell", "ui_sell", [&] { panel.Click_Sell(); }).Named("sell"),
                  })
        .Gap(theme::gap)
        .Hidden()
        .Bind(panel.mainPanel);
}

Widget CounterOffer(CarSellPanel& panel) {
    // Hooks the number field up once it exists. The inner handlers capture the panel and not this
    // local lambda, so they stay valid after the function returns.
    const auto follow = [&](TextField& field) {
        // Each change reaches the panel at once, so it can react before an offer is made.
        field.changed.Add([&](const std::string& text) { panel.UpdateField(text); });
        // Submitting the field takes the same path as the offer button. The submitted text is not
        // passed on, since the panel has already had it through UpdateField.
        field.submitted.Add([&](const std::string&) { panel.Click_Offer(); });
    };
    return Column({
                      NumberInput("ui_sell_your_price")
                          .Named("counter offer")
                          .Bind(panel.tradeField)
                          .With<TextField>(follow),
                      ButtonRow({
                          SecondaryButton("arrow_back", "ui_back", [&] { panel.Click_OpenBargain(false); })
                              .Named("leave haggle"),
                          PrimaryButton("ui_sell_make_offer", [&] { panel.Click_Offer(); })
                              .Named("offer")
                              .Bind(panel.offerButton),
                      }),
                  })
        .Gap(theme::gap)
        .Hidden()
        .Bind(panel.tradePanel);
}

}  // namespace

Widget SellScreen(CarSellPanel& panel) {
    const Widget sheet = Widget::RuledBy<CarInformationPanel>(CarSheet).Bind(panel.infoPanel);
    // The map is drawn smaller than its plan, so that it fits under the sheet with its prices.
    const Widget smallMap = SmallDamageMap(panel.carDamagePanel, .5f, 290);
    // The chat grows into the height that the other rows leave, so it takes up the difference when
    // the blocks under it are swapped.
    const Widget chat = Widget::RuledBy<DialoguePanel>(ChatView).Bind(panel.dialoguePanel).Grow();
    // Choices and CounterOffer stand next to each other at the bottom, so either appears in the
    // same place below the chat.
    return Stack({
                     SidePanel(anchor::leftSide, {sheet, smallMap}),
                     SidePanel(anchor::rightSide,
                               {
                                   TitleBar("ui_sell_title", [&] { panel.Back(); }),
                                   HaggleLevel(panel),
                                   chat,
                                   Row({Glyph("lock", theme::quiet), QuietText("ui_sell_locked").Grow()})
                                       .Gap(8)
                                       .Bind(panel.informationSlots),
                                   Choices(panel),
                                   CounterOffer(panel),
                               }),
                 })
        .Named("car sale")
        .At(anchor::whole)
        .OnCancel(PadGoesBack)
        .Hidden();
}

}  // namespace forecourt
