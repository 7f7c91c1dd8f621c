/*
 * Draws each frame into an off-screen target, copies it to the window and presents it. DrawWorld
 * serves both the main view and photographs: solid things and sky, then contact shadows, lines and
 * signs, then see-through things, halos and particles, and last what is held before the camera.
 * The painters share one GL state, so BeginSolid and BeginBlending have to mark every change of
 * pass. Outlines, blur and the interface are added to the main view only, after the world.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/GroundMap.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshPainter.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SunShadows.h"
#include "engine/render/TextureUploads.h"
#include "engine/system/Window.h"

namespace forecourt {
namespace {

struct Quality {
    /// 0 for no shadows.
    float shadowRadius;
    /// Scales the distances at which things get coarser or vanish.
    float detail;
    // Allows multisampling and the larger number of shadow taps; Samples() has the last word.
    bool isSmooth = false;
};
// Best first, indexed by `Graphics::QualityLevel()`; the last level draws no shadows and halves
// the distances.
constexpr Quality qualities[Graphics::qualityLevels] = {{46, 1, true}, {40, .85f}, {30, .7f}, {0, .5f}};

constexpr int smoothSamples = 4, smoothShadowTaps = 4;
constexpr float heldNearClip = .02f, heldFarClip = 20;

// Needs a current GL context. The marks are looked for anywhere in the name, since drivers add
// versions and hardware details around them.
bool IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](std::string_view mark) { return name.find(mark) != name.npos; });
}

// The state that every pass starts from. It also has to precede a clear, because glClear leaves
// the depth buffer alone while depth writing is off.
void BeginSolid() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
}

/// `source` is `GL_SRC_ALPHA` for straight colours and `GL_ONE` for premultiplied ones.
void BeginBlending(GLenum source) {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha always takes GL_ONE for its source, so that the target adds up coverage:
    // half-transparent over empty leaves 0.5, where GL_SRC_ALPHA would leave 0.25.
    glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Clear(const gl::Target& target, Color color) {
    target.Use();
    // Premultiplied like everything blended on top, so that a see-through background comes out
    // right in Straightened.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// Blending leaves colours multiplied by their alpha; an `Image` has them as they are.
Image Straightened(Image image) {
    // An alpha of 0 has no colour to recover and 255 needs no change. A channel of 64 at alpha 128
    // becomes 64 * 255 / 128 = 127; the cap catches channels brighter than their alpha, such as
    // 200 at 100.
    for (Pixel& pixel : image.pixels)
        if (pixel.a > 0 && pixel.a < 255)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.a, 255));
    return image;
}

/// On a full screen the world may be drawn with fewer rows than the display has.
IVec2 WorldSize(const Screen& screen) {
    const int rows = screen.mode.resolution.y;
    // Multiplies before dividing to stay exact in integers: 720 rows on a display of 2560 by 1440
    // give 1280 by 720.
    return screen.mode.isFullScreen && rows > 0 && rows < screen.size.y ? screen.size * rows / screen.size.y
                                                                        : screen.size;
}

}  // namespace

/// Everything that lives on the graphics card, and the order in which it is used.
class Renderer::Painters {
public:
    Painters(IVec2 size, bool maySmooth) : maySmooth(maySmooth) {
        // The target exists from the start, so ReadScreen has something to read even before the
        // first frame.
        Clear(gl::Fit(screen, {size}), Rgb(0));
        FollowQuality();
    }

    void DrawScreen(const Screen& shown);
    Image Photograph(const Camera& camera, IVec2 size);

    MeshUploads uploads;
    std::optional<gl::Target> screen;

private:
    static Quality Level();
    // 0 means no multisampling, and DrawWorld then draws straight into its result.
    int Samples() const { return maySmooth && Level().isSmooth ? smoothSamples : 0; }
    void FollowQuality();
    void DrawMainView(Camera& camera, const Screen& shown);
    /// Leaves it in `result`, by way of `sampled` when it is multisampled.
    void DrawWorld(const Shot& shot, const Overlays& flat, const gl::Target& result,
                   std::optional<gl::Target>& sampled);
    void DrawHeld(Shot shot, const Overlays& flat);

    bool maySmooth;
    // Has to be declared before `overlays`, which keeps a reference to it: members are made in
    // this order and destroyed in reverse.
    TextureUploads textures;
    OverlayPainter overlays{textures};
    SunShadows shadows{uploads};
    GroundMap groundMap;
    std::optional<MeshPainter> meshes;
    SpritePainter sprites{uploads};
    ScreenEffects effects;
    std::optional<gl::Target> sampledScreen, smallScreen;
};

// Worked out anew at each call, so a changed setting counts from the next frame on. The separate
// switches can only take away from what the level grants.
Quality Renderer::Painters::Level() {
    Quality level = qualities[Graphics::QualityLevel()];
    if (!Graphics::AllowsShadows()) level.shadowRadius = 0;
    level.isSmooth &= Graphics::AllowsMultisampling();
    return level;
}

void Renderer::Painters::FollowQuality() {
    const int shadowTaps = Level().shadowRadius == 0 ? 0 : Samples() > 0 ? smoothShadowTaps : 1;
    // Only the number of shadow taps is built into `meshes`. Going from the second level to the
    // third keeps it at 1 and rebuilds nothing.
    if (meshes && meshes->ShadowTaps() == shadowTaps) return;
    meshes.emplace(uploads, textures, shadowTaps);
    // A single pixel will do, but with the sample count of the real target. Each warm-up below
    // runs under the blending state that its pass has in DrawWorld.
    const gl::Target scratch({{1, 1}, true, Samples()});
    scratch.Use();
    BeginSolid();
    meshes->WarmUpSolid(shadows, groundMap);
    BeginBlending(GL_SRC_ALPHA);
    meshes->WarmUpSeeThrough();
    BeginBlending(GL_ONE);
    meshes->WarmUpHalos();
    sprites.WarmUp();
    BeginSolid();
    glDisable(GL_DEPTH_TEST);
    effects.WarmUp(*meshes, gl::Target({{16, 9}}));
}

void Renderer::Painters::DrawScreen(const Screen& shown) {
    FollowQuality();
    uploads.BeginFrame();
    textures.Sweep();
    BeginSolid();
    const gl::Target& target = gl::Fit(screen, {shown.size});
    if (Camera* camera = Camera::Main()) {
        DrawMainView(*camera, shown);
    } else {
        // The interface is still collected when there is no camera, and appears over black.
        PerRun<Overlays>().Collect({{}, shown.size});
        Clear(target, Rgb(0));
    }
    // Drawing the main view binds other targets, so the screen has to be bound again for the
    // interface.
    target.Use();
    overlays.PaintScreen(PerRun<Overlays>());
}

void Renderer::Painters::DrawMainView(Camera& camera, const Screen& shown) {
    const Shot shot(camera, WorldSize(shown), Level().detail);
    // Takes the size of the display, not of the shot, because the interface is painted at full
    // resolution even when the world has fewer rows.
    PerRun<Overlays>().Collect({shot.worldToClip, shown.size});
    BeginSolid();
    if (Level().shadowRadius > 0) shadows.Update(shot, PerRun<Lighting>().sunDirection, Level().shadowRadius);

    const gl::Target& picture = shot.size == shown.size ? *screen : gl::Fit(smallScreen, {shot.size});
    DrawWorld(shot, PerRun<Overlays>(), picture, sampledScreen);
    glDisable(GL_DEPTH_TEST);
    effects.DrawOutlines(shot, *meshes, picture);
    if (Graphics::IsBlurred()) effects.Blur(picture);
    if (&picture != &*screen) picture.CopyTo(*screen);
    // Raised once the picture is in `screen` but before the interface is painted, which is what
    // lets ReadScreen return the bare world here.
    camera.afterRender();
}

void Renderer::Painters::DrawWorld(const Shot& shot, const Overlays& flat, const gl::Target& result,
                                   std::optional<gl::Target>& sampled) {
    const Lighting& lighting = PerRun<Lighting>();
    const std::vector<Subject> subjects = shot.Gather(shot.WorldLayers(), shot.frustum);
    BeginSolid();
    groundMap.Update();
    const gl::Target& target = Samples() > 0 ? gl::Fit(sampled, {shot.size, true, Samples()}) : result;
    // A camera without a background clears to the horizon's colour and gets the sky painted below.
    Clear(target, shot.camera.background.value_or(lighting.horizon));

    meshes->Begin(shot, lighting, shadows, groundMap);
    meshes->PaintSolid(subjects);
    if (!shot.camera.background) {
        meshes->PaintSky();
        sprites.AddHeavens(shot, lighting);
    }

    BeginBlending(GL_ONE);
    sprites.AddContactShadows(subjects);
    sprites.AddLines(shot);
    sprites.Paint(shot.worldToClip);
    overlays.PaintWorld(flat, /*held=*/false, flat.GetView().worldToClip);

    // PaintWorld leaves depth writing on and culling and blending off, so the state is built up
    // again from the start.
    BeginSolid();
    BeginBlending(GL_SRC_ALPHA);
    meshes->PaintSeeThrough(subjects);
    BeginBlending(GL_ONE);
    meshes->PaintHalos(subjects);
    sprites.AddParticles(shot, lighting);
    sprites.Paint(shot.worldToClip);

    // Must stay last, since it wipes the depth that every pass above tests against.
    DrawHeld(shot, flat);
    BeginSolid();
    if (&target != &result) target.CopyTo(result);
}

