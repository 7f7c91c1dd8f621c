#include "content/models/Site.h"
#include "content/places/Tracks.h"

namespace forecourt {

void BuildAirfield(const Site& site) {
    site.Ground({-40, -60}, {40, 1500}, Footing::Asphalt, palette::asphalt);
    site.Point("race point");
    site.Point("race start");
    site.Point("my start", {2.4f, 0, -8});
    site.Point("ai start", {-2.4f, 0, -8});
    site.Point("flag woman", {0, 0, -1}, 180);
    site.Point("barrier", {0, 0, 3});
    site.Point("finish", {0, 0, 300});
}

}  // namespace forecourt
