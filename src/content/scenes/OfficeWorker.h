#pragma once

namespace forecourt {

class Node;

/// The man whom the office can take on: standing by at his spot in the office, hidden until he is hired, and told
/// where the bin is. The homeless man in the town is the one offered.
void AddOfficeWorker(Node& town);

}  // namespace forecourt
