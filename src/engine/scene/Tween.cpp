/*
 * Plays timed changes by turning elapsed seconds into a share from 0 to 1 and handing that, eased,
 * to a function. The player's list owns the states of top-level tweens, while a `Tween` is only a
 * weak handle, so its setters do nothing once the state is gone. `Advance` seeks each top-level
 * tween, and a sequence passes its own time down to its parts, which it owns. The functions in
 * `tween` build on this with a `begin` that reads the starting value and an `apply` that writes
 * the new one.
 */
#include "engine/scene/Tween.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace forecourt {

struct detail::TweenState {
    bool IsAlive() const { return !isKilled && target && !target->IsDestroyed(); }
    // Counts the delay once and the rounds in full: a delay of 0.5 and 3 rounds of 2 seconds give
    // 6.5. An endless tween counts as one round, which gives a sequence a finite length to work
    // with.
    float Length() const { return delay + seconds * static_cast<float>(std::max(times, 1)); }
    /// Shows the moment `time` seconds after it was made, and says whether that is its end.
    bool Seek(double time);
    void Show(float share);

    Ref<const Object> target;
    float seconds = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    int times = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    bool inRealTime = false;
    std::function<void()> begin, onComplete;
    std::function<void(float)> apply;
    /// A sequence's parts; each one's delay holds its starting time.
    std::vector<std::shared_ptr<TweenState>> parts;

    // Seconds since the start, delay included. `Advance` adds to it for top-level tweens only; a
    // part is told its time by its sequence.
    double elapsed = 0;
    // Rounds of a sequence already played to their end. It stays 0 for a tween without parts.
    int round = 0;
    bool isKilled = false, isOver = false, isPart = false;
};

using detail::TweenState;

bool TweenState::Seek(double time) {
    constexpr double allowance = 1e-5;  // for the rounding of summed frame times
    time += allowance - delay;
    if (time < 0) return false;
    // Emptied before it is called, so the starting value is read once and later rounds reuse it.
    if (begin) std::exchange(begin, {})();

    // A length of zero ends at once, even when repeated forever, which also keeps the divisions
    // below from dividing by zero.
    const bool ends = seconds <= 0 || (times != Tween::forever && time >= seconds * times);
    // With 3 rounds of 2 seconds, time 5 gives round 2 and share 0.5. At time 6 the tween ends,
    // and the round stays 2 with share 1 rather than becoming a fourth round at share 0.
    const int reached = ends ? std::max(times, 1) - 1 : static_cast<int>(time / seconds);
    // A long frame can pass the end of a sequence's round, so each finished round is shown in full
    // first, which lets its remaining parts complete. Then the parts are marked as not over, ready
    // to play again.
    for (; round < reached && !parts.empty(); ++round) {
        Show(1);
        for (const auto& part : parts) part->isOver = false;
    }
    const float share = ends ? 1 : static_cast<float>(time / seconds - reached);
    // Odd rounds run back, so share 0.25 becomes 0.75. A tween of two rounds therefore ends at
    // share 0, where it started.
    const bool backwards = parts.empty() && loop == Tween::Loop::BackAndForth && reached % 2 == 1;
    Show(backwards ? 1 - share : share);

    isOver = ends;
    // Checked again because showing the last value may have killed the tween or destroyed its
    // target.
    if (ends && onComplete && IsAlive()) onComplete();
    return ends;
}

void TweenState::Show(float share) {
    if (apply) apply(Eased(ease, share));
    // Parts get the sequence's own seconds, not an eased time, and each takes off its starting
    // time itself. Those that are over are skipped, so their completion is not called again within
    // the round. A callback may kill the sequence, hence the check at every step.
    for (std::size_t i = 0; i < parts.size() && IsAlive(); ++i)
        if (!parts[i]->isOver && parts[i]->IsAlive()) parts[i]->Seek(share * seconds);
}

Tween::Tween(const Object& target, float seconds, std::function<void()> begin, std::function<void(float)> apply)
    : state(PerRun<TweenPlayer>().playing.emplace_back(std::make_shared<TweenState>(
          TweenState{.target = target, .seconds = seconds, .begin = std::move(begin), .apply = std::move(apply)}))) {}

Tween& Tween::With(Ease ease) {
    if (const auto tween = state.lock()) tween->ease = ease;
    return *this;
}

// Replaces the delay, which in a part also holds its starting time, so it must be set before the
// tween joins a sequence.
Tween& Tween::Delay(float seconds) {
    if (const auto tween = state.lock()) tween->delay = seconds;
    return *this;
}

Tween& Tween::Repeat(int times, Loop loop) {
    if (const auto tween = state.lock()) {
        tween->times = times;
        tween->loop = loop;
    }
    return *this;
}

Tween& Tween::InRealTime() {
    if (const auto tween = state.lock()) tween->inRealTime = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (const auto tween = state.lock()) tween->onComplete = std::move(call);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive() && !tween->isOver;
}

void Tween::Kill() {
    if (const auto tween = state.lock()) tween->isKilled = true;
}

Sequence::Sequence(const Object& target) : Tween(target, 0, {}, {}) {}

Sequence& Sequence::Then(const Tween& tween) {
    // The next part starts where the longest one so far ends: after parts of 1 and 3 seconds side
    // by side, it starts at 3.
    if (const auto sequence = state.lock()) lastStart = sequence->seconds;
    return Alongside(tween);
}

Sequence& Sequence::Alongside(const Tween& tween) {
    const auto sequence = state.lock(), part = tween.state.lock();
    if (!sequence || !part) return *this;
    part->isPart = true;
    // Added rather than set, so the part's own delay still counts from its turn. `Length` then
    // gives the part's end on the sequence's clock.
    part->delay += lastStart;
    sequence->seconds = std::max(sequence->seconds, part->Length());
    sequence->parts.push_back(part);
    return *this;
}

