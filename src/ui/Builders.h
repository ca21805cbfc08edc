// Short builders for what every screen repeats. None gives null: a missing picture is reported and leaves a gap.
#pragma once

#include "app/text/Text.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "ui/Palette.h"
#include "ui/text/TextViewFT.h"

#include <algorithm>

namespace game::ui {

inline constexpr FTH::FTH_StrokeDefine kCaptionStroke{1, kOutline};

/// A picture is named by its frame in a loaded sheet, or else by its file among the resources.
SpriteFrame picture(std::string_view name);
Ptr<Sprite> sprite(std::string_view name);
/// As large as its picture.
Ptr<NineSlice> nineSlice(std::string_view name, Size insets);
Ptr<NineSlice> nineSlice(std::string_view name, Size insets, Size size);
/// One of the numbered panel backgrounds.
Ptr<NineSlice> background(int number, Size size);
/// A sheet of paper that hangs from a beam.
Ptr<Node> scroll(const Rect& paper);
/// In the tint of what is unavailable.
Ptr<Sprite> greyedOut(std::string_view name);
Ptr<Sprite> checkMark(bool checked);

Ptr<TextViewFT> label(std::string_view words, int fontSize, Color color = kWhite);
/// A label with the dark outline.
Ptr<TextViewFT> caption(std::string_view words, int fontSize, Color color = kWhite);
/// A caption that wraps at `width` into rows that are each centred, for a round button.
Ptr<TextViewFT> centredCaption(std::string_view words, int fontSize, Color color, float width);
/// A label that wraps at `width`; 0 rows is no limit.
Ptr<TextViewFT> paragraph(std::string_view words, int fontSize, Color color, float width, int maxRows = 0,
                          int lineGap = 2);
/// A paragraph with the dark outline.
Ptr<TextViewFT> outlinedParagraph(std::string_view words, int fontSize, Color color, float width, int maxRows = 0,
                                  int lineGap = 2);

/// Grey while held.
Ptr<MenuItem> button(std::string_view normal, MenuItem::Callback callback);
Ptr<MenuItem> button(std::string_view normal, std::string_view selected, MenuItem::Callback callback);
/// The game's usual button, with a disabled look.
Ptr<MenuItem> standardButton(std::string_view words, MenuItem::Callback callback = nullptr, int fontSize = 18,
                             Color color = kWhite);
/// The usual button with a pale caption that, held, shows its own picture greyed rather than darkened.
Ptr<MenuItem> greyingButton(std::string_view words, MenuItem::Callback callback, int fontSize = 18);
Ptr<MenuItem> closeButton(MenuItem::Callback callback);
/// The close cross that, held, shows its own picture greyed rather than the pressed one.
Ptr<MenuItem> greyingCloseButton(MenuItem::Callback callback);
/// A menu at (0, 0) that holds the one item.
Ptr<Menu> menuOf(Ptr<MenuItem> item, int touchPriority);

/// Centres a caption on a button or a picture, in place of any that this call put there before. A caption wider
/// than its holder is shrunk to fit.
Ptr<TextViewFT> addCaption(Node& holder, std::string_view words, int fontSize, Color color = kWhite,
                           const FTH::FTH_StrokeDefine& stroke = kCaptionStroke);
TextViewFT* captionOf(const Node& holder);

/// Side by side from `left`, centred on its height. Null is passed over.
void placeInRow(Node& parent, Vec2 left, float gap, std::initializer_list<Ptr<Node>> nodes);
/// The same row, centred on `middle`.
void placeInRowAround(Node& parent, Vec2 middle, float gap, std::initializer_list<Ptr<Node>> nodes);

/// Scaled down, if it is any wider.
template <class T>
Ptr<T> shrunkToWidth(Ptr<T> node, float width) {
    if (node->contentSize().width > width)
        node->setScale(width / node->contentSize().width);
    return node;
}

/// Scaled along x to span `width`. A node without width counts as one point wide.
inline void stretchToWidth(Node& node, float width) {
    node.setScaleX(width / std::max(node.contentSize().width, 1.f));
}

template <class T>
Ptr<T> anchored(Ptr<T> node, Vec2 anchor) {
    node->setAnchorPoint(anchor);
    return node;
}

} // namespace game::ui
