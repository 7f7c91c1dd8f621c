/*
 * Paints the patches of all live scenery into one texture that lies over the ground. `Update`
 * compares the scenery with what was painted last and stops if nothing differs; otherwise it
 * brings the patches into world space and hands them to `Paint`. That fits the area round them,
 * starts from a mottled image and stamps the patches on it one by one.
 */
#include "engine/render/GroundMap.h"

#include "engine/render/Noise.h"
#include "engine/scene/Node.h"

namespace forecourt {
namespace {

// At the finest texel the map spans up to 2048 * .125 = 256 units a side; beyond that the texels
// grow.
constexpr float finestTexel = .125f, mostTexelsASide = 2048, margin = 2.5f;
constexpr std::uint8_t plainShade = 244;
constexpr int mottling = 30;

Rect AreaOf(const Scenery::Patch& patch) {
    const Vec2 size = (patch.halfSize + patch.blur) * 2.f;
    const Bounds box = Bounds::Around({}, {size.x, 0, size.y}).Transformed(patch.place);
    return {{box.min.x, box.min.z}, {box.max.x, box.max.z}};
}

/// The rim stays plain, since it is what everything beyond the map takes.
Image Mottled(IVec2 size) {
    // The noise is repeated by masking, which needs its sides to be powers of two.
    const Image& noise = Noise();
    Image map(size.x, size.y, {0, 0, 0, plainShade});
    for (int y = 1; y < size.y - 1; ++y)
        for (int x = 1; x < size.x - 1; ++x)
            map.At(x, y).a += (noise.At(x & (noise.width - 1), y & (noise.height - 1)).r - 128) * mottling / 256;
    return map;
}

/// Light is kept as its root, which spends the few steps of a byte where the eye sees them.
void AddLight(std::uint8_t& kept, float light) {
    // Squares the byte, adds and takes the root again. A light of .25 on black gives 128, and a
    // second one gives 181 rather than 256.
    kept = static_cast<std::uint8_t>(
        std::min(std::sqrt(static_cast<float>(kept * kept) + light * 255 * 255) + .5f, 255.f));
}

void Stamp(Image& map, const Rect& area, const Scenery::Patch& patch) {
    const IVec2 size(map.width, map.height);
    const Vec2 texel = area.Size() / Vec2(size);
    const Rect covered = AreaOf(patch);
    // Keeping one texel away from the edge leaves the rim plain.
    const IVec2 low = glm::max(IVec2((covered.min - area.min) / texel), 1);
    const IVec2 high = glm::min(IVec2((covered.max - area.min) / texel), size - 2);
    const Mat4 toPatch = glm::inverse(patch.place);
    // Squared to match the root in `AddLight`: a channel of .5 adds .25, which is kept as 128,
    // half of the byte again.
    const Color light = patch.light * patch.light;
    const bool shines = light.r + light.g + light.b > 0;
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 point = area.min + (Vec2(x, y) + .5f) * texel;
            const Vec4 local = toPatch * Vec4(point.x, patch.place[3].y, point.y, 1);
            // The distance outside the patch's rectangle, 0 within it, so the blur has rounded
            // corners.
            const float beyond = glm::length(glm::max(glm::abs(Vec2(local.x, local.z)) - patch.halfSize, 0.f));
            if (beyond >= patch.blur) continue;
            // Halfway through the blur `near` is .5 and the share .25.
            const float near = 1 - glm::smoothstep(0.f, patch.blur, beyond), share = near * near;
            Pixel& pixel = map.At(x, y);
            pixel.a = static_cast<std::uint8_t>(pixel.a * Clamp01(1 - patch.darkness * share) + .5f);
            if (!shines) continue;
            AddLight(pixel.r, light.r * share);
            AddLight(pixel.g, light.g * share);
            AddLight(pixel.b, light.b * share);
        }
}

}  // namespace

void GroundMap::Update() {
    std::vector<Source> now;
    for (Scenery* scenery : Scenery::AllLive())
        if (!scenery->Patches().empty())
            now.push_back({scenery, scenery->Patches().size(), scenery->GetNode().Matrix()});
    // The order of the live scenery does not matter. Patches are compared by their number, not by
    // what is in them.
    if (std::ranges::is_permutation(now, sources)) return;
    sources = std::move(now);

    std::vector<Scenery::Patch> patches;
    for (const Source& source : sources)
        for (Scenery::Patch patch : source.scenery->Patches()) {
            patch.place = source.matrix * patch.place;
            // With no blur at all, `Stamp` would skip even the points inside, where `beyond` is 0.
            patch.blur = std::max(patch.blur, finestTexel);
            patches.push_back(patch);
        }
    Paint(patches);
}

void GroundMap::Paint(const std::vector<Scenery::Patch>& patches) {
    // Starts from a patch rather than an empty rectangle, which would pull the origin into the
    // area.
    area = patches.empty() ? Rect() : AreaOf(patches.front());
    for (const Scenery::Patch& patch : patches) {
        const Rect covered = AreaOf(patch);
        area = {glm::min(area.min, covered.min), glm::max(area.max, covered.max)};
    }
    area = area.Grown(margin);
    const float texel = std::max(finestTexel, std::max(area.Size().x, area.Size().y) / mostTexelsASide);
    const IVec2 size = glm::max(IVec2(area.Size() / texel), 1);
    Image map = Mottled(size);
    for (const Scenery::Patch& patch : patches) Stamp(map, area, patch);
    texture = gl::MakeTexture(size, GL_RGBA8, map.pixels.data());
}

}  // namespace forecourt
