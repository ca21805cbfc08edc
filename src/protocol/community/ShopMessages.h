// The black market, the limited merchant, VIP cards and the VIP's lucky wheel.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/TimeInfo.h"

namespace protocol {

// Sets out the wire layout of two ten-slot shops, the sale of VIP cards and a prize wheel. A
// message that carries data lists its members in a fields template, and the order of the arguments
// there is the format. Stock travels as a Shelf with a ShelfUpdate beside it, and buying from
// either shop uses the same base structs under different message ids. The wheel's eight prizes
// come in a notice of their own, apart from the reply to a spin.
struct Commodity {
    int16_t itemId = kNoItem;
    uint16_t bought = 0; ///< Not 0 once bought.

    void fields(auto& io) { io(itemId, bought); }
    bool operator==(const Commodity&) const = default;
};
using Shelf = std::array<Commodity, 10>;

// The shelf is on the wire even with None, since neither reply branches on this value, so look
// here before using the slots.
enum class ShelfUpdate : int32_t { None = 0, Replace = 1, FillIfEmpty = 2 };

enum class BlackMarketOp : int32_t { Show = 1, RestockForGold = 2 };

// Holds the id in 32 bits where a Commodity has 16, so an id taken from a shelf is widened.
struct CommodityPurchase {
    int32_t itemId = kNoItem;

    void fields(auto& io) { io(itemId); }
};

struct CommodityReceipt {
    int32_t result = 0;

    void fields(auto& io) {
        io(result);
        io.skip(4);
    }
};

struct BlackMarketInfoRequest {
    static constexpr MessageId kId = 910380;

    BlackMarketOp op = BlackMarketOp::Show;

    void fields(auto& io) { io(op); }
};

struct BlackMarketInfoReply {
    static constexpr MessageId kId = 910381;

    ShelfUpdate update = ShelfUpdate::None;
    Shelf shelf;
    uint32_t goldRestockCount = 0;

    void fields(auto& io) { io(update, shelf, goldRestockCount); }
};

struct BlackMarketBuyRequest : CommodityPurchase {
    static constexpr MessageId kId = 910382;
};

struct BlackMarketBuyReply : CommodityReceipt {
    static constexpr MessageId kId = 910383;
};

struct LimitMerchantRequest {
    static constexpr MessageId kId = 910392;
};

struct LimitMerchantReply {
    static constexpr MessageId kId = 910393;

    ShelfUpdate update = ShelfUpdate::None;
    Shelf shelf;
    // Must have as many entries as a Shelf has slots; the two sizes are written separately. The
    // braces zero the prices, which have no default of their own.
    std::array<uint32_t, 10> prices{};
    SCommunityTimeInfo start;
    SCommunityTimeInfo end;
    uint32_t periodHours = 0;

    void fields(auto& io) { io(update, shelf, prices, start, end, periodHours); }
};

struct LimitMerchantBuyRequest : CommodityPurchase {
    static constexpr MessageId kId = 910394;
};

struct LimitMerchantBuyReply : CommodityReceipt {
    static constexpr MessageId kId = 910395;
};

struct VipDataUpdateNotice {
    static constexpr MessageId kId = 910226;

    SCommunityVIPInfo vip;

    void fields(auto& io) { io(vip); }
};

struct BuyVipCardRequest {
    static constexpr MessageId kId = 910366;

    int32_t cardItemId = kNoItem;

    void fields(auto& io) { io(cardItemId); }
};

struct BuyVipCardReply {
    static constexpr MessageId kId = 910367;

    int32_t result = 0;

    void fields(auto& io) { io(result); }
};

// Unset is 5, so a zeroed type would match no enumerator; WheelPrize therefore sets it explicitly.
enum class WheelPrizeType : int32_t { Item = 1, Money = 2, Gold = 3, Prestige = 4, Unset = 5 };

struct WheelPrize {
    WheelPrizeType type = WheelPrizeType::Unset;
    int32_t value = 0; ///< The id of one item, or an amount.

    void fields(auto& io) { io(type, value); }
    bool operator==(const WheelPrize&) const = default;
};

struct VipRotationBasicNotice {
    static constexpr MessageId kId = 910399;

    uint32_t spinsUsed = 0;
    std::array<WheelPrize, 8> prizes;

    void fields(auto& io) { io(spinsUsed, prizes); }
};

struct VipRotationRequest {
    static constexpr MessageId kId = 910397;
};

struct VipRotationReply {
    static constexpr MessageId kId = 910398;

    int32_t result = 0;
    int32_t prizeIndex = 0;
    uint32_t spinsUsed = 0;

    void fields(auto& io) { io(result, prizeIndex, spinsUsed); }
};

} // namespace protocol
