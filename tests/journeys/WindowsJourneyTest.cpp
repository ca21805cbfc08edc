// Every window behind every door holds its touches: a tap on an empty spot inside it, on what lies beneath or beside
// it and on a HUD icon beside it reaches nothing beneath. And a window that a scene covers and uncovers hears each
// reply as often as before.
#include "app/Notify.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "journeys/Doors.h"
#include "journeys/QuestSteps.h"
#include "protocol/community/CityMessages.h"
#include "screens/city/GameWorld.h"
#include "screens/city/hud/HudIcon.h"
#include "screens/city/map/MainMap.h"
#include "screens/shop/events/DailyActivity.h"
#include "ui/widgets/SlotNode.h"
#include "ui/widgets/TouchDelegateSingle.h"

#include <set>

namespace support {
namespace {

/// Doors behind which the rules let a touch through to what lies beneath, and why. These are not covered by a scene
/// either: the boss's city is a city of its own, and what covers it is the city's business.
const std::map<std::string, std::string, std::less<>> kLetThrough = {
    {"game::BossHud by the icon of function 6", "the boss's HUD lies over its city, where the hero walks to the boss"},
    {"the daily events' boss", "the boss's HUD lies over its city, where the hero walks to the boss"},
};

/// What a window redraws on: a post of one of these must reach each of its handlers once.
constexpr std::string_view kReplies[] = {
    notify::kUpdateChargeBuyCard, notify::kUpdateVipBasic,  notify::kUpdateVipRotationUsedTimes,
    notify::kMoneyTree,           notify::kAlchemy,         notify::kTreasureHuntShow,
    notify::kLuckyDraw,           notify::kItemTradeResult, notify::kUpdateBlackMarketCommoditiesInfo,
};

Rect worldBox(const Node& node) {
    const Vec2 a = node.toWorld({}), b = node.toWorld(node.contentSize().at({1, 1}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// What lies drawn on screen of a window: its biggest picture but a button's, which is its background, or else all of
/// it, as with a map of tiles.
Rect outline(const Node& window) {
    Rect best;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.isVisible() || dynamic_cast<const MenuItem*>(&node))
            return;
        if (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const NineSlice*>(&node)) {
            const Rect box = worldBox(node).intersection(Rect({}, kDesignSize));
            if (box.width * box.height > best.width * best.height)
                best = box;
        }
        for (const auto& child : node.children())
            visit(*child);
    };
    visit(window);
    return best.width * best.height > 0 ? best : worldBox(window).intersection(Rect({}, kDesignSize));
}

/// Whatever of the window would answer a touch of its own: its buttons, lists, slots and fields. A view that scrolls
/// the whole window, as the world map does, is the window's own ground.
std::vector<Rect> controlsOf(const Node& window, const Rect& outline) {
    std::vector<Rect> controls;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.isVisible())
            return;
        const bool ground = dynamic_cast<const ScrollView*>(&node) && worldBox(node).contains(outline.centre()) &&
                            worldBox(node).width >= outline.width;
        if (dynamic_cast<const MenuItem*>(&node) || dynamic_cast<const SlotNode*>(&node) ||
            dynamic_cast<const TouchDelegateSingle*>(&node) || (dynamic_cast<const ScrollView*>(&node) && !ground))
            controls.push_back(worldBox(node));
        for (const auto& child : node.children())
            visit(*child);
    };
    visit(window);
    return controls;
}

/// What a touch that leaks would change: the scene, what shows on it, and the walks asked for.
struct Scenery {
    const Scene* scene;
    std::multiset<std::string> shown;
    size_t walks;

    bool operator==(const Scenery&) const = default;
};

/// What changed, in words.
std::string changes(const Scenery& before, const Scenery& after) {
    std::string words;
    if (after.scene != before.scene)
        words += "another scene; ";
    if (after.walks != before.walks)
        words += format("%zu walk requests; ", after.walks - before.walks);
    const auto list = [&](const std::multiset<std::string>& from, const std::multiset<std::string>& to) {
        std::vector<std::string> only;
        std::ranges::set_difference(from, to, std::back_inserter(only));
        for (const std::string& each : only)
            words += each + " ";
    };
    words += "came: ";
    list(after.shown, before.shown);
    words += "; went: ";
    list(before.shown, after.shown);
    return words;
}

bool within(const Node& node, const Node& window) {
    for (const Node* each = &node; each; each = each->parent())
        if (each == &window)
            return true;
    return false;
}

class WindowsJourney : public Journey {
protected:
    WindowsJourney() { prepareForDoors(server); }

    /// Beside the window. Its own lights come and go, as do those of the HUD's icons and their count-downs.
    Scenery scenery(const Node& window) {
        std::multiset<std::string> shown;
        const auto inIcon = [](const Node& node) {
            for (const Node* each = node.parent(); each; each = each->parent())
                if (dynamic_cast<const HudIcon*>(each))
                    return true;
            return false;
        };
        for (const Node* each : node<Node>().all())
            if (!within(*each, window) && !inIcon(*each))
                shown.insert(nameOf(typeid(*each)));
        return {Director::instance().runningScene(), std::move(shown),
                server.received<protocol::PersonMoveRequest>().size()};
    }

