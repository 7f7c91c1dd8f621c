/*
 * Builds the pages of a desk computer and a car sale site that can also stand alone.
 * ComputerWindow stacks the pages and binds them all to one PanelOpener, and a page's place in
 * that stack is the id which the home page's links carry. CarSaleSite puts a second opener on its
 * own node to switch between the list of cars and the posting form. The builders mostly bind
 * labels, pictures and nodes into members of the game's panel classes, which then fill them, while
 * presses and edits call back into those classes. Handlers hold the panels by reference, so a
 * panel must live as long as its widgets.
 */
#include "content/screens/ComputerScreens.h"

#include <memory>

#include <fmt/core.h>

#include "content/screens/Canvases.h"
#include "content/screens/CarScreens.h"
#include "content/screens/CarrierTruckScreen.h"
#include "content/screens/MoneyPages.h"
#include "content/screens/TabletScreens.h"
#include "content/screens/Theme.h"
#include "content/screens/TowingScreens.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/TextField.h"
#include "engine/render/Overlay.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarrierTruckUnlock.h"
#include "game/cars/ShowCarPrice.h"
#include "game/core/SkillData.h"
#include "game/office/Computer.h"
#include "game/office/OfficePanel.h"
#include "game/office/PanelOpener.h"
#include "game/office/Tablet_CarSaleSite.h"
#include "game/office/Tablet_CarSlot.h"
#include "game/office/Tablet_PostPanel.h"
#include "game/player/GetPhotosPanel.h"
#include "game/ui/MoneyPanels.h"

