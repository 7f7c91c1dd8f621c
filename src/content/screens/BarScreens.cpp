/*
 * Builds what the bar lays over the view: the beer gauge with its drink button, the control to
 * stand up, and the dark edges of a drunk's sight. All of them start hidden, and the bound fields
 * or the caller's own handle are used to show them. The vignette is painted by a plain function
 * that keeps no state.
 */
#include "content/screens/BarScreens.h"

#include "content/screens/Theme.h"
#include "content/screens/TouchControls.h"
#include "engine/canvas/Picture.h"
#include "engine/render/Overlay.h"
#include "game/bar/BeerHand.h"
#include "game/bar/DrunkManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// Dark towards each edge of the screen, the corners darkest, clear in the middle: a wide, faint band under a narrow,
/// dark one along each side.
void PaintVignette(Overlay& overlay, const Rect& screen) {
    // Both ends share one colour and differ only in alpha, so the fade does not shift in hue.
    constexpr Color shade = Rgb(0x0c0408, .8f), clear = Rgb(0x0c0408, 0);
    const Vec2 size = screen.Size();
    // The reaches are shares of the screen: at 1920 by 1080 the wide bands are about 806 by 454,
    // the narrow ones 307 by 173. Below .5, opposite bands never meet and the middle stays clear.
    // Strips overlap in the corners, which darkens them.
    for (const float reach : {.42f, .16f}) {
        const Vec2 band = size * reach;
        const auto strip = [&](Rect rect, Towards inwards) {
            overlay.Box(rect, {.color = shade, .endColor = clear, .gradient = inwards});
        };
        strip({screen.min, {screen.max.x, screen.min.y + band.y}}, Towards::Down);
        strip({{screen.min.x, screen.max.y - band.y}, screen.max}, Towards::Up);
        strip({screen.min, {screen.min.x + band.x, screen.max.y}}, Towards::Right);
        strip({{screen.max.x - band.x, screen.min.y}, screen.max}, Towards::Left);
    }
}

}  // namespace

// The gauge is bound to the beer and the button to the UI manager, so each is shown by its own
// owner. The surrounding stack fills the screen and must let touches through.
Widget BeerControls(UI_Manager& ui, BeerHand& beer) {
    return Stack(
               {
                   Pill({Glyph("sports_bar", theme::action), Bar(theme::action).Size(220, 14).Bind(beer.beerValueFill)})
                       .Named("beer gauge")
                       .At(anchor::bottom)
                       .Margin(theme::margin)
                       .PassThrough()
                       .Hidden()
                       .Bind(beer.gauge),
                   HandItemButton("sports_bar")
                       .Named("drink")
                       .Background(theme::action)
                       .OnHold([&beer](bool held) { beer.ButtonValue(held); })
                       .Hidden()
                       .Bind(ui._BeerButton),
               })
        .At(anchor::whole)
        .PassThrough();
}

Widget StandUpButton(Callback standUp) {
    return SecondaryButton("directions_walk", "ui_stand_up", std::move(standUp))
        .Named("stand up")
        .At(anchor::bottom)
        .Margin(theme::margin)
        .Hidden();
}

// Covers the whole screen, so without PassThrough it would catch the input meant for what lies
// beneath.
Widget DrunkVignette(DrunkManager& drunk) {
    return Stack()
        .Named("drunk vignette")
        .At(anchor::whole)
        .Bleeding()
        .Painted(PaintVignette)
        .PassThrough()
        .Hidden()
        .Bind(drunk.vignette);
}

}  // namespace forecourt
