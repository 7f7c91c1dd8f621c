#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Single.h"

namespace forecourt {

/// A service that is made when it is first asked for, and kept across scenes. `T` has a static `typeName`.
template <class T>
class GenericSingletonClass : public Behaviour, public Single<T> {
public:
    static T& Instance() {
        if (T* recorded = Single<T>::Instance()) return *recorded;
        if (T* found = Scenes::Find<T>()) return *found;
        return Scenes::Kept().AddChild(T::typeName).template Add<T>();
    }

protected:
    void OnWake() override { this->BecomeInstance() ? Scenes::Keep(GetNode()) : GetNode().Destroy(); }
};

}  // namespace forecourt
