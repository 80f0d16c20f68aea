/*
 * Sends requests to a local HTTPS server and checks how the client delivers answers and failures,
 * and separately how text is escaped for a URL. A client test builds a request that names the
 * server's certificate as its CA file, sends it with a callback that fills an optional, and then
 * waits and polls until the optional is set. Callbacks run from Poll, so a test that never polled
 * would see no answer.
 */
#include "engine/net/HttpClient.h"
#include "support/LoopbackHttps.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {

// Polls until the response arrives (bounded).
eng::HttpResponse Await(eng::HttpClient& client, std::optional<eng::HttpResponse>& response) {
    // The limit turns a lost answer into a failed expectation and an empty response instead of a
    // hang.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!response && std::chrono::steady_clock::now() < deadline) {
        client.Wait(5);
        client.Poll();
    }
    EXPECT_TRUE(response.has_value());
    return response.value_or(eng::HttpResponse{});
}

class HttpClientTest : public ::testing::Test {
protected:
    eng::HttpRequest Request(const std::string& path) const {
        TempDir::Write(dir / "ca.pem", server.CertificatePem());
        eng::HttpRequest r;
        r.url = server.BaseUrl() + path;
        r.caFile = (dir / "ca.pem").string();
        return r;
    }

    // Order matters here: the server's handler reads big, so big is built before the server and
    // outlives it, and the client is destroyed first.
    TempDir dir;
    std::string big = std::string(eng::HttpClient::MAX_BODY_BYTES + 1, 'x');
    loopback::Server server{[this](const loopback::Exchange& ex) {
        if (ex.path == "/big") return loopback::Reply{200, big, 0};
        return loopback::Reply{201, ex.method + " " + ex.body, 0};
    }};
    eng::HttpClient client;
};

TEST_F(HttpClientTest, CompletionRunsFromAPollNeverInsideSend) {
    std::optional<eng::HttpResponse> response;
    eng::HttpRequest r = Request("/echo");
    r.method = "POST";
    r.body = "a=1";
    client.Send(r, [&](const eng::HttpResponse& answer) { response = answer; });
    EXPECT_FALSE(response.has_value());
    eng::HttpResponse answer = Await(client, response);
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.status, 201);
    EXPECT_EQ(answer.body, "POST a=1");

    // A request that cannot be built is reported the same way.
    response.reset();
    r.method = "DELETE";
    client.Send(r, [&](const eng::HttpResponse& failed) { response = failed; });
    EXPECT_FALSE(response.has_value());
    // One poll is enough, as this failure needs no answer from the server.
    client.Poll();
    ASSERT_TRUE(response.has_value());
    // Searching backward from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(response->error.rfind("the request could not be built", 0), 0u);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, AnswerOverTheSizeCapFailsTheRequest) {
    std::optional<eng::HttpResponse> response;
    client.Send(Request("/big"), [&](const eng::HttpResponse& answer) { response = answer; });
    eng::HttpResponse answer = Await(client, response);
    EXPECT_EQ(answer.error, "the answer is larger than " + std::to_string(eng::HttpClient::MAX_BODY_BYTES) + " bytes");
    EXPECT_EQ(answer.body, "");
}

TEST(UrlEncode, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(eng::UrlEncode("Equipment!A2:J100"), "Equipment%21A2%3AJ100");
    EXPECT_EQ(eng::UrlEncode("a b/c~d_e.f-g"), "a%20b%2Fc~d_e.f-g");
    // A character beyond ASCII is escaped byte by byte as UTF-8.
    EXPECT_EQ(eng::UrlEncode("\xC3\xA9"), "%C3%A9");
}

}  // namespace
