#include "support/LoopbackServer.h"

#include <array>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace forecourt {
namespace {

// Gives nothing if the client closes or the read fails before the request is whole.
std::optional<LoopbackServer::Request> ReadRequest(int connection) {
    constexpr std::string_view blankLine = "\r\n\r\n", lengthHeader = "Content-Length: ";
    std::string text;
    std::array<char, 4096> block;
    for (ssize_t count; (count = recv(connection, block.data(), block.size(), 0)) > 0;) {
        text.append(block.data(), count);
        const std::size_t headEnd = text.find(blankLine), lengthAt = text.find(lengthHeader);
        if (headEnd == text.npos) continue;
        LoopbackServer::Request request{.body = text.substr(headEnd + blankLine.size())};
        // With "Content-Length: 10" and 4 bytes of body so far, reading goes on. Without the
        // header lengthAt is npos, which is not below headEnd, so the request counts as whole.
        if (lengthAt < headEnd && request.body.size() < std::stoul(text.substr(lengthAt + lengthHeader.size())))
            continue;
        std::istringstream(text) >> request.method >> request.path;
        return request;
    }
    return std::nullopt;
}

}  // namespace

std::string LoopbackServer::Answer(std::string_view body, int status, std::string_view headers) {
    return fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> respond)
    : respond(std::move(respond)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
    // The port stays 0, so the system picks a free one, and getsockname reads it back.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    auto* anyPlace = reinterpret_cast<sockaddr*>(&place);
    if (bind(listener, anyPlace, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, anyPlace, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    port = ntohs(place.sin_port);
    thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Makes the blocked accept4 fail, which ends Serve's loop; the listener is closed only after
    // the join, when the thread no longer uses it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::Address(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::size_t atLeast) {
    std::unique_lock lock(mutex);
    // After 30 seconds this gives up, and the list returned may be shorter than `atLeast`.
    asked.wait_for(lock, std::chrono::seconds(30), [&] { return requests.size() >= atLeast; });
    return requests;
}

void LoopbackServer::Serve() {
    std::vector<int> hanging;
    for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // Empty rather than none: a connection without a whole request is closed, not left
        // hanging.
        Reply reply = "";
        if (const std::optional<Request> request = ReadRequest(connection)) {
            reply = respond(*request);
            // Locked only after `respond` has returned, and recorded before the reply goes out, so
            // a client that has its answer is already on the list.
            const std::scoped_lock lock(mutex);
            requests.push_back(*request);
            asked.notify_all();
        }
        if (reply) {
            send(connection, reply->data(), reply->size(), MSG_NOSIGNAL);
            close(connection);
        } else {
            hanging.push_back(connection);
        }
    }
    for (const int connection : hanging) close(connection);
}

}  // namespace forecourt
