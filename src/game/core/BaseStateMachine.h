#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// One state of a `BaseStateMachine`. It lives as long as its machine.
class BaseState {
public:
    virtual ~BaseState() = default;

    virtual void OnEnter() {}
    virtual void OnTick() {}
    virtual void OnLateTick() {}
    virtual void OnFixedTick() {}
    virtual void OnExit() {}
};

/// A behaviour that is in one state at a time, and in none until its first `SetState`.
/// The states of a plain one only act on entering and leaving, so hundreds of them cost nothing in a frame.
class BaseStateMachine : public Behaviour {
public:
    BaseState* CurrentState() const { return current; }

    /// Entering the current state again does nothing.
    void SetState(BaseState& state) {
        if (&state == current) return;
        if (current) current->OnExit();
        current = &state;
        state.OnEnter();
    }

private:
    BaseState* current = nullptr;
};

/// A machine whose current state is ticked too.
class TickingStateMachine : public BaseStateMachine {
public:
    void OnUpdate() override { Tick(&BaseState::OnTick); }
    void OnLateUpdate() override { Tick(&BaseState::OnLateTick); }
    void OnFixedStep() override { Tick(&BaseState::OnFixedTick); }

private:
    void Tick(void (BaseState::*hook)()) {
        if (BaseState* state = CurrentState()) (state->*hook)();
    }
};

}  // namespace forecourt
