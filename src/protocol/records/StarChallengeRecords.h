// The offers of the star challenge's floors, and what sweeping them earns.
#pragma once

#include "protocol/records/ItemRecords.h"

#include <array>
#include <cstdint>

namespace protocol {

/// Percentages won so far: hp, then physical, magic and divine attack and defence. The last three are unused.
using AttributeBonuses = std::array<int32_t, 10>;

struct SChooseDifficultyResult {
    std::array<int32_t, 3> teamNameIndex{-1, -1, -1}; ///< For each difficulty, 0 to 19.
    AttributeBonuses attributeBonus{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    uint32_t floor = 0;       ///< 1 at the bottom.
    uint32_t secondFloor = 0; ///< The title's second number, and how far a sweep may go.
    std::array<int32_t, 2> descriptionValues{};
    int32_t stars = 0; ///< Out of 5.

    void fields(auto& io) {
        io.block(teamNameIndex);
        io.skip(12);
        io.block(attributeBonus);
        io(floor, secondFloor, descriptionValues[0]);
        io.skip(4);
        io(descriptionValues[1], stars);
    }
    bool operator==(const SChooseDifficultyResult&) const = default;
};

enum class BuffOfferKind : int32_t { Hp = 0, Attack = 1, Defence = 2, Divine = 3 };

struct BuffOffer {
    BuffOfferKind kind = BuffOfferKind::Hp;
    int32_t firstPercent = 0;
    int32_t secondPercent = 0;

    void fields(auto& io) { io(kind, firstPercent, secondPercent); }
    bool operator==(const BuffOffer&) const = default;
};

struct SChooseBuffResult {
    std::array<BuffOffer, 3> offers;
    AttributeBonuses attributeBonus{};
    uint32_t stars = 0; ///< Held, to pay with.

    void fields(auto& io) {
        io(offers, attributeBonus);
        io.skip(4);
        io(stars);
    }
    bool operator==(const SChooseBuffResult&) const = default;
};

struct SFulongSweepResult {
    int32_t experience = 0;
    int32_t money = 0;
    int32_t gold = 0;
    int32_t itemId = kNoItem;

    void fields(auto& io) {
        io.skip(4);
        io(experience, money, gold, itemId);
    }
    bool operator==(const SFulongSweepResult&) const = default;
};

} // namespace protocol
