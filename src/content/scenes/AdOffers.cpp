#include "content/scenes/AdOffers.h"

namespace forecourt {

void AddBillboardAds(Node&, Node&) {}
void AddVideoStore(Node&, UI_Manager&) {}
void AddRateUs(Node&, UI_Manager&) {}

}  // namespace forecourt
