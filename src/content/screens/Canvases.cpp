/*
 * Adds a child node with a Canvas on it, numbered by the CanvasOrder's own value.
 */
#include "content/screens/Canvases.h"

#include "engine/canvas/Canvas.h"

namespace forecourt {

Node& AddCanvas(Node& parent, std::string name, CanvasOrder order) {
    return parent.AddChild(std::move(name), [order](Node& node) { node.Add<Canvas>(static_cast<int>(order)); });
}

}  // namespace forecourt
