#include "journeys/harness/Crowding.h"

#include "app/text/TextResource.h"
#include "engine/io/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "journeys/harness/Finder.h"
#include "screens/city/map/MainMap.h"
#include "ui/text/TextViewFT.h"
#include "ui/widgets/ClipNode.h"

#include <ranges>

namespace support {
namespace {

/// What placing a box on whole pixels can add on a side.
constexpr float kSlack = 1;
/// Far beyond any screen, so that a label past the screen's edge is still seen whole.
constexpr Rect kUnclipped{-1e6f, -1e6f, 2e6f, 2e6f};
constexpr Rect kScreen{Vec2(), kDesignSize};

/// Meetings that are meant, each with its reason. A side names a label by its text key or its words, or a picture by
/// its name; words and names may hold a text's placeholders, and an empty side is anything.
struct Allowed {
    std::string_view words, meets, why;
};
const Allowed kAllowed[] = {
    {"", "main_function_%sonline.png", "the online award's count-down is centred on its icon's bottom edge"},
    {"", "ui_shijieboss_xuetiao.png", "the hit points are centred on the bar's track, which its fill leaves"},
    {"", "icon_xianjue_quality_%d.png", "a horoscope's name starts on its icon's lower part and hangs below it"},
    {"EXP gained: %d", "EXP gained: %d", "a gain's toast rises from the screen's centre, where the rest shows the sum"},
    {"Cmn_SlotFull", "You got: %s", "a refusal's toast rises from the screen's centre as the last gain's still does"},
};

struct Drawn {
    const Node* node;
    Rect box;
    /// A label's; a picture has none.
    std::string words;
    /// The running scene's, or the overlay's: a toast or a global dialog passes over the screen and is no part of it.
    const Node* root;
};

Rect grown(const Rect& box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

Rect unionOf(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

float area(const Rect& box) {
    return box.width * box.height;
}

std::string pictureName(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->frame().name;
    if (const auto* slice = dynamic_cast<const NineSlice*>(&node))
        return slice->frame().name;
    return "a coloured layer";
}

/// Where a picture has pixels: a sprite's trimmed frame, for its margins are clear.
std::optional<Rect> pictureBox(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->frame() ? std::optional(node.worldTransform().apply(sprite->frame().trimmedArea()))
                               : std::nullopt;
    if (dynamic_cast<const NineSlice*>(&node) || dynamic_cast<const ColorLayer*>(&node))
        return node.worldBox();
    return std::nullopt;
}

Rect clipWithin(const Node& node, const Rect& clip) {
    if (const auto* clipping = dynamic_cast<const ClipNode*>(&node))
        return clip.intersection(
            clipping->worldTransform().apply(Rect(clipping->GetOriginPosition(), clipping->GetClipSize())));
    if (dynamic_cast<const ScrollView*>(&node))
        return clip.intersection(node.worldBox());
    return clip;
}

/// The label's drawn box, from its first row of ink to its last: a row leaves room for tall and hanging letters that
/// most words do not use, so lines set closer than the font's own spacing can still read apart.
Rect inkedBox(const Sprite& words) {
    const Rect box = words.worldBox();
    const SpriteFrame& frame = words.frame();
    const Image image = Director::instance().renderer().readTexture(*frame.texture);
    const auto inked = [&](int row) {
        for (int column = static_cast<int>(frame.rect.x); column < static_cast<int>(frame.rect.right()); ++column)
            if (image.pixels[(static_cast<size_t>(row) * image.width + column) * 4 + 3] != 0)
                return true;
        return false;
    };
    int first = static_cast<int>(frame.rect.y), last = static_cast<int>(frame.rect.top()) - 1;
    while (first <= last && !inked(first))
        ++first;
    while (last >= first && !inked(last))
        --last;
    if (first > last)
        return {};
    const float pointsPerRow = box.height / frame.rect.height;
    const float top = box.top() - (first - frame.rect.y) * pointsPerRow;
    return {box.x, top - (last + 1 - first) * pointsPerRow, box.width, (last + 1 - first) * pointsPerRow};
}

void noteSelf(const Node& node, const Rect& clip, const Node& root, std::vector<Drawn>& drawn) {
    if (node.opacity() == 0)
        return;
    if (const auto* label = dynamic_cast<const TextViewFT*>(&node)) {
        const std::string& words = label->GetText();
        if (label->GetRenderSprite() && words.find_first_not_of(" \n") != words.npos)
            drawn.push_back({&node, inkedBox(*label->GetRenderSprite()).intersection(clip), words, &root});
    } else if (const auto box = pictureBox(node)) {
        drawn.push_back({&node, box->intersection(clip), {}, &root});
    }
}

/// In the order in which Node::visit draws.
/// The city's world is left out: its names walk with their people, under and over whatever else is shown.
void gather(const Node& node, Rect clip, const Node& root, std::vector<Drawn>& drawn) {
    if (!node.isVisible() || dynamic_cast<const MainMap*>(&node))
        return;
    clip = clipWithin(node, clip);
    const auto* label = dynamic_cast<const TextViewFT*>(&node);
    const Node* ownPicture = label ? label->GetRenderSprite() : nullptr;
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->zOrder() < 0; ++child)
        gather(**child, clip, root, drawn);
    noteSelf(node, clip, root, drawn);
    for (; child != node.children().end(); ++child)
        if (child->get() != ownPicture)
            gather(**child, clip, root, drawn);
}

bool fits(std::string_view shown, std::string_view side) {
    if (side.empty())
        return true;
    const std::string* text = TextResource::getInstance().findText(TextKey(std::string(side)));
    return fitsPattern(shown, text ? *text : side);
}

bool allowed(const std::string& words, const std::string& meets) {
    return std::ranges::any_of(kAllowed, [&](const Allowed& each) {
        return !each.why.empty() && ((fits(words, each.words) && fits(meets, each.meets)) ||
                                     (fits(meets, each.words) && fits(words, each.meets)));
    });
}

std::string quoted(const std::string& words) {
    return '"' + words + '"';
}

/// Whether a picture drawn between two labels lies over all that they share, as a window over what is beneath.
bool layered(std::span<const Drawn> between, const Rect& shared) {
    return std::ranges::any_of(
        between, [&](const Drawn& each) { return each.words.empty() && covers(grown(each.box, kSlack), shared); });
}

void findMeetings(std::span<const Drawn> drawn, std::vector<std::string>& found) {
    for (size_t later = 0; later < drawn.size(); ++later) {
        const Drawn& b = drawn[later];
        if (b.words.empty())
            continue;
        for (size_t earlier = 0; earlier < later; ++earlier) {
            const Drawn& a = drawn[earlier];
            const Rect shared = a.box.intersection(b.box);
            if (a.words.empty() || a.root != b.root || shared.width <= kSlack || shared.height <= kSlack ||
                layered(drawn.subspan(earlier + 1, later - earlier - 1), shared) || allowed(a.words, b.words))
                continue;
            found.push_back(quoted(a.words) + " runs into " + quoted(b.words));
        }
    }
}

/// Whether two pictures are pieces of one, such as the halves of a board or the ends and middle of a bar: siblings
/// that meet along the whole of an edge.
bool abut(const Drawn& a, const Drawn& b) {
    const auto near = [](float one, float other) { return std::abs(one - other) <= kSlack; };
    const bool sideBySide = near(a.box.y, b.box.y) && near(a.box.top(), b.box.top()) &&
                            (near(a.box.right(), b.box.x) || near(b.box.right(), a.box.x));
    const bool stacked = near(a.box.x, b.box.x) && near(a.box.right(), b.box.right()) &&
                         (near(a.box.top(), b.box.y) || near(b.box.top(), a.box.y));
    return a.node->parent() == b.node->parent() && (sideBySide || stacked);
}

/// The picture with every piece that it is made of.
Rect wholeOf(std::span<const Drawn> drawn, const Drawn& picture) {
    Rect whole = picture.box;
    std::vector<const Drawn*> pieces{&picture};
    for (size_t next = 0; next < pieces.size(); ++next)
        for (const Drawn& each : drawn)
            if (each.words.empty() && std::ranges::find(pieces, &each) == pieces.end() && abut(*pieces[next], each)) {
                pieces.push_back(&each);
                whole = unionOf(whole, each.box);
            }
    return whole;
}

/// The last picture of the label's own root drawn before it under its middle, whole with its pieces, leaving out what
/// is smaller than the label, such as an icon or a rule beside it.
std::optional<std::pair<const Drawn*, Rect>> groundOf(std::span<const Drawn> drawn, size_t label) {
    const Drawn& words = drawn[label];
    for (const Drawn& each : std::views::reverse(drawn.first(label))) {
        if (!each.words.empty() || each.root != words.root || !each.box.contains(words.box.centre()))
            continue;
        if (const Rect whole = wholeOf(drawn, each); area(whole) >= area(words.box))
            return std::pair(&each, whole);
    }
    return std::nullopt;
}

void findCrossings(std::span<const Drawn> drawn, std::vector<std::string>& found) {
    for (size_t index = 0; index < drawn.size(); ++index) {
        const Drawn& label = drawn[index];
        if (label.words.empty())
            continue;
        const auto ground = groundOf(drawn, index);
        const Rect edges = grown(ground ? ground->second : kScreen, kSlack);
        const std::string name = ground ? pictureName(*ground->first->node) : "the screen";
        const std::pair<const char*, float> overruns[] = {
            {"left", edges.x - label.box.x},
            {"right", label.box.right() - edges.right()},
            {"bottom", edges.y - label.box.y},
            {"top", label.box.top() - edges.top()},
        };
        for (const auto& [edge, by] : overruns)
            if (by > 0 && !allowed(label.words, name))
                found.push_back(format("%s crosses the %s edge of %s by %.0f points", quoted(label.words).c_str(), edge,
                                       name.c_str(), std::ceil(by)));
    }
}

} // namespace

std::vector<std::string> crowdedWords() {
    std::vector<Drawn> drawn;
    if (const Scene* scene = Director::instance().runningScene())
        gather(*scene, kUnclipped, *scene, drawn);
    gather(Director::instance().overlay(), kUnclipped, Director::instance().overlay(), drawn);
    std::erase_if(drawn, [](const Drawn& each) {
        return each.box.empty() || (!each.words.empty() && !each.box.intersects(kScreen));
    });
    std::vector<std::string> found;
    findMeetings(drawn, found);
    findCrossings(drawn, found);
    return found;
}

} // namespace support
