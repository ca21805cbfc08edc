/*
 * Plays a scene's lines one after another, as narration that fades in on a black screen or as a
 * speech box with portrait and name. updateContent clears the previous line and builds the present
 * one; taps and timers move on through nextLine, and after the last line end either goes on with a
 * continuation scene in the same layer or announces the finish and removes the layer. Two named
 * timers hold the state of a narration: the fade, then the wait for reading.
 */
#include "screens/city/story/Story.h"

#include "app/Notify.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "data/tables/KnownIds.h"
#include "screens/city/Portraits.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Icons.h"

namespace game {

namespace {

constexpr uint8_t kDimmed = 100, kOpaque = 255;
constexpr int kFadePerFrame = 5;
constexpr float kReadingSeconds = 2;
/// The narration behind which the intro's fighters leave.
constexpr int kCurtainTextId = 13062;

constexpr std::string_view kFade = "fade", kAdvance = "advance";

struct Speaker {
    std::string name;
    Ptr<Sprite> portrait;
};

Speaker speakerOf(const DialogueLine& line, int storyId) {
    if (line.speaker != DialogueLine::kPlayer) {
        const SActorData& actor = DataTools::getInstance().getActorDataById(line.speaker);
        return {actor.name, actorPortrait(actor, "icon_npc_78.jpg")};
    }
    // The player has no character yet.
    if (storyId == stories::kOutmatched || storyId == stories::kFinale)
        return {"", Icons::create_character_icon_sprite("icon_roleschool1_1.jpg")};
    const GameCharacterPlayer* hero = playerState().getCharacterPlayer();
    if (!hero)
        return {};
    return {hero->attrib.nickname, heroPortrait(hero->attrib.occupation, hero->attrib.sex)};
}

const std::string& wordsOf(const DialogueLine& line) {
    return DataTools::getInstance().getStringById(line.textId);
}

} // namespace

Ptr<Story> Story::create(int storyId) {
    const SDialogueScenesData* scene = DataTools::getInstance().getStoryData(storyId);
    return scene ? make<Story>(*scene) : nullptr;
}

Story::Story(const SDialogueScenesData& scene)
    : m_scene(&scene), m_storyId(scene.id), m_shade(addChild(make<ColorLayer>(withOpacity(kBlack, kDimmed)))),
      m_content(addChild(make<Node>())) {
    takeTouches(TouchPriority::kStory, Claims::Every);
    // Intro stories get no skip button, so m_skip stays null for them and narrate and speak must
    // test it.
    if (!isIntro()) {
        m_skip = ui::anchored(ui::button("ui_plot_skip.png", [this] { end(); }), anchor::kBottom);
        addChild(ui::menuOf(m_skip, TouchPriority::kStorySkip));
    }
    if (m_storyId == stories::kArrival)
        post(notify::kHideMainUi);
    updateContent();
}

bool Story::onTouchBegan(const Touch&) {
    post(kPlayerInput);
    // The first tap on a fading narration only completes the fade. A tap during the reading time,
    // or on a spoken line, which has no fade, goes straight to the next line.
    if (isScheduled(kFade))
        finishFade();
    else
        nextLine();
    return true;
}

bool Story::isIntro() const {
    return m_storyId >= stories::kOpening && m_storyId <= stories::kFinale;
}

void Story::updateContent() {
    // Drops the advance still pending when a tap came before the reading time was over. Left
    // running, it would cut the new line short.
    unscheduleAll();
    m_content->removeAllChildren();
    // A scene without lines waits a frame, as the layer can leave its parent only once it has one.
    if (m_scene->lines.empty())
        return scheduleOnce(kAdvance, 0, [this] { end(); });
    const DialogueLine& line = m_scene->lines[m_line];
    if (line.speaker == DialogueLine::kNarrator)
        narrate(line);
    else
        speak(line);
}

void Story::narrate(const DialogueLine& line) {
    m_shade->setOpacity(kOpaque);
    // The button is anchored at the middle of its bottom edge, so half its width in from the right
    // puts it flush in the corner.
    if (m_skip)
        m_skip->setPosition({kDesignSize.width - m_skip->contentSize().width / 2, 0});
    if (line.textId == kCurtainTextId)
        post(notify::kStoryHideAllRole);

    m_narration = m_content->place(ui::paragraph(wordsOf(line), 35, kWhite, 500, 5), kDesignSize.centre());
    m_narration->setColor(kBlack);
    // Black to white in steps of 5 takes 51 frames. The end is found by equality, so the step must
    // divide 255: with 10, the level would go from 250 to 260, wrap to 4 in the uint8_t and miss
    // white.
    schedule(kFade, 0, [this] {
        const auto level = static_cast<uint8_t>(m_narration->color().r + kFadePerFrame);
        m_narration->setColor({level, level, level});
        if (level == kWhite.r)
            finishFade();
    });
}

void Story::finishFade() {
    // Reached from the fade's last frame or from a tap. With the fade unscheduled, the next tap
    // counts as a wish to go on.
    unschedule(kFade);
    m_narration->setColor(kWhite);
    scheduleOnce(kAdvance, kReadingSeconds, [this] { nextLine(); });
}

void Story::speak(const DialogueLine& line) {
    m_shade->setOpacity(kDimmed);
    if (m_skip)
        m_skip->setPosition({548, 160});

    const Speaker speaker = speakerOf(line, m_storyId);
    m_content->place(ui::anchored(ui::sprite("ui_plot_bg_1.png"), anchor::kBottom), {kDesignSize.width / 2, 30});
    m_content->place(ui::sprite("ui_plot_arrow.png"), {602, 55})
        ->runAction(action::repeatForever(action::jumpBy(1, {}, 5, 2)));
    m_content->place(speaker.portrait, {250, 97});
    m_content->place(ui::anchored(ui::label(speaker.name, 16, kYellow), anchor::kLeft), {285, 158});
    m_content->place(ui::anchored(ui::paragraph(wordsOf(line), 14, kBlack, 270, 10), anchor::kTopLeft), {317, 135});
}

void Story::nextLine() {
    if (++m_line < m_scene->lines.size())
        updateContent();
    else
        end();
}

// Runs after the last line and from the skip button, so a skip passes over the rest of this scene
// but still shows a continuation that follows it.
void Story::end() {
    const SDialogueScenesData* next =
        m_scene->nextSceneId != 0 ? DataTools::getInstance().getStoryData(m_scene->nextSceneId) : nullptr;
    if (next && next->kind == DialogueKind::Continuation) {
        // m_storyId keeps the first scene's id, so the branches below report the story that was
        // started, not its continuation.
        m_scene = next;
        m_line = 0;
        return updateContent();
    }

    if (m_storyId == stories::kArrival) {
        post(notify::kShowLoginBonus);
        post(notify::kShowMainUi);
    } else if (isIntro()) {
        post(notify::kStoryEnd, IntPayload(m_storyId));
    }
    removeFromParent();
    post(notify::kShowBattleMapButton);
}

} // namespace game
