#include "journeys/harness/Crowding.h"

#include "app/text/TextResource.h"
#include "engine/io/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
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
constexpr std::string_view kTheScreen = "the screen";

/// How far an allowed case may go, in points: past each named edge of the picture or screen that a label stands on,
/// or across and up the part that a pair shares. Each figure is the layout's own and a point more, for placing on
/// whole pixels; what is not named is not allowed.
struct Reach {
    float left = 0, right = 0, bottom = 0, top = 0;
    float across = 0, up = 0;
};

/// Meetings that are meant, each with its reason and how far it goes. A side names a label by its text key or its
/// words, or a picture by its name; words and names may hold a text's placeholders, and an empty side is anything.
struct Allowed {
    std::string_view words, meets, why;
    Reach most;
};
const Allowed kAllowed[] = {
    // Where the layout's own numbers make them meet.
    {"Level: %d",
     "",
     "the character panel hangs its 20-point name from 15 points below its top and centres the 20-point level 40 "
     "below it, so a name's hanging letters reach 9 points into the level's, across at most the level's own width, "
     "79 points at two figures",
     {.across = 80, .up = 10}},
    {"Treasure_gold",
     "Treasure_gold_vip",
     "the hunt sets its VIP note 135 points right of the gold tip's middle and 20 above it, both at size 19, so their "
     "boxes share a corner 20.5 points across and 2 up where neither has letters",
     {.across = 21.5f, .up = 3}},
    {"",
     "base/texture/base_loading_progress.jpg",
     "the first scene writes the share done across its bar, 13 points tall, and the figures stand 1.5 points above it",
     {.top = 2.5f}},
    {"%d Lv. champion",
     "base_splice_bg_0_title.png",
     "the champion panel's 18-point title, set 3 points inside its top left corner, hangs 1.2 points below the title "
     "bar, which the window's inner board leaves 58/480 of the panel's 205 points",
     {.bottom = 2.2f}},
    {"",
     "ui_xiantao_baoxiang%s.png",
     "a threshold of five figures at size 16 is centred on its 50-point box, as a caption on its button, and passes "
     "the chest's ink by 8.5 points a side",
     {.left = 9.5f, .right = 9.5f}},
    {"",
     "ui_xiantao_lanzi%s.png",
     "the count of peaches, \"1990/20000\" at size 22, is centred on the 150-point basket 80 points up and passes its "
     "ink by 22 points a side",
     {.left = 23, .right = 23}},
    {"",
     "ui_shijieboss_xuetiao.png",
     "the hit points, 13 characters at size 18, are centred on the 336-point track, and the fill that shortens from "
     "the right leaves them by up to half their width, 27 points",
     {.right = 28}},
    {"",
     "icon_xianjue_quality_%d.png",
     "a horoscope's name at size 18 hangs from 15 points above its 74-point icon's foot, 11.3 below it, and the "
     "widest, \"The Torch\", passes the icon's ink by 13.5 points on the left and 15.5 on the right",
     {.left = 14.5f, .right = 16.5f, .bottom = 12.3f}},
    {"Lv%d",
     "horoscope_slot_icon.png",
     "the board's slots stand 45 degrees apart on a circle of 130 points, and a worn sign's level hangs 3 points below "
     "its 78-point slot at size 18, so the level of the slot at 45 degrees reaches 16.4 by 8.1 points into the box of "
     "the ring at 0 degrees, beside its arc",
     {.across = 17.4f, .up = 9.1f}},
    {"",
     "main_check_box_0_off.png",
     "a dialog centres its content 20 points above its middle and sets the check box 10 above the buttons, so a "
     "question of two rows at size 22 reaches 2 points into the box's rows, 32 points right of the second row's words",
     {.across = 33, .up = 3}},
    {"",
     "main_slot_0_icon.png",
     "a refining material's name hangs below its 78-point slot, and the rows of slots stand 100 points apart, so a "
     "hanging letter reaches 4 points into the slot below",
     {.across = 79, .up = 5}},
    {"%d",
     "main_slot_0_icon.png",
     "the store lays each trade slot exactly over the icon of its cell, and carries the same good and count, so the "
     "cell's own count of one figure, 11 by 15 points, lies under the slot",
     {.across = 12, .up = 16}},
    {"%d",
     "itemIcon/icon_item_%d.jpg",
     "the good that a trade slot carries covers its cell's count, as above",
     {.across = 12, .up = 16}},
    {"BTxt_InfoAuthtorDesc",
     "",
     "the first scene centres its 11-point credit, 14 points tall, at y 80, within the 24-point rows of its hint at y "
     "85 and of the login's wait at y 75, so the credit, 184 points wide, shares up to 12 of its rows with either",
     {.across = 185, .up = 13}},
    {"BTxt_SoundEnableOrNot",
     "BTxt_SoundEnableOrNotHint",
     "the sound question centres its two 22-point lines 10 above and 10 below the middle, 20 apart, where each row is "
     "27 points tall, so the rows of the 164-point question share 2 points with the hint's where neither has letters",
     {.across = 165, .up = 3}},
    {"",
     "texture/other/announcement_text.png",
     "the daily notice hangs its news from the board's top edge, its first 20-point line 10 below it, so that the "
     "line reaches 3 points into the foot of the heading's ribbon, centred on that edge",
     {.bottom = 4}},
    {"%d/48",
     "props_bag_num_bg.png",
     "the bag's count of open grids, 18 points and outlined as every label of the bag, starts 4 points inside its "
     "52-point plate, so that its four figures, 56 points wide, run 8 points past the plate's right end",
     {.right = 9}},
    // A first-use pointer, 100 by 42 points, lies beside the button it points at, over what stands beyond it.
    {"Cmn_Compose_Auto",
     "main_guide_arrow.png",
     "the horoscope's pointer at Worship lies over 23.4 by 19 points of Compose, 105 points to its left",
     {.across = 24.4f, .up = 20}},
    {"Cmn_Medic",
     "main_guide_arrow.png",
     "the character window's pointer at the Train tab lies over the Elixirs tab to its right, 77 by 20 points",
     {.across = 78, .up = 21}},
    {"recruitSpecialPet",
     "main_guide_arrow.png",
     "the recruits' pointer at the Companions tab lies over the Returning tab to its right, 67.4 by 20.4 points",
     {.across = 68.4f, .up = 21.4f}},
    {"%d/%d",
     "main_guide_arrow.png",
     "the refining pointer at the first material lies over the second material's count, up to 17.7 by 6 points of "
     "\"0/1\"",
     {.across = 18.7f, .up = 7}},
    {"EXP: %d",
     "main_guide_arrow.png",
     "the star challenge's pointer at the first card lies over the middle card's lines, under the sweep's dialog too: "
     "up to 45.6 by 15 points of the experience, as wide as its four figures are",
     {.across = 46.6f, .up = 16}},
    {"Silver: %d", "main_guide_arrow.png", "and up to 56.1 by 7 points of the silver", {.across = 57.1f, .up = 8}},
    {"Jade Serpents", "main_guide_arrow.png", "and 63.6 by 3 points of the foes' name", {.across = 64.6f, .up = 4}},
    {"",
     "main_guide_hand.png",
     "the 60-point hand that shows a horoscope's drag from the bag to its slot passes over the names in its way, 41 by "
     "12.9 points of them",
     {.across = 42, .up = 13.9f}},
    // Passing frames.
    {"Cmn_SlotFull",
     "You got: %s",
     "a refusal's toast rises from the screen's centre while the last gain's still does, 266 points wide and 9.3 "
     "above it",
     {.across = 267, .up = 10.3f}},
    {"",
     "texture/talisman_icon/talisman_icon_big_%d.png",
     "smelted talismans fly to the bag over its counts, covering one of two figures, 27 by 18 points, as they pass",
     {.across = 28, .up = 19}},
    {"",
     "main_money.png",
     "the coin swells to twice its size as the silver rises, under its figure set 13 points right of its middle, "
     "which for that moment stands on it and passes it by 49.8 points for \"5030K\"",
     {.right = 50.8f}},
    {"",
     "main_gold.png",
     "the gold's coin swells in the same way, and \"5010\" passes it by 34.8 points",
     {.right = 35.8f}},
};