// Takes its own copy of the shot, because Clip changes the projection.
void Renderer::Painters::DrawHeld(Shot shot, const Overlays& flat) {
    shot.Clip(heldNearClip, heldFarClip);
    const std::vector<Subject> held = shot.Gather(shot.camera.cullingMask & shot.camera.overlayLayers, shot.frustum);
    const bool holdsFlat = std::ranges::any_of(flat.InWorld(), &WorldOverlay::isHeld);
    if (held.empty() && !holdsFlat) return;
    BeginSolid();
    // Without this, things held close to the camera would sink into a wall it stands against.
    glClear(GL_DEPTH_BUFFER_BIT);
    meshes->Begin(shot, PerRun<Lighting>(), shadows, groundMap);
    meshes->PaintSolid(held);
    BeginBlending(GL_SRC_ALPHA);
    meshes->PaintSeeThrough(held);
    // Uses the clipped projection rather than the one in `flat`, so that depths compare with those
    // of the held meshes just painted.
    if (holdsFlat) overlays.PaintWorld(flat, /*held=*/true, shot.worldToClip);
}

Image Renderer::Painters::Photograph(const Camera& camera, IVec2 size) {
    FollowQuality();
    const gl::Target photo({size});
    // Local, so that a photograph of another size leaves the multisampled target of the screen
    // alone.
    std::optional<gl::Target> sampled;
    const Shot shot(camera, size, Level().detail);
    // The frame's own lists may still be waiting to be painted, so the signs in view are collected beside them.
    Overlays flat;
    // This only sets the view: a fresh `Overlays` has no listeners, so the run's own event is
    // raised by hand with `flat` as the list to fill.
    flat.Collect({shot.worldToClip, size});
    PerRun<Overlays>().collecting(flat);
    DrawWorld(shot, flat, photo, sampled);
    return Straightened(photo.Read());
}

