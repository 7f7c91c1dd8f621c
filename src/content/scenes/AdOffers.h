#pragma once

namespace forecourt {

class Node;
class UI_Manager;

/// The house ads on the town's billboards.
void AddBillboardAds(Node& root, Node& town);
/// The rewarded-video store behind the HUD's store button, and the rating pop-up.
void AddVideoStore(Node& root, UI_Manager& ui);
void AddRateUs(Node& root, UI_Manager& ui);

}  // namespace forecourt
