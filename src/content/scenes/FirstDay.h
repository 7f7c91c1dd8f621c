#pragma once

namespace forecourt {

class GameSaver;
class Node;

/// What the first day's lessons point at in the town: marks on the stops, the bed and the computer, guides on the
/// ground, the marks of the carport, the office's barrier for the first morning, and where that morning begins.
void AddFirstDay(Node& root, GameSaver& saver);

}  // namespace forecourt
