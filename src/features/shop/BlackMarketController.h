// The two shops of ten commodities: the black market, restocked four times a day, and the limited merchant.
#pragma once

#include "app/Prelude.h"
#include "features/shop/Commodity.h"
#include "protocol/community/ShopMessages.h"

#include <deque>

namespace game {

struct SActorData;

enum class Shop { BlackMarket, LimitMerchant };

struct MerchantCountdown {
    /// Until the next restock. The seconds run from 60 down to 1.
    int hours = 0, minutes = 0, seconds = 0;
    int periodsElapsed = 0;

    bool operator==(const MerchantCountdown&) const = default;
};

class BlackMarketController {
public:
    static BlackMarketController& sharedBlackMarketController();

    /// The logout reset.
    void clearSelf() { *this = {}; }

    /// Whether this NPC keeps the black market, and the player is of a level to trade there.
    static bool isOfferedBy(const SActorData& npc);

    /// The shelf is stocked with all ten places filled, the merchant with any; a restock that fills only an empty shop
    /// asks this, so that a shelf with a gap takes it.
    bool isCommoditiesAvailable(Shop shop) const;
    /// The empty commodity for an index out of range.
    Commodity getCommoditiesByIndex(Shop shop, int index) const;
    int getCommodityIDByIndex(Shop shop, int index) const { return getCommoditiesByIndex(shop, index).itemId; }

    /// Sends the purchase. Several may be under way; the server answers them in turn.
    void buy(Shop shop, int index);
    /// Settles the oldest purchase under way, and toasts how it went.
    void confirmBuy(Shop shop, bool ok);

    /// An item id of 0 or -1 leaves the place as it is.
    void fomatItemBasicInfo(size_t index, int itemId, bool bought);
    uint64_t getGoldRefreshCost() const;
    /// Starts watching the restocks from now: the shelf that the screen asks for on opening is the current one.
    void watchRestocks();
    /// Asks for the new shelf once for each restock passed since the last call, however late the call comes.
    void sendRefreshRequest();
    static protocol::SCommunityTimeInfo getNextRefreshTime();
    /// Hours, minutes and seconds to the next restock; all zero during a restock's own second.
    static std::string untilNextRestock();

    void formatLimitMerchantItems(const protocol::LimitMerchantReply& sale);
    static void requestLimitMerchant();
    /// Also clears the merchant's commodities once the sale is over.
    bool isLimitMerchantOutOfTime();
    /// Hours -1 without a restock period: no count-down is known.
    MerchantCountdown getNextRefreshTimeOfLimitMerchant() const;

    /// The black market's screen is on the scene stack.
    bool marketOpen = false;
    /// Restocks paid for today.
    uint32_t goldRefreshCount = 0;

private:
    struct Purchase {
        int index, itemId;
    };

    struct Stall {
        std::array<Commodity, std::tuple_size_v<protocol::Shelf>> commodities;
        std::deque<Purchase> purchases;
    };

    Stall& stall(Shop shop) { return m_stalls[static_cast<size_t>(shop)]; }
    const Stall& stall(Shop shop) const { return m_stalls[static_cast<size_t>(shop)]; }

    /// The last restock that the shelf is known to have; -1 before watching.
    int64_t m_restockSeen = -1;
    std::array<Stall, 2> m_stalls;
    protocol::SCommunityTimeInfo m_saleStart, m_saleEnd;
    uint32_t m_periodHours = 0;
};

} // namespace game
