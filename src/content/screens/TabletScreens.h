#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class GetPhotosPanel;
class Node;
class UI_Manager;

/// The photos of the tablet's folder, newest first, in a grid of `slots` squares of `side`.
Widget PhotoGallery(GetPhotosPanel& gallery, int slots, int columns, float side);
/// Makes the hand item a tablet: the model with its screen of apps, the pointing hand and the photo camera.
void AddTablet(Node& item, UI_Manager& ui);

}  // namespace forecourt
