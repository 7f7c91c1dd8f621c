#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Random.h"

namespace forecourt {

class Animator;

/// A figure of the town who is somebody else each time it is switched on.
class RandomPeople final : public Behaviour {
public:
    int bodyCount = 0;
    /// Gives the figure the body of that number.
    std::function<void(int)> wear;
    bool enableRandom = true;

    Ref<Node> activeSeller, activeHead;
    Ref<Animator> activeAnimator;
    /// Points the figure out, if it has one.
    Ref<Node> arrow;
    bool isWoman = false;

    void RandomOpen();
    /// Outlines the figure and shows its arrow while the first day's lesson is about buying from or selling to it.
    void ShowTutorialMarks();
    void Disable_Outline();

private:
    void OnEnable() override;

    RandomStream random{Random().Next()};
};

/// Shows the first few of its figures, from `min` to `max` of them, each time it is switched on.
class RandomPeopleGroup final : public Behaviour {
public:
    int min = 0, max = 0;
    std::vector<Ref<RandomPeople>> peoples;

private:
    void OnEnable() override;

    RandomStream random{Random().Next()};
};

}  // namespace forecourt
