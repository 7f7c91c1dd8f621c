#pragma once

namespace forecourt {

class Node;

/// Builds the whole town under `parent`, at its place in the world, and returns its root. Each plot of the plan is a
/// child of the root, under the plot's name.
Node& BuildTown(Node& parent);

}  // namespace forecourt
