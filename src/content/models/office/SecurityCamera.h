#pragma once

#include "content/models/Site.h"

/// The office's watch: a camera on a wall bracket and the monitor that shows what it sees.
namespace forecourt::office {

/// "security camera", hung on the wall of the site and facing +z: the returned head turns on its bracket, and its
/// "lens" tilts down into the room.
Node& SecurityCamera(const Site& site);
/// "security monitor", standing on the site: the returned "monitor screen" shows the picture of its material.
Node& SecurityMonitor(const Site& site);

}  // namespace forecourt::office
