/*
 * Makes the sprites, stretchable frames, texts, buttons and rows that screens are built from.
 * Picture names are resolved in picture(), which tries the loaded sheets before the resource
 * files, so what a name gives depends on the sheets loaded at the time of the call. The text
 * builders differ only in the style they hand to TextViewFT::create. Captions on buttons and
 * pictures go through addCaption, which marks them with a reserved tag so that a later call can
 * replace them and captionOf can find them.
 */
#include "ui/Builders.h"

#include "app/files/Texture2DUtil.h"
#include "ui/images/ImageResource.h"

#include <map>

namespace game::ui {

namespace {

// The tag is how addCaption and captionOf recognise a caption, so a holder's other children must
// not use it. The high z order keeps the words above children with a lower one.
constexpr int kCaptionZ = 20000, kCaptionTag = -20000;

// The border that stays unstretched on each numbered background. A number outside the table, such
// as 9 or 17, gets 2 by 2, so a new background with a wider border needs an entry here.
Size insetsOfBackground(int number) {
    static const std::map<int, Size> kInsets = {
        {1, {25, 25}},  {7, {125, 70}}, {8, {180, 70}}, {10, {3, 3}},   {11, {3, 3}},   {12, {3, 3}},   {13, {13, 13}},
        {14, {3, 3}},   {15, {45, 50}}, {16, {55, 55}}, {18, {55, 55}}, {19, {25, 25}}, {20, {12, 15}}, {21, {10, 10}},
        {22, {55, 55}}, {23, {35, 32}}, {24, {35, 32}}, {25, {25, 25}}, {26, {25, 25}}, {27, {3, 8}},   {28, {14, 14}}};
    const auto found = kInsets.find(number);
    return found != kInsets.end() ? found->second : Size(2, 2);
}

// The wrap width loses its fraction: 199.8 wraps at 199.
TextStyle paragraphStyle(int fontSize, Color color, float width, int maxRows, int lineGap) {
    return {.fontSize = fontSize,
            .color = color,
            .wrapWidth = static_cast<int>(width),
            .maxRows = maxRows,
            .lineGap = lineGap};
}

} // namespace

SpriteFrame picture(std::string_view name) {
    // A frame in a loaded sheet wins over a resource file of the same name.
    if (const SpriteFrame* frame = SpriteFrameCache::find(name))
        return *frame;
    return SpriteFrame::of(Texture2DUtil::createTexture2DInResource(name));
}

Ptr<Sprite> sprite(std::string_view name) {
    return make<Sprite>(picture(name));
}

Ptr<NineSlice> nineSlice(std::string_view name, Size insets) {
    return make<NineSlice>(picture(name), insets);
}

Ptr<NineSlice> nineSlice(std::string_view name, Size insets, Size size) {
    auto slice = nineSlice(name, insets);
    slice->setContentSize(size);
    return slice;
}

Ptr<NineSlice> background(int number, Size size) {
    // Number 7, for example, loads background_7.png with insets of 125 by 70.
    return nineSlice(format("texture/background/background_%u.png", number), insetsOfBackground(number), size);
}

Ptr<Node> scroll(const Rect& paper) {
    auto node = make<Node>();
    node->place(background(19, paper.size()), paper.centre());
    const float width = sprite("main_scroll_center.png")->contentSize().width;
    // A picture 40 wide on paper 300 wide gives 300 / 40 + 1 = 8.5, cut to 8 pieces. A width of 1
    // or less gives none, which avoids a division by zero and a step of zero between pieces.
    const int pieces = width > 1 ? static_cast<int>(paper.width / width + 1) : 0;
    // Pieces overlap by one point and lie evenly about the centre: with 8 of them the offsets run
    // from -3.5 to 3.5 steps of width - 1.
    for (int i = 0; i < pieces; ++i)
        node->place(sprite("main_scroll_center.png"),
                    {paper.centre().x + (i - (pieces - 1) / 2.f) * (width - 1), paper.top()});
    node->place(sprite("main_scroll_border.png"), {paper.x, paper.top()});
    node->place(sprite("main_scroll_border.png"), {paper.right(), paper.top()})->setFlippedX(true);
    return node;
}

Ptr<Sprite> greyedOut(std::string_view name) {
    auto grey = sprite(name);
    grey->setColor(kGreyedOut);
    return grey;
}

// `left` is a copy that serves as the running position. From x = 10 with a gap of 5, nodes 20 and
// 30 wide have their left edges at 10 and 35.
void placeInRow(Node& parent, Vec2 left, float gap, std::initializer_list<Ptr<Node>> nodes) {
    for (const Ptr<Node>& node : nodes) {
        if (!node)
            continue;
        // The node keeps this left anchor afterwards, so moving it later positions its left edge,
        // not its middle.
        parent.place(anchored(node, anchor::kLeft), left);
        left.x += node->boundingBox().width + gap;
    }
}

// Adds up the same widths and skips the same nulls as placeInRow, and must stay in step with it to
// remain centred. Widths 20 and 30 with a gap of 5 sum to 60; taking off the one gap too many
// leaves 55, so the row starts 27.5 left of the middle.
void placeInRowAround(Node& parent, Vec2 middle, float gap, std::initializer_list<Ptr<Node>> nodes) {
    float width = 0;
    for (const Ptr<Node>& node : nodes)
        if (node)
            width += node->boundingBox().width + gap;
    placeInRow(parent, {middle.x - (width - gap) / 2, middle.y}, gap, nodes);
}

Ptr<Sprite> checkMark(bool checked) {
    return sprite(checked ? "main_check_box_0_on.png" : "main_check_box_0_off.png");
}

Ptr<TextViewFT> label(std::string_view words, int fontSize, Color color) {
    return TextViewFT::create(words, {.fontSize = fontSize, .color = color});
}

Ptr<TextViewFT> caption(std::string_view words, int fontSize, Color color) {
    return TextViewFT::create(words, {.fontSize = fontSize, .color = color, .stroke = kCaptionStroke});
}

Ptr<TextViewFT> centredCaption(std::string_view words, int fontSize, Color color, float width) {
    return TextViewFT::create(words, {.fontSize = fontSize,
                                      .color = color,
                                      .stroke = kCaptionStroke,
                                      .wrapWidth = static_cast<int>(width),
                                      .centreRows = true});
}

Ptr<TextViewFT> paragraph(std::string_view words, int fontSize, Color color, float width, int maxRows, int lineGap) {
    return TextViewFT::create(words, paragraphStyle(fontSize, color, width, maxRows, lineGap));
}

Ptr<TextViewFT> outlinedParagraph(std::string_view words, int fontSize, Color color, float width, int maxRows,
                                  int lineGap) {
    // Sharing paragraphStyle keeps both kinds of paragraph wrapping alike; only the stroke
    // differs.
    TextStyle style = paragraphStyle(fontSize, color, width, maxRows, lineGap);
    style.stroke = kCaptionStroke;
    return TextViewFT::create(words, style);
}

Ptr<MenuItem> button(std::string_view normal, MenuItem::Callback callback) {
    // The same name is passed twice, which makes two separate sprites, so the tint below colours
    // the held look and leaves the normal one as it is.
    auto item = button(normal, normal, std::move(callback));
    item->selectedPicture()->setColor(kPressed);
    return item;
}

Ptr<MenuItem> button(std::string_view normal, std::string_view selected, MenuItem::Callback callback) {
    return make<MenuItem>(sprite(normal), sprite(selected), std::move(callback));
}

Ptr<MenuItem> standardButton(std::string_view words, MenuItem::Callback callback, int fontSize, Color color) {
    auto item = ImageResource::createDefaultMenuItem(std::move(callback));
    addCaption(*item, words, fontSize, color);
    return item;
}

Ptr<MenuItem> greyingButton(std::string_view words, MenuItem::Callback callback, int fontSize) {
    auto item = button("main_button_0_normal.png", std::move(callback));
    item->setDisabledPicture(sprite("main_button_0_disable.png"));
    // The caption hangs on the item itself, not on one of its pictures, so one caption serves the
    // normal, held and disabled looks.
    addCaption(*item, words, fontSize, kCream);
    return item;
}

Ptr<MenuItem> closeButton(MenuItem::Callback callback) {
    return button("main_close_0_normal.png", "main_close_0_selected.png", std::move(callback));
}

Ptr<MenuItem> greyingCloseButton(MenuItem::Callback callback) {
    return button("main_close_0_normal.png", std::move(callback));
}

Ptr<Menu> menuOf(Ptr<MenuItem> item, int touchPriority) {
    auto menu = make<Menu>(touchPriority);
    menu->addChild(std::move(item));
    return menu;
}

Ptr<TextViewFT> addCaption(Node& holder, std::string_view words, int fontSize, Color color,
                           const FTH::FTH_StrokeDefine& stroke) {
    // A word longer than its button in some language still keeps within the button's edges.
    constexpr float kSideMargin = 6;
    // Removing the old caption first lets callers change the words by calling again, without
    // stacking one text on another.
    holder.removeChildByTag(kCaptionTag);
    auto label = holder.place(TextViewFT::create(words, {.fontSize = fontSize, .color = color, .stroke = stroke}),
                              holder.contentSize().centre(), kCaptionZ, kCaptionTag);
    // A holder 120 wide leaves 108 for the words, so a caption 135 wide is scaled to 0.8, in
    // height as well. A holder of 12 or less leaves no room; its caption stays at full size, since
    // the scale would otherwise be zero or negative.
    const float room = holder.contentSize().width - 2 * kSideMargin;
    if (const float width = label->contentSize().width; room > 0 && width > room)
        label->setScale(room / width);
    return label;
}

// Fetch the caption again after addCaption, which takes the earlier one off the holder.
TextViewFT* captionOf(const Node& holder) {
    return holder.childByTag<TextViewFT>(kCaptionTag);
}

} // namespace game::ui
