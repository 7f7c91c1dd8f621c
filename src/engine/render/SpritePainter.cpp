/*
 * Turns stars, the sun, contact shadows, lines and particles into soft rounded rectangles and
 * draws them in one batch. The adding methods append six corners a sprite to `corners`; `Paint`
 * uploads them, draws them in the order they were added and empties the list. Whatever has
 * gathered since the last `Paint` is therefore drawn with the matrix of the next. Colours are
 * premultiplied, so the alpha says only how much of the background is hidden.
 */
#include "engine/render/SpritePainter.h"

#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

constexpr int starCount = 700;
constexpr float contactLift = .03f, contactDarkness = .6f, contactRange = 70, particleRange = 80;
constexpr float lineLift = .08f, dashSpeed = 1.2f, dashShare = .35f;

// Red at alpha .5 becomes (.5, 0, 0, .5) here, which hides half of what is behind it; `Glowing`
// gives (.5, 0, 0, 0), which only adds light.
Vec4 Covering(Color color) { return Vec4(color.r, color.g, color.b, 1) * color.a; }
Vec4 Glowing(Color color) { return Vec4(color.r, color.g, color.b, 0) * color.a; }

}  // namespace

SpritePainter::SpritePainter(MeshUploads& uploads) : uploads(uploads), program({glsl::sprite}) {
    // The layout records the buffer bound at each attribute call, so both are bound first. The
    // locations must match those in `glsl::sprite`.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::Attribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    gl::Attribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, offset));
    gl::Attribute(2, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, color));
    gl::Attribute(3, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, shape));
}

void SpritePainter::Add(const Sprite& sprite) {
    // The shader divides by the softness, so it must not reach 0.
    constexpr float crispest = .02f;
    // Put this way round, the test also turns away a radius that is not a number. The radius is a
    // divisor below.
    if (!(sprite.radius > 0)) return;
    // The core is the inner half size and the radius a border around it. Offsets are counted in
    // radii: a core of 1 with radius .5 reaches 1.5, so the offset runs to 3 and the core ends at
    // 2, which makes the shader's fade exactly one unit wide.
    const Vec2 half = sprite.core + sprite.radius;
    for (Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)})
        corners.push_back({sprite.centre + sprite.right * (side.x * half.x) + sprite.up * (side.y * half.y),
                           side * half / sprite.radius,
                           sprite.color,
                           {sprite.core / sprite.radius, std::max(sprite.softness, crispest)}});
}

void SpritePainter::AddHeavens(const Shot& shot, const Lighting& lighting) {
    // Just inside the far plane, which would otherwise cut the sprites away.
    const float distance = shot.camera.farClip * .85f;
    const Vec3 right = shot.eye.rotation * axis::right, up = shot.eye.rotation * axis::up;
    const auto add = [&](Vec3 way, float radians, Vec4 color, float softness) {
        const Vec3 centre = shot.eye.position + way * distance;
        // Twice the radius leaves room for the corners of a square turned with the camera.
        if (shot.frustum.Touches(Bounds::Around(centre, Vec3(2 * radians * distance))))
            Add({centre, right, up, radians * distance, color, softness});
    };
    for (int star = 0; lighting.stars > 0 && star < starCount; ++star) {
        // `level` completes a unit vector: a height of .6 leaves .8 for the level part. Stars fade
        // out below a height of .25, where `height * 4` drops under 1.
        const float height = Scatter(Vec3(star, 0, 0)), turn = Scatter(Vec3(star, 1, 0)) * 2 * pi;
        const float brightness = Scatter(Vec3(star, 2, 0)), level = std::sqrt(1 - height * height);
        add({std::cos(turn) * level, height, std::sin(turn) * level}, Lerp(.0022f, .0042f, brightness * brightness),
            Glowing(Rgb(0xdfe6ff, lighting.stars * Clamp01(height * 4) * Lerp(.4f, 1.f, brightness))), 1);
    }
    const Vec3 toSun = Direction(lighting.sunDirection);
    // The wide glow goes first, the disc over it and the craters last. The craters' alpha is
    // `lighting.stars`, so they vanish by day.
    add(toSun, .2f, Glowing(Lerp(lighting.sun.WithAlpha(.5f), Rgb(0x8088b0, .3f), lighting.stars)), 1);
    add(toSun, .034f, Covering(Lerp(Rgb(0xfffbea), Rgb(0xf6f2e0), lighting.stars)), Lerp(.3f, .08f, lighting.stars));
    for (Vec3 crater : {Vec3(-.01f, .009f, .009f), Vec3(.011f, -.003f, .007f), Vec3(-.004f, -.015f, .006f)})
        add(toSun + right * crater.x + up * crater.y, crater.z, Covering(Rgb(0xd4d2c8, lighting.stars)), .3f);
}

void SpritePainter::AddContactShadows(std::span<const Subject> subjects) {
    for (const Subject& subject : subjects) {
        // Scenery has no owner, and so gets no contact shadow here.
        if (!subject.owner || subject.owner->contactShadow == Vec2() || subject.distance > contactRange) continue;
        const Vec2 half = subject.owner->contactShadow / 2.f;
        // Taking the smaller half side keeps the core from going negative: halves of .2 and .5
        // give an inset of .2, a core of 0 by .3 and a radius of .52.
        const float inset = std::min({half.x, half.y, .3f});
        // The node's x and z axes are used at full length, so the shadow turns and scales with it.
        // A half width of .25 gives a darkness of .36, and from .65 on it is the full .6.
        Add({subject.matrix * Vec4(0, contactLift, 0, 1), subject.matrix[0], subject.matrix[2], inset * 2.6f,
             Vec4(0, 0, 0, contactDarkness * std::min(.35f + half.x, 1.f)), 1, half - inset});
    }
}

