/*
 * Makes the tablet that the player holds: a model with a screen of apps, a pointing hand, and a
 * camera with a viewfinder over the whole view. AddTablet creates the nodes and components first
 * and mounts the widgets afterwards, because the widget builders bind what they make straight into
 * fields of those components. TabletFace stacks the pages and registers them with one PanelOpener,
 * and the home button and app icons open them by number. The viewfinder has a canvas of its own
 * under the scene root, but its buttons call the same Tablet.
 */
#include "content/screens/TabletScreens.h"

#include <fmt/core.h>

#include "content/models/props/HandItems.h"
#include "content/screens/Canvases.h"
#include "content/screens/ComputerScreens.h"
#include "content/screens/MoneyPages.h"
#include "content/screens/Theme.h"
#include "content/sounds/Things.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextField.h"
#include "engine/canvas/Toggle.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "game/core/Layers.h"
#include "game/office/PanelOpener.h"
#include "game/office/Tablet_CarSaleSite.h"
#include "game/player/GetPhotosPanel.h"
#include "game/player/NewPhotoCapturer.h"
#include "game/player/PhotoCapturer.h"
#include "game/ui/MoneyPanels.h"
#include "game/ui/Tablet.h"
#include "game/ui/TabletFeedBacksPanel.h"
#include "game/ui/TabletPanel.h"
#include "game/ui/TabletPhotoSlot.h"
#include "game/ui/Tablet_MainMenu.h"
#include "game/ui/Tablet_WebSite.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

using namespace theme;

using web::navy, web::red, web::green, web::track;

/// The screen, in canvas units and in metres.
constexpr Vec2 screenUnits{1280, 800};
// Both come from the prop's own measurements, so the canvas and its collider keep to the size of
// the modelled glass.
constexpr float screenWidth = props::tabletScreen.x, screenHeight = props::tabletScreen.y;
constexpr float stripHeight = 56;

// The values follow the order in which TabletFace binds its pages to opener.panels: Camera is 3,
// and the camera page is the fourth one bound. A new page needs the same place in both lists, or
// the icons would open the wrong page.
enum Page { Home, Site, Taxes, Camera, Gallery, Browser, FeedbackForm };
constexpr int gallerySlots = 9, galleryColumns = 3;
constexpr float galleryPhotoSide = 196;

Widget Small(Wording wording = {}) { return WebText(std::move(wording)).FontSize(smallSize); }

// The home page

Widget App(PanelOpener& opener, int id, std::string name, std::string icon, const char* title, Color accent) {
    // The id goes to the opener when the icon is clicked. It is either a Page value or one of
    // PanelOpener's own ids, such as decorationID, for which TabletFace holds no page.
    return OpensPage(
        opener, id,
        Clickable({Stack({Icon(std::move(icon), 64).Tinted(paper)})
                       .Size(120)
                       .Background(accent)
                       .Rounded(32)
                       .Shadowed({.color = ink.WithAlpha(0.18f), .blur = 10, .offset = {0, 4}}),
                   WebText(title).FontSize(smallSize).TextAligned(TextAlign::Centre).Lines(2, smallSize * .8f)})
            .Named(std::move(name))
            .Flowing(Flow::Column)
            .Width(200)
            .Gap(10)
            .AlignChildren(Align::Centre));
}

