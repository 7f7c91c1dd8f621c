#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace forecourt {

/// A web server on this machine. `HttpRequest::WaitForAll` lets a test's fast clock wait for it.
class LoopbackServer {
public:
    struct Request {
        std::string method, path, body;
    };
    /// The very bytes to send, so rubbish will do; with none the connection is left hanging.
    using Reply = std::optional<std::string>;
    static constexpr std::nullopt_t hang = std::nullopt;
    /// A well-formed reply. Each of `headers` ends with "\r\n".
    static std::string Answer(std::string_view body, int status = 200, std::string_view headers = {});

    /// `respond` runs on the server's thread.
    explicit LoopbackServer(std::function<Reply(const Request&)> respond);
    explicit LoopbackServer(Reply always) : LoopbackServer([always](const Request&) { return always; }) {}
    ~LoopbackServer();

    std::string Address(std::string_view path = "/") const;
    /// What it has been asked so far, after waiting until that is `atLeast` requests.
    std::vector<Request> Requests(std::size_t atLeast = 0);

private:
    void Serve();

    std::function<Reply(const Request&)> respond;
    int listener = -1, port = 0;
    std::mutex mutex;
    std::condition_variable asked;
    std::vector<Request> requests;
    std::thread thread;
};

}  // namespace forecourt
