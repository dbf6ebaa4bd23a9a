/*
 * Turns described records into JSON and back, and copies one record onto another. Fields holds a
 * list of name, address and type entries; its methods walk that list and call each entry's
 * function pointers. The codec functions convert single values, and nested records, lists and maps
 * come back through them with the same FieldContext. A mismatch throws DataError, which gains the
 * field name or list index at each level it leaves, and whatever was read before it stays changed.
 */
#include "engine/base/fields.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"

namespace cog {
namespace {

// The found value is cut to 60 bytes of compact JSON, so a wrong value that is a whole scene does
// not flood the message.
[[noreturn]] void Expected(std::string_view what, const Json& json) {
    constexpr std::size_t kShown = 60;
    throw DataError(fmt::format("expected {}, found {}", what, JsonText(json).substr(0, kShown)));
}

/// Puts `place` in front of the message of whatever `read` throws.
template <class Place, class Read>
void At(const Place& place, Read read) {
    try {
        read();
    } catch (const DataError& error) {
        // Nested calls build a path from the outside in: a bad third item of the field "sizes"
        // reads "sizes: 2: expected a number, found true". Other exception types pass through
        // without a place.
        throw DataError(fmt::format("{}: {}", place, error.what()));
    }
}

// The map is built on the first call, so colours can be defined while other statics are still
// starting.
std::map<std::string, Color>& NamedColors() {
    static std::map<std::string, Color> named;
    return named;
}

}  // namespace

// The plain context knows no objects, so a context that can look them up has to override this.
std::vector<Object*> FieldContext::Resolve(std::string_view path, Matcher) {
    throw DataError(fmt::format("\"{}\": only scenes and templates can hold references", path));
}

std::string FieldContext::NameOf(Object& object) { return std::to_string(object.InstanceId()); }

Fields& Fields::Add(const Entry& entry) {
    constexpr std::size_t kUsualCount = 16;
    if (entries_.empty()) entries_.reserve(kUsualCount);
    entries_.push_back(entry);
    return *this;
}

// Goes through the JSON's keys first, so fields are filled in the order of the data, not of the
// description. A field the data leaves out is not touched.
void Fields::Read(const Json& json, FieldContext& context) const {
    if (!json.is_object()) Expected("an object", json);
    for (auto item = json.begin(); item != json.end(); ++item) {
        const auto entry = std::ranges::find(entries_, item.key(), &Entry::name);
        // A State name counts as unknown here: it is rejected, or skipped when unknown keys are
        // allowed.
        if (entry != entries_.end() && entry->use != Use::State) {
            At(entry->name, [&] { entry->type->read(entry->value, item.value(), context); });
        } else if (!context.allowUnknownKeys) {
            throw DataError(fmt::format("unknown field \"{}\"", item.key()));
        }
    }
    // A second pass is needed because the first sees just the keys that are present. Null counts
    // as not set, even where the field's type accepts it.
    for (const Entry& entry : entries_) {
        if (entry.use != Use::Required) continue;
        const auto item = json.find(std::string(entry.name));
        if (item == json.end() || item->is_null())
            throw DataError(fmt::format("required field \"{}\" is not set", entry.name));
    }
}

void Fields::Write(Json& json, FieldContext& context) const {
    json = Json::object();
    for (const Entry& entry : entries_) {
        if (entry.use == Use::State && !context.writeState) continue;
        entry.type->write(entry.value, json[std::string(entry.name)], context);
    }
}

// Entries are paired by position, not by name, so both sides must come from the same description
// and list the same fields in the same order.
void Fields::CopyFrom(const Fields& source, FieldContext& context) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.use != Use::State) entry.type->copy(entry.value, source.entries_.at(i).value, context);
    }
}

