#include "engine/render/SunShadows.h"

#include "engine/render/HashOf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Scenery.h"
#include "engine/render/Shaders.h"

namespace forecourt {
namespace {

constexpr int trianglesPerFrame = 1500, allTriangles = std::numeric_limits<int>::max(), framesToSettle = 20;
constexpr float halfDepth = 130, lowestSun = .2f;
/// From how far off the eye a moving caster throws the shadow of its coarsest level of detail.
constexpr float coarseMoversFrom = 15;
/// As shares of the radius: how far ahead of the camera the map is centred, and how far that point may stray before a
/// new map is begun, or is needed at once.
constexpr float lead = .4f, step = .18f, leap = 1.1f;
/// The same for the sun, in radians.
constexpr float sunStep = .004f, sunLeap = .35f;

std::uint64_t KeyOf(const void* thing, const Mat4& matrix) {
    return HashOf(matrix, reinterpret_cast<std::uintptr_t>(thing));
}

/// A deformed mesh stands still for as long as its deformation does too.
std::uint64_t KeyOf(const Subject& caster) {
    return HashOf(caster.owner->DeformationKey(), KeyOf(caster.owner->GetMesh().get(), caster.matrix));
}

/// The mesh with its vertices as they stand now, for a map that may take a few frames to draw.
SharedMesh Frozen(const Subject& caster) {
    if (!caster.owner->IsDeformed()) return caster.mesh;
    auto frozen = std::make_shared<Mesh>();
    frozen->vertices = caster.owner->Deformed(*caster.mesh);
    frozen->indices = caster.mesh->indices;
    frozen->bounds = caster.mesh->bounds;
    return frozen;
}

std::uint64_t KeyOfAllScenery(LayerMask layers) {
    std::uint64_t key = 0;
    for (Scenery* scenery : Scenery::AllLive())
        if (const Node& node = scenery->GetNode(); layers & MaskOf(node.Layer()) && !scenery->Chunks().empty())
            key += KeyOf(scenery->Chunks().back().merged.near.get(), node.Matrix()) * (scenery->Chunks().size() | 1);
    return key;
}

/// The box round a thing and its shadow on level ground.
Bounds WithShadow(Bounds bounds, Vec3 toSun) {
    const Vec3 throwOff = -toSun * (bounds.Size().y / toSun.y);
    bounds.Include(Bounds{bounds.min + throwOff, bounds.max + throwOff});
    return bounds;
}

}  // namespace

SunShadows::DepthMap::DepthMap() : texture(gl::MakeTexture(IVec2(size), GL_DEPTH_COMPONENT16)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

void SunShadows::DepthMap::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
}

void SunShadows::DepthMap::Clear() const {
    Use();
    glClear(GL_DEPTH_BUFFER_BIT);
}

SunShadows::SunShadows(MeshUploads& uploads)
    : uploads(uploads), program({glsl::depth}), modelToClip(program.Uniform("modelToClip")) {
    shown.Clear();
}

Mat4 SunShadows::WorldToMap() const { return Compose(Vec3(.5f), {}, Vec3(.5f)) * keptPlan.worldToClip; }

SunShadows::Plan SunShadows::Aim(const Shot& shot, Vec3 toSun, float radius) {
    toSun = glm::normalize(Vec3(toSun.x, std::max(toSun.y, lowestSun), toSun.z));
    const Vec3 centre = shot.eye.position + Flat(shot.eye.rotation * axis::forward) * (radius * lead);
    const Mat4 turn = glm::mat4_cast(glm::conjugate(LookRotation(-toSun)));
    // Seen from a low sun the ground is foreshortened, so the map need not be as tall as it is wide.
    const Vec3 half(radius, radius * std::min(toSun.y + .15f, 1.f), halfDepth);
    // Moving by whole texels keeps the edges of shadows where they were.
    const Vec3 texel = half * (2.f / size), middle = glm::round(Vec3(turn * Vec4(centre, 1)) / texel) * texel;
    return {centre, toSun, radius, Compose(-middle / half, {}, 1.f / half) * turn};
}

void SunShadows::Update(const Shot& shot, Vec3 toSun, float radius) {
    program.Use();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    // Sheets with only one side cast shadows too.
    glDisable(GL_CULL_FACE);

    Plan wanted = Aim(shot, toSun, radius);
    const float strayed = glm::distance(wanted.centre, keptPlan.centre) / radius;
    const float sunMoved = glm::distance(wanted.toSun, keptPlan.toSun);
    const Key scenery = KeyOfAllScenery(shot.WorldLayers());
    const bool isUseless = std::exchange(sceneryKey, scenery) != scenery || strayed > leap || sunMoved > sunLeap ||
                           radius != keptPlan.radius;
    if (isUseless) Begin(wanted, shot);
    if (nextPlan) Continue(isUseless ? allTriangles : trianglesPerFrame);

    std::vector<Subject> casters = shot.Gather(shot.WorldLayers(), Frustum(keptPlan.worldToClip));
    std::erase_if(casters, [](const Subject& caster) { return !caster.owner || !caster.castsShadow; });
    const bool hasChanged = Watch(casters);
    if (!nextPlan && (hasChanged || strayed > step || sunMoved > sunStep)) Begin(std::move(wanted), shot);

    glEnable(GL_CULL_FACE);
    AddMovers(casters, shot);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

bool SunShadows::Watch(const std::vector<Subject>& casters) {
    std::unordered_map<Key, int> now;
    std::size_t stillKept = 0;
    bool hasNewcomers = false;
    for (const Subject& caster : casters) {
        const Key key = KeyOf(caster);
        const auto before = framesStill.find(key);
        const int frames = before == framesStill.end() ? 0 : std::min(before->second + 1, framesToSettle);
        if (!now.emplace(key, frames).second) continue;
        if (keptPlan.standing.contains(key))
            ++stillKept;
        else
            hasNewcomers |= frames == framesToSettle;
    }
    framesStill = std::move(now);
    return hasNewcomers || stillKept != keptPlan.standing.size();
}

bool SunShadows::HasSettled(const Subject& caster) const {
    const auto found = framesStill.find(KeyOf(caster));
    return found != framesStill.end() && found->second == framesToSettle;
}

void SunShadows::Begin(Plan plan, const Shot& shot) {
    // The map has to fit the meshes that will be shown until the camera has gone another step.
    undrawn = shot.Gather(shot.WorldLayers(), Frustum(plan.worldToClip), plan.radius * step);
    std::erase_if(undrawn, [&](const Subject& one) { return !one.castsShadow || (one.owner && !HasSettled(one)); });
    for (Subject& caster : undrawn) {
        if (!caster.owner) continue;
        plan.standing.insert(KeyOf(caster));
        caster.mesh = Frozen(caster);
        // It may be gone before its turn comes.
        caster.owner = nullptr;
    }
    nextPlan = std::move(plan);
    drawnOfLast = 0;
    next.Clear();
}

void SunShadows::Continue(int triangleBudget) {
    next.Use();
    while (!undrawn.empty()) {
        const int drawn = Draw(undrawn.back(), nextPlan->worldToClip, drawnOfLast, triangleBudget);
        drawnOfLast += drawn;
        triangleBudget -= drawn;
        if (triangleBudget == 0) return;
        undrawn.pop_back();
        drawnOfLast = 0;
    }
    std::swap(kept, next);
    keptPlan = *std::exchange(nextPlan, std::nullopt);
    stale = {{IVec2(0), IVec2(size)}};
}

void SunShadows::AddMovers(const std::vector<Subject>& casters, const Shot& shot) {
    shown.Use();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.framebuffer);
    for (const auto& [min, max] : stale)
        glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    stale.clear();
    for (const Subject& caster : casters) {
        if (keptPlan.standing.contains(KeyOf(caster))) continue;
        if (!shot.frustum.Touches(WithShadow(caster.bounds, keptPlan.toSun))) continue;
        // A soft shadow a little way off shows no more of a moving thing than its coarsest shape.
        if (caster.distance > coarseMoversFrom) {
            Subject coarse = caster;
            coarse.mesh = caster.owner->MeshAt(std::numeric_limits<float>::infinity());
            if (coarse.mesh) Draw(coarse, keptPlan.worldToClip, 0, allTriangles);
        } else {
            Draw(caster, keptPlan.worldToClip, 0, allTriangles);
        }
        stale.push_back(AreaOf(caster.bounds));
    }
}

SunShadows::Area SunShadows::AreaOf(const Bounds& bounds) const {
    constexpr int slack = 8;
    const Bounds onMap = bounds.Transformed(WorldToMap());
    return {glm::clamp(IVec2(onMap.min * float{size}) - slack, 0, size),
            glm::clamp(IVec2(onMap.max * float{size}) + slack, 0, size)};
}

int SunShadows::Draw(const Subject& caster, const Mat4& worldToClip, int first, int atMost) {
    const GpuMesh& mesh = uploads.Get(caster.mesh, caster.owner);
    const int left = mesh.Before(GpuMesh::Kind::Ground).triangles - first;
    const GpuMesh::Part solid{.firstTriangle = first, .triangles = std::min(left, atMost)};
    const Mat4 matrix = worldToClip * caster.matrix;
    glUniformMatrix4fv(modelToClip, 1, GL_FALSE, &matrix[0].x);
    uploads.Draw(mesh, solid);
    return solid.triangles;
}

}  // namespace forecourt
