#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Hint pages over the view, one after another at each press of the pointer, a tap or the pad's press, shown until they
/// have all been read once.
class TutorialPanel final : public Behaviour {
public:
    std::vector<Ref<Node>> panels;
    /// The preference that is set once the last page is read.
    std::string key;
    /// Behind the pages.
    Ref<Node> image;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace forecourt