Widget HomePage(Tablet_MainMenu& menu, PanelOpener& opener) {
    // Binds an app's button to menu.menuBtns, so that the menu can treat these apps as a group.
    // The sale site app is left out of it. The list begins with taxes, so positions in it are not
    // Page values: Taxes is 2 but comes first.
    const auto heldBack = [&menu](Widget app) { return std::move(app).Bind(menu.menuBtns); };
    return Column({
                      Column({WebText().FontSize(headingSize).OneLine(textSize).Bind(menu.officeNameText),
                              Small("tablet_home_text")})
                          .Gap(6),
                      Grid(4,
                           {
                               App(opener, Site, "sale site app", "storefront", "site_title", red),
                               heldBack(App(opener, Taxes, "taxes app", "receipt_long", "ui_tax", navy)),
                               heldBack(App(opener, Camera, "camera app", "photo_camera", "tablet_camera", ink)),
                               heldBack(App(opener, Gallery, "gallery app", "photo_library", "tablet_gallery", green)),
                               heldBack(App(opener, Browser, "browser app", "public", "tablet_browser", video)),
                               heldBack(App(opener, FeedbackForm, "feedback app", "rate_review", "tablet_feedback",
                                            Rgb(0xE0702A))),
                               heldBack(App(opener, PanelOpener::decorationID, "decoration app", "weekend",
                                            "decoration_title", Rgb(0x7A4A72))),
                               heldBack(App(opener, PanelOpener::officeEditID, "build app", "construction",
                                            "office_build_title", Rgb(0xF4BB3C))),
                           })
                          .Gap(32)
                          .Justify(Align::Centre)
                          .AlignChildren(Align::Start),
                  })
        .Padding({48, 36})
        .Gap(40)
        .Gradient(paper, page);
}

// The photos

Widget PhotoSlot(GetPhotosPanel& gallery, int i, float side) {
    // The TabletPhotoSlot is on the very widget that holds the picture and buttons, so the
    // handlers can capture it by reference: they go when it goes. The index serves just to give
    // the widgets distinct names, such as "delete photo 0".
    return Widget::RuledBy<TabletPhotoSlot>([i, side](TabletPhotoSlot& slot) {
               return Stack({PictureOf().At(anchor::whole).Rounded(10).Bind(slot.image),
                             IconButton("delete", [&slot] { slot.Remove(); })
                                 .Named(fmt::format("delete photo {}", i))
                                 .Size(52)
                                 .At(anchor::topRight, {-6, 6})
                                 .Bind(slot.removeBttn),
                             IconButton("check", [&slot] { slot.Select(); })
                                 .Named(fmt::format("choose photo {}", i))
                                 .Size(52)
                                 .At(anchor::bottomRight, {-6, -6})
                                 .Bind(slot.selectBttn)})
                   .Size(side)
                   .Background(track)
                   .Rounded(10)
                   .OnHover([&slot](bool isOver) { slot.OnHover(isOver); });
           })
        .Named(fmt::format("gallery photo {}", i))
        .Hidden()
        .Bind(gallery.photoSlots);
}

// Puts nine squares in three columns, which gives three rows of 196 units a side.
Widget GalleryPage(GetPhotosPanel& gallery) {
    // This is set here and not in PhotoGallery, so another screen that builds the same grid
    // decides for itself whether photos can be removed.
    gallery.isRemoveable = true;
    return WebPage("photo_library", "tablet_gallery",
                   {PhotoGallery(gallery, gallerySlots, galleryColumns, galleryPhotoSide)}, green);
}

// The browser and the town's sites

Widget Story(const char* title, const char* text) {
    return WebCard({WebHeading(title).FontSize(textSize), Small(text)});
}

Widget NewsSite() {
    return Column({WebHeading("web_news_name").FontSize(titleSize), Small("web_news_date"),
                   Story("web_news_1_title", "web_news_1_text"), Story("web_news_2_title", "web_news_2_text"),
                   Story("web_news_3_title", "web_news_3_text")})
        .Gap(gap);
}

Widget MagazineSite() {
    return Column({WebHeading("web_magazine_name").FontSize(titleSize), Small("web_magazine_issue"),
                   Story("web_magazine_1_title", "web_magazine_1_text"),
                   Story("web_magazine_2_title", "web_magazine_2_text")})
        .Gap(gap);
}

