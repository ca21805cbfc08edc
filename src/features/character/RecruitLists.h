// Which pets the recruit screen offers, on which page, and which of them are still locked.
#pragma once

#include "features/character/RecruitController.h"
#include "protocol/records/StageRecords.h"

#include <span>
#include <string>
#include <vector>

namespace game {

struct SRecruitInfo {
    PetAdoptMode mode = PetAdoptMode::Recruit;
    int libId = 0;
    std::string name;
    int occupation = 0;
    int quality = 0;
    /// A folder under "role/battle/".
    std::string figureName;
    /// For a pet that rejoins these are the values it left with.
    int level = 0, hp = 0, force = 0, skillFigure = 0, mp = 0;
    int skillId = 0;
    std::string skillName, skillDescription;
    uint32_t prestigeCost = 0;
    /// The city from which the pet is offered.
    int unlockScene = 0;
    /// Shown, but not to be recruited until that city's last map is cleared.
    bool locked = false;
};

struct RecruitLists {
    /// From the design tables, the player's pets, those that may rejoin, and the progress through the campaign.
    static RecruitLists initPetList(std::span<const protocol::StageProgress> progress);

    /// By the city that offers them.
    std::vector<SRecruitInfo> general;
    /// Pets that were won, not recruited, and have been dismissed.
    std::vector<SRecruitInfo> special;
};

} // namespace game
