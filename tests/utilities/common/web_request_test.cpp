/*
 * Tests the web request code in layers. The cipher is checked alone for round trips, known output
 * and malformed text, and the masked int and bool for reading back. WebRequest::Read is then
 * called directly with a status, body and transport error, so its decisions are tested with no
 * server running. The fixture finally sends real posts to a loopback server whose handler records
 * path and form; its Post steps the engine until the callback has delivered a result, which the
 * tests compare with what the server saw.
 */
#include "utilities/common/web_request.h"

#include <chrono>

#include "engine/net/loopback_server.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using BreakPoint = WebRequest::BreakPoint;
using Utilities::Common::KeyValue;

TEST(Cipher, RoundTripsAnyTextThroughSeveralPassesOfTheKey) {
    // An empty key leaves the bytes as they are, so the output is plain Base64 and can be checked
    // against a known value.
    const Encryption plain(std::vector<std::uint8_t>{});
    EXPECT_EQ(plain.Encrypt("hello"), "aGVsbG8=");
    EXPECT_EQ(plain.Decrypt("aGVsbG8="), "hello");
    const Encryption short_(std::vector<std::uint8_t>{7, 200, 33});
    const Encryption builtIn;
    std::string longText;
    // Well over a thousand bytes, so the three-byte key wraps around many times, and the non-ASCII
    // letter puts bytes above 127 through the cipher.
    for (int i = 0; i < 300; ++i) longText += "ü" + std::to_string(i);
    for (const std::string& text : {std::string(""), std::string("a"), std::string("ab"), longText}) {
        EXPECT_EQ(short_.Decrypt(short_.Encrypt(text)), text);
        EXPECT_EQ(builtIn.Decrypt(builtIn.Encrypt(text)), text);
    }
    EXPECT_EQ(builtIn.Encrypt(""), "");
    EXPECT_NE(short_.Encrypt(longText), plain.Encrypt(longText));
    // The second pass mixes in the key's second byte.
    EXPECT_EQ(Encryption::XOR(std::string(4, '\0'), {1, 2, 4}), std::string("\x01\x02\x04\x03", 4));
    // In turn: a length that is no multiple of four, a character outside the alphabet, three
    // padding signs, padding at the start, and padding followed by more data.
    for (const char* rubbish : {"abc", "ab!d", "a===", "=abc", "ab=c"}) {
        EXPECT_THROW(builtIn.Decrypt(rubbish), FormatError) << rubbish;
    }
}

TEST(Cipher, MaskedValuesReadBackAndStartAtZeroAndFalse) {
    EXPECT_EQ(static_cast<int>(ObscuredInt{}), 0);
    const ObscuredInt answer = 42;
    EXPECT_EQ(static_cast<int>(answer), 42);
    EXPECT_EQ(answer.ToString(), "42");
    EXPECT_NE(answer.hiddenValue, 42);
    EXPECT_FALSE(ObscuredBool{});
    const ObscuredBool yes = true;
    const ObscuredBool no = false;
    EXPECT_TRUE(yes);
    EXPECT_FALSE(no);
    EXPECT_EQ(yes.ToString(), "True");
    EXPECT_EQ(no.ToString(), "False");
}

TEST(WebAnswer, EachFailureStopsAtItsStage) {
    const auto cipher = std::make_shared<Encryption>();
    struct Case {
        long status;
        std::string body;
        std::string transportError;
        bool encryptOut;
        bool error;
        BreakPoint breakPoint;
        std::string text;
        std::string errorMessage;
    };
    // A JSON result of "error" sets the error flag but keeps BreakPoint::None, because the answer
    // itself could be read. "OK" is no JSON and still passes, once the meta tag and the
    // surrounding blanks are stripped. A message nested under data is found as well.
    const Case cases[] = {
        {404, "gone", "", false, true, BreakPoint::NetworkError, "gone", "ERROR: 404\n"},
        {0, "", "refused", false, true, BreakPoint::NetworkError, "", "ERROR: 0\nrefused"},
        {200, "<b>Fatal error</b>", "", false, true, BreakPoint::FaltalError, "<b>Fatal error</b>",
         "<b>Fatal error</b>"},
        {200, R"({"result":"error","message":"bad"})", "", false, true, BreakPoint::None,
         R"({"result":"error","message":"bad"})", "bad"},
        {200, R"({"data":{"message":"inner"},"result":"ok"})", "", false, false, BreakPoint::None,
         R"({"data":{"message":"inner"},"result":"ok"})", "inner"},
        {200, "<meta charset=\"utf-8\">  OK\n", "", false, false, BreakPoint::None, "OK", ""},
        {200, "not cipher text!", "", true, true, BreakPoint::DecriptionError, "not cipher text!", ""},
        {200, cipher->Encrypt(R"({"message":"hi"})"), "", true, false, BreakPoint::None,
         R"({"message":"hi"})", "hi"},
    };
    for (const Case& each : cases) {
        const auto result =
            WebRequest::Read(each.status, each.body, each.transportError, cipher.get(), each.encryptOut);
        EXPECT_EQ(result.error, each.error) << each.body;
        EXPECT_EQ(result.breakPoint, each.breakPoint) << each.body;
        EXPECT_EQ(result.text, each.text) << each.body;
        // The wording of a decryption failure is left open; it only has to be there.
        if (each.breakPoint != BreakPoint::DecriptionError)
            EXPECT_EQ(result.errorMessage, each.errorMessage);
        else
            EXPECT_FALSE(result.errorMessage.empty());
    }
}