void SpritePainter::AddLines(const Shot& shot) {
    for (const LineRenderer* line : LineRenderer::AllLive()) {
        if (!(shot.camera.cullingMask & MaskOf(line->GetNode().Layer()))) continue;
        const Mat4 toWorld = line->useWorldSpace ? Mat4() : line->GetNode().Matrix();
        // Dashes are counted from the end, so that they stay put when the start follows a walker.
        const float spacing = line->dashSpacing;
        // The distance of the first dash from the end shrinks with time, so the dashes run towards
        // the end: with a spacing of 1, half a second in, it is .4.
        float nextDash = spacing > 0 ? spacing - static_cast<float>(std::fmod(Time::Now() * dashSpeed, spacing)) : 0;
        for (std::size_t i = line->points.size(); i > 1; --i) {
            const Vec3 from = toWorld * Vec4(line->points[i - 1], 1), to = toWorld * Vec4(line->points[i - 2], 1);
            if (spacing <= 0) {
                AddStretch(shot, *line, from, to);
                continue;
            }
            const float length = glm::distance(from, to);
            for (; nextDash < length; nextDash += spacing)
                AddStretch(shot, *line, Lerp(from, to, nextDash / length),
                           Lerp(from, to, (nextDash + spacing * dashShare) / length));
            // Carries the rhythm around the corner: after dashes at .4, 1.4 and 2.4 on a stretch
            // of 2.5, the next falls .9 into the following one. Points that coincide add no dash,
            // so the division by `length` above is never by zero.
            nextDash -= length;
        }
    }
}

void SpritePainter::AddStretch(const Shot& shot, const LineRenderer& line, Vec3 from, Vec3 to) {
    const Vec3 middle = (from + to) / 2.f + axis::up * (line.liesFlat ? lineLift : 0), along = Direction(to - from);
    // A flat line is widened level with the ground; any other is turned about its length to face
    // the eye.
    const Vec3 across = Direction(glm::cross(along, line.liesFlat ? axis::up : shot.eye.position - middle));
    // The core spans the length alone and the radius gives the width, so the ends are round and
    // reach half a width beyond the points.
    if (shot.frustum.Touches(Bounds::Around(middle, glm::abs(to - from) + line.width)))
        Add({middle, along, across, line.width / 2, Covering(line.color), .25f, {glm::distance(from, to) / 2, 0}});
}

void SpritePainter::AddParticles(const Shot& shot, const Lighting& lighting) {
    const Color daylight = Lerp(Color(), Rgb(0x9098b8), lighting.lamps);
    const Vec3 forward = shot.eye.rotation * axis::forward, right = shot.eye.rotation * axis::right;
    for (ParticleEmitter* emitter : ParticleEmitter::AllLive()) {
        const Vec3 source = emitter->GetNode().Position();
        if (!shot.Reaches(emitter->GetNode(), source) || glm::distance(source, shot.eye.position) > particleRange)
            continue;
        const ParticleStyle& style = emitter->style;
        // Emitters skipped above are not advanced by this call.
        for (const ParticleEmitter::Particle& particle : emitter->Advance()) {
            const float age = particle.age / particle.lifetime, size = Lerp(style.startSize, style.endSize, age);
            if (!shot.frustum.Touches(Bounds::Around(particle.position, Vec3(size)))) continue;
            const Color color = Lerp(style.startColor, style.endColor, age);
            // Only motion across the view stretches a particle; one that flies straight at the eye
            // stays round.
            const Vec3 streak = (particle.velocity - forward * glm::dot(particle.velocity, forward)) * style.streak;
            // Without a streak there is no direction to follow, and the eye's right stands in.
            const Vec3 along = Direction(streak) == Vec3() ? right : Direction(streak);
            // What glows still covers a little, or it would be lost against a bright sky.
            Add({particle.position,
                 along,
                 glm::cross(forward, along),
                 size / 2,
                 style.glows ? Covering(color) * Vec4(1, 1, 1, .5f) : Covering(color * daylight),
                 style.softness,
                 {glm::length(streak) / 2, 0}});
        }
    }
}

void SpritePainter::WarmUp() {
    // `Paint` returns at once on an empty list, so it needs one tiny sprite to draw.
    Add({{}, axis::right, axis::up, 1e-3f});
    Paint({});
}

void SpritePainter::Paint(const Mat4& worldToClip) {
    if (corners.empty()) return;
    program.Use();
    glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, &worldToClip[0].x);
    glBindVertexArray(layout);
    gl::Fill<Corner>(GL_ARRAY_BUFFER, buffer, corners, GL_STREAM_DRAW);
    // Sprites such as flat lines and contact shadows can be seen from either side. Culling is
    // turned on again for whatever is drawn next.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    glEnable(GL_CULL_FACE);
    uploads.Count(static_cast<int>(corners.size() / 3));
    corners.clear();
}

}  // namespace forecourt
