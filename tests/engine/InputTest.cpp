/*
 * Sends simulated touches and typing through the stage and checks who receives them, in what
 * order, and when a button may fire. Probes write their name when they are asked and a letter for
 * later phases, while buttons write a mark when they fire, so one string shows the whole route of
 * a touch. Much of the suite is about double taps: a second tap that comes soon and close must not
 * press something that the first one brought up or uncovered. Results there depend on simulated
 * time, so the waits between taps matter as much as their positions.
 */
#include "engine/input/Keyboard.h"
#include "engine/widgets/Menu.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Writes its name when asked, followed by m, e or c for the later phases.
struct Probe : Layer {
    Probe(std::string& log_, std::string name_, int priority, bool claims_, Claims which = Claims::Own)
        : log(log_), name(name_), claims(claims_) {
        takeTouches(priority, which);
    }
    bool onTouchBegan(const Touch& touch) override {
        location = touch.location;
        // Runs before the name is written, so a test can remove this very node here. The lines
        // after it then rely on the dispatch to keep the node alive until the handler returns.
        whenAsked();
        log += name;
        return claims;
    }
    void onTouchMoved(const Touch&) override { log += name + "m"; }
    void onTouchEnded(const Touch&) override { log += name + "e"; }
    void onTouchCancelled(const Touch&) override { log += name + "c"; }

    std::string& log;
    std::string name;
    bool claims;
    Vec2 location;
    std::function<void()> whenAsked = [] {};
};

struct Input : testing::Test, support::Stage {
    // Gives the window another shape than the stage, so that mixing up window pixels and stage
    // points shows in the results.
    Input() : Stage({400, 960}) {}

    Ptr<Probe> probe(std::string name, int priority, bool claims = false) {
        return make<Probe>(log, name, priority, claims);
    }
    /// Without waiting for a menu's button to stand.
    std::string tapped(Vec2 point = {10, 10}) {
        // The lift follows in the same frame and the step comes after it, so the log also holds
        // what the next frame does, such as cancelling a touch.
        press(point);
        lift(point);
        step();
        return std::exchange(log, "");
    }
    static Ptr<MenuItem> button(MenuItem::Callback callback = nullptr, Size size = {40, 20}) {
        return make<MenuItem>(make<ColorLayer>(Rgba(), size), make<ColorLayer>(Rgba(), size), std::move(callback));
    }
    /// Long enough for a menu's items to take presses, from the frame in which the menu first sees them, and for the
    /// next press to be a tap of its own.
    void letStand() {
        // The step lets the menu be seen once before the time is counted. Without it the wait
        // would begin a frame too early.
        step();
        run(toSeconds(kDoubleTapTime));
    }
    /// Two clicks as a hand makes them, about 80 ms apart.
    std::string doubleClicked(Vec2 point) {
        const std::string first = tapped(point);
        // Together with the frame that ends the first tap this comes to about 80 ms.
        run(0.07f);
        return first + tapped(point);
    }

    std::string log;
};

TEST_F(Input, LowerPriorityIsAskedFirstAndAmongEqualsTheLatestRegistration) {
    const auto parent = probe("P", 0);
    parent->addChild(probe("A", 0), 5);
    parent->addChild(probe("B", 0), 1);
    const auto urgent = parent->addChild(probe("U", -1), -9);
    // Nothing is on stage yet, so nothing is asked.
    EXPECT_EQ(tapped(), "");
    scene().addChild(parent);
    letStand();
    // U comes first by priority, whatever its z. The other three are equal: the parent registers
    // first on entering and its children follow in z order, so A with z 5 is the latest and is
    // asked before B and P.
    EXPECT_EQ(tapped(), "UABP");
    urgent->setTouchPriority(1);
    letStand();
    EXPECT_EQ(tapped(), "ABPU");
}

