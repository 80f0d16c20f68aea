/*
 * Gives a test a real TLS endpoint to point a client at, and keeps what the client sent for later
 * checks. Constructing Server makes the certificate, binds a port and starts the accepting thread,
 * so port and certificate can be read as soon as the constructor returns. Each connection carries
 * one request: it is parsed into an Exchange, logged, passed to the handler and answered from the
 * Reply. The log and the stop flag are shared between threads under one mutex, and the destructor
 * joins the threads before it frees what they use. The free functions for PEM, base64url, form
 * fields and signatures need no running server.
 */
#pragma once

// A small HTTPS server on 127.0.0.1 for tests of web clients, with the OpenSSL helpers it and
// its tests need (keys, a self-signed certificate, RS256 checks). It serves each connection on a
// thread of its own, so that a slow answer holds up no other.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace loopback {

// EVP_PKEY is reference counted, so this drops one reference only; a certificate or SSL context
// that was given the key holds its own.
struct KeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;

inline Key NewRsaKey() { return Key(EVP_RSA_gen(2048)); }

// What `write` puts into a memory BIO, as text.
template <typename Write>
std::string WrittenText(Write write) {
    BIO* bio = BIO_new(BIO_s_mem());
    write(bio);
    char* data = nullptr;
    // The pointer leads into the BIO's own memory, so the text has to be copied out before
    // BIO_free.
    long n = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<std::size_t>(n));
    BIO_free(bio);
    return text;
}

// The private form is written unencrypted, since no cipher or passphrase is passed; the public
// form needs only the public half of the key.
inline std::string ToPem(EVP_PKEY* key, bool privatePart) {
    return WrittenText([&](BIO* bio) {
        if (privatePart)
            PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
        else
            PEM_write_bio_PUBKEY(bio, key);
    });
}

// Expects base64url text without its trailing '='. Returns an empty string for text that does not
// decode, which looks the same as decoding empty text.
inline std::string Base64UrlDecode(std::string_view text) {
    std::string b64(text);
    for (char& c : b64) {
        if (c == '-') c = '+';
        else if (c == '_') c = '/';
    }
    // EVP_DecodeBlock takes whole groups of four, so the dropped padding is put back: 2 characters
    // need 2, 3 need 1, and 4 need 0 thanks to the outer modulo.
    std::size_t padding = (4 - b64.size() % 4) % 4;
    b64.append(padding, '=');
    std::string out(b64.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(b64.data()), static_cast<int>(b64.size()));
    if (n < 0) return {};
    // EVP_DecodeBlock counts padding as decoded zero bytes. "TQ" becomes "TQ==", which yields n =
    // 3; taking off the padding of 2 leaves the single byte "M".
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

// Signature is the raw bytes, so a base64url one goes through Base64UrlDecode first. OpenSSL
// reports a mismatch as 0 and may report other failures as negative, hence the comparisons with 1.
inline bool VerifyRs256(EVP_PKEY* key, std::string_view signingInput, std::string_view signature) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
              EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                               reinterpret_cast<const unsigned char*>(signingInput.data()), signingInput.size()) == 1;
    EVP_MD_CTX_free(ctx);
    // A failed check leaves entries in this thread's OpenSSL error queue, where they could be
    // mistaken for the error of a later TLS call.
    ERR_clear_error();
    return ok;
}

inline std::string UrlDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits are checked before std::stoi sees them, so it cannot throw here. "%2F" gives
        // 0x2F, '/', while an incomplete or non-hex escape such as "%4" or "%zz" is copied as it
        // stands.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else if (text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

// "a=1&b=2" into its decoded fields.
inline std::map<std::string, std::string> FormFields(std::string_view body) {
    // Splitting comes before decoding, so an escaped "%26" or "%3D" stays inside its value. A pair
    // without '=' is dropped, and a repeated name keeps its last value.
    std::map<std::string, std::string> fields;
    while (!body.empty()) {
        auto amp = body.find('&');
        std::string_view pair = body.substr(0, amp);
        auto eq = pair.find('=');
        if (eq != std::string_view::npos) fields[UrlDecode(pair.substr(0, eq))] = UrlDecode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        body.remove_prefix(amp + 1);
    }
    return fields;
}

