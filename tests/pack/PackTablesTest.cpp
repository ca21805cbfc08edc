// The generator's table writer and the client's readers share no code, so here each checks the other.
#include "data/tables/DesignTables.h"
#include "support/Folders.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>

namespace game {
namespace {

using Json::Value;

/// A list of records in the content's own shape; `describe(i)` gives entry i, or null for an empty place.
Value listOf(size_t places, auto describe) {
    // Made an array at once, so that a list without entries stays [] and does not become null.
    // Empty places are closed up: 5, null, 7 becomes [5, 7].
    Value list(Json::arrayValue);
    for (size_t i = 0; i < places; ++i)
        if (const Value entry = describe(i); !entry.isNull())
            list.append(entry);
    return list;
}

// The implicit constructor lets one braced list mix numbers, strings, enums and nested values.
// Enums are cast to int, the form they have in the content. Only the key's pointer is kept, so the
// key has to outlive the field, as a literal does.
struct Field {
    template <class T>
    Field(const char* name, const T& read) : key(name) {
        if constexpr (std::is_enum_v<T>)
            value = static_cast<int>(read);
        else
            value = read;
    }

    const char* key;
    Value value;
};

// The result starts as null and turns into an object with its first field, so listOf() never takes
// a filled record for an empty place.
Value record(std::initializer_list<Field> fields) {
    Value result;
    for (const Field& field : fields)
        result[field.key] = field.value;
    return result;
}

/// Compares every field that was read; the content also has fields that only the stand-in server uses.
void expectSame(const Value& read, const Value& written, const std::string& path) {
    // The type of the read value chooses the comparison. The path grows on the way down, as in
    // "items 529.found.city", and names the place of a mismatch.
    if (read.isObject()) {
        // A field that is read but absent from the content is compared with null and fails, except
        // for an empty list, since null also has size 0.
        for (const std::string& key : read.getMemberNames())
            expectSame(read[key], written[key], path + "." + key);
    } else if (read.isArray()) {
        // ASSERT leaves only this call, so the indexing below stays within both lists while the
        // record's other fields are still compared.
        ASSERT_EQ(read.size(), written.size()) << path;
        for (Json::ArrayIndex i = 0; i < read.size(); ++i)
            expectSame(read[i], written[i], path + "[" + std::to_string(i) + "]");
    } else if (read.isNumeric() && written.isNumeric()) {
        // The content may say 5 where the reader holds 5.0, and a float cannot hold 0.1 as closely
        // as a double, so numbers are compared as floats, whatever their type.
        EXPECT_FLOAT_EQ(read.asFloat(), written.asFloat()) << path;
    } else {
        EXPECT_EQ(read, written) << path;
    }
}

// An entry whose type is kNoId is an unused place. Only the first value of each entry is compared.
Value propertiesOf(const auto& group) {
    return listOf(group.size(), [&](size_t i) {
        return group[i].type == kNoId ? Value() : record({{"type", group[i].type}, {"amount", group[i].values[0]}});
    });
}

// Pairs two parallel arrays by index. The id alone decides whether a place is used, and counts
// must be at least as long as ids.
Value countsOf(const auto& ids, const auto& counts) {
    return listOf(ids.size(), [&](size_t i) {
        return ids[i] == kNoId ? Value() : record({{"id", ids[i]}, {"count", counts[i]}});
    });
}

Value goalsOf(const SMissionData_Usual& mission, const SItemPackData& pack, const auto& cities) {
    Value goals = countsOf(pack.ids, pack.counts);
    // countsOf() has closed any gaps, so goal i belongs to place i only if the used places come
    // first in the pack. Kills and collections both read guideMaps and guideTargets from index 0.
    for (Json::ArrayIndex i = 0; i < goals.size(); ++i) {
        goals[i]["city"] = cities[i];
        goals[i]["map"] = mission.guideMaps[i];
        goals[i]["stage"] = mission.guideTargets[i];
    }
    return goals;
}

// clang-format off
Value describe(const SItemData& item) {
    // The keys are the content's names, which can differ from the struct's: resale is
    // baseSalePrice. Only group 0 of the properties is compared. Occupations become the numbers
    // from 0 to 9 that IsInOcc() accepts, so an item for 1 and 3 gives [1, 3].
    return record({{"name", item.name}, {"text", item.description}, {"kind", item.kind}, {"level", item.levelNeeded},
        {"stack", item.stackLimit}, {"slot", item.equipType}, {"upgrade", item.composeDestId}, {"price", item.price},
        {"resale", item.baseSalePrice}, {"quality", item.quality}, {"sellable", item.canSell},
        {"found", record({{"city", item.source.city}, {"map", item.source.map}, {"stage", item.source.stage}})},
        {"properties", propertiesOf(item.properties[0])},
        {"occupations", listOf(10, [&](int i) { return item.IsInOcc(i) ? Value(i) : Value(); })}});
}

Value describe(const SActorData& actor) {
    // Each mission entry is written out, with no check for unused places, so the list must be
    // exactly as long as the content's.
    return record({{"name", actor.name}, {"kind", actor.kind}, {"level", actor.level}, {"quality", actor.quality},
        {"occupation", actor.occupation}, {"skill", actor.skillId}, {"drops", actor.dropTableId}, {"hp", actor.hp},
        {"service", actor.service}, {"textId", actor.talkTextId}, {"attack", actor.force}, {"height", actor.height},
        {"unlock", actor.unlockProgress}, {"prestige", actor.prestigeCost}, {"chapter", actor.chapter},
        {"figure", actor.figureName}, {"portrait", actor.portraitName}, {"halfWidth", actor.halfWidth},
        {"keyFrame", actor.skillKeyFrame}, {"missions", listOf(actor.missions.size(), [&](size_t i) {
            return record({{"id", actor.missions[i].missionId}, {"role", actor.missions[i].role}});
        })}});
}

Value describe(const SQTESkillData& skill) {
    return record({{"name", skill.name}, {"text", skill.description}, {"type", skill.type},
        {"hitDelay", skill.hitDelay}});
}

Value describe(const SMissionData_Usual& mission) {
    return record({{"name", mission.name}, {"kind", mission.kind}, {"offerTextId", mission.descriptionTextId},
        {"doneTextId", mission.completionTextId}, {"minLevel", mission.minLevel}, {"maxLevel", mission.maxLevel},
        {"after", mission.prerequisiteId}, {"next", mission.successorId}, {"story", mission.storyId},
        {"from", record({{"npc", mission.acceptNpc.id}, {"city", mission.acceptNpc.city}})},
        {"to", record({{"npc", mission.handInNpc.id}, {"city", mission.handInNpc.city}})},
        {"kill", goalsOf(mission, mission.requiredMonsters, mission.monsterCities)},
        {"collect", goalsOf(mission, mission.requiredItems, mission.itemCities)},
        {"items", countsOf(mission.rewardItems.ids, mission.rewardItems.counts)},
        {"exp", mission.rewardExp}, {"money", mission.rewardMoney}});
}

Value describe(const SStringData& entry) { return record({{"text", entry.text}}); }

Value describe(const SHoroscopeData& sign) {
    return record({{"name", sign.name}, {"text", sign.description}, {"type", sign.typeId}, {"quality", sign.quality},
        {"level", sign.level}, {"percent", sign.valueType == HoroscopeValueType::Percent}, {"value", sign.value},
        {"property", sign.propertyType}});
}

Value describe(const STalismanData& charm) {
    // Only the first buff is compared, and its three values stand beside the other fields, not in
    // a list of their own.
    return record({{"name", charm.name}, {"text", charm.description}, {"type", charm.typeId}, {"level", charm.level},
        {"quality", charm.quality}, {"target", charm.effectTarget}, {"effect", charm.effectId},
        {"value", charm.effectValue}, {"buff", charm.buffs[0].effect}, {"turns", charm.buffs[0].turns},
        {"chance", charm.buffs[0].probability}});
}

Value describe(const SComposeItemData& recipe) {
    return record({{"name", recipe.name}, {"makes", recipe.destItemId}, {"money", recipe.moneyCost},
        {"success", recipe.successPercent}, {"needs", countsOf(recipe.materialIds, recipe.materialCounts)}});
}

Value describe(const SEquipSuitData& suit) {
    // A bonus whose first property is unused is left out altogether. propertiesOf() alone would
    // give an empty list, which listOf() keeps because it is not null.
    return record({{"name", suit.name}, {"bonuses", listOf(suit.properties.size(), [&](size_t i) {
        return suit.properties[i][0].type == kNoId ? Value() : propertiesOf(suit.properties[i]);
    })}});
}

Value describe(const SNPCTradeData& shop) {
    // The inner list is never null, so a page without goods stays as [] and the outer list has
    // kPages entries.
    return record({{"pages", listOf(shop.kPages, [&](size_t page) {
        return listOf(shop.kEntriesPerPage, [&](size_t i) {
            // Entries lie in one flat array, page after page: with 8 to a page, entry 2 of page 1
            // would be at 1 * 8 + 2 = 10.
            const TradeEntry& entry = shop.entries[page * shop.kEntriesPerPage + i];
            return entry.itemId == kNoId ? Value() : record({{"id", entry.itemId}, {"price", entry.price}});
        });
    })}});
}

Value describe(const SDialogueScenesData& story) {
    return record({{"title", story.title}, {"kind", story.kind}, {"next", story.nextSceneId},
        {"lines", listOf(story.lines.size(), [&](size_t i) {
            return record({{"speaker", story.lines[i].speaker}, {"textId", story.lines[i].textId}});
        })}});
}

Value describe(const SDropItemData& drop) {
    return record({{"items", listOf(drop.itemIds.size(), [&](size_t i) {
        return drop.itemIds[i] == kNoId ? Value() : record({{"id", drop.itemIds[i]}});
    })}});
}

Value describe(const SPetCombinationData& band) {
    return record({{"name", band.name}, {"text", band.description}, {"rank", band.rank},
        {"pets", listOf(band.pets.size(), [&](size_t i) { return Value(band.pets[i]); })},
        {"bonuses", listOf(band.bonuses.size(), [&](size_t i) {
            // Here type 0 marks an unused place, and not kNoId as in the lists above.
            const auto [type, amount] = band.bonuses[i];
            return type == 0 ? Value() : record({{"type", type}, {"amount", amount}});
        })}});
}
// clang-format on

class PackTables : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no test works on tables that did
    // not load.
    void SetUp() override {
        ASSERT_TRUE(m_tables.load(DesignTables::folder(support::assetsDir())));
        std::ifstream(support::assetsDir() / "../pack_tests/design.json") >> m_design;
    }

