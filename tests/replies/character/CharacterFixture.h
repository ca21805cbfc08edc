// A logged-in client with one pet, some money and a handful of design records.
#pragma once

#include "app/text/Text.h"
#include "data/items/ItemBags.h"
#include "protocol/community/CharacterMessages.h"
#include "replies/ReplyFixture.h"

namespace game {

// Sets up the state that the character, charm, item and purification tests share: the design
// records go in first, then a pet notice and the balances give the replies something to act on.
// Tests feed in further replies through `receive` and read the outcome from `state`, the bag or
// the balances, so 1000 money and 100 gold are where their expected differences start.
class CharacterFixture : public ReplyFixture {
protected:
    static constexpr int kPetId = 7, kFox = 3;
    static constexpr int kSword = 40, kAxe = 41, kEasyBox = 898, kHardBox = 899;
    static constexpr int kStar = 10, kRisenStar = 11, kCharm = 5, kRisenCharm = 6;

    CharacterFixture() {
        DesignTables tables;
        tables.actors.add({.id = kFox, .name = "Fox", .quality = 0});
        tables.items.add({.id = kEasyBox, .kind = ItemKind::Gift, .levelNeeded = 19});
        tables.items.add({.id = kHardBox, .kind = ItemKind::Gift, .levelNeeded = 20});
        tables.horoscopes.add({.id = kStar, .name = "Star", .quality = 1, .level = 1});
        tables.horoscopes.add({.id = kRisenStar, .name = "Star", .quality = 1, .level = 2});
        // The two records of a charm differ only in id and level, so a rise shows as a new id
        // under the same name.
        tables.talismans.add({.id = kCharm, .name = "Bell", .quality = 1, .level = 1});
        tables.talismans.add({.id = kRisenCharm, .name = "Bell", .quality = 1, .level = 2});
        DataTools::getInstance().install(std::move(tables));

        receive(protocol::PetAttribNotice{.pet = {.dbId = kPetId, .libId = kFox}});
        base.money = 1000;
        base.gold = 100;
    }

    GameCharacterPlayer& player() { return *state.getCharacterPlayer(); }
    GameCharacterPet& pet() { return *state.getCharacterPetByDBID(kPetId); }
    int inBag(int index) const { return bag.getPropsDataByIndex(index)->itemId; }

    SCommunityUserBaseInfo& base = state.baseInfo;
    PropsBag& bag = PropsBag::sharedPropsBag();
};

} // namespace game
