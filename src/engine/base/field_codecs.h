/// How each kind of described field maps to JSON. Part of fields.h; include that instead.
/// Another type becomes a field by specialising `codec::Codec` with Read, Write and Copy.
#pragma once

namespace cog::codec {

// These keep the full JSON header out of every file that describes a field. Each throws DataError.
void Read(bool& value, const Json& json);
void Read(int& value, const Json& json);
void Read(std::int64_t& value, const Json& json);
void Read(float& value, const Json& json);
void Read(double& value, const Json& json);
void Read(std::string& value, const Json& json);
/// [x, y], or one number for both.
void Read(Vec2& value, const Json& json);
/// [x, y, z]; [x, y] keeps z; one number stands for all three.
void Read(Vec3& value, const Json& json);
/// "#rrggbb", "#rrggbbaa" or a name given to `DefineColor`.
void Read(Color& value, const Json& json);
void Read(DateTime& value, const Json& json);
void Write(bool value, Json& json);
void Write(int value, Json& json);
void Write(std::int64_t value, Json& json);
void Write(float value, Json& json);
void Write(double value, Json& json);
void Write(const std::string& value, Json& json);
void Write(Vec2 value, Json& json);
void Write(Vec3 value, Json& json);
void Write(Color value, Json& json);
void Write(DateTime value, Json& json);

void DefineColor(const std::string& name, Color color);

// The templates below reach into JSON only through these functions, so they need no more than
// references to Json.
bool IsNull(const Json& json);
bool IsText(const Json& json);
const std::string& TextOf(const Json& json);
int ReadEnum(const Json& json, std::span<const char* const> names);
void WriteEnum(int value, Json& json, std::span<const char* const> names);
std::size_t ListSize(const Json& json);
void ExpectListSize(const Json& json, std::size_t size);
// Takes the item as an untyped pointer with its FieldType, so one function serves all item types.
void ReadItem(void* value, const FieldType& type, const Json& list, std::size_t index, FieldContext& context);
void BeginList(Json& json);
Json& AppendItem(Json& list);
std::vector<std::string> KeysOf(const Json& json);
void ReadMember(void* value, const FieldType& type, const Json& object, const std::string& key,
                FieldContext& context);
void BeginObject(Json& json);
Json& AddMember(Json& object, const std::string& key);
void ReadText(std::string_view text, void* value, const FieldType& type, bool allowUnknownKeys);
std::string WriteText(const void* value, const FieldType& type);

// Base for codecs whose values hold no Ref: assignment is a full copy and needs no context. A type
// that contains a Ref needs its own Copy, so that the context can repoint it.
template <class T>
struct CopiedByValue {
    static void Copy(T& to, const T& from, FieldContext&) { to = from; }
};

template <class T>
struct Codec : CopiedByValue<T> {
    // Qualified because this member hides the free functions. Such a call sees only overloads
    // declared above, so one added in another header is not found; specialise Codec there instead.
    static void Read(T& value, const Json& json, FieldContext&) { codec::Read(value, json); }
    static void Write(const T& value, Json& json, FieldContext&) { codec::Write(value, json); }
};

// Erases T behind void pointers, giving one constant set of read, write and copy functions per
// type. The casts check nothing: the pointers passed in must really point to a T.
template <class T>
inline constexpr FieldType kTypeOf{[](void* value, const Json& json, FieldContext& context) {
                                       Codec<T>::Read(*static_cast<T*>(value), json, context);
                                   },
                                   [](const void* value, Json& json, FieldContext& context) {
                                       Codec<T>::Write(*static_cast<const T*>(value), json, context);
                                   },
                                   [](void* to, const void* from, FieldContext& context) {
                                       Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from),
                                                      context);
                                   }};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> : CopiedByValue<T> {
    static auto Names() {
        // An enum without names still compiles, and hands ReadEnum and WriteEnum an empty list.
        if constexpr (NamedEnum<T>)
            return EnumNames(T{});
        else
            return std::array<const char*, 0>{};
    }
    static void Read(T& value, const Json& json, FieldContext&) {
        // The array behind the span may be a temporary that dies with this statement, so the span
        // must not be kept.
        value = static_cast<T>(ReadEnum(json, Names()));
    }
    static void Write(T value, Json& json, FieldContext&) {
        WriteEnum(static_cast<int>(value), json, Names());
    }
};

// Stores an asset as its name, never its content. An empty AudioClip is written as empty text,
// which Read turns back into no clip.
template <NamedAsset T>
struct Codec<T> : CopiedByValue<T> {
    static void Read(T& value, const Json& json, FieldContext&) {
        value = IsNull(json) || TextOf(json).empty() ? T{} : T::Named(TextOf(json));
    }
    static void Write(const T& value, Json& json, FieldContext&) {
        codec::Write(std::string(value.Name()), json);
    }
};