TEST_F(Input, AClaimSwallowsUnlessToldNotToAndSurvivesAChangeOfZ) {
    scene().addChild(probe("C", 3, true));
    scene().addChild(probe("B", 2, true));
    const auto first = scene().addChild(probe("A", 1, true));
    // A claims the touch but lets it go on to B, which claims and swallows it, so C is not asked.
    first->setSwallowsTouches(false);

    director.touch(TouchPhase::Began, {100, 240});
    // The window is 400 x 960 for a stage of 800 x 480 points, so x doubles while y halves and is
    // counted from the bottom: 480 - 240 / 2 = 360.
    EXPECT_EQ(first->location, Vec2(200, 360));
    // Changing z in the middle of a touch must neither drop A's claim nor change its place before
    // B.
    first->setZOrder(7);
    slide({20, 20});
    lift({20, 20});
    // The touch is over, so this slide adds nothing to the log.
    slide({30, 30});
    EXPECT_EQ(log, "ABAmBmAeBe");
}

TEST_F(Input, AModalNodeClaimsEveryTouchWhileShownWhateverItAnswers) {
    scene().addChild(probe("M", 0));
    const auto modal = scene().addChild(make<Probe>(log, "W", -1, false, Claims::Every));
    // W answers no and still gets the end of the touch, and M beneath it is not asked.
    EXPECT_EQ(tapped(), "WWe");

    modal->setVisible(false);
    letStand();
    EXPECT_EQ(tapped(), "M");
    modal->setVisible(true);
    // W is visible itself but an ancestor is hidden, which counts as not shown. M, an ordinary
    // probe, is asked even so.
    scene().setVisible(false);
    letStand();
    EXPECT_EQ(tapped(), "M");
}

TEST_F(Input, RegistrationsChangedDuringADispatchApplyAfterIt) {
    // Weak pointers, so that the test does not keep alive the nodes whose death it checks.
    const Weak<Probe> second = scene().addChild(probe("B", 2, true));
    const Weak<Probe> first = scene().addChild(probe("A", 1));
    first->whenAsked = [&] {
        scene().removeAllChildren();
        scene().addChild(probe("N", 2));
    };
    // B was removed while A was being asked and still gets its turn. N was added in the same
    // moment and has to wait for another touch.
    EXPECT_EQ(tapped(), "AB");
    EXPECT_FALSE(first || second);
    letStand();
    EXPECT_EQ(tapped(), "N");
}

TEST_F(Input, ASceneChangeCancelsTheTouchAndATransitionTakesNone) {
    scene().addChild(probe("A", 0, true));
    director.overlay().addChild(probe("O", -1));
    const auto next = make<Scene>();
    next->addChild(probe("B", 0));
    press({10, 10});
    director.pushScene(next, Transition::tileFade(0.3f));
    step();
    // The press wrote OA, and the step that starts the transition cancelled A's claim with Ac. The
    // tap made here adds nothing, not even an O from the overlay.
    EXPECT_EQ(tapped(), "OAAc");
    run(0.3f);
    EXPECT_EQ(tapped(), "OB");
}

TEST_F(Input, AMenuFiresOnReleaseInsideAVisibleEnabledItem) {
    scene().addChild(probe("L", 0));
    const auto holder = scene().addChild(make<Node>());
    const auto menu = holder->addChild(make<Menu>());
    const auto item = menu->place(button([&] { log += "!"; }), {100, 100});
    // The item is 40 x 20 about (100, 100) and so reaches to (120, 110). This point is just inside
    // its corner, and x = 125 is just outside.
    const Vec2 inside(118, 108);
    letStand();

    press(inside);
    EXPECT_TRUE(item->selectedPicture()->isVisible() && !item->normalPicture()->isVisible());
    slide({125, 100});
    EXPECT_TRUE(item->normalPicture()->isVisible());
    // Released outside, so no ! is written; the next expectation would show a second one.
    lift({125, 100});
    letStand();
    EXPECT_EQ(tapped(inside), "!");
    letStand();
    // A press beside the item is not claimed by the menu and goes on to the layer.
    EXPECT_EQ(tapped({125, 100}), "L");

    // Four ways to put the item out of use: on itself, on its menu and through an ancestor. In
    // each the menu has to let the press through to the layer.
    for (const std::function<void(bool)>& allow : std::vector<std::function<void(bool)>>{
             [&](bool on) { item->setEnabled(on); }, [&](bool on) { item->setVisible(on); },
             [&](bool on) { menu->setEnabled(on); }, [&](bool on) { holder->setVisible(on); }}) {
        allow(false);
        letStand();
        EXPECT_EQ(tapped(inside), "L");
        allow(true);
    }
}

