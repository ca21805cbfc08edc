// The stored user settings, kept in one file in the writable folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Every change is written at once, atomically. A setter returns false when that failed; the value then lasts for
/// this run only. Used on the GL thread.
class Settings {
public:
    /// The settings of the current writable folder. Without such a folder nothing is stored.
    static Settings& shared();

    /// A damaged file reads as empty and is renamed to "<name>.damaged".
    explicit Settings(std::filesystem::path file);

    bool contains(std::string_view key) const { return m_values.contains(key); }
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    /// Keys and texts may hold any bytes.
    bool setString(std::string_view key, std::string_view value);
    bool setInt(std::string_view key, int value);
    bool setBool(std::string_view key, bool value);
    bool remove(std::string_view key);

private:
    bool parse(std::string_view bytes);
    void keepAside() const;
    bool save() const;

    std::filesystem::path m_file;
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace engine
