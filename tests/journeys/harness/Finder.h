// Finds nodes as a player does: by what they show, and only where they can be seen.
#pragma once

#include "app/Prelude.h"
#include "app/text/Text.h"
#include "engine/scene/Node.h"

namespace support {

using namespace game;

/// It looks afresh each time, through the running scene and then the overlay. A node counts when it and its ancestors
/// are visible and some of it lies on the screen, within whatever clips it. It may still be covered.
class Finder {
public:
    using Nodes = std::vector<Node*>;

    Finder(std::string description, std::function<bool(const Node&)> matches);

    const std::string& description() const { return m_description; }
    /// In drawing order.
    Nodes all() const { return m_search(); }
    /// The one drawn last, or null.
    Node* find() const;

    /// Those that are, or descend from, one of `holder`.
    Finder in(const Finder& holder) const;
    /// Those that are, or are an ancestor of, one of `part`.
    Finder holding(const Finder& part) const;
    /// Counted from 0 in reading order: the top row first, and left to right.
    Finder nth(size_t index) const;
    Finder nearest(Vec2 point) const;
    /// The one nearest to another node, such as the button in a caption's row.
    Finder nearest(const Finder& neighbour) const;

private:
    Finder narrowed(const std::string& how, std::function<void(Nodes&)> narrow) const;

    std::string m_description;
    std::function<Nodes()> m_search;
};

/// A label with exactly these words.
Finder caption(std::string words);
/// A label with the key's text; a placeholder stands for anything.
Finder caption(TextKey key);
Finder captionWith(std::string part);
Finder anyCaption();
/// A sprite or nine-slice, by the name of its frame or the end of its file's path.
Finder picture(std::string name);
/// A skeletal figure whose path holds `part`.
Finder figure(std::string part);
std::string nameOf(const std::type_info& type);

template <class T>
Finder node(std::function<bool(const T&)> matches = nullptr) {
    return {"a " + nameOf(typeid(T)), [matches](const Node& candidate) {
                const auto* typed = dynamic_cast<const T*>(&candidate);
                return typed && (!matches || matches(*typed));
            }};
}

/// That very node, while it lives.
Finder node(Node& wanted);

template <class... Types>
bool isOneOf(const Node& node) {
    return (dynamic_cast<const Types*>(&node) || ...);
}

/// The smallest upright box around both.
Rect unionOf(const Rect& a, const Rect& b);
/// The part of the screen to which the node clips itself and its children, if it clips.
std::optional<Rect> clipOf(const Node& node);
/// The middle of what can be seen of the node, in design points.
std::optional<Vec2> pointOnScreen(const Node& node);
/// Whether shown words are a text's, each placeholder standing for anything.
bool fitsPattern(std::string_view words, std::string_view pattern);
/// The words of the labels that are found.
std::vector<std::string> wordsOf(const Finder& labels);

} // namespace support
