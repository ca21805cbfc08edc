/*
 * Taps through the training and medicine panels of a character's growth and checks the words,
 * requests, toasts and dialogs that follow, with the server's replies handed in by the tests. The
 * fixture fills the design tables, the game state and the growth records before a panel is made.
 * Training runs from request to a reply with a roll, which is then saved or cancelled; medicine
 * runs from a level to its refining view, a brew request and its reply. Records, bags, settings
 * and the tutorial controller are shared objects, so a test writes the entries it leans on before
 * it makes its panel.
 */
#include "app/settings/GlobalSettings.h"
#include "data/items/ItemBags.h"
#include "engine/base/Missing.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "features/character/CharacterGrowingData.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/hub/NotifyObjects.h"
#include "net/time/GameClock.h"
#include "protocol/community/GrowthMessages.h"
#include "screens/ScreenFixture.h"
#include "screens/character/growth/CharacterMedicNode.h"
#include "screens/character/growth/CharacterTrainNode.h"
#include "ui/GlobalUIController.h"
#include "ui/dialogs/DialogLayer.h"
#include "ui/text/Font.h"
#include "ui/toasts/Toast.h"

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

// The fixture gives the four pets the ids 501 to 504, so kPetDbId is the pet in slot 0. The other
// two are the item ids of the materials in the one recipe.
constexpr int kPetDbId = 501, kReed = 10, kHide = 11;
// Pairs the words with the colour of the failure kind, so a toast with the right words in another
// kind's colour does not match.
support::ShownText failure(std::string words) {
    return {std::move(words), MutiToastDisplayController::findColor(ToastKind::Failure)};
}

/// Where the window puts its module, by its centre.
constexpr Vec2 kModulePlace{585, 215};

using support::findShownLabel;

/// The centre of a node on the screen.
Vec2 centreOf(const Node& node) {
    return node.toWorld(node.contentSize().centre());
}

/// The growth panels as the veteran sees them: level 60, a VIP of level 6, four pets, gold and silver to spare.
class GrowthPanels : public ScreenFixture {
protected:
    // Tables and state come before the scene, so whatever is built in it finds the single recipe
    // and the veteran in place.
    GrowthPanels() {
        useOnlyTheFirstMightPillRecipe();
        becomeVeteran();
        scene();
    }

    /// Whatever the pack's recipes say, so that the other levels have none.
    void useOnlyTheFirstMightPillRecipe() {
        // Works on a copy of the installed tables and installs it whole, so the tables other than
        // the recipes stay as they were.
        DesignTables tables = DataTools::getInstance().tables();
        tables.recipes = {};
        // Two reeds and one hide make a pill of type 0, level 1. The zeros fill the two material
        // places that this recipe leaves open.
        tables.recipes.add({.materialIds = {kReed, kHide, 0, 0},
                            .materialCounts = {2, 1},
                            .destItemId = CharacterMedicData::getMedicID(0, 1)});
        DataTools::getInstance().install(std::move(tables));
    }

    void becomeVeteran() {
        state.getCharacterPlayer()->setAttribInfo({.nickname = "Aldric", .dbId = kPlayerId, .level = 60});
        state.flushCharacterAttrib(kPlayerSlot);
        const char* names[] = {"Brindle", "Sorrel", "Moth", "Quill"};
        for (int slot = 0; slot < 4; ++slot) {
            // Panels count the player as character 0, so the pet in slot 0 is character 1 to them,
            // and its id is kPetDbId.
            state.addCharacter(slot, kPetDbId + slot);
            state.getCharacterPet(slot)->attrib = {.name = names[slot], .dbId = kPetDbId + slot, .level = 40};
            state.flushCharacterAttrib(slot);
        }
        state.baseInfo.money = 2'000'000;
        state.baseInfo.gold = 5000;
        // The level counts while the expiry lies after the date of the server clock set below.
        // Both have to be set, or the VIP gates would answer differently.
        state.vip = {.level = 6, .expiry = {20360101}};
        CGameClock::sharedGameClock().SetServerTime({20261229, 1200});
        // The player's record is kept under id 0, not under kPlayerId, and requests for the player
        // carry 0 too. The first argument holds the totals of the three attributes; the second is
        // the roll waiting to be saved, here none.
        records.GetTrainDataByDBID(0).SetTrainValue({40, 52, 31}, {});
        records.GetTrainDataByDBID(kPetDbId).SetTrainValue({12, 9, 20}, {});
    }

