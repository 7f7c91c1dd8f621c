#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// The footsteps of one kind of ground. Libraries live as long as the program.
using AudioClipLibrary = std::vector<AudioClipPtr>;

/// Says what walking on its node's collider sounds like.
class FootstepsObj final : public Behaviour {
public:
    explicit FootstepsObj(const AudioClipLibrary& library) : library(library) {}

    const AudioClipLibrary& library;
};

}  // namespace forecourt
