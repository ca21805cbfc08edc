// The views of gifts, medicines, materials and gems, and the factory that picks an item's view.
#pragma once

#include "data/adapters/PropsEquipAdapter.h"
#include "data/rules/PlayerRules.h"

namespace game {

class PropsGiftAdapter final : public PropsAdapter {};

class PropsMedicAdapter final : public PropsAdapter {
public:
    struct VimOffer {
        /// -1 when no more can be bought today.
        int gold = 0;
        int vim = 0;
    };

    static bool is_exp_medic(int itemId) { return itemId >= 681 && itemId <= 684; }
    static bool is_vim_medic(int itemId) { return itemId >= 676 && itemId <= 678; }
    static VimOffer get_vim_buy_price();
    static int get_vim_max_limit() { return PlayerRules::kMaxVim; }
};

class PropsStuffAdapter : public PropsAdapter {
public:
    static Ptr<PropsStuffAdapter> create() { return make<PropsStuffAdapter>(); }
};

class PropsGemStoneAdapter : public PropsStuffAdapter {
public:
    static Ptr<PropsGemStoneAdapter> create() { return make<PropsGemStoneAdapter>(); }

    /// What composing these gems makes, or kNoId.
    virtual int getMakeGemStoneID() const { return kNoId; }
    static uint32_t getComposeNeedCount() { return EquipRules::kGemsPerCompose; }
    bool isCanCompose() const { return getCount() >= getComposeNeedCount(); }
};

/// A gem that purification uses up.
class PropsGemStoneMeltingAdapter final : public PropsGemStoneAdapter {
public:
    static Ptr<PropsGemStoneMeltingAdapter> create() { return make<PropsGemStoneMeltingAdapter>(); }

    int getMakeGemStoneID() const override { return EquipRules::composedMeltingGem(getID()); }
    bool isQualityLevelMaxed() const override { return getID() == kFinestGem; }

private:
    static constexpr int kFinestGem = 529;
};

/// A gem that is set in a hole.
class PropsGemStoneMosaicAdapter final : public PropsGemStoneAdapter {
public:
    static Ptr<PropsGemStoneMosaicAdapter> create() { return make<PropsGemStoneMosaicAdapter>(); }

    int getMakeGemStoneID() const override { return EquipRules::composedMosaicGem(getID()); }
    bool isQualityLevelMaxed() const override { return getQualityLevel() >= kFinestQuality; }
    std::string getQualityLevelTxt() const override;

private:
    static constexpr int kFinestQuality = 4;
};

namespace PropsAdapterFactory {

/// Never null, and not yet bound: the caller sets the id, the grid or the shop's entry.
Ptr<PropsAdapter> createPropsAdapterById(int itemId);

} // namespace PropsAdapterFactory
} // namespace game