    // Returns the concrete type, so a test can call the panel's own methods. The step gives the
    // panel one frame before it is looked at or tapped.
    template <class T>
    Ptr<T> show(Ptr<T> panel, Vec2 place = kModulePlace) {
        scene().place(panel, place);
        step();
        return panel;
    }

    /// On the screen, or on the layers of dialogs and toasts above it.
    static const TextViewFT* findShown(const Node& screen, std::string_view words) {
        // The screen is searched first, so words that stand both on a panel and in a dialog
        // resolve to the panel's label. The casts give the braced list a single element type.
        for (const Node* layer : {&screen, static_cast<const Node*>(&globalUi().getGlobalDialogNode()),
                                  static_cast<const Node*>(&globalUi().getGlobalToastNode())})
            if (const auto* label = findShownLabel(*layer, words))
                return label;
        return nullptr;
    }

    // A missing label ends just this helper, not the test that called it: ASSERT_TRUE returns from
    // the function it stands in, which must therefore return void. The quarter second afterwards
    // lets the tap take effect.
    void tapWords(std::string_view words) {
        const TextViewFT* label = findShown(scene(), words);
        ASSERT_TRUE(label) << words;
        tap(label->GetRenderSprite()->worldBox().centre());
        run(0.25f);
    }
    // Looks at the scene alone, unlike tapWords, which also reaches the dialog and toast layers.
    // Words on those layers need findShown, dialog() or takeToasts().
    bool sees(std::string_view words) { return findShownLabel(scene(), words) != nullptr; }

    /// The dots of a level's ring on the medicine module, lit or not.
    static std::vector<bool> litDots(const Node& medicine, int level) {
        // Levels count from 1 and the ring tags from 0, so level 2 is the child with tag 1.
        // Whether a dot is lit is read from the name of its picture; a child that is no Sprite
        // would make the cast throw.
        std::vector<bool> lit;
        for (const auto& dot : medicine.childByTag(3)->childByTag(level - 1)->children())
            lit.push_back(dynamic_cast<const Sprite&>(*dot).frame().name == "character_check_box_on.png");
        return lit;
    }

    // Dialogs hang on the global layer with their id as tag, and the result is null while none is
    // open. Here -20000 asks about keeping a worse roll and -19998 about training an attribute at
    // its cap.
    DialogLayer* dialog(int id) { return globalUi().getGlobalDialogNode().childByTag<DialogLayer>(id); }

    CharacterGrowingData& records = CharacterGrowingData::sharedCharacterGrowingData();
    // Held as members, so both sheets stay in use for as long as the fixture lives.
    SheetHandle mainSheet{"texture/package/main.plist"}, groundsSheet{"base/texture/base_splice_bg.plist"};
};

// VIP 6 is too low for the kind that needs 9 but enough for the one sent as type 3. The numbers
// seen first come from the fixture: 40 of 290 for the player's first attribute, and the purse of
// silver and gold.
TEST_F(GrowthPanels, AGoldTrainingNeedsItsVipLevel) {
    show(make<CharacterTrainNode>(0));
    EXPECT_TRUE(sees("40/290"));
    EXPECT_TRUE(sees("2000K")) << "silver in thousands";
    EXPECT_TRUE(sees("20000 Silver"));
    EXPECT_TRUE(sees("100 Gold"));
    EXPECT_TRUE(sees("5000"));
    screenshot("growth-training");

    tapWords(text("Cmn_TrainTypeZhiZun"_key));
    run(0.5f);
    EXPECT_THAT(takeToasts(), ElementsAre(failure("That needs VIP 9")));
    tapWords(text("Cmn_TrainTypeZuanShi"_key));
    // The toast above was already taken, so an empty list means that this choice raised none of
    // its own.
    EXPECT_THAT(takeToasts(), IsEmpty());
    tapWords(text("Cmn_Train"_key));
    EXPECT_EQ(sent.last<TrainAttributeRequest>()->type, 3);

    // One day before the server clock's date. The level still says 6, yet it no longer counts, so
    // even the kind that asks for VIP 1 is refused.
    state.vip.expiry = {20261228};
    tapWords(text("Cmn_TrainTypeJiaQiang"_key));
    tapWords(text("Cmn_TrainTypePuTong"_key));
    run(0.5f);
    EXPECT_THAT(takeToasts(), ElementsAre(failure("That needs VIP 1"), failure("That needs VIP ")))
        << "the plain training names no level";
}

