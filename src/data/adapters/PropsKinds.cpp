/*
 * Chooses the view class for an item from its table record, and supplies the few answers of
 * medicines and mosaic gems that need player data or texts.
 */
#include "data/adapters/PropsKinds.h"

#include "app/text/Text.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"

namespace game {

PropsMedicAdapter::VimOffer PropsMedicAdapter::get_vim_buy_price() {
    // The gold depends on the player's present state, while the amount of vim per purchase is
    // fixed.
    return {playerState().getVimBuyCostGold(), PlayerRules::kVimPerPurchase};
}

std::string PropsGemStoneMosaicAdapter::getQualityLevelTxt() const {
    constexpr std::array kNumerals{"ChineseNum_1"_key, "ChineseNum_2"_key, "ChineseNum_3"_key, "ChineseNum_4"_key};
    const TextKey numeral = valueForLevel(kNumerals, getQualityLevel());
    // A quality without a numeral gives an empty text, not a bare suffix.
    return numeral.empty() ? "" : text(numeral) + text("Cmn_QualityOfGemStone"_key);
}

Ptr<PropsAdapter> PropsAdapterFactory::createPropsAdapterById(int itemId) {
    const SItemData* item = DataTools::getInstance().getItemDataById(itemId);
    if (!item)
        return make<PropsAdapter>();
    // The tests run in this order and the first match wins; an item matching none gets the plain
    // view.
    if (item->IsEquip())
        return make<PropsEquipAdapter>();
    if (item->IsGift())
        return make<PropsGiftAdapter>();
    if (item->IsMedic())
        return make<PropsMedicAdapter>();
    if (item->IsGemStone_Mosaic())
        return make<PropsGemStoneMosaicAdapter>();
    if (item->IsGemStone_Melting())
        return make<PropsGemStoneMeltingAdapter>();
    if (item->IsStuff())
        return make<PropsStuffAdapter>();
    return make<PropsAdapter>();
}

} // namespace game