TEST_F(Input, ADisabledItemMayLookHeldWithoutBeingPressed) {
    const auto item = scene().addChild(make<Menu>())->place(button([&] { log += "!"; }), {20, 10});
    item->setDisabledPicture(make<ColorLayer>(Rgba(), Size(40, 20)));
    const auto shown = [&] {
        return item->normalPicture()->isVisible()     ? "normal"
               : item->selectedPicture()->isVisible() ? "held"
               : item->disabledPicture()->isVisible() ? "disabled"
                                                      : "none";
    };
    item->setEnabled(false);
    EXPECT_STREQ(shown(), "disabled");
    // The held look is set apart from being enabled and goes before the disabled picture. The tap
    // below neither fires nor changes it.
    item->setSelected(true);
    EXPECT_STREQ(shown(), "held");
    EXPECT_EQ(tapped({20, 10}), "");
    EXPECT_STREQ(shown(), "held");
    item->setSelected(false);
    EXPECT_STREQ(shown(), "disabled");
    item->setEnabled(true);
    letStand();
    EXPECT_EQ(tapped({20, 10}), "!");
    EXPECT_STREQ(shown(), "normal");
}

TEST_F(Input, OneCallbackTellsItsItemsApartAndAPictureKeepsTheAnchorItIsGiven) {
    const auto menu = scene().addChild(make<Menu>());
    const MenuItem::Callback named = [&](MenuItem& item) { log += std::to_string(item.tag()); };
    menu->place(button(named), {20, 10}, 0, 4);
    const auto shifted = menu->place(button(named), {100, 10}, 0, 7);
    letStand();
    // The callback is shared, so the tag given as the last argument of place is what tells the
    // items apart.
    EXPECT_EQ(tapped({20, 10}) + tapped({100, 10}), "47");

    const auto picture = [] {
        auto node = make<Node>();
        node->setContentSize({40, 20});
        return node;
    };
    // An anchor is a share of the picture's size: 0.1 of 20 lowers this one by 2, and -0.05 of 40
    // moves the other one 2 to the right. The item's own corner is at (100 - 20, 10 - 10) = (80,
    // 0).
    shifted->setSelectedPicture(picture(), {0, 0.1f});
    shifted->setDisabledPicture(picture(), {-0.05f, 0});
    EXPECT_EQ(shifted->selectedPicture()->worldBox().origin(), Vec2(80, -2));
    EXPECT_EQ(shifted->disabledPicture()->worldBox().origin(), Vec2(82, 0));
    EXPECT_EQ(shifted->normalPicture()->worldBox().origin(), Vec2(80, 0));
}

TEST_F(Input, AButtonMayDestroyItsOwnPanel) {
    const Weak<Node> panel = scene().addChild(make<Node>());
    panel->addChild(make<Menu>())->addChild(button([&] {
        // Takes away the button whose callback is running. The panel has to live until the
        // callback returns, and the weak pointer shows whether it did.
        panel->removeFromParent();
        log = panel ? "alive" : "dead";
    }));
    letStand();
    EXPECT_EQ(tapped({5, 5}), "alive");
    EXPECT_FALSE(panel);
}

TEST_F(Input, AToggleAdvancesBeforeItsCallbackAndIsSetSilently) {
    const auto toggle = scene().addChild(make<Menu>())->addChild(make<MenuToggle>(std::vector{button(), button()}));
    toggle->setCallback([&] { log += std::to_string(toggle->selectedIndex()); });
    letStand();
    EXPECT_EQ(tapped({5, 5}), "1");
    // Had this called the callback, the next result would be 01. It also puts the toggle back, so
    // the next tap gives 1 again and the one after it wraps round to 0.
    toggle->setSelectedIndex(0);
    EXPECT_EQ(tapped({5, 5}), "1");
    EXPECT_EQ(tapped({5, 5}), "0");
    EXPECT_EQ(toggle->normalPicture(), toggle->states()[0].get());
}