Widget BusSite() {
    // One line of the timetable. The fixed width of the stop's name makes the times start at the
    // same place in each row.
    const auto line = [](const char* stop, const char* times) {
        return Row({Icon("directions_bus", 32).Tinted(video), WebText(stop).Width(320), Small(times).Grow()})
            .AlignChildren(Align::Centre)
            .Gap(gap)
            .Padding({0, 8});
    };
    return Column({WebHeading("web_bus_name").FontSize(titleSize), Small("web_bus_text"),
                   WebCard({line("ui_stop_office", "web_bus_times_office"),
                            line("ui_stop_neighbourhood", "web_bus_times_neighbourhood"),
                            line("ui_stop_car_market", "web_bus_times_market"),
                            line("ui_stop_gas_station", "web_bus_times_gas")})})
        .Gap(gap);
}

Widget BrowserPage(Tablet_WebSite& browser) {
    // The browser has an opener of its own for the town's sites, on its own node. It is separate
    // from the opener that switches the tablet's apps, so moving between sites leaves the app page
    // alone.
    auto& opener = browser.GetNode().Add<PanelOpener>();
    opener.onEnableOpener = false;
    browser.panelOpener = opener;
    // Three lists share one order: these addresses, the site pages in the stack below and the
    // numbers of the bookmarks. Bookmark 1 calls OpenPage(1), which stands for the second address
    // and the magazine page. Adding a site means adding to each list at the same place.
    browser.urls = {"gazette.town/today", "wheelsweekly.town/used", "buses.town/timetable"};
    // Each site scrolls by itself, fills the space under the address bar and starts hidden. The
    // bind to this opener's panels is what makes it a page that can be opened by number.
    const auto asPage = [&opener](Widget site) {
        return ScrollList({std::move(site)}).At(anchor::whole).Hidden().Bind(opener.panels);
    };
    const auto bookmark = [&browser](int i, const char* title) {
        return SecondaryButton(title, [&browser, i] { browser.OpenPage(i); }).Named(fmt::format("bookmark {}", i));
    };
    // The loading page comes last in the stack, so it covers whichever site lies under it. The
    // progress bar starts at an amount of 0 and is bound so that the browser can fill it.
    return Column(
               {
                   Row({AddressBar(Small().Bind(browser.urlText), green, paper).Named("address bar"),
                        bookmark(0, "web_news_short"), bookmark(1, "web_magazine_short"), bookmark(2, "web_bus_short")})
                       .Gap(12)
                       .AlignChildren(Align::Centre),
                   Stack({Filled(video, {.amount = 0}).At(anchor::whole).Bind(browser.loadingBar)})
                       .Height(6)
                       .Background(track),
                   Stack({asPage(NewsSite()), asPage(MagazineSite()), asPage(BusSite()),
                          Column({Spinner(), Small("web_loading")})
                              .Named("loading")
                              .At(anchor::whole)
                              .Justify(Align::Centre)
                              .AlignChildren(Align::Centre)
                              .Gap(gap)
                              .Bind(browser.loadingPage)})
                       .Grow(),
               })
        .Padding(gap)
        .Gap(10)
        .Background(page);
}

// The feedback form

Widget Question(const char* question, const char* first, Ref<Toggle>& firstToggle, std::string firstName,
                const char* second, Ref<Toggle>& secondToggle, std::string secondName) {
    // The toggles arrive as references to the form's own fields, and Bind writes the new switches
    // there. The form therefore reads both answers to a question from two fields, such as yes and
    // no.
    return Row({WebText(question).Grow(), Small(first), Switch().Named(std::move(firstName)).Bind(firstToggle),
                Small(second), Switch().Named(std::move(secondName)).Bind(secondToggle)})
        .AlignChildren(Align::Centre)
        .Gap(12);
}

