#pragma once

#include "engine/scene/Ref.h"
#include "engine/system/PerRun.h"

namespace forecourt {

/// Gives a behaviour of which there is one at a time its `Instance()`:
/// `class SceneLoader final : public Behaviour, public Single<SceneLoader>`, with `BecomeInstance()` in `OnWake`.
template <class T>
class Single {
public:
    /// Null before there is one, and after it is destroyed.
    static T* Instance() { return PerRun<Slot>().instance; }

protected:
    /// The first wins: false when another one lives, and this one should then destroy itself.
    bool BecomeInstance() {
        Ref<T>& instance = PerRun<Slot>().instance;
        if (!instance || instance->IsDestroyed()) instance = static_cast<T*>(this);
        return instance == static_cast<T*>(this);
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace forecourt
