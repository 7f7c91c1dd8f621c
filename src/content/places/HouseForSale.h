#pragma once

namespace forecourt {

class Site;

/// The cottage that the player can buy, with its garden: 14 m wide and 26 m deep, behind the middle of its front.
/// `MyHouse` is on "house sign"; its garage has "luxury car spot" and "garage door", hinged at its top.
void BuildHouseForSale(const Site& site);

}  // namespace forecourt