Widget FeedbackPage(TabletFeedBacksPanel& form) {
    const auto centred = [](Widgets children) {
        return Column(std::move(children)).Justify(Align::Centre).AlignChildren(Align::Centre).Gap(gap).Grow();
    };
    // The page holds three bound panels, of which the form is visible at first and the sending and
    // thanks panels are hidden. The failure notice sits inside the form panel, so it can be seen
    // only while the form is up, next to the text that is still there to send again.
    return WebPage(
        "rate_review", "tablet_feedback",
        {
            ScrollList(
                {
                    Small("feedback_intro"),
                    ParagraphInput("feedback_hint", 500).Named("feedback").Bind(form.feedbackField),
                    ParagraphInput("feedback_bugs_hint", 500).Named("bugs").Bind(form.bugsField),
                    Question("feedback_like", "feedback_yes", form.yes, "likes it", "feedback_no", form.no,
                             "dislikes it"),
                    Question("feedback_performance", "feedback_good", form.good, "runs well", "feedback_bad", form.bad,
                             "runs badly"),
                    Row({Row({Icon("cloud_off", 32).Tinted(red), Small("feedback_failed")})
                             .Gap(10)
                             .AlignChildren(Align::Centre)
                             .Hidden()
                             .Bind(form.failedText),
                         Spacer(),
                         PrimaryButton("send", "feedback_send", [&form] { form.Send(); }).Named("send feedback")})
                        .AlignChildren(Align::Centre),
                })
                .Gap(gap)
                .Bind(form.sendPanel),
            centred({Spinner(), Small("feedback_sending")}).Hidden().Bind(form.sendingPanel),
            centred({Icon("favorite", 72).Tinted(red), WebHeading("feedback_thanks"), Small("feedback_thanks_text")})
                .Named("thanks")
                .Hidden()
                .Bind(form.thanksPanel),
        },
        Rgb(0xE0702A));
}

// The camera app: the screen's own page, and the viewfinder over the whole view

Widget CameraPage(PhotoCapturer&) {
    return Column({Icon("photo_camera", 96).Tinted(quietInk), Small("tablet_camera_aim")})
        .Justify(Align::Centre)
        .AlignChildren(Align::Centre)
        .Gap(gap)
        .Background(page);
}

/// Corner marks round the square that a photo is made of.
void PaintViewfinder(Overlay& overlay, const Rect& rect) {
    // The photo's square is measured in screen pixels but drawn in canvas units. With a rect 1080
    // units high on a screen 2160 pixels high, a pixel is 0.5 units, so a square of 1600 pixels
    // gives a half side of 400 and arms of 100.
    const float unitsPerPixel = rect.Size().y / static_cast<float>(PerRun<Screen>().size.y);
    // The square comes from the capturer's own rule and is asked for at each painting, so the
    // marks follow a change of screen size.
    const PhotoArea area = NewPhotoCapturer::AreaOf(PerRun<Screen>().size);
    const float half = static_cast<float>(area.side) * unitsPerPixel / 2, arm = half / 4;
    const Vec2 centre = rect.Centre();
    for (const float x : {-1.f, 1.f})
        for (const float y : {-1.f, 1.f}) {
            // The signs pick one of the four corners, and subtracting them again makes both arms
            // run inwards. With a half side of 400 the corner at +400, +400 gets one line to +300,
            // +400 and one to +400, +300.
            const Vec2 corner = centre + Vec2(x, y) * half;
            overlay.Line(corner, corner - Vec2(x * arm, 0), 5, paper);
            overlay.Line(corner, corner - Vec2(0, y * arm), 5, paper);
        }
}

