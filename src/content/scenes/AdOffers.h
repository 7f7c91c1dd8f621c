#pragma once

namespace forecourt {

class Node;
class RateUsPopup;
class UI_Manager;

/// The house ads on the town's billboards.
void AddBillboardAds(Node& root, Node& town);
/// The rewarded-video store behind the HUD's store button.
void AddVideoStore(Node& root, UI_Manager& ui);
/// The rating pop-up, which is also what the scene's `AdsManager::ShowRateUs` shows.
RateUsPopup& AddRateUs(Node& root, UI_Manager& ui);

}  // namespace forecourt
