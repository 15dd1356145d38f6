#pragma once
// The preference store: small typed values by key, written through to the Storage database at once
// (each write is its own transaction unless a StorageBatch is alive). Main thread.
#include <string>
#include <string_view>

namespace fg {

class Prefs {
public:
    /// The int stored under `key`; `defaultValue` when missing or stored as another type (warning).
    static int GetInt(std::string_view key, int defaultValue = 0);
    /// The float stored under `key`; `defaultValue` when missing or stored as another type (warning).
    static float GetFloat(std::string_view key, float defaultValue = 0);
    /// The string stored under `key`; `defaultValue` when missing or stored as another type (warning).
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    /// Stores `v` under `key`, replacing a value of any type.
    static void SetInt(std::string_view key, int v);
    /// Stores `v` under `key`. A NaN is refused (error logged, old value kept): it cannot round-trip.
    static void SetFloat(std::string_view key, float v);
    static void SetString(std::string_view key, std::string_view v);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Removes every preference (the save values stay).
    static void DeleteAll();
};

}  // namespace fg
