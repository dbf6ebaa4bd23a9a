#include "utilities/common/encryption.h"

#include <array>

#include "engine/assets/assets.h"

namespace cog {
namespace {

constexpr const char* kSettingName = "Obfuscation";
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';

// Fixed for good: every stored key and value was written with these.
constexpr std::array<std::uint8_t, 255> kDefaultKey = {
    115, 183, 95,  242, 97,  62,  15,  251, 91,  27,  38,  189, 236, 92,  193, 216, 145, 45,  38,  178,
    230, 201, 226, 35,  228, 38,  103, 140, 56,  195, 177, 255, 152, 75,  192, 206, 110, 135, 49,  129,
    70,  110, 61,  1,   84,  232, 71,  174, 179, 67,  28,  152, 67,  128, 249, 218, 178, 197, 47,  103,
    24,  89,  58,  66,  10,  241, 105, 114, 152, 100, 16,  47,  54,  232, 129, 60,  89,  58,  206, 219,
    71,  163, 209, 101, 123, 172, 224, 236, 238, 120, 115, 182, 203, 21,  17,  81,  56,  167, 30,  73,
    235, 171, 211, 249, 233, 53,  94,  58,  83,  107, 201, 150, 202, 12,  224, 158, 83,  109, 144, 25,
    4,   174, 168, 218, 40,  6,   47,  42,  55,  191, 238, 141, 117, 6,   1,   226, 20,  139, 207, 59,
    206, 22,  89,  212, 79,  178, 68,  89,  45,  244, 86,  227, 234, 112, 46,  61,  15,  45,  53,  171,
    143, 68,  103, 210, 172, 150, 126, 146, 22,  76,  155, 175, 189, 235, 30,  47,  66,  93,  248, 254,
    7,   148, 8,   254, 41,  88,  30,  243, 87,  164, 200, 204, 4,   169, 197, 66,  152, 213, 165, 116,
    229, 202, 56,  60,  1,   8,   151, 143, 23,  63,  166, 1,   46,  26,  94,  115, 167, 241, 53,  234,
    169, 106, 202, 117, 254, 99,  162, 221, 50,  182, 79,  9,   65,  122, 9,   38,  8,   96,  144, 127,
    103, 118, 195, 170, 177, 216, 79,  47,  96,  122, 12,  36,  194, 252, 45,
};
constexpr std::int32_t kIntKey = 557548659;
constexpr std::uint8_t kBoolKey = 52;
constexpr std::int32_t kTrueMarker = 809546069;
constexpr std::int32_t kFalseMarker = 1054605421;

int SextetOf(char c) {
    const auto at = kAlphabet.find(c);
    if (at == std::string_view::npos) throw FormatError("not a Base64 character");
    return static_cast<int>(at);
}

}  // namespace

ObfuscationSetting::ObfuscationSetting()
    : encryptKey(kDefaultKey.begin(), kDefaultKey.end()),
      intKey(kIntKey),
      boolKey(kBoolKey),
      trueMarker(kTrueMarker),
      falseMarker(kFalseMarker) {}

std::vector<std::uint8_t> ObfuscationSetting::KeyBytes() const {
    std::vector<std::uint8_t> bytes;
    for (const int value : encryptKey) bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

void ObfuscationSetting::Describe(Fields& fields) {
    fields("encryptKey", encryptKey)("intKey", intKey)("boolKey", boolKey);
    fields("trueMarker", trueMarker)("falseMarker", falseMarker);
}

const ObfuscationSetting& ObfuscationSetting::Instance() {
    static const ObfuscationSetting setting = [] {
        const bool shipped = Assets::Exists(std::string("settings/") + kSettingName + ".json");
        return shipped ? Assets::LoadSettings<ObfuscationSetting>(kSettingName) : ObfuscationSetting{};
    }();
    return setting;
}

namespace Base64 {

std::string Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<std::uint8_t>(bytes[i + 2]);
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += left > 1 ? kAlphabet[group >> 6 & 63] : kPad;
        text += left > 2 ? kAlphabet[group & 63] : kPad;
    }
    return text;
}

std::string Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw FormatError("the length of a Base64 text is a multiple of 4");
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int padding = last ? (text[i + 3] == kPad) + (text[i + 2] == kPad) : 0;
        if (padding == 1 && text[i + 2] == kPad) throw FormatError("misplaced Base64 padding");
        std::uint32_t group = 0;
        for (int k = 0; k < 4; ++k) group = group << 6 | (k < 4 - padding ? SextetOf(text[i + k]) : 0);
        bytes += static_cast<char>(group >> 16 & 255);
        if (padding < 2) bytes += static_cast<char>(group >> 8 & 255);
        if (padding < 1) bytes += static_cast<char>(group & 255);
    }
    return bytes;
}

}  // namespace Base64

Encryption::Encryption() : encryptKey(ObfuscationSetting::Instance().KeyBytes()) {}

std::string Encryption::Encrypt(std::string_view text) const { return Base64::Encode(XOR(text, encryptKey)); }

std::string Encryption::Decrypt(std::string_view text) const { return XOR(Base64::Decode(text), encryptKey); }

std::string Encryption::XOR(std::string_view input, const std::vector<std::uint8_t>& key) {
    if (key.empty()) return std::string(input);
    std::string output(input.size(), '\0');
    std::size_t j = 0;
    std::size_t pass = 0;
    std::uint8_t extra = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        output[i] = static_cast<char>(static_cast<std::uint8_t>(input[i]) ^ extra ^ key[j]);
        if (++j < key.size()) continue;
        pass = (pass + 1) % key.size();
        extra = key[pass];
        j = 0;
    }
    return output;
}

ObscuredInt::ObscuredInt(int value)
    : currentCryptoKey(ObfuscationSetting::Instance().intKey),
      hiddenValue(value ^ currentCryptoKey),
      inited(true) {}

ObscuredInt::operator int() const { return inited ? hiddenValue ^ currentCryptoKey : 0; }

ObscuredBool::ObscuredBool(bool value)
    : currentCryptoKey(static_cast<std::uint8_t>(ObfuscationSetting::Instance().boolKey)), inited(true) {
    const ObfuscationSetting& setting = ObfuscationSetting::Instance();
    hiddenValue = (value ? setting.trueMarker : setting.falseMarker) ^ currentCryptoKey;
}

ObscuredBool::operator bool() const {
    if (!inited) return false;
    return (hiddenValue ^ currentCryptoKey) != ObfuscationSetting::Instance().falseMarker;
}

}  // namespace cog
