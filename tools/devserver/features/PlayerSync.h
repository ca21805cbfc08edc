// Telling a client its player's state: all of it at logon, and the parts that change later.
#pragma once

#include "devserver/core/Realm.h"

namespace devserver {

/// The client asks for almost nothing, so it is told everything.
void sendWholeState(Session& session);
/// Money, gold, prestige and experience.
void sendTotals(Session& session);
void sendPet(Session& session, const Pet& pet);
/// The attributes alone, which is what moves the client's fight power.
void sendHeroAttrib(Session& session);
void sendPetAttrib(Session& session, const Pet& pet);
/// All their pages, as a sort leaves them.
void sendBag(Session& session);
void sendWarehouse(Session& session);
/// Every page of what the player sold to the stores.
void sendBuyback(Session& session);
void sendStageProgress(Session& session);
/// Of the line-up.
void sendAttackValue(Session& session);
/// The activities' counters and the opened city.
void sendCounters(Session& session);

/// The attribute records as the client keeps them.
SPlayerAttrib heroAttrib(const World& world, const Player& player);
SDBCommunityAttr petAttrib(const World& world, const Pet& pet);

/// The attributes of the hero, or of the pet, and the fight power.
void sendWearer(Session& session, const Pet* pet);

/// Replace the container and send the grids that differ.
void changeBag(Session& session, std::vector<Grid> bag);
void changeWarehouse(Session& session, std::vector<Grid> warehouse);
/// Marks a mission that is done by using a screen, when the player has it, and tells the client so.
void finishGuidedMission(Session& session, int32_t missionId);
/// The hero and every pet gain it. Sends the level-ups and the totals.
void grantExperience(Session& session, uint32_t amount);

} // namespace devserver
