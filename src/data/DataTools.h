// The game's one copy of the design tables, and the lookups by id that everything else uses.
#pragma once

#include "data/tables/DesignTables.h"

#include <string_view>

namespace game {

/// A lookup gives null for an unknown id unless it says otherwise. Records live as long as the process.
class DataTools {
public:
    static DataTools& getInstance();

    /// Reads the tables through the resource lookup. Only the first load of a process does anything.
    void loadAllData();
    void loadAllData(const DesignTables::FileSource& files);
    /// Takes tables made elsewhere. No record of the old ones may be in use.
    void install(DesignTables tables);

    const DesignTables& tables() const { return m_tables; }

    const SItemData* getItemDataById(int id) const { return m_tables.items.GetItemByID(id); }
    /// A cleared record for an unknown id: see SActorData::exists().
    const SActorData& getActorDataById(int id) const { return m_tables.actors.GetActorAttrib(id); }
    const SQTESkillData* getSkillDataById(int id) const { return m_tables.skills.GetSkill(id); }
    const SMissionData_Usual* getMissionDataById(int id) const { return m_tables.missions.GetDataUsual(id); }
    /// Empty for an unknown id.
    const std::string& getStringById(int id) const;
    const SHoroscopeData* getHoroscopeDataById(int id) const { return m_tables.horoscopes.GetHoroscopeDataByID(id); }
    const SNPCTradeData* getTradeData(int npcId) const { return m_tables.shops.GetTradeData(npcId); }
    const SDialogueScenesData* getStoryData(int id) const { return m_tables.stories.GetDialogueScenesData(id); }
    const SDropItemData* getDropItemData(int id) const { return m_tables.drops.GetDropDataByID(id); }

    /// The id of the best combination of these pets, or kNoId.
    int getCombinationData(std::span<const int> libIds) const {
        return m_tables.petCombinations.GetPetCombinationByCurLineupInfo(libIds);
    }
    const SPetCombinationData* getCombinationDataById(int id) const {
        return m_tables.petCombinations.GetPetCombinationData(id);
    }
    const SLibIDForCombination* getLineupById(int libId) const {
        return m_tables.petCombinations.GetLibIDForCombinationByLibID(libId);
    }

    /// The name of this device's guest account.
    static std::string getMd5uuid();
    static bool isMd5UUID(std::string_view name) { return name == getMd5uuid(); }

private:
    DesignTables m_tables;
    bool m_loaded = false;
};

} // namespace game