TEST_F(Input, AMenuJustShownClaimsAPressAndFiresOnceSeenOrForASecondTapOnceItHasStood) {
    scene().addChild(probe("L", 0, true));
    scene().addChild(make<Menu>())->place(button([&] { log += "!"; }), {20, 10});
    // The press is claimed without firing, so L does not appear either: it must not fall through
    // to what lies beneath.
    EXPECT_EQ(tapped({20, 10}), "") << "in the frame in which it showed, before it was drawn";
    run(0.25f);
    EXPECT_EQ(tapped({20, 10}), "") << "a quarter of a second on, as a slow double tap";
    run(0.05f);
    EXPECT_EQ(tapped({20, 10}), "!") << "a third of a second on, as a tap meant for what showed";

    scene().addChild(make<Menu>())->place(button([&] { log += "?"; }), {100, 10});
    step();
    step();
    // The last tap was 80 points to the left, so this one is not held back as its second and two
    // frames are enough.
    EXPECT_EQ(tapped({100, 10}), "?") << "seen standing in a second frame, as a tap of its own";
}

TEST_F(Input, TheSecondClickOfADoubleClickDoesNotPressWhatTheFirstBrought) {
    const auto menu = scene().addChild(make<Menu>());
    // The first button swaps itself for another in the same place, the plainest way for a second
    // click to hit something new.
    std::function<void()> next = [&] {
        log += "A";
        menu->removeAllChildren();
        menu->place(button([&] { log += "B"; }), {20, 10});
    };
    menu->place(button([&] { next(); }), {20, 10});
    letStand();
    EXPECT_EQ(doubleClicked({20, 10}), "A");
    // The second click may also arrive before the new button has been through a frame.
    press({20, 10});
    lift({20, 10});
    EXPECT_EQ(log, "") << "with no frame between";
    letStand();
    EXPECT_EQ(tapped({20, 10}), "B");
}

TEST_F(Input, TheSecondClickOfADoubleClickGoesNoFurtherThanTheFirst) {
    struct Click {
        std::string_view what;
        std::function<void(Node& holder, Probe& window, Probe& table)> make;
        /// What a tap of its own reaches afterwards.
        std::string_view after = "b";
    };
    // Each case is one thing that a first click may do to the window, the layers under it or the
    // scene. In all of them the second click must reach nothing, and a later tap must reach what
    // the case names.
    const std::vector<Click> clicks{
        {"it closes the window", [](Node&, Probe& window, Probe&) { window.removeFromParent(); }},
        {"it hides the window", [](Node&, Probe& window, Probe&) { window.setVisible(false); }},
        {"it hides an ancestor", [](Node& holder, Probe&, Probe&) { holder.setVisible(false); }},
        {"the window stops taking touches, its close gone",
         [](Node&, Probe& window, Probe&) {
             window.setTouchEnabled(false);
             window.removeAllChildren();
         }},
        {"it closes a panel that takes no touches and enables the table again",
         [](Node&, Probe& window, Probe& table) {
             window.removeAllChildren();
             table.setTouchEnabled(true);
         }},
        {"it opens a window",
         [this](Node&, Probe&, Probe&) { scene().addChild(make<Probe>(log, "N", -30000, false, Claims::Every)); },
         "NNe"},
        {"it brings a new scene",
         [this](Node&, Probe&, Probe&) {
             const auto next = make<Scene>();
             next->addChild(probe("S", 0, true));
             director.replaceScene(next);
         },
         "SSe"},
    };
    for (const Click& click : clicks) {
        SCOPED_TRACE(click.what);
        scene().removeAllChildren();
        // Beneath: the map's walking, a table and a button.
        scene().addChild(probe("M", 0, true));
        const auto table = scene().addChild(probe("T", -100));
        scene().addChild(make<Menu>())->place(button([&] { log += "b"; }), {20, 10});
        const auto holder = scene().addChild(make<Node>());
        // The window claims whatever reaches it, and its menu is asked one step earlier, so the
        // button gets its press while the layers beneath get none.
        const auto window = holder->addChild(make<Probe>(log, "W", -20000, false, Claims::Every));
        window->addChild(make<Menu>(-20001))
            ->place(button([&] {
                        log += "!";
                        // The loop holds the holder, the window and the table, so these references
                        // stay good after the click has taken them off the stage.
                        click.make(*holder, *window, *table);
                    }),
                    {20, 10});
        // The wording of a case decides its setup: the one that names the table starts with both
        // the window and the table deaf. Rewording it without the word would change what is
        // tested.
        if (click.what.find("table") != std::string_view::npos) {
            window->setTouchEnabled(false);
            table->setTouchEnabled(false);
        }
        letStand();

        EXPECT_EQ(doubleClicked({20, 10}), "!");
        run(0.2f);
        // One point short of the reach, sideways from the clicks before it.
        EXPECT_EQ(tapped({20 + kDoubleTapReach - 1, 10}), "") << "a third click within the time and reach";
        letStand();
        // The table would write a T if it were asked. The button's menu claims the tap before
        // that.
        EXPECT_EQ(tapped({20, 10}), click.after);
    }
}

