// What the hero and the pets wear. Slots are numbered as the server numbers them.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/CharacterRecords.h"
#include "protocol/records/ItemRecords.h"

namespace protocol {

/// As a slot or a bag index, leaves the choice to the server.
inline constexpr int32_t kServerChooses = -1;

// Purchase makes a successful EquipOnReply carry one more grid, and Bag leaves that grid out.
enum class EquipSource : int32_t { Bag = 1, Purchase = 2 };

struct ActorEquipNotice {
    static constexpr MessageId kId = 910037;

    int32_t page = 0;
    // With page 2, grids[3] belongs to slot 2 * 5 + 3 = 13.
    std::array<SCommunityEquipGridInfo, 5> grids; ///< From slot page * 5.

    void fields(auto& io) {
        // Steps over what stands before the page; without it, page and every grid after it would
        // be taken from the wrong place.
        io.skip(4);
        io(page, grids);
    }
};

// Pages hold four slots here, not five as for the hero, so page 1 begins at slot 4.
struct UpdatePetEquipNotice {
    static constexpr MessageId kId = 910259;

    int32_t page = 0;
    int32_t petDbId = 0;
    std::array<SCommunityEquipGridInfo, 4> grids; ///< From slot page * 4.

    void fields(auto& io) { io(page, petDbId, grids); }
};

// The shared body of the hero's two requests, which add only their ids. A change to these fields
// changes both messages.
struct PlayerEquipMove {
    int32_t slot = kServerChooses;
    EquipSource source = EquipSource::Bag;
    int32_t bagIndex = kServerChooses;

    void fields(auto& io) { io(slot, source, bagIndex); }
};

struct EquipOnRequest : PlayerEquipMove {
    static constexpr MessageId kId = 910056;
};

struct EquipOffRequest : PlayerEquipMove {
    static constexpr MessageId kId = 910058;
};

struct EquipOnReply {
    static constexpr MessageId kId = 910057;

    int32_t result = 0;
    int32_t slot = 0;
    EquipSource source = EquipSource::Bag;
    int32_t bagIndex = 0;
    SCommunityEquipGridInfo purchased;

    void fields(auto& io) {
        io(result, slot, source, bagIndex);
        // Both values must have been through io before this test. In any other case purchased is
        // left untouched and holds nothing from the server.
        if (result == kSuccess && source == EquipSource::Purchase)
            io(purchased);
    }
};

struct EquipOffReply {
    static constexpr MessageId kId = 910059;

    int32_t result = 0;
    int32_t slot = 0;
    int32_t bagIndex = 0;

    void fields(auto& io) {
        io(result, slot);
        io.skip(4);
        io(bagIndex);
    }
};

struct PetEquipOnRequest {
    static constexpr MessageId kId = 910255;

    int32_t petDbId = 0;
    int32_t slot = kServerChooses;
    int32_t bagIndex = kServerChooses;
    EquipSource source = EquipSource::Bag;

    // The source goes last here, whereas PlayerEquipMove puts it between slot and bagIndex.
    void fields(auto& io) { io(petDbId, slot, bagIndex, source); }
};

struct PetEquipOffRequest {
    static constexpr MessageId kId = 910257;

    int32_t petDbId = 0;
    // Unlike the bag index, the slot does not default to kServerChooses, so the caller has to name
    // the one to empty.
    int32_t slot = 0;
    int32_t bagIndex = kServerChooses;

    void fields(auto& io) { io(petDbId, slot, bagIndex); }
};

/// The pet's slot and the bag's grid as they are afterwards.
struct PetEquipChange {
    int32_t result = 0;
    int32_t petDbId = 0;
    int32_t slot = 0;
    int32_t bagIndex = 0;
    SCommunityEquipGridInfo slotGrid;
    SCommunityEquipGridInfo bagGrid;

    // Decides the layout as well as the outcome: with slot -1 or kPetEquipSlots, even a successful
    // reply ends after its four integers.
    bool hasGrids() const { return result == kSuccess && slot >= 0 && slot < kPetEquipSlots; }

    void fields(auto& io) {
        io(result, petDbId, slot, bagIndex);
        if (hasGrids())
            io(slotGrid, bagGrid);
    }
};

struct PetEquipOnReply : PetEquipChange {
    static constexpr MessageId kId = 910256;

    void fields(auto& io) {
        // This fields hides the inherited one, so the shared part has to be called by name.
        PetEquipChange::fields(io);
        io.skip(4);
    }
};

// Uses the inherited fields as it is, since this reply has no gap at its end as PetEquipOnReply
// has.
struct PetEquipOffReply : PetEquipChange {
    static constexpr MessageId kId = 910258;
};

} // namespace protocol