// The slider takes its range from tablet.zoomMinMax while the widgets are being built, so the
// range must be set before this call and later changes to it do not reach the slider.
Widget Viewfinder(Tablet& tablet, NewPhotoCapturer& capturer) {
    // An 88 unit disc inside a ring of 120, with corner radii of half those sizes, so both come
    // out as circles.
    const Widget shutter =
        Clickable({Stack().Size(88).Background(paper).Rounded(44)}, [&tablet] { tablet.CapturePic(); })
            .Named("shutter")
            .Size(120)
            .Border(6, paper)
            .Rounded(60)
            .AlignChildren(Align::Centre);
    // The layers go from back to front: corner marks, live controls, the panel for judging a
    // photo, and the white flash over the lot. The marks and the flash let the pointer through, so
    // they do not block the buttons. The live controls and the photo panel are bound separately,
    // so the capturer can swap one for the other. The empty stack 180 wide at the row's end
    // balances the back button, which keeps the zoom slider near the middle.
    return Stack({
        Stack().At(anchor::whole).Painted(PaintViewfinder).PassThrough(),
        Stack({Row({SecondaryButton("arrow_back", "ui_back", [&tablet] { tablet.CloseCamera(); }).Named("close camera"),
                    Spacer(),
                    // The slider is the field of view, which narrows as it goes left.
                    GlassPanel({Row({Icon("zoom_in", 36).Tinted(text),
                                     SliderBar({tablet.zoomMinMax.x, tablet.zoomMinMax.y})
                                         .Named("zoom")
                                         .Width(420)
                                         .Bind(tablet.camSlider),
                                     Icon("zoom_out", 36).Tinted(text)})
                                    .AlignChildren(Align::Centre)
                                    .Gap(12)}),
                    Spacer(), Stack().Width(180)})
                   .At(anchor::bottomSide, {0, -margin})
                   .Padding({margin, 0})
                   .AlignChildren(Align::Centre),
               Widget(shutter).At(anchor::right, {-margin, 0})})
            .At(anchor::whole)
            .Bind(capturer.livePanel),
        Column(
            {PictureOf().Size(560).Rounded(controlRadius).Bind(capturer.photoSlot),
             Row({SecondaryButton("delete", "tablet_photo_discard", [&tablet] { tablet.RemovePhoto(); })
                      .Named("discard photo"),
                  PrimaryButton("check", "tablet_photo_keep", [&tablet] { tablet.SavePhoto(); }).Named("keep photo")})
                 .Gap(gap)})
            .At(anchor::centre)
            .Padding(padding)
            .Gap(gap)
            .AlignChildren(Align::Centre)
            .Background(panel)
            .Rounded(panelRadius)
            .Navigable()
            .Hidden()
            .Bind(capturer.photoPanel),
        Stack().At(anchor::whole).Background(paper).PassThrough().Hidden().Bind(capturer.flasEffect),
    });
}

// The screen

Widget InfoStrip(Tablet& tablet, PanelOpener& opener) {
    return Row({OpensPage(opener, Home, IconButton("home").Named("tablet home").Size(48)),
                Small("tablet_strip").OneLine().Grow(), Icon("wifi", 28).Tinted(quietInk),
                Icon("battery_5_bar", 28).Tinted(quietInk),
                IconButton("close", [&tablet] { tablet.SetClose(); }).Named("put tablet away").Size(48)})
        .Height(stripHeight)
        .Padding({12, 0})
        .Gap(12)
        .AlignChildren(Align::Centre)
        .Background(paper)
        .Bind(tablet.tabletInfoPanel);
}

Widget TabletFace(Tablet& tablet, TabletMainPanel& screen, PanelOpener& opener) {
    // Turns a widget into one of the tablet's pages: it fills the area under the strip, starts
    // hidden, joins opener.panels and gets a TabletPanel on its node.
    const auto asPage = [&opener](Widget widget) {
        return std::move(widget).At(anchor::whole).Hidden().Bind(opener.panels).With([](Node& node) {
            node.Add<TabletPanel>();
        });
    };
    // The strip stands outside the stack of pages, so the home and close buttons stay in place
    // whichever app is open. The pages must be listed in the order of the Page enum.
    return Column({
                      InfoStrip(tablet, opener),
                      Stack({asPage(Widget::RuledBy<Tablet_MainMenu>(
                                 [&opener](Tablet_MainMenu& menu) { return HomePage(menu, opener); })),
                             asPage(Widget::RuledBy<Tablet_CarSaleSite>(CarSaleSite)),
                             asPage(Widget::RuledBy<Tablet_TaxPanel>(TaxPage)),
                             asPage(Widget::RuledBy<PhotoCapturer>([&screen](PhotoCapturer& camera) {
                                 // The camera page needs the screen's main panel, which it cannot
                                 // find through its own builder, so the panel is handed over while
                                 // the page is made.
                                 camera.tabletPanel = screen;
                                 return CameraPage(camera);
                             })),
                             asPage(Widget::RuledBy<GetPhotosPanel>(GalleryPage)),
                             asPage(Widget::RuledBy<Tablet_WebSite>(BrowserPage)),
                             asPage(Widget::RuledBy<TabletFeedBacksPanel>(FeedbackPage))})
                          .Grow()
                          .Clipped(),
                  })
        .Named("tablet")
        .At(anchor::whole)
        .Background(page)
        .Clipped()
        // A pad steps through the apps and their pages.
        .Navigable();
}

