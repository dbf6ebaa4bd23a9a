/*
 * Runs the HTTP client against a real server in the same process and checks what comes back for a
 * good answer, an error status and a failed transport. Each test gets a fresh fixture, which
 * installs its paths and then starts the server; the test sends a request to one of them and polls
 * the call until it is done. The released flag is shared between the test's thread and the
 * server's, and ends a stalled answer when the test does.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/net/loopback_server.h"

namespace cog {
namespace {

using namespace std::chrono_literals;

class HttpTest : public testing::Test {
protected:
    void SetUp() override {
        server.Answer("/echo", [](const httplib::Request& request, httplib::Response& response) {
            std::string text = request.method + " ";
            // The parameters are a multimap ordered by key, so the text does not depend on the
            // order in which the fields were sent.
            for (const auto& [key, value] : request.params) text += key + "=" + value + ";";
            response.set_content(text, "text/plain");
        });
        server.Answer("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(4096, 'x'), "text/plain");
        });
        // Stalls far longer than any time limit in the tests, but lets go as soon as the test ends.
        server.Answer("/stall", [this](const httplib::Request&, httplib::Response& response) {
            const auto until = std::chrono::steady_clock::now() + kStall;
            while (!released && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
            response.set_content("late", "text/plain");
        });
        server.Answer("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("gone", "text/plain");
        });
        server.Start();
    }

    // Runs before the members are destroyed: the server's destructor joins its thread, which could
    // otherwise wait out the rest of a stall.
    void TearDown() override { released = true; }

    static HttpResponse Finish(const std::shared_ptr<const HttpCall>& call) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!call->IsDone() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        // A fatal assertion needs a function that returns void, so after ten seconds the failure
        // is noted and the response is read all the same.
        EXPECT_TRUE(call->IsDone());
        return call->Response();
    }

    static constexpr auto kStall = 20s;
    std::atomic<bool> released = false;
    // Declared after the flag and so destroyed before it, as the stalled handler reads the flag
    // until the server has stopped.
    LoopbackServer server;
};

TEST_F(HttpTest, GetsAndPostsAFormWithItsFieldsEncoded) {
    const HttpResponse got = Finish(Http::Send({.url = server.Url("/echo")}));
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "GET ");
    const HttpResponse posted = Finish(Http::Send({.url = server.Url("/echo"),
                                                   .method = HttpRequest::Method::Post,
                                                   .form = {{"a b", "1&2"}, {"name", "é"}}}));
    EXPECT_FALSE(posted.IsNetworkError()) << posted.error;
    // Sent unescaped, the ampersand would end the first value at 1 and begin another field named
    // 2.
    EXPECT_EQ(posted.body, "POST a b=1&2;name=é;");
}

TEST_F(HttpTest, AnswersThatCannotBeHadAreTransportFailuresWithNoBody) {
    struct Case {
        const char* name;
        HttpRequest request;
    };
    // The limits are set well inside what the server does: 0.3 seconds against a stall of 20, and
    // 1000 bytes against a body of 4096.
    const Case cases[] = {
        {"no address", {.url = ""}},
        {"refused", {.url = LoopbackServer::RefusingUrl()}},
        {"stalled", {.url = server.Url("/stall"), .timeoutSeconds = 0.3}},
        {"too long", {.url = server.Url("/big"), .maxBytes = 1000}},
        {"not http", {.url = "file:///etc/hostname"}},
    };
    for (const Case& each : cases) {
        const auto started = std::chrono::steady_clock::now();
        const HttpResponse response = Finish(Http::Send(each.request));
        EXPECT_TRUE(response.IsNetworkError()) << each.name;
        EXPECT_TRUE(response.body.empty()) << each.name;
        // Well short of the stall: the request's own time limit ended it. A loaded machine may take
        // seconds to get round to it, so the bound only tells a limit kept from a stall sat out.
        EXPECT_LT(std::chrono::steady_clock::now() - started, kStall / 2) << each.name;
    }
}

TEST_F(HttpTest, AStatusOtherThanOkStillBringsItsBody) {
    const HttpResponse response = Finish(Http::Send({.url = server.Url("/missing")}));
    EXPECT_FALSE(response.IsNetworkError());
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "gone");
}

}  // namespace
}  // namespace cog
