/*
 * Builds the game's binary data files in memory, byte by byte, and checks what DesignTables and
 * DataTools read from them. Small helpers produce words, fixed-width texts, headers and records,
 * and load passes the finished files to the tables through a callback in place of a folder. Bytes
 * a test does not care about hold a filler pattern, and many files put another record before the
 * one checked, so a wrong offset or record size shows up as a wrong value. The cases cover old and
 * new file versions, cut or damaged files, limits and duplicate ids.
 */
#include "data/DataTools.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <cstring>

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Copies the ints as they lie in memory, four bytes each in the machine's own byte order. The
// length is passed along, so zero bytes inside the values do not end the string.
std::string words(std::initializer_list<int> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(int)};
}

/// Bytes that are no field's default, so that a field read from the wrong place shows.
std::string filler(size_t wordCount) {
    return std::string(4 * wordCount, '\x55');
}

// Short text is filled up with zero bytes and long text is cut at the width, even in the middle of
// a UTF-8 character. Text that fills the width exactly has no zero byte after it.
std::string padded(std::string text, size_t width) {
    text.resize(width);
    return text;
}

// Makes a header of 36 bytes: the version and a 32-byte tag.
std::string tagged(int version, const char* tag) {
    return words({version}) + padded(tag, 32);
}

/// A record filled in by byte offset.
struct Record {
    // The size has to be a multiple of four, since the filler is made of whole words.
    explicit Record(size_t size) : bytes(filler(size / 4)) {}

    // Replaces as many bytes as it writes, so the offsets of the other fields stay put. A field
    // has to end within the record: one that ran past the end would lengthen it and shift the
    // records behind it.
    Record& put(size_t offset, const std::string& field) {
        bytes.replace(offset, field.size(), field);
        return *this;
    }
    Record& put(size_t offset, int value) { return put(offset, words({value})); }
    // Stores the bit pattern of the float; a plain conversion to int would turn 8.5 into 8.
    Record& put(size_t offset, float value) { return put(offset, std::bit_cast<int>(value)); }

    std::string bytes;
};

// Files that are not in the map are reported as missing to the loader. The log is captured
// meanwhile, so that the messages about them do not clutter the test output.
DesignTables load(std::map<std::string, std::string> files) {
    const support::LogCapture quiet;
    DesignTables tables;
    tables.load([&](const std::string& path) -> std::optional<std::string> {
        // The map's keys leave out the folder, so its five characters are cut from the path.
        const auto found = files.find(path.substr(std::strlen("data/")));
        return found == files.end() ? std::nullopt : std::optional(found->second);
    });
    return tables;
}

std::string itemRecord(int id, const std::string& name, int propertyBytes = 52, int versionWords = 0) {
    // An item holds 30 properties from byte 520 on, in rows of ten, so properties[1][2] is number
    // 12. At 52 bytes each it starts at 520 + 624 = 1144. At 56 bytes it starts at 1192, and all
    // that follows the properties moves by 30 * 4 = 120.
    const int grown = propertyBytes - 52, shift = 30 * grown, property = 520 + 12 * propertyBytes;
    // The words that later versions add go at the end, so they change the record's size but no
    // offset.
    Record item(2356 + shift + 4 * versionWords);
    item.put(0, id).put(4, padded(name, 96)).put(100, padded("Sharp", 384)).put(484, 1).put(492, -1).put(516, 99);
    item.put(property, 27).put(property + 12 + grown, 0).put(property + 16 + grown, 8.5f);
    item.put(2080 + shift, words({12, 41, 300})).put(2136 + shift, 3).put(2144 + shift, words({7, 4, 2, 500}));
    return item.put(2188 + shift, words({1, 0, 1})).bytes;
}

// The header takes 44 bytes: 36 for version and tag, then the version of the properties and the
// record count.
std::string itemFile(int count, const std::string& records, int version = 10012, int propertyVersion = 1007) {
    return tagged(version, "P8_ITEM_DATA_BAG") + words({propertyVersion, count}) + records;
}