    bool heroWalks() {
        const GameWorld* city = dynamic_cast<GameWorld*>(Director::instance().runningScene());
        const Player* hero = city && city->sceneMap() ? city->sceneMap()->crowd().mainPlayer() : nullptr;
        return hero && hero->isWalking();
    }

    /// Taps the point and checks that nothing beneath the window answered, while the finger is down, since a slot's
    /// details close with it, and after.
    void tapHeld(Node& window, Vec2 point, std::string_view what) {
        SCOPED_TRACE(format("%s at (%g, %g)", std::string(what).c_str(), point.x, point.y));
        const Scenery before = scenery(window);
        press(point);
        run(kTapSeconds);
        const Scenery during = scenery(window);
        EXPECT_TRUE(during == before) << "while held: " << changes(before, during);
        lift(point);
        run(0.5f);
        const Scenery after = scenery(window);
        EXPECT_TRUE(after == before) << changes(before, after);
        EXPECT_FALSE(heroWalks());
        EXPECT_TRUE(sees(node(window)));
    }

    void checkTouches(const Door& door) {
        const Ptr<Node> window = &waitFor(door.opens);
        const Rect box = outline(*window);
        const std::vector<Rect> controls = controlsOf(*window, box);
        const auto free = [&](Vec2 point) {
            return std::ranges::none_of(controls, [&](const Rect& control) { return control.contains(point); });
        };
        for (const Vec2 covered : beneath(*window, [&](Vec2 at, const Node&) { return box.contains(at) && free(at); }))
            tapHeld(*window, covered, "a spot inside over what lies beneath");
        std::optional<Vec2> inside;
        for (float y = box.y + 12; !inside && y < box.top() - 12; y += 8)
            for (float x = box.x + 12; !inside && x < box.right() - 12; x += 8)
                if (free({x, y}))
                    inside = Vec2(x, y);
        ASSERT_TRUE(inside) << "no empty spot inside";
        tapHeld(*window, *inside, "an empty spot inside");

        // The lower left of the street first, where a tap walks the hero.
        const Vec2 street[] = {{60, 60}, {740, 60}, {20, 240}, {400, 12}, {780, 240}};
        if (const auto outside = std::ranges::find_if(street, [&](Vec2 point) { return !box.contains(point); });
            outside != std::end(street))
            tapHeld(*window, *outside, "a spot outside");
        // A window's own close may stand past its frame, over a control beside it, and is then what a tap there meets.
        const auto beside = [&](bool hudIcon) {
            return [&box, &free, hudIcon](Vec2 at, const Node& control) {
                return !box.contains(at) && free(at) && (dynamic_cast<const HudIcon*>(&control) != nullptr) == hudIcon;
            };
        };
        for (const Vec2 control : beneath(*window, beside(false)))
            tapHeld(*window, control, "a control of what lies beside");
        if (const auto icons = beneath(*window, beside(true)); !icons.empty())
            tapHeld(*window, icons.back(), "a HUD icon beside");
    }

    /// The buttons and slots that are not the window's own and lie where `wanted` says, by where they show.
    static std::vector<Vec2> beneath(const Node& window, const std::function<bool(Vec2, const Node&)>& wanted) {
        std::vector<Vec2> found;
        for (const Finder& controls : {node<MenuItem>(), node<SlotNode>()})
            for (const Node* each : controls.all())
                if (const auto at = pointOnScreen(*each); at && !within(*each, window) && wanted(*at, *each))
                    found.push_back(*at);
        return found;
    }

    /// Covers the window with a scene twice, and checks that it hears each reply as often as before.
    void checkReplies(const Door& door) {
        const auto counts = [] {
            std::vector<size_t> each;
            for (const std::string_view name : kReplies)
                each.push_back(observerCount(name));
            return each;
        };
        const std::vector<size_t> before = counts();
        for (int cover = 0; cover < 2; ++cover) {
            Director::instance().pushScene(make<Scene>());
            run(0.5f);
            Director::instance().popScene();
            run(0.5f);
        }
        EXPECT_TRUE(sees(door.opens));
        EXPECT_EQ(counts(), before) << "observers of each reply after two returns";
    }
};

TEST_F(WindowsJourney, EachWindowHoldsItsTouchesAndHearsAReplyOnce) {
    logIn("veteran");
    for (const Door& door : everyDoor()) {
        SCOPED_TRACE(door.name);
        openDoor(*this, door);
        screenshot("window-" + fileNameOf(door.name));
        if (const auto reason = kLetThrough.find(door.name); reason != kLetThrough.end()) {
            std::cout << door.name << " lets touches through: " << reason->second << "\n";
        } else {
            checkTouches(door);
            checkReplies(door);
        }
        closeDoor(*this, door);
    }
}

// The hero walks on beneath a window. When he reaches the one he was led to, that one's dialog opens beneath it too.
TEST_F(WindowsJourney, TheDailyEventsHoldTheTouchesOfADialogThatOpensBeneathThem) {
    logIn("newcomer");
    const std::vector<Door> doors = everyDoor();
    const Door& daily = *std::ranges::find_if(
        doors, [](const Door& door) { return door.hudScreen && *door.hudScreen->type == typeid(DailyActivity); });
    tap(tracker());
    openDoor(*this, daily);
    waitFor<MissionDialog>();
    run(0.5f);
    screenshot("window-daily-events-over-a-dialog");
    checkTouches(daily);
}

} // namespace
} // namespace support
