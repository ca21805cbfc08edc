/*
 * Merges horoscope grids, raises their levels and builds the notices that show them to the client.
 * A drop runs through dropOnto, which either moves the item into an empty grid or turns it into
 * experience that swallow spends on the target's levels; composeAll repeats this over the bag.
 * These changing functions write straight into the grids they are given and send nothing, so their
 * caller has to send the notices afterwards. The stored worn grids are not sent as they are:
 * shownWorn first works out from the wearer's level which of them are open.
 */
#include "devserver/features/horoscope/Horoscopes.h"

#include "data/rules/CharmRules.h"
#include "devserver/features/Characters.h"
#include "protocol/community/HoroscopeMessages.h"

namespace devserver {
namespace {

using game::SHoroscopeData;

constexpr uint32_t kStardustExperience = 300;

// Keeps `opened`, since a bag grid that lost it would fail the tests in openBagGrid and composeAll
// and could not be used again.
HoroscopeGrid emptied(const HoroscopeGrid& grid) {
    return {.itemId = kNoItem, .experience = 0, .opened = grid.opened, .locked = 0};
}

// The experience item is worth a flat 300 and is tested before the table lookup; an id that the
// table lacks is worth 0.
uint32_t experienceOf(const World& world, const HoroscopeGrid& eaten) {
    if (eaten.itemId == SHoroscopeData::kExperienceId)
        return kStardustExperience;
    const SHoroscopeData* horoscope = world.tables.horoscopes.find(eaten.itemId);
    if (!horoscope)
        return 0;
    const int64_t experience =
        game::CharmRules::refiningExperience(horoscope->quality, horoscope->level, eaten.experience);
    // A negative value has to be cut to 0 before the cast, or it would become a huge unsigned
    // gain.
    return static_cast<uint32_t>(std::max<int64_t>(experience, 0));
}

bool canGrow(const SHoroscopeData* horoscope) {
    return horoscope && horoscope->id != SHoroscopeData::kExperienceId && horoscope->id != SHoroscopeData::kPiecesId &&
           horoscope->level < game::CharmRules::kMaxLevel;
}

/// The experience carries over from level to level, and none is kept at the full level.
void swallow(const World& world, HoroscopeGrid& eater, const SHoroscopeData& horoscope, uint32_t gain) {
    uint32_t experience = eater.experience + gain;
    const SHoroscopeData* reached = &horoscope;
    // One gain can pass several levels. If the next two levels needed 100 and 200, a total of 350
    // would pass both and leave 50 towards the third.
    while (reached->level < game::CharmRules::kMaxLevel) {
        const auto need =
            static_cast<uint32_t>(game::CharmRules::horoscopeExperience(reached->quality, reached->level + 1));
        const SHoroscopeData* next =
            world.tables.horoscopes.GetHoroscopeDataByLevel(reached->typeId, reached->quality, reached->level + 1);
        // A need of 0 stops the climb too, as it would otherwise raise the level for nothing;
        // without a next row the experience simply stays.
        if (need == 0 || experience < need || !next)
            break;
        experience -= need;
        reached = next;
    }
    // Each level is a table row with its own id, so levelling up means changing the grid's item
    // id.
    eater.itemId = reached->id;
    eater.experience = reached->level >= game::CharmRules::kMaxLevel ? 0 : experience;
}

// Quality weighs more than level while levels stay below 100: quality 3 at level 7 ranks 307,
// above quality 2 at level 10 with 210. What cannot grow ranks -1.
int rankOf(const World& world, const HoroscopeGrid& grid) {
    const SHoroscopeData* horoscope = world.tables.horoscopes.find(grid.itemId);
    return canGrow(horoscope) ? horoscope->quality * 100 + horoscope->level : -1;
}

} // namespace

// The index is checked before the slot's level is looked up, and `worn` first of all, because
// wearerOf gives an empty Wearer for an unknown pet.
HoroscopeGrid* Wearer::slot(int32_t index) const {
    if (!worn || index < 0 || static_cast<size_t>(index) >= worn->size() ||
        level < static_cast<uint32_t>(game::CharmRules::horoscopeSlotLevel(index)))
        return nullptr;
    return &(*worn)[static_cast<size_t>(index)];
}

Wearer wearerOf(Player& player, int32_t petDbId) {
    if (petDbId == 0)
        return {&player.horoscopes.worn, player.level, 0};
    const Pet* pet = findPet(player, petDbId);
    if (!pet)
        return {};
    std::vector<PetHoroscopes>& pets = player.horoscopes.pets;
    // A pet gets its record the first time it is asked for. The insertion may move the vector's
    // elements, so a Wearer taken earlier for another pet must not be used after this.
    auto found = std::ranges::find(pets, petDbId, &PetHoroscopes::petDbId);
    if (found == pets.end())
        found = pets.insert(pets.end(), {petDbId, {}});
    return {&found->worn, pet->level, petDbId};
}

// An open grid without an item is returned as well; dropOnto is what refuses an empty dragged
// grid.
HoroscopeGrid* openBagGrid(Player& player, int32_t index) {
    auto& bag = player.horoscopes.bag;
    if (index < 0 || static_cast<size_t>(index) >= bag.size() || bag[static_cast<size_t>(index)].opened != 1)
        return nullptr;
    return &bag[static_cast<size_t>(index)];
}

WornHoroscopes shownWorn(const WornHoroscopes& worn, uint32_t level) {
    WornHoroscopes shown = worn;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i].opened = level >= static_cast<uint32_t>(game::CharmRules::horoscopeSlotLevel(static_cast<int>(i)));
    return shown;
}

