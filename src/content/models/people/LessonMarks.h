#pragma once

namespace forecourt {

class RandomPeople;

/// Gives a seller or a buyer what the first day points them out with: a pulsing outline round the body and a big
/// spinning arrow over the head, both off until the lesson asks for them.
void AddLessonMarks(RandomPeople& figure);

}  // namespace forecourt
