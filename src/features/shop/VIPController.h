// The player's VIP standing and the lucky wheel that comes with it.
#pragma once

#include "app/Prelude.h"
#include "data/rules/VipTables.h"
#include "features/hub/NotifyObjects.h"
#include "protocol/community/ShopMessages.h"

namespace game {

struct VipAward {
    protocol::WheelPrizeType type = protocol::WheelPrizeType::Unset;
    int itemId = protocol::kNoItem;
    /// How many items, or the amount of a currency.
    int count = 0;

    bool operator==(const VipAward&) const = default;
};

class VIPController {
public:
    static constexpr int kTopLevel = VipTables::kTopLevel;
    static constexpr size_t kWheelCells = 8;

    static VIPController& sharedVIPController();

    /// The logout reset. The spins used stay until the next login's replies count them again.
    void clear();

    static protocol::SCommunityTimeInfo serverTime();
    /// For every step of the game's clock: runs what depends on the time of day, once the city is ready.
    void ServerSyncronize() const;

    /// False for a player who never was a VIP.
    static bool isVIPOutOfTime();
    static bool hasEnoughVIPLevel(int level);
    static bool isPermanentVIP();

    // Both are -1 for a level below 1.
    /// In gold; 0 while a spin is free.
    int getRotationCost(int vipLevel) const;
    int getRotationFreeTimes(int vipLevel) const;
    VipAward getRotationAwardByIndex(int index) const;
    static bool sendRotateRequest();

    /// The city sets it when a map has loaded.
    bool ready = false;
    /// Down while the wheel spins, so that neither the new currencies, a broadcast nor the offer to open a box give
    /// its award away.
    bool canUpdateData = true;
    /// Offers to open a box now, or once the wheel has stopped.
    void offerToOpenBox(const OpenBoxOffer& offer);
    /// What offerToOpenBox held back while the wheel spun.
    void releaseHeldOpenBox();
    /// Spins made today.
    uint32_t rotationUsed = 0;
    std::array<VipAward, kWheelCells> awards;
    /// The cell that the server chose for the last spin, or -1.
    int rotationResult = -1;

private:
    std::optional<OpenBoxOffer> m_heldOpenBox;
};

} // namespace game
