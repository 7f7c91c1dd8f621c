#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace forecourt {

namespace detail {
struct JobState;
}

// What a routine can await. Each of the first three lets at least one frame pass.
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct NextFrame {};
/// After this frame is drawn.
struct EndOfFrame {};
/// Goes on at once when the condition already holds; otherwise it is asked every frame.
struct Until {
    std::function<bool()> condition;
};

/// Something that takes time, written from top to bottom. Hand it to `Behaviour::Start`, or `co_await` it from
/// another routine. Write routines as member functions with parameters by value: a capturing lambda would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Pause {
            bool isOver = false;
            bool await_ready() const { return isOver; }
            void await_suspend(Handle) const {}
            void await_resume() const {}
        };
        struct Descend {
            Handle inner;
            bool await_ready() const { return false; }
            std::coroutine_handle<> await_suspend(Handle outer) const;
            void await_resume() const {}
        };
        struct Return {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        Pause await_transform(Seconds wait);
        Pause await_transform(RealSeconds wait);
        Pause await_transform(NextFrame);
        Pause await_transform(EndOfFrame);
        Pause await_transform(Until wait);
        Descend await_transform(Routine&& inner) { return {inner.handle}; }

        detail::JobState* job = nullptr;
        Handle caller;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

/// A started routine or a delayed call. Dropping this does not stop it.
class Job {
public:
    Job() = default;
    explicit Job(std::weak_ptr<detail::JobState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next `co_await`.
    void Stop();

private:
    std::weak_ptr<detail::JobState> state;
};

}  // namespace forecourt
