/*
 * Turns a service-account key file into an object that can sign token requests. FromJson parses
 * the text, checks the fields it needs, loads the RSA key through OpenSSL and wipes the parsed
 * strings before it hands the object out. SignedAssertion then builds the header and claims,
 * encodes both with Base64Url and signs the result with the loaded key. Failures come back as
 * values, a null pointer with a reason or an empty string, and OpenSSL's error queue is cleared
 * after use.
 */
#include "Config/ServiceAccountCredential.h"

#include <nlohmann/json.hpp>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <vector>

namespace {

using Json = nlohmann::json;

// An encrypted key would otherwise make OpenSSL ask for a pass phrase on the terminal.
int NoPassphrase(char*, int, int, void*) { return 0; }

// The result points into `json`, so it is valid only until that value is changed or wiped. A
// missing member and one that is not a string both give null.
const std::string* StringMember(const Json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// Wipes a parsed copy of the key file once it is no longer needed.
void Cleanse(Json& json) {
    // Walks nested objects and arrays down to their strings; numbers, booleans and object keys are
    // left as they are.
    if (json.is_string()) {
        auto& s = json.get_ref<std::string&>();
        OPENSSL_cleanse(s.data(), s.size());
    } else if (json.is_object() || json.is_array()) {
        for (auto& item : json) Cleanse(item);
    }
}

}  // namespace

std::string Base64Url(std::string_view bytes) {
    // Base64 writes 4 characters per started group of 3 bytes, and EVP_EncodeBlock adds a
    // terminating NUL, hence the extra 1. One byte needs 4 * 1 + 1 = 5; the resize below drops the
    // NUL, and "QQ==" for "A" ends as "QQ".
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    while (!out.empty() && out.back() == '=') out.pop_back();
    for (char& c : out) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
    }
    return out;
}

std::unique_ptr<ServiceAccountCredential> ServiceAccountCredential::FromJson(std::string_view text,
                                                                             std::string& error) {
    // No exception text: nlohmann's would quote the file.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the file is not a JSON object";
        return nullptr;
    }
    // The constructor is private, so make_unique cannot be used. Holding the object from here on
    // means a key loaded below is freed on the failing returns too.
    std::unique_ptr<ServiceAccountCredential> credential(new ServiceAccountCredential());
    const std::string* type = StringMember(json, "type");
    const std::string* email = StringMember(json, "client_email");
    const std::string* pem = StringMember(json, "private_key");
    if (!type || *type != "service_account")
        error = "the file is not a service-account key (its \"type\" is not \"service_account\")";
    else if (!email || email->empty())
        error = "the file has no \"client_email\"";
    else if (!pem || pem->empty())
        error = "the file has no \"private_key\"";
    // `error` doubles as the success flag, here and at the end, so the caller must pass it in
    // empty.
    if (error.empty()) {
        credential->_clientEmail = *email;
        if (const std::string* kid = StringMember(json, "private_key_id")) credential->_privateKeyId = *kid;
        // The BIO reads the PEM text in place without copying it, so `json` must stay intact until
        // the key is parsed.
        BIO* bio = BIO_new_mem_buf(pem->data(), static_cast<int>(pem->size()));
        credential->_key = bio ? PEM_read_bio_PrivateKey(bio, nullptr, &NoPassphrase, nullptr) : nullptr;
        BIO_free(bio);
        // OpenSSL's error queue belongs to the thread; an entry left here could be taken for the
        // failure of a later, unrelated call.
        ERR_clear_error();
        if (!credential->_key)
            error = "its \"private_key\" is not an unencrypted PEM private key";
        else if (!EVP_PKEY_is_a(credential->_key, "RSA"))
            error = "its \"private_key\" is not an RSA key";
    }
    // Must follow the last use of `type`, `email` and `pem`, which point into `json`.
    Cleanse(json);
    if (!error.empty()) return nullptr;
    return credential;
}

// EVP_PKEY_free accepts null, which `_key` still is when loading stopped early.
ServiceAccountCredential::~ServiceAccountCredential() { EVP_PKEY_free(_key); }

std::string ServiceAccountCredential::SignedAssertion(std::string_view scope, std::string_view audience,
                                                      std::int64_t now) const {
    Json header = {{"alg", "RS256"}, {"typ", "JWT"}};
    if (!_privateKeyId.empty()) header["kid"] = _privateKeyId;
    Json claims = {{"iss", _clientEmail},
                   {"scope", scope},
                   {"aud", audience},
                   {"iat", now},
                   {"exp", now + LIFETIME}};
    // The signature covers exactly these bytes, so the same string is returned in front of it and
    // the JSON is not dumped again.
    std::string signingInput = Base64Url(header.dump()) + "." + Base64Url(claims.dump());

    std::string signature;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    std::size_t length = 0;
    // Called without a buffer, EVP_DigestSign only reports the largest signature size; the second
    // call writes the signature and sets its real length.
    bool ok = ctx && EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, _key) == 1 &&
              EVP_DigestSign(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(signingInput.data()),
                             signingInput.size()) == 1;
    if (ok) {
        signature.resize(length);
        ok = EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                            reinterpret_cast<const unsigned char*>(signingInput.data()), signingInput.size()) == 1;
        signature.resize(length);
    }
    EVP_MD_CTX_free(ctx);
    ERR_clear_error();
    if (!ok) return {};
    return signingInput + "." + Base64Url(signature);
}
