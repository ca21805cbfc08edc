/*
 * Opens with a scripted battle and a story, and once the finale story has ended builds the screen
 * for choosing a hero and a name in the same layer. The steps are linked by notifications: a
 * story-start message adds a story, and the end of the finale builds the screen. From then on the
 * index of the chosen entry drives the pictures, the sex of the suggested name and the request
 * that creates the role.
 */
#include "screens/login/CharacterCreateLayer.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "data/tables/KnownIds.h"
#include "features/battle/BattleController.h"
#include "features/login/GameNetCommController.h"
#include "screens/battle/replay/Battle.h"
#include "screens/city/story/Story.h"
#include "ui/GlobalUIController.h"
#include "ui/Panel.h"

namespace game {

namespace {

constexpr int kBattleZ = 50, kStoryZ = 100;

struct Choice {
    /// The numbers in the pictures' names.
    int school, occupationLabel;
    Vec2 position;
};

// An entry's index is the choice that createRole sends, so the order carries meaning. Index 3 is 2
// * 1 + 1: occupation 1, a woman, shown with school picture 6 and occupation picture 2.
constexpr Choice kChoices[] = {{3, 0, {80, 350}},  {4, 0, {190, 350}}, {5, 2, {80, 240}},
                               {6, 2, {190, 240}}, {1, 1, {80, 130}},  {2, 1, {190, 130}}};

} // namespace

Ptr<Scene> CharacterCreateLayer::scene() {
    return ui::sceneOf(make<CharacterCreateLayer>(), kNoTag);
}

CharacterCreateLayer::CharacterCreateLayer() {
    accountFlow().requestLocked = false;
    listen(notify::kStoryStart, [this](const IntPayload& story) { tellStory(story.value); });
    listen(notify::kStoryEnd, [this](const IntPayload& story) {
        // The name field exists once the screen has been built, so a second end of the finale does
        // not build it again.
        if (story.value == stories::kFinale && !m_input)
            initCharacter();
    });

    battleController().script.createShowTime();
    addChild(Battle::createShowTime(), kBattleZ, Battle::kSceneTag);
    tellStory(stories::kOpening);
}

void CharacterCreateLayer::tellStory(int storyId) {
    // The intro waits for each story's end, so a story that the tables lack ends at once.
    if (!addChild(Story::create(storyId), kStoryZ))
        runAction(action::call([storyId] { post(notify::kStoryEnd, IntPayload(storyId)); }));
}

void CharacterCreateLayer::initCharacter() {
    playerState().idle.inBattle = false;
    addChild(ui::anchored(ui::sprite("base/texture/base_home_bg.jpg"), anchor::kBottomLeft));
    place(ui::anchored(ui::sprite("ui_loading_selectrole_platform.png"), anchor::kBottom), {408, 40});
    m_figure = place(ui::anchored(make<Sprite>(), anchor::kBottom), {408, 70});
    m_occupation = place(make<Sprite>(), {285, 240});
    place(ui::label(text("registerSelectOcc"_key), 28, kBlack), {80, 415});

    const auto menu = addChild(make<Menu>());
    for (int choice = 0; choice < std::ssize(kChoices); ++choice) {
        const std::string picture = format("ui_loading_selectrole_school%d_button.png", kChoices[choice].school);
        menu->place(ui::button(picture, picture, [this, choice] { choose(choice); }), kChoices[choice].position);
    }
    m_selection = addChild(ui::sprite("ui_loading_selectrole_schoolbutton_selected.png"), 1);
    buildNameRow(*menu);
    // The first choice equals the initial m_choice, so choose() sets the pictures but suggests no
    // name; createName() has to follow. Both need the sprites and the field that were built above.
    choose(0);
    createName();
}

void CharacterCreateLayer::buildNameRow(Menu& menu) {
    constexpr Vec2 kRightEnd{kDesignSize.width - 60, 160};
    // The field ends and the dice begins at kRightEnd, so the two stand side by side whatever
    // their widths.
    m_input = place(ui::anchored(make<EditTextFT>(), anchor::kRight), kRightEnd);
    m_input->SetListener(this);
    m_input->SetMaxWordCount(Nicknames::kMaxWidth);
    m_input->SetPadding({5, 0});
    m_input->SetTouchPrioritySwallow(touchPriority() - 1);
    m_input->SetBGNode(ui::nineSlice("ui_loading_selectrole_inputbox.png", {}, {180, 40}));
    m_input->GetInputNode().Prepare_FontSize(22);
    m_input->GetInputNode().Prepare_TextColor(kBlack);
    m_input->SetCursor(3, kBlack);
    m_input->GetHintNode().Prepare_TextColor(ui::kGreyedOut);
    m_input->GetHintNode().Prepare_Stroke(2, kWhite);
    m_input->SetHintText(text("inputnickname"_key, "Input Nick Name"));

    const auto dice = ui::button("ui_loading_selectrole_randombutton.png", [this] { createName(); });
    menu.place(ui::anchored(dice, anchor::kLeft), kRightEnd);
    const auto create = ui::button("ui_loading_selectrole_createbutton_normal.png", [this] { createRole(); });
    menu.place(ui::anchored(create, anchor::kRight), kRightEnd - Vec2(0, 50));
}

void CharacterCreateLayer::choose(int choice) {
    // The new choice is stored before createName() runs, because the suggestion depends on it.
    // Tapping the same hero again keeps the name, and so does a name that the player has edited.
    if (std::exchange(m_choice, choice) != choice && !m_edited)
        createName();
    const auto& [school, occupationLabel, position] = kChoices[choice];
    m_selection->setPosition(position);
    m_figure->setFrame(ui::picture(format("ui_loading_selectrole_school%d.png", school)));
    m_occupation->setFrame(ui::picture(format("ui_loading_occtype_%d.png", occupationLabel)));
}

void CharacterCreateLayer::createName() {
    // A suggestion is not the player's own, so the next change of hero may replace it. The dice
    // comes here too and thereby gives up a typed name.
    m_edited = false;
    // Odd choices are the women.
    m_input->SetInputText(m_nicknames.suggest(m_choice % 2 == 1));
}

void CharacterCreateLayer::createRole() {
    m_input->detach();
    const std::string& name = m_input->GetInputText();
    // An empty key means that there is no objection; any other key names the text that the dialog
    // shows, and no request is sent.
    if (const TextKey objection = Nicknames::objectionTo(name); !objection.empty())
        globalUi().showDefaultOKDialogByConfigTxt_OnGlobalDialogNode(objection, dialogId::kMessage);
    else
        accountFlow().gameNickNameRequest(name, m_choice);
}

} // namespace game
