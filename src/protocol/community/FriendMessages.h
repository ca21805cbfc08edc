// The friend list, the details of another player, and broadcasts.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/CharacterRecords.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/SocialRecords.h"

namespace protocol {

struct FriendListRequest {
    static constexpr MessageId kId = 910279;
};

/// The list arrives two friends at a time.
struct FriendListReply {
    static constexpr MessageId kId = 910282;
    static constexpr uint32_t kFirstSequence = 100;

    uint32_t total = 0;
    uint32_t sequence = kFirstSequence; ///< Rises by the friends sent before.
    FriendInfo first;
    FriendInfo second;

    bool hasSecond() const { return friendsLeft() != 1; }
    bool isLast() const { return friendsLeft() == 1 || friendsLeft() == 2; }
    uint32_t friendsLeft() const { return total + kFirstSequence - sequence; }

    void fields(auto& io) {
        io(total, sequence, first);
        if (hasSecond())
            io(second);
    }
};

enum class FriendOp : uint32_t { None = 0, Add = 1, Delete = 2, Search = 4 };

struct FriendOperationRequest {
    static constexpr MessageId kId = 910284;

    FriendOp op = FriendOp::Add;
    int32_t dbId = 0; ///< 0 when a name is given.
    std::string name;

    void fields(auto& io) {
        io(op, dbId);
        io.constant(-1);
        io.terminatedName(name);
    }
};

struct FriendOperationReply {
    static constexpr MessageId kId = 910285;

    int32_t result = 0;
    FriendOp op = FriendOp::None;
    FriendInfo found;   ///< By a search.
    std::string name;   ///< Of the other player in an add or a delete.
    int32_t byDbId = 0; ///< Not 0 when it was the other player who added or deleted.

    void fields(auto& io) {
        io(result, op);
        if (op == FriendOp::Search) {
            io(found.dbId);
            io.name(found.name);
            io.flag(found.online);
            io(found.fightPower, found.level, found.occupation, found.sex);
        } else if (op == FriendOp::Add || op == FriendOp::Delete) {
            io.name(name);
            io(byDbId);
        }
    }
};

struct FriendOnlineNotice {
    static constexpr MessageId kId = 910385;

    int32_t dbId = 0;
    std::string name;

    void fields(auto& io) {
        io(dbId);
        io.name(name);
    }
};

/// Added to the database id of a player or a pet to make the target of a details request.
inline constexpr int32_t kPlayerDetailsOffset = 100000;
inline constexpr int32_t kPetDetailsOffset = 110000;

/// Shares its id with AskInfoRequest.
struct FriendDetailsRequest {
    static constexpr MessageId kId = 910122;

    int32_t target = 0;
    int32_t playerDbId = 0;

    void fields(auto& io) { io(target, playerDbId); }
};

/// The details arrive in numbered parts. A player: four of grids, the pet ids, the attributes. A pet: two of grids,
/// the attributes.
struct FriendDetailsReply {
    static constexpr MessageId kId = 910384;
    static constexpr size_t kMaxPets = 20;

    enum class Content { None, Grids, PetIds, PlayerAttributes, PetAttributes };

    bool valid = false;
    int32_t target = 0;
    int32_t part = 0;
    std::array<SCommunityEquipGridInfo, 5> grids; ///< gridCount() of them, from slot part * gridCount().
    std::vector<int32_t> petIds;
    SPlayerAttrib player;
    int32_t playerSkillId = -1;
    SDBCommunityAttr pet;

    bool isPlayer() const { return target > kPlayerDetailsOffset && target < kPetDetailsOffset; }
    bool isPet() const { return target > kPetDetailsOffset; }
    int32_t dbId() const {
        return isPet() ? target - kPetDetailsOffset : isPlayer() ? target - kPlayerDetailsOffset : 0;
    }
    size_t gridCount() const { return isPet() ? 4 : 5; }

    Content content() const {
        using enum Content;
        constexpr std::array kPlayerParts{Grids, Grids, Grids, Grids, PetIds, PlayerAttributes};
        constexpr std::array kPetParts{Grids, Grids, PetAttributes};
        const auto index = static_cast<size_t>(part);
        if (valid && isPlayer() && index < kPlayerParts.size())
            return kPlayerParts[index];
        return valid && isPet() && index < kPetParts.size() ? kPetParts[index] : None;
    }

    void fields(auto& io) {
        io.flag(valid);
        io(target, part);
        switch (content()) {
        case Content::None: return;
        case Content::Grids:
            for (size_t i = 0; i < gridCount(); ++i)
                io(grids[i]);
            return;
        case Content::PetIds: return io.zeroTerminatedList(petIds, kMaxPets);
        case Content::PlayerAttributes: player.dbId = dbId(); return io(player, playerSkillId);
        case Content::PetAttributes: pet.dbId = dbId(); return io(pet);
        }
    }
};

struct GameAnnouncementNotice {
    static constexpr MessageId kId = 910372;

    SAfficheNode broadcast;

    void fields(auto& io) { io(broadcast); }
};

struct SystemAnnouncementNotice {
    static constexpr MessageId kId = 910391;

    std::string text;

    void fields(auto& io) { io.text(text, 240, 511); }
};

} // namespace protocol
