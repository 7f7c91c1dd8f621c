/*
 * Sends real requests to a loopback server and checks answers, errors and limits, then checks
 * which addresses are refused before anything is sent or opened. Requests run beside the frames;
 * WaitForAll or a call to Answer waits for their end. Failures arrive as error text, so the tests
 * look for a telling word in it.
 */
#include <gmock/gmock.h>

#include "engine/system/Host.h"
#include "engine/system/HttpRequest.h"
#include "support/LoopbackServer.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using namespace std::chrono_literals;
using Server = LoopbackServer;
using testing::HasSubstr;

std::string RedirectTo(const std::string& address) { return Server::Answer("", 302, "Location: " + address + "\r\n"); }

TEST(HttpRequest, GetFollowsARedirectAndPostEncodesItsForm) {
    Rig rig;
    Server server([](const Server::Request& request) {
        // Echoes method, path and body, so the answer shows what reached the server after the
        // redirect and the encoding.
        return request.path == "/old" ? RedirectTo("/new")
                                      : Server::Answer(request.method + request.path + request.body);
    });
    const HttpRequest get = HttpRequest::Get(server.Address("/old"));
    const HttpRequest post = HttpRequest::Post(server.Address("/form"), {{"a b", "1&2=ü"}, {"c", ""}});
    HttpRequest::WaitForAll();
    EXPECT_TRUE(get.IsDone() && post.IsDone());
    EXPECT_EQ(get.Answer().ValueOr(""), "GET/new");
    // Space, &, = and % -style bytes of UTF-8 text must be escaped, or "1&2" would split into two
    // fields; ü becomes its two bytes C3 BC. An empty value keeps its "c=".
    EXPECT_EQ(post.Answer().ValueOr(""), "POST/forma%20b=1%262%3D%C3%BC&c=");
}

TEST(HttpRequest, ABadServerIsAFailure) {
    Rig rig;
    // With a limit of 100 bytes, 101 are too many. The third case declares no length, so the limit
    // must also hold for bytes as they arrive; the fourth promises 50 and sends 3. A redirect may
    // not leave the web protocols, and the one to "/" meets itself again until the redirects run
    // out.
    const std::pair<std::string, const char*> cases[] = {
        {Server::Answer("gone", 404), "404"},
        {Server::Answer(std::string(101, 'x')), "too large"},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(101, 'x'), "too large"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut", "partial"},
        {"\x01\x02 rubbish\r\n", "protocol"},
        {RedirectTo("file:///etc/passwd"), "protocol"},
        {RedirectTo("ftp://127.0.0.1:1/"), "protocol"},
        {RedirectTo("/"), "redirects"}};
    for (const auto& [reply, error] : cases) {
        const Server server(reply);
        // Answer is asked for straight away, so it must itself wait for the request to end.
        EXPECT_THAT(HttpRequest::Get(server.Address(), {.bytes = 100}).Answer().Error(), HasSubstr(error)) << reply;
    }
}

TEST(HttpRequest, ASilentServerHoldsUpNeitherFramesNorTheEnd) {
    Rig rig;
    Server server(Server::hang);
    // Still unanswered when the test ends: taking the rig down must cut it off instead of waiting
    // out the 24 hours.
    const HttpRequest patient = HttpRequest::Get(server.Address(), {.time = 24h});
    ASSERT_EQ(server.Requests(1).size(), 1u);
    rig.Run(1);
    EXPECT_FALSE(patient.IsDone());
    EXPECT_THAT(HttpRequest::Get(server.Address(), {.time = 20ms}).Answer().Error(), HasSubstr("Timeout"));
}

TEST(WebAddresses, NothingElseIsFetchedOrOpened) {
    Rig rig;
    const std::string refused[] = {"",        "file:///etc/passwd", "example.org",      "--help", "javascript:alert(1)",
                                   "http://", "http://a b",         {"http://a\0b", 10}};
    for (const std::string& address : refused) {
        EXPECT_FALSE(Host::Current().OpenLink(address)) << address;
        EXPECT_THAT(HttpRequest::Get(address).Answer().Error(), HasSubstr("not an http")) << address;
    }
    // The scheme is accepted in capitals, and the link is passed on exactly as written.
    EXPECT_TRUE(Host::Current().OpenLink("HTTPS://example.org/?a=1&b"));
    EXPECT_THAT(PerRun<InertHost>().openedLinks, testing::ElementsAre("HTTPS://example.org/?a=1&b"));
}

}  // namespace
}  // namespace forecourt
