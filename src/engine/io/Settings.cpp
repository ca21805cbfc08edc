/*
 * Holds the settings in a map and mirrors them in a text file that is rewritten whole on each
 * change. The constructor fills the map through parse(); if that fails, keepAside() moves the file
 * away, so that the next save() does not overwrite it. The typed setters go through setString(),
 * and the typed getters through getString(), so numbers and flags are stored as text.
 */
#include "engine/io/Settings.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Parsing.h"

namespace engine {

namespace {

// One "key=value" line per setting, then a closing line whose absence shows a file that was cut short.
constexpr std::string_view kFileName = "settings.txt";
constexpr std::string_view kLastLine = "end\n";
constexpr size_t kMaxFileSize = 4 << 20;
constexpr std::string_view kHexDigits = "0123456789abcdef";

// Leaves "=" and line breaks in the file as separators only: "a=b" becomes "a%3db". The byte is
// unsigned, or those from 0x80 up would count as below a space and index the digits with a
// negative number.
std::string escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        if (byte < ' ' || byte == '%' || byte == '=')
            escaped += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        else
            escaped += static_cast<char>(byte);
    }
    return escaped;
}

std::optional<std::string> unescape(std::string_view escaped) {
    std::string text;
    for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            text += escaped[i];
            continue;
        }
        // Only the lowercase digits that escape() writes are accepted: "%3d" gives 3 * 16 + 13 =
        // 61, which is "=". A "%" too near the end fails.
        const std::string_view digits = escaped.substr(i + 1, 2);
        if (digits.size() < 2 || digits.find_first_not_of(kHexDigits) != digits.npos)
            return std::nullopt;
        text += static_cast<char>(kHexDigits.find(digits[0]) * 16 + kHexDigits.find(digits[1]));
        i += 2;
    }
    return text;
}

} // namespace

Settings& Settings::shared() {
    static Settings instance({});
    // Looked up on each call, as the folder may change. The new settings are assigned to the same
    // object, so references handed out earlier stay valid and show the new folder's values.
    const std::filesystem::path& folder = Files::writableFolder();
    const auto file = folder.empty() ? folder : std::filesystem::absolute(folder) / kFileName;
    if (instance.m_file != file)
        instance = Settings(file);
    return instance;
}

Settings::Settings(std::filesystem::path file) : m_file(std::move(file)) {
    if (m_file.empty() || !Files::exists(m_file))
        return;
    const auto bytes = Files::read(m_file, kMaxFileSize);
    // parse() may have stored some lines before it met the bad one, hence the clear().
    if (!bytes || !parse(*bytes)) {
        m_values.clear();
        keepAside();
    }
}

bool Settings::parse(std::string_view bytes) {
    // Ends only when exactly the closing line is left. A file cut after a whole line runs empty
    // instead, finds no line break and fails.
    while (bytes != kLastLine) {
        const size_t equals = bytes.find('='), end = bytes.find('\n');
        // Without any "=" left, `equals` is npos and so greater than `end`, which refuses the line
        // as well.
        if (end == bytes.npos || equals > end)
            return false;
        const auto key = unescape(bytes.substr(0, equals));
        const auto value = unescape(bytes.substr(equals + 1, end - equals - 1));
        if (!key || !value)
            return false;
        m_values[*key] = *value;
        bytes.remove_prefix(end + 1);
    }
    return true;
}

void Settings::keepAside() const {
    const std::string file = Files::fullPath(m_file);
    std::string aside = file + ".damaged";
    // Earlier damaged files are kept: the names tried are ".damaged", ".damaged2", ".damaged3" and
    // so on.
    for (int copy = 2; Files::exists(aside); ++copy)
        aside = file + ".damaged" + std::to_string(copy);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    logLine("The settings in %s are damaged; keeping them as %s: %s", file.c_str(), aside.c_str(),
            error.message().c_str());
}

bool Settings::save() const {
    // Having nowhere to store counts as success, so setters return true.
    if (m_file.empty())
        return true;
    std::string bytes;
    for (const auto& [key, value] : m_values)
        bytes += escape(key) + '=' + escape(value) + '\n';
    return Files::write(m_file, bytes.append(kLastLine));
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

int Settings::getInt(std::string_view key, int fallback) const {
    return leadingNumber<int>(getString(key)).value_or(fallback);
}

// Flags are stored as 1 or 0. A text that starts with no number, even "true", gives the fallback.
bool Settings::getBool(std::string_view key, bool fallback) const {
    return getInt(key, fallback) != 0;
}

bool Settings::setString(std::string_view key, std::string_view value) {
    m_values[std::string(key)] = value;
    return save();
}

bool Settings::setInt(std::string_view key, int value) {
    return setString(key, std::to_string(value));
}

bool Settings::setBool(std::string_view key, bool value) {
    return setInt(key, value);
}

// Removing a key that is not there succeeds without writing the file.
bool Settings::remove(std::string_view key) {
    return m_values.erase(std::string(key)) == 0 || save();
}

} // namespace engine