TEST(ItemTable, EveryFileVersionIsRead) {
    // Maps a file version to the number of words it adds to each item. 9000 and 20000 lie outside
    // the known steps and are read like the nearest layout.
    const std::map<int, int> versionWords{{9000, 0},  {10012, 0}, {10013, 4},  {10014, 6},
                                          {10015, 8}, {10016, 9}, {10017, 10}, {20000, 10}};
    for (const auto& [version, extra] : versionWords) {
        for (const auto& [propertyVersion, bytes] : {std::pair{1007, 52}, {1008, 56}}) {
            SCOPED_TRACE(testing::Message() << version << '/' << propertyVersion);
            // The second item is the one checked: if the reader took a wrong record size, it would
            // start in the wrong place.
            const std::string records = itemRecord(1, "Stick", bytes, extra) + itemRecord(40, "Glaive", bytes, extra);
            const auto tables = load({{"ItemData_Utf8.dat", itemFile(2, records, version, propertyVersion)}});
            const SItemData* item = tables.items.GetItemByID(40);
            ASSERT_TRUE(item);
            EXPECT_EQ(item->name + item->description, "GlaiveSharp");
            EXPECT_TRUE(item->IsEquip() && item->IsSameEquipType(EquipType::Weapon) && item->canSell);
            EXPECT_TRUE(item->IsInOcc(1) && !item->IsInOcc(0));
            EXPECT_EQ(
                (std::vector{item->levelNeeded, int(item->stackLimit), item->composeDestId, item->price, item->quality,
                             item->source.stage, item->source.city, item->source.map, item->baseSalePrice}),
                (std::vector{0, 99, 41, 300, 3, 7, 4, 2, 500}));
            const SBufferData& property = item->properties[1][2];
            EXPECT_EQ(std::tuple(property.type, property.hidesValue, property.values[0]), std::tuple(27, false, 8.5f));
        }
    }
}

TEST(ItemTable, TheFirstOfAnIdWinsAndARecordWithoutOneGetsTheNext) {
    // The twin is dropped, and the record with id -1 gets 8, one more than the 7 before it.
    const auto tables = load(
        {{"ItemData_Utf8.dat", itemFile(3, itemRecord(7, "First") + itemRecord(7, "Twin") + itemRecord(-1, "New"))}});
    EXPECT_EQ(tables.items.GetItemByID(7)->name, "First");
    EXPECT_EQ(tables.items.GetItemByID(8)->name, "New");
    EXPECT_FALSE(tables.items.GetItemByID(-1));
}

TEST(ItemTable, AFullNameEndsAtItsFieldOnAWholeCharacter) {
    // The sword character takes three bytes, so 94 + 3 = 97 and padded cuts off its last byte. The
    // reader has to drop the two bytes left over. The full name has no zero byte at its end, so
    // the reader must stop at 96 or run on into the description.
    const std::string full(96, 'a'), split = std::string(94, 'a') + "剑";
    const auto tables = load({{"ItemData_Utf8.dat", itemFile(2, itemRecord(1, full) + itemRecord(2, split))}});
    EXPECT_EQ(tables.items.GetItemByID(1)->name, full);
    EXPECT_EQ(tables.items.GetItemByID(2)->name, std::string(94, 'a'));
}

TEST(ItemTable, ACutFileKeepsItsWholeRecordsWhateverItsCountSays) {
    // With a count of -1 only the file's length can tell how many records there are.
    const std::string file = itemFile(-1, itemRecord(1, "A") + itemRecord(2, "B"));
    // The header ends at 44 and a record takes 2356 bytes, so the first is whole at 2400 and the
    // second at 4756. One byte less loses the record.
    const std::map<size_t, size_t> kept{{0, 0}, {20, 0}, {43, 0}, {2399, 0}, {2400, 1}, {4755, 1}, {4756, 2}};
    for (const auto& [size, count] : kept)
        EXPECT_EQ(load({{"ItemData_Utf8.dat", file.substr(0, size)}}).items.size(), count) << size;
}