// The things in hand

/// The finger presses into the glass while the button is held.
const AnimatorController& HandController() {
    // Built once, on the first call, and handed out by reference, so animators can share it. The
    // joint name has to match the "finger" node that AddTablet puts under the hand. The press
    // blends in over 0.08 seconds and out over 0.12, and lasts for as long as Click is on.
    static const AnimatorController hand{
        .joints = {"finger"},
        .states = {{"point"}, {"click", Clip::Once({{"finger", {{.shift = {0, -.004f, .006f}, .turn = {-8, 0, 0}}}}})}},
        .transitions = {{"point", "click", {when::On("Click")}, .08f}, {"click", "point", {when::Off("Click")}, .12f}}};
    return hand;
}

/// A pose given from the eyes, under the item's moving part, which is wherever the item is held.
Node& AddPose(Node& item, Node& holder, std::string name, Vec3 fromEyes, float pitch) {
    // Undoes the item's own offset and turn, so that the pose ends up where it was asked for, seen
    // from the eyes. For an unturned item at (0.3, -0.2, 0.5), the point (0, -0.018, 0.22) becomes
    // (-0.3, 0.182, -0.28) under it, and adding the item's position gives the first point back.
    // The item's local pose must be final before this call, because later changes to it move the
    // pose too.
    const Quat back = glm::inverse(item.LocalRotation());
    Node& pose = holder.AddChild(std::move(name));
    pose.SetLocalPose({back * (fromEyes - item.LocalPosition()), back * Euler({pitch, 0, 0})});
    return pose;
}

// Builds the viewfinder on a canvas of its own, next to the tablet's small screen, because it has
// to cover the whole view.
void AddCameraOverlay(Node& root, Tablet& tablet) {
    Node& canvas = AddCanvas(root, "Tablet Camera", CanvasOrder::Computer);
    auto& capturer = canvas.Add<NewPhotoCapturer>();
    capturer.sound = canvas.Add<AudioSource>(Sound{.clip = sounds::Shutter()});
    Mount(canvas, Viewfinder(tablet, capturer).At(anchor::whole));
    // The Viewfinder's bind fills camSlider, so the starting value can be set only after the
    // mount.
    tablet.camSlider->SetValue(Tablet::defaultFieldOfView);
    tablet.photoCapturer = capturer;
    // The canvas goes off last, once its parts are built and bound. The tablet keeps its reference
    // to the capturer and can reach the overlay through it.
    canvas.SetActive(false);
}

}  // namespace

// The cells are made up front, exactly `slots` of them, and bound to gallery.photoSlots in rising
// order. They and the notice for an empty folder start hidden, so nothing shows until the gallery
// turns something on.
Widget PhotoGallery(GetPhotosPanel& gallery, int slots, int columns, float side) {
    Widgets cells;
    for (int i = 0; i < slots; ++i) cells.push_back(PhotoSlot(gallery, i, side));
    return Column({Column({Icon("no_photography", 72).Tinted(quiet), WebText("tablet_no_photos")})
                       .Named("no photos")
                       .AlignChildren(Align::Centre)
                       .Gap(gap)
                       .Padding(margin)
                       .Hidden()
                       .Bind(gallery.noHavePhotoText),
                   ScrollList({Grid(columns, std::move(cells)).Gap(gap)})})
        .Gap(gap);
}

