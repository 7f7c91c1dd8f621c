#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class MeshRenderer;
class Texture;

/// S shows its bodies rusted, D as they were.
class RustCar final : public Behaviour {
public:
    struct Item {
        Ref<MeshRenderer> body;
        /// One for each material of the body, kept at the first frame.
        std::vector<std::shared_ptr<Texture>> backUpTex;
    };

    std::vector<Item> items;
    std::shared_ptr<Texture> rustTexture;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
};

}  // namespace forecourt
