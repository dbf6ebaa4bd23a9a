/*
 * Posts a form and turns the answer into a RequestResult. Post builds the request, enciphers the
 * fields if asked, and has WaitUtil poll the call until it is done; Read then cleans, deciphers
 * and parses the body. Read sets breakPoint ahead of the deciphering and parsing stages, so an
 * exception leaves it naming the stage that failed.
 */
#include "utilities/common/web_request.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/net/http.h"
#include "utilities/common/scheduler/wait_util.h"

namespace cog {
namespace {

constexpr std::string_view kCharsetTag = R"(<meta charset="utf-8">)";
constexpr std::string_view kFatalError = "Fatal error";
constexpr long kOk = 200;

std::string Clean(std::string body) {
    // After an erase the rest of the text has moved to the same position, so the search goes on
    // from there.
    for (auto at = body.find(kCharsetTag); at != std::string::npos; at = body.find(kCharsetTag, at)) {
        body.erase(at, kCharsetTag.size());
    }
    constexpr const char* kBlank = " \t\r\n\f\v";
    const auto first = body.find_first_not_of(kBlank);
    // A blank body has no first character to cut from, and substr would throw on npos.
    if (first == std::string::npos) return "";
    return body.substr(first, body.find_last_not_of(kBlank) - first + 1);
}

// A value that is not a string comes back as its JSON text, so 5 gives "5". A missing key, or a
// node that is no object, gives an empty text.
std::string TextAt(const Json& node, const char* key) {
    if (!node.is_object()) return "";
    const auto found = node.find(key);
    if (found == node.end()) return "";
    return found->is_string() ? found->get<std::string>() : found->dump();
}

Json FirstChild(const Json& node) {
    if (node.is_object() && !node.empty()) return node.begin().value();
    if (node.is_array() && !node.empty()) return node.front();
    // A null node, for which TextAt answers with an empty text.
    return nullptr;
}

}  // namespace

WebRequest::RequestResult WebRequest::Read(long status, const std::string& body,
                                           const std::string& transportError, const IEncryption* cipher,
                                           bool encryptOut) {
    RequestResult result;
    try {
        result.text = Clean(body);
        // Checked first, so the body of a failed request is never deciphered or parsed. Its
        // cleaned text stays in the result.
        if (!transportError.empty() || status != kOk) {
            result.breakPoint = BreakPoint::NetworkError;
            result.error = true;
            result.errorMessage = fmt::format("ERROR: {}\n{}", status, transportError);
            return result;
        }
        if (result.text.find(kFatalError) != std::string::npos) {
            result.errorMessage = result.text;
            result.breakPoint = BreakPoint::FaltalError;
            result.error = true;
            return result;
        }
        if (encryptOut) {
            result.breakPoint = BreakPoint::DecriptionError;
            if (!cipher) throw FormatError("no cipher to read the answer with");
            result.text = cipher->Decrypt(result.text);
        }
        result.breakPoint = BreakPoint::JsonParseError;
        // An answer that is not JSON at all still counts as read.
        const Json node = Json::parse(result.text, nullptr, false);
        if (!node.is_discarded()) {
            result.error = TextAt(node, "result") == "error";
            // Filled whether or not error is set: {"data":{"message":"full"}} leaves error false
            // and errorMessage "full".
            result.errorMessage = TextAt(node, "message") + TextAt(FirstChild(node), "message");
        }
        result.breakPoint = BreakPoint::None;
    } catch (const std::exception& failure) {
        result.error = true;
        result.errorMessage = failure.what();
    }
    return result;
}

void WebRequest::Post(const std::string& url, const std::vector<Utilities::Common::KeyValue>* fields,
                      Callback<RequestResult> onResponse, bool encryptIn, bool encryptOut) const {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    // Fields meant to go enciphered never go in the clear: without a cipher nothing is sent.
    const bool sendable = !url.empty() && (mEncryption || !encryptIn);
    // The two flags travel in the path: enciphered fields with a plain answer go to the address
    // followed by /1/0.
    request.url = sendable ? fmt::format("{}/{}/{}", url, encryptIn ? 1 : 0, encryptOut ? 1 : 0) : "";
    const bool cipherIn = encryptIn && mEncryption;
    if (fields) {
        for (const auto& field : *fields) {
            if (cipherIn) {
                request.form.emplace_back(mEncryption->Encrypt(field.key), mEncryption->Encrypt(field.value));
            } else {
                request.form.emplace_back(field.key, field.value);
            }
        }
    }
    auto call = Http::Send(std::move(request));
    WaitUtil::Start(
        [call] { return call->IsDone(); },
        {Owner::Process(), [call, cipher = mEncryption, encryptOut, onResponse = std::move(onResponse)] {
             const HttpResponse& response = call->Response();
             onResponse(Read(response.status, response.body, response.error, cipher.get(), encryptOut));
         }});
}

}  // namespace cog
