#include "devserver/features/Characters.h"
#include "features/character/CharacterTrainData.h"
#include "journeys/CharacterWindowSteps.h"
#include "screens/character/growth/CharacterMedicNingLianNode.h"
#include "screens/character/growth/CharacterMedicNode.h"
#include "ui/dialogs/DialogLayer.h"

namespace support {
namespace {

using protocol::TrainValues;

// A place in the carousel, where 0 is the hero. In player.pets the same pet is one lower, at 0.
constexpr int kFirstPet = 1;
/// The first level of pills of might takes two bloodroot and a dewgrass each.
constexpr int kMight = 0, kBloodroot = 13, kDewgrass = 12;

class GrowthJourney : public Journey {
protected:
    using Journey::Journey;

    // Looks the window up anew at each call, so no reference is kept across a restart, which
    // builds the window again.
    CharacterModeNormalLayer& panel() { return waitFor<CharacterGrowingLayer>().characterPanel(); }
};

/// Trains the veteran's first pet, whose rolls the stand-in's seed fixes.
class TrainingJourney : public GrowthJourney {
protected:
    // The seed goes into the options handed to the base constructor, before the test's body runs,
    // so even the first roll is fixed.
    TrainingJourney() : GrowthJourney([](devserver::Options& options) { options.seed = kLoweringSeed; }) {}

    /// Once the new numbers have stopped blinking.
    void screenshotOnceStill(std::string_view name) {
        run(0.6f);
        screenshot(name);
    }
    /// Kept, as the stand-in holds it: the hero's, then each pet's.
    std::vector<TrainValues> kept() {
        // One copy of the player serves for all the values, so the hero's and the pets' come from
        // the same moment.
        const devserver::Player player = server.player("veteran");
        std::vector<TrainValues> all{player.trained};
        for (const devserver::Pet& pet : player.pets)
            all.push_back(pet.trained);
        return all;
    }
    // Character n above 0 is pets.at(n - 1), so 2 reads pets.at(1).
    int levelOf(int character) {
        const devserver::Player player = server.player("veteran");
        return static_cast<int>(character == 0 ? player.level : player.pets.at(character - 1).level);
    }
    /// The totals that the tab shows for a character of the carousel, as "kept/limit".
    void expectTotals(int character, const TrainValues& values) {
        // The limit follows from the character's own level and is the same for each of its values.
        // A value of 12 under a limit of 40 is looked for as "12/40".
        const auto limit = static_cast<int>(CharacterTrainData::GetMaxTrainValue(levelOf(character)));
        for (const int32_t value : values)
            EXPECT_TRUE(sees(inTraining(caption(format("%d/%d", value, limit))))) << character << ": " << value;
    }

    /// Taps Save where no question comes, and waits for the stand-in to keep the roll.
    void saveWithoutAQuestion(const TrainValues& rolled) {
        // Read before the tap, because the expected total is the old one plus the roll. Waiting
        // for exactly that sum also rules out a roll counted twice.
        const TrainValues was = kept()[kFirstPet];
        tap(inTraining(caption("Cmn_Save"_key)));
        waitUntil([&] { return kept()[kFirstPet] == sum(was, rolled); }, "the roll kept");
        // Looked for after the roll is kept, since a question would have held the save back.
        EXPECT_FALSE(sees(node<DialogLayer>()));
        run(0.3f);
        expectTotals(kFirstPet, kept()[kFirstPet]);
    }

    // The first argument is a copy and becomes the result, so the caller's values stay as they
    // were. Rolls are signed: 10 and -3 give 7. The second argument must be at least as long as
    // the first.
    static TrainValues sum(TrainValues values, const TrainValues& added) {
        for (size_t i = 0; i < values.size(); ++i)
            values[i] += added[i];
        return values;
    }
};

TEST_F(TrainingJourney, ALoweringRollIsKeptForThatPetAloneAndTheTickedBoxAsksNoMoreEvenAfterARestart) {
    logIn("veteran");
    openCharacterWindowOn(*this, "Cmn_Train"_key);
    swipeToNextCharacter(*this);
    ASSERT_EQ(panel().GetCharacterListIndex(), kFirstPet);
    // Everyone's totals are noted, not just the pet's, so that the comparison after the save also
    // shows that the hero and the other pets kept theirs.
    const std::vector<TrainValues> before = kept();
    expectTotals(kFirstPet, before[kFirstPet]);

    const TrainValues rolled = trainToALoweringRoll(*this);
    screenshotOnceStill("training-lowering-roll");
    tap(inTraining(caption("Cmn_Save"_key)));
    // The finder is kept and looked up anew at each use: for the question to come, to stay while
    // the box is ticked, and to go after OK.
    const Finder question = caption("TRAIN_Msg_SaveBadValue"_key).in(node<DialogLayer>());
    waitFor(question);
    tap(node<MenuToggle>().in(node<DialogLayer>()));
    EXPECT_TRUE(sees(question));
    EXPECT_TRUE(waitFor<DialogLayer>().isChecked());
    // Ticking the box neither answers the question nor saves anything; the request waits for OK.
    EXPECT_TRUE(server.received<protocol::SaveNewAttributeRequest>().empty());
    screenshot("training-save-question-ticked");
    tap(caption("Cmn_OK"_key).in(node<DialogLayer>()));
    waitGone(question);

    std::vector<TrainValues> expected = before;
    expected[kFirstPet] = sum(before[kFirstPet], rolled);
    waitUntil([&] { return kept() == expected; }, "only the first pet's roll kept");
    run(0.3f);
    expectTotals(kFirstPet, expected[kFirstPet]);
    screenshotOnceStill("training-kept");
    swipeToNextCharacter(*this);
    expectTotals(kFirstPet + 1, before[kFirstPet + 1]);
    // Swipes back from the second pet to the hero: two swipes, for 2 and 1.
    for (int character = kFirstPet + 1; character > 0; --character)
        swipeToNextCharacter(*this, true);
    ASSERT_EQ(panel().GetCharacterListIndex(), 0);
    expectTotals(0, before[0]);
    swipeToNextCharacter(*this);
    ASSERT_EQ(panel().GetCharacterListIndex(), kFirstPet);

    saveWithoutAQuestion(trainToALoweringRoll(*this));

    restart();
    logIn("veteran");
    openCharacterWindowOn(*this, "Cmn_Train"_key);
    swipeToNextCharacter(*this);
    expectTotals(kFirstPet, kept()[kFirstPet]);
    saveWithoutAQuestion(trainToALoweringRoll(*this));
    EXPECT_EQ(server.received<protocol::SaveNewAttributeRequest>().size(), 3u);
}

class RefiningJourney : public GrowthJourney {
protected:
    static Finder inRefining(Finder finder) { return finder.in(node<CharacterMedicNingLianNode>()); }

