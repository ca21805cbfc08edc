// The heroes on a city map and their pets: the player's own, and as many others as the settings allow.
#pragma once

#include "screens/city/persons/PetFollow.h"
#include "screens/city/persons/Player.h"

namespace game {

struct MsgRspObject_SHOWFOLLOWPET;

/// Follows the server's notices of who comes, who leaves and whose pet is out.
class Crowd {
public:
    /// The figures become children of `layer`, on a map `mapWidth` wide.
    Crowd(Node& layer, float mapWidth);

    /// Null until it is set.
    Player* mainPlayer() const { return m_own.player.get(); }
    void setMainPlayer(Ptr<Player> player);

    // Each is null when there is none on the map.
    Player* GetPlayer(int dbId) const;
    PetFollow* GetPetFollow(int ownerDbId) const;
    /// Without the player's own hero.
    int GetCurrentPlayerCount() const { return static_cast<int>(m_others.size()); }

    /// Fills the free places from the persons that the server has told of.
    void ReloadAllPlayer();
    /// Removes everyone but the player's own hero and pet.
    void CleanAllPlayer() { removeFirst(GetCurrentPlayerCount()); }
    void PetFollowMove(int ownerDbId, Vec2 ownersGoal) const;
    /// One step for everyone who walks.
    void updatePlayerPosition();

private:
    struct Party {
        Ptr<Player> player;
        Ptr<PetFollow> pet;

        void leave() const;
    };

    const Party* find(int dbId) const;
    void AddPlayerWithCheck(const PersonInfo& person, int limit);
    void RemovePerson(int dbId);
    void removeFirst(int count);
    void UpdatePlayerWithSettings();
    Party join(Ptr<Player> player, int petActorId);
    void setPet(Party& party, int petActorId);
    void showFollowPet(const MsgRspObject_SHOWFOLLOWPET& notice);

    Node& m_layer;
    float m_mapWidth;
    Party m_own;
    /// In the order they came.
    std::vector<Party> m_others;
    std::vector<Subscription> m_notices;
};

} // namespace game
