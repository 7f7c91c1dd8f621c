#pragma once

#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Staged.h"

namespace forecourt {

/// A piece of scenery. Distances are from the camera to the nearest point of the chunk that it is merged into.
struct Prop {
    SharedMesh near;
    /// Shown in place of `near` from `farFrom` on, if there is one.
    SharedMesh far;
    float farFrom = 45;
    float viewDistance = std::numeric_limits<float>::infinity();
    bool castsShadow = true;
    /// For an inside behind closed walls: it is seen only while the camera is within one of these boxes, in the
    /// scenery's own space. With none it is seen from anywhere.
    std::vector<Bounds> seenFrom;
};

/// Everything under a node that never moves or changes. Props that stand together and share their distances are
/// merged into one chunk, which is culled as a whole; so keep to a few sets of distances, and cut what is wide (roads,
/// fields, hills) into pieces. The merging waits until it is first drawn. Places are in the node's space.
class Scenery final : public Staged<Scenery> {
public:
    static constexpr float chunkSize = 16;

    /// A soft-edged rectangle on the ground, seen from above.
    struct Patch {
        Mat4 place;
        Vec2 halfSize;
        float blur = 1;
        Color light{0, 0, 0};
        float darkness = 0;
    };
    struct Chunk {
        Prop merged;
        Bounds bounds;
    };
    /// Faces of one surface and ink drawn in another ink, however much their corners are shaded.
    struct InkSwap {
        Surface surface;
        Color from, to;
    };

    void Add(const Prop& prop, const Mat4& place = {});
    void Add(SharedMesh mesh, const Mat4& place = {}) { Add(Prop{std::move(mesh)}, place); }

    /// Lights the ground and the foot of what stands there, while the lamps are lit. It is full over the (x, z)
    /// rectangle of `halfSize`, and fades out over `blur` metres beyond.
    void AddLightPool(const Mat4& place, Vec2 halfSize, float blur, Color light);
    /// Darkens every `Surface::Ground` and `Floor` there by up to `darkness`, 0 to 1: the contact shadow of a prop.
    void AddShade(const Mat4& place, Vec2 halfSize, float blur, float darkness);

    /// Draws everything, and whatever is added later, with these swaps in place of any before it. An empty list draws
    /// the scenery as it was built.
    void Recolour(std::vector<InkSwap> swaps);

    /// Merges whatever has been added since it was last asked.
    const std::vector<Chunk>& Chunks();
    const std::vector<Patch>& Patches() const { return patches; }

private:
    struct Placed {
        Prop prop;
        Mat4 place;
    };
    /// The cell, and all that its props must share: the last is the place in `insides` of their box, or -1.
    using Key = std::tuple<int, int, int, float, float, bool, int>;

    static Chunk Merge(const std::vector<Placed>& props);
    Prop Swapped(const Prop& built) const;

    /// Each chunk as it was merged, while it is drawn in other inks.
    std::vector<Prop> asBuilt;
    std::vector<InkSwap> inkSwaps;

    std::vector<std::vector<Bounds>> insides;
    std::map<Key, std::vector<Placed>> waiting;
    std::vector<Chunk> chunks;
    std::vector<Patch> patches;
};

}  // namespace forecourt
