#pragma once

#include <optional>
#include <string>
#include <variant>

namespace forecourt {

/// Why something could not be done, in words fit for the log.
struct Failure {
    std::string cause;
};

/// A value, or the failure that stood in its way. `Result<>` has no value: `return {};` is its success.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() : held(std::in_place) {}
    Result(T value) : held(std::move(value)) {}
    Result(Failure failure) : cause(std::move(failure.cause)) {}

    explicit operator bool() const { return held.has_value(); }
    /// Empty after a success.
    const std::string& Error() const { return cause; }

    T& operator*() { return held.value(); }
    const T& operator*() const { return held.value(); }
    T* operator->() { return &held.value(); }
    const T* operator->() const { return &held.value(); }
    T ValueOr(T fallback) const { return held.value_or(std::move(fallback)); }

private:
    std::optional<T> held;
    std::string cause;
};

}  // namespace forecourt
