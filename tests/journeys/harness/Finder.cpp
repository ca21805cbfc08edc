/*
 * Builds searches over the live scene tree as closures that can be wrapped in one another. The
 * innermost closure walks the scene and overlay, and each narrowing runs the closure before it and
 * trims the resulting list, so the order of a chain matters. `collect` admits a node only when
 * `pointOnScreen` gives it a point, and the narrowings by order and distance depend on that when
 * they dereference the point. That point comes from the box a node draws, cut down by the clips of
 * its ancestors.
 */
#include "journeys/harness/Finder.h"

#include "app/text/TextResource.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "ui/figure/SkeletalFigure.h"
#include "ui/text/TextViewFT.h"
#include "ui/widgets/ClipNode.h"

#include <cxxabi.h>

namespace support {
namespace {

/// A figure has no size; this much of it stands above its feet.
constexpr Rect kFigureBody{-15, 0, 30, 70};

/// Many widgets draw around their origin, whatever their size says, so a holder is as large as what it shows.
std::optional<Rect> drawnBox(const Node& node) {
    if (isOneOf<SkeletalFigure>(node))
        return node.worldTransform().apply(kFigureBody);
    // A holder with no size of its own falls through to its children, since a zero size says
    // nothing about what is drawn.
    if (isOneOf<Sprite, NineSlice, MenuItem, ScrollView>(node) && node.contentSize() != Size())
        return node.worldBox();
    // Stays empty when no visible descendant has a box, so the caller can choose a fallback.
    std::optional<Rect> box;
    for (const auto& child : node.children())
        if (const auto part = child->isVisible() ? drawnBox(*child) : std::nullopt)
            box = unionOf(box.value_or(*part), *part);
    return box;
}

// Starts at the parent, so a node's own clip does not limit the node itself, only what it holds.
Rect windowOnto(const Node& node) {
    Rect window({}, kDesignSize);
    for (const Node* holder = node.parent(); holder; holder = holder->parent())
        if (const auto clip = clipOf(*holder))
            window = window.intersection(*clip);
    return window;
}

// Lists a parent before its children, so later entries are drawn later and `find` can take the
// last. A hidden node ends the walk of its whole branch.
void collect(Node& node, const std::function<bool(const Node&)>& matches, Finder::Nodes& found) {
    if (!node.isVisible())
        return;
    // A node that fails here is still descended into, because children may match, or lie on the
    // screen, when their parent does not.
    if (matches(node) && pointOnScreen(node))
        found.push_back(&node);
    for (const auto& child : node.children())
        collect(*child, matches, found);
}

// A node counts as within itself; running out of parents ends the climb with false.
bool isWithin(const Node* node, const Node* holder) {
    return node && (node == holder || isWithin(node->parent(), holder));
}

// Every node passed in must have a point on the screen. At equal distance the one drawn first is
// kept. The check for an empty list is needed because `min` has no answer for one.
void keepNearest(Finder::Nodes& nodes, Vec2 point) {
    if (!nodes.empty())
        nodes = {std::ranges::min(nodes, {}, [&](Node* node) { return distance(*pointOnScreen(*node), point); })};
}

Finder label(std::string description, std::function<bool(const std::string&)> fits) {
    return {std::move(description), [fits](const Node& node) {
                // A label that has no render sprite is passed over, even if its text would fit.
                const auto* label = dynamic_cast<const TextViewFT*>(&node);
                return label && label->GetRenderSprite() && fits(label->GetText());
            }};
}

} // namespace

Finder::Finder(std::string description, std::function<bool(const Node&)> matches)
    : m_description(std::move(description)), m_search([matches] {
          Nodes found;
          if (Scene* scene = Director::instance().runningScene())
              collect(*scene, matches, found);
          collect(Director::instance().overlay(), matches, found);
          return found;
      }) {}

Node* Finder::find() const {
    const Nodes found = all();
    return found.empty() ? nullptr : found.back();
}

// Copies the finder and captures its old search by value, so the original is unchanged and may be
// reused. `narrow` is never called with an empty list, which also spares looking up a holder or
// neighbour for nothing.
Finder Finder::narrowed(const std::string& how, std::function<void(Nodes&)> narrow) const {
    Finder result = *this;
    result.m_description += " " + how;
    result.m_search = [search = m_search, narrow] {
        Nodes found = search();
        if (!found.empty())
            narrow(found);
        return found;
    };
    return result;
}

Finder Finder::in(const Finder& holder) const {
    return narrowed("in " + holder.description(), [holder](Nodes& nodes) {
        // The holders are looked up once per search, in the capture, not once per node. They must
        // be found on the screen themselves to count.
        std::erase_if(nodes, [holders = holder.all()](Node* node) {
            return std::ranges::none_of(holders, [&](Node* each) { return isWithin(node, each); });
        });
    });
}

Finder Finder::holding(const Finder& part) const {
    return narrowed("holding " + part.description(), [part](Nodes& nodes) {
        std::erase_if(nodes, [parts = part.all()](Node* node) {
            return std::ranges::none_of(parts, [&](Node* each) { return isWithin(each, node); });
        });
    });
}

Finder Finder::nth(size_t index) const {
    return narrowed("at index " + std::to_string(index), [index](Nodes& nodes) {
        // Height is negated so that higher rows come first, and rounded so that tiny offsets don't
        // split a row: centres (300, 100.2), (50, 99.8) and (10, 160) sort as (10, 160), (50,
        // 99.8), (300, 100.2). Nodes that tie stay in drawing order.
        std::ranges::stable_sort(nodes, {}, [](Node* node) {
            const Vec2 point = *pointOnScreen(*node);
            return std::pair(-std::round(point.y), point.x);
        });
        // An index past the end finds nothing.
        nodes = index < nodes.size() ? Nodes{nodes[index]} : Nodes{};
    });
}

Finder Finder::nearest(Vec2 point) const {
    return narrowed(format("nearest to (%.0f, %.0f)", point.x, point.y),
                    [point](Nodes& nodes) { keepNearest(nodes, point); });
}

// If the neighbour is itself among the candidates, it lies at distance 0 and can win. If the
// neighbour isn't found, neither is anything else.
Finder Finder::nearest(const Finder& neighbour) const {
    return narrowed("nearest to " + neighbour.description(), [neighbour](Nodes& nodes) {
        if (const Node* other = neighbour.find())
            keepNearest(nodes, *pointOnScreen(*other));
        else
            nodes.clear();
    });
}

Finder caption(std::string words) {
    return label("the caption \"" + words + '"', [words](const std::string& shown) { return shown == words; });
}

Finder caption(TextKey key) {
    // Keeps the key's name as its own string and looks the text up during the search, so the
    // finder may be built before the text is there. An unknown key matches no label.
    return label("the text " + std::string(key.name()), [name = std::string(key.name())](const std::string& shown) {
        const std::string* pattern = TextResource::getInstance().findText(TextKey(name));
        return pattern && fitsPattern(shown, *pattern);
    });
}

Finder captionWith(std::string part) {
    return label("a caption with \"" + part + '"',
                 [part](const std::string& shown) { return shown.find(part) != shown.npos; });
}

Finder anyCaption() {
    return label("any caption", [](const std::string&) { return true; });
}

Finder picture(std::string name) {
    return {"the picture " + name, [name](const Node& node) {
                const auto* sprite = dynamic_cast<const Sprite*>(&node);
                const auto* slice = sprite ? nullptr : dynamic_cast<const NineSlice*>(&node);
                if (!sprite && !slice)
                    return false;
                const std::string& shown = (sprite ? sprite->frame() : slice->frame()).name;
                // The slash keeps the match to whole path parts: "ok.png" fits "ui/ok.png" but not
                // "ui/book.png".
                return shown == name || shown.ends_with("/" + name);
            }};
}

Finder figure(std::string part) {
    return {"the figure " + part, [part](const Node& node) {
                const auto* figure = dynamic_cast<const SkeletalFigure*>(&node);
                return figure && figure->path().find(part) != std::string::npos;
            }};
}

Finder node(Node& wanted) {
    return {"that " + nameOf(typeid(wanted)),
            [weak = Weak<Node>(&wanted)](const Node& node) { return &node == weak.get(); }};
}

std::string nameOf(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free` as the deleter. It gives null
    // on failure, and the raw type name is used then.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

Rect unionOf(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

std::optional<Rect> clipOf(const Node& node) {
    // The clip area is asked for in terms of the parent's world transform, or the identity when
    // there is no parent.
    if (const auto* clip = dynamic_cast<const ClipNode*>(&node))
        return clip->clipArea(clip->parent() ? clip->parent()->worldTransform() : Transform());
    if (isOneOf<ScrollView>(node))
        return node.worldBox();
    return std::nullopt;
}

std::optional<Vec2> pointOnScreen(const Node& node) {
    const Rect box = drawnBox(node).value_or(node.worldBox()), window = windowOnto(node);
    if (!node.isShown() || window.empty() || !box.intersects(window))
        return std::nullopt;
    const Rect seen = box.intersection(window);
    // Boxes that merely touch the window's edge share no area and are rejected, while a box that
    // was empty to begin with may still give its point. With a window from 0 to 100 across and a
    // box from 90 to 130, the seen part is 90 to 100 and its centre 95.
    return seen.empty() && !box.empty() ? std::nullopt : std::optional(seen.centre());
}

bool fitsPattern(std::string_view words, std::string_view pattern) {
    // Must come before the placeholder test, or the "%%" of a literal percent sign would be read
    // as the start of a placeholder.
    if (pattern.starts_with("%%"))
        return words.starts_with('%') && fitsPattern(words.substr(1), pattern.substr(2));
    // A placeholder runs from '%' to the first conversion letter, so flags and width, as in
    // "%02d", are skipped. A '%' with no such letter after it is compared as a plain character.
    if (const size_t end = pattern.starts_with('%') ? pattern.find_first_of("diufsxc") : pattern.npos;
        end != pattern.npos) {
        // Tries each length for the placeholder, from nothing to all the remaining words, until
        // the rest fits. For "3/10" against "%d/%d", the first takes "3", the slash matches, and
        // the second takes "10". What is taken isn't checked against the conversion, so "%d"
        // accepts letters too.
        for (size_t taken = 0; taken <= words.size(); ++taken)
            if (fitsPattern(words.substr(taken), pattern.substr(end + 1)))
                return true;
        return false;
    }
    // Both must run out together; leftover words or leftover pattern mean no match.
    if (words.empty() || pattern.empty())
        return words == pattern;
    return words[0] == pattern[0] && fitsPattern(words.substr(1), pattern.substr(1));
}

std::vector<std::string> wordsOf(const Finder& labels) {
    std::vector<std::string> words;
    // The cast is to a reference, so a finder that yields anything but labels makes this throw
    // `std::bad_cast`.
    for (const Node* node : labels.all())
        words.push_back(dynamic_cast<const TextViewFT&>(*node).GetText());
    return words;
}

} // namespace support
