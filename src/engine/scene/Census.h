#pragma once

#include <cstddef>

namespace forecourt {

/// What the run holds that could pile up unseen: nodes, routines and delayed calls, and handlers joined to events and
/// lookups. A long game compares them over time, to tell a leak from a game that merely owns more.
struct Census {
    std::size_t nodes = 0, routines = 0, subscriptions = 0;

    static Census Take();
};

}  // namespace forecourt
