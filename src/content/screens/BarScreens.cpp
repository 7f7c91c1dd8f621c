#include "content/screens/BarScreens.h"

#include <cmath>

#include "content/screens/Theme.h"
#include "engine/canvas/Picture.h"
#include "engine/render/Texture.h"
#include "game/bar/BeerHand.h"
#include "game/bar/DrunkManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// Clear in the middle and dark towards the edges, the corners darkest; stretched over the whole screen.
TexturePtr Vignette() {
    constexpr int side = 128;
    constexpr float clearTo = .45f, darkFrom = 1.15f;
    constexpr Pixel shade{22, 8, 14, 0};
    Image image(side, side, shade);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vec2 fromMiddle = (Vec2(x, y) + .5f) / static_cast<float>(side) * 2.f - 1.f;
            const float reach = std::clamp((glm::length(fromMiddle) - clearTo) / (darkFrom - clearTo), 0.f, 1.f);
            image.At(x, y).a = static_cast<std::uint8_t>(255 * reach * reach * (3 - 2 * reach));
        }
    return std::make_shared<Texture>(std::move(image));
}

}  // namespace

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
                   HudButton("sports_bar")
                       .Named("drink")
                       .Background(theme::action)
                       .OnHold([&beer](bool held) { beer.ButtonValue(held); })
                       .At(anchor::bottomRight)
                       .Margin({theme::margin, 200})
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

Widget DrunkVignette(DrunkManager& drunk) {
    return PictureOf(Vignette())
        .Named("drunk vignette")
        .At(anchor::whole)
        .With<Picture>([](Picture& picture) { picture.fit = Picture::Fit::Stretch; })
        .Bleeding()
        .PassThrough()
        .Hidden()
        .Bind(drunk.vignette);
}

}  // namespace forecourt
