/*
 * Draws the inspection report as a stack of four pages on a sheet of paper beside a spine.
 * ExpertiseRaport holds the bound elements and decides which page, stamp and texts are seen; the
 * code here only lays them out and sends it page turns. Each fact is a row with its own
 * ExpertiseRaportSlot, set up while the row is built and collected in report.states. The maps get
 * their contents from CarDamagePanel in the same manner. Handlers keep a reference to the report,
 * so it must outlive the book.
 */
#include "content/screens/ReportBook.h"

#include "content/screens/CarScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Symbol.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/ExpertiseRaport.h"
#include "game/cars/ExpertiseRaportSlot.h"

namespace forecourt {
namespace {

using Item = CarData::CarDataItem;

constexpr Color leather = Rgb(0x27405F), paperEdge = Rgb(0xE4DCCB), paperFace = Rgb(0xFBF7EE);
// The spine is part of the book's width: 1080 - 56 leaves 1024 for the paper, which grows to fill
// it.
constexpr float bookWidth = 1080, bookHeight = 820, spine = 56;

// The wording may be left out for texts that the report fills in through Bind.
Widget Ink(Wording wording = {}) { return BodyText(std::move(wording)).Tinted(theme::ink); }

// Makes one row of the table. The item is captured by value, so the builder does not depend on a
// parameter that is gone once this function returns.
Widget Line(ExpertiseRaport& report, Item item) {
    return Widget::RuledBy<ExpertiseRaportSlot>(
               std::function<Widget(ExpertiseRaportSlot&)>([item](ExpertiseRaportSlot& slot) {
                   // The slot is told its fact, colours and text keys before its widgets are
                   // described, and the same item also gives the row its name.
                   slot.item = item;
                   slot.greenColor = Rgb(0x2E8B57);
                   slot.redColor = Rgb(0xC8402A);
                   slot.greenString = "report_ok";
                   slot.redString = "report_wrong";
                   return Row({Ink().Bold().Width(0).Grow(3).Bind(slot.title),
                               Ink().Width(0).Grow(2).Bind(slot.current), Ink().Width(0).Grow(2).Bind(slot.result),
                               Row({Icon("check_circle", 30).Bind(slot.mark),
                                    Ink().OneLine(theme::smallSize).Bind(slot.state)})
                                   .Width(0)
                                   .Grow(2)
                                   .Gap(8)})
                       .Named("line " + ExpertiseRaportSlot::TitleKey(item))
                       .Padding({0, 10})
                       .Gap(theme::gap);
               }))
        .Bind(report.states);
}

// The shares 3, 2, 2 and 2, on a width of zero, must stay the same as in Line, and so must the
// gap, or the heads no longer stand over their columns. Of nine shares the fact takes three.
Widget Heads() {
    return Row({QuietText("report_fact").Tinted(theme::quietInk).Width(0).Grow(3),
                QuietText("report_claimed").Tinted(theme::quietInk).Width(0).Grow(2),
                QuietText("report_found").Tinted(theme::quietInk).Width(0).Grow(2),
                QuietText("report_verdict").Tinted(theme::quietInk).Width(0).Grow(2)})
        .Gap(theme::gap);
}

/// Every page heads with the car, its plate and its code.
Widget Page(ExpertiseRaport& report, const char* title, Widgets lines) {
    // The heading comes first and is built anew for each page, so carNameText, plateNumberText and
    // specialIDText are each bound once per page, four times in all.
    Widgets parts{
        Row({Column({Caption(title), Title().Tinted(theme::ink).OneLine(theme::textSize).Bind(report.carNameText)})
                 .Grow(),
             Column({QuietText("report_plate").Tinted(theme::quietInk), Ink().Bold().Bind(report.plateNumberText)}),
             Column({QuietText("report_code").Tinted(theme::quietInk), Ink().Bold().Bind(report.specialIDText)})})
            .Gap(theme::padding),
        Stack().Height(3).Background(theme::ink.WithAlpha(.8f))};
    // The list is this function's own copy, so its widgets can be moved out and not copied again.
    for (Widget& line : lines) parts.push_back(std::move(line));
    // Pages start hidden and share report.book, which lets the report show one and hide the
    // others.
    return Column(std::move(parts)).Named(std::string("page ") + title).Gap(8).Grow().Hidden().Bind(report.book);
}

/// A damage map drawn at a smaller scale, under its caption.
Widget SmallMap(const char* caption, Ref<CarDamagePanel>& map) {
    // At half scale a map up to 600 high fits the 300 given here. The pivot at the middle of the
    // top edge makes it shrink towards that edge, so it stays right under its caption.
    constexpr float scale = .5f, height = 300;
    return Column({QuietText(caption).Tinted(theme::quietInk).TextAligned(TextAlign::Centre),
                   Stack({Widget::RuledBy<CarDamagePanel>(DamageMap)
                              .At(anchor::top)
                              .Pivot({.5f, 0})
                              .With<Element>([](Element& drawn) { drawn.scale = Vec2(scale); })
                              .Bind(map)})
                       .Height(height)})
        .Width(0)
        .Grow()
        .Gap(8);
}

// One colour serves both the border and the text, so a stamp reads as a single print; the tilt
// turns the two together.
Widget Stamp(const char* text, Color color) {
    return Stack({Text(text, {.size = 64, .weight = FontWeight::Bold, .color = color}).At(anchor::centre)})
        .Size(420, 150)
        .Border(8, color)
        .Rounded(18)
        .AlignSelf(Align::Centre)
        .With<Element>([](Element& stamp) { stamp.rotation = -8; });
}

}  // namespace

Widget ReportBook(ExpertiseRaport& report, std::function<void()> onBack) {
    // Puts the column heads before the facts: three items, as on the first page, give four
    // widgets.
    const auto lines = [&report](std::initializer_list<Item> items) {
        Widgets made{Heads()};
        for (const Item item : items) made.push_back(Line(report, item));
        return made;
    };
    // Both stamps are laid out and bound to separate fields, so the report has a hold on each
    // verdict. This page is not made by the lambda above, since it has no columns that need heads.
    Widgets verdict = {Spacer(), Stamp("report_passed", Rgb(0x2E8B57)).Bind(report.resultOK),
                       Stamp("report_failed", Rgb(0xC8402A)).Bind(report.resultNotOK),
                       Ink("report_signed").TextAligned(TextAlign::Centre), Spacer()};
    // The pages lie on top of one another in reading order: car, body, kits, verdict.
    const Widget pages = Stack({
        Page(report, "report_page_car", lines({Item::Mileage, Item::Year, Item::Gear})),
        Page(report, "report_page_body",
             [&] {
                 // Called on the spot, because a row with the two maps has to be added under the
                 // facts before the list goes to Page. The claimed map stands left of the found
                 // one, in the order of the columns.
                 Widgets body = lines({Item::Damage, Item::Paint});
                 body.push_back(
                     Row({SmallMap("report_claimed", report.oldDamage), SmallMap("report_found", report.newDamage)})
                         .Gap(theme::padding));
                 return body;
             }()),
        Page(report, "report_page_kits",
             lines({Item::ABS, Item::TCS, Item::ESP, Item::Turbo, Item::NoS, Item::DefaultKit, Item::RacingKit,
                    Item::DriftKit})),
        Page(report, "report_page_verdict", std::move(verdict)),
    });
    // Copies the pages before growing them, since the original is const. The arrows send a step of
    // -1 or 1 and not a page number, so stopping at the first and last page is left to TurnPage.
    const Widget paper =
        Column({Widget(pages).Grow(),
                Row({IconButton("chevron_left", [&report] { report.TurnPage(-1); }).Named("previous page"), Spacer(),
                     QuietText().Tinted(theme::quietInk).Bind(report.pageNumber), Spacer(),
                     IconButton("chevron_right", [&report] { report.TurnPage(1); }).Named("next page")})})
            .Grow()
            .Padding({48, 40})
            .Gap(theme::gap)
            .Gradient(paperEdge, paperFace, Towards::Right)
            .Rounded({0, 14, 14, 0});
    // The spine rounds only its left corners and the paper only its right ones, so they meet in a
    // straight edge and look like one book. Stretching the children keeps the spine as tall as the
    // paper.
    const Widget book = Row({Stack().Width(spine).Background(leather).Rounded({14, 0, 0, 14}), paper})
                            .Named("report book")
                            .AlignChildren(Align::Stretch)
                            .At(anchor::centre)
                            .Size(bookWidth, bookHeight)
                            .Shadowed({.color = theme::ink.WithAlpha(.5f), .blur = 30, .offset = {0, 12}})
                            .EasingIn({.offset = {0, 40}, .scale = .95f});
    // The way back stands outside the book, so it stays in place whichever page is open. Its
    // handler is moved, as nothing else here uses it.
    return Stack({book, SecondaryButton("arrow_back", "report_back", std::move(onBack))
                            .Named("back to talk")
                            .At(anchor::bottom)
                            .Margin(theme::margin)
                            .Width(420)})
        .Named("inspection report")
        .At(anchor::whole)
        .Background(theme::scrim)
        .Modal()
        .Hidden();
}

}  // namespace forecourt
