/*
 * Draws the subjects of a shot with OpenGL, one pass for each group of surfaces. `Begin` gathers
 * what a whole shot shares, namely the scene uniforms, the reach of its chosen lamps and the boxes
 * of its rooms, so it has to run before the passes that read them. In a pass, `Paint` walks the
 * parts of a subject's mesh, `ShaderFor` picks a program by kind, materials and nearby lamps, and
 * `Prepare` sets that program up just before the draw. A subject with a see-through material is
 * left out of the solid pass and drawn whole by the see-through one.
 */
#include "engine/render/MeshPainter.h"

#include <ranges>

#include <fmt/core.h>

#include "engine/render/GroundMap.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Noise.h"
#include "engine/render/Shaders.h"
#include "engine/render/SunShadows.h"
#include "engine/render/TextureUploads.h"

namespace forecourt {

// Sizes the uniform array, caps `ChooseLights` and reaches the shaders as `LAMP_COUNT`, so the
// three agree.
constexpr std::size_t lampCount = 4;

/// Mirrors `glsl::scene`.
struct SceneUniforms {
    // The fourth component of each vector carries a number of its own: one over the range, the
    // focus, and the cosine at the cone's edge.
    struct Lamp {
        Vec4 positionAndReach, colorAndFocus, directionAndEdge;
    };
    // `Share` copies this struct to the GPU byte for byte. Keep to `Mat4` and `Vec4` members,
    // which leave no gaps, and keep their order in step with the shader's block.
    Mat4 worldToClip, worldToShadow;
    Vec4 eye, eyeRight, eyeUp, toSun, sun, skyLight, bounce, horizon, zenith, fog, mapArea, lampsLit;
    std::array<Lamp, lampCount> lamps;
};

namespace {

using Kind = GpuMesh::Kind;

// Texture units. `Share` binds the last three once, while `Paint` changes `pictureUnit` from part
// to part.
enum Unit { pictureUnit, shadowUnit, mapUnit, noiseUnit };

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }
// Squaring stands in for the sRGB curve: a channel of 0.5 becomes 0.25. Alpha is dropped.
Vec3 Linear(Color color) { return Channels(color * color); }

/// Keeps the hue however strong it is, and lets the strength count for less and less.
Vec3 Emitted(Color emission) {
    // Dividing by the strongest channel brings it to 1, so only the hue is squared. The strength
    // counts in full up to 1 and by its root above: 0.25 gives 0.15, and 4 gives 1.2 rather than
    // 2.4. Black returns early, as it would divide by zero.
    const float strength = std::max({emission.r, emission.g, emission.b});
    return strength > 0 ? Linear(emission * (1 / strength)) * (.6f * std::min(strength, std::sqrt(strength))) : Vec3();
}

std::string Settings(int shadowTaps) {
    // The dot after `SHADOW_SIZE` makes it a float literal, since GLSL is strict about mixing
    // integers and floats.
    std::string text =
        fmt::format("#define SHADOW_TAPS {}\n#define SHADOW_SIZE {}.\n#define SLOTS {}\n#define LAMP_COUNT {}\n",
                    shadowTaps, SunShadows::size, Mesh::maxSlots, lampCount);
    // Shaders know surfaces by these names, so the enum can be renumbered freely, but a shader
    // can't name a surface until it is listed here.
    constexpr std::pair<std::string_view, Surface> surfaces[] = {
        {"GROUND", Surface::Ground}, {"INDOOR", Surface::Indoor},
        {"LAMP", Surface::Lamp},     {"LIT_WINDOW", Surface::LitWindow},
        {"CLOUD", Surface::Cloud},   {"PICTURE_SURFACE", Surface::Picture},
        {"PAINT", Surface::Paint},   {"CHROME", Surface::Chrome},
        {"GLASS", Surface::Glass},   {"GLOW", Surface::Glow},
        {"FLOOR", Surface::Floor}};
    for (const auto& [name, surface] : surfaces)
        text += fmt::format("#define {} {}\n", name, static_cast<int>(surface));
    return text;
}

// Without an owner the span is empty. Tests for any ghost, cut or worn material then fail, and
// `Prepare` falls back to a default material.
std::span<const Material> MaterialsOf(const Subject& subject) {
    return subject.owner ? subject.owner->Materials() : std::span<const Material>();
}

// One see-through material is enough to make the whole subject a ghost.
bool IsGhost(const Subject& subject) {
    return std::ranges::any_of(MaterialsOf(subject), [](const Material& material) { return material.color.a < 1; });
}

bool IsSpot(const Light& light) { return light.spotAngle < 180; }

/// The lights that matter most to the picture.
std::vector<const Light*> ChooseLights(const Shot& shot) {
    std::vector<const Light*> lights;
    for (const Light* light : Light::AllLive())
        if (const Vec3 at = light->GetNode().Position();
            light->intensity > 0 && light->range > 0 && shot.Reaches(light->GetNode(), at) &&
            shot.frustum.Touches(Bounds::Around(at, Vec3(2 * light->range))))
            lights.push_back(light);
    // Ranks by the distance from the eye to the edge of a light's reach, which is negative inside
    // it. A light 10 away with range 8 scores 2 and beats one 6 away with range 3, which scores 3.
    std::ranges::sort(lights, {}, [&](const Light* light) {
        return glm::distance(light->GetNode().Position(), shot.eye.position) - light->range;
    });
    // The minimum matters: growing the list would fill it with null pointers.
    lights.resize(std::min(lights.size(), lampCount));
    return lights;
}

SceneUniforms::Lamp LampOf(const Light& light) {
    // Below any cosine, so no direction falls outside the edge of an all-round light.
    constexpr float allRound = -2;
    const float edge = IsSpot(light) ? std::cos(glm::radians(light.spotAngle / 2)) : allRound;
    // A narrower cone gets a larger focus: 60 degrees gives an edge of 0.866 and a focus of about
    // 10.4. The lower bound keeps a cone of almost no width from dividing by zero.
    const float focus = IsSpot(light) ? 1.4f / std::max(1 - edge, 1e-4f) : 1;
    return {{light.GetNode().Position(), 1 / light.range},
            {Linear(light.color) * (light.intensity * 1.5f), focus},
            {light.GetNode().Forward(), edge}};
}

}  // namespace

