/*
 * Builds a round menu out of two parallel lists and a middle disc. Wheel makes the same number of
 * sectors and pivots, and each adds its picture or element to the menu's list, so that entry i of
 * buttonImages and entry i of pivots belong together. The middle binds the labels for the title
 * and the description. CircleMenuScreen sets the menu's colours before it builds the wheel,
 * because a sector takes its first colour from the menu. The towing fee's dialog lies in the same
 * root, hidden on its own.
 */
#include "content/screens/CircleMenuScreen.h"

#include <fmt/core.h>

#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Symbol.h"
#include "game/core/KellHelper.h"
#include "game/ui/CircleMenu.h"

namespace forecourt {
namespace {

/// Enough for the hand items and for a car's wheel.
constexpr int preparedSectors = 8;
constexpr float diameter = 700, ringWidth = 220, iconSize = 60, rimWidth = 7;
// 700 / 2 - 220 leaves a hole of radius 130. Middle sizes its disc and its text from this, so a
// change of diameter or ring width carries over to them.
constexpr float holeRadius = diameter / 2 - ringWidth;

/// A lighter edge along the outside of its sector, which shows only on a free one.
Widget Rim(Picture& sector) {
    // The painter runs later than this call, so it keeps a Ref that it can test before it reads
    // the fill.
    Ref<Picture> owner = sector;
    return Stack().Named("rim").At(anchor::whole).PassThrough().Painted([owner](Overlay& overlay, const Rect& rect) {
        if (!owner) return;
        const float radius = std::min(rect.Size().x, rect.Size().y) / 2;
        // The sweep follows the sector's current fill at each painting: a fill of .1 gives 36
        // degrees. The rim lies inside the outer edge, from radius - 7 to radius.
        overlay.Arc({.centre = rect.Centre(),
                     .innerRadius = radius - rimWidth,
                     .outerRadius = radius,
                     .sweepDegrees = 360 * owner->GetFill()},
                    Color(1, 1, 1, .16f));
    });
}

Widget Sector(CircleMenu& menu) {
    return Filled(menu.defColor, {.amount = .1f})
        .Named("sector")
        .At(anchor::whole)
        .PassThrough()
        .With<Picture>([&menu](Picture& sector) {
            // Must be the same width that holeRadius is worked out from, or the middle disc no
            // longer fits the ring's hole.
            sector.ringWidth = ringWidth;
            sector.hasRoundEnds = false;
            Mount(sector, Rim(sector));
            menu.buttonImages.emplace_back(sector);
        });
}

/// A sector's middle: turned to it, and holding its upright icon at the ring's middle and a lock under it.
Widget Pivot(CircleMenu& menu, int index) {
    // The icon's offset is 220 / 2 - 60 / 2 - 12 = 68 and the lock's is 68 + 60 + 4 = 132. The
    // lock is placed 16 lower still, at 148, because the icon's box is 16 larger than the icon and
    // reaches from 68 to 144.
    constexpr float iconFromTop = ringWidth / 2 - iconSize / 2 - 12, lockFromTop = iconFromTop + iconSize + 4;
    return Stack({
                     Stack({Icon("circle", iconSize)})
                         .Named(fmt::format("sector {}", index))
                         .Size(iconSize + 16)
                         .At(anchor::top, {0, iconFromTop}),
                     Stack({Icon("lock", 22).Tinted(theme::text)})
                         .Named("locked")
                         .Size(36)
                         .Rounded(theme::fullyRound)
                         .Background(theme::ink)
                         .Border(2, theme::raised)
                         .At(anchor::top, {0, lockFromTop + 16})
                         .PassThrough()
                         .Hidden(),
                 })
        .At(anchor::whole)
        .With<Element>([&menu](Element& pivot) { menu.pivots.emplace_back(pivot); });
}

Widget Middle(CircleMenu& menu) {
    // 130 * 1.6 = 208, which fits within the disc below, 2 * (130 - 14) = 232 across. The 14 is
    // the gap between the disc and the ring.
    constexpr float textWidth = holeRadius * 1.6f;
    return Stack({
                     Column({
                                Heading().TextAligned(TextAlign::Centre).Named("wheel title").Bind(menu.titleText),
                                QuietText()
                                    .FontSize(theme::smallSize)
                                    .TextAligned(TextAlign::Centre)
                                    .MaxWidth(textWidth)
                                    .Named("wheel description")
                                    .Bind(menu.descText),
                            })
                         .Gap(6)
                         .AlignChildren(Align::Centre)
                         .At(anchor::centre)
                         .Width(textWidth),
                 })
        .Size(2 * (holeRadius - 14))
        .At(anchor::centre)
        .Rounded(theme::fullyRound)
        .Background(Rgb(0x16202E, .78f))
        .Border(2, Color(1, 1, 1, .08f))
        .PassThrough();
}

Widget Wheel(CircleMenu& menu) {
    Widgets sectors, pivots;
    // One sector and one pivot a turn keeps the two lists equally long and in step.
    for (int i = 0; i < preparedSectors; ++i) {
        sectors.push_back(Sector(menu));
        pivots.push_back(Pivot(menu, i));
    }
    return Stack({
                     Stack(std::move(sectors)).Named("sectors").At(anchor::whole).PassThrough(),
                     Stack(std::move(pivots)).Named("icons").At(anchor::whole),
                     Middle(menu),
                 })
        .Named("wheel")
        .Size(diameter)
        .At(anchor::centre)
        .EasingIn({.scale = .9f});
}

Widget TowingFee(CircleMenu& menu) {
    // The amount is read once, while the dialog is built, and the cast drops any fraction.
    const std::string fee = KellHelper::GetFormatWithDollar(static_cast<int>(menu.toeFee));
    return Dialog("circleMenu_towTitle",
                  {
                      BodyText("circleMenu_towText"),
                      ButtonRow({
                          PrimaryButton("payments", Literal(fee), [&] { menu.ToeYes(false); }).Named("pay fee"),
                          VideoButton("circleMenu_towVideo", [&] { menu.ToeRewarded(); }).Named("watch for fee"),
                      }),
                  },
                  [&] { menu.toeRewardedPanel->SetActive(false); })
        .Named("towing fee")
        .PopUp()
        .Hidden()
        .Bind(menu.toeRewardedPanel);
}

}  // namespace

Widget CircleMenuScreen(CircleMenu& menu) {
    // These come before Wheel, since Sector reads defColor as it is built. The handlers made below
    // hold the menu by reference, so it must outlive the widgets.
    menu.showCursor = true;
    menu.defColor = Rgb(0x1B2738, .94f);
    menu.selectedColor = Rgb(0xE8892B, .96f);
    menu.lockColor = Rgb(0x414B59, .9f);
    menu.lockIconColor = Rgb(0x98A2B0);
    menu.textDefColor = theme::text;
    menu.textLockColor = theme::quiet;
    return Stack({Wheel(menu), TowingFee(menu)})
        .Named("item wheel")
        .At(anchor::whole)
        .Background(Rgb(0x0A101A, .28f))
        .Bleeding()
        .With<Element>([](Element& root) { root.catches = Element::Catch::Everywhere; })
        .Unfocusable()
        .OnCancel(PadGoesBack)
        .Hidden();
}

}  // namespace forecourt
