#pragma once

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/system/Result.h"

namespace forecourt {

struct HttpLimits {
    std::chrono::milliseconds time = std::chrono::seconds(10);
    std::size_t bytes = 1 << 20;
};

/// A web request under way, off the main thread. Only http and https are spoken, and certificates are checked.
/// Dropping it cancels it.
///
///     const HttpRequest request = HttpRequest::Get(address);
///     co_await Until{[&] { return request.IsDone(); }};
///     if (request.Answer()) Show(*request.Answer());
class [[nodiscard]] HttpRequest {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    static HttpRequest Get(std::string address, HttpLimits limits = {});
    static HttpRequest Post(std::string address, const Form& form, HttpLimits limits = {});

    bool IsDone() const;
    /// The body, or why there is none; a status other than 2xx is a failure. Asked too early, this waits.
    const Result<std::string>& Answer() const { return answer.get(); }

    /// Waits until every request of this run is done: for runs whose clock goes faster than the network's.
    static void WaitForAll();

private:
    struct Order;
    explicit HttpRequest(Order order);

    std::shared_future<Result<std::string>> answer;
    std::jthread worker;
};

}  // namespace forecourt