struct Drawn {
    const Node* node;
    Rect box;
    /// A label's; a picture has none.
    std::string words;
    /// The running scene, or a layer of the overlay: a toast or a global dialog passes over the screen and what else is
    /// open, and is no part of them.
    const Node* root;
    /// The nearest screen, panel or dialog that holds it.
    const Node* window;
};

/// The boards that windows are drawn on: the standard frame, the tips' and the numbered backgrounds.
constexpr std::string_view kWindowBoards[] = {"base_splice_bg_0_corner.png", "main_tips_bg.png",
                                              "texture/background/background_%d.png"};

std::string pictureName(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return sprite->frame().name;
    if (const auto* slice = dynamic_cast<const NineSlice*>(&node))
        return slice->frame().name;
    return "a coloured layer";
}

/// The picture that the node draws first, its own or a child's.
const Node* firstPicture(const Node& node) {
    if (!node.isVisible())
        return nullptr;
    const bool picture = isOneOf<Sprite, NineSlice>(node);
    for (const auto& child : node.children()) {
        if (picture && child->zOrder() >= 0)
            return &node;
        if (const Node* found = firstPicture(*child))
            return found;
    }
    return picture ? &node : nullptr;
}

/// A screen, a panel, a dialog or a popup: a layer other than a menu, for a layer is what each of them is built on, or
/// a node that is drawn on a window's board. What a window draws over its own words hides them, while what it draws
/// over the words of a window beneath is meant to. A menu is the buttons of its window.
bool isWindow(const Node& node) {
    if (isOneOf<Layer>(node) && !isOneOf<Menu>(node))
        return true;
    const Node* board = firstPicture(node);
    return board && std::ranges::any_of(kWindowBoards, [name = pictureName(*board)](std::string_view each) {
               return fitsPattern(name, each);
           });
}

