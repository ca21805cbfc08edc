/*
 * Holds a finger on a worn talisman and checks the text style of the effect that then appears. The
 * fixture fills the equipment slot in the shared bag before the layer is made and empties it again
 * afterwards.
 */
#include "app/files/SheetHandle.h"
#include "data/items/TalismanBag.h"
#include "screens/ScreenFixture.h"
#include "screens/character/talisman/TalismanLayer.h"
#include "support/Styles.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr int kIronRing = 101;
constexpr Vec2 kFirstEquipSlot{205 - 0.4f * 380, 60 + 40};

/// An Iron Ring worn in the first turn's slot.
class TalismanScreen : public ScreenFixture {
protected:
    TalismanScreen() {
        TalismanBag::GetInstance().UpdateEquipItemData({.itemId = kIronRing}, 0);
        m_screen = scene().addChild(make<TalismanLayer>());
        step();
    }
    // The bag outlives the fixture, so the ring is taken off again and does not turn up in another
    // test.
    ~TalismanScreen() override { TalismanBag::GetInstance().UpdateEquipItemData({}, 0); }

    // Goes depth first and returns the first visible, filled label that has a wrap width. The
    // width is what marks it as a running text rather than a caption; null means no such label is
    // shown.
    static const TextViewFT* shownEffect(const Node& node) {
        if (const auto* label = dynamic_cast<const TextViewFT*>(&node);
            label && label->isShown() && label->style().wrapWidth > 0 && !label->IsTextEmpty())
            return label;
        for (const auto& child : node.children())
            if (const TextViewFT* found = shownEffect(*child))
                return found;
        return nullptr;
    }

    Ptr<TalismanLayer> m_screen;

private:
    SheetHandle m_mainSheet{"texture/package/main.plist"}, m_groundsSheet{"base/texture/base_splice_bg.plist"};
};

TEST_F(TalismanScreen, TheWornTalismansEffectIsOutlinedAndIndentedInFourRowsAtMost) {
    // The effect is read while the finger is down, and the finger is lifted only after the last
    // check.
    press(kFirstEquipSlot);
    step();
    const TextViewFT* effect = shownEffect(*m_screen);
    ASSERT_TRUE(effect);
    const TextStyle& style = effect->style();
    EXPECT_EQ(style.fontSize, 16);
    EXPECT_EQ(style.color, Color(253, 254, 5));
    EXPECT_EQ(support::outlineOf(style), support::kCaptionOutline);
    EXPECT_EQ(std::tie(style.wrapWidth, style.maxRows, style.lineGap), std::tuple(330, 4, 0));
    EXPECT_EQ(style.indentationType, FTH::IndentationType::Cells);
    EXPECT_EQ(style.indentation, 2);
    lift(kFirstEquipSlot);
}

} // namespace
} // namespace game
