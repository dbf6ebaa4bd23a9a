/// Posts a form to a web service and answers with one result that says whether, and at which stage,
/// the call failed. Fields and answer may go enciphered; the request path tells the server which.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "utilities/common/encryption.h"

namespace cog {
namespace Utilities::Common {

struct KeyValue {
    KeyValue() = default;
    KeyValue(std::string pKey, std::string pValue) : key(std::move(pKey)), value(std::move(pValue)) {}

    std::string key;
    std::string value;
};

}  // namespace Utilities::Common

class WebRequest {
public:
    /// Spelled as the server's logs know them.
    enum class BreakPoint {
        None = 0,
        NetworkError = 1,
        FaltalError = 2,
        DecriptionError = 3,
        JsonParseError = 4
    };

    struct RequestResult {
        std::string text;
        std::string errorMessage;
        bool error = false;
        BreakPoint breakPoint = BreakPoint::None;
    };

    /// May be null when nothing goes enciphered. It must outlive the requests.
    explicit WebRequest(std::shared_ptr<const IEncryption> cipher) : mEncryption(std::move(cipher)) {}

    /// Returns at once; the answer comes on the main thread, in the scheduler's tick of the frame in which
    /// the request ends. The caller's fields are left as they are.
    void Post(const std::string& url, const std::vector<Utilities::Common::KeyValue>* fields,
              Callback<RequestResult> onResponse, bool encryptIn, bool encryptOut) const;
    void Post(const std::string& url, Callback<RequestResult> onResponse, bool encryptOut) const {
        Post(url, nullptr, std::move(onResponse), false, encryptOut);
    }

    /// The handling of one answer, apart from the transport.
    static RequestResult Read(long status, const std::string& body, const std::string& transportError,
                              const IEncryption* cipher, bool encryptOut);

private:
    std::shared_ptr<const IEncryption> mEncryption;
};

}  // namespace cog