// The settings and features come first because the sources after them test those defines.
// `program` must be declared before the locations, as members are initialised in order of
// declaration.
MeshPainter::Shader::Shader(const std::string& settings, std::string_view features, std::string_view source)
    : program({settings, features, glsl::scene, glsl::mesh, source}),
      model(program.Uniform("model")),
      indoors(program.Uniform("indoors")),
      tints(program.Uniform("tints")),
      emissions(program.Uniform("emissions")),
      finishes(program.Uniform("finishes")),
      dents(program.Uniform("dents")),
      cuts(program.Uniform("cuts")) {
    // `glUniform1i` writes to the program in use. The program remembers its sampler units, so they
    // are set just once.
    program.Use();
    glUniform1i(program.Uniform("picture"), pictureUnit);
    glUniform1i(program.Uniform("shadowMap"), shadowUnit);
    glUniform1i(program.Uniform("groundMap"), mapUnit);
    glUniform1i(program.Uniform("noise"), noiseUnit);
}

// `settings` is read by every shader below, so the class must declare it ahead of them.
MeshPainter::MeshPainter(MeshUploads& uploads, TextureUploads& textures, int shadowTaps)
    : uploads(uploads),
      textures(textures),
      shadowTaps(shadowTaps),
      settings(Settings(shadowTaps)),
      matte(settings, "", glsl::matte),
      mapped(settings, "#define MAP\n", glsl::matte),
      lampLit(settings, "#define MAP\n#define LAMPS\n", glsl::matte),
      picture(settings, "#define PICTURE\n", glsl::matte),
      glossy(settings, "#define LAMPS\n", glsl::glossy),
      worn(settings, "#define LAMPS\n#define WEAR\n", glsl::glossy),
      cut(settings, "#define LAMPS\n#define CUT\n", glsl::glossy),
      ghost(settings, "", glsl::ghost),
      silhouette(settings, "#define FLAT\n", glsl::ghost),
      halo(settings, "", glsl::halo),
      sky(settings, "", glsl::sky) {
    noise = gl::MakeTexture({Noise().width, Noise().height}, GL_RGBA8, Noise().pixels.data());
    // Acts on the bound texture, and so relies on `MakeTexture` leaving the new one bound.
    // Repeating lets the noise tile.
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_REPEAT);

    // From the top down, so that it faces inwards, with its rings closest where the colour changes fastest.
    std::vector<Vec2> profile;
    // Angles above the horizon on a unit circle: 90 gives radius 0 at height 1, and 0 gives radius
    // 1 at height 0.
    for (float degrees : {90, 72, 58, 47, 38, 31, 25, 20, 15, 11, 7, 3, 0, -30, -90})
        profile.emplace_back(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    dome = MeshBuilder().Lathe(profile, 20).Build();
}

