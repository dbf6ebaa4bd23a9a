/// Fuzzes the import of a backup text: a list of savers, each a list of values. What is accepted must be
/// stored so that each saver reads it back; what is not must be refused whole or skipped saver by saver.
#include "engine/storage/storage.h"
#include "fuzz_engine.h"
#include "utilities/data/data_saver.h"

namespace cog::fuzz {

void Run(std::span<const std::uint8_t> bytes) {
    Storage::Prefs().RemoveAll();
    for (const std::string& id : DataSaverContainer::ImportData(AsText(bytes))) {
        const DataSaver saver(id, nullptr);
        for (int index = 0; index < static_cast<int>(saver.Count()); ++index) saver.Get(index);
        saver.GetCurrentData();
    }
}

}  // namespace cog::fuzz