class WebRequestTest : public EngineTest {
protected:
    WebRequestTest() {
        // The two digits carry the encipher flags of the post, so one route serves the flag pairs
        // used here. The answer is enciphered whatever the digits say.
        server.Answer(R"(/api/(\d)/(\d))",
                      [this](const httplib::Request& request, httplib::Response& response) {
                          // httplib runs handlers on its own threads, while the test thread reads
                          // these records.
                          std::lock_guard lock(mutex);
                          paths.push_back(request.path);
                          forms.push_back(request.params);
                          response.set_content(cipher->Encrypt(R"({"result":"ok"})"), "text/plain");
                      });
        server.Start();
    }

    // Turns the asynchronous call into a blocking one. The callback fills answer while Step() runs
    // the engine. If nothing comes within 20 seconds the expectation fails and a default result is
    // returned, so the caller's checks still have a value to look at.
    WebRequest::RequestResult Post(const std::string& url, const std::vector<KeyValue>* fields,
                                   bool encryptIn, bool encryptOut) {
        std::optional<WebRequest::RequestResult> answer;
        // This WebRequest is a temporary that is gone at the end of the statement, so the pending
        // post has to carry on without it.
        WebRequest(cipher).Post(url, fields,
                                {&owner, [&](WebRequest::RequestResult result) { answer = result; }},
                                encryptIn, encryptOut);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!answer && std::chrono::steady_clock::now() < deadline) Step();
        EXPECT_TRUE(answer);
        return answer.value_or(WebRequest::RequestResult{});
    }

    std::shared_ptr<Encryption> cipher = std::make_shared<Encryption>();
    LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> paths;
    std::vector<httplib::Params> forms;
    Object owner;
};

TEST_F(WebRequestTest, PostsToThePathThatNamesTheCipherAndNeverEnciphersTheCallersFieldsTwice) {
    const std::vector<KeyValue> fields = {{"user", "ann"}, {"score", "12"}};
    EXPECT_EQ(Post(server.Url("/api"), &fields, true, true).breakPoint, BreakPoint::None);
    EXPECT_FALSE(Post(server.Url("/api"), &fields, true, true).error);
    EXPECT_EQ(fields[0].key, "user");
    // Read in the clear, the enciphered answer is no JSON, which still counts as an answer.
    EXPECT_EQ(Post(server.Url("/api"), nullptr, false, false).breakPoint, BreakPoint::None);
    std::lock_guard lock(mutex);
    // Stops the test on a wrong count, because the lines below index up to the third record.
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0], "/api/1/1");
    EXPECT_EQ(paths[2], "/api/0/0");
    // Had the first post enciphered the caller's vector in place, the second would have sent
    // fields enciphered twice and the forms would differ.
    EXPECT_EQ(forms[0], forms[1]);
    // A field can be looked up by its enciphered name because the cipher gives the same output for
    // the same text and key.
    EXPECT_EQ(cipher->Decrypt(forms[1].find(cipher->Encrypt("user"))->first), "user");
    EXPECT_EQ(forms[1].find(cipher->Encrypt("user"))->second, cipher->Encrypt("ann"));
    EXPECT_TRUE(forms[2].empty());
}

TEST_F(WebRequestTest, NoAddressAndARefusingServerDeliverANetworkError) {
    // Both addresses must still lead to the callback; otherwise Post would wait out its deadline.
    for (const std::string& url : {std::string(""), LoopbackServer::RefusingUrl()}) {
        const auto result = Post(url, nullptr, false, false);
        EXPECT_TRUE(result.error) << url;
        EXPECT_EQ(result.breakPoint, BreakPoint::NetworkError) << url;
    }
    EXPECT_TRUE(paths.empty());
}

}  // namespace
}  // namespace cog