void MeshPainter::Begin(const Shot& shot, const Lighting& lighting, const SunShadows& shadows, const GroundMap& map) {
    // Spare fourth components carry the sky exposure and fog distance. `mapArea` holds a corner
    // and one over the size, so a shader can turn a place into map coordinates without dividing.
    // Lamps that aren't filled in below stay zero.
    SceneUniforms scene{.worldToClip = shot.worldToClip,
                        .worldToShadow = shadows.WorldToMap(),
                        .eye = {shot.eye.position, 1},
                        .eyeRight = {shot.eye.rotation * axis::right, 0},
                        .eyeUp = {shot.eye.rotation * axis::up, 0},
                        .toSun = {Direction(lighting.sunDirection), 0},
                        .sun = {Linear(lighting.sun) * lighting.sunIntensity, 0},
                        .skyLight = {Linear(lighting.skyLight), 0},
                        .bounce = {Linear(lighting.bounce), 0},
                        .horizon = {Linear(lighting.horizon), 0},
                        .zenith = {Linear(lighting.zenith), lighting.skyExposure},
                        .fog = {Linear(lighting.fog), lighting.fogDistance},
                        .mapArea = {map.Area().min, 1.f / map.Area().Size()},
                        .lampsLit = Vec4(lighting.lamps)};
    areLampsLit = lighting.lamps > 0;
    reaches.clear();
    for (const Light* light : ChooseLights(shot)) {
        // `reaches` grows by one per lamp, so its size is also the index of the next free lamp.
        scene.lamps[reaches.size()] = LampOf(*light);
        const bool isNarrow = light->spotAngle <= 90;
        // A narrow cone fits a sphere smaller than its full range, passing through the light and
        // the cone's rim. With range 10 and 60 degrees, the sphere lies 5.77 ahead with radius
        // 5.77. Wider lights use the whole sphere around them.
        const float ahead = isNarrow ? light->range / 2 / std::cos(glm::radians(light->spotAngle / 2)) : 0;
        reaches.push_back(
            {light->GetNode().Position() + light->GetNode().Forward() * ahead, isNarrow ? ahead : light->range});
    }
    Share(scene, shadows, map);
    GatherRooms();
}

void MeshPainter::GatherRooms() {
    rooms.clear();
    roomsReach = {};
    for (const RoomLight* room : RoomLight::AllLive()) {
        const Mat4& matrix = room->GetNode().Matrix();
        const Mat3 axes(matrix);
        // A room squashed flat has no inverse to bring points into its box.
        if (glm::determinant(axes) == 0) continue;
        const Bounds world = room->box.Transformed(matrix);
        rooms.push_back({world, room->box, glm::inverse(axes), Vec3(matrix[3])});
        roomsReach.Include(world);
    }
}

