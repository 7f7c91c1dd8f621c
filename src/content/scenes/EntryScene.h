#pragma once

namespace forecourt {

class Node;

/// The start screen, and everything that lives from there to the end of the run.
void BuildEntryScene(Node& root);

}  // namespace forecourt
