#include "utilities/data/binary_saver.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace cog {
namespace {

namespace fs = std::filesystem;

enum Record : std::uint8_t {
    kHeader = 0,
    kClassWithMembersAndTypes = 5,
    kObjectString = 6,
    kObjectNull = 10,
    kMessageEnd = 11,
    kLibrary = 12,
};
constexpr std::uint8_t kStringMember = 1;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kStringId = 3;
/// A length takes at most five groups of seven bits.
constexpr int kMostLengthBytes = 5;
constexpr std::uint8_t kMoreBits = 0x80;
constexpr std::uint8_t kLowBits = 0x7f;

class Writer {
public:
    void Byte(std::uint8_t value) { bytes.push_back(value); }
    void Int(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
    }
    void String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            const auto low = static_cast<std::uint8_t>(length & kLowBits);
            length >>= 7;
            Byte(length > 0 ? low | kMoreBits : low);
        } while (length > 0);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    std::vector<std::uint8_t> bytes;
};

/// Every read checks that the bytes are there; the first failure stops all further reads.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return at_ == bytes_.size(); }

    std::uint8_t Byte() {
        if (!Have(1)) return 0;
        return bytes_[at_++];
    }
    std::int32_t Int() {
        if (!Have(4)) return 0;
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= static_cast<std::uint32_t>(bytes_[at_++]) << shift;
        return static_cast<std::int32_t>(bits);
    }
    std::string String() {
        std::uint64_t length = 0;
        for (int group = 0;; ++group) {
            if (group == kMostLengthBytes) return Fail();
            const std::uint8_t next = Byte();
            if (!ok_) return {};
            length |= static_cast<std::uint64_t>(next & kLowBits) << (7 * group);
            if ((next & kMoreBits) == 0) break;
        }
        if (!Have(length)) return {};
        std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                         bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + length));
        at_ += length;
        return text;
    }
    /// Reads a value and fails unless it is the one expected.
    template <class T>
    void Expect(T value, T read) {
        if (read != value) Fail();
    }
    std::string Fail() {
        ok_ = false;
        return {};
    }

private:
    bool Have(std::uint64_t count) {
        if (ok_ && count <= bytes_.size() - at_) return true;
        ok_ = false;
        return false;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace

std::vector<std::uint8_t> Nrbf::WriteWrap(std::string_view text) {
    Writer out;
    out.Byte(kHeader);
    out.Int(kRootId);
    out.Int(kHeaderId);
    out.Int(kMajorVersion);
    out.Int(kMinorVersion);

    out.Byte(kLibrary);
    out.Int(kLibraryId);
    out.String(kLibraryName);

    out.Byte(kClassWithMembersAndTypes);
    out.Int(kRootId);
    out.String(kClassName);
    out.Int(1);
    out.String(kMemberName);
    out.Byte(kStringMember);
    out.Int(kLibraryId);

    out.Byte(kObjectString);
    out.Int(kStringId);
    out.String(text);

    out.Byte(kMessageEnd);
    return std::move(out.bytes);
}

std::optional<std::string> Nrbf::ReadWrap(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    in.Expect<std::uint8_t>(kHeader, in.Byte());
    const std::int32_t root = in.Int();
    in.Int();  // the header id, which nothing refers to
    in.Expect(kMajorVersion, in.Int());
    in.Expect(kMinorVersion, in.Int());

    in.Expect<std::uint8_t>(kLibrary, in.Byte());
    const std::int32_t library = in.Int();
    in.String();

    in.Expect<std::uint8_t>(kClassWithMembersAndTypes, in.Byte());
    in.Expect(root, in.Int());
    in.String();
    in.Expect(1, in.Int());
    in.Expect(std::string(kMemberName), in.String());
    in.Expect(kStringMember, in.Byte());
    in.Expect(library, in.Int());

    std::string text;
    const std::uint8_t value = in.Byte();
    if (value == kObjectString) {
        const std::int32_t id = in.Int();
        if (id == root || id == library) in.Fail();
        text = in.String();
    } else if (value != kObjectNull) {
        in.Fail();
    }
    in.Expect<std::uint8_t>(kMessageEnd, in.Byte());
    if (!in.Ok() || !in.AtEnd()) return std::nullopt;
    return text;
}

std::string BinarySaver::PathOf(std::string_view pFileName) {
    if (Assets::DataFolder().empty()) return {};
    return (fs::path(Assets::DataFolder()) / (std::string(pFileName) + std::string(EXTENSION))).string();
}

void BinarySaver::SaveBinary(std::string_view data, std::string_view pFileName) {
    const std::string path = PathOf(pFileName);
    if (path.empty()) return;
    const std::vector<std::uint8_t> bytes = Nrbf::WriteWrap(data);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("could not write " + path);
}

std::string BinarySaver::LoadBinary(std::string_view pFileName) {
    const std::string path = PathOf(pFileName);
    if (path.empty() || !fs::exists(path)) return {};
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    if (const std::optional<std::string> text = Nrbf::ReadWrap(bytes)) return *text;
    std::error_code failed;
    fs::rename(path, path + ".damaged", failed);
    Log::Error("The saver file {} cannot be read; it is kept as {}.damaged", path, path);
    return {};
}

void BinarySaver::DeleteFile(std::string_view pFileName) {
    const std::string path = PathOf(pFileName);
    if (path.empty()) return;
    std::error_code missing;
    fs::remove(path, missing);
}

}  // namespace cog