bool MeshPainter::IsIndoors(const Subject& subject) const {
    // A building of many rooms has many boxes: only what stands among them asks each, and first in the world.
    const Vec3 middle = subject.bounds.Centre();
    // A subject counts by its middle alone, and one without an owner is always outdoors. The world
    // box of a turned room is larger than the room, so the test in the room's own axes decides.
    return subject.owner && roomsReach.Contains(middle) && std::ranges::any_of(rooms, [&](const Room& room) {
               return room.world.Contains(middle) && room.box.Contains(room.toLocal * (middle - room.origin));
           });
}

// The passes count on these bindings lasting until the next call.
void MeshPainter::Share(const SceneUniforms& scene, const SunShadows& shadows, const GroundMap& map) {
    gl::Fill<SceneUniforms>(GL_UNIFORM_BUFFER, sceneUniforms, {&scene, 1}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, sceneUniforms);
    gl::Bind(shadows.GetTexture(), shadowUnit);
    gl::Bind(map.GetTexture(), mapUnit);
    gl::Bind(noise, noiseUnit);
}

void MeshPainter::PaintSolid(std::span<const Subject> subjects) {
    // The ground comes last, since nearly everything hides some of it.
    for (const Subject& subject : subjects)
        if (!IsGhost(subject)) Paint(subject, {Kind::Matte, Kind::Glossy, Kind::Picture});
    for (const Subject& subject : subjects)
        if (!IsGhost(subject)) Paint(subject, {Kind::Ground});
}

void MeshPainter::PaintSky() {
    const GpuMesh& mesh = uploads.Get(dome);
    // With no slots, the material tables are skipped.
    Prepare(sky, {}, 0);
    uploads.Draw(mesh, mesh.Parts().front());
}

void MeshPainter::PaintSeeThrough(std::span<const Subject> subjects) {
    // Walked backwards, so that a list sorted from near to far blends from the farthest subject
    // forwards.
    for (const Subject& subject : subjects | std::views::reverse) {
        if (!IsGhost(subject)) {
            Paint(subject, {Kind::Glass});
            continue;
        }
        const GpuMesh& mesh = uploads.Get(subject.mesh, subject.owner);
        Prepare(ghost, subject, mesh.SlotCount());
        // One draw with one shader covers what the mesh holds before its halos, whatever the
        // surfaces.
        uploads.Draw(mesh, mesh.Before(Kind::Halo));
    }
}

void MeshPainter::PaintHalos(std::span<const Subject> subjects) {
    // Halos turn to the camera in the shader, so their winding can't be relied on. Culling is
    // switched on again for whatever is drawn next.
    glDisable(GL_CULL_FACE);
    // Without an owner there is no material to give emission, so such halos can only show while
    // the lamps are lit.
    for (const Subject& subject : subjects)
        if (areLampsLit || subject.owner) Paint(subject, {Kind::Halo});
    glEnable(GL_CULL_FACE);
}

void MeshPainter::PaintSilhouette(const Subject& subject, Color color) {
    const GpuMesh& mesh = uploads.Get(subject.mesh, subject.owner);
    Prepare(silhouette, subject, 0);
    // Must follow `Prepare`, which puts the program in use. Since no slots were uploaded, this
    // sets the first tint directly.
    glUniform4f(silhouette.tints, color.r, color.g, color.b, 1);
    uploads.Draw(mesh, mesh.Before(Kind::Halo));
}

// Drivers may put off part of a shader's compilation until its first draw, so a speck is drawn
// with each one ahead of time. This overwrites the shared scene, so `Begin` has to run before real
// painting.
void MeshPainter::WarmUpSolid(const SunShadows& shadows, const GroundMap& map) {
    Share({}, shadows, map);
    textures.Bind(nullptr, pictureUnit);
    DrawSpeck({&matte, &mapped, &lampLit, &picture, &glossy, &worn, &cut, &sky});
}

void MeshPainter::DrawSpeck(std::initializer_list<const Shader*> shaders) {
    const Subject speck{MeshBuilder().Wall({}, Vec2(1e-3f)).Build()};
    const GpuMesh& mesh = uploads.Get(speck.mesh);
    for (const Shader* shader : shaders) {
        Prepare(*shader, speck, 1);
        mesh.Draw(mesh.Parts().front());
    }
}

