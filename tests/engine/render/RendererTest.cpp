/*
 * Renders small scenes offscreen and checks colours, shadows and triangle counts in the result.
 * The fixture starts the renderer with a camera at the origin; tests add meshes with Show or a
 * floor with LayFloor, call Draw, and read pixels through At, Hue and IsShadowed. Draw keeps only
 * the picture after its last frame, so a changed scene needs another Draw before it is examined.
 * Triangle counts take in what is drawn for shadows too, which tells whether something was really
 * skipped or merely cannot be seen.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Widget.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scenery.h"
#include "engine/render/Texture.h"
#include "engine/system/Window.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

// Used both as inks and as the channel bits that Hue puts together, so its results compare
// directly with them.
constexpr std::uint32_t red = 0xff0000, green = 0x00ff00, blue = 0x0000ff, white = 0xffffff;

SharedMesh Cube(std::uint32_t ink, float size = 1, Surface surface = Surface::Matte) {
    return MeshBuilder().Ink(ink, surface).Box(Vec3(-size / 2), Vec3(size / 2)).Build();
}

/// A camera at the origin that looks along z at nothing but black.
class Drawing : public testing::Test {
protected:
    Drawing() { Begin(); }

    // Kept apart from the constructor because a restart of the rig needs the renderer and the
    // camera set up anew.
    void Begin() {
        Renderer::Start(window);
        camera = rig.Root().AddChild("camera").Add<Camera>();
        camera->background = Rgb(0);
    }
    MeshRenderer& Show(SharedMesh mesh, Vec3 position) {
        return rig.Root().AddChild("thing", position).Add<MeshRenderer>(std::move(mesh));
    }
    /// Looks down at a white floor, with the sun 45 degrees up in the direction of -x.
    Scenery& LayFloor() {
        camera->GetNode().SetPosition({0, 9, -9}).LookAt({});
        // At this angle a thing 3 m up casts its shadow 3 m further along +x; the shadow tests
        // take their points from that.
        PerRun<Lighting>().sunDirection = {-1, 1, 0};
        Scenery& scenery = rig.Root().AddChild("floor").Add<Scenery>();
        scenery.Add(MeshBuilder().Ink(white, Surface::Ground).Flat(Vec2(-200), Vec2(200)).Build());
        return scenery;
    }
    void Draw(int frames = 1) {
        while (frames-- > 0) rig.Frame(App::Draw::Yes);
        picture = PerRun<Renderer>().ReadScreen();
    }
    Pixel At(Vec3 point) const {
        const IVec2 pixel = camera->WorldToScreenPoint(point);
        // A point off the screen reads the nearest edge pixel, so a test has to keep its points in
        // view.
        return picture.At(std::clamp(pixel.x, 0, picture.width - 1), std::clamp(pixel.y, 0, picture.height - 1));
    }
    /// Which channels are clearly on, as 0xRRGGBB.
    static std::uint32_t Hue(Pixel pixel) {
        return (pixel.r > 90 ? red : 0) | (pixel.g > 90 ? green : 0) | (pixel.b > 90 ? blue : 0);
    }
    // Meant for points on the white floor, where low red means shade. A dark object in front of
    // the point would count as well.
    bool IsShadowed(Vec3 point) const { return At(point).r < 190; }
    int Triangles() const { return PerRun<Renderer>().LastFrame().triangles; }

    Window window{{.size = {320, 180}, .isOffscreen = true}};
    Rig rig;
    Ref<Camera> camera;
    Image picture;
};

TEST_F(Drawing, RightIsRightUpIsUpAndOnlyFrontsShowAlsoAfterARestart) {
    // Made once and used in both runs, so a mesh has to stay drawable after the renderer has been
    // started again.
    const SharedMesh right = Cube(red);
    for (int run = 0; run < 2; ++run) {
        Show(right, {2, 0, 5});
        Show(Cube(green), {0, 2, 5});
        const SharedMesh sheet = MeshBuilder().Ink(blue).Wall(Vec2(-.5f), Vec2(.5f)).Build();
        Show(sheet, {0, 0, 5});
        // A wall faces +z, away from the camera. Scaling z by -1 turns it round, and the renderer
        // must reverse its winding to match.
        Show(sheet, {-2, 0, 5}).GetNode().SetLocalScale({1, 1, -1});
        Draw();
        // Two metres at five, with 60 degrees over 180 rows, are 62 pixels.
        EXPECT_EQ(Hue(picture.At(160 + 62, 90)), red);
        EXPECT_EQ(Hue(picture.At(160, 90 - 62)), green);
        EXPECT_EQ(Hue(picture.At(160, 90)), 0u) << "the back of a wall";
        EXPECT_EQ(Hue(picture.At(160 - 62, 90)), blue) << "the front of a mirrored wall";
        rig.Restart();
        Begin();
    }
}

TEST_F(Drawing, APosterCoversItsWallFarFromTheOrigin) {
    constexpr Vec3 wall{-133, 0, 590};
    MeshBuilder pen;
    // The green sheet lies just 3 mm before the red one, so a small error in depth this far out
    // would let red show through.
    pen.Ink(red).Wall(Vec2(-6), Vec2(6)).Ink(green).Wall(Vec2(-5), Vec2(5), .003f);
    Show(pen.Build(), wall);
    for (float x = -6; x <= 6; x += 1.3f) {
        camera->GetNode().SetPosition(wall + Vec3(x, 1, 25)).LookAt(wall);
        Draw();
        for (const Vec3& spot : {Vec3(-4, -4, 0), Vec3(4, -4, 0), Vec3(-4, 4, 0), Vec3(4, 4, 0)})
            ASSERT_EQ(Hue(At(wall + spot)), green) << "seen from x = " << x;
    }
}

TEST_F(Drawing, LettersAndPicturesReadTheRightWayRound) {
    Image corners(2, 2, {0, 0, 255, 255});
    corners.At(0, 0) = {255, 0, 0, 255};
    MeshBuilder pen;
    // The half turn makes the front face the camera and also swaps the sides: what the pen puts at
    // x = 2 appears at x = -2.
    pen.SetPlace(Place({}, 180)).Ink(green).Text("L", {2, 0, 0}, 3);
    pen.Ink(white, Surface::Picture).Wall({-3, -1}, {-1, 1});
    Show(pen.Build(), {0, 0, 5}).GetMaterial().SetTexture("_MainTexture", std::make_shared<Texture>(corners));
    Draw();
    EXPECT_EQ(Hue(At({-3, 1, 5})), green) << "the stem of the L";
    // The open corner of the L, where a mirrored letter would have its stem.
    EXPECT_EQ(Hue(At({-1, 1, 5})), 0u);
    // The one red pixel, at (0, 0), belongs at the top left as the viewer sees it.
    EXPECT_EQ(Hue(At({1.2f, .8f, 5})), red);
    EXPECT_EQ(Hue(At({2.8f, .8f, 5})), blue);
    EXPECT_EQ(Hue(At({1.2f, -.8f, 5})), blue);
}

TEST_F(Drawing, ShadowsFollowWhatMovesAndAreKeptForWhatStands) {
    // One cube belongs to the scenery and the other can move, so both ways of casting a shadow are
    // covered.
    LayFloor().Add(Cube(red), Place({0, 3, 3}));
    Node& crate = Show(Cube(red), {0, 3, 0}).GetNode();
    Draw();
    EXPECT_TRUE(IsShadowed({3, 0, 3}));
    EXPECT_TRUE(IsShadowed({3, 0, 0}));
    EXPECT_FALSE(IsShadowed({-3, 0, 0}));

    crate.SetPosition({0, 3, -3});
    Draw();
    EXPECT_TRUE(IsShadowed({3, 0, -3}));
    // The old place must be lit in the very first frame after the move.
    EXPECT_FALSE(IsShadowed({3, 0, 0}));

    Draw(30);
    EXPECT_TRUE(IsShadowed({3, 0, -3}));
    // The floor has 2 triangles and each cube 12. A shadow still being redrawn would raise the
    // count.
    EXPECT_EQ(Triangles(), 2 + 12 + 12) << "nothing is drawn for the shadows any more";

    crate.Destroy();
    // Unlike a move, a removal is given three frames to clear the kept shadow.
    Draw(3);
    EXPECT_FALSE(IsShadowed({3, 0, -3}));
}

TEST_F(Drawing, ADeformedThingThatStandsStillKeepsItsShadowAsItIsDeformed) {
    LayFloor();
    MeshBuilder pen;
    // At full weight the cube drops from 3 m to 1 m, so its shadow moves from x = 3 to x = 1 while
    // the node stays where it is.
    pen.Ink(red).Box(Vec3(-.5f), Vec3(.5f)).BlendShape([](const Vertex&) { return axis::down * 2.f; });
    MeshRenderer& crate = Show(pen.Build(), {0, 3, 0});
    crate.SetBlendShapeWeight(0, 100);
    Draw(30);
    EXPECT_TRUE(IsShadowed({1, 0, 0}));
    EXPECT_FALSE(IsShadowed({3, 0, 0}));
    EXPECT_EQ(Triangles(), 2 + 12) << "nothing is drawn for the shadows any more";

    crate.SetBlendShapeWeight(0, 0);
    Draw();
    // The new shadow has to be there at once, whereas the old one may linger until the check three
    // frames later.
    EXPECT_TRUE(IsShadowed({3, 0, 0}));
    Draw(3);
    EXPECT_FALSE(IsShadowed({1, 0, 0}));
}

TEST_F(Drawing, ShadowsFollowTheSunAndTheCamera) {
    Scenery& scenery = LayFloor();
    for (float x : {0.f, 120.f}) scenery.Add(Cube(red), Place({x, 3, 0}));
    for (int step = 0; step <= 20; ++step) {
        // The sun swings from -x over the top to +x in 21 frames, so the shadow ends up on the
        // other side, at x = -3.
        PerRun<Lighting>().sunDirection = {step / 10.f - 1, 1, 0};
        Draw();
    }
    Draw(3);
    EXPECT_TRUE(IsShadowed({-3, 0, 0}));
    EXPECT_FALSE(IsShadowed({3, 0, 0}));

    for (int x = 0; x <= 120; x += 4) {
        camera->GetNode().SetPosition({x, 9, -9});
        Draw();
    }
    // The second cube stands at 120 and was far out of view at first; its shadow falls 3 m towards
    // -x.
    EXPECT_TRUE(IsShadowed({117, 0, 0}));

    // This level draws no shadows. Tests that count triangles choose it so that the visible meshes
    // alone are counted.
    Graphics::SetQualityLevel(3);
    Draw();
    EXPECT_FALSE(IsShadowed({117, 0, 0}));
}

TEST_F(Drawing, WhatIsOutOfViewTooFarOrMaskedIsNotDrawn) {
    Graphics::SetQualityLevel(3);
    // From 40 m on the green cube stands in for the red one, so the colour tells which detail
    // level was drawn.
    MeshRenderer& thing = Show(Cube(red, 4), {}).AddDetailLevel(Cube(green, 4), 40);
    camera->layerCullDistances[7] = 50;
    camera->cullingMask = ~MaskOf(9);
    const struct {
        float z;
        int layer;
        std::uint32_t seen;
    } cases[] = {{10, 0, red}, {-10, 0, 0}, {60, 0, green}, {60, 7, 0}, {45, 7, green}, {10, 9, 0}};
    for (const auto& [z, layer, seen] : cases) {
        thing.GetNode().SetLayer(layer).SetPosition({0, 0, z});
        Draw();
        EXPECT_EQ(Hue(picture.At(160, 90)), seen) << z << " m, layer " << layer;
        // A black pixel could also mean drawn but hidden; a count of 0 proves that it was skipped.
        EXPECT_EQ(Triangles(), seen ? 12 : 0) << z << " m, layer " << layer;
    }
}

TEST_F(Drawing, AnInsideShowsOnlyFromWithinItsBoxes) {
    Graphics::SetQualityLevel(3);
    Scenery& scenery = rig.Root().AddChild("hall", {50, 0, 0}).Add<Scenery>();
    // The boxes are in the space of the scenery, not of the prop. With the hall at x = 50 they lie
    // round the camera's path, at z from -1 to 1 and from 2 to 4, and the gap between them must
    // hide the prop.
    scenery.Add(Prop{.near = Cube(red, 4), .seenFrom = {{{-52, -1, -1}, {-48, 1, 1}}, {{-51, -1, 2}, {-49, 1, 4}}}},
                Place({-50, 0, 10}));
    const struct {
        float z;
        std::uint32_t seen;
    } cases[] = {{0, red}, {3, red}, {1.5f, 0}, {5, 0}};
    for (const auto& [z, seen] : cases) {
        camera->GetNode().SetPosition({0, 0, z});
        Draw();
        EXPECT_EQ(Hue(picture.At(160, 90)), seen) << z << " m";
        EXPECT_EQ(Triangles(), seen ? 12 : 0) << z << " m";
    }
}

TEST_F(Drawing, HeldThingsShowInFrontOfWallsAndOutlinesRoundTheirWholeTree) {
    camera->overlayLayers = MaskOf(5);
    Show(Cube(blue, 2), {0, 0, 4});
    // Further away than the blue cube, so it can show only because its layer is drawn over the
    // world.
    Show(Cube(red, .5f), {0, 0, 6}).GetNode().SetLayer(5);
    Node& parent = rig.Root().AddChild("parent", {4, 0, 6});
    parent.AddChild("child").Add<MeshRenderer>(MeshBuilder().Ink(blue).Box({-1, -1, 0}, {1, 1, .01f}).Build());
    Outline& outline = parent.Add<Outline>();
    outline.color = Rgb(green);
    const auto greenInColumn = [&] {
        int count = 0;
        for (int y = 0; y < picture.height; ++y) count += Hue(picture.At(264, y)) == green;
        return count;
    };
    Draw();
    EXPECT_EQ(Hue(picture.At(160, 90)), red);
    EXPECT_EQ(Hue(At({4, 0, 6})), blue);
    // Column 264 runs through the middle of the sheet, as 156 x 4 / 6 = 104 pixels right of the
    // centre. It crosses the outline once above and once below, one pixel each.
    EXPECT_EQ(greenInColumn(), 2);
    outline.SetEnabled(false);
    Draw();
    EXPECT_EQ(greenInColumn(), 0);
}

TEST_F(Drawing, AScreenHeldBeforeTheCameraShowsOverItsHeldCase) {
    camera->overlayLayers = MaskOf(5);
    Show(Cube(blue, 2), {0, 0, 4});
    Show(MeshBuilder().Ink(red).Box({-.2f, -.2f, 0}, {.2f, .2f, .01f}).Build(), {0, 0, .6f}).GetNode().SetLayer(5);
    Node& screen = rig.Root().AddChild("screen", {0, 0, .59f}, 180).SetLayer(5);
    // A screen 0.3 m wide reaches about 40 pixels from the centre and the case about 52, so the
    // probe at 50 hits the case alone.
    Canvas& canvas = screen.Add<Canvas>(Vec2(100), .3f);
    Mount(canvas, Stack().At(anchor::whole).Background(Rgb(green)));
    Draw();
    EXPECT_EQ(Hue(picture.At(160, 90)), red) << "drawn with the world, behind the case";
    canvas.isHeld = true;
    Draw();
    EXPECT_EQ(Hue(picture.At(160, 90)), green);
    EXPECT_EQ(Hue(picture.At(160 + 50, 90)), red) << "the case round the screen";
}

TEST_F(Drawing, EachSlotTakesItsOwnMaterial) {
    MeshBuilder pen;
    for (int slot = 0; slot < 3; ++slot)
        pen.Slot(slot).Ink(white, Surface::Paint).Box({slot * 2 - 3, -1, 0}, {slot * 2 - 1, 1, 1});
    MeshRenderer& panels = Show(pen.Build(), {0, 0, 5});
    panels.GetMaterial(0).SetColor("_Color", Rgb(red));
    panels.GetMaterial(1).SetFloat("_DirtyStrength", 1);
    Draw();
    EXPECT_EQ(Hue(At({-2, 0, 5})), red);
    // Dirt darkens the middle panel alone. The last one has to stay bright, or a change to one
    // slot has leaked into another.
    EXPECT_LT(At({0, 0, 5}).b, 150);
    EXPECT_GT(At({2, 0, 5}).b, 200);
}

TEST_F(Drawing, PoolsShineOnlyAtNightAndRoomsAndLightsAlways) {
    LayFloor().AddLightPool(Place({-6, 0, 0}), Vec2(1), 1, Rgb(red));
    Light& light = rig.Root().AddChild("torch", {6, 1, 0}).Add<Light>();
    light.color = Rgb(green);
    light.range = 4;
    Show(Cube(white), {0, .5f, 0}).GetNode().Add<RoomLight>(Bounds::Around({}, Vec3(3)));
    Draw();
    // By day the pool must not stand out from plain floor 4 m away, which is out of the torch's
    // reach too.
    EXPECT_NEAR(At({-6, 0, 0}).r, At({-6, 0, 4}).r, 12);
    // Replaces all the lighting at once, including the sun direction from LayFloor.
    PerRun<Lighting>() = Lighting::Night();
    Draw();
    EXPECT_GT(At({-6, 0, 0}).r, At({-6, 0, 4}).r + 100);
    EXPECT_GT(At({6, 0, 0}).g, At({-6, 0, 4}).g + 80);
    EXPECT_GT(At({0, .5f, -.5f}).r, 180);
}

TEST_F(Drawing, JointsAndBlendShapesMoveTheirVertices) {
    MeshBuilder pen;
    pen.Ink(red).Box(Vec3(-.5f), Vec3(.5f)).BlendShape([](const Vertex&) { return axis::down * 2.f; });
    // The blend shape above covers what was drawn before it, so this box follows its joint but not
    // the shape.
    pen.Joint(1).Ink(green).Box({1.5f, -.5f, -.5f}, {2.5f, .5f, .5f});
    MeshRenderer& figure = Show(pen.Build(), {0, 0, 6});
    Node& arm = figure.GetNode().AddChild("arm");
    // The position in the list is the joint number: the red box hangs on the figure itself and the
    // green one on the arm.
    figure.SetJoints({&figure.GetNode(), &arm});
    Draw();
    EXPECT_EQ(Hue(At({2, 0, 6})), green);
    arm.SetLocalEuler({0, 0, 90});
    figure.SetBlendShapeWeight(0, 100);
    Draw();
    // A quarter turn about z carries the green box from (2, 0) to (0, 2), while the shape lowers
    // the red one by 2.
    EXPECT_EQ(Hue(At({0, 2, 6})), green);
    EXPECT_EQ(Hue(At({0, -2, 6})), red);
    EXPECT_EQ(Hue(At({2, 0, 6})) | Hue(At({0, 0, 6})), 0u);
}

TEST_F(Drawing, LinesAndParticlesShowAndTheBlurSoftensEdges) {
    LineRenderer& line = rig.Root().AddChild("line").Add<LineRenderer>();
    line.points = {{-2, -2, 4}, {-2, -2, 8}};
    line.width = 1;
    line.color = Rgb(green);
    rig.Root()
        .AddChild("puff", {2, 0, 5})
        .Add<ParticleEmitter>(
            ParticleStyle{.speed = 0, .startSize = 1, .endSize = 1, .startColor = Rgb(red), .endColor = Rgb(red)})
        .Emit(1);
    Show(Cube(blue), {0, 0, 5});
    Draw();
    EXPECT_EQ(Hue(At({-2, -2, 6})), green);
    EXPECT_EQ(Hue(At({2, 0, 5})), red);
    // Just above the cube's front edge, 0.05 m at a distance of 4.5 m, which is under two pixels:
    // black when sharp, bluish once blurred.
    EXPECT_EQ(At({0, .55f, 4.5f}).b, 0);
    Graphics::SetBlurred(true);
    Draw();
    EXPECT_GT(At({0, .55f, 4.5f}).b, 10);
}

TEST_F(Drawing, APhotographLeavesTheScreenAlone) {
    Show(Cube(red), {0, 0, 5});
    Show(Cube(green), {0, 1, -5});
    Camera& other = rig.Root().AddChild("other", {}, 180).Add<Camera>();
    other.onScreen = false;
    other.background = Color{0, 0, 0, 0};
    Image photo;
    // The photograph is taken in the middle of a frame, so the renderer has to return to the
    // screen afterwards.
    camera->afterRender.Add([&] { photo = PerRun<Renderer>().Photograph(other, {40, 60}); });
    Draw();
    EXPECT_EQ(Hue(picture.At(160, 90)), red);
    // The green cube is 1 m up and 5 m off, about 10 rows above the middle of the 60. Row 41 lies
    // as far below it and would be green if the photo were upside down.
    EXPECT_EQ(Hue(photo.At(20, 19)), green);
    EXPECT_EQ(photo.At(20, 41).a, 0);
}

}  // namespace
}  // namespace forecourt