TEST_F(Input, ASecondTapReachesAButtonOfAnotherMenuBesideTheFirstWhileAllThatTheFirstReachedStands) {
    /// Where a button lies over the other one, and what the first tap does to it.
    enum class Cover {
        None,
        InTheFirstsMenu,
        InAMenuAskedBefore,
        InAMenuBetweenClosed,
        InAMenuBetweenHidden,
        InAMenuBetweenDeaf,
        InAMenuBetweenLeft
    };
    struct Case {
        std::string_view what;
        Vec2 first, second;
        // The first letter is what the first tap fires and the rest is what the second fires. With
        // ab both buttons fire; with a alone the second tap reaches nothing.
        std::string_view reached;
        Cover cover = Cover::None;
    };
    // Buttons 13 points apart, of menus asked one after the other, over the map's walking.
    const Vec2 onA{35, 10}, onB{60, 10};
    const std::vector<Case> cases{
        {"the one asked later", onA, onB, "ab"},
        {"the one asked first", onB, onA, "ba"},
        {"the map beside them", onA, {35, 35}, "a"},
        {"the first hides a button of its own menu that lay over the other", onA, onB, "a", Cover::InTheFirstsMenu},
        {"the first closes a menu that lay over the other", onA, onB, "a", Cover::InAMenuAskedBefore},
        // Passed over by the first tap, so never offered it.
        {"the first closes a menu asked between that lay over the other", onA, onB, "a", Cover::InAMenuBetweenClosed},
        {"the first hides a menu asked between that lay over the other", onA, onB, "a", Cover::InAMenuBetweenHidden},
        {"the first stops a menu asked between that lay over the other from taking touches", onA, onB, "a",
         Cover::InAMenuBetweenDeaf},
        {"the first leaves a menu asked between over the other", onA, onB, "ac", Cover::InAMenuBetweenLeft},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        scene().removeAllChildren();
        scene().addChild(probe("M", 0, true));
        // The menus are asked in the order before, first, between, and last the one with the b
        // button, so a cover can be asked on either side of the tapped menu.
        const auto before = scene().addChild(make<Menu>(-20));
        const auto first = scene().addChild(make<Menu>(-10));
        const auto between = scene().addChild(make<Menu>(-5));
        scene().addChild(make<Menu>(0))->place(button([&] { log += "b"; }), {73, 10});
        Ptr<MenuItem> cover;
        if (each.cover == Cover::InTheFirstsMenu || each.cover == Cover::InAMenuAskedBefore)
            cover = (each.cover == Cover::InTheFirstsMenu ? first : before)->place(button(), {73, 10});
        else if (each.cover != Cover::None)
            cover = between->place(button([&] { log += "c"; }), {73, 10});
        first->place(button([&] {
                         log += "a";
                         switch (each.cover) {
                         case Cover::InTheFirstsMenu: cover->setVisible(false); break;
                         case Cover::InAMenuAskedBefore: before->removeFromParent(); break;
                         case Cover::InAMenuBetweenClosed: between->removeFromParent(); break;
                         case Cover::InAMenuBetweenHidden: between->setVisible(false); break;
                         case Cover::InAMenuBetweenDeaf: between->setTouchEnabled(false); break;
                         case Cover::None:
                         case Cover::InAMenuBetweenLeft: break;
                         }
                     }),
                     {20, 10});
        letStand();
        EXPECT_EQ(tapped(each.first), each.reached.substr(0, 1));
        run(0.08f);
        // A cover that the first tap removed still stops the second one: it lay there when the
        // first tap was made, so b was not to be seen at that place.
        EXPECT_EQ(tapped(each.second), each.reached.substr(1));
        letStand();
    }
}

