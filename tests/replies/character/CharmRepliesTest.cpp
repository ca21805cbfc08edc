/*
 * Checks how star and talisman replies change their containers and what the player is told about
 * it. Star replies write to the bag, the obtained grids or the equipment of the player or a pet,
 * and post payloads for the screens. Talisman notices carry no wording, so the toast follows from
 * comparing the new grids with those held before; the order of the notices in a test is therefore
 * part of its setup.
 */
#include "data/items/HoroscopeBag.h"
#include "data/items/TalismanBag.h"
#include "data/rules/QualityColors.h"
#include "features/character/GrowthReplyObjects.h"
#include "replies/character/CharacterFixture.h"

namespace game {
namespace {

using namespace protocol;
using support::ShownText;
using testing::ElementsAre;
using testing::IsEmpty;

class CharmReplies : public CharacterFixture {
protected:
    // One object holds the loose, obtained and worn stars, so the tests can check both the
    // container that was written and those that had to stay untouched.
    HoroscopeBag& stars = HoroscopeBag::sharedHoroscopeBag();
};

TEST_F(CharmReplies, AListGoesToTheContainerItNames) {
    using enum HoroscopeListNotice::Kind;
    watch({notify::kHoroscopeResult});
    receive(HoroscopeListNotice{12, Equipped, {{{kStar}}}});
    receive(HoroscopeListNotice{1, AutoWorshipped, {{{kRisenStar}}}});
    // An unknown kind is dropped without a post, which is why three notices make two posts.
    receive(HoroscopeListNotice{1, HoroscopeListNotice::Kind{3}});
    EXPECT_EQ(stars.getPlayerEquipedDataItemByIndex(0)->itemId, kStar);
    EXPECT_EQ(stars.getObtainDataItemByIndex(0)->itemId, kRisenStar);
    EXPECT_TRUE(stars.isBagEmpty());
    EXPECT_EQ(takePosts().size(), 2u);
}

TEST_F(CharmReplies, WorshipIsPaidForAndItsPrizesArePickedUp) {
    const auto& added = payloadOf<MsgRspObject_HOROSCOPE_ADD>(notify::kHoroscopeAdd);
    receive(HoroscopeAddReply{kSuccess, 2, kStar, 1, 300, 10});
    EXPECT_EQ(added.value().title, "You got: Star");
    EXPECT_EQ(stars.getObtainDataItemByIndex(2)->itemId, kStar);
    // A money prize of 50 is paid out while the worship itself costs 100, so money runs
    // 1000-300-100+50 = 650. Gold goes from 100 to 90 and then stops at 0, since a cost of 500
    // must not wrap the unsigned balance. The refused reply that follows charges nothing and
    // leaves the immortal id at 3.
    receive(HoroscopeAddReply{kSuccess, HoroscopeAddReply::kMoneyPrize, 50, 3, 100, 500});
    receive(HoroscopeAddReply{0, 0, 0, 0, 100});
    EXPECT_EQ(std::tuple(base.money, base.gold, stars.getImmortalID()), std::tuple(650u, 0u, 3));

    // Turned into pieces, a prize adds to the piece count and takes no bag grid.
    receive(HoroscopePickUpReply{kSuccess, HoroscopePickUpReply::kToPieces, 0, 17});
    EXPECT_EQ(stars.getHoroscopePieces(), 17);
    EXPECT_TRUE(stars.isBagEmpty());
    // Here the star moves from obtained grid 2 to bag grid 4, so the obtained grids end up empty.
    receive(HoroscopePickUpReply{kSuccess, 4, 2, kStar, 30});
    EXPECT_EQ(*stars.getBagDataItemByIndex(4), (HoroscopeBag::Grid{kStar, 30}));
    EXPECT_TRUE(stars.isObainEmpty());
}

TEST_F(CharmReplies, EachMoveGivesItsGridsToTheRightPlacesAndTellsWhatTheTargetSwallowed) {
    // Runs one kind of move twice, first refused and then accepted, on stars that all start with
    // 10 experience. In each call the target is grid 0 and the source grid 1 of its container;
    // `targetFirst` tells whether the target's new content travels as `grid1` or as `grid2`.
    const auto check = [&]<class Reply>(Reply reply, notify::Name name, HoroscopeGridRef target,
                                        HoroscopeGridRef source, bool targetFirst) {
        SCOPED_TRACE(name);
        const std::array<HoroscopeBag::Grid, 2> before{{{kStar, 10}, {kStar, 10}}};
        // Every container is refilled on each run, because the previous move left a source empty
        // and a target at 45. The refs were taken before this and still show the new contents.
        stars.updateBagData(before);
        stars.updatePlayerEquipedData(before);
        stars.updatePetEquipedData(kPetId, before);
        const auto& move = payloadOf<MsgRspObject_HOROSCOPE_MOVE>(name);
        // Only the pet replies have this member; the check lets one lambda serve all seven reply
        // types.
        if constexpr (requires { reply.petDbId; })
            reply.petDbId = kPetId;
        // The other grid of the reply stays empty, which is what clears the source: the target has
        // swallowed it.
        reply.index2 = 1;
        (targetFirst ? reply.grid1 : reply.grid2) = {kStar, 45};

        // The reply's default result is not a success, so this first delivery has to leave the
        // source in place.
        receive(reply);
        EXPECT_EQ(source->itemId, kStar) << "refused";
        // Drops the refusal's toasts, so that the match below sees the accepted move alone.
        takeToasts();
        reply.result = kSuccess;
        receive(reply);
        EXPECT_EQ(target->experience, 45u);
        EXPECT_EQ(source->itemId, kNoId);
        // `first` is the index that received `grid1`: the target's 0 when the target comes first,
        // otherwise the source's 1.
        EXPECT_EQ(move.value().first, targetFirst ? 0 : 1);
        // The gain is the new experience less the target's old one, 45-10 = 35.
        EXPECT_THAT(takeToasts(), ElementsAre(ShownText{"Absorbed, gained EXP +35", kGreen}));
    };
    const auto loose = [&](int index) { return stars.getBagDataItemByIndex(index); };
    const auto worn = [&](int index) { return stars.getPlayerEquipedDataItemByIndex(index); };
    const auto onPet = [&](int index) { return stars.getPetEquipedDataItemByIndex(kPetId, index); };
    check(HoroscopeMoveReply{}, notify::kHoroscopeMove, loose(0), loose(1), true);
    check(HoroscopeEquipOnReply{}, notify::kHoroscopeEquipOn, worn(0), loose(1), true);
    check(HoroscopeEquipOffReply{}, notify::kHoroscopeEquipOff, loose(0), worn(1), false);
    check(HoroscopeEquipMoveReply{}, notify::kHoroscopeEquipBagMove, worn(0), worn(1), false);
    check(HoroscopePetEquipOnReply{}, notify::kHoroscopePetEquipOn, onPet(0), loose(1), true);
    check(HoroscopePetEquipOffReply{}, notify::kHoroscopePetEquipOff, loose(0), onPet(1), false);
    check(HoroscopePetEquipMoveReply{}, notify::kHoroscopePetEquipBagMove, onPet(0), onPet(1), false);
}

TEST_F(CharmReplies, AGridThatThereIsNotReachesNoScreen) {
    const auto& move = payloadOf<MsgRspObject_HOROSCOPE_MOVE>(notify::kHoroscopeEquipOn);
    // The message is still posted, but neither index passes through: both arrive as -1, so a
    // screen has no grid to look up.
    receive(HoroscopeEquipOnReply{{kSuccess, 8, 1000}});
    EXPECT_EQ(std::pair(move.value().first, move.value().second), std::pair(-1, -1));
}

TEST_F(CharmReplies, TalismansTellWhatTheyBecame) {
    using enum TalismanContainer;
    const Color quality = QualityColors::talisman(1);
    // None of these five is announced: a first list, a list that only adds a charm, a charm put
    // into a free bag grid, one put into smelting grid 6, and a pick-up with nothing gained.
    receive(UpdateTalismanInfoNotice{Bag, {{{kCharm}}}});
    receive(UpdateTalismanInfoNotice{Bag, {{{kCharm}, {kCharm}}}});
    receive(UpdateTalismanGridNotice{Bag, 2, {kCharm}});
    receive(UpdateTalismanGridNotice{Smelting, 6, {kCharm}});
    receive(TalismanOpReply{kSuccess, TalismanOp::PickUp, 0});
    EXPECT_THAT(takeToasts(), IsEmpty());

    // The same id with 20 more experience is told as a gain; the next notice changes the id in the
    // same grid and is told as a rise in level.
    receive(UpdateTalismanGridNotice{Bag, 0, {kCharm, 20}});
    receive(UpdateTalismanGridNotice{Bag, 0, {kRisenCharm, 90}});
    // Grid 0 empties while grid 1 holds a charm, so two have become one, and the one that is left
    // is announced with its level.
    receive(UpdateTalismanInfoNotice{Bag, {{{}, {kRisenCharm}}}});
    // Smelting grid 5 is announced, unlike grid 6 above.
    receive(UpdateTalismanGridNotice{Smelting, 5, {kCharm}});
    receive(TalismanOpReply{kSuccess, TalismanOp::SmeltByGold, 0});
    EXPECT_THAT(takeToasts(), ElementsAre(ShownText{"Absorbed! Bell gained EXP +20", quality},
                                          ShownText{"Absorbed! Bell rose to 2 Lv", quality},
                                          ShownText{"You got: Talisman: Bell [Level: 2]", quality},
                                          ShownText{"You got: Talisman: Bell", quality},
                                          ShownText{"The smelting failed, gold returned: 20", kRed}));
    EXPECT_FALSE(TalismanBag::GetInstance().isSmeltingEmpty());
}

TEST_F(CharmReplies, TalismansHaveWordsOfTheirOwnWithoutThePacksTexts) {
    using enum TalismanContainer;
    const Color quality = QualityColors::talisman(1);
    // With the text resource gone, the toasts fall back to wording built into the code. The
    // expected strings must match that wording letter for letter.
    TextResource::destroyInstance();
    receive(UpdateTalismanInfoNotice{Bag, {{{kCharm}, {kCharm}}}});
    receive(UpdateTalismanInfoNotice{Bag, {{{}, {kCharm}}}});
    receive(UpdateTalismanGridNotice{Smelting, 5, {kCharm}});
    EXPECT_THAT(takeToasts(), ElementsAre(ShownText{"Congratulate ObainTalisman: Bell [Level: 1]", quality},
                                          ShownText{"Congratulate ! You Got aTalisman: Bell", quality}));
}

} // namespace
} // namespace game
