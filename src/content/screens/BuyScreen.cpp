/*
 * Builds the screen for dealing with a seller and connects it to a CarBuyPanel. The panel gets
 * refs to the sections, texts and fields, and presses return to it as Click_ calls and their like;
 * most sections of the talk start hidden, and which of them is open is decided through those refs.
 * The car's sheet, the damage map, the chat, the tips and the report are each filled in by a
 * builder that receives its own component. The panel's lists must have their room reserved before
 * the talk is built, since widgets are bound to their elements.
 */
#include "content/screens/BuyScreen.h"

#include <fmt/format.h>

#include "content/screens/CarScreens.h"
#include "content/screens/ChatView.h"
#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/ReportBook.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/TextField.h"
#include "game/cars/CarBuyPanel.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarInformationPanel.h"
#include "game/cars/ExpertiseRaport.h"
#include "game/core/SkillData.h"
#include "game/ui/DialoguePanel.h"
#include "game/ui/TutorialPanel.h"

namespace forecourt {
namespace {

// The key serves both as the badge's text and as its name. It starts hidden, so no level shows
// until one is switched on through the ref.
Widget Level(const char* key, Ref<Element>& badge) {
    return Badge(key, theme::control).Named(key).Hidden().Bind(badge);
}

// One colour does for icon, text and, at an alpha of .16, the pill behind them, so a new mark
// needs just the one.
Widget Mark(const char* icon, const char* key, Color color, Ref<Element>& form) {
    return Row({Glyph(icon, color), Text(key, {.size = theme::smallSize, .weight = FontWeight::Bold, .color = color})})
        .Named(key)
        .Gap(6)
        .Padding({14, 6})
        .Background(color.WithAlpha(.16f))
        .Rounded(theme::fullyRound)
        .Hidden()
        .Bind(form);
}

Widget Hint(const char* key, Ref<Element>& slot) {
    return Row({Glyph("lock", theme::quiet), QuietText(key).Width(0).Grow()}).Gap(10).Hidden().Bind(slot);
}

// The button hands over no text of its own: the typed code is within the panel's reach through
// specialField, which is bound here.
Widget CodeEntry(CarBuyPanel& panel) {
    return Column({
                      QuietText("ui_buy_code_hint"),
                      ButtonRow({TextInput("ui_buy_code", 3)
                                     .Named("code")
                                     .Height(theme::buttonHeight)
                                     .MinWidth(0)
                                     .Grow(2)
                                     .Bind(panel.specialField),
                                 PrimaryButton("fact_check", "ui_buy_send", [&] { panel.Click_Expertise(); })
                                     .Named("send for inspection")}),
                  })
        .Gap(12)
        .Hidden()
        .Bind(panel.expertisePanel);
}

// Cancelling calls Click_OpenBargainPanel with false, the counterpart of the haggle button in
// Choices, which passes true. The row is not hidden here directly, so the panel stays in charge of
// what is open.
Widget Offer(CarBuyPanel& panel) {
    return ButtonRow({NumberInput("ui_buy_your_offer")
                          .Named("offer")
                          .Height(theme::buttonHeight)
                          .MinWidth(0)
                          .Grow(2)
                          .Bind(panel.tradeField),
                      SecondaryButton("gavel", "ui_buy_offer", [&] { panel.Click_Bargain(); })
                          .Named("make offer")
                          .Bind(panel.offerButton),
                      IconButton("close", [&] { panel.Click_OpenBargainPanel(false); }).Named("cancel offer")})
        .Hidden()
        .Bind(panel.bargainPanel);
}

Widget Choices(CarBuyPanel& panel) {
    // The button and its text each carry two refs, because the panel has one for the control and
    // one for the thing to show or hide. Here both lead to the same widget.
    const Widget inspect = SecondaryButton("fact_check", "ui_buy_inspect", [&] { panel.Click_RequestNo(); })
                               .Named("inspect")
                               .Holding({QuietText().Bold().Bind(panel.expertiseText).Bind(panel.expertiseTextCanvas)})
                               .Bind(panel.requestExpertiseButton)
                               .Bind(panel.requestExpertisePanel);
    // Starts hidden beside the inspect button; the panel can bring it out through
    // openExpertiseRaportBttn.
    const Widget report = SecondaryButton("description", "ui_buy_report", [&] { panel.Click_LookExpertise(); })
                              .Named("read report")
                              .Hidden()
                              .Bind(panel.openExpertiseRaportBttn);
    // Haggling has two buttons with the same label in one row: the plain one starts visible and
    // the video one hidden. They are bound apart, so the panel can swap them while the buy button
    // keeps its place.
    return Column({
                      ButtonRow({inspect, report,
                                 IconButton("visibility", [&] { panel.Click_CarCam(); }).Named("look at car")}),
                      ButtonRow(
                          {SecondaryButton("gavel", "ui_buy_haggle", [&] { panel.Click_OpenBargainPanel(true); })
                               .Named("haggle")
                               .Bind(panel.openBargainButton),
                           VideoButton("ui_buy_haggle", [&] { panel.OpenWatchVideoPanel(); })
                               .Named("haggle video")
                               .Hidden()
                               .Bind(panel.openBargainVideoButton),
                           PrimaryButton("ui_buy", [&] { panel.Click_Buy(); })
                               .Named("buy")
                               .Holding(
                                   {Heading().Tinted(theme::ink).OneLine(theme::smallSize).Bind(panel.buyPriceText)})}),
                  })
        .Gap(12)
        .Hidden()
        .Bind(panel.mainPanel);
}

Widget Talk(CarBuyPanel& panel) {
    // The entries of a braced list are evaluated from left to right, and that fixes the indices:
    // bargainStates 0, 1 and 2 are levels 0, 1 and 2, and informationSlots 0 is the haggling hint
    // and 1 the damage hint. Reordering these lines changes what an index means to the panel.
    return SidePanel(anchor::rightSide,
                     {
                         TitleBar("ui_buy_seller", [&] { panel.Back(); }),
                         WrappingRow({Level("ui_buy_level0", panel.bargainStates.emplace_back()),
                                      Level("ui_buy_level1", panel.bargainStates.emplace_back()),
                                      Level("ui_buy_level2", panel.bargainStates.emplace_back()),
                                      Mark("verified", "ui_buy_passed", theme::good, panel.acceptForm),
                                      Mark("help", "ui_buy_unconfirmed", theme::quiet, panel.notAcceptForm)})
                             .Gap(10),
                         Widget::RuledBy<DialoguePanel>(ChatView).Grow().Bind(panel.dialoguePanel),
                         Well({Row({QuietText("ui_buy_code").Grow(),
                                    Heading().Tinted(theme::money).Named("car code").Bind(panel.specialIDText)})})
                             .Hidden()
                             .Bind(panel.specialIDPanel),
                         Hint("ui_buy_haggle_locked", panel.informationSlots.emplace_back()),
                         Hint("ui_buy_damage_locked", panel.informationSlots.emplace_back()),
                         CodeEntry(panel),
                         Offer(panel),
                         Choices(panel),
                         Column({QuietText("ui_buy_looking"), SecondaryButton("arrow_back", "ui_buy_back_to_seller",
                                                                              [&] { panel.OpenCarCam(false); })
                                                                  .Named("back to seller")})
                             .Gap(12)
                             .Hidden()
                             .Bind(panel.rightInformaation),
                     });
}

// The callbacks capture popUp by reference because it is bound last, after they are made; a copy
// taken then would not have the dialog yet. The ref must therefore live as long as the dialog, as
// a member of the panel does. Watching runs onWatch and does not close the dialog by itself.
Widget VideoOffer(const char* title, const char* text, const char* watch, Callback onWatch, Ref<Element>& popUp) {
    return Dialog(title,
                  {BodyText(text),
                   ButtonRow({SecondaryButton("ui_back", [&popUp] { popUp->SetActive(false); }).Named("not now"),
                              VideoButton(watch, std::move(onWatch)).Named("watch")})},
                  [&popUp] { popUp->SetActive(false); })
        .Hidden()
        .Bind(popUp);
}

}  // namespace

/// The first talks with a seller come with a few tips on trading, below the seller, one after another at each press or
/// tap anywhere. Presses still reach the screen, so the tips never stand in the way.
Widget BuyTips() {
    return Widget::RuledBy<TutorialPanel>([](TutorialPanel& tips) {
        constexpr std::array keys{"ui_buy_tip_1", "ui_buy_tip_2", "ui_buy_tip_3"};
        tips.key = "BuyTips";
        Widgets pages;
        // The number is read for the text before page++ runs in Named, as the object of a call is
        // evaluated ahead of its arguments. The first round thus gives "1 / 3" and the name "buy
        // tip 1", and only then moves on to 2. The total follows the size of keys, so a tip can be
        // added there alone.
        for (int page = 1; const char* key : keys)
            pages.push_back(Row({Glyph("lightbulb", theme::money), BodyText(key).Grow(),
                                 QuietText(Literal(fmt::format("{} / {}", page, keys.size())))})
                                .Named(fmt::format("buy tip {}", page++))
                                .Gap(theme::gap)
                                .AlignChildren(Align::Centre)
                                .Hidden()
                                .Bind(tips.panels));
        // The pages share one place and are hidden one by one, as is the box round them, so a tip
        // is seen only when both its page and the box are shown. The outer stack covers the screen
        // and lets presses through like the box.
        return Stack({Stack(std::move(pages))
                          .Named("buy tips")
                          .At(anchor::bottom)
                          .Margin({0, 0, 0, theme::margin})
                          .Width(600)
                          .Padding({theme::padding, theme::gap})
                          .Background(theme::panel)
                          .Rounded(theme::controlRadius)
                          .Shadowed()
                          .PassThrough()
                          .Hidden()
                          .Bind(tips.image)})
            .At(anchor::whole)
            .PassThrough();
    });
}

Widget BuyScreen(CarBuyPanel& panel) {
    // The skills are looked up by key and kept as addresses, so the panel follows the records
    // themselves and holds no copies.
    panel.tradeSkill = &SkillData::Find("buyHaggle");
    panel.trade1Skill = &SkillData::Find("buyMargin1");
    panel.trade2Skill = &SkillData::Find("buyMargin2");
    panel.showDamageSkill = &SkillData::Find("showDamage");
    // Talk binds badges and hints to elements of these lists while it is still adding to them.
    // Without the room reserved, a later emplace_back could move the earlier refs and leave their
    // widgets bound to freed memory. The numbers match the three Level and two Hint calls there;
    // raise them when adding one, and build the screen once for a panel, since a second build
    // would append again.
    panel.bargainStates.reserve(3);
    panel.informationSlots.reserve(2);
    const Widget sheet = Widget::RuledBy<CarInformationPanel>(CarSheet).Bind(panel.infoPanel);
    // The map is drawn smaller than its plan, so that it fits under the sheet.
    const Widget smallMap = SmallDamageMap(panel.damagePanel, .68f, 395);
    // Everything but the report and the video offers sits under this one widget, so the panel can
    // hide the talk as a whole through body. The tips come last to lie above the side panels.
    const Widget body =
        Stack({SidePanel(anchor::leftSide, {sheet, smallMap}), Talk(panel),
               Row({CashPill(), HudButton("smart_display", [&] { panel.watchVideoPanel100Cash->SetActive(true); })
                                    .Named("cash video for the car")})
                   .Gap(12)
                   .At(anchor::top)
                   .Margin(theme::margin),
               BuyTips()})
            .At(anchor::whole)
            .Bind(panel.body);
    // This builder captures the buying panel, so unlike CarSheet it cannot become a plain function
    // pointer; the std::function carries the capture along. The book is the report's own
    // component, while leaving it goes back to the buying panel.
    const Widget report =
        Widget::RuledBy<ExpertiseRaport>(std::function<Widget(ExpertiseRaport&)>([&panel](ExpertiseRaport& book) {
            return ReportBook(book, [&panel] { panel.GoBackToExpertise(); });
        })).Bind(panel.expertiseRaport);
    // The order is the depth: the report covers the talk, and the video offers come last so that
    // they open above both.
    return Stack({body, report,
                  VideoOffer(
                      "ui_buy_video_title", "ui_buy_video_text", "ui_buy_watch", [&] { panel.WatchVideo(); },
                      panel.watchVideoToGetBarginOffer),
                  VideoOffer(
                      "ui_buy_cash_title", "ui_buy_cash_text", "ui_menu_video", [&] { panel.WatchVideo1000(); },
                      panel.watchVideoPanel100Cash)})
        .Named("buy dialogue")
        .At(anchor::whole)
        .Modal()
        .OnCancel(PadGoesBack)
        .Hidden();
}

Widget InspectionFade() {
    // It starts both hidden and at zero alpha, so it has to be shown and faded in before anything
    // is seen. It lets presses through even when opaque, so it does not block input by itself.
    return Stack()
        .Named("inspection fade")
        .At(anchor::whole)
        .Bleeding()
        .Background(Rgb(0x05070A))
        .Alpha(0)
        .PassThrough()
        .Hidden();
}

}  // namespace forecourt