// Follows two rolls of the first pet. The first one lowers an attribute and goes through the
// question, where the box is ticked; the second one lowers an attribute too and is saved without
// being asked about.
TEST_F(GrowthPanels, AKeptRollThatLowersAnAttributeIsAskedAboutUntilTheBoxIsTicked) {
    const auto panel = show(make<CharacterTrainNode>(0));
    panel->switch_character(1);
    run(0.25f);
    EXPECT_TRUE(sees("12/210"));

    tapWords(text("Cmn_Train"_key));
    const auto request = sent.last<TrainAttributeRequest>();
    ASSERT_TRUE(request);
    EXPECT_EQ(std::tie(request->type, request->force, request->dbId), std::tuple(0, false, kPetDbId));
    // A second tap while the first request is unanswered must not send another, so the number of
    // sent messages stays at one.
    tapWords(text("Cmn_Train"_key));
    EXPECT_EQ(sent.ids().size(), 1u) << "held until the reply";

    // The pet's totals are 12, 9 and 20, so keeping this roll would make them 10, 12 and 20, the
    // very totals the save reply reports further down. The balance is the 2,000,000 silver less
    // the price of 20,000.
    receive(TrainAttributeReply{.result = 1, .dbId = kPetDbId, .rolled = {-2, 3, 0}, .balance = 1'980'000});
    run(0.25f);
    EXPECT_TRUE(sees("-2"));
    // Train is gone while a roll waits, so the player has to save or cancel before rolling again.
    EXPECT_FALSE(sees(text("Cmn_Train"_key)));
    tapWords(text("Cmn_Save"_key));
    ASSERT_TRUE(dialog(-20000));
    // The save request is held back until the question is answered.
    EXPECT_FALSE(sent.last<SaveNewAttributeRequest>());
    screenshot("growth-training-keep-worse");

    // The dialog's buttons sit in its menu under their enum value as tag. Ticking the box turns
    // the setting off at once, before OK is tapped.
    tap(centreOf(*dialog(-20000)->GetMenu().childByTag(static_cast<int>(DialogButton::CheckBox))));
    ASSERT_TRUE(dialog(-20000)) << "the box keeps the dialog open";
    EXPECT_FALSE(GlobalSettings::isShowDialog_SaveDataContinueWhenTheTrainAttributeIsBad());
    tapWords(text("Cmn_OK"_key));
    EXPECT_FALSE(dialog(-20000));
    EXPECT_EQ(sent.last<SaveNewAttributeRequest>()->dbId, kPetDbId);

    receive(SaveNewAttributeReply{.result = 1, .dbId = kPetDbId, .saved = {10, 12, 20}});
    run(0.25f);
    EXPECT_TRUE(sees("10/210"));
    EXPECT_EQ(records.GetTrainDataByDBID(0).GetTotalTrainValue(0), 40) << "only the pet's totals change";

    // Without this the save request of the first round would still be found by the last check and
    // prove nothing about the second round.
    sent.clear();
    tapWords(text("Cmn_Train"_key));
    // The first attribute falls again, by 1, so that the missing dialog is due to the box and not
    // to a harmless roll.
    receive(TrainAttributeReply{.result = 1, .dbId = kPetDbId, .rolled = {-1, 0, 0}});
    run(0.25f);
    tapWords(text("Cmn_Save"_key));
    EXPECT_FALSE(dialog(-20000));
    EXPECT_TRUE(sent.last<SaveNewAttributeRequest>());
}

