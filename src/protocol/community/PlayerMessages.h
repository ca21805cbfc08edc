// The player's currencies, vim, level and daily counters.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/ItemRecords.h"

namespace protocol {

// Carries the player's totals and counters, each notice with its own selection. Money and gold
// stand in a different order in BaseInfoNotice and UpdateMoneyNotice, so the arguments of one
// fields call cannot be copied to the other. UpdateItemInfoNotice and TimeReply bring only what
// their kind or result selects and leave the other members alone. The receiver has to look at that
// selector first, since a total of 0 may just mean that none was sent.
struct BaseInfoNotice {
    static constexpr MessageId kId = 910027;

    int32_t dbId = 0;
    std::string nickname;
    uint32_t gold = 0;
    uint16_t vimPurchasesToday = 0;
    uint32_t money = 0;
    uint32_t prestige = 0;
    uint32_t vim = 0;
    uint16_t cardDays = 0;

    void fields(auto& io) {
        io(dbId);
        io.name(nickname);
        io(gold, vimPurchasesToday, money, prestige, vim);
        io.skip(8);
        io(cardDays);
        // Passes over the rest of the message; nothing after cardDays is kept.
        io.skip(104);
    }
};

struct UpdateMoneyNotice {
    static constexpr MessageId kId = 910242;

    uint32_t money = 0;
    uint32_t gold = 0;
    uint32_t prestige = 0;
    uint32_t experience = 0;
    uint16_t cardDays = 0;

    void fields(auto& io) {
        io(money, gold, prestige, experience);
        io.skip(4);
        io(cardDays);
    }
};

/// New totals, not changes; the kind says which.
struct UpdateItemInfoNotice {
    static constexpr MessageId kId = 910275;

    // The numbers are wire values with gaps between them, so they must not be renumbered.
    enum class Kind : uint32_t {
        Experience = 0,
        Money = 1,
        BagGrids = 3,
        ExperienceAndMoney = 11,
        Vim = 19,
        Gold = 25
    };

    Kind kind = Kind::Experience;
    uint32_t experience = 0;
    uint32_t money = 0;
    uint32_t gold = 0;
    uint32_t vim = 0;
    uint32_t secondVim = 0;
    std::vector<IndexedGrid> grids;

    void fields(auto& io) {
        io(kind);
        // There is no default case: a kind not listed, such as 2, ends the message here and
        // changes no total. ExperienceAndMoney is the one kind that sets two different currencies,
        // experience first.
        switch (kind) {
        case Kind::Experience: return io(experience);
        case Kind::Money: return io(money);
        case Kind::BagGrids: return io.countedList(grids);
        case Kind::ExperienceAndMoney: return io(experience, money);
        case Kind::Vim: return io(vim, secondVim);
        case Kind::Gold: return io(gold);
        }
    }
};

enum class TimeRequestKind : int32_t { None = 0, VimGrant = 1, Second = 2 };

struct TimeRequest {
    static constexpr MessageId kId = 910351;

    TimeRequestKind kind = TimeRequestKind::VimGrant;

    void fields(auto& io) { io(kind); }
};

struct TimeReply {
    static constexpr MessageId kId = 910352;
    static constexpr int32_t kCancelAll = 2;

    int32_t result = 0;
    TimeRequestKind kind = TimeRequestKind::None;
    uint32_t vim = 0;
    uint32_t secondVim = 0;

    // Result 1 with VimGrant grants vim, while results 0 and 2 do not, whatever the kind.
    bool grantsVim() const { return result != 0 && result != kCancelAll && kind == TimeRequestKind::VimGrant; }

    void fields(auto& io) {
        io(result);
        // A reply that cancels everything has no kind, so reading one would run past its end.
        if (result != kCancelAll)
            io(kind);
        // Has to come after the kind, which grantsVim() looks at. When it is false, both vim
        // values are absent and must not replace the known ones.
        if (grantsVim())
            io(vim, secondVim);
    }
};

struct LevelUpNotice {
    static constexpr MessageId kId = 910161;

    uint32_t level = 0;

    void fields(auto& io) {
        // The level is the second value; without the skip, the one before it would be taken for
        // the level.
        io.skip(4);
        io(level);
    }
};

struct AvailableCountNotice {
    static constexpr MessageId kId = 910353;

    uint16_t arenaChallengeCount = 0;
    int32_t starChallengeEntriesUsed = 0;
    int32_t arenaCooldown = 0; ///< Seconds.
    int32_t openedCity = 0;    ///< The highest city open on the world map.

    void fields(auto& io) {
        io(arenaChallengeCount, starChallengeEntriesUsed);
        // Steps over a value between the star challenge entries and the cooldown, which would
        // otherwise be taken for the seconds.
        io.skip(4);
        io(arenaCooldown, openedCity);
    }
};

struct GardenInfoNotice {
    static constexpr MessageId kId = 910029;

    uint32_t worshipUsesToday = 0;
    uint32_t moneyTreeShakesLeft = 0;
    uint32_t moneyTreeCooldown = 0; ///< Seconds.

    void fields(auto& io) {
        io(worshipUsesToday, moneyTreeShakesLeft);
        io.skip(4);
        io(moneyTreeCooldown);
    }
};

} // namespace protocol
