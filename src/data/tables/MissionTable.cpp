/*
 * Decodes missions from a file whose record length depends on its version. Load reads the version
 * and the tag, then builds a new reader for each record, which runs through the record's sections
 * in file order. Fields that the version lacks are not read and keep their defaults, so no value
 * carries over from one mission to the next.
 */
#include "data/tables/MissionTable.h"

#include "data/tables/TableReader.h"

namespace game {
namespace {

/// The file grew over seventeen versions; each field is there from the version that brought it.
class MissionReader {
public:
    MissionReader(TableReader& in, uint32_t version) : m_in(in), m_version(version) {}

    SMissionData_Usual read() {
        readTexts();
        readConditions();
        readPacks();
        readChain();
        readGuide();
        // Moves the mission out, so a reader serves for one record only.
        return std::move(m_mission);
    }

private:
    bool since(uint32_t version) const { return m_version >= version; }
    // Words that the version lacks must not be skipped, or the reader would run into the next
    // field.
    void skipSince(uint32_t version, int words) { m_in.skipWords(since(version) ? words : 0); }

    void readTexts() {
        m_mission.id = m_in.i32();
        m_in.skipWords(3);
        skipSince(100011, 2);
        m_in.skipBytes(96);
        m_mission.name = m_in.text(192);
        m_in.skipBytes(384);
        skipSince(100004, 1);
        m_mission.descriptionTextId = m_in.i32();
        m_mission.completionTextId = m_in.i32();
        m_in.skipWords(8);
        skipSince(100015, 60);
    }

    void readConditions() {
        // Each true comparison adds 1: a condition takes 8 words in version 100011, 9 in 100012
        // and 10 from 100013 on.
        const int conditionWords = 8 + since(100012) + since(100013);
        m_in.skipWords(3);
        m_mission.minLevel = m_in.i32();
        m_mission.maxLevel = m_in.i32();
        // Five words of the first condition are already consumed, three skipped and two read; this
        // passes the remainder.
        m_in.skipWords(conditionWords - 5);
        m_in.skipWords(conditionWords + 5); // The second condition and the failure condition.
    }

    void readPacks() {
        std::array<SItemPackData, 8> packs;
        // All eight packs are read to keep the position, each as five ids followed by five counts,
        // though only four of them are kept.
        for (SItemPackData& pack : packs) {
            m_in.fill(pack.ids);
            m_in.fill(pack.counts);
        }
        m_mission.carriedItems = packs[2];
        m_mission.rewardItems = packs[3];
        m_mission.requiredItems = packs[5];
        m_mission.requiredMonsters = packs[6];
        skipSince(100002, 5);
    }

    void readChain() {
        m_mission.prerequisiteId = m_in.i32();
        m_mission.successorId = m_in.i32();
        m_mission.rewardExp = m_in.i32();
        m_mission.rewardMoney = m_in.i32();
        m_in.skipWords(2);
        if (since(100010)) {
            m_mission.noAutoWalk = m_in.i32() != 0;
            m_in.skipWords(2);
        }
        m_mission.storyId = m_in.i32();
        skipSince(100003, 5);
        // Without this field the kind stays None.
        if (since(100005))
            m_mission.kind = MissionKind{m_in.i32()};
        if (since(100006)) {
            m_mission.killMode = m_in.i32();
            m_in.skipWords(5);
        }
    }

    void readGuide() {
        skipSince(100007, 1);
        // The id comes before the city, and the braces keep the two reads in that order.
        if (since(100008))
            m_mission.handInNpc = {m_in.i32(), m_in.i32()};
        // Tested after the hand-in NPC although its version is later: the tests follow the order
        // of the fields in the file, not that of the versions.
        if (since(100014))
            m_mission.acceptNpc = {m_in.i32(), m_in.i32()};
        if (since(100009)) {
            m_in.fill(m_mission.monsterCities);
            m_in.fill(m_mission.itemCities);
        }
        skipSince(100016, 1);
        skipSince(100017, 3);
        // Present in every version, so read without a test.
        m_in.fill(m_mission.guideMaps);
        m_in.fill(m_mission.guideTargets);
    }

    TableReader& m_in;
    uint32_t m_version;
    SMissionData_Usual m_mission;
};

} // namespace

void CMissionDataMng::Load(TableReader& in) {
    const uint32_t version = in.u32();
    in.expectTag("QUARN_MISSION_USUAL");
    addAll(in, [&](TableReader&) { return MissionReader(in, version).read(); });
}

} // namespace game