    /// Of the bag and of the warehouse, as the stand-in holds them.
    std::pair<uint32_t, uint32_t> held(int itemId) {
        // Both counts come from one copy of the player, so a refine cannot fall between them.
        const devserver::Player player = server.player("veteran");
        return {devserver::countItems(player.bag, itemId), devserver::countItems(player.warehouse, itemId)};
    }
    uint32_t pillsTaken() { return server.player("veteran").pills[kMight][0]; }
    size_t refines() { return server.received<protocol::ItemBrewRequest>().size(); }
};

TEST_F(RefiningJourney, TwoFirstLevelPillsTakeTheMaterialsOfBagAndWarehouseAndAThirdIsRefused) {
    logIn("veteran");
    openCharacterWindowOn(*this, "Cmn_Medic"_key);
    // These stop the test if they fail, as the later numbers are all worked out from them.
    ASSERT_EQ(held(kBloodroot), std::pair(3u, 1u));
    ASSERT_EQ(held(kDewgrass), std::pair(1u, 8u));
    ASSERT_EQ(pillsTaken(), 0u);

    tap(picture("ui_function_pills_level_1.png").in(node<CharacterMedicNode>()));
    waitFor<CharacterMedicNingLianNode>();
    // Shown as held/needed, with bag and warehouse added: 3 + 1 = 4 bloodroot for the 2 needed,
    // and 1 + 8 = 9 dewgrass for 1.
    EXPECT_TRUE(sees(inRefining(caption("4/2"))));
    EXPECT_TRUE(sees(inRefining(caption("9/1"))));
    screenshot("refining-first-level");

    const Finder refine = inRefining(caption("Cmn_NingLian"_key));
    tap(refine);
    waitUntil([&] { return pillsTaken() == 1; }, "the first pill");
    // The bag pays first: 3 - 2 = 1 bloodroot and 1 - 1 = 0 dewgrass, with the warehouse
    // untouched.
    EXPECT_EQ(held(kBloodroot), std::pair(1u, 1u));
    EXPECT_EQ(held(kDewgrass), std::pair(0u, 8u));
    run(0.1f);
    EXPECT_TRUE(sees(inRefining(caption("2/2"))));
    tap(refine);
    waitUntil([&] { return pillsTaken() == 2; }, "the second pill");
    // The bag had too little for the second, so the warehouse gave the rest.
    EXPECT_EQ(held(kBloodroot), std::pair(0u, 0u));
    // The bag's dewgrass went into the first pill, so this one is the warehouse's: 8 - 1 = 7.
    EXPECT_EQ(held(kDewgrass), std::pair(0u, 7u));
    run(0.1f);
    EXPECT_EQ(picture("character_check_box_on.png").in(node<CharacterMedicNingLianNode>()).all().size(), 2u);
    EXPECT_EQ(inRefining(caption("DanYao_NingLianYiFuYong"_key)).all().size(), 2u);
    // The sum of both pills, which the medicine tab shows again as +15 at the end.
    EXPECT_TRUE(sees(inRefining(caption("15" + text("DanYao_NingLianDian"_key)))));
    EXPECT_TRUE(sees(inRefining(caption("0/2"))));
    EXPECT_TRUE(sees(inRefining(caption("7/1"))));
    screenshot("refining-two-pills");

    tap(refine);
    // The bloodroot is used up too, at 0/2, yet the toast speaks of the limit: a level with all
    // its pills taken is refused for that reason and not for want of materials.
    waitForToast(server.player("veteran").nickname + text("DanYao_NingLianResultTipMaxed"_key));
    screenshot("refining-maxed");
    // Leaves time for a third request to arrive, so that the count of two shows none was sent.
    run(0.5f);
    EXPECT_EQ(refines(), 2u);

    tap(picture("main_close_0_normal.png").in(node<CharacterMedicNingLianNode>()));
    waitGone(node<CharacterMedicNingLianNode>());
    const Finder medicine = node<CharacterMedicNode>();
    EXPECT_TRUE(sees(caption(text("Cmn_WuLi"_key) + "+15").in(medicine)));
    EXPECT_EQ(picture("character_check_box_on.png").in(medicine).all().size(), 2u);
    screenshot("medicine-two-pills");
}

} // namespace
} // namespace support
