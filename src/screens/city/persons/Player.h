// A hero on a map, the player's own or another's, with the VIP mark beside the name.
#pragma once

#include "data/Records.h"
#include "screens/city/persons/Walker.h"
#include "ui/figure/HeroLook.h"

namespace game {

class Player final : public Walker {
public:
    /// An unknown pair, or one whose figure is missing, gets a stand-in figure. Null when that is missing too.
    static Ptr<Player> create(int school, int sex);

    Player(int school, int sex);

    int dbId = 0;

    using Walker::setHeadName;
    void setSpriteState(State state) override;
    /// Places the hero at a point whose y counts from the top, facing the middle of the map.
    void setEntry(Vec2 point, Size mapSize);

    // Both come after the head name.
    /// For another player.
    void setVIPSymbol(uint32_t level);
    /// For the player's own hero; the mark follows the VIP record from then on.
    void setVIPSymbol();

private:
    void updateVIPSymbol();
    void showVipMark(uint32_t level, float numberGap);

    Ptr<Sprite> m_vipMark;
};

namespace ImageResource {
/// Another player, named and in place.
Ptr<Player> createPlayer(const PersonInfo& person);
} // namespace ImageResource

} // namespace game
