/*
 * Puts a leave button in the top right corner, whose tap runs the derived map's own leave(), and
 * keeps the tutorial's arrows under a separate node, m_guide, so that a touch can clear them and
 * nothing else.
 */
#include "screens/battle/campaign/CampaignMap.h"

#include "data/player/GamePlayNetController.h"
#include "ui/TouchPriorities.h"

namespace game {
namespace {

constexpr int kGuideZ = 10000;

} // namespace

CampaignMap::CampaignMap() : m_cornerMenu(addChild(make<Menu>(), 1)), m_guide(addChild(make<Node>(), kGuideZ)) {
    takeTouches(TouchPriority::kCampaignMap, Claims::Every);
    playerState().idle.inBattle = true;
    m_leaveButton = ui::anchored(ui::button("main_back_0.png", [this] { leave(); }), anchor::kTopRight);
    m_cornerMenu->place(m_leaveButton, {kDesignSize.width, kDesignSize.height});
}

Ptr<Node> CampaignMap::pointerAt(const Node& button, GuidePointer kind) {
    const Rect box = button.boundingBox();
    const bool pointsLeft = kind == GuidePointer::TouchLeft;
    // The arrow bobs about its own position, so a holder places it.
    auto holder = make<Node>();
    // An arrow pointing left stands at the button's right edge and the other kind at its left: for
    // a box from x 100 to 160 that is 160 or 100. Without a picture the holder is returned empty.
    holder->setPosition({pointsLeft ? box.right() : box.x, box.centre().y});
    if (const auto arrow = ImageResource::createGuidePointer(kind))
        holder->addChild(ui::anchored(arrow, pointsLeft ? anchor::kLeft : anchor::kRight));
    return holder;
}

void CampaignMap::showGuide(const Node& button, GuidePointer kind) {
    m_guide->addChild(pointerAt(button, kind));
}

bool CampaignMap::onTouchBegan(const Touch&) {
    removeGuide();
    return true;
}

} // namespace game
