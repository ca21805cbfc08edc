#include "journeys/harness/Crowding.h"

#include "app/text/TextResource.h"
#include "engine/io/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "journeys/harness/Finder.h"
#include "screens/battle/replay/Role.h"
#include "screens/city/map/MainMap.h"
#include "ui/text/TextViewFT.h"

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
    {"Treasure_gold", "Treasure_gold_vip",
     "the hunt sets its VIP note 135 points right of the gold tip's middle and 20 above it, both at size 19, so their "
     "boxes share a corner where neither has letters"},
    {"", "base/texture/base_loading_progress.jpg",
     "the first scene writes the share done across its bar, over the fill and the track alike"},
    {"%d Lv. champion", "base_splice_bg_0_title.png",
     "the champion panel's 18-point title, set 3 points inside its top left corner, hangs below the title bar, which "
     "the window's inner board leaves 58/480 of the panel's 205 points"},
    {"Wealth_CostGold", "texture/background/background_hua_wen_0.jpg",
     "the worship's price caption starts 20 points inside its 329-point board, 4.5 left of the pattern scaled to 280"},
    {"", "ui_xiantao_baoxiang%s.png",
     "a threshold centred on its box, as the garden lays them, like a caption on its button"},
    {"", "ui_xiantao_lanzi%s.png", "the count of peaches, which the garden sets across its basket 80 points up"},
    {"", "ui_shijieboss_xuetiao.png", "the hit points are centred on the bar's track, which its fill leaves"},
    {"", "icon_xianjue_quality_%d.png", "a horoscope's name starts on its icon's lower part and hangs below it"},
    {"", "horoscope_slot_icon.png", "a worn horoscope's name starts on its slot's lower part and hangs below it"},
    {"", "main_slot_0_highlight.png", "a held horoscope lights its slot, from whose lower part its name hangs"},
    {"Cmn_SlotFull", "You got: %s", "a refusal's toast rises from the screen's centre as the last gain's still does"},
    {"BTxt_InfoAuthtorDesc", "",
     "the first scene centres its 11-point credit, 14 points tall, at y 80, within the 24-point rows of its hint at y "
     "85 and of the login's wait at y 75"},
    {"%d/48", "props_bag_num_bg.png",
     "the bag's count of open grids, 18 points and outlined like every label of the bag, starts 4 points inside its "
     "52-point plate and runs up to 7 points past the plate's right end"},
    {"BTxt_SoundEnableOrNot", "BTxt_SoundEnableOrNotHint",
     "the sound question centres its two 22-point lines 10 above and 10 below the middle, 20 apart, where each row is "
     "27 points tall"},
};

struct Drawn {
    const Node* node;
    Rect box;
    /// A label's; a picture has none.
    std::string words;
    /// The running scene, or a layer of the overlay: a toast or a global dialog passes over the screen and what else is
    /// open, and is no part of them.
    const Node* root;
};

