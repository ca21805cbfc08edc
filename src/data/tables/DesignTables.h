// The thirteen design tables, read from any source of files. docs/tables.md describes the files.
#pragma once

#include "data/tables/ActorTable.h"
#include "data/tables/CharmTables.h"
#include "data/tables/ItemTable.h"
#include "data/tables/MissionTable.h"
#include "data/tables/PetCombinationTable.h"
#include "data/tables/StoryTables.h"
#include "data/tables/SupplyTables.h"

#include <functional>
#include <optional>

namespace game {

struct DesignTables {
    /// Gives the bytes of a file such as "data/ActorUtf8.dat", or nothing when it is missing.
    using FileSource = std::function<std::optional<std::string>(const std::string& path)>;

    /// The files under a folder that holds "data/".
    static FileSource folder(const std::string& root);

    /// Reads what it can. A missing or damaged file is logged by name and makes the result false.
    bool load(const FileSource& files);

    CItemDataLib items;
    CActorLib actors;
    CQTESkillMng skills;
    CMissionDataMng missions;
    CStringTableMng texts;
    CHoroscopeDataLib horoscopes;
    CComposeDataMng recipes;
    CEquipSuitDataMng suits;
    CTradeDataLib shops;
    CDialogueScenesLib stories;
    CDropItemDataMng drops;
    CPetCombinationLib petCombinations;
    CTalismanDataLib talismans;
};

} // namespace game
