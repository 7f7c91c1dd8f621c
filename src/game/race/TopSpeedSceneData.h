#pragma once

#include "engine/scene/Behaviour.h"
#include "game/cars/CarData.h"

namespace forecourt {

/// The car that is taken to a top-speed track. It lives on a node named "TopSpeedSceneData", which outlives scene
/// changes from its first frame on.
class TopSpeedSceneData final : public Behaviour {
public:
    CarData data;

    /// A fresh record in the current scene.
    static TopSpeedSceneData& Create(const CarData& data);
    /// The record that a scene change brought along, or one made in this scene.
    static TopSpeedSceneData* Find();

private:
    void OnFirstFrame() override;
};

}  // namespace forecourt