struct Exchange {
    std::string method;
    std::string path;  // as sent, still percent-encoded
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct Reply {
    int status = 200;
    std::string body;
    int delayMs = 0;  // before the answer is sent
};

class Server {
public:
    using Handler = std::function<Reply(const Exchange&)>;

    // The handler is called on the connection threads without a lock, possibly several at once, so
    // state it shares with the test needs its own protection.
    explicit Server(Handler handler) : _handler(std::move(handler)) {
        std::signal(SIGPIPE, SIG_IGN);  // a client that gave up must not end the test process
        MakeCertificate();
        _ctx = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(_ctx, _cert);
        SSL_CTX_use_PrivateKey(_ctx, _certKey.get());

        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;  // a free port
        if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listen, 16) != 0)
            throw std::runtime_error("loopback server: cannot listen");
        // Port 0 let the system choose, so the actual port is read back from the socket.
        socklen_t len = sizeof addr;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        // Started last, because the thread uses the listening socket and the connections it opens
        // use the TLS context.
        _acceptor = std::thread([this] { AcceptLoop(); });
    }

    ~Server() {
        {
            // Setting the flag under the mutex keeps a delayed reply from missing the wake-up
            // between testing the flag and going to sleep.
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        // The acceptor goes first: once it has ended, no thread can be added to the list being
        // joined next. It notices the flag after at most one 50 ms poll. A connection waiting for
        // data can hold up its join until its receive timeout.
        _acceptor.join();
        for (auto& t : _connections) t.join();
        ::close(_listen);
        // Freed only after the joins, since connection threads create their SSL objects from this
        // context.
        SSL_CTX_free(_ctx);
        X509_free(_cert);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int Port() const { return _port; }
    std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(_port); }
    // The server's self-signed certificate, to be trusted by the client under test.
    std::string CertificatePem() const {
        return WrittenText([this](BIO* bio) { PEM_write_bio_X509(bio, _cert); });
    }
    // Returns a copy, so the caller can go through it while connections go on adding requests. A
    // request appears here before its handler runs, even if the answer is delayed or never sent.
    std::vector<Exchange> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void MakeCertificate() {
        _certKey = Key(EVP_EC_gen("P-256"));
        _cert = X509_new();
        // X.509 versions count from zero, so 2 means version 3, which extensions require.
        X509_set_version(_cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(_cert), 1);
        // Valid from an hour ago, so that a small clock difference does not make it "not yet
        // valid".
        X509_gmtime_adj(X509_getm_notBefore(_cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(_cert), 24 * 3600);
        X509_set_pubkey(_cert, _certKey.get());
        X509_NAME* name = X509_get_subject_name(_cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer equals subject, as a self-signed certificate requires.
        X509_set_issuer_name(_cert, name);
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, _cert, _cert, nullptr, nullptr, 0);
        // Clients connect by address, so the address must be an IP entry in the subject
        // alternative name. The CA and keyCertSign marks let the certificate act as its own issuer
        // when a client is told to trust it.
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                  std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
            X509_add_ext(_cert, ext, -1);
            // X509_add_ext stores a copy, so the original is released here.
            X509_EXTENSION_free(ext);
        }
        // Signing has to come last, because the signature covers all the fields and extensions set
        // above.
        X509_sign(_cert, _certKey.get(), EVP_sha256());
    }

    bool Stopping() {
        std::lock_guard lock(_mutex);
        return _stop;
    }

    void AcceptLoop() {
        while (!Stopping()) {
            pollfd p{_listen, POLLIN, 0};
            // The short timeout is what lets the loop look at the stop flag again while no client
            // connects; a plain accept would block the destructor's join.
            if (::poll(&p, 1, 50) <= 0) continue;
            int fd = ::accept(_listen, nullptr, nullptr);
            if (fd < 0) continue;
            // A client that goes silent makes SSL_read fail after 10 seconds, which ends its
            // thread instead of leaving it blocked.
            timeval timeout{10, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            _connections.emplace_back([this, fd] { Serve(fd); });
        }
    }

    void Serve(int fd) {
        SSL* ssl = SSL_new(_ctx);
        SSL_set_fd(ssl, fd);
        Exchange ex;
        if (SSL_accept(ssl) == 1 && ReadRequest(ssl, ex)) {
            {
                std::lock_guard lock(_mutex);
                _requests.push_back(ex);
            }
            // Called with the mutex released, so a slow handler does not block other connections
            // and may itself call Requests().
            Reply reply = _handler(ex);
            bool stopped = false;
            if (reply.delayMs > 0) {
                std::unique_lock lock(_mutex);
                // The wait gives up the mutex while it sleeps. It returns true only if the server
                // is stopping, and then the reply is skipped so that a long delay cannot hold up
                // the destructor.
                stopped = _wake.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return _stop; });
            }
            if (!stopped) {
                std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\n" +
                                   "Content-Type: application/json; charset=UTF-8\r\n" +
                                   "Content-Length: " + std::to_string(reply.body.size()) + "\r\n" +
                                   "Connection: close\r\n\r\n" + reply.body;
                SSL_write(ssl, text.data(), static_cast<int>(text.size()));
                SSL_shutdown(ssl);
            }
        }
        SSL_free(ssl);
        ERR_clear_error();
        ::close(fd);
    }

    // Reads until the head and the announced body are complete; false means the client closed,
    // failed or timed out first. Without a Content-Length the body is taken as empty.
    static bool ReadRequest(SSL* ssl, Exchange& ex) {
        std::string data;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        std::size_t length = 0;
        while (true) {
            if (headerEnd == std::string::npos) {
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    ParseHead(data.substr(0, headerEnd), ex);
                    auto it = ex.headers.find("content-length");
                    length = it == ex.headers.end() ? 0 : std::stoul(it->second);
                }
            }
            // The 4 is the blank line's "\r\n\r\n". For "POST /t HTTP/1.1" with the one header
            // "Content-Length: 3", headerEnd is 16 + 2 + 17 = 35, so 42 bytes are needed.
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) {
                ex.body = data.substr(headerEnd + 4, length);
                return true;
            }
            int n = SSL_read(ssl, buffer, sizeof buffer);
            if (n <= 0) return false;
            data.append(buffer, static_cast<std::size_t>(n));
        }
    }

    static void ParseHead(const std::string& head, Exchange& ex) {
        std::size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        auto sp1 = first.find(' ');
        auto sp2 = first.find(' ', sp1 + 1);
        ex.method = first.substr(0, sp1);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from
        // index 4.
        ex.path = first.substr(sp1 + 1, sp2 - sp1 - 1);
        std::size_t at = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (at < head.size()) {
            std::size_t end = head.find("\r\n", at);
            // The head arrives without its closing blank line, so its last header has no line
            // break after it.
            if (end == std::string::npos) end = head.size();
            std::string line = head.substr(at, end - at);
            auto colon = line.find(':');
            if (colon != std::string::npos) {
                std::string key = line.substr(0, colon);
                // Header names are case-insensitive; lowering them lets ReadRequest find
                // "content-length" however the client wrote it.
                std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
                std::size_t v = line.find_first_not_of(' ', colon + 1);
                ex.headers[key] = v == std::string::npos ? "" : line.substr(v);
            }
            at = end + 2;
        }
    }

    Handler _handler;
    Key _certKey;
    X509* _cert = nullptr;
    SSL_CTX* _ctx = nullptr;
    int _listen = -1;
    int _port = 0;
    std::thread _acceptor;
    std::vector<std::thread> _connections;  // touched by the acceptor only, until it is joined
    // Guards _stop and _requests; mutable so that the const Requests() can lock it.
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stop = false;
    std::vector<Exchange> _requests;
};

}  // namespace loopback
