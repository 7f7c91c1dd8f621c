#pragma once

namespace forecourt {

class Site;

/// Heaps of wrecks behind a tin fence, under a crane.
void BuildJunkyard(const Site& site);

}  // namespace forecourt