void AddTablet(Node& item, UI_Manager& ui) {
    // Held still, unlike the item's own moving part, so that its buttons stay where the pointer is.
    Node& holder = item;
    Node& model = holder.AddChild("tablet model").SetLayer(layer::handItems);
    model.Add<MeshRenderer>(props::TabletInHand()).castsShadow = false;
    // The Tablet comes before the screen, hand and cameras, because the steps below store their
    // results in it and the widgets capture it by reference.
    auto& tablet = model.Add<Tablet>();
    tablet.tabletLayer = layer::tabletScreen;
    // Two poses to move the model between: straight ahead for reading the screen, and low at the
    // right, more tilted, for taking photos. They are nodes beside the model and not under it, so
    // they stay put when it moves.
    tablet.defPos = AddPose(item, holder, "tablet held", {0, -.018f, .22f}, 4);
    tablet.photoPos = AddPose(item, holder, "tablet photographing", {.27f, -.19f, .25f}, 22);
    // Starts the model in the held pose, so that it does not have to travel there when first
    // shown.
    model.SetLocalPose({tablet.defPos->LocalPosition(), tablet.defPos->LocalRotation()});

    // The screen faces the player, a hair in front of the glass.
    Node& mount = model.AddChild("screen mount", {0, 0, -.001f}, 180);
    tablet.tabletPanelParent = mount;
    // The screen has a layer of its own, the one also stored in tablet.tabletLayer, while the body
    // and the hand are on the layer for hand items.
    Node& screenNode = mount.AddChild("tablet screen").SetLayer(layer::tabletScreen);
    // Lays 1280 units across the width of the glass in metres. The proportions of screenUnits
    // should match those of the prop, since just the width is passed.
    auto& canvas = screenNode.Add<Canvas>(screenUnits, screenWidth);
    canvas.isHeld = true;
    canvas.takesInput = true;
    // A thin box as large as the screen, 4 mm deep, gives the glass something to hit. As a trigger
    // it does not push other bodies away.
    screenNode.Add<Collider>(BoxShape{{screenWidth, screenHeight, .004f}}).SetTrigger(true);
    // The panel and the opener must be on the node before the mount, as TabletFace hands both on
    // to the widgets it builds.
    auto& screen = screenNode.Add<TabletMainPanel>();
    auto& opener = screenNode.Add<PanelOpener>();
    Mount(screenNode, TabletFace(tablet, screen, opener));
    ui.tabletPanel = screen;
    ui.tablet = tablet;

    Node& hand = model.AddChild("pointing hand").SetLayer(layer::handItems);
    // The mesh is on the child and not on the animated node, because the controller moves the
    // joint called "finger" relative to its parent. The node above stays free for the tablet to
    // place.
    hand.AddChild("finger").SetLayer(layer::handItems).Add<MeshRenderer>(props::PointingHand()).castsShadow = false;
    hand.Add<Animator>(HandController());
    tablet.handPos = hand;
    // The finger keeps within a key's width of the pointer on a screen this small.
    tablet.handMinDis = .008f;

    // The camera hangs under the item and not under the model, so moving the model between its two
    // poses does not carry the view along.
    auto& photoCam = item.AddChild("photo camera").Add<VirtualCamera>();
    // The camera is made ready but switched off, so it has no say in the view until it is enabled.
    // The priority then ranks it against the other virtual cameras.
    photoCam.priority = 5;
    photoCam.blendSeconds = .2f;
    photoCam.SetEnabled(false);
    tablet.photoCam = photoCam;

    AddCameraOverlay(Scenes::Root(), tablet);
}

}  // namespace forecourt
