/// Light masking against casual tampering, not protection: a string cipher that writes Base64 of the
/// text mixed with a repeating key, and an integer and a boolean kept only in masked form in memory.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

namespace cog {

/// Text that is not Base64.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// assets/settings/Obfuscation.json may set the keys; stored data can only be read back with the keys
/// that wrote it, so the defaults here must never change.
struct ObfuscationSetting {
    static const ObfuscationSetting& Instance();
    void Describe(Fields& fields);

    ObfuscationSetting();
    /// The bytes of `encryptKey`.
    std::vector<std::uint8_t> KeyBytes() const;

    std::vector<int> encryptKey;
    int intKey;
    /// One byte.
    int boolKey;
    int trueMarker;
    int falseMarker;
};

namespace Base64 {
std::string Encode(std::string_view bytes);
/// Throws FormatError.
std::string Decode(std::string_view text);
}  // namespace Base64

class IEncryption {
public:
    virtual ~IEncryption() = default;
    virtual std::string Encrypt(std::string_view text) const = 0;
    /// Throws FormatError for text that this cipher did not write.
    virtual std::string Decrypt(std::string_view text) const = 0;
};

class Encryption final : public IEncryption {
public:
    /// With the key of the settings.
    Encryption();
    explicit Encryption(std::vector<std::uint8_t> key) : encryptKey(std::move(key)) {}

    std::string Encrypt(std::string_view text) const override;
    std::string Decrypt(std::string_view text) const override;

    /// Each pass over the key mixes in one more of its bytes. An empty key leaves the input as it is.
    static std::string XOR(std::string_view input, const std::vector<std::uint8_t>& key);

    std::vector<std::uint8_t> encryptKey;
};

struct ObscuredInt {
    ObscuredInt() = default;
    ObscuredInt(int value);

    operator int() const;
    std::string ToString() const { return std::to_string(static_cast<int>(*this)); }

    std::int32_t currentCryptoKey = 0;
    std::int32_t hiddenValue = 0;
    bool inited = false;
};

struct ObscuredBool {
    ObscuredBool() = default;
    ObscuredBool(bool value);

    /// Any number but the false marker reads as true.
    operator bool() const;
    std::string ToString() const { return *this ? "True" : "False"; }

    std::uint8_t currentCryptoKey = 0;
    std::int32_t hiddenValue = 0;
    bool inited = false;
};

}  // namespace cog
