#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/MeshUploads.h"
#include "engine/render/Shot.h"

namespace forecourt {

/// The sun's shadow map round the camera. What stands still is drawn once and kept, and only what moves is added to a
/// copy in each frame. When the camera or the sun has moved on, the next map is drawn aside, a little in each frame.
class SunShadows {
public:
    static constexpr int size = 2048;

    explicit SunShadows(MeshUploads& uploads);

    /// `radius` is how far the shadows reach.
    void Update(const Shot& shot, Vec3 toSun, float radius);
    GLuint GetTexture() const { return shown.texture; }
    /// To the map's coordinates and depth, each 0 to 1.
    Mat4 WorldToMap() const;

private:
    struct DepthMap {
        DepthMap();
        void Use() const;
        void Clear() const;

        gl::Texture texture;
        gl::Framebuffer framebuffer;
    };
    /// Stands for one mesh in one place.
    using Key = std::uint64_t;
    /// What a map of still things covers and holds.
    struct Plan {
        Vec3 centre, toSun;
        float radius = 0;
        Mat4 worldToClip;
        std::unordered_set<Key> standing;
    };
    struct Area {
        IVec2 min, max;
    };

    static Plan Aim(const Shot& shot, Vec3 toSun, float radius);
    /// Notes how long each has stood, and says whether those who have settled are not the ones in the kept map.
    bool Watch(const std::vector<Subject>& casters);
    bool HasSettled(const Subject& caster) const;
    void Begin(Plan plan, const Shot& shot);
    void Continue(int triangleBudget);
    void AddMovers(const std::vector<Subject>& casters, const Shot& shot);
    Area AreaOf(const Bounds& bounds) const;
    /// Draws at most so many of its triangles from `first` on, and says how many that were.
    int Draw(const Subject& caster, const Mat4& worldToClip, int first, int atMost);

    MeshUploads& uploads;
    gl::Program program;
    GLint modelToClip;
    DepthMap kept, next, shown;
    Plan keptPlan;
    std::optional<Plan> nextPlan;
    std::vector<Subject> undrawn;
    /// How many triangles of the last of `undrawn` are in the next map already.
    int drawnOfLast = 0;
    /// Where `shown` differs from `kept`.
    std::vector<Area> stale;
    std::unordered_map<Key, int> framesStill;
    Key sceneryKey = 0;
};

}  // namespace forecourt
