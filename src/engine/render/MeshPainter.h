#pragma once

#include <span>
#include <string>

#include "engine/render/MeshUploads.h"
#include "engine/render/Shot.h"

namespace forecourt {

class GroundMap;
class SunShadows;
class TextureUploads;
struct Lighting;
struct SceneUniforms;

/// Draws meshes into the bound target, each part with the cheapest shader that will do for it.
class MeshPainter {
public:
    /// `shadowTaps` is 0 for no shadows, 1 for plain ones and 4 for soft ones.
    MeshPainter(MeshUploads& uploads, TextureUploads& textures, int shadowTaps);

    int ShadowTaps() const { return shadowTaps; }

    /// Sets the view and the light for all that follows.
    void Begin(const Shot& shot, const Lighting& lighting, const SunShadows& shadows, const GroundMap& map);
    /// The subjects come nearest first.
    void PaintSolid(std::span<const Subject> subjects);
    void PaintSky();
    /// These expect blending to be on.
    void PaintSeeThrough(std::span<const Subject> subjects);
    void PaintHalos(std::span<const Subject> subjects);
    void PaintSilhouette(const Subject& subject, Color color);

    /// Drivers finish compiling a shader only when it is first used in a given state. Each of these draws a speck with
    /// the shaders of one stage, and expects that stage's state.
    void WarmUpSolid(const SunShadows& shadows, const GroundMap& map);
    void WarmUpSeeThrough() { DrawSpeck({&glossy, &worn, &cut, &ghost}); }
    void WarmUpHalos() { DrawSpeck({&halo}); }
    void WarmUpSilhouettes() { DrawSpeck({&silhouette}); }

private:
    struct Shader {
        Shader(const std::string& settings, std::string_view features, std::string_view source);

        gl::Program program;
        GLint model, indoors, tints, emissions, finishes, dents, cuts;
    };
    /// A box of room light, as the world sees it and as its node does.
    struct Room {
        Bounds world, box;
        Mat3 toLocal;
        Vec3 origin;
    };
    /// A sphere round all that a lamp lights.
    struct Reach {
        Vec3 centre;
        float radius;
    };

    void Share(const SceneUniforms& scene, const SunShadows& shadows, const GroundMap& map);
    void DrawSpeck(std::initializer_list<const Shader*> shaders);
    const Shader& ShaderFor(const Subject& subject, GpuMesh::Kind kind) const;
    void Paint(const Subject& subject, std::initializer_list<GpuMesh::Kind> kinds);
    void Prepare(const Shader& shader, const Subject& subject, int slotCount) const;
    /// The boxes of room light as they stand for this shot.
    void GatherRooms();
    /// Whether the subject's middle is in a box of room light.
    bool IsIndoors(const Subject& subject) const;

    MeshUploads& uploads;
    TextureUploads& textures;
    int shadowTaps;
    std::string settings;
    Shader matte, mapped, lampLit, picture, glossy, worn, cut, ghost, silhouette, halo, sky;
    gl::Buffer sceneUniforms;
    gl::Texture noise;
    SharedMesh dome;
    bool areLampsLit = false;
    std::vector<Reach> reaches;
    std::vector<Room> rooms;
    /// Round all of them.
    Bounds roomsReach;
};

}  // namespace forecourt
