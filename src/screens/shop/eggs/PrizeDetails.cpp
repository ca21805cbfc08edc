/*
 * Turns a prize into what the player sees of it: a picture, a count, and details while its slot is
 * touched. show and hide are called as a pair with the same slot, prize and container, and no
 * state is kept here between them.
 */
#include "screens/shop/eggs/PrizeDetails.h"

#include "app/util/MathUtil.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "ui/Builders.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"
#include "ui/widgets/SlotNode.h"
#include "ui/widgets/UIUtil.h"

namespace game::PrizeDetails {

using namespace EggPrizes;

Ptr<Sprite> icon(const Prize& prize) {
    if (prize.id == kMoney)
        return ui::sprite("main_money_icon.png");
    if (prize.id == kGold)
        return ui::sprite("main_gold_icon.png");
    // Currencies are told by id, whatever the type says; a prize without an id stops here, before
    // an icon is looked up for it.
    if (prize.id == kNoId)
        return nullptr;
    if (prize.type == PrizeType::Pet)
        return Icons::createPetIcon(prize.id);
    if (prize.type == PrizeType::Item)
        return Icons::createPropsIconSpriteByID(prize.id);
    return nullptr;
}

std::string countText(const Prize& prize) {
    // Money whose short form comes back empty falls through to the plain number, which other
    // prizes use at once: 60 gold reads "x60".
    if (prize.id == kMoney)
        if (const std::string number = MathUtil::getNumWithSymbolWanLimit(prize.count); !number.empty())
            return "x" + number;
    return format("x%u", prize.count);
}

void show(SlotNode& slot, const Prize& prize, Node& container) {
    if (isCurrency(prize.id))
        return;
    slot.SwitchHighLight(true);
    // A bound item decides before the prize's type does, so a pet's details appear only on a slot
    // with nothing bound.
    if (DataNode* item = slot.GetBindedDataNode()) {
        item->SetDataDetailDefine(PropsDataNodeFactory::createPropsDefaultDetailDefine(&container));
        item->ShowDetailInfor();
        return;
    }
    if (prize.type != PrizeType::Pet)
        return;
    // On the other half of the screen, clear of the finger.
    const bool onTheRight = UIUtil::getNodePositionInWorld(slot).x > kDesignSize.width / 2;
    if (auto details = ImageResource::createPetDetailNode(prize.id))
        container.place(details, {kDesignSize.width * (onTheRight ? 0.25f : 0.75f), kDesignSize.height / 2});
}

void hide(SlotNode& slot, const Prize& prize, Node& container) {
    if (isCurrency(prize.id))
        return;
    slot.CloseItemDetails();
    // Clears everything in the container, so it must hold nothing but these details.
    container.removeAllChildren();
}

} // namespace game::PrizeDetails
