/*
 * Turns the bytes of an XML property list into a tree of values and answers lookups and number
 * conversions on it. parse() gets the elements from requireXml(), then dictionaryOf() and
 * valueOf() call each other down the tree, so the XML reader's depth limit bounds their recursion
 * too. A BadInput thrown at any level drops the whole list.
 */
#include "engine/io/PropertyList.h"

#include "engine/io/Files.h"
#include "engine/io/Parsing.h"
#include "engine/io/Xml.h"

#include <algorithm>

namespace engine {

namespace {

using Kind = PropertyList::Kind;

PropertyList valueOf(const XmlElement& element);

PropertyList dictionaryOf(const XmlElement& element) {
    PropertyList dictionary{Kind::Dictionary};
    const auto& children = element.children;
    for (size_t i = 0; i < children.size(); i += 2) {
        // A last key without a value fails here too: of three children, i = 2 finds 3 < 3 false.
        require(children[i].name == "key" && i + 1 < children.size() && children[i + 1].name != "key",
                "keys and values do not alternate");
        dictionary.items.emplace_back(valueOf(children[i + 1])).key = children[i].text;
    }
    return dictionary;
}

PropertyList valueOf(const XmlElement& element) {
    if (element.name == "dict")
        return dictionaryOf(element);
    if (element.name != "array") {
        // A flag's meaning is in its tag name, since <true/> has no text.
        const bool isFlag = element.name == "true" || element.name == "false";
        return {.kind = Kind::Scalar, .text = isFlag ? element.name : element.text};
    }
    PropertyList array{Kind::Array};
    for (const XmlElement& child : element.children)
        array.items.push_back(valueOf(child));
    return array;
}

} // namespace

std::optional<PropertyList> PropertyList::parse(std::string_view bytes, std::string_view nameForLog) {
    return readOrReport(nameForLog, [&] {
        const XmlElement root = requireXml(bytes);
        const XmlElement* dictionary = root.name == "dict" ? &root : root.child("dict");
        require(dictionary, "not a property list");
        return dictionaryOf(*dictionary);
    });
}

const PropertyList& PropertyList::operator[](std::string_view wantedKey) const {
    // Static, so the returned reference stays valid; having no items, it answers further lookups
    // with itself.
    static const PropertyList kAbsent;
    const auto found = std::ranges::find(items, wantedKey, &PropertyList::key);
    return found == items.end() ? kAbsent : *found;
}

int PropertyList::toInt(int fallback) const {
    return leadingNumber<int>(text).value_or(fallback);
}

float PropertyList::toFloat(float fallback) const {
    return leadingNumber<float>(text).value_or(fallback);
}

} // namespace engine
