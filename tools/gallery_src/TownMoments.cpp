/*
 * Four views of the town, each built from a number and two points given to TownView, and
 * independent of the others.
 */
#include "Moment.h"

namespace forecourt {
namespace {

const Moment street("engine-street", TownView(15, {105.5f, 1.7f, 34.5f}, {135, 4.5f, 22}));
const Moment aerial("town-aerial", TownView(15, {-62, 52, 112}, {30, 0, 30}));
const Moment square("market-square", TownView(8, {87, 1.8f, 46}, {107, 6.5f, 70}));
const Moment night("town-night", TownView(20, {106, 1.7f, 34.5f}, {140, 4, 27}));

}  // namespace
}  // namespace forecourt
