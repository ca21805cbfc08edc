// XML documents, read into a plain tree of values.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlAttribute {
    std::string name, value;
};

struct XmlElement {
    std::string name;
    /// The character data directly inside, with its white space.
    std::string text;
    /// Both in the order of the document.
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;

    /// The first of that name, or null.
    const XmlElement* child(std::string_view childName) const;
    std::vector<std::reference_wrapper<const XmlElement>> childrenNamed(std::string_view childName) const;

    /// Null when absent.
    const std::string* attribute(std::string_view key) const;
    std::string stringAttribute(std::string_view key, std::string_view fallback = {}) const;
    /// The number that the value starts with ("12.5" is 12); the fallback when there is none or it is out of range.
    int intAttribute(std::string_view key, int fallback = 0) const;
    float floatAttribute(std::string_view key, float fallback = 0) const;
};

/// The root element. A document that is malformed or absurdly nested gives nothing and one log line.
std::optional<XmlElement> parseXml(std::string_view bytes, std::string_view nameForLog);
std::optional<XmlElement> loadXml(const std::filesystem::path& path);
/// As parseXml(), but of a malformed document it gives what stands before the error, which may be nothing.
XmlElement parseXmlUpToError(std::string_view bytes, std::string_view nameForLog);

} // namespace engine
