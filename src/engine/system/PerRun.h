#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace forecourt {

namespace detail {
template <class T>
inline T* perRunSlot = nullptr;
void AtEndOfRun(void (*release)());
[[noreturn]] void FailNotInstalled(const std::type_info& type);
}  // namespace detail

/// Makes `instance` this run's `T`, in place of any earlier one. This is how services and devices are handed in.
template <class T>
T& Install(std::unique_ptr<T> instance) {
    constexpr auto release = [] {
        std::default_delete<T>()(detail::perRunSlot<T>);
        detail::perRunSlot<T> = nullptr;
    };
    release();
    detail::perRunSlot<T> = instance.release();
    detail::AtEndOfRun(release);
    return *detail::perRunSlot<T>;
}

/// This run's `T`, if it has one yet.
template <class T>
T* FindPerRun() {
    return detail::perRunSlot<T>;
}

/// This run's one `T`, made on first use. It stands in for every static variable: it goes with the `App`, so a test
/// can quit the game and start it again in one process. Main thread only.
template <class T>
T& PerRun() {
    if (T* existing = detail::perRunSlot<T>) [[likely]]
        return *existing;
    if constexpr (std::default_initializable<T>)
        return Install(std::make_unique<T>());
    else
        detail::FailNotInstalled(typeid(T));
}

/// Destroys everything that belongs to this run, the newest first.
void EndRun();

}  // namespace forecourt