namespace codec {

void Read(bool& value, const Json& json) {
    if (!json.is_boolean()) Expected("true or false", json);
    value = json.get<bool>();
}

void Read(std::int64_t& value, const Json& json) {
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    // The parser keeps large positive numbers as unsigned, and converting 9223372036854775808
    // would wrap to a negative. A number written 1.0 is a float to the parser and is refused as
    // well.
    if (!json.is_number_integer() || (json.is_number_unsigned() && json.get<std::uint64_t>() > kLargest))
        Expected("a whole number", json);
    value = json.get<std::int64_t>();
}

void Read(int& value, const Json& json) {
    std::int64_t wide = 0;
    Read(wide, json);
    // 3000000000 passes the 64-bit read but does not fit an int, so it is refused instead of
    // wrapped, and `value` keeps what it had.
    if (!std::in_range<int>(wide)) Expected("a smaller number", json);
    value = static_cast<int>(wide);
}

void Read(double& value, const Json& json) {
    if (!json.is_number()) Expected("a number", json);
    value = json.get<double>();
}

void Read(float& value, const Json& json) {
    double wide = 0;
    Read(wide, json);
    // 1e39 is a fine double but lies beyond the largest float, about 3.4e38. The check comes
    // before the cast, whose result would be undefined.
    if (std::abs(wide) > std::numeric_limits<float>::max()) Expected("a smaller number", json);
    value = static_cast<float>(wide);
}

void Read(std::string& value, const Json& json) { value = TextOf(json); }

void Read(Vec2& value, const Json& json) {
    if (!json.is_number() && (!json.is_array() || json.size() != 2)) Expected("[x, y]", json);
    // A lone number goes to both axes, so 2 reads as (2, 2).
    for (int axis = 0; axis < 2; ++axis) Read(value[axis], json.is_array() ? json[axis] : json);
}

void Read(Vec3& value, const Json& json) {
    if (!json.is_number() && (!json.is_array() || json.size() < 2 || json.size() > 3))
        Expected("[x, y] or [x, y, z]", json);
    // A list of two sets x and y and leaves z as it was, while a lone number sets all three.
    const int axes = json.is_array() ? static_cast<int>(json.size()) : 3;
    for (int axis = 0; axis < axes; ++axis) Read(value[axis], json.is_array() ? json[axis] : json);
}

void Read(Color& value, const Json& json) {
    // Defined names are tried before hex, so a name that also looks like hex digits means the
    // defined colour.
    if (const auto named = NamedColors().find(TextOf(json)); named != NamedColors().end()) {
        value = named->second;
        return;
    }
    const auto color = Color::FromHex(TextOf(json));
    if (!color) Expected("a colour", json);
    value = *color;
}

void Read(DateTime& value, const Json& json) {
    const auto time = DateTime::FromIso(TextOf(json));
    if (!time) Expected("YYYY-MM-DDTHH:MM:SS", json);
    value = *time;
}

void Write(bool value, Json& json) { json = value; }
void Write(int value, Json& json) { json = value; }
void Write(std::int64_t value, Json& json) { json = value; }
void Write(double value, Json& json) { json = value; }
void Write(const std::string& value, Json& json) { json = value; }
void Write(Color value, Json& json) { json = "#" + value.ToHex(); }
void Write(DateTime value, Json& json) { json = value.ToIso(); }

// Through the shortest text that reads back the same, so that 0.15f is written 0.15.
void Write(float value, Json& json) { json = ParseNumber<double>(fmt::format("{}", value)).value_or(value); }

void Write(Vec2 value, Json& json) {
    BeginList(json);
    for (int axis = 0; axis < 2; ++axis) Write(value[axis], AppendItem(json));
}

void Write(Vec3 value, Json& json) {
    // The Vec2 overload starts the list and puts x and y in it, so z has to be appended after it.
    Write(Vec2(value), json);
    Write(value.z, AppendItem(json));
}

void DefineColor(const std::string& name, Color color) { NamedColors()[name] = color; }

bool IsNull(const Json& json) { return json.is_null(); }
bool IsText(const Json& json) { return json.is_string(); }

// The result points into `json` and lasts no longer than that value does.
const std::string& TextOf(const Json& json) {
    if (!json.is_string()) Expected("a text", json);
    return json.get_ref<const std::string&>();
}

// A name gives its position: with "left", "center", "right", the text "right" returns 2. A number
// is taken as it stands, without a check against the names, so that what WriteEnum stores for an
// unnamed value can be read back.
int ReadEnum(const Json& json, std::span<const char* const> names) {
    int value = 0;
    if (!json.is_string()) {
        Read(value, json);
        return value;
    }
    std::string known;
    for (const char* name : names) {
        if (TextOf(json) == name) return value;
        known += fmt::format("\"{}\", ", name);
        ++value;
    }
    Expected(known + "or a number", json);
}

void WriteEnum(int value, Json& json, std::span<const char* const> names) {
    // With three names, 1 is written as "center" and 5 as the number 5.
    json = value >= 0 && value < std::ssize(names) ? Json(names[value]) : Json(value);
}

std::size_t ListSize(const Json& json) {
    if (!json.is_array()) Expected("a list", json);
    return json.size();
}

void ExpectListSize(const Json& json, std::size_t size) {
    if (ListSize(json) != size) Expected(fmt::format("a list of {}", size), json);
}

void ReadItem(void* value, const FieldType& type, const Json& list, std::size_t index,
              FieldContext& context) {
    At(index, [&] { type.read(value, list[index], context); });
}

void BeginList(Json& json) { json = Json::array(); }
// The new item is null until the caller fills it. Finish with the reference before appending
// again, since growing the list can move its items.
Json& AppendItem(Json& list) { return list.emplace_back(); }

std::vector<std::string> KeysOf(const Json& json) {
    if (!json.is_object()) Expected("an object", json);
    std::vector<std::string> keys;
    for (auto item = json.begin(); item != json.end(); ++item) keys.push_back(item.key());
    return keys;
}

// `key` should be one that KeysOf returned: for a missing key `at` throws the JSON library's own
// exception, which At does not catch.
void ReadMember(void* value, const FieldType& type, const Json& object, const std::string& key,
                FieldContext& context) {
    At(key, [&] { type.read(value, object.at(key), context); });
}

void BeginObject(Json& json) { json = Json::object(); }
// As with AppendItem, adding another member can move this one, so fill it first.
Json& AddMember(Json& object, const std::string& key) { return object[key]; }

void ReadText(std::string_view text, void* value, const FieldType& type, bool allowUnknownKeys) {
    FieldContext context;
    context.allowUnknownKeys = allowUnknownKeys;
    type.read(value, ParseJson(text), context);
}

std::string WriteText(const void* value, const FieldType& type) {
    // A default context leaves writeState off, so State fields do not appear in the text.
    FieldContext context;
    Json json;
    type.write(value, json, context);
    return JsonText(json);
}

}  // namespace codec
}  // namespace cog
