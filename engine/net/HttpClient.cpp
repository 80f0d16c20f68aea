/*
 * Runs HTTPS requests through one libcurl multi handle without blocking the caller. Send builds a
 * transfer and puts it on a shared list, Poll advances that list and passes each ended transfer's
 * response to its callback, and Cancel drops an entry before that happens. Transfers leave the
 * list before their callbacks run, so a callback can send or cancel without upsetting a loop in
 * progress.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <utility>

namespace eng {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

struct HttpClient::Impl {
    // Must stay at one address, hence the unique_ptr in the list: curl holds raw pointers to the
    // struct and to its error buffer.
    struct Transfer {
        uint64_t id = 0;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        HttpRequest request;  // owns the body and strings curl points at
        HttpResponse response;
        Done done;
        bool tooLarge = false;
        std::array<char, CURL_ERROR_SIZE> errorText{};

        // The easy handle has to be off the multi handle by now; whoever drops a transfer removes
        // it first.
        ~Transfer() {
            curl_slist_free_all(headers);
            if (easy) curl_easy_cleanup(easy);
        }
    };

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    uint64_t nextId = 1;

    // Curl calls this for each piece of the body. Returning less than n makes curl abort with a
    // write error, and tooLarge lets ErrorText give the real cause. A body of exactly
    // MAX_BODY_BYTES still passes.
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        if (t->response.body.size() + n > MAX_BODY_BYTES) {
            t->tooLarge = true;
            return 0;  // fails the transfer
        }
        t->response.body.append(data, n);
        return n;
    }

    // A request that cannot start completes with an error at the next poll, like any other.
    bool Configure(Transfer& t) {
        const HttpRequest& r = t.request;
        CURL* e = t.easy;
        for (const std::string& h : r.headers) t.headers = curl_slist_append(t.headers, h.c_str());
        // The settings gathered in ok decide whether the request may start: if libcurl refuses the
        // https-only limit, Send records an error and nothing goes out.
        bool ok = curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()) == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK;
        ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!r.caFile.empty()) ok = ok && curl_easy_setopt(e, CURLOPT_CAINFO, r.caFile.c_str()) == CURLE_OK;
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, r.connectTimeoutMs);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, r.timeoutMs);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
        if (!r.userAgent.empty()) curl_easy_setopt(e, CURLOPT_USERAGENT, r.userAgent.c_str());
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Write);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText.data());
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        if (r.method == "POST") {
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // Curl does not copy the body, so this must point into the transfer's own request,
            // never a local copy. The explicit size lets the body contain zero bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        } else if (r.method != "GET") {
            ok = false;
        }
        return ok;
    }

    static std::string ErrorText(const Transfer& t, CURLcode code) {
        if (t.tooLarge) return "the answer is larger than " + std::to_string(MAX_BODY_BYTES) + " bytes";
        std::string text = curl_easy_strerror(code);
        if (t.errorText[0] != '\0') text += std::string(": ") + t.errorText.data();
        return text;
    }

    // Runs the completions of the transfers that ended, after the multi handle is left alone.
    void FinishDone() {
        std::vector<std::unique_ptr<Transfer>> finished;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Copied out now because msg is no longer valid once the handle is removed from the
            // multi handle.
            CURLcode code = msg->data.result;
            // Success means a complete HTTP exchange, so a 404 lands here with its status and body
            // and an empty error.
            if (code == CURLE_OK) {
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &t->response.status);
            } else {
                t->response.error = ErrorText(*t, code);
                t->response.body.clear();
            }
            curl_multi_remove_handle(multi, t->easy);
            auto it = std::find_if(transfers.begin(), transfers.end(), [t](auto& p) { return p.get() == t; });
            finished.push_back(std::move(*it));
            // Erases only the emptied slot; the transfer lives on in finished. From here Cancel no
            // longer finds its id, so its callback runs even if an earlier one in this batch tries
            // to cancel it.
            transfers.erase(it);
        }
        for (auto& t : finished)
            if (t->done) Guarded("web request completion", [&] { t->done(t->response); });
    }
};

HttpClient::HttpClient() : _impl(std::make_unique<Impl>()) {
    static CurlGlobal global;
    _impl->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Libcurl wants this order: detach the easy handles, clean them up, then the multi handle.
    // Callbacks still waiting are dropped without running.
    for (auto& t : _impl->transfers) curl_multi_remove_handle(_impl->multi, t->easy);
    _impl->transfers.clear();
    curl_multi_cleanup(_impl->multi);
}

uint64_t HttpClient::Send(HttpRequest request, Done done) {
    auto t = std::make_unique<Impl::Transfer>();
    t->id = _impl->nextId++;
    t->request = std::move(request);
    t->done = std::move(done);
    t->easy = curl_easy_init();
    // Each step runs only if the one before it succeeded, so when ok is false the handle was never
    // added and can be cleaned up directly.
    bool ok = t->easy && _impl->Configure(*t) && curl_multi_add_handle(_impl->multi, t->easy) == CURLM_OK;
    uint64_t id = t->id;
    if (!ok) {
        // Left without a handle: Poll reports it, so a caller never sees its completion inside Send.
        t->response.error = "the request could not be built (" + t->request.method + " " + t->request.url + ")";
        if (t->easy) curl_easy_cleanup(t->easy);
        // Null marks the transfer as unstarted for Poll and keeps the destructor from cleaning the
        // handle up twice.
        t->easy = nullptr;
    }
    _impl->transfers.push_back(std::move(t));
    return id;
}

void HttpClient::Cancel(uint64_t id) {
    auto& list = _impl->transfers;
    auto it = std::find_if(list.begin(), list.end(), [id](auto& t) { return t->id == id; });
    if (it == list.end()) return;
    if ((*it)->easy) curl_multi_remove_handle(_impl->multi, (*it)->easy);
    list.erase(it);
}

void HttpClient::Poll() {
    // Requests that never started complete first, in the order they were sent.
    std::vector<std::unique_ptr<Impl::Transfer>> unstarted;
    auto& list = _impl->transfers;
    for (auto it = list.begin(); it != list.end();) {
        if (!(*it)->easy) {
            unstarted.push_back(std::move(*it));
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : unstarted)
        if (t->done) Guarded("web request completion", [&] { t->done(t->response); });
    // Tested after the callbacks above, since they may have changed the list; a request sent by
    // one of them already gets its first progress below.
    if (list.empty()) return;
    int running = 0;
    curl_multi_perform(_impl->multi, &running);
    _impl->FinishDone();
}

void HttpClient::Wait(int maxMs) {
    // With no handles curl_multi_poll would still sleep for the full maxMs.
    if (_impl->transfers.empty()) return;
    curl_multi_poll(_impl->multi, nullptr, 0, maxMs, nullptr);
}

std::size_t HttpClient::Pending() const { return _impl->transfers.size(); }

std::string UrlEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        // A negative char would make the shift below index before HEX. A space (32) becomes %20.
        auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += HEX[b >> 4];
            out += HEX[b & 15];
        }
    }
    return out;
}

HttpClient& Http() {
    static HttpClient client;
    static int installKey;
    // Checked on every call, not just the first, because the client may be created before an
    // engine exists.
    if (Engine::HasCurrent())
        Engine::Current().InstallOnce(
            &installKey, [](Engine& e) { e.AddFrameHook(FramePhase::Input, [] { Http().Poll(); }); });
    return client;
}

}  // namespace eng
