#pragma once

namespace forecourt {

class Site;

/// The hedge that nothing gets past, and the woods, hills and clouds beyond it.
void BuildCountryside(const Site& town);

}  // namespace forecourt
