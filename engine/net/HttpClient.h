#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

// One HTTPS request. Only https is spoken, the peer's certificate and name are always verified,
// and redirects are not followed.
struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;                  // sent with POST
    std::string userAgent;
    std::string caFile;  // certificates to trust instead of the system's; empty: the system's
    long connectTimeoutMs = 10000;
    long timeoutMs = 30000;  // the whole transfer
};

// What came back. `error` is set when no complete answer arrived (refused, unreachable, timed
// out, untrusted peer, too large); otherwise `status` and `body` hold the answer, whatever its status.
struct HttpResponse {
    std::string error;
    long status = 0;
    std::string body;
};

// Non-blocking HTTPS transfers: Send starts a request and returns at once; Poll advances every
// transfer without waiting and runs the completion of each that ended. Completions run inside
// Poll, one at a time, and may send or cancel requests. The one part of the engine that meets
// the outside world, so it is not deterministic: only editor-time tooling uses it, never a run
// of the game.
class HttpClient {
public:
    using Done = std::function<void(const HttpResponse&)>;
    static constexpr std::size_t MAX_BODY_BYTES = 8u << 20;  // a larger answer fails the request

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Returns the request's id (never 0). `done` runs once, from a later Poll.
    uint64_t Send(HttpRequest request, Done done);
    // The request's completion will not run; an unknown or finished id does nothing.
    void Cancel(uint64_t id);
    void Poll();
    // Sleeps until a transfer has something to do or maxMs pass. For a main loop between frames,
    // never inside one.
    void Wait(int maxMs);
    std::size_t Pending() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// Percent-encodes every byte but letters, digits and "-._~", for a path segment or a form value.
std::string UrlEncode(std::string_view text);

// The process's client. Using it while an engine runs has that engine poll it in the input phase
// of every frame, so completions run on the main loop.
HttpClient& Http();

}  // namespace eng
