// A fixture with a handful of design records and texts, and a player of level 20 who has one pet.
#pragma once

#include "app/text/TextResource.h"
#include "data/DataTools.h"
#include "data/NewPlayer.h"
#include "engine/io/Files.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace game {

// The player state, the bag, the design tables, the texts and the asset root are reached through
// shared access points and outlive a test. The constructor therefore sets them up afresh for each
// test, and the player is renewed again on the way out.
class SmallGame : public testing::Test {
protected:
    // The gem ids have to fit the gem chains in EquipRules, where 546 composes into 547 and 550
    // belongs to another chain.
    static constexpr int kSword = 40, kGreatSword = 41, kOre = 100, kRuby = 546, kFineRuby = 547, kJade = 550;
    static constexpr int kPlayerId = 900, kPetId = 1, kFox = 3;
    static constexpr int kStar = 10, kRisenStar = 11, kFullStar = 19, kCharm = 5;

    // The members below are initialised before this body runs, so assets is ready for loadTexts.
    // state and bag are bound by then too, so renewThePlayer has to reset those objects in place.
    SmallGame() {
        renewThePlayer();
        loadTexts();
        DesignTables tables;
        addItems(tables);
        addCharms(tables);
        tables.actors.add({.id = kFox, .name = "Fox", .occupation = 1, .quality = 2, .skillId = 25});
        tables.skills.add({25, "Bite"});
        // tables is moved from here, so every record has to be added before this line.
        DataTools::getInstance().install(std::move(tables));

        state.addCharacter(kPlayerSlot, kPlayerId);
        state.getCharacterPlayer()->setAttribInfo(
            {.nickname = "Ann", .dbId = kPlayerId, .sex = 1, .occupation = 2, .level = 20});
        // Experience 25 is half of the 50 that PlayerRules::experienceNeeded gives for level 1.
        state.addCharacter(0, kPetId);
        state.getCharacterPet(0)->setAttribInfo({.dbId = kPetId, .libId = kFox, .level = 1, .experience = 25});
    }
    ~SmallGame() override { renewThePlayer(); }

    GamePlayNetController& state = playerState();
    PropsBag& bag = PropsBag::sharedPropsBag();
    support::TempDir assets;

private:
    void loadTexts() {
        assets.write("text/common_text.xml", R"(<r><t occWusheng="Warrior"/><t occYaoling="Sprite"/>
            <t occJianxian="Sword"/><t Cmn_Level_OneWord="Lv"/><t EDHT_WUGONG="Attack"/>
            <t EquipAddAttrib_TypeName13="Life"/></r>)");
        assets.write("data/BufName.xml", R"(<r><b ID="17" name="Attack"/><b ID="31" name="Defence"/></r>)");
        // The root has to be set before the two loads, which find their files through it.
        Files::setAssetRoot(assets.path());
        TextResource::getInstance().loadCommonText();
        TextResource::getInstance().loadBufferName();
    }

    static void addItems(DesignTables& tables) {
        // Fills only the first property; the others keep their defaults. kNoId as the type stands
        // for no property, as for the ore.
        const auto add = [&](SItemData item, int propertyType, float value) {
            item.properties[0][0] = {propertyType, false, {value}};
            tables.items.add(std::move(item));
        };
        using enum ItemKind;
        add({.id = kSword,
             .kind = Equipment,
             .equipType = EquipType::Weapon,
             .composeDestId = kGreatSword,
             .baseSalePrice = 500,
             .quality = 1,
             .occupationFlags = {1, 0, 1}},
            27, 8);
        add({.id = kGreatSword, .kind = Equipment, .levelNeeded = 10, .equipType = EquipType::Weapon}, 27, 20);
        add({.id = kOre, .kind = Material, .stackLimit = 10, .price = 7}, kNoId, 0);
        add({.id = kRuby, .kind = Material, .price = 100}, 27, 5);
        add({.id = kFineRuby, .kind = Material}, 27, 10);
        add({.id = kJade, .kind = Material, .price = 200}, 55, 3);
        // Ids and counts pair up by position: one sword and five ore, with 0 marking an unused
        // slot.
        tables.recipes.add({.materialIds = {kSword, 0, kOre, 0},
                            .materialCounts = {1, 0, 5, 0},
                            .moneyCost = 1000,
                            .destItemId = kGreatSword});
    }

    static void addCharms(DesignTables& tables) {
        // The level follows from the id: 10 gives level 1, 11 gives level 2 and 19 gives level 10.
        // All three share a type, so they form one line of levels.
        for (int id : {kStar, kRisenStar, kFullStar})
            tables.horoscopes.add(
                {.id = id, .typeId = 34, .quality = 1, .level = id - kStar + 1, .value = 15, .propertyType = 1});
        tables.horoscopes.add({.id = SHoroscopeData::kExperienceId, .level = 10});
        tables.talismans.add(
            {.id = kCharm, .typeId = 2, .quality = 1, .level = 1, .buffs = {{{.effect = 7}, {.effect = -1}}}});
    }
};

} // namespace game