TEST_F(GrowthPanels, CancelForgetsTheRollAndAnAttributeAtItsCapAsksBeforeTraining) {
    // Written before the panel is made, which therefore opens with a roll waiting and offers
    // Cancel. The first total stands at its cap of 290.
    records.GetTrainDataByDBID(0).SetTrainValue({290, 52, 31}, {4, -1, 2});
    show(make<CharacterTrainNode>(0));
    tapWords(text("Cmn_CANCEL"_key));
    // Cancel drops the roll on the client alone, without telling the server.
    EXPECT_THAT(sent.ids(), IsEmpty());
    EXPECT_TRUE(records.GetTrainDataByDBID(0).IsCurrentTrainValueEmpty());

    tapWords(text("Cmn_Train"_key));
    ASSERT_TRUE(dialog(-19998));
    tapWords(text("Cmn_OK"_key));
    // Agreeing to train in spite of the cap is passed on as force; the training without a question
    // in the test above goes out with force false.
    EXPECT_TRUE(sent.last<TrainAttributeRequest>()->force);
}

TEST_F(GrowthPanels, TheTrainingTutorialPointsAtTrainThenAtSaveAndThenHandsBackToTheWindow) {
    GuideFunctionController& guide = GuideFunctionController::getInstance();
    // Has to be set before the panel is made, which puts up its first pointer according to this
    // step.
    guide.trainingStep = TrainingStep::TrainingChosen;
    // Starts listening before anything is posted. The reference stays empty until the panel posts
    // the notification, which is why it can be checked first as missing and later as present.
    const auto& handedBack = payloadOf<NotifyGuideOperateObject>(notify::kGuideCharacterTrain);
    const auto panel = show(make<CharacterTrainNode>(0));
    // The node that holds the tutorial's pointers, each tagged with its button: 0 for Train, 1 for
    // Save. Asking for exactly one child also proves that the former pointer was taken away.
    const Node& pointers = *panel->childByTag(34);
    const auto pointsAt = [&](int button) {
        return pointers.children().size() == 1 && pointers.childByTag(button) != nullptr;
    };
    EXPECT_TRUE(pointsAt(0)) << "at Train";

    tapWords(text("Cmn_Train"_key));
    receive(TrainAttributeReply{.result = 1, .rolled = {1, 2, 3}});
    run(0.25f);
    EXPECT_TRUE(pointsAt(1)) << "at Save";
    EXPECT_FALSE(handedBack);

    // The roll of 1, 2 and 3 lowers nothing, so Save goes through without the question about a
    // worse roll.
    tapWords(text("Cmn_Save"_key));
    EXPECT_TRUE(pointers.children().empty());
    EXPECT_EQ(guide.trainingStep, TrainingStep::TrainingDone);
    ASSERT_TRUE(handedBack);
    EXPECT_EQ(handedBack->operateId, 4) << "the window points at its close button next";
    // The controller is shared, so the step is put back for the tests that run afterwards.
    guide.trainingStep = TrainingStep::None;
}

TEST_F(GrowthPanels, EachMedicineTabShowsThePillsOfItsType) {
    // One word for each pill type. With all bits set no pill counts as taken; with bits 10 and 11
    // of the second word clear, all three pills of level 2 of type 1 do. Type 0 is shown first,
    // hence the unlit dots before the tab is tapped.
    records.GetMedicDataByDBID(kPetDbId).SetAllMedicValue({~0u, 0xFFFFF3FF, ~0u});
    const auto panel = show(make<CharacterMedicNode>(1));
    EXPECT_THAT(litDots(*panel, 2), ElementsAre(false, false, false));
    tap(centreOf(*panel->childByTag(1)->childByTag(1)));
    EXPECT_THAT(litDots(*panel, 2), ElementsAre(true, true, true));
    EXPECT_TRUE(sees(text("Cmn_ShenTong"_key) + "+30"));
    tap(centreOf(*panel->childByTag(1)->childByTag(1)));
    EXPECT_TRUE(sees(text("Cmn_ShenTong"_key) + "+30")) << "the chosen tab is not tapped again";
    tap(centreOf(*panel->childByTag(1)->childByTag(2)));
    EXPECT_TRUE(sees(text("Cmn_Magic"_key) + "+0"));
    // Back to no pills taken, as the records are shared and another test opens the medicine panel
    // for the same pet.
    records.GetMedicDataByDBID(kPetDbId).SetAllMedicValue({~0u, ~0u, ~0u});
}