template <class T>
struct Codec<Ref<T>> {
    // The type test given to Resolve. The static_casts on its results do not check again, so they
    // rely on each object having passed this.
    static bool Matches(Object& object) { return dynamic_cast<T*>(&object) != nullptr; }

    static void Read(Ref<T>& value, const Json& json, FieldContext& context) {
        // front() needs at least one match, so Resolve must not answer an empty list here.
        value = IsNull(json) ? nullptr : static_cast<T*>(context.Resolve(TextOf(json), Matches).front());
    }
    static void Write(const Ref<T>& value, Json& json, FieldContext& context) {
        // A null reference writes nothing and leaves the JSON value as it was handed in.
        if (value) codec::Write(context.NameOf(*value), json);
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, FieldContext& context) {
        // The context decides which object the copy refers to, so the pointer is not simply
        // shared.
        to = static_cast<T*>(context.Repoint(from.Get()));
    }
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

// Each reference from AppendItem is filled before the next item is appended, so growth of the list
// cannot leave one dangling. An empty list still gets its BeginList.
template <class List, class T = typename List::value_type>
void WriteList(const List& list, Json& json, FieldContext& context) {
    BeginList(json);
    for (const T& item : list) Codec<T>::Write(item, AppendItem(json), context);
}

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, FieldContext& context) {
        // Old items never survive a read. If an item throws, those read before it stay in the
        // list.
        list.clear();
        // Decided at compile time, because ReadMatches accepts only vectors of Ref. For those, one
        // text can stand for the whole list, and each match becomes an item.
        if constexpr (kIsRef<T>) {
            if (IsText(json)) return ReadMatches(list, TextOf(json), context);
        }
        for (std::size_t i = 0, size = ListSize(json); i < size; ++i) {
            // Read into a local because a vector<bool> has no addressable elements.
            T item{};
            ReadItem(&item, kTypeOf<T>, json, i, context);
            list.push_back(std::move(item));
        }
    }
    template <class U>
    static void ReadMatches(std::vector<Ref<U>>& list, std::string_view path, FieldContext& context) {
        for (Object* found : context.Resolve(path, Codec<Ref<U>>::Matches))
            list.push_back(static_cast<U*>(found));
    }
    static void Write(const std::vector<T>& list, Json& json, FieldContext& context) {
        WriteList(list, json, context);
    }
    // Goes item by item so that any Ref inside passes through Repoint. The two lists must be
    // different objects, since the target is cleared first.
    static void Copy(std::vector<T>& to, const std::vector<T>& from, FieldContext& context) {
        to.clear();
        for (const T& original : from) {
            T item{};
            Codec<T>::Copy(item, original, context);
            to.push_back(std::move(item));
        }
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& list, const Json& json, FieldContext& context) {
        // Comes before the loop, so the size is checked before a slot is overwritten.
        ExpectListSize(json, N);
        for (std::size_t i = 0; i < N; ++i) ReadItem(&list[i], kTypeOf<T>, json, i, context);
    }
    static void Write(const std::array<T, N>& list, Json& json, FieldContext& context) {
        WriteList(list, json, context);
    }
    static void Copy(std::array<T, N>& to, const std::array<T, N>& from, FieldContext& context) {
        for (std::size_t i = 0; i < N; ++i) Codec<T>::Copy(to[i], from[i], context);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, FieldContext& context) {
        if (IsNull(json)) return value.reset();
        // Reads into a fresh T, not the old value: [x, y] for an optional Vec3 keeps the default
        // z. If the read throws, the optional is left holding that T.
        Codec<T>::Read(value.emplace(), json, context);
    }
    static void Write(const std::optional<T>& value, Json& json, FieldContext& context) {
        // No value writes nothing, as with a null Ref.
        if (value) Codec<T>::Write(*value, json, context);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, FieldContext& context) {
        if (!from) return to.reset();
        Codec<T>::Copy(to.emplace(), *from, context);
    }
};

// Less is a parameter so that maps with their own key order match too.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;

    static void Read(Map& map, const Json& json, FieldContext& context) {
        map.clear();
        // map[key] makes a default item whose address stays good, as map nodes do not move. Two
        // keys that Less holds equal share one item, and the later is read over the earlier.
        for (const std::string& key : KeysOf(json)) ReadMember(&map[key], kTypeOf<T>, json, key, context);
    }
    static void Write(const Map& map, Json& json, FieldContext& context) {
        BeginObject(json);
        // Members are added in the map's order, and an empty map still gets its BeginObject.
        for (const auto& [key, item] : map) Codec<T>::Write(item, AddMember(json, key), context);
    }
    static void Copy(Map& to, const Map& from, FieldContext& context) {
        to.clear();
        for (const auto& [key, item] : from) Codec<T>::Copy(to[key], item, context);
    }
};

}  // namespace cog::codec
