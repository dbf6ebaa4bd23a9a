/// Fuzzes a saver's file in the data folder: the wrapped record that holds its text, and the text itself,
/// masked by the cipher or in the clear. A file that cannot be read must be kept aside and read as empty.
#include <filesystem>
#include <fstream>

#include "engine/storage/storage.h"
#include "fuzz_engine.h"
#include "utilities/common/encryption.h"
#include "utilities/data/binary_saver.h"
#include "utilities/data/data_saver.h"

namespace cog::fuzz {
namespace {

constexpr const char* kSaver = "fuzzed";

}  // namespace

void Run(std::span<const std::uint8_t> bytes) {
    const std::string path = BinarySaver::PathOf(kSaver);
    std::filesystem::remove(path + ".damaged");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << AsText(bytes);
    const std::string text = BinarySaver::LoadBinary(kSaver);
    if (const auto wrapped = Nrbf::ReadWrap(bytes)) {
        if (text != *wrapped) std::abort();
    } else if (!std::filesystem::exists(path + ".damaged")) {
        std::abort();
    }
    // The text of the file reaches the saver as its stored data would.
    Storage::Prefs().SetText(kSaver, ToJsonText(text));
    const DataSaver clear(kSaver, nullptr);
    const DataSaver masked(kSaver, std::make_shared<Encryption>());
    for (int index = 0; index < static_cast<int>(masked.Count()); ++index) {
        try {
            masked.Decrypt(*masked.Get(index));
        } catch (const FormatError&) {
            // Text that the cipher did not write is refused, which is the answer wanted here.
        }
    }
    clear.GetCurrentData();
    BinarySaver::DeleteFile(kSaver);
}

}  // namespace cog::fuzz