bool dropOnto(const World& world, HoroscopeGrid& dragged, HoroscopeGrid& target) {
    // A grid dropped onto itself would swallow its own item and then be emptied, losing it.
    if (dragged.itemId == kNoItem || &dragged == &target)
        return false;
    if (target.itemId == kNoItem) {
        target.itemId = dragged.itemId;
        target.experience = dragged.experience;
        dragged = emptied(dragged);
        return true;
    }
    // Only the eater has to be able to grow; a dragged horoscope at the full level can still be
    // eaten.
    const SHoroscopeData* eater = world.tables.horoscopes.find(target.itemId);
    if (!canGrow(eater))
        return false;
    // The dragged grid's worth is read before it is emptied on the next line.
    swallow(world, target, *eater, experienceOf(world, dragged));
    dragged = emptied(dragged);
    return true;
}

bool composeAll(const World& world, Horoscopes& horoscopes) {
    auto& bag = horoscopes.bag;
    const auto isFilled = [](const HoroscopeGrid& grid) { return grid.opened == 1 && grid.itemId != kNoItem; };
    if (std::ranges::count_if(bag, isFilled) < 2)
        return false;
    // Unfilled grids get -2, below the -1 of filled ones that cannot grow, so the best is a filled
    // grid. Among equals the first in the bag wins.
    const auto best = std::ranges::max_element(
        bag, {}, [&](const HoroscopeGrid& grid) { return isFilled(grid) ? rankOf(world, grid) : -2; });
    if (rankOf(world, *best) < 0)
        return false;
    // The rank is asked again for each grid because the best one grows on the way. Once it reaches
    // the full level its rank is -1, and the remaining horoscopes stay in the bag uneaten.
    for (HoroscopeGrid& grid : bag)
        if (&grid != &*best && isFilled(grid) && rankOf(world, *best) >= 0)
            static_cast<void>(dropOnto(world, grid, *best));
    return true;
}

void sendWornHoroscopes(Session& session) {
    const Player& player = session.player();
    HoroscopeListNotice notice{kEquippedHoroscopes, HoroscopeListNotice::Kind::Equipped};
    std::ranges::copy(shownWorn(player.horoscopes.worn, player.level), notice.grids.begin());
    session.send(notice);
}

void sendPetHoroscopes(Session& session, const Pet& pet) {
    const auto& pets = session.player().horoscopes.pets;
    const auto found = std::ranges::find(pets, pet.dbId, &PetHoroscopes::petDbId);
    // A pet without a record is shown with default grids, and unlike wearerOf this creates none.
    session.send(
        PetHoroscopeNotice{pet.dbId, shownWorn(found == pets.end() ? WornHoroscopes{} : found->worn, pet.level)});
}

void sendHoroscopes(Session& session) {
    const Horoscopes& horoscopes = session.player().horoscopes;
    session.send(HoroscopeStateNotice{{.immortal = horoscopes.immortal, .pieces = horoscopes.pieces}});
    using enum HoroscopeListNotice::Kind;
    constexpr auto kAll = static_cast<uint32_t>(Horoscopes::kGrids);
    session.send(HoroscopeListNotice{kAll, Obtained, horoscopes.obtained});
    session.send(HoroscopeListNotice{kAll, Bag, horoscopes.bag});
    sendWornHoroscopes(session);
}

} // namespace devserver
