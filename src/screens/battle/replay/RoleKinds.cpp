/*
 * Turns a battle record into a Role from two halves: a figure loaded by its path, and a RoleDefine
 * with its measures. Heroes take both from a table by sex and occupation, while creatures take
 * theirs from the actor data behind the record's actorId, with fixed defaults for some gaps.
 * makeRole joins the halves and gives null when there is no figure, so the create functions can
 * hand on a failed load without testing for it.
 */
#include "screens/battle/replay/RoleKinds.h"

#include "app/text/Text.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"

namespace game {

using protocol::SBatlleRole;

namespace {

constexpr int kMystic = 1, kSage = 4;

struct HeroFigure {
    int sex, occupation;
    std::string_view path;
    int height, attackKeyFrame, skillKeyFrame;
};

/// The last also serves for a hero who fits none.
constexpr HeroFigure kHeroFigures[] = {
    {0, 0, "role/battle/role_school3_onbattle", 130, 7, 7}, {0, 1, "role/battle/role_school5_onbattle", 130, 5, 5},
    {0, 2, "role/battle/role_school1_onbattle", 140, 8, 8}, {1, 0, "role/battle/role_school4_onbattle", 135, 5, 5},
    {1, 1, "role/battle/role_school6_onbattle", 130, 5, 8}, {1, 2, "role/battle/role_school2_onbattle", 120, 8, 8},
};

struct BossFigure {
    std::string_view path;
    int height;
};

/// By the boss's kind; the last is also the default.
constexpr BossFigure kBossFigures[] = {
    {"boss/role_119_battle", 220}, {"boss/role_120_battle", 170}, {"boss/role_121_battle", 0}};

// Looks at the record's occupation, which for the own hero is not the source of the define's
// occupation.
bool fightsFromSeat(const SBatlleRole& record) {
    return record.occupation == kMystic || record.occupation == kSage;
}

// Only a boss passes its full hp; for the other kinds it stays 0.
Ptr<Role> makeRole(Ptr<SkeletalFigure> figure, RoleDefine define, const SBatlleRole& record, int fullHp = 0) {
    if (!figure)
        return nullptr;
    return make<Role>(figure, std::move(define), record.seat, FighterState::atStart(record.hp, record.anger, fullHp));
}

Ptr<Role> makeHero(const SBatlleRole& record, int sex, int occupation, std::string name) {
    const HeroFigure* hero = std::ranges::find_if(
        kHeroFigures, [&](const HeroFigure& row) { return row.sex == sex && row.occupation == occupation; });
    auto figure = hero != std::end(kHeroFigures) ? ImageResource::createSpriteX(hero->path) : nullptr;
    // A hero without a row and a picture that cannot be read both end up here. The row is changed
    // along with the figure, so that the height and the key frames belong to the figure that is
    // shown.
    if (!figure) {
        hero = std::end(kHeroFigures) - 1;
        figure = ImageResource::createSpriteX(hero->path);
    }
    // Casting goes by the hero's occupation alone, while attacking also heeds the record's:
    // occupation 0 with a record of 4 attacks from its seat but leaves it to cast.
    return makeRole(figure,
                    {.name = std::move(name),
                     .occupation = occupation,
                     .isPlayer = true,
                     .isMagic = occupation == kMystic || fightsFromSeat(record),
                     .isSkillMagic = occupation == kMystic,
                     .height = hero->height,
                     .halfWidth = 85,
                     .attackKeyFrame = hero->attackKeyFrame,
                     .skillKeyFrame = hero->skillKeyFrame},
                    record);
}

const SActorData& actorOf(const SBatlleRole& record) {
    return DataTools::getInstance().getActorDataById(record.actorId);
}

RoleDefine creatureDefine(const SBatlleRole& record) {
    const SActorData& actor = actorOf(record);
    // The skill may be null, so it is tested before it is asked; a mystic or a sage casts from its
    // seat without it.
    const SQTESkillData* skill = DataTools::getInstance().getSkillDataById(actor.skillId);
    return {.name = actor.name,
            .occupation = actor.occupation,
            .isMagic = fightsFromSeat(record),
            .isSkillMagic = fightsFromSeat(record) || (skill && skill->isCastFromSeat()),
            .height = actor.exists() ? static_cast<int>(actor.height) : 0,
            .halfWidth = actor.halfWidth,
            .attackKeyFrame = actor.attackKeyFrame,
            .skillKeyFrame = actor.skillKeyFrame};
}

Ptr<SkeletalFigure> creatureFigure(const SBatlleRole& record, const std::string& defaultName) {
    // An empty name takes the default, which for a mercenary gives role/battle/chai.
    const std::string& name = actorOf(record).figureName;
    return ImageResource::createSpriteX("role/battle/" + (name.empty() ? defaultName : name));
}

} // namespace

// The record gives the seat, hp and anger and has a say in isMagic, but its sex is not used here.
Ptr<Role> BPlayer::create(const SBatlleRole& record) {
    const SCharacterAttrib& hero = playerState().characterAttrib(kPlayerSlot);
    return makeHero(record, hero.sex, playerState().getMainPlayerOcc(), playerState().getMainPlayerNickName());
}

Ptr<Role> BPlayer::createOpp(const SBatlleRole& record, std::string name) {
    return makeHero(record, record.sex, record.occupation, std::move(name));
}

Ptr<Role> BMercenary::create(const SBatlleRole& record) {
    RoleDefine define = creatureDefine(record);
    // These measures belong to the default figure and replace the actor's. The test is the same
    // one by which creatureFigure picks that figure, so the two have to change together.
    if (actorOf(record).figureName.empty()) {
        define.height = 168;
        define.halfWidth = 97;
        define.attackKeyFrame = define.skillKeyFrame = 8;
    }
    return makeRole(creatureFigure(record, "chai"), define, record);
}

Ptr<Role> BEnemy::create(const SBatlleRole& record) {
    return makeRole(creatureFigure(record, "role_255_battle"), creatureDefine(record), record);
}

Ptr<Role> BEnemy::createBoss(const SBatlleRole& record, const protocol::SWorldBossInfo& boss) {
    const BossFigure& standard = std::end(kBossFigures)[-1];
    // Kinds 0 to 2 have rows of their own; -1 or 3 takes the last.
    const BossFigure& look =
        boss.kind >= 0 && boss.kind < std::ssize(kBossFigures) ? kBossFigures[boss.kind] : standard;
    auto figure = ImageResource::createSpriteX(look.path);
    if (!figure)
        figure = ImageResource::createSpriteX(standard.path);
    RoleDefine define = creatureDefine(record);
    // The table's height counts only for a boss without actor data. Otherwise the actor's height
    // stays, and the name is built from the boss's own.
    if (actorOf(record).exists())
        define.name = text("battleHeroName"_key) + boss.name;
    else
        define.height = look.height;
    return makeRole(figure, define, record, boss.fullHp);
}

} // namespace game
