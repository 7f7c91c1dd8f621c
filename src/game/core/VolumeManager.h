#pragma once

#include "engine/render/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

/// The effects that the interface may lay over the scene's picture. They end with the scene.
class VolumeManager final : public Behaviour, public Single<VolumeManager> {
public:
    static void OpenUIBlur(bool on) { Graphics::SetBlurred(on && Instance()); }

private:
    void OnWake() override { BecomeInstance(); }
    void OnDisable() override { OpenUIBlur(false); }
};

}  // namespace forecourt