Rect grown(const Rect& box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

bool overlap(const Rect& shared) {
    return shared.width > kSlack && shared.height > kSlack;
}

/// Ink that words can stand on, or that hides them. Fainter ink is printed on what lies beneath, as a seal on paper
/// or the soft margin of a picture.
constexpr int kHalfOpaque = 128;

/// The least stored alpha that a node drawn at this opacity shows half opaque; above 255 when nothing does.
int leastInkAt(uint8_t opacity) {
    return opacity == 0 ? 256 : (kHalfOpaque * 255 + opacity - 1) / opacity;
}

/// Gathers what is drawn, reading each texture once.
class Gathering {
public:
    std::vector<Drawn> drawn;

    /// In the order in which Node::visit draws. The city's world and a battle's fighters are left out: their names go
    /// with their people, under and over whatever else is shown.
    void gather(const Node& node, Rect clip, const Node& root, const Node* window) {
        if (!node.isVisible() || isOneOf<MainMap, Role>(node))
            return;
        if (const auto own = clipOf(node))
            clip = clip.intersection(*own);
        if (isWindow(node))
            window = &node;
        const auto* label = dynamic_cast<const TextViewFT*>(&node);
        const Node* ownPicture = label ? label->GetRenderSprite() : nullptr;
        auto child = node.children().begin();
        for (; child != node.children().end() && (*child)->zOrder() < 0; ++child)
            gather(**child, clip, root, window);
        noteSelf(node, {&node, clip, {}, &root, window});
        for (; child != node.children().end(); ++child)
            if (child->get() != ownPicture)
                gather(**child, clip, root, window);
    }

private:
    /// `self` holds the clip as its box.
    void noteSelf(const Node& node, Drawn self) {
        if (node.opacity() == 0)
            return;
        std::optional<Rect> box;
        if (const auto* label = dynamic_cast<const TextViewFT*>(&node)) {
            self.words = label->GetText();
            if (const Sprite* sprite = label->GetRenderSprite();
                sprite && self.words.find_first_not_of(" \n") != self.words.npos)
                box = inkedRows(*sprite);
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->frame()) {
            const auto inked = inkedPart(sprite->frame(), leastInkAt(node.opacity()));
            box = inked ? std::optional((sprite->worldTransform() * sprite->mirror()).apply(*inked)) : std::nullopt;
        } else if (isOneOf<NineSlice, ColorLayer>(node) && leastInkAt(node.opacity()) <= 255) {
            box = node.worldBox();
        }
        if (box && !box->intersection(self.box).empty()) {
            self.box = box->intersection(self.box);
            drawn.push_back(std::move(self));
        }
    }

    /// The part of the frame's stored pixels of at least this alpha, in points from its picture's bottom-left; none
    /// where no pixel is.
    std::optional<Rect> inkedPart(const SpriteFrame& frame, int least) {
        if (least > 255)
            return std::nullopt;
        if (frame.rotated)
            return frame.trimmedArea();
        auto [image, fresh] = m_textures.try_emplace(frame.texture.get());
        if (fresh)
            image->second = Director::instance().renderer().readTexture(*frame.texture);
        const Image& pixels = image->second;
        const int left = static_cast<int>(frame.rect.x), right = static_cast<int>(frame.rect.right());
        const int top = static_cast<int>(frame.rect.y), bottom = static_cast<int>(frame.rect.top());
        int inkLeft = right, inkRight = left - 1, inkTop = bottom, inkBottom = top - 1;
        for (int row = top; row < bottom; ++row)
            for (int column = left; column < right; ++column)
                if (pixels.pixels[(static_cast<size_t>(row) * pixels.width + column) * 4 + 3] >= least) {
                    inkLeft = std::min(inkLeft, column);
                    inkRight = std::max(inkRight, column);
                    inkTop = std::min(inkTop, row);
                    inkBottom = std::max(inkBottom, row);
                }
        if (inkRight < inkLeft)
            return std::nullopt;
        const Rect stored = frame.trimmedArea();
        return Rect(stored.x + static_cast<float>(inkLeft - left),
                    stored.top() - static_cast<float>(inkBottom + 1 - top), static_cast<float>(inkRight + 1 - inkLeft),
                    static_cast<float>(inkBottom + 1 - inkTop));
    }

    /// Words keep their drawn box across, and lose the rows without any ink: a row leaves room for tall and hanging
    /// letters that most words do not use, so lines set closer than the font's own spacing can still read apart. Words
    /// no part of which is half opaque are not read.
    std::optional<Rect> inkedRows(const Sprite& words) {
        if (!inkedPart(words.frame(), kHalfOpaque))
            return std::nullopt;
        const Rect inked = words.worldTransform().apply(*inkedPart(words.frame(), 1));
        const Rect box = words.worldBox();
        return Rect(box.x, inked.y, box.width, inked.height);
    }

    std::map<const Texture*, Image> m_textures;
};

bool fits(std::string_view shown, std::string_view side) {
    if (side.empty())
        return true;
    const std::string* text = TextResource::getInstance().findText(TextKey(std::string(side)));
    return fitsPattern(shown, text ? *text : side);
}

/// Whether an entry names the two, in either order, and lets them go as far as `within` says.
bool allowed(const std::string& words, const std::string& meets, const std::function<bool(const Reach&)>& within) {
    return std::ranges::any_of(kAllowed, [&](const Allowed& each) {
        return ((fits(words, each.words) && fits(meets, each.meets)) ||
                (fits(meets, each.words) && fits(words, each.meets))) &&
               within(each.most);
    });
}

bool sharedWithin(const std::string& words, const std::string& meets, const Rect& shared) {
    return allowed(words, meets,
                   [&](const Reach& most) { return shared.width <= most.across && shared.height <= most.up; });
}

std::string quoted(const std::string& words) {
    return '"' + words + '"';
}

std::string sizeOf(const Rect& shared) {
    return format("%.1f x %.1f points", shared.width, shared.height);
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
            if (a.words.empty() || a.root != b.root || !overlap(shared) ||
                layered(drawn.subspan(earlier + 1, later - earlier - 1), shared) ||
                sharedWithin(a.words, b.words, shared))
                continue;
            found.push_back(quoted(a.words) + " runs into " + quoted(b.words) + " over " + sizeOf(shared));
        }
    }
}

