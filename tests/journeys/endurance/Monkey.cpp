#include "journeys/endurance/Monkey.h"

#include "app/Notify.h"
#include "devserver/core/Realm.h"
#include "engine/input/Keyboard.h"
#include "engine/widgets/Menu.h"
#include "protocol/community/AccountMessages.h"
#include "screens/battle/campaign/Sandtable.h"
#include "screens/battle/replay/Battle.h"
#include "screens/city/GameWorld.h"
#include "screens/city/MainLayer.h"
#include "screens/city/hud/MainUILayer.h"
#include "screens/city/map/MainMap.h"
#include "screens/shop/events/DailyActivity.h"

namespace support {
namespace {

constexpr int kTriesToGetBack = 600, kFramesToPortal = 40, kBattleFramesPerTry = 100;
/// What is drawn last is least likely to be covered.
constexpr size_t kTopmost = 6;
/// 1 is the yes of most replies: as a refusal it is a yes that brings nothing with it, which each reply must bear.
constexpr int32_t kRefusals[] = {-1, protocol::kSuccess, 2, 3, 4, 5, 6, 7, 8, 255};
/// A yes to these is followed by the hero's entry into the game, which the game waits for: a bare one would leave the
/// player waiting for good.
constexpr protocol::MessageId kYesPromisesMore[] = {protocol::UserLogOnRequest::kId,
                                                    protocol::CreateNickNameRequest::kId};
constexpr const char* kWords[] = {
    "hello",       "\n",       "\n",
    " ",           "0",        "-1",
    "99999999999", "%s%n%d",   "<a>&[/]#|\\",
    "你好😀",       "\xff\xc3", "A line that is a good deal longer than any field was made to hold, twice over."};

/// The city shows none of them, so one that is shown covers it.
std::vector<const Finder*> exitsShown() {
    static const Finder kExits[] = {
        picture("main_close_0_normal.png"), picture("main_back_0.png"), picture("vip_rotation_close_button_normal.png"),
        picture("ui_battle_skip.png"),      caption("Cmn_OK"_key),      Journey::startButton()};
    std::vector<const Finder*> shown;
    for (const Finder& exit : kExits)
        if (Journey::sees(exit))
            shown.push_back(&exit);
    return shown;
}

Finder controls() {
    return node<MenuItem>([](const MenuItem& item) { return item.isEnabled(); });
}

/// Not all that takes a touch is a button: there are figures, list rows, links and fields.
Finder shownThings() {
    return {"anything", [](const Node& node) { return typeid(node) != typeid(Node); }};
}

} // namespace

void Monkey::act() {
    static constexpr std::pair<int, void (Monkey::*)()> kPerMille[] = {
        {300, &Monkey::tapControl},    {170, &Monkey::tapHudIcon},  {190, &Monkey::tapSomethingShown},
        {60, &Monkey::tapAnywhere},    {50, &Monkey::tapTwoAtOnce}, {60, &Monkey::drag},
        {20, &Monkey::interruptTouch}, {40, &Monkey::type},         {8, &Monkey::pressBack},
        {75, &Monkey::pause},          {15, &Monkey::walkToPortal}, {10, &Monkey::refuseRequest},
        {2, &Monkey::cutConnection}};
    int roll = below(1000);
    for (const auto& [share, event] : kPerMille)
        if ((roll -= share) < 0) {
            (this->*event)();
            break;
        }
    lookAround();
}

void Monkey::tapControl() {
    tap(pointOn(controls()));
}

// Left to chance, most of the HUD's screens would stay shut behind the others, so the icon of a screen not yet seen
// comes first, and of those the one tapped least: an open that was refused, such as an event's before its hour, is
// tried again without holding up the rest.
void Monkey::tapHudIcon() {
    static const Finder kIcons = node<HudIcon>().in(node<MainUILayer>());
    static const Finder kSwitcher = picture("main_base_function_switcher.png");
    const auto* city = static_cast<MainLayer*>(node<MainLayer>().find());
    // The chat's window is no panel, yet it hides the icons as well as one.
    const bool covered = !city || city->isPanelOpen() || !exitsShown().empty();
    if (covered && below(4) != 0) {
        if (!tapAnExit())
            pressBack();
        return;
    }
    Finder::Nodes icons = kIcons.all(), unseen;
    std::ranges::copy_if(icons, std::back_inserter(unseen), [this](const Node* icon) {
        const std::type_info* screen = screenOf(*icon);
        return screen && !saw(*screen);
    });
    const Node* icon = nullptr;
    if (!unseen.empty() && below(4) != 0)
        icon = *std::ranges::min_element(unseen, {}, [this](const Node* each) { return m_iconTaps[each->tag()]; });
    // Those of the base bar hide until it unfolds.
    else if (icons.empty() || below(3) == 0)
        return tap(pointOn(kSwitcher));
    else
        icon = anyOf(icons);
    if (!covered)
        ++m_iconTaps[icon->tag()];
    tap(*pointOnScreen(*icon));
}

const std::type_info* Monkey::screenOf(const Node& icon) const {
    static const Finder kDailyIcon = picture("main_function_daily_activity.png");
    if (&icon == kDailyIcon.find())
        return &typeid(DailyActivity);
    const auto known =
        std::ranges::find(kHudScreens, std::optional(static_cast<FunctionId>(icon.tag())), &HudScreen::function);
    return known == kHudScreens.end() ? nullptr : known->type;
}

void Monkey::tapSomethingShown() {
    tap(pointOn(below(3) == 0 ? figure("") : shownThings()));
}

void Monkey::tapAnywhere() {
    tap(anyPoint());
}

void Monkey::tapTwoAtOnce() {
    const Vec2 first = pointOn(controls());
    m_journey.press(first);
    m_journey.lift(first);
    const Vec2 second = below(2) == 0 ? first : pointOn(controls());
    m_journey.press(second);
    m_journey.lift(second);
    pass(0);
}

void Monkey::drag() {
    const Vec2 from = pointOn(shownThings());
    m_journey.drag(from, below(2) == 0 ? anyPoint() : pointOn(shownThings()), 0.03f);
}

void Monkey::interruptTouch() {
    m_journey.press(pointOn(controls()));
    pass(below(1000));
    m_journey.cancelTouch();
}

void Monkey::type() {
    if (below(4) == 0)
        Keyboard::backspace();
    else
        Keyboard::type(anyOf(kWords));
    pass(0);
}

void Monkey::pressBack() {
    m_journey.pressBack();
}

void Monkey::pause() {
    for (int frames = 1 + below(8); frames > 0; --frames)
        pass(400);
}

// Left to chance, the hero would seldom get as far as the campaign.
void Monkey::walkToPortal() {
    if (!heroObeys())
        return;
    post(notify::kAutoMoveToSandTable);
    for (int frames = 0; frames < kFramesToPortal && !Journey::sees(node<Sandtable>()); ++frames)
        pass(400);
}

void Monkey::refuseRequest() {
    for (const auto& request : m_journey.server.requests())
        m_requestsSeen.insert(request.id);
    if (m_requestsSeen.empty())
        return;
    const protocol::MessageId id = anyOf(m_requestsSeen);
    const int32_t refusal = anyOf(kRefusals);
    if (refusal == protocol::kSuccess && std::ranges::count(kYesPromisesMore, id) > 0)
        return;
    m_journey.server.refuseNext(id, refusal);
}

void Monkey::cutConnection() {
    switch (below(4)) {
    case 0: m_journey.server.cutConnections(); break;
    case 1: m_journey.server.cutConnections(static_cast<devserver::Service>(below(6))); break;
    case 2: m_journey.server.answerNextHttp("/", {500}); break;
    default:
        if (!m_requestsSeen.empty())
            m_journey.server.cutBefore(anyOf(m_requestsSeen));
    }
    pass(0);
}

void Monkey::lookAround() {
    static const Finder kAll = {"any node", [](const Node&) { return true; }};
    for (const Node* shown : kAll.all())
        m_sights.insert(typeid(*shown));
}

bool Monkey::findWayBack() {
    m_journey.server.withRealm([](devserver::Realm& realm) { realm.faults = {}; });
    for (int tries = 0; tries < kTriesToGetBack; ++tries) {
        if (heroObeys())
            return true;
        tryAnExit();
        pass(500);
        // A battle is paced in frames, and not everyone may skip it.
        const Weak<Battle> battle = static_cast<Battle*>(node<Battle>().find());
        for (int frame = 0; frame < kBattleFramesPerTry && battle && !battle->playback().isOver(); ++frame)
            pass(100);
    }
    return false;
}

bool Monkey::heroObeys() {
    const auto* world = static_cast<GameWorld*>(node<GameWorld>().find());
    if (!world || world->isLoading() || !world->sceneMap())
        return false;
    const Weak<Player> hero = world->sceneMap()->crowd().mainPlayer();
    if (!hero || hero->isWalking())
        return false;
    const Vec2 ground(200.f + below(400), 100.f + below(60));
    m_journey.press(ground);
    m_journey.step();
    m_journey.lift(ground);
    m_journey.step();
    return hero && hero->isWalking();
}

bool Monkey::tapAnExit() {
    const std::vector<const Finder*> shown = exitsShown();
    if (shown.empty())
        return false;
    tap(pointOn(*anyOf(shown)));
    return true;
}

void Monkey::tryAnExit() {
    if (below(4) != 0 && tapAnExit())
        return;
    if (below(2) == 0)
        tapControl();
    else
        tapSomethingShown();
}

void Monkey::tap(Vec2 point) {
    m_journey.press(point);
    pass(80);
    m_journey.lift(point);
    pass(below(300));
}

// One slow frame costs no more than a quick one, and gets further.
void Monkey::pass(int milliseconds) {
    m_journey.clock.advance(std::chrono::milliseconds(milliseconds));
    m_journey.step();
}

Vec2 Monkey::anyPoint() {
    const float x = below(static_cast<size_t>(kDesignSize.width));
    return {x, static_cast<float>(below(static_cast<size_t>(kDesignSize.height)))};
}

Vec2 Monkey::pointOn(const Finder& finder) {
    const Finder::Nodes nodes = finder.all();
    if (nodes.empty())
        return anyPoint();
    const size_t count = below(2) == 0 ? nodes.size() : std::min(nodes.size(), kTopmost);
    return *pointOnScreen(*anyOf(std::span(nodes).last(count)));
}

} // namespace support
