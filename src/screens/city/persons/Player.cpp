#include "screens/city/persons/Player.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "ui/Builders.h"
#include "ui/figure/SkeletalFigure.h"
#include "ui/images/Pictures.h"

namespace game {

namespace {

constexpr uint32_t kHighestVipLevel = 12;

} // namespace

Ptr<Player> Player::create(int school, int sex) {
    auto player = make<Player>(school, sex);
    return player->getCurFigure() ? player : nullptr;
}

Player::Player(int school, int sex) : Walker(HeroLook::standIn().width, HeroLook::standIn().headNameHeight) {
    const HeroLook* look = HeroLook::of(school, sex);
    if (look)
        m_figureWidth = look->width;
    // The look's head height is taken only if its figure loads, so that the height fits the figure
    // shown.
    if (look && initFigure(look->figure))
        m_headNameHeight = look->headNameHeight;
    else
        initFigure(HeroLook::standIn().figure);
    addShadow();
}

void Player::setSpriteState(State state) {
    // An animation starts only on a change, as the same state again would restart it. The check
    // has to come before the base class stores the new state.
    if (state != getSpriteState())
        getCurFigure()->playActionWithIndex(static_cast<int>(state), SkeletalFigure::kEndless);
    Walker::setSpriteState(state);
}

void Player::setEntry(Vec2 point, Size mapSize) {
    // The entry's y counts down from the top of the map: 200 on a map 640 high becomes 440. A hero
    // who enters right of the middle faces left, into the map.
    setPosition({point.x, mapSize.height - point.y});
    setDirection(point.x > mapSize.width / 2 ? kLeft : kRight);
}

void Player::setVIPSymbol(uint32_t level) {
    // Level 0 and levels above 12 get no mark.
    if (level >= 1 && level <= kHighestVipLevel)
        showVipMark(level, 2);
}

void Player::setVIPSymbol() {
    listen(notify::kUpdateVipSymbolAtPlayerHead, [this] { updateVIPSymbol(); });
    updateVIPSymbol();
}

void Player::updateVIPSymbol() {
    // The old mark is removed in any case, so an expired or lost VIP status leaves none.
    if (const auto old = std::exchange(m_vipMark, nullptr))
        old->removeFromParent();
    if (playerState().vip.level >= 1 && !playerState().isVipOutOfTime())
        showVipMark(playerState().vip.level, 4);
}

void Player::showVipMark(uint32_t level, float numberGap) {
    // Two digits need twice the room. For level 12 and a name 80 wide, the label ends at -40 - 20
    // = -60.
    const float numberRoom = level > 9 ? 20 : 10;
    m_vipMark = place(ui::anchored(ui::sprite("vip_player_head_label.png"), anchor::kRight),
                      {-headNameWidth() / 2 - numberRoom, headNameHeight()}, 4);
    m_vipMark->place(CommonMethods::consistSpicifiedNumber("vip_level_%d.png", level),
                     m_vipMark->contentSize().at(anchor::kRight) + Vec2(numberGap, 0));
}

Ptr<Player> ImageResource::createPlayer(const PersonInfo& person) {
    auto player = Player::create(person.occupation, person.sex);
    if (!player)
        return nullptr;
    player->dbId = person.dbId;
    // The name comes before the VIP mark, which is placed by its width.
    player->setHeadName(person.nickname, false);
    player->setPosition({person.x, person.displayY});
    player->setVIPSymbol(person.vipLevel);
    return player;
}

} // namespace game
