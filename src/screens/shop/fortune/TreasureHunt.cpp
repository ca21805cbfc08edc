/*
 * Builds the dig ground once, in the constructor, and then answers its two hammers. Each hammer
 * checks the player's figures and, if a dig is left, sends a request; the stone comes back later
 * as a notification, which plays its flight and redraws the tips. The parts find each other by
 * tag, so the tips must stand on the ground before updateUseTip runs. m_stones, filled while the
 * stones are laid out, gives the flight its start and its first landing.
 */
#include "screens/shop/fortune/TreasureHunt.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/hub/NetHub.h"
#include "features/shop/TreasureDigs.h"
#include "protocol/community/RewardMessages.h"
#include "ui/GlobalUIController.h"
#include "ui/images/Effects.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"

namespace game {
namespace {

constexpr int kTouchPriority = 1500, kMenuPriority = -52;
constexpr int kTitleFontSize = 35, kTipFontSize = 19;
constexpr Color kTipColor{254, 235, 3}, kVipNoteColor{254, 3, 3};
constexpr Vec2 kGroundAt{16, 15};
constexpr float kHammerSpread = 70, kHammerY = 68, kTipY = 20, kGoldTipShift = 50, kVipNoteShift = 185, kVipNoteY = 40;
constexpr float kTitleDrop = 30, kLogoInset = 10, kLogoDrop = 2;
constexpr Vec2 kWordOffset{3, -8};
constexpr float kPointerRise = 50, kClosePointerGap = 10;
/// Where a won stone first lands, and where it ends, below the middle of the screen.
constexpr size_t kLandingStone = 3;
constexpr Vec2 kStoneEnd{-20, -130};
constexpr float kFirstJumpSeconds = 1, kFirstJumpHeight = 85, kLastJumpSeconds = 0.7f, kLastJumpHeight = 50;

struct ShownStone {
    const char* picture;
    Vec2 offset; ///< From the middle of the screen.
};
// The order counts, because kLandingStone indexes it: a won stone first lands at entry 3, {15,
// -40} from the middle, and then goes on to kStoneEnd. Another entry put in that place moves the
// landing too.
constexpr ShownStone kShownStones[] = {
    {"texture/huntTreasure/treasure_3.png", {-40, 30}},  {"texture/huntTreasure/treasure_2.png", {118, 45}},
    {"texture/huntTreasure/treasure_1.png", {203, 30}},  {"texture/huntTreasure/treasure_3.png", {15, -40}},
    {"texture/huntTreasure/treasure_4.png", {145, -55}}, {"texture/huntTreasure/treasure_2.png", {215, -45}},
};

TreasureDigs& digs() {
    return TreasureDigs::getInstance();
}

int vipLevel() {
    return playerState().vip.level;
}

void refuse(TextKey reason) {
    globalUi().showSimpleTextToastByConfigTxt(reason, kRed);
}

/// With a black outline.
Ptr<TextViewFT> outlined(std::string_view words, int fontSize, Color color) {
    return TextViewFT::create(words, {.fontSize = fontSize, .color = color, .stroke = {1, kBlack}});
}

Ptr<TextViewFT> tipLabel(std::string_view words, Color color) {
    return outlined(words, kTipFontSize, color);
}

} // namespace

TreasureHunt::TreasureHunt() : Panel(kTouchPriority, kMenuPriority) {
    initBackGround();
    initShownStone();
}

void TreasureHunt::initBackGround() {
    addChild(ImageResource::createDefaultBGNode());
    const auto close = addCloseButton(kDesignSize.at(anchor::kTopRight));
    close->setAnchorPoint(anchor::kTopRight);
    // The tag lets guideDigStone find this button in the panel's menu and stand its second pointer
    // beside it.
    close->setTag(kCloseTag);

    const auto title = outlined(text("Treasure_title"_key), kTitleFontSize, kWhite);
    place(title, {kDesignSize.width / 2, kDesignSize.height - kTitleDrop});

    const auto ground = place(ui::anchored(ui::sprite("texture/huntTreasure/hunt_bg.jpg"), anchor::kBottomLeft),
                              kGroundAt, {}, kGroundTag);
    const Size groundSize = ground->contentSize();
    const auto logo =
        ground->place(ui::anchored(ui::sprite("texture/huntTreasure/title_treasure_logo.png"), anchor::kTopLeft),
                      {kLogoInset, groundSize.height - kLogoDrop});
    ground->place(ui::anchored(ui::sprite("texture/huntTreasure/title_word.png"), anchor::kTopLeft),
                  Vec2(logo->boundingBox().right(), logo->boundingBox().top()) + kWordOffset);

    const auto hammers = ground->addChild(make<Menu>());
    const Vec2 silverAt{groundSize.width / 2 - kHammerSpread, kHammerY};
    const Vec2 goldAt{groundSize.width / 2 + kHammerSpread, kHammerY};
    hammers->place(ui::button("texture/huntTreasure/silver_hammer.png", [this] { menu_SilverShovel(); }), silverAt);
    hammers->place(ui::button("texture/huntTreasure/gold_hammer.png", [this] { menu_GoldShovel(); }), goldAt);

    // The tips start with their raw texts; updateUseTip, at the end of this method, puts in the
    // numbers or hides both.
    ground->place(tipLabel(text("Treasure_free"_key), kTipColor), {silverAt.x, kTipY}, {}, kFreeTipTag);
    ground->place(tipLabel(text("Treasure_gold"_key), kTipColor), {goldAt.x + kGoldTipShift, kTipY}, {}, kGoldTipTag);
    ground->place(tipLabel(text("Treasure_gold_vip"_key), kVipNoteColor), {goldAt.x + kVipNoteShift, kVipNoteY}, {},
                  kVipNoteTag);
    updateUseTip();
}

void TreasureHunt::initShownStone() {
    const Vec2 centre = kDesignSize.centre();
    for (const ShownStone& stone : kShownStones) {
        // A missing picture ends the layout, so m_stones holds the positions up to it and may be
        // empty; showDiggedStone copes with any length.
        const SpriteFrame frame = ui::picture(stone.picture);
        if (!frame)
            return;
        const Vec2 at = centre + stone.offset;
        place(make<Sprite>(frame), at);
        m_stones.push_back(at);
    }
}

void TreasureHunt::onEnter() {
    Panel::onEnter();
    listenOnStage(notify::kTreasureHuntShow, [this] { showDiggedStone(); });
    if (!GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::TreasureHunt))
        guideDigStone();
}

