/*
 * Builds two widget trees: the modal where a track is picked, and the pair of record pills.
 * Neither keeps state of its own. Widgets are bound into references held by the
 * `TopSpeedSelectPanel`, `RC_SpeedTest` and `TopSpeedPistManager` passed in or added, which is how
 * game code reaches them later. Clicks travel the other way, through lambdas that hold the panel
 * and the video component by reference, so both must outlive the widgets. The track pictures are
 * drawn from plain shapes, back to front, in fractions of the rectangle given.
 */
#include "content/screens/TopSpeedScreen.h"

#include <fmt/core.h>

#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/render/Overlay.h"
#include "game/race/RC_SpeedTest.h"
#include "game/race/TopSpeedPistManager.h"
#include "game/race/TopSpeedSelectPanel.h"

namespace forecourt {
namespace {

constexpr float panelWidth = 760, pictureHeight = 210;

/// A hill, a dune or a tree's crown: the upper half of a disc standing on `foot`.
void Mound(Overlay& overlay, Vec2 foot, float radius, Color color, float squash = 1) {
    // Callers pass each foot in picture coordinates, so the transform must end with this scope or
    // the next mound would be moved and squashed too.
    Overlay::Scope scope(overlay);
    // The scale acts before the move, so the squash is measured from the foot and the base stays
    // put. A radius of 46 with a squash of 1.6 gives a crown 92 wide and 73.6 high.
    overlay.Transform(Transform2D::Move(foot) * Transform2D::Scale({1, squash}));
    overlay.Arc({.outerRadius = radius, .startDegrees = -90, .sweepDegrees = 180}, color);
}

/// The straight running away from the viewer towards the horizon, with its middle line.
void Straight(Overlay& overlay, const Rect& rect, float horizon, Color asphalt) {
    const Vec2 size = rect.Size();
    const float middle = rect.min.x + size.x * .5f;
    // The road is a stack of 24 horizontal strokes, widening from 3% of the width at the horizon
    // to 60% at the bottom. Strokes lie 1/23 of the height apart but are 1/20 thick, so they
    // overlap without gaps: over 105 units, 4.57 apart and 5.25 thick. The last one is centred on
    // the bottom edge and spills past it, so the caller must have clipped to `rect`.
    for (int row = 0; row < 24; ++row) {
        const float share = static_cast<float>(row) / 23, y = glm::mix(horizon, rect.max.y, share);
        const float half = glm::mix(size.x * .015f, size.x * .3f, share);
        overlay.Line({middle - half, y}, {middle + half, y}, (rect.max.y - horizon) / 20, asphalt);
    }
    // Five dashes, starting at shares .1, .32, .54, .76 and .98. The last would end at 1.08, below
    // the picture, and relies on the caller's clip as well.
    for (float share = .1f; share < 1; share += .22f) {
        const float from = glm::mix(horizon, rect.max.y, share), to = glm::mix(horizon, rect.max.y, share + .1f);
        overlay.Line({middle, from}, {middle, to}, glm::mix(1.5f, 6.f, share), Rgb(0xF0EADB));
    }
}

// Paint order is depth order: sky, hills, ground, trees, road. The sky is drawn ahead of the clip
// and brings its own rounded corners.
void PaintForest(Overlay& overlay, const Rect& rect) {
    const Vec2 size = rect.Size();
    const float horizon = rect.min.y + size.y * .5f;
    overlay.Box(rect, {.color = Rgb(0x3A8EE0), .endColor = Rgb(0xDCECF0), .corners = theme::controlRadius});
    Overlay::Scope scope(overlay);
    overlay.Clip(rect);
    // The hills stand 6 below the horizon so that the ground, painted after them, hides their flat
    // bases and leaves no seam of sky.
    Mound(overlay, {rect.min.x + size.x * .25f, horizon + 6}, size.x * .4f, Rgb(0x7FA7A0), .35f);
    Mound(overlay, {rect.min.x + size.x * .8f, horizon + 6}, size.x * .35f, Rgb(0x8DB0A8), .45f);
    overlay.Box({{rect.min.x, horizon}, rect.max}, {.color = Rgb(0x82A850), .endColor = Rgb(0x5E8A3C)});
    // Two rows of trees along the straight, larger the nearer.
    const Color leaves[] = {Rgb(0x54904A), Rgb(0x6FA443), Rgb(0x3F7A3E), Rgb(0x8DB548)};
    // Rows run from far to near so that nearer trees cover farther ones. Row 3 has a share of .5:
    // radius 27.5, standing 26% of the width from the middle. Row 6 has its feet 20 below the
    // picture, where the clip cuts them.
    for (int row = 0; row < 7; ++row) {
        const float share = static_cast<float>(row) / 6, y = glm::mix(horizon + 4, rect.max.y + 20, share);
        const float radius = glm::mix(9.f, 46.f, share), out = glm::mix(size.x * .06f, size.x * .46f, share);
        for (const float side : {-1.f, 1.f}) {
            const Vec2 foot{rect.min.x + size.x * .5f + side * out, y};
            overlay.Line(foot, foot - Vec2(0, radius * .9f), radius * .3f, Rgb(0x6B4A33));
            // The crown starts at .7 of the radius while the trunk reaches .9, so the two always
            // overlap. Adding one for the right side gives the trees of a row different greens:
            // row 3 takes entry 3 on the left and entry 0 on the right.
            Mound(overlay, foot - Vec2(0, radius * .7f), radius, leaves[(row + (side > 0)) % 4], 1.6f);
        }
    }
    Straight(overlay, rect, horizon, Rgb(0x74747A));
}

// Keeps the same signature as `PaintForest`, because `TrackCard` picks one of the two in a single
// conditional.
void PaintDesert(Overlay& overlay, const Rect& rect) {
    const Vec2 size = rect.Size();
    const float horizon = rect.min.y + size.y * .55f;
    overlay.Box(rect, {.color = Rgb(0x5AA6E8), .endColor = Rgb(0xF6E2B8), .corners = theme::controlRadius});
    Overlay::Scope scope(overlay);
    overlay.Clip(rect);
    overlay.Arc({.centre = {rect.min.x + size.x * .78f, rect.min.y + size.y * .24f}, .outerRadius = size.y * .11f},
                Rgb(0xFFF1C8));
    // Flat-topped mesas against the sky, then the dunes.
    const auto mesa = [&](float x, float width, float height, Color color) {
        // `x` is the mesa's centre, measured from the picture's left edge. The 2 units below the
        // horizon are covered by the sand painted next.
        overlay.Box({{rect.min.x + x - width / 2, horizon - height}, {rect.min.x + x + width / 2, horizon + 2}},
                    {.color = color, .endColor = color.Shaded(.8f), .corners = {8, 8, 0, 0}});
    };
    mesa(size.x * .16f, size.x * .2f, size.y * .2f, Rgb(0xCF7458));
    mesa(size.x * .3f, size.x * .1f, size.y * .12f, Rgb(0xE3A491));
    mesa(size.x * .86f, size.x * .24f, size.y * .15f, Rgb(0xB4563C));
    overlay.Box({{rect.min.x, horizon}, rect.max}, {.color = Rgb(0xF0C06C), .endColor = Rgb(0xE3A05A)});
    // The dunes stand 8 below the bottom edge, so their flat bases are clipped away.
    Mound(overlay, {rect.min.x + size.x * .08f, rect.max.y + 8}, size.x * .3f, Rgb(0xE9B265), .25f);
    Mound(overlay, {rect.min.x + size.x * .95f, rect.max.y + 8}, size.x * .35f, Rgb(0xDDA258), .3f);
    Straight(overlay, rect, horizon, Rgb(0x74747A));
}

/// A track's button, with its picture and name, under the video that opens it.
Widget TrackCard(TopSpeedSelectPanel& panel, RC_SpeedTest& videos, int track) {
    // Any value other than `Forest` is treated as the desert. This one flag picks the picture,
    // names, bindings and video call, which keeps them matched.
    const bool isForest = track == TopSpeedSelectPanel::Forest;
    const std::string name = isForest ? "forest" : "desert";
    const Widget card =
        Clickable(
            {
                Stack().Height(pictureHeight).Painted(isForest ? PaintForest : PaintDesert).PassThrough(),
                Row({Glyph(isForest ? "park" : "landscape", theme::action),
                     Heading(isForest ? "topSpeed_forest" : "topSpeed_desert").OneLine()})
                    .Gap(12),
            },
            [&panel, track] { panel.SelectMap(track); })
            .Named(name + " track")
            .Bind(isForest ? videos.forestTrack : videos.desertTrack)
            .Flowing(Flow::Column)
            .AlignChildren(Align::Stretch)
            .Padding(12)
            .Gap(12)
            .Background(theme::control)
            .Rounded(theme::controlRadius);
    // Fills the stack and comes after the card, so while it shows it lies over the track button.
    // Nothing here hides it; that is done through the bound reference.
    const Widget video =
        Clickable({Column({Icon("ondemand_video", 72).Tinted(theme::text), Heading("topSpeed_unlock").OneLine()})
                       .AlignChildren(Align::Centre)
                       .Gap(8)
                       .PassThrough()},
                  [&videos, isForest] { isForest ? videos.WatchVideo_Forest() : videos.WatchVideo_Desert(); })
            .Named(name + " video")
            .At(anchor::whole)
            .Background(theme::video.WithAlpha(.9f))
            .Rounded(theme::controlRadius)
            .Bind(isForest ? videos.watchVideoForest : videos.watchVideoDesert);
    // Starting from zero width and growing lets the two cards share the row equally, however long
    // their headings are.
    return Stack({card, video}).Width(0).Grow();
}

/// What shows while the track is loaded.
Widget Leaving(TopSpeedSelectPanel& panel) {
    return Stack({Column({Spinner(), Heading("topSpeed_leaving")})
                      .At(anchor::centre)
                      .AlignChildren(Align::Centre)
                      .Gap(theme::gap)})
        .Named("leaving for the track")
        .At(anchor::whole)
        .Background(theme::ink)
        .Bleeding()
        .Hidden()
        .Bind(panel.blackPanel);
}

// Binds two things separately: `value` is the label that receives the number, `shown` is the whole
// pill, which starts hidden. The label is named after the pill, so "top speed" holds "top speed
// value".
Widget Record(const std::string& named, const char* icon, const char* name, const char* unit, Ref<Label>& value,
              Ref<Node>& shown) {
    return Pill({Glyph(icon, theme::action),
                 Column({QuietText(name).OneLine(),
                         Row({Text({}, {.size = 44, .weight = FontWeight::Bold, .color = theme::text})
                                  .OneLine()
                                  .Named(named + " value")
                                  .Bind(value),
                              QuietText(unit)})
                             .Gap(8)})
                     .Gap(0)})
        .Named(named)
        .Hidden()
        .Bind(shown);
}

}  // namespace

Widget TopSpeedScreen(TopSpeedSelectPanel& panel) {
    // Added before any widget is built, because the fee row and both cards bind into its fields.
    RC_SpeedTest& videos = panel.GetNode().Add<RC_SpeedTest>();
    // The amount is bound to the panel but the row around it to the video component, so text and
    // visibility have different owners. The growing description pushes the price to the right end.
    const Widget fee = Row({Glyph("payments", theme::money), BodyText("topSpeed_fee").Width(0).Grow(),
                            Price().Named("track fee").Bind(panel.entryPriceText)})
                           .Gap(theme::gap)
                           .Padding({theme::padding, theme::gap})
                           .Background(theme::well)
                           .Rounded(theme::controlRadius)
                           .Bind(videos.pricePanel);
    // `Leaving` comes last so that, once shown, it covers the panel and the cash pill. The whole
    // screen starts hidden, and the caller has to show it.
    return Stack({GlassPanel({TitleBar("topSpeed_title", [&panel] { panel.Back(); })})
                      .Holding({
                          BodyText("topSpeed_text"),
                          Row({TrackCard(panel, videos, TopSpeedSelectPanel::Forest),
                               TrackCard(panel, videos, TopSpeedSelectPanel::Desert)})
                              .Gap(theme::gap),
                          fee,
                          SecondaryButton("arrow_back", "ui_back", [&panel] { panel.Back(); }).Named("back"),
                      })
                      .At(anchor::left)
                      .Margin(theme::margin)
                      .Width(panelWidth)
                      .EasingIn({.offset = {-40, 0}}),
                  CashPill().At(anchor::topRight).Margin(theme::margin), Leaving(panel)})
        .At(anchor::whole)
        .Modal()
        .OnCancel(PadGoesBack)
        .Hidden()
        .Named("track day");
}

// Each pill is hidden and shown on its own; the column around them is not hidden. Aligning to the
// start keeps each pill as wide as its own content.
Widget TopSpeedRecords(TopSpeedPistManager& manager) {
    return Column({Record("top speed", "speed", "topSpeed_hud_top", "km/h", manager.topSpeedRecordText,
                          manager.topSpeedPanel),
                   Record("0 to 100", "timer", "topSpeed_hud_oneTo100", "topSpeed_seconds", manager.oneTo100Text,
                          manager.oneTo100Panel)})
        .Named("track records")
        .At(anchor::topLeft)
        .Margin(theme::margin)
        .Gap(theme::gap)
        .AlignChildren(Align::Start)
        .PassThrough();
}

}  // namespace forecourt
