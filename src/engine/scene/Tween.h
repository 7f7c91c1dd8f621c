#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace forecourt {

class Node;

namespace detail {
struct TweenState;
}

/// A change that plays by itself, on game time, and dies with its target. Dropping this does not stop it.
/// It reads the value it starts from when it begins: after its delay, or when its turn in a sequence comes.
class Tween {
public:
    static constexpr int forever = -1;
    enum class Loop { Restart, BackAndForth };

    Tween() = default;
    /// `begin` runs once; `apply` gets the eased share of the change in every frame.
    Tween(const Object& target, float seconds, std::function<void()> begin, std::function<void(float)> apply);

    /// `Ease::OutQuad` unless said.
    Tween& With(Ease ease);
    Tween& Delay(float seconds);
    Tween& Repeat(int times, Loop loop = Loop::Restart);
    Tween& InRealTime();
    Tween& OnComplete(std::function<void()> call);

    bool IsPlaying() const;
    /// Leaves the value where it is; `OnComplete` is not called.
    void Kill();

protected:
    friend class Sequence;
    std::weak_ptr<detail::TweenState> state;
};

/// Tweens, pauses and calls, one after another or side by side. Its repeats always restart.
class Sequence : public Tween {
public:
    explicit Sequence(const Object& target);

    Sequence& Then(const Tween& tween);
    /// Starts together with the last `Then`.
    Sequence& Alongside(const Tween& tween);
    Sequence& Wait(float seconds);
    Sequence& Call(std::function<void()> call);

private:
    float lastStart = 0;
};

/// Plays the run's tweens. Only `App` drives it.
class TweenPlayer {
public:
    void Advance();

    std::vector<std::shared_ptr<detail::TweenState>> playing;
};

namespace tween {

/// Hands `set` the values from `from` to `to`: numbers, vectors or colours.
template <class T>
Tween Value(const Object& target, T from, std::type_identity_t<T> to, float seconds,
            std::function<void(std::type_identity_t<T>)> set) {
    return {target, seconds, {}, [=](float share) { set(share == 1 ? to : from + (to - from) * share); }};
}

/// Takes what `get` gives to `to`.
template <class T>
Tween Property(const Object& target, auto get, auto set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    return {target, seconds, [=] { *from = get(); },
            [=](float share) { set(share == 1 ? to : *from + (to - *from) * share); }};
}

/// Takes a field of `target` to `to`.
template <class T>
Tween To(const Object& target, T& field, std::type_identity_t<T> to, float seconds) {
    return Property(target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

Tween Move(Node& node, Vec3 to, float seconds);
Tween LocalMove(Node& node, Vec3 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween LocalMoveZ(Node& node, float to, float seconds);
/// Along an arc that rises `height` above the straight way, at an even pace.
Tween Jump(Node& node, Vec3 to, float height, float seconds);
Tween LocalJump(Node& node, Vec3 to, float height, float seconds);
/// Turns the shorter way round.
Tween Rotate(Node& node, Quat to, float seconds);
Tween LocalRotate(Node& node, Quat to, float seconds);
/// Turns by so many degrees about its own axes, whole turns too.
Tween Spin(Node& node, Vec3 degrees, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);

/// Kills every tween of that target.
void Kill(const Object& target);

}  // namespace tween
}  // namespace forecourt