Rect grown(const Rect& box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

std::string pictureName(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->frame().name;
    if (const auto* slice = dynamic_cast<const NineSlice*>(&node))
        return slice->frame().name;
    return "a coloured layer";
}

/// Gathers what is drawn, reading each texture once.
class Gathering {
public:
    std::vector<Drawn> drawn;

    /// In the order in which Node::visit draws. The city's world and a battle's fighters are left out: their names go
    /// with their people, under and over whatever else is shown.
    void gather(const Node& node, Rect clip, const Node& root) {
        if (!node.isVisible() || dynamic_cast<const MainMap*>(&node) || dynamic_cast<const Role*>(&node))
            return;
        if (const auto own = clipOf(node))
            clip = clip.intersection(*own);
        const auto* label = dynamic_cast<const TextViewFT*>(&node);
        const Node* ownPicture = label ? label->GetRenderSprite() : nullptr;
        auto child = node.children().begin();
        for (; child != node.children().end() && (*child)->zOrder() < 0; ++child)
            gather(**child, clip, root);
        noteSelf(node, clip, root);
        for (; child != node.children().end(); ++child)
            if (child->get() != ownPicture)
                gather(**child, clip, root);
    }

private:
    void noteSelf(const Node& node, const Rect& clip, const Node& root) {
        if (node.opacity() == 0)
            return;
        if (const auto* label = dynamic_cast<const TextViewFT*>(&node)) {
            const std::string& words = label->GetText();
            if (const Sprite* sprite = label->GetRenderSprite(); sprite && words.find_first_not_of(" \n") != words.npos)
                note(node, inkedRows(*sprite), clip, words, root);
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->frame()) {
            note(node, inkOf(*sprite), clip, {}, root);
        } else if (dynamic_cast<const NineSlice*>(&node) || dynamic_cast<const ColorLayer*>(&node)) {
            note(node, node.worldBox(), clip, {}, root);
        }
    }

    void note(const Node& node, const std::optional<Rect>& box, const Rect& clip, const std::string& words,
              const Node& root) {
        if (box && !box->intersection(clip).empty())
            drawn.push_back({&node, box->intersection(clip), words, &root});
    }

    /// The rows and columns of the frame's stored pixels that hold ink, in points from its picture's bottom-left. None
    /// for a picture no part of which is half opaque: it is printed on what lies beneath, as a faint seal on paper, and
    /// is nothing that words stand on.
    std::optional<Rect> inkedPart(const SpriteFrame& frame) {
        constexpr uint8_t kHalfOpaque = 128;
        if (frame.rotated)
            return frame.trimmedArea();
        auto [image, fresh] = m_textures.try_emplace(frame.texture.get());
        if (fresh)
            image->second = Director::instance().renderer().readTexture(*frame.texture);
        const Image& pixels = image->second;
        const int left = static_cast<int>(frame.rect.x), right = static_cast<int>(frame.rect.right());
        const int top = static_cast<int>(frame.rect.y), bottom = static_cast<int>(frame.rect.top());
        int inkLeft = right, inkRight = left - 1, inkTop = bottom, inkBottom = top - 1;
        uint8_t strongest = 0;
        for (int row = top; row < bottom; ++row)
            for (int column = left; column < right; ++column)
                if (const uint8_t alpha = pixels.pixels[(static_cast<size_t>(row) * pixels.width + column) * 4 + 3];
                    alpha != 0) {
                    strongest = std::max(strongest, alpha);
                    inkLeft = std::min(inkLeft, column);
                    inkRight = std::max(inkRight, column);
                    inkTop = std::min(inkTop, row);
                    inkBottom = std::max(inkBottom, row);
                }
        if (strongest < kHalfOpaque)
            return std::nullopt;
        const Rect stored = frame.trimmedArea();
        return Rect(stored.x + static_cast<float>(inkLeft - left),
                    stored.top() - static_cast<float>(inkBottom + 1 - top), static_cast<float>(inkRight + 1 - inkLeft),
                    static_cast<float>(inkBottom + 1 - inkTop));
    }

    /// A picture's box is where it has ink, for many a picture is clear but for a part of it.
    std::optional<Rect> inkOf(const Sprite& sprite) {
        const auto inked = inkedPart(sprite.frame());
        return inked ? std::optional(sprite.worldTransform().apply(*inked)) : std::nullopt;
    }

    /// Words keep their drawn box across, and lose the rows without ink: a row leaves room for tall and hanging letters
    /// that most words do not use, so lines set closer than the font's own spacing can still read apart.
    std::optional<Rect> inkedRows(const Sprite& words) {
        const auto inked = inkOf(words);
        const Rect box = words.worldBox();
        return inked ? std::optional(Rect(box.x, inked->y, box.width, inked->height)) : std::nullopt;
    }

    std::map<const Texture*, Image> m_textures;
};

bool fits(std::string_view shown, std::string_view side) {
    if (side.empty())
        return true;
    const std::string* text = TextResource::getInstance().findText(TextKey(std::string(side)));
    return fitsPattern(shown, text ? *text : side);
}

bool allowed(const std::string& words, const std::string& meets) {
    return std::ranges::any_of(kAllowed, [&](const Allowed& each) {
        return (fits(words, each.words) && fits(meets, each.meets)) ||
               (fits(meets, each.words) && fits(words, each.meets));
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
/// is both narrower and lower than the label, such as an icon among its words.
std::optional<std::pair<const Drawn*, Rect>> groundOf(std::span<const Drawn> drawn, size_t label) {
    const Drawn& words = drawn[label];
    for (const Drawn& each : std::views::reverse(drawn.first(label))) {
        if (!each.words.empty() || each.root != words.root || !each.box.contains(words.box.centre()))
            continue;
        if (const Rect whole = wholeOf(drawn, each); whole.width >= words.box.width || whole.height >= words.box.height)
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
    Gathering gathering;
    if (const Scene* scene = Director::instance().runningScene())
        gathering.gather(*scene, kUnclipped, *scene);
    for (const auto& layer : Director::instance().overlay().children())
        gathering.gather(*layer, kUnclipped, *layer);
    std::vector<Drawn>& drawn = gathering.drawn;
    std::erase_if(drawn, [](const Drawn& each) { return !each.words.empty() && !each.box.intersects(kScreen); });
    std::vector<std::string> found;
    findMeetings(drawn, found);
    findCrossings(drawn, found);
    return found;
}

} // namespace support