TEST(ActorTable, ActorsAndSkillsAreRead) {
    Record actor(2080), skill(1148);
    actor.put(0, words({3, 13})).put(8, padded("Fox", 144)).put(152, 9).put(164, 5).put(172, 4).put(180, 90.5f);
    // The list of missions ends at the -1, so 103 behind it is not read and two remain.
    actor.put(188, 10.f).put(244, words({101, 102, -1, 103})).put(640, words({1, 0, 2, 0})).put(1836, 77);
    actor.put(1840, 170.f).put(1860, 6).put(1892, words({21, 22, 23})).put(1912, 24).put(1920, 25);
    // These fields close the record: 1996 + 32 + 20 + 32 = 2080.
    actor.put(1996, padded("fox", 32) + words({26, 27, 28, 29, 30}) + padded("face", 32));
    skill.put(0, words({25}) + padded("Bite", 96) + padded("Hurts", 768)).put(880, 5).put(896, 0.75f);
    const auto tables = load({
        {"ActorUtf8.dat", tagged(1, "VEL_QUARN_ACTOR_DATA_FILE") + words({2}) + filler(520) + actor.bytes},
        {"qte_Utf8.dat", words({1, 2}) + filler(287) + skill.bytes},
    });

    const SActorData& fox = tables.actors.GetActorAttrib(3);
    EXPECT_TRUE(fox.IsPet() && fox.service == NpcService::Recruiter);
    EXPECT_EQ(fox.name + fox.figureName + fox.portraitName, "Foxfoxface");
    EXPECT_EQ((std::vector{fox.hp, fox.unlockProgress, fox.height}), (std::vector{90.5f, 10.f, 170.f}));
    // Each field has a number of its own, so two fields read in each other's place cannot pass.
    EXPECT_EQ((std::vector{fox.level, fox.occupation, fox.talkTextId, fox.quality, fox.dropTableId, fox.force, fox.mp,
                           fox.skillFigure, fox.skillId, fox.attackKeyFrame, fox.skillKeyFrame, fox.halfWidth,
                           fox.chapter, fox.prestigeCost}),
              (std::vector{5, 4, 77, 6, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
    ASSERT_EQ(fox.missions.size(), 2u);
    EXPECT_TRUE(fox.missions[1].missionId == 102 && fox.missions[1].takesBack() && !fox.missions[1].handsOut());
    // An unknown actor comes back as a reference to a record that does not exist, whereas the
    // skill table below returns a pointer to be checked.
    EXPECT_FALSE(tables.actors.GetActorAttrib(4).exists());

    const SQTESkillData* bite = tables.skills.GetSkill(25);
    ASSERT_TRUE(bite);
    EXPECT_EQ(std::tuple(bite->description, bite->type, bite->hitDelay), std::tuple("Hurts", 5, 0.75f));
}

// Puts a mission together in file order for a given version. Fields here have no fixed offsets,
// since later versions insert words in the middle.
std::string missionRecord(int id, int version) {
    // The bytes appear only in versions newer than old: after(100009, ...) counts from 100010 on.
    const auto after = [version](int old, const std::string& bytes) { return version > old ? bytes : ""; };
    const std::string conditionEnd = after(100011, filler(1)) + after(100012, filler(1));
    std::string packs;
    // Each pack has five ids and then five counts. Pack n starts with id n and count 10 * n, so a
    // value tells which pack it came from: reward count 40 is pack 4 and monster count 70 is pack
    // 7.
    for (int pack = 1; pack <= 8; ++pack)
        packs += words({pack, -1, -1, -1, -1, 10 * pack, 0, 0, 0, 0});
    return words({id, 12, 0, 0}) + after(100010, filler(2)) + filler(24) + padded("Slimes", 192) + filler(96) +
           after(100003, filler(1)) + words({501, 502}) + filler(8) + after(100014, filler(60)) +
           words({-1, 0, 0, 3, 60, -1, 0, 0}) + conditionEnd + filler(8) + conditionEnd + filler(5) + packs +
           after(100001, filler(5)) + words({11, 13, 250, 900, -1, -1}) + after(100009, words({1, 0, 0})) +
           words({234}) + after(100002, filler(5)) + after(100004, words({7})) + after(100005, words({1}) + filler(5)) +
           after(100006, filler(1)) + after(100007, words({1002, 4})) + after(100013, words({1001, 5})) +
           after(100008, words({31, 0, 0, 0, 0, 32, 0, 0, 0, 0})) + after(100015, filler(1)) +
           after(100016, filler(3)) + words({33, 0, 0, 0, 0, 0, 0, 0, 0, 34});
}

TEST(MissionTable, EveryFileVersionIsRead) {
    // The last insertion comes with 100017, so 100018 checks that a newer version keeps that
    // layout.
    for (int version = 100001; version <= 100018; ++version) {
        SCOPED_TRACE(version);
        const auto tables =
            load({{"MissionUsual_Utf8.dat", tagged(version, "QUARN_MISSION_USUAL") + words({2}) +
                                                missionRecord(11, version) + missionRecord(12, version)}});
        const SMissionData_Usual* m = tables.missions.GetDataUsual(12);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->name, "Slimes");
        EXPECT_EQ((std::vector{m->descriptionTextId, m->completionTextId, m->minLevel, m->maxLevel,
                               m->carriedItems.ids[0], m->rewardItems.counts[0], m->requiredItems.ids[0],
                               m->requiredMonsters.counts[0], m->prerequisiteId, m->successorId, m->rewardExp,
                               m->rewardMoney, m->storyId, m->guideMaps[0], m->guideTargets[4]}),
                  (std::vector{501, 502, 3, 60, 3, 40, 6, 70, 11, 13, 250, 900, 234, 33, 34}));
        // From here on each field exists only from some version; before that it must hold its
        // default and not a neighbour's bytes.
        EXPECT_EQ(m->kind == MissionKind::BattleGuide, version >= 100005);
        EXPECT_EQ(m->killMode, version >= 100006 ? 1 : 0);
        EXPECT_EQ(m->handInNpc.id, version >= 100008 ? 1002 : -1);
        // The 32 opens the second group of five in the words added with 100009.
        EXPECT_EQ(m->itemCities[0], version >= 100009 ? 32 : 0);
        EXPECT_EQ(m->noAutoWalk, version >= 100010);
        EXPECT_EQ(m->acceptNpc.city, version >= 100014 ? 5 : 0);
    }
}

TEST(TextTable, BlocksFollowTheIndexInIdOrderAndLongOnesAreCut) {
    // 600 characters of three bytes each make 1800 bytes, more than a text may keep.
    std::string longText;
    for (int i = 0; i < 600; ++i)
        longText += "剑";
    // Each entry is an id, a length in units of three bytes and a zero. The entries are out of
    // order on purpose: the blocks lie by id, so 10 takes the first 6 bytes, 20 the next 1800 and
    // 30 the 3 after that.
    const std::string index =
        tagged(1, "any") + words({5, 30, 1, 0, 10, 2, 0, 20, 600, 0, 40, 0x55555556, 0, 50, 1, 0});
    const auto tables = load({{"TextData_Utf8.shf", index},
                              {"TextData_Utf8.sdf", tagged(1, "") + padded("ten", 6) + longText + "end" + "rest."}});
    EXPECT_EQ(tables.texts.GetData(10)->text, "ten");
    // 1533 bytes are 511 whole characters. The block still takes up its full 1800 bytes, or text
    // 30 would not start at its own place.
    EXPECT_EQ(tables.texts.GetData(20)->text, longText.substr(0, 1533));
    EXPECT_EQ(tables.texts.GetData(30)->text, "end");
    // Three times this length is 2 in 32 bits.
    EXPECT_EQ(tables.texts.GetData(40)->text + tables.texts.GetData(50)->text, "");
}

TEST(CharmTables, HoroscopesOfBothVersionsAndTalismansAreRead) {
    const std::string texts = padded("Star", 96) + padded("Bright", 384);
    // The older version has no level word, and its horoscope counts as level 1.
    for (const auto& [version, level] : {std::pair{10001, std::string()}, {10002, words({6})}}) {
        const auto tables = load({{"HoroscopeData_Utf8.hd", words({version, 1, 4}) + texts + words({1, 9}) + texts +
                                                                words({4, 2}) + level + words({1, 15, 0, 0, 26})}});
        const SHoroscopeData* star = tables.horoscopes.GetHoroscopeDataByLevel(4, 2, level.empty() ? 1 : 6);
        ASSERT_TRUE(star && tables.horoscopes.GetHoroscopeTypeByID(4));
        EXPECT_EQ(std::tuple(star->id, star->valueType, star->value, star->propertyType),
                  std::tuple(9, HoroscopeValueType::Percent, 15, 26));
    }
    // The words after the texts are numbered 1 to 16, so a value names its position. The fields of
    // the two buffs alternate: targets are 7 and 8, turns 9 and 10, up to the values 15 and 16.
    const auto tables =
        load({{"TalismanData_Utf8.td",
               words({1, 5}) + texts + words({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})}});
    const STalismanData* t = tables.talismans.GetTalismanDataByID(5);
    ASSERT_TRUE(t);
    EXPECT_EQ((std::vector{t->typeId, t->level, t->effectValue, t->buffs[1].target, t->buffs[0].turns,
                           t->buffs[0].probability, t->buffs[1].effect, t->buffs[1].value}),
              (std::vector{1, 3, 6, 8, 9, 11, 14, 16}));
}

TEST(SupplyTables, RecipesOfEveryVersionAreReadUpToTheLimit) {
    // Only the record size grows with the version; the fields set below keep their offsets.
    for (const auto& [version, size] : {std::pair{1003, 164}, {1004, 168}, {1005, 176}}) {
        // One recipe more than the 2000 that are kept. Recipe 2000 makes item 5000 + 2000 = 7000
        // and must be found, while 2001 must not.
        std::string file = tagged(version, "COMPOSE_ITEM_DATA_BAG") + words({2001});
        for (int id = 1; id <= 2001; ++id)
            file += Record(size)
                        .put(0, id)
                        .put(100, words({40, 0}))
                        .put(132, 3)
                        .put(148, 800)
                        .put(152, 90.f)
                        .put(156, 5000 + id)
                        .bytes;
        const auto tables = load({{"Compose_Utf8.cps", file}});
        const SComposeItemData* recipe = tables.recipes.GetComposeDataByDestItemID(7000);
        ASSERT_TRUE(recipe) << version;
        EXPECT_EQ(std::tuple(recipe->id, recipe->materialCounts[0], recipe->moneyCost, recipe->successPercent),
                  std::tuple(2000, 3, 800, 90.f));
        // The second slot has material 0 and therefore counts as unused, although its count is
        // filler.
        EXPECT_TRUE(recipe->usesMaterial(0) && !recipe->usesMaterial(1));
        EXPECT_FALSE(tables.recipes.GetComposeDataByID(2001));
    }
}

TEST(SupplyTables, ShopsDropsSuitsAndStoriesAreRead) {
    // Each file starts with a record of filler as long as the real one, such as 169 words for 676
    // bytes. Array offsets are written out as start + size * index: shop entry 22 lies at 4 + 8 *
    // 22 = 180, and suit property 15 is properties[3][3] in rows of four.
    const auto tables = load({
        {"NPCTrade_Utf8.ntd", tagged(1, "QUARN_NPC_TRADE_DATA_LIB") + words({2}) + filler(169) +
                                  Record(676).put(0, 1003).put(4 + 8 * 22, words({40, 75})).bytes},
        {"FallItemData_UTF8.dat", words({2}) + filler(17) + Record(68).put(0, 6).put(64, 832).bytes},
        {"equipsuit_Utf8.esd", words({1, 1008, 2}) + filler(253) + Record(1012).put(0, 2).put(116 + 56 * 15, 55).bytes},
        {"DialogueScenesUTF8.dat",
         tagged(1, "VEL_QUARN_DIALOGUE_DATA_FILE") + words({2}) + filler(139) +
             Record(556).put(0, 234).put(148, words({3, 235, 0, 1001, -1, 1})).put(456, words({70, 71})).bytes},
    });
    EXPECT_EQ(tables.shops.GetTradeData(1003)->entries[22].price, 75);
    EXPECT_EQ(tables.drops.GetDropDataByID(6)->itemIds[14], 832);
    EXPECT_EQ(tables.suits.GetData(2)->properties[3][3].type, 55);
    const SDialogueScenesData* scene = tables.stories.GetDialogueScenesData(234);
    // The speakers end at the -1, so the scene has two lines, paired with texts 70 and 71.
    ASSERT_EQ(scene->lines.size(), 2u);
    EXPECT_EQ(std::tuple(scene->kind, scene->nextSceneId, scene->lines[1].speaker, scene->lines[1].textId),
              std::tuple(DialogueKind::Continuation, 235, 1001, 71));
}

TEST(PetCombinations, TheLargestThenTheHighestRankedThenTheLastMatchWins) {
    // Each head gives an id, the number of pets, a rank and up to four pets. Number 6 claims 900
    // pets, and the reader has to hold that to the four there are.
    std::string file = tagged(1, "VEL_QUARN_PETCOMBINA_DATA_FILE") + words({6});
    for (const std::string& head :
         {words({1, 2, 5, 7, 3, -1, -1}), words({2, 2, 5, 7, 9, -1, -1}), words({3, 2, 4, 7, 11, -1, -1}),
          words({4, 1, 9, 7, -1, -1, -1}), words({5, 3, 0, 3, 7, 20, -1}), words({6, 900, 0, 33, 32, 31, 30})})
        file += head + words({1, 9, 0, 10, 200, 0}) + padded("Duo", 144) + padded("", 768);
    const CPetCombinationLib table = load({{"PetCombinationUTF8.dat", file}}).petCombinations;

    // Pets 3, 7 and 9 fit both 1 and 2 at rank 5, and the later one wins. With 11 in place of 9,
    // number 1 beats 3 by rank 5 to 4. Number 5 has rank 0 but three pets, so size goes first. A
    // -1 ends the line-up, which is why the 20 behind it does not complete number 5.
    const std::map<std::vector<int>, int> best{{{3, 7}, 1}, {{3, 7, 9}, 2}, {{11, 7, 3}, 1},     {{20, 9, 7, 3}, 5},
                                               {{7}, -1},   {{}, -1},       {{3, 7, -1, 20}, 1}, {{30, 31, 32, 33}, 6}};
    for (const auto& [pets, id] : best)
        EXPECT_EQ(table.GetPetCombinationByCurLineupInfo(pets), id) << testing::PrintToString(pets);
    // Ids are looked up by their low 16 bits: 65537 is 65536 + 1 and finds number 1.
    EXPECT_THAT(table.GetPetCombinationData(65537)->pets, ElementsAre(7, 3));
    EXPECT_EQ(table.GetPetCombinationData(1)->bonuses[1].amount, 200);
    // Number 5 also contains pet 7, but the list for a pet stops at four.
    EXPECT_THAT(table.GetLibIDForCombinationByLibID(7)->combinationIds, ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(table.GetLibIDForCombinationByLibID(8));
}

TEST(DataTools, BadTablesAreLoggedByNameWhileTheRestLoadOnce) {
    const support::TempDir folder;
    // The record itself is whole; it is the tag that makes the reader reject the file, so item 1
    // must not turn up.
    folder.write("data/ItemData_Utf8.dat", tagged(1, "OTHER") + words({1, 1}) + itemRecord(1, "A"));
    folder.write("data/FallItemData_UTF8.dat", words({1, 6}) + filler(16));
    // The capture has to start before the load, whose messages are checked below.
    const support::LogCapture log;
    // An object of its own, so the shared tables of DataTools::getInstance stay as they are.
    DataTools data;
    data.loadAllData(DesignTables::folder(folder.path()));

    EXPECT_THAT(log.lines(), testing::Contains(HasSubstr("ItemData_Utf8.dat is damaged")));
    EXPECT_THAT(log.lines(), testing::Contains(HasSubstr("ActorUtf8.dat is missing")));
    EXPECT_FALSE(data.getItemDataById(1));
    EXPECT_TRUE(data.getDropItemData(6));

    // A second load that read the files again would log the missing ones once more, so an
    // unchanged number of lines shows that it did nothing.
    const size_t lines = log.lines().size();
    data.loadAllData(DesignTables::folder(folder.path()));
    EXPECT_EQ(log.lines().size(), lines);
}

} // namespace
} // namespace game
