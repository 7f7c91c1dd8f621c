#pragma once

namespace forecourt {

class Site;

/// The auction hall: a portico, a ticket booth, rows of seats, and four rooms that the cars roll out of.
void BuildAuctionHall(const Site& site);

}  // namespace forecourt
