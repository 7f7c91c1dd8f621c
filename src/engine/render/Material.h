#pragma once

#include <limits>
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace forecourt {

class Texture;

/// How the faces in one slot of a mesh look. The comments give the names by which data can reach each field.
struct Material {
    /// "_Color": multiplies the ink. Below full alpha the whole mesh is drawn see-through.
    Color color;
    /// "_EmissiveColor": light that it gives off. Channels may be far above 1.
    Color emission{0, 0, 0, 1};

    // For `Surface::Paint`; `Glass` and `Chrome` take the dirt too.

    /// "_Smoothess" and "_Metallic", 0 to 1.
    float smoothness = .9f, metallic = .2f;
    /// "_DirtyStrength" or "_Worn_Level", 0 to 1. Like rust, it creeps up from the mesh's y = 0.
    float dirt = 0;
    /// "_IsDamaged": shows a dent at `dentCentre`, a point of the mesh.
    bool isDamaged = false;
    /// "_isRust"
    bool isRust = false;
    Vec3 dentCentre;
    /// "_Cutoff_Height": what lies above this height of the mesh is cut away, along a glowing edge.
    float cutoffHeight = std::numeric_limits<float>::infinity();

    // For `Surface::Picture`.

    /// "_MainTexture" or "_BaseColorMap"
    std::shared_ptr<Texture> texture;
    /// "_ScanAmount": how many dark lines run across the picture.
    float scanAmount = 0;

    bool IsWorn() const { return dirt > 0 || isDamaged || isRust; }
    bool IsCut() const { return cutoffHeight < std::numeric_limits<float>::infinity(); }

    // An unknown name is logged as an error.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
};

}  // namespace forecourt
