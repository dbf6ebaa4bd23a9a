/*
 * Runs one request to its end on the calling thread with libcurl. Perform makes a fresh handle,
 * sets it up, and blocks while Collect gathers the answer into the response body. A failed
 * transfer comes back as text in `error`, but a status such as 404 is no failure: it keeps its
 * body. Perform is static, so the caller must see to it that some HttpTransport lives around it,
 * for the constructor and destructor hold the library's counted global setup.
 */
#include "engine/platform/http_transport.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace cog {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 3;

struct Transfer {
    std::string* body;
    std::size_t maxBytes;
    bool tooLong = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // With 900 bytes held and a limit of 1000, a chunk of 200 is dropped whole. Returning less
    // than was offered makes curl end the transfer.
    if (transfer.body->size() + bytes > transfer.maxBytes) {
        transfer.tooLong = true;
        return 0;
    }
    transfer.body->append(data, bytes);
    return bytes;
}

std::string EncodeForm(CURL* curl, const HttpRequest& request) {
    std::string body;
    // A key `a b` with the value `1&2` becomes `a%20b=1%262`.
    for (const auto& [key, value] : request.form) {
        char* encodedKey = curl_easy_escape(curl, key.data(), static_cast<int>(key.size()));
        char* encodedValue = curl_easy_escape(curl, value.data(), static_cast<int>(value.size()));
        if (!body.empty()) body += '&';
        body += std::string(encodedKey ? encodedKey : "") + "=" + (encodedValue ? encodedValue : "");
        curl_free(encodedKey);
        curl_free(encodedValue);
    }
    return body;
}

}  // namespace

HttpTransport::HttpTransport() { curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpTransport::~HttpTransport() { curl_global_cleanup(); }

HttpResponse HttpTransport::Perform(const HttpRequest& request) {
    HttpResponse response;
    if (request.url.empty()) {
        response.error = HttpResponse::kNoAddress;
        return response;
    }
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "the transport could not start";
        return response;
    }
    CURL* handle = curl.get();
    Transfer transfer{&response.body, request.maxBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    const std::string form = EncodeForm(handle, request);
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for timeouts, which would disturb other threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectSeconds * 1000));
    // Refuses an answer whose announced length is too great before its body arrives; Collect stops
    // those that announce none.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
        // Curl does not copy the form, so it must live until the transfer ends.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, form.c_str());
    }
    const CURLcode result = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    // Asked first, since a stop by Collect also reaches here as a failed result.
    if (transfer.tooLong || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is longer than " + std::to_string(request.maxBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    }
    if (!response.error.empty()) response.body.clear();
    return response;
}

}  // namespace cog
