#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace forecourt {

/// Something a `Ref` can point at: every node and behaviour, and any plain class that derives from this.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Whether it, or a node above it, will be gone at the end of the frame.
    bool IsDestroyed() const { return doomed; }

protected:
    bool doomed = false;

private:
    template <class>
    friend class Ref;
    std::shared_ptr<char> life = std::make_shared<char>();
};

namespace detail {
[[noreturn]] void FailEmptyRef(const std::type_info& type);
}

/// The only way to remember an object that one does not own. It is used like a pointer, and reads as null once its
/// target is destroyed. `T` may be declared forward wherever no `Ref` is made from a `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object) {
        if (object) life = static_cast<const Object*>(object)->life;
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) [[unlikely]]
            detail::FailEmptyRef(typeid(Ref));
        return *target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<char> life;
};

}  // namespace forecourt
