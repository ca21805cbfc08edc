// A logged-in client with the sample pack's tables and fonts, for screens: any picture, sheet or text that the pack
// lacks fails the test.
#pragma once

#include "engine/base/Missing.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "replies/ReplyFixture.h"
#include "ui/text/Font.h"
#include "ui/text/TextViewFT.h"

namespace game {

/// Rows of pixels, from the top.
using Pixels = std::vector<std::vector<Rgba>>;

class ScreenFixture : public ReplyFixture {
protected:
    ScreenFixture() {
        setMissingListener([](auto kind, auto name) { ADD_FAILURE() << "missing " << kind << " " << name; });
        GlobalFreeType::InitFreeTypeHelper();
        DataTools::getInstance().loadAllData();
    }
    ~ScreenFixture() override { setMissingListener(nullptr); }

    /// The first label under the node that shows exactly these words, or null.
    static TextViewFT* labelShowing(Node& node, std::string_view words) {
        return const_cast<TextViewFT*>(support::findShownLabel(node, words));
    }
    /// The first button under the node whose own picture is this frame, or null.
    static const MenuItem* buttonShowing(const Node& node, std::string_view frame) {
        const auto* item = dynamic_cast<const MenuItem*>(&node);
        const auto* normal = item ? dynamic_cast<const Sprite*>(item->normalPicture()) : nullptr;
        if (normal && normal->frame().name == frame)
            return item;
        for (const auto& child : node.children())
            if (const MenuItem* found = buttonShowing(*child, frame))
                return found;
        return nullptr;
    }
    /// The first sprite or nine-slice under the node that shows this frame, or null.
    static const Node* pictureShowing(const Node& node, std::string_view frame) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->frame().name == frame)
            return sprite;
        if (const auto* slice = dynamic_cast<const NineSlice*>(&node); slice && slice->frame().name == frame)
            return slice;
        for (const auto& child : node.children())
            if (const Node* found = pictureShowing(*child, frame))
                return found;
        return nullptr;
    }
    /// What lies under the label's words: the screen drawn without the label, within the box of the words.
    Pixels pixelsUnder(TextViewFT& label) {
        const Rect box = label.GetRenderSprite()->worldBox();
        label.setVisible(false);
        const Image window = capture();
        label.setVisible(true);
        Pixels rows;
        for (float y = std::floor(box.top()) - 0.5f; y > box.y; --y) {
            auto& row = rows.emplace_back();
            for (float x = std::floor(box.x) + 0.5f; x < box.right(); ++x)
                row.push_back(pixelAt(window, {x, y}));
        }
        return rows;
    }
    /// How many rows are not of one colour, as a bare beam or board is whose colours run only from top to bottom.
    static int unevenRows(const Pixels& rows) {
        constexpr int kTolerance = 4;
        const auto near = [](Rgba a, Rgba b) {
            return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
                   std::abs(a.b - b.b) <= kTolerance;
        };
        return static_cast<int>(std::ranges::count_if(rows, [&](const std::vector<Rgba>& row) {
            return std::ranges::any_of(row, [&](Rgba pixel) { return !near(pixel, row.front()); });
        }));
    }
};

} // namespace game
