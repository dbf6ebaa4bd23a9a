/*
 * Tests saving to binary files at two levels. Nrbf wraps a text into a byte stream and reads it
 * back, and is checked byte by byte and against streams that are cut, extended or altered. The
 * fixture then turns on binary saving through a settings asset and follows a saver from Set
 * through Save to the file on disk, and back through GetData or a newly created saver. The binary
 * switch and the savers are static state, so the fixture resets them when a test ends.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/assets.h"
#include "engine/storage/storage.h"
#include "support/engine_test.h"
#include "utilities/data/binary_saver.h"
#include "utilities/data/data_saver.h"

namespace cog {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes untouched by newline translation. A missing file gives an empty
// vector, not an error.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(BinarySaverTest, TheWrapperHoldsAnyTextAndWritesTheStandardRecords) {
    // The lengths are chosen for the prefix, which holds seven bits per byte: up to 127 fits in
    // one byte, 200 needs two, and 20,000 lies above 16,383 and needs three.
    for (const std::string& text : {std::string(), std::string(R"([{"k":"1.0","v":"Größe"}])"),
                                    std::string(200, 'a'), std::string(20'000, 'b')}) {
        EXPECT_EQ(Nrbf::ReadWrap(Nrbf::WriteWrap(text)), text) << text.size();
    }
    const std::vector<std::uint8_t> bytes = Nrbf::WriteWrap("[]");
    // Header: record 0, root 1, header -1, version 1.0; then the library record.
    const std::vector<std::uint8_t> header{0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0,
                                           0, 0, 0, 0, 0, 0,    12,   2,    0,    0, 0};
    EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
    // The string record, "[]" with its one-byte length, and the end.
    const std::vector<std::uint8_t> tail{6, 3, 0, 0, 0, 2, '[', ']', 11};
    EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), bytes.rbegin()));
    // A length of 200 takes two bytes of seven bits.
    const std::vector<std::uint8_t> longer = Nrbf::WriteWrap(std::string(200, 'a'));
    // Counted from the end: one closing byte, 200 characters, then the two length bytes. 200 is
    // 128 + 72, so the low seven bits (0x48) with the continuation bit make 0xc8, followed by 1.
    EXPECT_EQ(longer[longer.size() - 1 - 200 - 2], 0xc8);
    EXPECT_EQ(longer[longer.size() - 1 - 200 - 1], 0x01);
}

TEST(BinarySaverTest, StreamsOfAnyOtherShapeAreRefusedWithoutReadingPastTheirEnd) {
    const std::vector<std::uint8_t> good = Nrbf::WriteWrap("[{\"k\":\"0\",\"v\":\"1\"}]");
    // Tries each proper prefix, the empty one included, so a cut inside any record has to be
    // noticed.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(Nrbf::ReadWrap(std::span(good).first(length))) << "cut at " << length;
    }
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(0);
    EXPECT_FALSE(Nrbf::ReadWrap(trailing));

    // The string's length claims far more than there is, in as many length bytes as allowed and one more.
    std::vector<std::uint8_t> claims = Nrbf::WriteWrap("x");
    // The stream ends with the length byte, the single character and the closing byte, which puts
    // the length third from the end.
    const std::size_t lengthAt = claims.size() - 3;
    claims[lengthAt] = 0xff;
    // The length bytes are now ff ff ff 07, which decode to 16,777,215 with one character
    // following.
    claims.insert(claims.begin() + static_cast<std::ptrdiff_t>(lengthAt) + 1, {0xff, 0xff, 0x07});
    EXPECT_FALSE(Nrbf::ReadWrap(claims));
    // Six length bytes now, while a 32-bit length takes at most five groups of seven bits.
    claims.insert(claims.begin() + static_cast<std::ptrdiff_t>(lengthAt) + 1, {0xff, 0xff});
    EXPECT_FALSE(Nrbf::ReadWrap(claims));

    // One letter of the member name is replaced and all lengths stay right, so only a check of the
    // name itself can refuse the stream.
    std::vector<std::uint8_t> otherMember = good;
    const auto name = std::search(otherMember.begin(), otherMember.end(), Nrbf::kMemberName.begin(),
                                  Nrbf::kMemberName.end());
    ASSERT_NE(name, otherMember.end());
    *name = 'T';
    EXPECT_FALSE(Nrbf::ReadWrap(otherMember));
}

class BinarySaverFilesTest : public EngineTest {
protected:
    BinarySaverFilesTest() {
        WriteAsset("settings/DataModel.json", R"({"USE_BINARY": true, "ENCRYPT_KEY": false})");
    }
    // Left on, the switch would make savers of later tests in the same process write files too.
    ~BinarySaverFilesTest() override {
        DataSaverContainer::USE_BINARY = false;
        DataSaverContainer::ForgetSavers();
    }
};

TEST_F(BinarySaverFilesTest, ASaverSetToFilesWritesBothAndReadsItsFile) {
    // No test code has applied the settings yet; creating the saver is what loads them.
    const auto saver = DataSaverContainer::CreateSaver("example", nullptr, true);
    ASSERT_TRUE(DataSaverContainer::USE_BINARY) << "taken from the settings";
    saver->Set("0.1", "5");
    saver->Save(false);
    const std::string path = BinarySaver::PathOf("example");
    EXPECT_EQ(path, (fs::path(Assets::DataFolder()) / "example.sav").string());
    EXPECT_EQ(Nrbf::ReadWrap(FileBytes(path)), R"([{"k":"0.1","v":"5"}])");

    // Plants a different value in the preferences, so the next check shows which of the two
    // sources is read.
    Storage::Prefs().Set("example", std::string("[]"));
    EXPECT_EQ(DataSaverContainer::GetData("example"), R"([{"k":"0.1","v":"5"}])") << "the file answers";

    DataSaverContainer::RemoveSaverKey("example");
    EXPECT_FALSE(fs::exists(path));
    // Nor does the "[]" planted in the preferences come back once the key is removed.
    EXPECT_EQ(DataSaverContainer::GetData("example"), "");
}

TEST_F(BinarySaverFilesTest, AnUnreadableFileIsKeptAsideAndTheSaverStartsEmpty) {
    // Applied by hand here, because the damaged file has to be in place before the first saver is
    // created.
    DataSaverContainer::ApplySettings();
    const std::string path = BinarySaver::PathOf("example");
    std::vector<std::uint8_t> cut = Nrbf::WriteWrap(R"([{"k":"0","v":"precious"}])");
    // Removes the closing byte and the last three characters, so the string is shorter than its
    // length claims.
    cut.erase(cut.end() - 4, cut.end());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(cut.data()), static_cast<std::streamsize>(cut.size()));

    const auto saver = DataSaverContainer::CreateSaver("example", nullptr, true);
    EXPECT_TRUE(TakeError("cannot be read"));
    EXPECT_EQ(saver->Count(), 0u);
    EXPECT_EQ(FileBytes(path + ".damaged"), cut) << "nothing is lost";
    // A later save writes a fresh file and must leave the copy set aside untouched.
    saver->Set("0", "1");
    saver->Save(false);
    EXPECT_EQ(FileBytes(path + ".damaged"), cut);
}

}  // namespace
}  // namespace cog
