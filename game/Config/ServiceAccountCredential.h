#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct evp_pkey_st;

// A service account's key, read from its JSON key file: the account's address and its RSA
// private key, which never leaves this object. Errors never quote the file's text.
class ServiceAccountCredential {
public:
    // None, with the reason in `error`, when the text is not a usable service-account key.
    static std::unique_ptr<ServiceAccountCredential> FromJson(std::string_view text, std::string& error);
    ~ServiceAccountCredential();
    ServiceAccountCredential(const ServiceAccountCredential&) = delete;
    ServiceAccountCredential& operator=(const ServiceAccountCredential&) = delete;

    const std::string& ClientEmail() const { return _clientEmail; }

    // A JWT signed with RS256 that asks `audience` for an access token of `scope`, issued at `now`
    // (seconds since the epoch) and valid for LIFETIME seconds. Empty if signing failed.
    std::string SignedAssertion(std::string_view scope, std::string_view audience, std::int64_t now) const;

    static constexpr std::int64_t LIFETIME = 3600;

private:
    ServiceAccountCredential() = default;

    std::string _clientEmail;
    std::string _privateKeyId;  // may be empty
    evp_pkey_st* _key = nullptr;  // owned
};

// Base64 with the URL alphabet and no padding, as JWTs use.
std::string Base64Url(std::string_view bytes);
