/// Described fields. A type names its fields once, in `Describe(Fields&)`; that description loads
/// scenes, tables and settings, copies templates, writes saves and answers the playtest tool.
///
/// A field can be a bool, number, enum, string, Vec2, Vec3, Color, DateTime, `Ref`, named asset or
/// another described record, or a vector, array, optional or string-keyed map of those.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace cog {

class Fields;

/// What reading, writing and copying need to know about the world outside the value.
class FieldContext {
public:
    using Matcher = bool (*)(Object&);

    virtual ~FieldContext() = default;

    /// The objects that a reference's text names. Throws DataError when there are none.
    virtual std::vector<Object*> Resolve(std::string_view path, Matcher matches);
    virtual std::string NameOf(Object& object);
    /// The twin of an object in the copy being made, or the object itself when it lies outside.
    virtual Object* Repoint(Object* object) { return object; }

    /// Stored data may come from another version of the game; shipped data may not have stray keys.
    bool allowUnknownKeys = false;
    bool writeState = false;
};

/// How one C++ type is read, written and copied.
struct FieldType {
    void (*read)(void* value, const Json& json, FieldContext& context);
    void (*write)(const void* value, Json& json, FieldContext& context);
    void (*copy)(void* to, const void* from, FieldContext& context);
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

/// A cheap handle to a shipped asset. `Named` throws DataError for an unknown name; "" is none.
template <class T>
concept NamedAsset = requires(const T& value, std::string_view name) {
    { T::Named(name) } -> std::same_as<T>;
    { value.Name() } -> std::convertible_to<std::string_view>;
};

/// An enum counting from 0 is written by name when `EnumNames(E)` stands beside it:
/// `constexpr auto EnumNames(Align) { return std::array{"left", "center", "right"}; }`.
template <class T>
concept NamedEnum = requires(T value) {
    EnumNames(value);
};

}  // namespace cog

#include "engine/base/field_codecs.h"

namespace cog {

class Fields {
public:
    enum class Use { Optional, Required, State };

    struct Entry {
        std::string_view name;
        void* value;
        const FieldType* type;
        Use use;
    };

    /// Keeps its default when the data leaves it out.
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        return Add({name, &value, &codec::kTypeOf<T>, Use::Optional});
    }

    /// Loading fails when the data leaves it out.
    template <class T>
    Fields& Required(std::string_view name, T& value) {
        return Add({name, &value, &codec::kTypeOf<T>, Use::Required});
    }

    /// Run-time state: shown to the playtest tool, never loaded, saved or copied.
    template <class T>
    Fields& State(std::string_view name, T& value) {
        return Add({name, &value, &codec::kTypeOf<T>, Use::State});
    }

    template <Described T>
    static Fields Of(const T& record) {
        Fields fields;
        // Describing only lists the members; callers that hold a const record never write through them.
        const_cast<T&>(record).Describe(fields);
        return fields;
    }

    void Read(const Json& json, FieldContext& context) const;
    void Write(Json& json, FieldContext& context) const;
    void CopyFrom(const Fields& source, FieldContext& context) const;

private:
    Fields& Add(const Entry& entry);

    std::vector<Entry> entries_;
};

template <Described T>
struct codec::Codec<T> {
    static void Read(T& value, const Json& json, FieldContext& context) {
        Fields::Of(value).Read(json, context);
    }
    static void Write(const T& value, Json& json, FieldContext& context) {
        Fields::Of(value).Write(json, context);
    }
    static void Copy(T& to, const T& from, FieldContext& context) {
        Fields::Of(to).CopyFrom(Fields::Of(from), context);
    }
};

enum class UnknownKeys { Reject, Ignore };

/// Fills `value` from JSON; what the JSON leaves out keeps its value. Throws DataError.
template <class T>
void FromJson(const Json& json, T& value, UnknownKeys unknown = UnknownKeys::Reject) {
    FieldContext context;
    context.allowUnknownKeys = unknown == UnknownKeys::Ignore;
    codec::Codec<T>::Read(value, json, context);
}

template <class T>
void FromJsonText(std::string_view text, T& value, UnknownKeys unknown = UnknownKeys::Reject) {
    codec::ReadText(text, &value, codec::kTypeOf<T>, unknown == UnknownKeys::Ignore);
}

/// Compact JSON.
template <class T>
std::string ToJsonText(const T& value) {
    return codec::WriteText(&value, codec::kTypeOf<T>);
}

}  // namespace cog