/// Words that a later picture of their own window lies over.
void findCovers(std::span<const Drawn> drawn, std::vector<std::string>& found) {
    for (size_t index = 0; index < drawn.size(); ++index) {
        const Drawn& label = drawn[index];
        if (label.words.empty())
            continue;
        for (const Drawn& each : drawn.subspan(index + 1)) {
            const Rect shared = label.box.intersection(each.box);
            if (!each.words.empty() || each.window != label.window || each.root != label.root || !overlap(shared))
                continue;
            const std::string name = pictureName(*each.node);
            if (!sharedWithin(label.words, name, shared))
                found.push_back(quoted(label.words) + " lies under " + name + " over " + sizeOf(shared));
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

/// Where the layout sets the words, just within what is drawn of them: a label set by an edge, such as the words to the
/// right of an icon, stands on what lies beyond that edge.
Vec2 anchorOf(const Drawn& words) {
    const Vec2 anchor = words.node->toWorld({});
    const Rect within = grown(words.box, -std::min({kSlack, words.box.width / 2, words.box.height / 2}));
    return {std::clamp(anchor.x, within.x, within.right()), std::clamp(anchor.y, within.y, within.top())};
}

/// The last picture of the label's own root drawn before it under its anchor, whole with its pieces, leaving out what
/// is both narrower and lower than the label, such as an icon among its words. The anchor stays on the words' plate
/// however far they run past it.
std::optional<std::pair<std::string, Rect>> groundOf(std::span<const Drawn> drawn, size_t label) {
    const Drawn& words = drawn[label];
    const Vec2 anchor = anchorOf(words);
    for (const Drawn& each : std::views::reverse(drawn.first(label))) {
        if (!each.words.empty() || each.root != words.root || !each.box.contains(anchor))
            continue;
        if (const Rect whole = wholeOf(drawn, each); whole.width >= words.box.width || whole.height >= words.box.height)
            return std::pair(pictureName(*each.node), whole);
    }
    return std::nullopt;
}

/// Past the picture that the label stands on, and past the screen.
void findCrossings(std::span<const Drawn> drawn, std::vector<std::string>& found) {
    for (size_t index = 0; index < drawn.size(); ++index) {
        const Drawn& label = drawn[index];
        if (label.words.empty())
            continue;
        std::vector<std::pair<std::string, Rect>> grounds{{std::string(kTheScreen), kScreen}};
        if (const auto ground = groundOf(drawn, index))
            grounds.insert(grounds.begin(), *ground);
        for (const auto& [name, edges] : grounds) {
            const std::tuple<const char*, float Reach::*, float> overruns[] = {
                {"left", &Reach::left, edges.x - label.box.x},
                {"right", &Reach::right, label.box.right() - edges.right()},
                {"bottom", &Reach::bottom, edges.y - label.box.y},
                {"top", &Reach::top, label.box.top() - edges.top()},
            };
            for (const auto& [edge, reach, by] : overruns)
                if (by > kSlack && !allowed(label.words, name, [&](const Reach& most) { return by <= most.*reach; }))
                    found.push_back(format("%s crosses the %s edge of %s by %.1f points", quoted(label.words).c_str(),
                                           edge, name.c_str(), by));
        }
    }
}

} // namespace

std::vector<std::string> crowdedWords() {
    Gathering gathering;
    if (const Scene* scene = Director::instance().runningScene())
        gathering.gather(*scene, kUnclipped, *scene, scene);
    for (const auto& layer : Director::instance().overlay().children())
        gathering.gather(*layer, kUnclipped, *layer, layer.get());
    std::vector<Drawn>& drawn = gathering.drawn;
    std::erase_if(drawn, [](const Drawn& each) { return !each.words.empty() && !each.box.intersects(kScreen); });
    std::vector<std::string> found;
    findMeetings(drawn, found);
    findCovers(drawn, found);
    findCrossings(drawn, found);
    return found;
}

} // namespace support