TEST_F(Input, WhatTheFirstTapReachedTakesTheSecondAsDoesAnythingFarFromIt) {
    scene().addChild(probe("M", 0, true));
    const auto menu = scene().addChild(make<Menu>());
    menu->place(button([&] {
                    log += "!";
                    scene().addChild(probe("N", -1));
                    const auto peaches = scene().addChild(make<Menu>());
                    // Lifts the wait for this menu, so a button that has just appeared can take a
                    // tap that comes soon and close.
                    peaches->takePressesAtOnce();
                    peaches->place(button([&] { log += "p"; }), {60, 10});
                }),
                {20, 10});
    scene().addChild(probe("G", -30000));
    letStand();
    // G is asked first and does not claim, so the tap goes on to the button.
    EXPECT_EQ(tapped({20, 10}), "G!");
    run(0.05f);
    // G was asked by the first tap too and so may be asked again. The new button, reaching from x
    // = 40 to 80, then claims the tap before N has its turn.
    EXPECT_EQ(tapped({50, 10}), "Gp") << "what is asked before, and what is meant to be caught at once";
    run(0.05f);
    // Far away the tap counts as a first one: the new N is asked like the others, and M beneath
    // claims it.
    EXPECT_EQ(tapped({200, 200}), "GNMMe") << "out of the reach of the last tap";
}

TEST_F(Input, APressSoonAfterADragIsATapOfItsOwn) {
    const auto item = scene().addChild(make<Menu>())->place(button([&] { log += "!"; }), {20, 10});
    // Disabled during the drag, so that enabling it after the lift is what makes it new.
    item->setEnabled(false);
    scene().addChild(probe("D", 0, true));
    letStand();
    press({200, 200});
    slide({30, 30});
    // The lift is close to the button in place and time. Were it counted as a tap, the press below
    // would be held back as a second one.
    lift({30, 30});
    // As a drop lights the button that acts on it.
    item->setEnabled(true);
    run(0.2f);
    // Drops what D wrote during the drag.
    log.clear();
    EXPECT_EQ(tapped({20, 10}), "!");
}