namespace forecourt {
namespace {

using namespace theme;

/// The computer's accents: the home page, the sale site and the price bands from lowest to highest.
using web::navy, web::red, web::track;
constexpr Color cream = Rgb(0xF2E4C6);
// PriceGauge takes its number of bands from this table. Entry 2, the middle one, is also the
// colour of a car on sale and of the fuel bar, so recolouring it changes those too.
constexpr Color bandColors[] = {web::red, Rgb(0xF4BB3C), web::green, Rgb(0xF4BB3C), web::red};
/// The window sits on the monitor as the chair's camera sees it.
constexpr Vec2 windowSize{1380, 795};
constexpr float toolbarHeight = 76, photoWidth = 150, photoHeight = 96;
// The gallery's 8 photos in 4 columns make two rows. Its photos share photoHeight with the three
// slots of the form.
constexpr int photoSlots = 3, galleryPhotos = 8, galleryColumns = 4;
/// The gauge's half disc.
constexpr float gaugeRadius = 100, gaugeWidth = 30;

constexpr const char* priceSkill = "showPrice";
// The truck's page is the last in ComputerWindow's stack, sixth from the left and so 5 when
// counted from 0. Move it there and this number must follow.
constexpr int carrierTruckID = 5;

Widget Small(Wording wording = {}) { return WebText(std::move(wording)).FontSize(smallSize); }

Widget Strong(Wording wording = {}) { return WebHeading(std::move(wording)).FontSize(textSize); }

// Takes the Ref by reference so that the caller's own member gets bound. The bar starts empty, at
// amount 0, until that member's fill is set.
Widget WebBar(Color color, Ref<Picture>& fill) {
    return Stack({Filled(color, {.amount = 0}).Rounded(fullyRound).Bind(fill)})
        .Height(14)
        .Background(track)
        .Rounded(fullyRound);
}

Widget Link(PanelOpener& opener, int id, std::string name, std::string icon, const char* title, const char* text,
            Color accent) {
    // The press is handled by OpensPage, which is why the Clickable gets no action here. A base
    // width of 0 with Grow lets the links in a row share it evenly, however long their texts are.
    return OpensPage(
        opener, id,
        Clickable({Stack({Icon(std::move(icon), 44).Tinted(paper)}).Size(76).Background(accent).Rounded(38),
                   Column({WebHeading(title), WebText(text)}).Width(0).Grow().Gap(6)})
            .Named(std::move(name))
            .Width(0)
            .Grow()
            .Padding({padding, 12})
            .Gap(padding)
            .AlignChildren(Align::Centre)
            .Background(paper)
            .Rounded(controlRadius)
            .Shadowed({.color = ink.WithAlpha(0.14f), .blur = 10, .offset = {0, 3}}));
}

/// A small teal tab beside the greeting, to the page where the carrier truck is earned with videos.
Widget TruckTab(PanelOpener& opener) {
    return OpensPage(opener, carrierTruckID,
                     Clickable({Icon("local_shipping", 40).Tinted(paper),
                                Column({Strong("truck_title").Tinted(paper).OneLine(smallSize),
                                        Small("computer_truck_text").Tinted(paper.WithAlpha(.85f)).OneLine()})
                                    .Gap(2)})
                         .Named("carrier truck")
                         .Padding({20, 10})
                         .Gap(14)
                         .AlignChildren(Align::Centre)
                         .Background(video)
                         .Rounded(controlRadius)
                         .Shadowed({.color = ink.WithAlpha(0.14f), .blur = 10, .offset = {0, 3}}));
}

// The numbers 1 to 4 are places in ComputerWindow's stack, where the sale site, the bank, the
// taxes and the tow slots follow the home page in that order. Decoration and building use
// PanelOpener's own ids instead, as they have no page in that stack.
Widget HomePage(PanelOpener& opener) {
    return WebPage(
        "computer", "computer_home",
        {
            Row({Column({WebHeading("computer_greeting"), WebText("computer_greeting_text")}).Width(0).Grow().Gap(6),
                 TruckTab(opener)})
                .Gap(padding)
                .AlignChildren(Align::Centre),
            Row({Link(opener, 1, "site", "directions_car", "site_title", "computer_site_text", red),
                 Link(opener, 2, "bank", "account_balance", "ui_bank", "computer_bank_text", video),
                 Link(opener, 3, "taxes", "receipt_long", "ui_tax", "computer_tax_text", navy)})
                .Gap(padding)
                .AlignChildren(Align::Stretch),
            Row({Link(opener, 4, "tow slots", "local_shipping", "tow_title", "computer_tow_text",
                      Rgb(0xF4BB3C).Shaded(.8f)),
                 Link(opener, PanelOpener::decorationID, "decoration", "weekend", "decoration_title",
                      "computer_decoration_text", web::green),
                 Link(opener, PanelOpener::officeEditID, "build", "construction", "office_build_title",
                      "computer_office_build_text", Rgb(0xE07B39))})
                .Gap(padding)
                .AlignChildren(Align::Stretch),
        },
        navy);
}

// The sale site's list

Widget CarRow(Tablet_CarSlot& slot) {
    // The slot is handed its three state colours here, and its labels are bound further down, so
    // the slot can be filled only after this has run. The plain car icon comes first in its box
    // and the hidden picture second, so that a picture, once shown, covers the icon.
    slot.onSaleColor = bandColors[2];
    slot.notOnSaleColor = action;
    slot.notInGarageColor = quiet;
    return Clickable(
               {
                   Stack().Width(10).AlignSelf(Align::Stretch).Rounded(5).Bind(slot.stateBar),
                   Stack({Icon("directions_car", 48).Tinted(quiet).At(anchor::centre),
                          PictureOf().At(anchor::whole).Rounded(10).Hidden().Bind(slot.carIcon)})
                       .Size(120, 76)
                       .Background(page)
                       .Rounded(10),
                   Column({Strong().OneLine(smallSize).Bind(slot.carName), Small().OneLine().Bind(slot.carInfo)})
                       .Width(0)
                       .Grow(),
                   Column({Small().Bind(slot.carYear), Small().Bind(slot.carKM)}).Width(130),
                   Stack().Size(30).Border(2, quietInk).Rounded(15).Bind(slot.carColor),
                   Strong().FontSize(smallSize).Width(300).TextAligned(TextAlign::End).Bind(slot.carState),
               },
               [&slot] { slot.Click_SellButton(); })
        .MinHeight(100)
        .Padding({gap, 12})
        .Gap(gap)
        .AlignChildren(Align::Centre)
        .Background(paper)
        .Rounded(controlRadius)
        .Shadowed({.color = ink.WithAlpha(0.12f), .blur = 6, .offset = {0, 2}});
}

// The id is both the argument of SetCategory and the index into site.categoryTabs, so it must lie
// within that array. The Ref for the text is the caller's member, bound here to the tab's label.
Widget Category(Tablet_CarSaleSite& site, std::string name, int id, Ref<Label>& text) {
    return Clickable({Strong().FontSize(smallSize).OneLine().Bind(text)}, [&site, id] { site.SetCategory(id); })
        .Named(std::move(name))
        .Height(56)
        .Padding({padding, 0})
        .Background(paper)
        .Border(2, track)
        .Rounded(fullyRound)
        .Bind(site.categoryTabs[id]);
}

Widget CarList(Tablet_CarSaleSite& site) {
    site.chosenTab = cream;
    // The same colour that Category gives a tab at first, so a tab that was never chosen looks
    // like one that was left.
    site.otherTab = paper;
    // addSlot is set before the scroll list exists, so both share this holder, which the list's
    // With callback fills in later. Capturing the Ref itself by value would leave addSlot with an
    // empty copy.
    auto list = std::make_shared<Ref<Node>>();
    // Must not be called before the list is built, because it mounts into the node that the holder
    // points to. It returns the slot of the new row but does not add it to site.carSlots.
    site.addSlot = [list, &site]() -> Tablet_CarSlot& {
        // The name counts the slots already listed: with three of them the new row is "car 3". The
        // names therefore stay distinct only while the caller adds each returned slot to carSlots.
        const Widget row = Widget::RuledBy<Tablet_CarSlot>(CarRow).Named(fmt::format("car {}", site.carSlots.size()));
        // RuledBy puts the slot on the row's own node, so the mounted row is where to look for it.
        return *Mount(**list, row).GetNode().Get<Tablet_CarSlot>();
    };
    return Column(
               {
                   Row({Category(site, "all cars", Tablet_CarSaleSite::All, site.leftAllCars),
                        Category(site, "on sale", Tablet_CarSaleSite::OnSale, site.leftSalesCar),
                        Category(site, "not on sale", Tablet_CarSaleSite::NotOnSale, site.leftNotSalesCar)})
                       .Gap(12),
                   Column({Icon("no_crash", 72).Tinted(quiet), WebText("site_no_cars").TextAligned(TextAlign::Centre)})
                       .Named("no cars")
                       .AlignChildren(Align::Centre)
                       .Gap(gap)
                       .Padding(margin)
                       .Hidden()
                       .Bind(site.noHaveCarText),
                   ScrollList().Named("cars").With([list](Node& node) { *list = node; }),
               })
        .Gap(gap)
        .Hidden();
}

// The posting form

Widget Fact(const char* name, Ref<Label>& value) {
    return Column({Small(name).OneLine(), Strong().OneLine(smallSize).Bind(value)}).Width(0).Grow();
}

// The one key gives the label its wording and the row its name, so changing the key changes both.
Widget Share(const char* name, Color color, Ref<Picture>& bar, Ref<Label>& value) {
    return Row({Small(name).Width(110), WebBar(color, bar).Width(0).Grow(),
                Strong().FontSize(smallSize).Width(80).TextAligned(TextAlign::End).Bind(value)})
        .Named(name)
        .AlignChildren(Align::Centre)
        .Gap(12);
}

Widget Kits(Tablet_PostPanel& form) {
    using Kit = CarData::CarKit;
    // A new kit needs only a pair here, since the room reserved below and the badges both follow
    // this table. The badges appear in this order.
    constexpr std::pair<Kit, const char*> kits[] = {{Kit::ABS, "kit_abs"},
                                                    {Kit::TCS, "kit_tcs"},
                                                    {Kit::ESP, "kit_esp"},
                                                    {Kit::Turbo, "kit_turbo"},
                                                    {Kit::Nos, "kit_nos"},
                                                    {Kit::DriftKit, "kit_driftkit"},
                                                    {Kit::RacingKit, "kit_racingkit"},
                                                    {Kit::MusicSet, "kit_musicset"}};
    // The badges are bound to the items, which must therefore not move.
    form.items.reserve(std::size(kits));
    Widgets badges;
    for (const auto& [kit, key] : kits) {
        // The reference stays good through the later turns only because the reserved room is never
        // outgrown. The reserve counts all items, so it covers the eight added here when
        // form.items is empty at the start.
        CarInformationPanel::CarInventoryItem& item = form.items.emplace_back(kit);
        badges.push_back(Badge(key, cream).Named(key).Hidden().Bind(item.kitSlot));
    }
    return WrappingRow(std::move(badges)).Gap(10);
}

Widget CarFacts(Tablet_PostPanel& form) {
    // It captures nothing and takes the label's Ref by reference, so each row binds straight to
    // the form's member.
    const auto price = [](const char* name, Ref<Label>& value) {
        return Row({Small(name), Spacer(), Strong().OneLine().Bind(value)}).Gap(gap);
    };
    return WebCard({
        Row({WebHeading().OneLine(smallSize).Bind(form.brandText),
             WebHeading().OneLine(smallSize).Bind(form.modelText)})
            .Gap(12),
        Row({Fact("car_year", form.yearText), Fact("car_info_mileage", form.milText),
             Fact("car_info_gears", form.gearsText)})
            .Gap(12),
        price("car_info_bought", form.buyPriceText),
        price("car_info_spent", form.masrafPriceText),
    });
}

// Each share needs two members of the form, a picture for the bar and a label for the number, and
// they must be passed as a matching pair.
Widget Condition(Tablet_PostPanel& form) {
    return WebCard({
        Share("car_info_damage", bad, form.damageFillAmount, form.damageText),
        Share("car_info_paint", action, form.paintFillAmount, form.paintText),
        Share("car_info_dirt", Rgb(0xC8A27A), form.dirtyFillAmount, form.dirtText),
        Share("car_info_fuel", bandColors[2], form.fuelFillAmount, form.fuelText),
        Kits(form),
    });
}

Widget PhotoSlot(Tablet_PostPanel& form, int id) {
    // The rule builds the slot's widgets once the slot component exists, so the id is captured by
    // value and outlasts the loop in Photos that supplied it.
    return Widget::RuledBy<Tablet_PostPhotoSlot>([&form, id](Tablet_PostPhotoSlot& slot) {
               // The slot needs its form and its id before it can take a press. The small button
               // and the whole slot both end in OnPointerDown and differ only in the argument,
               // Remove or Choose.
               slot.postPanel = form;
               slot.id = id;
               return Clickable({Icon("add_a_photo", 40).Tinted(quietInk).At(anchor::centre).Bind(slot.addPhotoIcon),
                                 PictureOf().At(anchor::whole).Rounded(10).Hidden().Bind(slot.photo),
                                 IconButton("close", [&slot] { slot.OnPointerDown(Tablet_PostPhotoSlot::Remove); })
                                     .Named("remove photo")
                                     .Size(44)
                                     .At(anchor::topRight, {-4, 4})
                                     .Hidden()
                                     .Bind(slot.removeButton)},
                                [&slot] { slot.OnPointerDown(Tablet_PostPhotoSlot::Choose); })
                   .Size(photoWidth, photoHeight)
                   .Background(track)
                   .Rounded(10);
           })
        .Named(fmt::format("photo {}", id))
        .Bind(form.carIcons);
}

Widget Photos(Tablet_PostPanel& form) {
    Widgets slots;
    // All the slots bind to the one member form.carIcons, so they are made in rising order of id
    // to keep its order the same as the ids.
    for (int id = 0; id < photoSlots; ++id) slots.push_back(PhotoSlot(form, id));
    // The row of slots and the gallery are bound to separate members, form.icons and
    // form.photoPanel, so that the form can show one in place of the other. The gallery is the one
    // that starts hidden.
    return Column({
        Column({Small("post_photos"), Row(std::move(slots)).Gap(12)}).Gap(8).Bind(form.icons),
        Widget::RuledBy<GetPhotosPanel>([&form](GetPhotosPanel& gallery) {
            gallery.isSelectable = true;
            // The form keeps a handle to the gallery, whose component is created by RuledBy and is
            // not otherwise known to the form.
            form.gallery = gallery;
            return Column({Row({Small("post_choose_photo").Width(0).Grow(),
                                SecondaryButton("ui_back", [&form] { form.BackToPostPanel(); }).Named("photos back")})
                               .AlignChildren(Align::Centre)
                               .Gap(gap),
                           PhotoGallery(gallery, galleryPhotos, galleryColumns, photoHeight)})
                .Gap(8);
        })
            .Named("gallery")
            .Hidden()
            .Bind(form.photoPanel),
    });
}

// The panel is bound to the whole row, not to the input, so that hiding it takes the name away
// together with the field.
Widget Field(const char* name, Widget input, Ref<Node>& panel) {
    return Row({Small(name).Width(190), std::move(input).Width(0).Grow()})
        .Named(name)
        .AlignChildren(Align::Centre)
        .Gap(gap)
        .Bind(panel);
}

Widget Fields(Tablet_PostPanel& form) {
    // Runs when the text field is created and subscribes to its changes; the inner handler then
    // runs at each change and hands the new text to the form.
    const auto onName = [&form](TextField& field) {
        field.changed.Add([&form](const std::string& text) { form.UpdatePostName(text); });
    };
    // Unlike the name, the changed text is dropped here: UpdateSellPrice takes no argument and has
    // to get the price by itself.
    const auto onPrice = [&form](TextField& field) {
        field.changed.Add([&form](const std::string&) { form.UpdateSellPrice(); });
    };
    return Column({
                      Field("post_name",
                            TextInput("post_name_hint", 40)
                                .Named("ad name")
                                .Bind(form.postNameField)
                                .With<TextField>(onName),
                            form.namePanel),
                      Field("post_price",
                            NumberInput("post_price_hint")
                                .Named("price")
                                .Bind(form.postSellPriceField)
                                .With<TextField>(onPrice),
                            form.sellPricePanel),
                      Row({Icon("local_parking", 44).Tinted(navy), WebText("post_park").Width(0).Grow()})
                          .Named("park hint")
                          .AlignChildren(Align::Centre)
                          .Gap(gap)
                          .Padding(gap)
                          .Background(cream)
                          .Rounded(controlRadius)
                          .Bind(form.parkText),
                      Small("post_tutorial").Hidden().Bind(form.tutorialText),
                  })
        .Gap(12);
}

Widget FormPage(Tablet_PostPanel& form) {
    // Map and gauge are separate rule components with their own builders. Binding them to the form
    // here is what gives it access to the two.
    const Widget map = Widget::RuledBy<CarDamagePanel>(DamageMap).Bind(form.damagePanel);
    const Widget gauge = Widget::RuledBy<ShowCarPrice>(PriceGauge).Bind(form.showCarPrice);
    // The facts and the ad scroll separately, and the row of buttons stays outside both lists so
    // that it does not scroll away. The back button goes through form.panelOpener, so whoever
    // builds the form must set that first, as CarSaleSite does.
    return Row({
                   ScrollList({CarFacts(form), Condition(form),
                               Column({WebHeading("car_info_map").FontSize(textSize), Widget(map)})
                                   .Gap(gap)
                                   .Padding(20)
                                   .Background(ink)
                                   .Rounded(controlRadius)})
                       .Named("car facts")
                       .Width(0)
                       .Grow(),
                   Column(
                       {
                           ScrollList({Photos(form), WebCard({gauge}), Fields(form)}).Named("ad"),
                           Row({SecondaryButton("arrow_back", "ui_back",
                                                [&form] { form.panelOpener->OpenPanel(Tablet_CarSaleSite::listPage); })
                                    .Named("back"),
                                Spacer(),
                                SecondaryButton("post_remove", [&form] { form.RemovePostButton(); })
                                    .Named("remove")
                                    .Bind(form.removePostBttn),
                                PrimaryButton("sell", "post_add", [&form] { form.AddPostButton(); })
                                    .Named("post")
                                    .Bind(form.addPostButton)})
                               .Gap(gap),
                       })
                       .Width(0)
                       .Grow(1.15f)
                       .Gap(gap),
               })
        .Named("post form")
        .Gap(padding);
}

}  // namespace

Widget PriceGauge(ShowCarPrice& gauge) {
    // Only the address is kept, so the skill found here has to stay where it is for as long as the
    // gauge is used.
    gauge.bestPriceSkill = &SkillData::Find(priceSkill);
    // 180 / 5 = 36 degrees for a band. As a constexpr it can be used in the painter below without
    // a capture; a value known only at run time would have to be captured.
    constexpr float band = 180.f / std::size(bandColors);
    const auto dial = [](Overlay& overlay, const Rect& rect) {
        // The painted box is 200 wide and 106 high, so the hub is at (100, 100) and the half disc
        // of radius 100 just fits above it. The 6 below leaves some room for the needle's round
        // foot.
        const Vec2 hub(rect.Centre().x, rect.max.y - 6);
        // The bands start at -90, -54, -18, 18 and 54 degrees, and the last one ends at 90, so
        // together they cover the half disc without a gap.
        for (int i = 0; i < std::ssize(bandColors); ++i)
            overlay.Arc({hub, gaugeRadius - gaugeWidth, gaugeRadius, -90 + band * static_cast<float>(i), band, 4},
                        bandColors[i]);
    };
    // This node is a square of 200 at the dial's top left, so its centre is (100, 100) too, the
    // same point as the dial's hub. Turning the node about its middle therefore swings the needle
    // around the hub. Resizing the one box without the other would part them.
    const auto needle = [](Overlay& overlay, const Rect& rect) {
        const Vec2 hub = rect.Centre();
        // Drawn lying to the left and 92 long, so that an unturned needle rests at an end of the
        // half disc and stops 8 short of its rim.
        overlay.Line(hub, hub - Vec2(gaugeRadius - 8, 0), 6, ink);
        overlay.Arc({hub, 0, 12}, ink);
    };
    const auto bandRow = [](const char* name, Color color, Ref<Label>& text) {
        return Row({Stack().Size(16).Background(color).Rounded(8), Small(name).Width(140),
                    Strong().FontSize(smallSize).OneLine().Bind(text)})
            .AlignChildren(Align::Centre)
            .Gap(10);
    };
    // The rows are listed from the highest band to the lowest, so their colours run from entry 4
    // down to 0, against the order of the table. The needle's node and the note about the lock are
    // bound separately, and the note starts hidden.
    return Column({
                      Row({Stack({Stack()
                                      .Size(2 * gaugeRadius)
                                      .At(anchor::topLeft)
                                      .Painted(needle)
                                      .PassThrough()
                                      .Bind(gauge.point)})
                               .Size(2 * gaugeRadius, gaugeRadius + 6)
                               .Painted(dial)
                               .Named("needle"),
                           Column({bandRow("post_band_very_high", bandColors[4], gauge.highAverageText),
                                   bandRow("post_band_high", bandColors[3], gauge.upAverageText),
                                   bandRow("post_band_average", bandColors[2], gauge.averageText),
                                   bandRow("post_band_low", bandColors[1], gauge.lowAverageText),
                                   bandRow("post_band_very_low", bandColors[0], gauge.lowPriceText)})
                               .Gap(2)})
                          .AlignChildren(Align::Centre)
                          .Gap(padding),
                      Row({Icon("lock", 32).Tinted(quietInk), Small("post_gauge_locked").Width(0).Grow()})
                          .Named("locked")
                          .Gap(10)
                          .Hidden()
                          .Bind(gauge.skillInfo),
                  })
        .Named("price gauge")
        .Gap(8)
        .Bind(gauge.group);
}

// Gives other screens the form without opening up FormPage, which is local here. It starts hidden,
// and the opener that lists it decides when it shows.
Widget PostForm(Tablet_PostPanel& form) { return FormPage(form).Hidden(); }

Widget CarSaleSite(Tablet_CarSaleSite& site) {
    // This opener sits on the site's own node, apart from the one that switches the computer's
    // pages, so going from list to form leaves the outer page alone. Its panels are bound with the
    // list first and the form second.
    auto& opener = site.GetNode().Add<PanelOpener>();
    site.panelOpener = opener;
    return WebPage("storefront", "site_title",
                   {
                       Stack({CarList(site).At(anchor::whole).Bind(opener.panels),
                              Widget::RuledBy<Tablet_PostPanel>([&](Tablet_PostPanel& form) {
                                  // Form and site are linked before the form's widgets are built:
                                  // the form gets the opener that its back button uses, and the
                                  // site gets the form.
                                  form.panelOpener = opener;
                                  site.postPanel = form;
                                  return PostForm(form);
                              })
                                  .At(anchor::whole)
                                  .Bind(opener.panels)})
                           .Grow(),
                   },
                   red)
        .Named("sale site");
}

namespace {

Widget ComputerWindow(Computer& computer, PanelOpener& opener) {
    // Every page starts hidden, the home page included, so the opener has to show one. The calls
    // below must keep the order of the ids: home, then 1 for the sale site up to 5 for the carrier
    // truck.
    const auto asPage = [&opener](Widget widget) { return widget.At(anchor::whole).Hidden().Bind(opener.panels); };
    return Column({
                      Row({OpensPage(opener, PanelOpener::homeID, IconButton("home").Named("home").Size(60)),
                           AddressBar(Small("computer_address"), web::green, page).Width(0),
                           SecondaryButton("logout", "computer_leave", [&computer] { computer.Leave(); })
                               .Named("leave")
                               .Height(60)})
                          .Height(toolbarHeight)
                          .Padding({gap, 0})
                          .Gap(gap)
                          .AlignChildren(Align::Centre)
                          .Background(paper),
                      Stack({asPage(HomePage(opener)), asPage(Widget::RuledBy<Tablet_CarSaleSite>(CarSaleSite)),
                             asPage(Widget::RuledBy<BankPanel>(BankPage)),
                             asPage(Widget::RuledBy<Tablet_TaxPanel>(TaxPage)),
                             asPage(Widget::RuledBy<OfficePanel>(TowSlotsPage)),
                             asPage(Widget::RuledBy<CarrierTruckUnlock>(CarrierTruckPage))})
                          .Grow()
                          .Padding(gap),
                  })
        .Named("computer")
        .At(anchor::centre)
        .Size(windowSize.x, windowSize.y)
        .Background(page)
        .Rounded(panelRadius)
        .Clipped()
        .Modal();
}

}  // namespace

// The order matters: the canvas is made, the window is mounted on it, and only then are the parts
// looked up and stored in the computer. It ends with the canvas switched off, so nothing shows
// until that is undone.
void AddComputerScreen(Node& root, Computer& computer) {
    Node& canvas = AddCanvas(root, "Computer", CanvasOrder::Computer);
    const Element& window = Mount(canvas, Widget::RuledBy<PanelOpener>([&computer](PanelOpener& opener) {
                                      return ComputerWindow(computer, opener);
                                  }));
    computer.canvas = canvas;
    // RuledBy put the opener on the window's own node, so no search is needed here.
    computer.opener = window.GetNode().Get<PanelOpener>();
    // The form lies deep inside the sale site's page and is created along with it, so it can be
    // found only after the mounting above.
    computer.postPanel = canvas.GetInChildren<Tablet_PostPanel>();
    canvas.SetActive(false);
}

// Works on any widget, even one with no action of its own, by adding a PanelOpenerButton to its
// node. The id is stored as given and not checked here, so it must be one that the opener knows.
Widget OpensPage(PanelOpener& opener, int id, Widget widget) {
    return std::move(widget).With([&opener, id](Node& node) {
        auto& button = node.Add<PanelOpenerButton>();
        button.panel = opener;
        button.id = id;
    });
}

// The bar already grows; a caller in a row adds Width(0), as ComputerWindow does, so that it takes
// just the space left by the buttons.
Widget AddressBar(Widget address, Color lock, Color background) {
    return Row({Icon("lock", 28).Tinted(lock), std::move(address).OneLine()})
        .Grow()
        .Height(52)
        .Padding({20, 0})
        .Gap(10)
        .AlignChildren(Align::Centre)
        .Background(background)
        .Rounded(theme::fullyRound);
}

}  // namespace forecourt
