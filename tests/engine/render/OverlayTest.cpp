/*
 * Paints shapes, textures and signs into an offscreen window and judges them by the pixels read
 * back. Draw subscribes a paint function for a single frame and keeps the picture, which RedAt and
 * PaintedArea then examine. Since the paint is red on black, the red channel alone tells how much
 * of a pixel is covered. Each Draw replaces the previous picture.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlays.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/system/Window.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// Paints in red on black.
class Painting : public testing::Test {
protected:
    static constexpr Color red = Rgb(0xff0000);

    Painting() { Renderer::Start(window); }

    void Draw(std::function<void(Overlays&)> paint) {
        // Kept for this call only, so the paint of one Draw does not pile up on that of the next.
        const Subscription painting = PerRun<Overlays>().collecting.Subscribe(std::move(paint));
        rig.Frame(App::Draw::Yes);
        picture = PerRun<Renderer>().ReadScreen();
    }
    int RedAt(int x, int y) const { return picture.At(x, y).r; }
    /// In pixels.
    float PaintedArea() const {
        float area = 0;
        // Soft edges and see-through paint count by their share, so a pixel at 60% adds 0.6. One
        // painted twice at 60% would add 0.84, which is how overlapping pieces show up.
        for (const Pixel pixel : picture.pixels) area += pixel.r / 255.f;
        return area;
    }

    Window window{{.size = {320, 180}, .isOffscreen = true}};
    Rig rig;
    Image picture;
};

TEST_F(Painting, ShapesCoverTheirAreaOnceAndOnTheRightSide) {
    // Covers x from 100 to 200 and y from 40 to 140, with y counting downwards.
    const Rect rect = Rect::At({100, 40}, {100, 100});
    const struct {
        const char* name;
        std::function<void(Overlay&)> paint;
        // The glass loses what a 40-pixel corner cuts from its square, 1600 x (1 - pi / 4) = 343,
        // and shows the rest at 60%: about 5,794. The border lies inside the rect, so it covers
        // 100² less 90², which is 1,900.
        float area;
        // Chosen close to the edge or on the side that a wrong direction would paint. The bar
        // fills the lowest 30 rows, so it starts at y = 110, between 109 and 111.
        IVec2 inside, outside;
    } cases[] = {{"glass with one round corner",
                  [&](Overlay& o) { o.Box(rect, {.color = red.WithAlpha(0.6f), .corners = {0, 40, 0, 0}}); },
                  0.6f * (10'000 - 1600 * (1 - pi / 4)),
                  {100, 40},
                  {198, 42}},
                 {"border",
                  [&](Overlay& o) { o.Box(rect, {.color = Rgb(0, 0), .borderWidth = 5, .borderColor = red}); },
                  10'000 - 8100,
                  {104, 90},
                  {105, 90}},
                 {"bar",
                  [&](Overlay& o) { o.Box(rect, {.color = red, .fill = {.amount = 0.3f, .towards = Towards::Up}}); },
                  3000,
                  {150, 111},
                  {150, 109}},
                 {"sweep",
                  [&](Overlay& o) { o.Box(rect, {.color = red, .fill = {0.75f, Fill::Kind::Radial}}); },
                  7500,
                  {120, 120},
                  {120, 60}},
                 {"sector",
                  [&](Overlay& o) { o.Arc({rect.Centre(), 30, 50, 90, 90}, red); },
                  pi * (2500 - 900) / 4,
                  {178, 118},
                  {178, 62}},
                 {"clipped line",
                  [&](Overlay& o) {
                      // Must come before the line it is to cut. The line rises by 1 in 6, so its
                      // slice between x = 100 and 200 is 10 x hypot(1, 1/6) high and 100 wide.
                      o.Clip(rect);
                      o.Line({0, 65}, {300, 115}, 10, red);
                  },
                  1000 * std::hypot(1.f, 1 / 6.f),
                  {101, 82},
                  {98, 82}}};
    for (const auto& [name, paint, area, inside, outside] : cases) {
        Draw([&](Overlays& overlays) { paint(overlays.screen); });
        EXPECT_NEAR(PaintedArea(), area, area * 0.005f) << name;
        EXPECT_GT(RedAt(inside.x, inside.y), 128) << name;
        EXPECT_EQ(RedAt(outside.x, outside.y), 0) << name;
    }
}

TEST_F(Painting, ChangesToATextureReachTheScreen) {
    const auto texture =
        std::make_shared<Texture>(Image(4, 4), Texture::Sampling{.hasMipmaps = false, .isSmooth = false});
    const auto show = [&](Overlays& overlays) { overlays.screen.Box({{0, 0}, {40, 40}}, {.texture = texture}); };
    Draw(show);
    // The first Draw has already shown the texture, so both writes have to reach one in use. Each
    // texel covers 10 x 10 pixels, and without smoothing two of them make exactly 200.
    for (const IVec2& corner : {IVec2(0, 3), IVec2(2, 1)}) texture->Write(corner, Image(1, 1, {255, 0, 0, 255}));
    Draw(show);
    EXPECT_EQ(PaintedArea(), 200);
    EXPECT_EQ(RedAt(25, 15), 255);

    // The new image differs in size as well, so overwriting the old texels would not do.
    texture->SetImage(Image(2, 8, {255, 0, 0, 255}));
    Draw(show);
    EXPECT_EQ(PaintedArea(), 1600);
}

TEST_F(Painting, SignsHideBehindWallsAndCostNothingOutOfSight) {
    rig.Root().AddChild("camera").Add<Camera>().background = Rgb(0);
    // A black wall that stands before the right half of the sign only, so pixel 140 stays clear
    // and pixel 180 lies behind it.
    rig.Root().AddChild("wall").Add<MeshRenderer>(
        MeshBuilder().Ink(0, Surface::Matte).Box({0, -5, 3}, {5, 5, 4}).Build());
    const Rect extent = Rect::Around({}, {4, 2});
    for (const bool isDepthTested : {true, false}) {
        Draw([&](Overlays& overlays) {
            // A sign behind the camera yields nothing to paint on, so a caller has to test the
            // result. The next line may skip that, as its sign is in view.
            EXPECT_FALSE(overlays.AddToWorld(Compose({0, 0, -5}), extent));
            overlays.AddToWorld(Compose({0, 0, 5}), extent, isDepthTested)->Box(extent, {.color = red});
        });
        EXPECT_EQ(RedAt(140, 90), 255);
        EXPECT_EQ(RedAt(180, 90) == 255, !isDepthTested);
    }
}

}  // namespace
}  // namespace forecourt
