// XML property lists: nested dictionaries and arrays of texts, numbers and flags.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value. Lookups chain, since a missing key gives an absent value: list["metadata"]["format"].toInt().
struct PropertyList {
    enum class Kind { Absent, Scalar, Array, Dictionary };

    Kind kind = Kind::Absent;
    /// Its name in the dictionary that holds it.
    std::string key;
    /// A scalar as written; flags are "true" and "false".
    std::string text;
    /// The members of an array or a dictionary, in the order of the document.
    std::vector<PropertyList> items;

    /// The root dictionary, or nothing and one log line.
    static std::optional<PropertyList> parse(std::string_view bytes, std::string_view nameForLog);

    explicit operator bool() const { return kind != Kind::Absent; }
    const PropertyList& operator[](std::string_view wantedKey) const;

    int toInt(int fallback = 0) const;
    float toFloat(float fallback = 0) const;
    bool toBool() const { return text == "true" || toInt() != 0; }
};

} // namespace engine
