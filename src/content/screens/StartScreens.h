#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class GameEntryer;
class SceneLoader;

/// What shows while the game starts.
Widget StartScreen(GameEntryer& entryer);
/// What shows between scenes.
Widget LoadingScreen(SceneLoader& loader);

}  // namespace forecourt