TEST_F(GrowthPanels, ALevelOfPillsIsRefinedFromTheBagAndTheWarehouseUntilItIsFull) {
    // One reed in the bag and three in the warehouse make four, with two hides beside them:
    // exactly enough for the two pills that fill level 1, and enough only if both stores are
    // counted.
    PropsBag::sharedPropsBag().updatePropsDataByIndex(3, kReed, 1);
    Warehouse::sharedWarehouse().updateDataItemByIndex(4, {kReed, 3});
    Warehouse::sharedWarehouse().updateDataItemByIndex(5, {kHide, 2});
    const auto panel = show(make<CharacterMedicNode>(0));
    EXPECT_TRUE(sees(text("Cmn_WuLi"_key) + "+0"));
    screenshot("growth-medicine");

    // The node with tag 2 holds the levels, tagged from 0, so this opens the refining view of
    // level 1.
    tap(centreOf(*panel->childByTag(2)->childByTag(0)));
    run(0.25f);
    EXPECT_TRUE(sees("Taken 0/2 times"));
    screenshot("growth-refining");
    for (int taken = 1; taken <= 2; ++taken) {
        tapWords(text("Cmn_NingLian"_key));
        const auto request = sent.last<ItemBrewRequest>();
        ASSERT_TRUE(request);
        EXPECT_EQ(std::tie(request->dbId, request->type, request->level, request->count, request->goldForMaterials),
                  std::tuple(0, 0, 1, 1u, false));
        // Plays the server's part: the first pill takes two reeds from the warehouse, 3 down to 1,
        // which with the bag's one leaves 2 for the 2 needed. It has to happen before the reply,
        // since the reply makes the view count again.
        if (taken == 1)
            Warehouse::sharedWarehouse().updateDataItemByIndex(4, {kReed, 1});
        receive(ItemBrewReply{.result = 1, .dbId = 0, .type = 0, .level = 1, .newCount = taken});
        run(0.25f);
        if (taken == 1) {
            EXPECT_TRUE(sees("2/2")) << "what the warehouse gave is counted at once";
        }
    }
    EXPECT_TRUE(sees("Taken 2/2 times"));
    EXPECT_TRUE(sees("15 points"));
    // Cleared so that the empty list below speaks for the tap on a full level alone.
    sent.clear();
    tapWords(text("Cmn_NingLian"_key));
    EXPECT_THAT(takeToasts(),
                ElementsAre(support::ShownText{"Aldric" + text("DanYao_NingLianResultTipMaxed"_key), kRed}));
    EXPECT_THAT(sent.ids(), IsEmpty());
    screenshot("growth-refining-full");

    tap({775, 455});
    EXPECT_FALSE(sees("Taken 2/2 times")) << "closed";
    EXPECT_TRUE(sees(text("Cmn_WuLi"_key) + "+15"));
    // Level 1 has two dots, one for each pill taken; level 2 has three, and its pills are
    // untouched.
    EXPECT_THAT(litDots(*panel, 1), ElementsAre(true, true));
    EXPECT_THAT(litDots(*panel, 2), ElementsAre(false, false, false));
    screenshot("growth-medicine-refined");
}

