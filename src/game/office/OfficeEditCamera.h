#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class FlyCam;

/// Starts the flying camera of office edit mode high over the office, looking down across it from the street, and
/// keeps it over the land that the office has bought.
class OfficeEditCamera final : public Behaviour {
public:
    Ref<FlyCam> flyCam;
    /// By office level, in the space of the camera's parent: the land the office has. Only x and z count.
    std::vector<Bounds> plots;
    /// How far past the plot's edges it may fly, to look at an edge from outside.
    float reach = 12;
    /// The lowest and highest it flies.
    Vec2 heights{2.5f, 28};
    /// Where it starts, from the middle of the plot's front, and how far down it then looks. Seen from the street,
    /// starting a little towards +x puts the office right of the middle, clear of the sidebar.
    Vec3 start{4, 12, 10};
    float startPitch = -38;

    /// The plot of the office's current level.
    const Bounds* CurrentPlot() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void KeepOverThePlot();
};

}  // namespace forecourt