TEST_F(Input, ShowingOrEnablingAnItemHoldsItFromASecondTapAndMovingItFromAnyTap) {
    struct Change {
        std::string_view what;
        std::function<void(Node& holder, Menu& menu, MenuItem& item)> make;
        // True where the item changes its place: then even a tap of its own is refused until the
        // item has stood still long enough.
        bool moves = false;
    };
    // Leaves a frame between off and on, so that the menu sees the item out of use. The two cases
    // that go off and on within one frame do without it.
    const auto again = [this](const std::function<void(bool)>& set) {
        set(false);
        step();
        set(true);
    };
    const std::vector<Change> changes{
        {"the menu enters again",
         [](Node& holder, Menu& menu, MenuItem&) {
             // Without this pointer the menu would die when its parent lets go of it.
             const Ptr<Menu> held = &menu;
             menu.removeFromParent();
             holder.addChild(held);
         }},
        {"the menu is enabled again",
         [&](Node&, Menu& menu, MenuItem&) { again([&](bool on) { menu.setEnabled(on); }); }},
        {"the item is enabled again",
         [&](Node&, Menu&, MenuItem& item) { again([&](bool on) { item.setEnabled(on); }); }},
        {"the menu is given back within a frame, after a quick reply",
         [](Node&, Menu& menu, MenuItem&) {
             menu.setEnabled(false);
             menu.setEnabled(true);
         }},
        {"the item is given back within a frame",
         [](Node&, Menu&, MenuItem& item) {
             item.setEnabled(false);
             item.setEnabled(true);
         }},
        {"the item is shown again",
         [&](Node&, Menu&, MenuItem& item) { again([&](bool on) { item.setVisible(on); }); }},
        {"an ancestor is shown again",
         [&](Node& holder, Menu&, MenuItem&) { again([&](bool on) { holder.setVisible(on); }); }},
        {"the item joins the menu again",
         [this](Node&, Menu& menu, MenuItem& item) {
             const Ptr<MenuItem> held = &item;
             item.removeFromParent();
             step();
             menu.addChild(held);
         }},
        {"the item moves", [](Node&, Menu&, MenuItem& item) { item.setPosition(item.position() + Vec2(10, 0)); }, true},
        {"an ancestor moves, as under a scroll",
         [](Node& holder, Menu&, MenuItem&) { holder.setPosition(holder.position() + Vec2(0, 15)); }, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        scene().removeAllChildren();
        const auto holder = scene().addChild(make<Node>());
        const auto menu = holder->addChild(make<Menu>());
        const auto item = menu->place(button([&] { log += "!"; }), {20, 10});
        // Worked out anew for each tap, so it follows an item that has been moved, also through
        // its ancestors.
        const auto onItem = [&] { return item->toWorld(item->contentSize().centre()); };
        letStand();
        // No tap came within the waiting time before this change, so the next one stands on its
        // own.
        change.make(*holder, *menu, *item);
        run(0.08f);
        EXPECT_EQ(tapped(onItem()), change.moves ? "" : "!") << "a tap of its own";

        letStand();
        EXPECT_EQ(tapped(onItem()), "!");
        // The same change right after a tap. Now the next tap is the second of a pair, and it is
        // refused whether or not the item moved.
        change.make(*holder, *menu, *item);
        run(0.08f);
        EXPECT_EQ(tapped(onItem()), "") << "the second tap of a double tap";
        letStand();
        EXPECT_EQ(tapped(onItem()), "!");
    }
}

TEST_F(Input, AStillItemTakesTapsAsFastAsTheyComeAndAMenuMayTakePressesAtOnce) {
    const auto menu = scene().addChild(make<Menu>());
    const auto label =
        menu->place(MenuItem::withLabel(make<ColorLayer>(Rgba(), Size(40, 20)), [&] { log += "!"; }), {20, 10});
    letStand();
    // The item was there for the first click and has not changed, so the second click may fire it
    // as well.
    EXPECT_EQ(doubleClicked({20, 10}), "!!") << "a held label's zoom is no move";
    label->setPosition({20.5f, 10});
    EXPECT_EQ(tapped({20, 10}), "!") << "nor is a drift under a point";

    // From here on neither showing the label again nor adding a button makes a press wait. Both
    // are tapped with no frame after the change.
    menu->takePressesAtOnce();
    label->setVisible(false);
    step();
    label->setVisible(true);
    menu->place(button([&] { log += "?"; }), {100, 10});
    EXPECT_EQ(tapped({20, 10}) + tapped({100, 10}), "!?");
}

TEST_F(Input, AlignedItemsAreCentredInZOrderWithHiddenOnesCounted) {
    const auto menu = make<Menu>();
    // The item with the higher z is added first, so that going by the order of adding would show.
    const auto second = menu->addChild(button(nullptr, {60, 40}), 2), first = menu->addChild(button(), 1);
    first->setVisible(false);
    menu->alignItemsHorizontally(-10);
    // The row is 40 + 60 - 10 = 90 wide and starts at -45. The first centre is at -45 + 20 = -25,
    // and the second at -45 + 40 - 10 + 30 = 15.
    EXPECT_EQ(first->position(), Vec2(-25, 0));
    EXPECT_EQ(second->position(), Vec2(15, 0));
    menu->alignItemsVertically(10);
    // The column is 20 + 10 + 40 = 70 high and starts at 35 at the top, so the centres are at 35 -
    // 10 = 25 and 35 - 30 - 20 = -15.
    EXPECT_EQ(first->position(), Vec2(0, 25));
    EXPECT_EQ(second->position(), Vec2(0, -15));
}

TEST_F(Input, TypingGoesToTheOneAttachedFieldUntilItLeaves) {
    struct Field : TextField {
        void insertText(std::string_view typed) override { text += typed; }
        void deleteBackward() override { text.pop_back(); }
        std::string text;
    };
    const auto first = scene().addChild(make<Field>()), second = scene().addChild(make<Field>());
    first->attach();
    Keyboard::type("ab");
    Keyboard::backspace();
    second->attach();
    // The second field has taken over by now, so detaching the first must not cut off the second.
    first->detach();
    Keyboard::type("c");
    // Leaving the stage detaches the field, and the d goes nowhere. The test's own pointer keeps
    // the text readable.
    second->removeFromParent();
    Keyboard::type("d");
    EXPECT_EQ(first->text + "," + second->text, "a,c");
}

} // namespace
