/*
 * Stacks plates down one upper corner of the screen and mirrors them for the enemy's side.
 * placeAtEdge picks the edge and the anchor for all of them from m_enemySide. addFightPower has to
 * come before addCombination, because the row of the combination's button depends on it. Pressing
 * that button opens the tips or takes them away again.
 */
#include "screens/battle/replay/SidePlates.h"

#include "features/battle/Combinations.h"
#include "ui/Builders.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

constexpr float kNameY = kDesignSize.height - 22, kSecondRowY = kDesignSize.height - 50;
constexpr float kThirdRowY = kDesignSize.height - 76;
// The arena's tips hang 26 points lower, the same step as from the second row to the third.
constexpr float kTipsWidth = 180, kTipsTop = kDesignSize.height - 62, kArenaTipsTop = kDesignSize.height - 88;
/// Among the plates' siblings: over the fighters and under the result.
constexpr int kTipsZ = 200;
constexpr Color kNameColor{254, 173, 0};

} // namespace

void SidePlates::addName(std::string_view name) {
    addPlate("ui_battle_name_bg.png", kNameY, name, kNameColor);
}

void SidePlates::addFightPower(uint32_t fightPower) {
    addPlate("ui_battle_fc_bg.png", kSecondRowY, format("%s%d", text("embattleAttackValue"_key), fightPower), kWhite);
    m_hasFightPower = true;
}

void SidePlates::addCombination(const SPetCombinationData* combination) {
    if (!combination)
        return;
    const float y = m_hasFightPower ? kThirdRowY : kSecondRowY;
    // The button keeps the bare pointer, so the combination has to outlive it.
    const auto button = ui::button("main_button_4_normal.png", [this, combination] { comTips(*combination); });
    ui::addCaption(*button, combination->name, 18, ui::kCream);
    placeAtEdge(*addChild(make<Menu>(), 1), button, y);
}

void SidePlates::placeAtEdge(Node& holder, Ptr<Node> node, float y, float inset) const {
    node->setAnchorPoint(m_enemySide ? anchor::kRight : anchor::kLeft);
    holder.place(node, {m_enemySide ? kDesignSize.width - inset : inset, y});
}

void SidePlates::addPlate(std::string_view picture, float y, std::string_view words, Color color) {
    const auto plate = ui::sprite(picture);
    // The picture is used as it is on the enemy's side and turned round on the own side.
    plate->setFlippedX(!m_enemySide);
    placeAtEdge(*this, plate, y);
    placeAtEdge(*this, ui::caption(words, 20, color), y, 5);
}

void SidePlates::comTips(const SPetCombinationData& combination) {
    // The member is emptied as the node goes, so the next press opens the tips anew.
    if (m_tips)
        return std::exchange(m_tips, nullptr)->removeFromParent();
    // Hung on the parent, since kTipsZ counts among the plates' siblings; the plates need a parent
    // before the button is pressed.
    m_tips = parent()->place(
        make<Node>(), {m_enemySide ? kDesignSize.width - kTipsWidth : 0, m_arena ? kArenaTipsTop : kTipsTop}, kTipsZ);
    float height = 0;
    for (const std::string& words : bonusLinesOf(combination)) {
        const auto line = ui::anchored(ui::caption(words, 18, ui::kGold), anchor::kTopLeft);
        m_tips->place(line, {10, -20 - height});
        height += line->contentSize().height + 2;
    }
    if (const auto ground = m_tips->addChild(ImageResource::createTipsBG(), -1)) {
        ground->setAnchorPoint(anchor::kTopLeft);
        ground->setContentSize({kTipsWidth, height + 40});
    }
}

} // namespace game
