/*
 * Fades the strip in, then sends texts across it one at a time. Each scroll ends in showNextText,
 * which takes the next text from AnnouncementController, or fades the strip out and closes when
 * there is none.
 */
#include "screens/social/Announcement.h"

#include "features/social/AnnouncementController.h"
#include "ui/Builders.h"
#include "ui/widgets/ClipNode.h"

namespace game {

using namespace action;

namespace {

constexpr int kFontSize = 22;
constexpr float kMargin = 57, kFadeSeconds = 1, kSystemSeconds = 25, kBroadcastSeconds = 10;

AnnouncementController& announcements() {
    return AnnouncementController::sharedAnnoucementController();
}

// Text of other kinds than Broadcast is drawn from its first segment alone, so it must have at
// least one.
Ptr<Node> labelOf(const BannerText& banner) {
    if (banner.kind == BannerText::Kind::Broadcast)
        return CommonMethods::createDiffColorWordAtOneWord(banner.segments, kFontSize);
    const ColoredText& words = banner.segments.front();
    return TextViewFT::create(words.text, {.fontSize = kFontSize, .color = words.color, .stroke = {1, kBlack}});
}

} // namespace

Announcement::Announcement() : m_strip(addChild(ui::sprite("main_broadcast_bg.png"))) {
    setPosition(kDesignSize.at({0.5, 0.75}));
    const Size strip = m_strip->contentSize();
    m_clip = addChild(make<ClipNode>(Size(strip.width - 2 * kMargin, strip.height)));
    m_strip->setOpacity(0);
    m_strip->runAction(sequence({fadeIn(kFadeSeconds), call([this] { showNextText(); })}));
}

void Announcement::showNextText() {
    m_clip->removeAllChildren();
    const auto next = announcements().takeNextText();
    if (!next)
        return m_strip->runAction(sequence({fadeOut(kFadeSeconds), call([this] { close(); })}));

    // Half the clip's width: a strip 600 wide gives 243. The label starts at 300, out of sight,
    // and stops 50 beyond the left edge. The time is fixed by kind, so a longer text moves faster.
    const float edge = m_strip->contentSize().width / 2 - kMargin;
    const auto label = m_clip->place(ui::anchored(labelOf(*next), anchor::kLeft), {edge + kMargin, 0});
    const float seconds = next->kind == BannerText::Kind::System ? kSystemSeconds : kBroadcastSeconds;
    label->runAction(
        sequence({moveTo(seconds, {-edge - label->contentSize().width - 50, 0}), call([this] { showNextText(); })}));
}

void Announcement::close() {
    removeFromParent();
    // A text may have come during the fade.
    announcements().showAnnouncement();
}

} // namespace game