TEST_F(GrowthPanels, AMaterialShowsItsPopupWhileItIsHeld) {
    PropsBag::sharedPropsBag().updatePropsDataByIndex(3, kReed, 1);
    const auto panel = show(make<CharacterMedicNode>(0));
    tap(centreOf(*panel->childByTag(2)->childByTag(0)));
    run(0.25f);
    // The label's parent is the node of the whole material, so the finger lands on its middle and
    // not on its name.
    const Vec2 reed = centreOf(*findShownLabel(scene(), "Reed Bundle")->parent());
    press(reed);
    // The popup takes a moment of holding to appear and goes as soon as the finger lifts. It is
    // looked for on the layers above the scene as well.
    run(0.3f);
    EXPECT_TRUE(findShown(scene(), "Tough stems for binding."));
    screenshot("growth-refining-popup");
    lift(reed);
    step();
    EXPECT_FALSE(findShown(scene(), "Tough stems for binding."));
}

TEST_F(GrowthPanels, ADoubleTappedMaterialWhoseStageIsNotOpenKeepsTheWindowOpen) {
    const auto panel = show(make<CharacterMedicNode>(0));
    tap(centreOf(*panel->childByTag(2)->childByTag(0)));
    run(0.25f);
    const Vec2 reed = centreOf(*findShownLabel(scene(), "Reed Bundle")->parent());
    tap(reed);
    // No time passes between the two taps, which is what makes them a double tap.
    tap(reed);
    EXPECT_THAT(takeToasts(), ElementsAre(red("missionCityClosed"_key)));
    EXPECT_TRUE(sees("Reed Bundle"));
    EXPECT_TRUE(GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::FindMedicineMaterial))
        << "the pointer at the materials is not shown again";
    EXPECT_TRUE(panel->childByTag(7)->childByTag(20)->children().empty());
}

// Tag 1 is level 2, for which the fixture left no recipe. With nothing to compare the bags with,
// neither the refining button nor the gold button may send a request or raise a toast.
TEST_F(GrowthPanels, ALevelWithoutARecipeSendsNothingAndSaysNothing) {
    const auto panel = show(make<CharacterMedicNode>(0));
    tap(centreOf(*panel->childByTag(2)->childByTag(1)));
    run(0.25f);
    tapWords(text("Cmn_NingLian"_key));
    tapWords(text("VIP_MedicMake_GoldReplace"_key));
    EXPECT_THAT(takeToasts(), IsEmpty());
    EXPECT_THAT(sent.ids(), IsEmpty());
}

TEST_F(GrowthPanels, GoldStandsInForMissingMaterialsOnlyFromVipFive) {
    PropsBag::sharedPropsBag().updatePropsDataByIndex(3, kReed, 1);
    // The warehouse is shared, so the two grids that the refining test fills are emptied. One reed
    // of two and no hide are left, too little for a pill.
    Warehouse::sharedWarehouse().updateDataItemByIndex(4, {});
    Warehouse::sharedWarehouse().updateDataItemByIndex(5, {});
    const auto panel = show(make<CharacterMedicNode>(1));
    tap(centreOf(*panel->childByTag(2)->childByTag(0)));
    run(0.25f);
    tapWords(text("Cmn_NingLian"_key));
    EXPECT_THAT(takeToasts(), ElementsAre(red("Cmn_NotEnough_Material"_key)));

    tapWords(text("VIP_MedicMake_GoldReplace"_key));
    // With one reed and one hide missing the question names 8. Confirming it sends the same brew
    // request with goldForMaterials set.
    ASSERT_TRUE(findShown(scene(), formatText("Cmn_GoldReplace"_key, 8)));
    screenshot("growth-refining-gold");
    tapWords(text("Cmn_Confirm"_key));
    const auto request = sent.last<ItemBrewRequest>();
    ASSERT_TRUE(request);
    EXPECT_EQ(std::tie(request->dbId, request->goldForMaterials), std::tuple(kPetDbId, true));

    // Lowered while the view is open: the level is looked up at the tap, not when the panel is
    // made.
    state.vip.level = 4;
    sent.clear();
    tapWords(text("VIP_MedicMake_GoldReplace"_key));
    run(0.5f);
    EXPECT_THAT(takeToasts(), ElementsAre(failure("That needs VIP 5")));
    EXPECT_THAT(sent.ids(), IsEmpty());
}

} // namespace
} // namespace game