// The order of the tests is the priority: halos and pictures keep their shaders even on a subject
// that is being cut. One cut or worn material decides for the whole subject.
const MeshPainter::Shader& MeshPainter::ShaderFor(const Subject& subject, Kind kind) const {
    if (kind == Kind::Halo) return halo;
    if (kind == Kind::Picture) return picture;
    // Whatever is being cut away is drawn by the one shader that can cut, matte faces too.
    if (std::ranges::any_of(MaterialsOf(subject), &Material::IsCut)) return cut;
    if (kind == Kind::Glossy || kind == Kind::Glass)
        return std::ranges::any_of(MaterialsOf(subject), &Material::IsWorn) ? worn : glossy;
    const auto touches = [&](const Reach& reach) {
        // Clamping the centre to the box gives the box's nearest point. A centre at x = 5 beside a
        // box ending at x = 1 is 4 away, so a radius of 4.5 touches it; a centre inside gives 0.
        return glm::distance(reach.centre, glm::clamp(reach.centre, subject.bounds.min, subject.bounds.max)) <
               reach.radius;
    };
    if (std::ranges::any_of(reaches, touches)) return lampLit;
    return areLampsLit || kind == Kind::Ground ? mapped : matte;
}

void MeshPainter::Paint(const Subject& subject, std::initializer_list<Kind> kinds) {
    const GpuMesh& mesh = uploads.Get(subject.mesh, subject.owner);
    const std::span<const Material> materials = MaterialsOf(subject);
    for (const GpuMesh::Part& part : mesh.Parts()) {
        if (std::ranges::find(kinds, part.kind) == kinds.end()) continue;
        // An owner may have fewer materials than the mesh has slots.
        if (part.kind == Kind::Picture)
            textures.Bind(part.slot < std::ssize(materials) ? materials[part.slot].texture : nullptr, pictureUnit);
        Prepare(ShaderFor(subject, part.kind), subject, mesh.SlotCount());
        uploads.Draw(mesh, part);
    }
}

void MeshPainter::Prepare(const Shader& shader, const Subject& subject, int slotCount) const {
    shader.program.Use();
    // A mirrored matrix has a negative determinant and reverses the winding, so the front face is
    // swapped to keep culling the back.
    glFrontFace(glm::determinant(Mat3(subject.matrix)) < 0 ? GL_CCW : GL_CW);
    glUniformMatrix4fv(shader.model, 1, GL_FALSE, &subject.matrix[0].x);
    glUniform1f(shader.indoors, IsIndoors(subject));

    const Material plain;
    const std::span<const Material> materials = MaterialsOf(subject);
    std::array<Vec4, Mesh::maxSlots> table;
    // Fills one table entry per slot, with the default material where the owner has none. A
    // negative location means the program doesn't use that uniform, so the work is skipped.
    // `slotCount` must not exceed `Mesh::maxSlots`, the size of the table.
    const auto upload = [&](GLint location, auto read) {
        if (location < 0 || slotCount == 0) return;
        for (int slot = 0; slot < slotCount; ++slot)
            table[slot] = read(slot < std::ssize(materials) ? materials[slot] : plain);
        glUniform4fv(location, slotCount, &table[0].x);
    };
    upload(shader.tints, [](const Material& m) { return Channels(m.color); });
    upload(shader.emissions, [](const Material& m) { return Vec4(Emitted(m.emission), m.scanAmount); });
    upload(shader.finishes, [](const Material& m) { return Vec4(m.smoothness, m.metallic, m.isRust, m.dirt); });
    upload(shader.dents, [](const Material& m) { return Vec4(m.dentCentre, m.isDamaged); });
    // The cap keeps even an infinite height finite in the shader.
    upload(shader.cuts, [](const Material& m) { return Vec4(std::min(m.cutoffHeight, 1e6f), 0, 0, 0); });
}

}  // namespace forecourt
