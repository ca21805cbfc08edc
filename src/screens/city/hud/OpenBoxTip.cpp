/*
 * Builds a small panel in the bottom-right corner with an item's icon, name, description and a
 * button to open it. The constructor places the background, the item and the button relative to
 * kCorner, and a press removes the panel and asks the server to use the item in the given bag
 * slot.
 */
#include "screens/city/hud/OpenBoxTip.h"

#include "app/text/Text.h"
#include "data/DataTools.h"
#include "data/adapters/PropsKinds.h"
#include "features/hub/NetHub.h"
#include "screens/city/hud/HudIcon.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Effects.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

// Also centres the button: half of 295 is 147.5, which puts it 222.5 from the screen's right edge.
constexpr Size kSize{295, 140};
/// The bottom-right one.
constexpr Vec2 kCorner{kDesignSize.width - 75, 85};

} // namespace

// Checks the item before construction, because buildItem uses the item's adapter without a null
// test. Create tips through here, not with make.
Ptr<OpenBoxTip> OpenBoxTip::create(int itemId, int gridIndex) {
    return DataTools::getInstance().getItemDataById(itemId) ? make<OpenBoxTip>(itemId, gridIndex) : nullptr;
}

OpenBoxTip::OpenBoxTip(int itemId, int gridIndex) {
    if (const auto background = place(ImageResource::createTipsBG(), kCorner)) {
        background->setAnchorPoint(anchor::kBottomRight);
        background->setContentSize(kSize);
    }
    buildItem(itemId);
    buildButton(gridIndex);
}

// Without a slot picture the name and description are left out too, as they are placed from it;
// the button is still built.
void OpenBoxTip::buildItem(int itemId) {
    const auto slot = place(ImageResource::createNormalSlotIcon(), kCorner + Vec2(-200, 90));
    if (!slot)
        return;
    // Anchored at its right edge, so slot->position() is where the text column begins.
    slot->setAnchorPoint(anchor::kRight);
    slot->place(Icons::createPropsIconSpriteByID(itemId), slot->contentSize().centre());

    const auto item = PropsAdapterFactory::createPropsAdapterById(itemId);
    item->setDataID(itemId);
    const auto name =
        place(ui::anchored(ui::caption(item->getName(), 16, item->getQualityLevelColor()), anchor::kTopLeft),
              slot->position() + Vec2(2, slot->contentSize().height / 2 - 5));
    place(ui::anchored(ui::paragraph(item->getDescription(), 14, {255, 138, 0}, 180, 3), anchor::kTopLeft),
          name->position() - Vec2(0, name->contentSize().height + 2));
}

// A negative gridIndex makes the button only close the panel, with no request sent.
void OpenBoxTip::buildButton(int gridIndex) {
    const auto open = ui::standardButton(text("openBox_open"_key, "open"), [this, gridIndex] {
        removeFromParent();
        if (gridIndex >= 0)
            NetHub::ItemUse_OnRequest(gridIndex, -1);
    });
    open->setAnchorPoint(anchor::kBottom);
    open->setPosition(kCorner + Vec2(-kSize.width / 2, 5));
    open->addChild(ImageResource::createEffectForFunctionButtonByRect(*open, 0.7f), 1);
    addChild(ui::menuOf(open, TouchPriority::kHud));
}

} // namespace game
