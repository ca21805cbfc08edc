// The attributes of the hero and of a pet, and the line-up that they fight in.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace protocol {

inline constexpr int32_t kPlayerEquipSlots = 20;
inline constexpr int32_t kPetEquipSlots = 8;

/// Added to a pet's database id where it shares a list with the player's.
inline constexpr int32_t kLineupPetOffset = 100000000;

/// The database id on each battle seat; zero or less is an empty seat.
using Lineup = std::array<int32_t, 9>;

/// The last six values of the attribute details (9 to 14), in the order shown.
using CombatRatings = std::array<float, 6>;

/// The details show hp as value 1 and, from value 3 on, the attacks and defences in the order declared here.
struct SPlayerAttrib {
    std::string nickname;
    int32_t dbId = 0;
    int32_t sex = 0;
    int32_t occupation = -1; ///< The school, 0 to 2.
    uint32_t level = 0;
    uint32_t experience = 0; ///< Within the level.
    uint32_t secondVim = 0;  ///< Extra vim, which adds to that of the base info.
    float x = 0, y = 0;
    uint32_t physical = 0, magic = 0, supernatural = 0; ///< The attributes that training raises.
    float hp = 0;
    float physicalAttack = 0, physicalDefence = 0;
    uint32_t divineAttack = 0, divineDefence = 0;
    float magicAttack = 0, magicDefence = 0;
    CombatRatings ratings{};

    /// The nickname and 43 words. The database id, sex, second vim and position come in other messages.
    void fields(auto& io) {
        io.name(nickname);
        io.skip(4);
        io(physical, magic);
        io.skip(4);
        io(supernatural, divineDefence, divineAttack);
        io.skip(12);
        io(level);
        io.skip(8);
        io(hp);
        io.skip(4);
        io(experience, physicalAttack, physicalDefence, magicAttack, magicDefence);
        io.skip(20);
        io(occupation);
        io.skip(32);
        io(ratings[2], ratings[0]);
        io.skip(4);
        io(ratings[3], ratings[5], ratings[1]);
        io.skip(8);
        io(ratings[4]);
    }

    bool operator==(const SPlayerAttrib&) const = default;
};

/// A pet. Its name, occupation and skill come from the actor table, not from the wire.
struct SDBCommunityAttr {
    std::string name;
    int32_t dbId = 0;
    int32_t libId = 0;
    int32_t sex = 0;
    int32_t occupation = -1;
    int32_t skillId = -1;
    uint32_t level = 0;
    uint32_t experience = 0;
    uint32_t physical = 0, magic = 0, supernatural = 0;
    uint32_t hp = 0;
    uint32_t physicalAttack = 0, physicalDefence = 0;
    uint32_t divineAttack = 0, divineDefence = 0;
    uint32_t magicAttack = 0, magicDefence = 0;
    CombatRatings ratings{};

    /// The 24 words that follow the database id.
    void fields(auto& io) {
        io(level, physicalAttack, magicAttack, hp);
        io.skip(12);
        io(physicalDefence, magicDefence, experience, libId, supernatural, divineDefence, divineAttack);
        io(ratings[2], ratings[0], ratings[4], ratings[3], ratings[5], ratings[1]);
        io.skip(8);
        io(magic, physical);
    }

    bool operator==(const SDBCommunityAttr&) const = default;
};

/// A dismissed pet that may rejoin, with the values that the server keeps for it.
struct SRecruitInvited {
    int32_t libId = 0;
    uint32_t level = 0;
    uint32_t hp = 0;
    uint32_t force = 0;
    uint32_t skillFigure = 0;
    uint32_t mp = 0;

    void fields(auto& io) { io(libId, level, hp, force, skillFigure, mp); }
    bool operator==(const SRecruitInvited&) const = default;
};

} // namespace protocol
