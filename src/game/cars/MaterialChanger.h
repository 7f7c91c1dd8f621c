#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class MeshRenderer;

/// Holds one float of the materials of every renderer at and below its node, each frame, at `_value`: wear on a
/// whole object, say, whatever its renderers were given.
class MaterialChanger final : public Behaviour {
public:
    float _value = 1;
    /// The material property it writes.
    std::string _changeMaterialSetting = "_Worn_Level";

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::vector<Ref<MeshRenderer>> _renderers;
};

}  // namespace forecourt
