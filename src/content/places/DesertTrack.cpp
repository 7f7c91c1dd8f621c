#include "content/models/Site.h"
#include "content/places/Tracks.h"

namespace forecourt {

void BuildDesertTrack(const Site& site) {
    site.Ground({-60, -100}, {60, 3500}, Footing::Asphalt, palette::asphalt);
    site.Point("start");
}

}  // namespace forecourt
