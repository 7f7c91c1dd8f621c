/*
 * Maps addresses to builders and makes a new child node from the one that is asked for.
 */
#include "engine/scene/Templates.h"

#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace forecourt {

void Templates::Define(std::string address, Node::Builder build) {
    PerRun<Templates>().builders[std::move(address)] = std::move(build);
}

bool Templates::Has(std::string_view address) { return PerRun<Templates>().builders.contains(address); }

Node* Templates::Instantiate(std::string_view address, Node& parent, const Pose& pose) {
    const auto& builders = PerRun<Templates>().builders;
    const auto found = builders.find(address);
    if (found == builders.end()) {
        Log::Error("There is no template at {}", address);
        return nullptr;
    }
    // The lambda uses the map entry while the builder runs; defining further templates meanwhile
    // does not move entries of a `std::map`.
    return &parent.AddChild(found->first, [&](Node& node) {
        // The pose comes first, so the builder finds the node already in place.
        node.SetPose(pose);
        found->second(node);
    });
}

}  // namespace forecourt