void TreasureHunt::onExit() {
    post(notify::kFindWayHigh);
    Panel::onExit();
}

void TreasureHunt::close() {
    playerState().idle.noteInput();
    Director::instance().SafePopScene();
}

TextViewFT& TreasureHunt::tip(int tag) const {
    return *ground().childByTag<TextViewFT>(tag);
}

void TreasureHunt::updateUseTip() {
    TextViewFT& freeTip = tip(kFreeTipTag);
    TextViewFT& goldTip = tip(kGoldTipTag);
    if (!digs().isKnown()) {
        freeTip.setVisible(false);
        goldTip.setVisible(false);
        return;
    }
    // The VIP level sets the limit. With a limit of 10 and 4 gold digs made, the tip gets the
    // price and the 6 that remain.
    const int limit = TreasureDigs::goldDigLimit(vipLevel());
    if (digs().goldTimes < limit) {
        goldTip.ChangeText(formatText("Treasure_gold"_key, digs().goldDigPrice(), limit - digs().goldTimes));
    } else {
        goldTip.ChangeText(formatText("Treasure_free"_key, 0));
        // The shift is relative and this method runs again after a stone is shown, so the flag
        // lets it happen once: the tip goes from 50 right of the gold hammer to straight beneath
        // it.
        if (!std::exchange(m_goldTipMoved, true))
            goldTip.setPosition(goldTip.position() - Vec2(kGoldTipShift, 0));
    }
    freeTip.ChangeText(formatText("Treasure_free"_key, digs().freeDigsLeft()));
}

