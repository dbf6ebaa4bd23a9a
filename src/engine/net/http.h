/// HTTP requests that run on a worker thread: GET, and POST of a form. The caller polls the answer from
/// the main thread.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cog {

struct HttpRequest {
    static constexpr double kDefaultTimeoutSeconds = 15;
    static constexpr double kDefaultConnectSeconds = 5;
    static constexpr std::size_t kDefaultMaxBytes = 1 << 20;

    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    /// Sent url-encoded as the body of a POST, in this order.
    std::vector<std::pair<std::string, std::string>> form;
    /// For the whole exchange, connection included.
    double timeoutSeconds = kDefaultTimeoutSeconds;
    double connectSeconds = kDefaultConnectSeconds;
    /// A longer answer fails.
    std::size_t maxBytes = kDefaultMaxBytes;
};

struct HttpResponse {
    /// The error of a request that names no address.
    static constexpr const char* kNoAddress = "no address";

    /// 0 when no answer came.
    long status = 0;
    std::string body;
    /// Empty unless the transport failed: no address, refused, timed out, too long, bad certificate.
    std::string error;

    bool IsNetworkError() const { return !error.empty(); }
};

/// One request in flight. The answer may be read once `IsDone` is true; it never changes after that.
class HttpCall {
public:
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    const HttpResponse& Response() const { return response_; }

private:
    friend class Http;
    HttpResponse response_;
    std::atomic<bool> done_ = false;
};

class Http {
public:
    /// Starts at once. Only http and https addresses are followed; certificates are checked.
    static std::shared_ptr<const HttpCall> Send(HttpRequest request);
    /// Blocks until every request in flight is done, for the end of the process and for tests.
    static void WaitAll();
};

}  // namespace cog
