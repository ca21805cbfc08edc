/*
 * Builds a window with two tabs and swaps the page below them when a tab is pressed. The
 * constructor asks two controllers which tabs are available, hides the buttons of the others, and
 * opens on the hot page if it can, else on the merchant's. Later presses go through
 * switchFunction, which finds the old page by its tag.
 */
#include "screens/shop/activity/ActivityMain.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "features/shop/ActivityController.h"
#include "features/shop/BlackMarketController.h"
#include "screens/shop/activity/Activity.h"
#include "screens/shop/market/LimitMerchant.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"

namespace game {
namespace {

constexpr int kFontSize = 18;
constexpr float kTabGap = 10, kTabsBelowTop = 27;

Ptr<Node> pageOf(ActivityMain::Tab tab) {
    if (tab == ActivityMain::kHotTab)
        return make<Activity>();
    return make<LimitMerchant>();
}

} // namespace

ActivityMain::ActivityMain() : Panel(TouchPriority::kActivityWindow, TouchPriority::kActivityMenus) {
    post(notify::kFindWayLow);
    addChild(ImageResource::createDefaultBGNode(), -1);
    addCloseButton(kDesignSize.at(anchor::kTopRight))->setAnchorPoint(anchor::kTopRight);

    for (const Tab each : {kHotTab, kMerchantTab}) {
        const TextKey caption = each == kHotTab ? "Cmn_Hot_Activity"_key : "Cmn_Limit_Merchant"_key;
        auto item = ui::button("main_button_5_normal.png", "main_button_5_normal.png", [this, each] {
            playerState().idle.noteInput();
            switchFunction(each);
        });
        item->setTag(each);
        m_tabs[each] = item;
        ui::addCaption(*item, text(caption), kFontSize, ui::kCream, {1, kBlack});
    }
    const float width = m_tabs[kHotTab]->contentSize().width;
    const float y = kDesignSize.height - kTabsBelowTop;
    const Vec2 first{width / 2 + 10, y};
    const bool hot = ActivityController::sharedActivityController().hasAnyActivitAvailable();
    const bool merchant = !BlackMarketController::sharedBlackMarketController().isLimitMerchantOutOfTime();
    addButton(m_tabs[kHotTab], first)->setVisible(hot);
    // Without a hot tab the merchant button moves into the first place, so no gap is left. With
    // both, it stands one button width plus 10 further right.
    addButton(m_tabs[kMerchantTab], hot ? first + Vec2(width + kTabGap, 0) : first)->setVisible(merchant);
    m_tabs[kMerchantTab]->setZOrder(1);

    // With neither available the window opens without a page.
    if (hot) {
        showTab(kHotTab, true);
        addChild(pageOf(kHotTab), kPageTag, kPageTag);
    } else if (merchant) {
        showTab(kMerchantTab, true);
        addChild(pageOf(kMerchantTab), kMerchantTab, kMerchantTab);
    }
}

void ActivityMain::showTab(Tab tab, bool on) const {
    m_tabs[tab]->setNormalPicture(ui::sprite(on ? "main_button_5_selected.png" : "main_button_5_normal.png"));
}

// The old page goes before the new one comes, as both use kPageTag; pressing the open hot tab
// therefore builds its page anew. A merchant page the window opened on has tag 1 instead, so it
// stays, and the check on `tab` keeps a second one from being laid over it.
void ActivityMain::switchFunction(Tab tab) {
    showTab(tab, true);
    if (Node* page = childByTag(kPageTag))
        page->removeFromParent();
    if (!childByTag(tab))
        addChild(pageOf(tab), kPageTag, kPageTag);
    showTab(tab == kHotTab ? kMerchantTab : kHotTab, false);
}

void ActivityMain::close() {
    playerState().idle.noteInput();
    // Counterpart of the kFindWayLow posted by the constructor.
    post(notify::kFindWayHigh);
    Director::instance().SafePopScene();
}

} // namespace game
