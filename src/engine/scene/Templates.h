#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace forecourt {

/// Objects that the rules make by address without knowing what they look like.
class Templates {
public:
    static void Define(std::string address, Node::Builder build);
    static bool Has(std::string_view address);
    /// Builds one, named after its address, at a pose in the world; it is awake when this returns.
    /// An unknown address is logged and gives nothing.
    static Node* Instantiate(std::string_view address, Node& parent, const Pose& pose);
    /// The same, at its parent's pose.
    static Node* Instantiate(std::string_view address, Node& parent) {
        return Instantiate(address, parent, parent.GetPose());
    }

private:
    std::map<std::string, Node::Builder, std::less<>> builders;
};

}  // namespace forecourt
