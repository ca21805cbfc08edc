/*
 * Reads XML with TinyXML and copies the result into a tree that does not depend on the parser's
 * document. requireXml() runs the steps in a fixed order: normalised() settles the text,
 * checkShape() bounds its tags and nesting, parseInto() parses it and copyOf() copies it. The
 * checks must see the same text as the parser and come before it. parseXml() and loadXml() turn a
 * failure into a log line, while parseXmlUpToError() tries again with the part that passed.
 */
#include "engine/io/Xml.h"

#include "engine/io/Parsing.h"

#include <tinyxml.h>

#include <algorithm>

namespace engine {

namespace {

constexpr size_t kMaxDocumentSize = 16 << 20;
constexpr int kMaxDepth = 64;
constexpr int kMaxAttributes = 256;
constexpr int kMaxTags = 500'000;

/// Whether every lead byte has its continuation bytes; the parser steps over them unseen.
bool hasWholeCharacters(std::string_view text) {
    // Counts the continuation bytes still due: C3 asks for one, E2 for two, F0 for three. A
    // continuation byte must come exactly when one is due, so a Latin-1 E9 before a plain letter
    // fails.
    int owed = 0;
    for (const unsigned char byte : text) {
        if ((owed > 0) != ((byte & 0xC0) == 0x80))
            return false;
        owed = owed > 0 ? owed - 1 : (byte >= 0xC0) + (byte >= 0xE0) + (byte >= 0xF0);
    }
    return owed == 0;
}

/// The parser takes anything up to the next semicolon for a character reference, tags included.
void checkReferences(std::string_view text) {
    // "&#65;" passes, while "&#65<b>;" stops at "<" and is refused. The search ignores context, so
    // comments and CDATA are held to this too.
    for (size_t at = text.find("&#"); at != text.npos; at = text.find("&#", at + 2)) {
        const size_t end = text.find_first_not_of("x0123456789abcdefABCDEF", at + 2);
        require(end != text.npos && text[end] == ';', "a character reference is malformed");
    }
}

// Gives the position just past `closing`, not that of its start.
size_t endOf(std::string_view text, std::string_view closing, size_t from) {
    const size_t at = text.find(closing, from);
    require(at != text.npos, "the XML is cut short");
    return at + closing.size();
}

size_t endOfTag(std::string_view tag) {
    int attributes = 0;
    for (size_t at = 1; at < tag.size(); ++at) {
        if (tag[at] == '>')
            return at + 1;
        // Jumps to the closing quote, so a ">" or "=" inside a value does not count. In <a
        // b="x>y"> the quote at 9 closes the value, endOf() gives 10, and the 1 taken off is added
        // again by the loop.
        if (tag[at] == '"' || tag[at] == '\'')
            at = endOf(tag, tag.substr(at, 1), at + 1) - 1;
        else if (tag[at] == '=')
            require(++attributes <= kMaxAttributes, "an element has too many attributes");
    }
    throw BadInput("the XML is cut short");
}

/// The parser recurses once per level and has no limits of its own, so the shape is measured before it runs.
/// Leaves in `text` what has not passed.
void checkShape(std::string_view& text) {
    int depth = 0, tags = 0;
    // Each round moves `text` to the next "<" and drops that tag only once it has passed. After a
    // throw inside the loop, `text` therefore starts at the refused tag, which parseXmlUpToError()
    // relies on.
    for (size_t at; (at = text.find('<')) != text.npos;) {
        text.remove_prefix(at);
        require(++tags <= kMaxTags, "the XML has too many elements");
        size_t end = endOf(text, ">", 1);
        // The ">" found above proves that text[1] exists. It is unsigned because isalpha() must
        // not be given a negative value.
        const auto first = static_cast<unsigned char>(text[1]);
        if (text.starts_with("<!--")) {
            // The search starts after the opening, so "<!-->" does not close itself.
            end = endOf(text, "-->", 4);
        } else if (text.starts_with("<![CDATA[")) {
            end = endOf(text, "]]>", 9);
        } else if (first == '/') {
            // Held at zero, since stray closing tags could otherwise push the depth below it and
            // let later elements nest beyond the limit.
            depth = std::max(depth - 1, 0);
        } else if (first == '?') {
            // The two ends differ when a quoted value contains ">", so such a declaration is
            // refused.
            require(endOfTag(text) == end, "a declaration is malformed");
        } else if (first != '!') {
            require(std::isalpha(first) || first == '_' || first >= 0x80, "a tag is malformed");
            end = endOfTag(text);
            // "<a>" goes one level down; "<a/>" has its slash just before the ">" and adds
            // nothing.
            depth += text[end - 2] != '/';
            require(depth <= kMaxDepth, "the XML is nested too deeply");
        }
        text.remove_prefix(end);
    }
    require(depth == 0, "the XML is cut short");
}

XmlElement copyOf(const TiXmlElement& source) {
    XmlElement element{source.Value()};
    for (const TiXmlAttribute* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next())
        element.attributes.push_back({attribute->Name(), attribute->Value()});
    // Text around child elements is joined: "a<b/>c" gives "ac". The recursion is no deeper than
    // checkShape() allowed.
    for (const TiXmlNode* node = source.FirstChild(); node; node = node->NextSibling()) {
        if (const TiXmlElement* child = node->ToElement())
            element.children.push_back(copyOf(*child));
        else if (node->ToText())
            element.text += node->Value();
    }
    return element;
}

std::string withUnixLineEnds(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Skips the "\r" of a pair, and the next round copies its "\n"; a lone "\r" stays.
        if (!bytes.substr(i).starts_with("\r\n"))
            text += bytes[i];
    }
    return text;
}

std::string normalised(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    require(bytes.size() <= kMaxDocumentSize, "the XML is too large");
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    // The parser gets a C string and stops at the first zero byte, so the text is cut there for
    // the checks as well.
    return withUnixLineEnds(bytes.substr(0, bytes.find('\0')));
}

void parseInto(TiXmlDocument& document, const std::string& text) {
    // This setting is global to TinyXML and must be made before the first parse, or runs of white
    // space in texts would be condensed.
    [[maybe_unused]] static const bool configured = (TiXmlBase::SetCondenseWhiteSpace(false), true);
    checkReferences(text);
    // Text with broken sequences is read in legacy mode, where each byte is a character, so that a
    // lead byte does not swallow what follows it.
    document.Parse(text.c_str(), nullptr, hasWholeCharacters(text) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
}

} // namespace

XmlElement requireXml(std::string_view bytes) {
    const std::string text = normalised(bytes);
    std::string_view unchecked = text;
    checkShape(unchecked);

    TiXmlDocument document;
    parseInto(document, text);
    if (document.Error())
        throw BadInput("line " + std::to_string(document.ErrorRow()) + ": " + document.ErrorDesc());
    // A document of comments alone parses without error but has no root.
    require(document.RootElement(), "the XML has no element");
    return copyOf(*document.RootElement());
}

XmlElement parseXmlUpToError(std::string_view bytes, std::string_view nameForLog) {
    if (auto root = parseXml(bytes, nameForLog))
        return std::move(*root);
    const auto readSoundPart = [&] {
        std::string text = normalised(bytes);
        std::string_view unchecked = text;
        try {
            checkShape(unchecked);
        } catch (const BadInput&) {
            // Keeps what stands before the refused tag: of 500 bytes with 120 unpassed, 380
            // remain. Elements may be left open there, so the parser's error is not looked at
            // below.
            text.resize(text.size() - unchecked.size());
        }
        TiXmlDocument document;
        parseInto(document, text);
        return document.RootElement() ? copyOf(*document.RootElement()) : XmlElement{};
    };
    // parseXml() has already logged the first failure. Excess size or a malformed reference fails
    // here again, giving a second line and an empty element.
    return readOrReport(nameForLog, readSoundPart).value_or(XmlElement{});
}

std::optional<XmlElement> parseXml(std::string_view bytes, std::string_view nameForLog) {
    return readOrReport(nameForLog, [&] { return requireXml(bytes); });
}

std::optional<XmlElement> loadXml(const std::filesystem::path& path) {
    return readOrReport(path.native(), [&] { return requireXml(requireFile(path, kMaxDocumentSize)); });
}

// The pointer leads into `children`, so it lasts only as long as this element and its list stay
// unchanged.
const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::vector<std::reference_wrapper<const XmlElement>> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<std::reference_wrapper<const XmlElement>> named;
    for (const XmlElement& element : children) {
        if (element.name == childName)
            named.emplace_back(element);
    }
    return named;
}

const std::string* XmlElement::attribute(std::string_view key) const {
    const auto found = std::ranges::find(attributes, key, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

std::string XmlElement::stringAttribute(std::string_view key, std::string_view fallback) const {
    const std::string* value = attribute(key);
    return value ? *value : std::string(fallback);
}

int XmlElement::intAttribute(std::string_view key, int fallback) const {
    // A missing attribute reads as empty text, which has no number either, so both cases give the
    // fallback.
    return leadingNumber<int>(stringAttribute(key)).value_or(fallback);
}

float XmlElement::floatAttribute(std::string_view key, float fallback) const {
    return leadingNumber<float>(stringAttribute(key)).value_or(fallback);
}

} // namespace engine