    // find(id) has to give a pointer to the record, or null if there is none. The record's type
    // then picks the describe() overload.
    void expectTable(const std::string& name, size_t size, auto find) {
        // A name that the content lacks gives null, whose size is 0, and would agree with an empty
        // table if this were not ruled out first.
        ASSERT_GT(size, 0U) << name;
        // The loop below walks the content only, so a surplus record in the table shows up just in
        // this count.
        EXPECT_EQ(size, m_design[name].size()) << name;
        for (const Value& written : m_design[name]) {
            const std::string path = name + " " + written["id"].asString();
            const auto* read = find(written["id"].asInt());
            ASSERT_NE(read, nullptr) << path;
            expectSame(describe(*read), written, path);
        }
    }

    void expectTable(const std::string& name, const auto& table) {
        expectTable(name, table.size(), [&](int id) { return table.find(id); });
    }

    DesignTables m_tables;
    Value m_design;
};

TEST_F(PackTables, EveryRecordReadsBackAsTheContentGivesIt) {
    expectTable("items", m_tables.items);
    expectTable("actors", m_tables.actors);
    expectTable("skills", m_tables.skills);
    expectTable("missions", m_tables.missions);
    expectTable("texts", m_tables.texts);
    expectTable("horoscopes", m_tables.horoscopes);
    // This table finds its records through a method of another name, so the look-up is passed in.
    expectTable("recipes", m_tables.recipes.size(), [&](int id) { return m_tables.recipes.GetComposeDataByID(id); });
    expectTable("suits", m_tables.suits);
    expectTable("shops", m_tables.shops);
    expectTable("stories", m_tables.stories);
    expectTable("drops", m_tables.drops);
    expectTable("combinations", m_tables.petCombinations);
    expectTable("talismans", m_tables.talismans);
}

TEST_F(PackTables, TheIdsThatTheClientNamesHaveRecords) {
    // Both ends of a range are included: {529, 533} checks five ids and {691, 691} one. EXPECT
    // goes on after a miss, so one run names every missing id.
    const auto expectAll = [](const auto& table, std::initializer_list<std::pair<int, int>> ranges) {
        for (const auto& [first, last] : ranges)
            for (int id = first; id <= last; ++id)
                EXPECT_NE(table.find(id), nullptr) << id;
    };
    expectAll(m_tables.items, {{529, 533}, {546, 597}, {676, 684}, {691, 691}, {772, 780}, {832, 832}, {834, 835}});
    expectAll(m_tables.items, {{153, 212}, {898, 900}, {905, 905}, {907, 911}, {965, 965}});
    expectAll(m_tables.actors, {{12, 12}, {15, 16}, {18, 19}, {180, 180}, {255, 255}});
    expectAll(m_tables.missions, {{120621, 120621}, {120630, 120630}, {120639, 120640}});
    expectAll(m_tables.stories, {{234, 234}, {324, 327}});
    expectAll(m_tables.texts, {{11733, 11742}, {11943, 11954}, {12558, 12567}, {13062, 13062}});
    expectAll(m_tables.drops, {{154, 158}});
    expectAll(m_tables.horoscopes, {{301, 302}});
}

} // namespace
} // namespace game
