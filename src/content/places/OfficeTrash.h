#pragma once

namespace forecourt {

class Site;

/// The office's trash chores on the site of its room: where the day's trash lands, the bin by the door, and the heaps
/// that a new owner finds, which stay hidden until a new game shows them.
void OfficeTrash(const Site& office);

}  // namespace forecourt
