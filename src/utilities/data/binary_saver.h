/// The file back end of the savers: one file a saver in the data folder, holding one record with the
/// saver's text, in the platform's standard object-serialisation format (MS-NRBF). Only that one shape is
/// written or read: a header, a library, one class with a string member `text`, the string, the end.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cog {

namespace Nrbf {

/// The names that the stream records for the wrapper.
inline constexpr std::string_view kLibraryName = "Cogwarden.Utilities, Version=1.0.0.0";
inline constexpr std::string_view kClassName = "Utilities.Pattern.Data.BinarySaver+DataWrap";
inline constexpr std::string_view kMemberName = "text";

std::vector<std::uint8_t> WriteWrap(std::string_view text);
/// None for a stream of any other shape, or one that is cut short or claims more than it holds.
std::optional<std::string> ReadWrap(std::span<const std::uint8_t> bytes);

}  // namespace Nrbf

class BinarySaver {
public:
    static constexpr std::string_view EXTENSION = ".sav";

    /// The record that the file holds.
    struct DataWrap {
        std::string text;
    };

    /// The data folder's file of that saver; empty when nothing is kept on disk.
    static std::string PathOf(std::string_view pFileName);
    /// Throws when the file cannot be written.
    static void SaveBinary(std::string_view data, std::string_view pFileName);
    /// The empty text when there is no file. A file that cannot be read is logged and kept aside as
    /// "<name>.sav.damaged", so that the next save cannot lose it, and reads as the empty text.
    static std::string LoadBinary(std::string_view pFileName);
    /// A missing file is no error.
    static void DeleteFile(std::string_view pFileName);
};

}  // namespace cog