void TreasureHunt::menu_SilverShovel() {
    playerState().idle.noteInput();
    // The first press on the silver hammer ends the guide, even when the dig itself is then
    // refused: the pointer moves on to the close button, and the saved mark keeps guideDigStone
    // from running at later entries.
    if (!GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::TreasureHunt)) {
        if (Node* pointer = childByTag(kDigPointerTag))
            pointer->setVisible(false);
        if (Node* pointer = childByTag(kClosePointerTag))
            pointer->setVisible(true);
        GuideFunctionConfig::saveGuideFunctionOperateConfigByID(GuidedOperation::TreasureHunt, true);
    }
    if (digs().hasFreeDig())
        NetHub::playerTreasureHunt(protocol::Shovel::Silver);
    else
        refuse("Treasure_freeOver"_key);
}

void TreasureHunt::menu_GoldShovel() {
    playerState().idle.noteInput();
    // Gold is checked first, so a player short of both gold and digs is told about the gold.
    // std::cmp_less compares by value even if one side is signed, where a plain < could turn a
    // negative number into a huge one.
    if (std::cmp_less(playerState().getGold(), digs().goldDigPrice()))
        refuse("Cmn_NotEnough_Gold"_key);
    else if (digs().hasGoldDig(vipLevel()))
        NetHub::playerTreasureHunt(protocol::Shovel::Gold);
    else
        refuse("Treasure_freeOver"_key);
}

void TreasureHunt::showDiggedStone() {
    if (!digs().hasStone())
        return;
    auto icon = Icons::createPropsIconSpriteByID(digs().stoneId);
    if (!icon)
        return;
    // A stone still flying from the dig before goes first, so that one icon at most carries the
    // tag.
    removeChildByTag(kStoneTag);
    const Vec2 end = kDesignSize.centre() + kStoneEnd;
    std::vector<Action> flight;
    // Without the stones the ground would show, the icon comes straight up from where it ends.
    if (m_stones.empty()) {
        icon->setPosition(end);
    } else {
        icon->setPosition(m_stones[static_cast<size_t>(engine::Random::between(0, std::ssize(m_stones) - 1))]);
        // The clamp keeps the landing within a shortened list: six stones give index 3, two give
        // index 1.
        flight.push_back(action::jumpTo(kFirstJumpSeconds, m_stones[std::min(kLandingStone, m_stones.size() - 1)],
                                        kFirstJumpHeight, 1));
    }
    flight.push_back(action::jumpTo(kLastJumpSeconds, end, kLastJumpHeight, 2));
    // Must be the last action, as it removes the very node that runs the sequence.
    flight.push_back(action::call([this] { removeChildByTag(kStoneTag); }));
    addChild(icon, {}, kStoneTag)->runAction(action::sequence(std::move(flight)));
    updateUseTip();
}

void TreasureHunt::guideDigStone() {
    // The hunt enters again when a scene pushed over it is popped; its pointers are made at the first entry.
    if (childByTag(kDigPointerTag))
        return;
    const TextViewFT& freeTip = tip(kFreeTipTag);
    // The tip's box is in the ground's coordinates but the pointer is a child of the panel, hence
    // the conversion. The height is added up by hand instead: 20 for the tip, 15 for the ground
    // and 50 for the rise make 85.
    const Vec2 tipLeft = ground().toWorld(freeTip.boundingBox().origin());
    place(ui::anchored(ImageResource::createGuidePointer(GuidePointer::TouchRight), anchor::kRight),
          {tipLeft.x, freeTip.position().y + kGroundAt.y + kPointerRise}, {}, kDigPointerTag);
    const MenuItem& closeItem = *menu().childByTag<MenuItem>(kCloseTag);
    const Rect closeBox = closeItem.boundingBox();
    const auto toClose =
        place(ui::anchored(ImageResource::createGuidePointer(GuidePointer::TouchRight), anchor::kRight),
              {closeBox.x - kClosePointerGap, closeBox.centre().y}, {}, kClosePointerTag);
    // Hidden until menu_SilverShovel swaps the two pointers.
    toClose->setVisible(false);
}

} // namespace game