// A tween that changes nothing; it only makes the sequence longer.
Sequence& Sequence::Wait(float seconds) {
    const auto sequence = state.lock();
    return sequence && sequence->target ? Then(Tween(*sequence->target, seconds, {}, {})) : *this;
}

// A part of zero length ends the first time it is reached, so its completion serves as the call.
Sequence& Sequence::Call(std::function<void()> call) {
    const auto sequence = state.lock();
    return sequence && sequence->target ? Then(Tween(*sequence->target, 0, {}, {}).OnComplete(std::move(call))) : *this;
}

void TweenPlayer::Advance() {
    // Callbacks may start tweens, which then wait for the next `Advance`. The reference to the
    // state outlasts a growing list, since the list holds pointers.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        TweenState& tween = *playing[i];
        const float delta = tween.inRealTime ? Time::RealDelta() : Time::Delta();
        // With no time passing, as in a pause, a tween on game time is not even begun.
        if (!tween.isPart && tween.IsAlive() && delta > 0) tween.Seek(tween.elapsed += delta);
    }
    // Parts leave this list because their sequence holds them from now on.
    std::erase_if(playing, [](const auto& tween) { return tween->isOver || tween->isPart || !tween->IsAlive(); });
}

namespace tween {
namespace {

Tween LocalMoveAlong(int component, Node& node, float to, float seconds) {
    const auto set = [&node, component](float value) {
        // The position is read afresh each time, so tweens of the other components can run
        // alongside.
        Vec3 position = node.LocalPosition();
        position[component] = value;
        node.SetLocalPosition(position);
    };
    return Property(node, [&node, component] { return node.LocalPosition()[component]; }, set, to, seconds);
}

Tween Change(Node& node, Vec3 (Node::*get)() const, Node& (Node::*set)(Vec3), Vec3 to, float seconds) {
    return Property(node, std::bind_front(get, &node), std::bind_front(set, &node), to, seconds);
}

Tween Turn(Node& node, Quat (Node::*get)() const, Node& (Node::*set)(Quat), auto rotationAt, float seconds) {
    // Shared, since `begin` and `apply` are separate functions that both need the same starting
    // value.
    const auto from = std::make_shared<Quat>();
    return {node, seconds, [=, &node] { *from = (node.*get)(); },
            [=, &node](float share) { (node.*set)(rotationAt(*from, share)); }};
}

auto Towards(Quat to) {
    return [to](Quat from, float share) { return glm::normalize(glm::slerp(from, to, share)); };
}

Tween Arc(Node& node, Vec3 (Node::*get)() const, Node& (Node::*set)(Vec3), Vec3 to, float height, float seconds) {
    const auto from = std::make_shared<Vec3>();
    Tween arc{node, seconds, [=, &node] { *from = (node.*get)(); },
              [=, &node](float share) {
                  // The rise is a parabola that peaks halfway: share 0.5 gives the full height,
                  // and 0.25 or 0.75 gives three quarters of it.
                  const float rise = share == 1 ? 0 : 4 * height * share * (1 - share);
                  (node.*set)(glm::mix(*from, to, share) + Vec3(0, rise, 0));
              }};
    // Replaces the default easing, which would slow the jump towards its end.
    arc.With(Ease::Linear);
    return arc;
}

// Goes into parts too, as they may have another target than their sequence and are no longer in
// the player's list. It only marks them; `Advance` removes what it holds later.
void KillAmong(const std::vector<std::shared_ptr<TweenState>>& tweens, const Object& target) {
    for (const auto& tween : tweens) {
        if (tween->target == &target) tween->isKilled = true;
        KillAmong(tween->parts, target);
    }
}

}  // namespace

Tween Move(Node& node, Vec3 to, float seconds) {
    return Change(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween LocalMove(Node& node, Vec3 to, float seconds) {
    return Change(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Jump(Node& node, Vec3 to, float height, float seconds) {
    return Arc(node, &Node::Position, &Node::SetPosition, to, height, seconds);
}

Tween LocalJump(Node& node, Vec3 to, float height, float seconds) {
    return Arc(node, &Node::LocalPosition, &Node::SetLocalPosition, to, height, seconds);
}

Tween LocalMoveX(Node& node, float to, float seconds) { return LocalMoveAlong(0, node, to, seconds); }
Tween LocalMoveY(Node& node, float to, float seconds) { return LocalMoveAlong(1, node, to, seconds); }
Tween LocalMoveZ(Node& node, float to, float seconds) { return LocalMoveAlong(2, node, to, seconds); }

Tween Rotate(Node& node, Quat to, float seconds) {
    return Turn(node, &Node::Rotation, &Node::SetRotation, Towards(to), seconds);
}

Tween LocalRotate(Node& node, Quat to, float seconds) {
    return Turn(node, &Node::LocalRotation, &Node::SetLocalRotation, Towards(to), seconds);
}

Tween Spin(Node& node, Vec3 degrees, float seconds) {
    // Scales the angles instead of blending two rotations, so 720 degrees at share 0.5 is one
    // whole turn. A blend would see no difference between start and end.
    const auto spun = [degrees](Quat from, float share) { return from * Euler(degrees * share); };
    return Turn(node, &Node::LocalRotation, &Node::SetLocalRotation, spun, seconds);
}

Tween Scale(Node& node, Vec3 to, float seconds) {
    return Change(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

void Kill(const Object& target) { KillAmong(PerRun<TweenPlayer>().playing, target); }

}  // namespace tween
}  // namespace forecourt
