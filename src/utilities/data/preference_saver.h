/// A small store of typed single values, keys and values enciphered, kept in one preference entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "utilities/data/data_saver.h"

namespace cog {

class PreferenceSaver {
public:
    static constexpr std::string_view KEY = "nuzikhxet";
    static inline bool ENCRYPT = true;

    struct Vector3Parse {
        Vector3Parse() = default;
        Vector3Parse(float px, float py, float pz) : x(px), y(py), z(pz) {}
        explicit Vector3Parse(Vec3 v) : Vector3Parse(v.x, v.y, v.z) {}
        explicit Vector3Parse(Vec2 v) : Vector3Parse(v.x, v.y, 0) {}
        void Describe(Fields& fields) {
            fields("x", x);
            fields("y", y);
            fields("z", z);
        }
        /// "x:y:z".
        std::string ToString() const;

        float x = 0;
        float y = 0;
        float z = 0;
    };

    static PreferenceSaver& Instance();

    static int FindIndex(std::string_view pKey);
    static void Set(std::string_view pKey, float value);
    static void Set(std::string_view pKey, int value);
    static void Set(std::string_view pKey, std::string_view value);
    static void Set(std::string_view pKey, const char* value) { Set(pKey, std::string_view(value)); }
    static void Set(std::string_view pKey, Vec3 value);
    static void Set(std::string_view pKey, Vec2 value);
    static void Set(std::string_view pKey, bool value);
    /// Outside the list, nothing happens.
    static void SetAt(int index, std::string_view pValue);
    static void SaveAll();

    /// The default for an absent key, or one whose text cannot be deciphered or read.
    static std::string GetString(std::string_view pKey, std::string_view defaultValue);
    static float GetNumber(std::string_view pKey, float defaultValue);
    static bool GetBoolean(std::string_view pKey, bool defaultValue);
    static Vec3 GetVector3(std::string_view pKey, Vec3 defaultValue);
    static Vec2 GetVector2(std::string_view pKey, Vec2 defaultValue);
    /// Forgets the values in memory too, so that a later save cannot bring them back.
    static void DeleteAll();
    static void DeleteKey(std::string_view pKey);

private:
    struct ListKeyValue {
        void Describe(Fields& fields) { fields("data", data); }
        std::vector<KeyValue> data;
    };

    PreferenceSaver();
    static std::string Cipher(std::string_view text);
    static std::optional<std::string> Find(std::string_view pKey);
    static void SetFinal(std::string pFinalKey, std::string pFinalValue);

    ListKeyValue listKeyValue;
    bool isChanged = false;
};

}  // namespace cog
