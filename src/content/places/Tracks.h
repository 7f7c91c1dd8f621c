#pragma once

namespace forecourt {

class Site;

/// The scenes away from the town are built on a site at the scene's root, without a turn, so that their z is the
/// world's z.

/// The airfield's drag strip. The race runs towards +z on two lanes either side of x = 0, from the start line at z = 0
/// past the finish at z = 300 into a long run-out that ends at a bank. Its points: "race point" (0, 0, 0), the origin
/// of the race; "race start", on the start line; "my start" and "ai start", the players' and the rival's poses 8 m
/// behind it in the left (x > 0) and the right lane; "flag woman", between the lanes just behind the line, facing the
/// cars; "barrier", the boom over both lanes just past the line, which rises at the green light; "finish", on the
/// finish line; "run-out end", where the run-out meets the tyres before the bank, 1.55 km past the finish. Everything
/// off the strip is out of reach behind barriers.
void BuildAirfield(const Site& site);

/// A closed circuit through a forest with a straight long enough for the fastest car to reach its top speed. Its
/// point "start" is where the car stands, facing along the straight.
void BuildForestTrack(const Site& site);

/// The same in a desert, on a salt flat between dunes and mesas.
void BuildDesertTrack(const Site& site);

}  // namespace forecourt
