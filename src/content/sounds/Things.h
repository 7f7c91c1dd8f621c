#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

// What the things of the town sound like.

AudioClipPtr DoorOpen();
AudioClipPtr DoorClose();
AudioClipPtr SlidingDoor();
/// The doors hiss shut and the bus pulls away.
AudioClipPtr Bus();
/// A loop.
AudioClipPtr Alarm();
/// Something brittle is smashed.
AudioClipPtr Breaking();
AudioClipPtr Shutter();
/// Plastic and paper picked up off the floor.
AudioClipPtr Rustle();
/// A bin's lid swings up, something drops in, and it clunks shut.
AudioClipPtr BinLid();
/// A hammer lands on steel.
AudioClipPtr HammerClang();
/// A spray gun's valve clicks open, paint hisses out in two long passes, and the valve shuts.
AudioClipPtr PaintSpray();
/// The pump's motor humming and fuel rushing down the hose, to loop while it pours.
AudioClipPtr FuelPump();

/// A pick working the pins of a lock, to loop while it is pressed in: faint ticks over a thin scrape.
AudioClipPtr LockScrape();
/// The last pin sets and the cylinder turns over with a clack.
AudioClipPtr LockOpens();
/// A thin steel pick snaps, and a half of it tinkles down.
AudioClipPtr PickSnaps();

}  // namespace forecourt::sounds
