// The attributes of the hero and the pets, recruiting, and the battle line-up.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/CharacterRecords.h"

namespace protocol {

struct ActorInfoNotice {
    static constexpr MessageId kId = 910028;

    int32_t dbId = 0;
    int32_t sex = 0;
    float x = 0, y = 0;
    uint32_t experience = 0;
    uint32_t secondVim = 0;

    // The skipped runs of 4, 12 and 8 bytes hold the places of values that are not kept. They must
    // stay, or the members after them would shift.
    void fields(auto& io) {
        io(dbId);
        io.skip(4);
        io(sex, x, y);
        io.skip(12);
        io(experience, secondVim);
        io.skip(8);
    }
};

struct ActorAttribNotice {
    static constexpr MessageId kId = 910036;

    SPlayerAttrib attrib;

    /// The record as this message leaves it: what only ActorInfoNotice carries is kept from `current`.
    SPlayerAttrib appliedTo(const SPlayerAttrib& current) const {
        // Starts from everything in the message and then puts back four members that the message
        // doesn't supply. With current at x 120 and y 80, the result stays at 120 and 80, whatever
        // attrib holds there. Neither current nor attrib is changed, so the caller has to store
        // the result.
        SPlayerAttrib merged = attrib;
        merged.sex = current.sex;
        merged.secondVim = current.secondVim;
        merged.x = current.x;
        merged.y = current.y;
        return merged;
    }

    // The id is passed on its own ahead of the record, as with the pet in PetAttribNotice.
    void fields(auto& io) { io(attrib.dbId, attrib); }
};

struct PassSkillUpdateNotice {
    static constexpr MessageId kId = 910105;

    int32_t skillId = -1;

    void fields(auto& io) {
        io(skillId);
        io.skip(36);
    }
};

struct PetAttribNotice {
    static constexpr MessageId kId = 910260;
    static constexpr int32_t kInvitedForm = 1;

    int32_t form = 0;
    SRecruitInvited invited; ///< In the invited form.
    SDBCommunityAttr pet;    ///< In any other.

    void fields(auto& io) {
        io(form);
        // form decides which record follows, and only that one is filled. Every value but 1 is
        // taken as a pet, unknown ones included, so check form before using either member.
        if (form == kInvitedForm)
            io(invited);
        else
            io(pet.dbId, pet);
    }
};

enum class PetAdoptMode : int32_t { Recruit = 0, Rejoin = 1, Dismiss = 2 };

struct PetAdoptRequest {
    static constexpr MessageId kId = 910086;

    int32_t libId = 0;
    PetAdoptMode mode = PetAdoptMode::Recruit;

    void fields(auto& io) { io(libId, mode); }
};

struct PetAdoptReply {
    static constexpr MessageId kId = 910087;
    static constexpr int32_t kWonFromEgg = 9;

    int32_t result = 0;
    int32_t libId = 0;
    PetAdoptMode mode = PetAdoptMode::Recruit;

    void fields(auto& io) { io(result, libId, mode); }
};

struct BattleLineupRequest {
    static constexpr MessageId kId = 910162;

    Lineup lineup{};

    void fields(auto& io) {
        io.skip(4);
        io(lineup);
    }
};

/// The answer to BattleLineupRequest.
struct LineupReply {
    static constexpr MessageId kId = 910237;

    // The type is two bytes wide, and that width is part of the layout. Numbers without an
    // enumerator, such as 3 or 4, can still arrive and are treated like None.
    enum class Kind : int16_t { None = 0, Changed = 1, Full = 2, Restored = 5 };

    Kind kind = Kind::None;
    int32_t initiative = 0; ///< The line-up's extra count.
    Lineup lineup{};

    // Decides both what fields expects after kind and whether lineup means anything to the
    // receiver. A new kind that carries a line-up must be added here, or its values would be left
    // unread.
    bool hasLineup() const { return kind == Kind::Changed || kind == Kind::Full || kind == Kind::Restored; }

    void fields(auto& io) {
        io(kind);
        if (hasLineup())
            io(initiative, lineup);
    }
};

struct BattleLineupInfoNotice {
    static constexpr MessageId kId = 910163;

    int32_t initiative = 0;
    Lineup lineup{};

    void fields(auto& io) { io(initiative, lineup); }
};

struct InitiativeValueNotice {
    static constexpr MessageId kId = 910341;

    int32_t initiative = 0;

    void fields(auto& io) { io(initiative); }
};

// Operation and seat are 16 bits each, so the request is four bytes long. A wider type here would
// move the seat.
enum class LineupOp : uint16_t { OpenSeat = 1, Reset = 2 };

struct OperateLineupRequest {
    static constexpr MessageId kId = 910356;

    LineupOp op = LineupOp::OpenSeat;
    uint16_t seat = 0;

    void fields(auto& io) { io(op, seat); }
};

struct OperateLineupReply {
    static constexpr MessageId kId = 910357;

    // Two bytes wide, unlike the 32-bit result of most replies here, and it comes after two
    // skipped bytes.
    uint16_t result = 0;
    Lineup lineup{};

    void fields(auto& io) {
        io.skip(2);
        io(result);
        // Without success no line-up follows, and the zeroed default must not replace the player's
        // own.
        if (result == kSuccess)
            io(lineup);
    }
};

} // namespace protocol
