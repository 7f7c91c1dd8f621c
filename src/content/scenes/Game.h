#pragma once

namespace forecourt {

/// Sets the game up in a fresh `App`. Its first scene stands after the first frame.
void StartGame();

}  // namespace forecourt