Renderer& Renderer::Start(Window& window, const Setup& setup) {
    // Comes first so that the run's `Screen` already describes the window when the first frame is
    // drawn.
    window.Follow(PerRun<Screen>());
    return Install(std::make_unique<Renderer>(window, setup));
}

Renderer::Renderer(Window& window, const Setup& setup)
    : window(window), painters(std::make_unique<Painters>(window.Size(), setup.alwaysSmooth || !IsSoftware())) {}

// Defined here because `unique_ptr` needs the complete `Painters` to destroy it, and the header
// only declares that class.
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    Screen& screen = PerRun<Screen>();
    painters->DrawScreen(screen);
    lastFrame = {painters->uploads.triangles, painters->uploads.drawCalls};
    if (!window.IsOffscreen()) painters->screen->CopyTo(0, window.Size());
    window.Present();
    // The next frame is laid out for the size that it will be drawn at.
    window.Follow(screen);
}

void Renderer::Finish() { glFinish(); }

Image Renderer::ReadScreen() const {
    Image image = painters->screen->Read();
    // Blending can leave alpha below 255 in the target, although the window shows it as opaque.
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

Image Renderer::Photograph(const Camera& camera, IVec2 size) {
    // An empty size yields an empty image and never reaches the graphics card.
    return size.x > 0 && size.y > 0 ? painters->Photograph(camera, size) : Image();
}

}  // namespace forecourt
