// Who is asked first about a touch, for every screen in one place: the lower number first, whatever is drawn on top.
#pragma once

namespace game::TouchPriority {

// A layer's menu usually takes one less than the layer, so that its buttons answer before the layer swallows.

// The global layers lie over every scene, so all that they hold is asked before anything in a scene, and in the order
// it is drawn, top-most first: the dialogs, then the check-box dialog and the attribute details among the toasts, the
// resting box, and the daily events beneath them all. Whatever else is open, a global dialog (the quit dialog, a lost
// connection's) is seen and answers, and nothing beneath it hears a tap while it is shown.
inline constexpr int kGlobalDialog = -20040;
inline constexpr int kCheckBoxDialog = -20035;
inline constexpr int kAttributeDetails = -20034;
inline constexpr int kRestingBox = -20030;
/// The daily events: each row's button, the table, the close button, then the panel, which swallows what they leave
/// before any scene is asked, such as a townsperson's dialog that opens beneath it when the hero arrives.
inline constexpr int kDailyActivityRows = -20026;
inline constexpr int kDailyActivityTable = -20025;
inline constexpr int kDailyActivityClose = -20024;
inline constexpr int kDailyActivity = -20023;

// Over every screen of a scene: a story, the tutorial's overlay and the dialogs that a screen shows in its own scene.
inline constexpr int kStorySkip = -20019;
inline constexpr int kStory = -20010;
inline constexpr int kDialog = -20000;
inline constexpr int kGuide = -20000;

// The activity window: its close button and tabs, the list, the reward slots and buttons, then the page, and the
// window, which swallows what they leave.
inline constexpr int kActivityMenus = -102;
inline constexpr int kActivityList = -61;
inline constexpr int kActivitySlots = -54;
inline constexpr int kActivityRewards = -52;
inline constexpr int kActivityPage = -51;
inline constexpr int kActivityWindow = -20;

// What covers the city or the start screen whole. The worship panel lies over the horoscope screen.
inline constexpr int kBossResult = -100;
inline constexpr int kHoroscopeWorship = -62;
/// Its slots take two less, as the talisman screen's do.
inline constexpr int kTalismanSmelting = -62;
inline constexpr int kReplay = -51;
/// The logon gift lies over the city, with its buttons before it.
inline constexpr int kLogonGiftMenus = -52;
inline constexpr int kLogonGift = -51;
// The black market: its close button, its slots, then its buy and restock menus, which the screen shares its number
// with and answers after, since they register later.
inline constexpr int kBlackMarketClose = -56;
inline constexpr int kBlackMarketSlots = -54;
inline constexpr int kBlackMarketMenus = -52;
inline constexpr int kBlackMarket = -52;
// The egg draw, a panel over the city: its slots, its menus, then the panel, which swallows the rest. Its help page
// lies over it, and its slots take three less.
inline constexpr int kSmashEggsSlots = -54;
inline constexpr int kSmashEggsMenus = -52;
inline constexpr int kSmashEggs = -51;
inline constexpr int kSmashEggsHelp = -100;
/// The store lies over the character window: its menus and bag take one less, its goods view one less, its slots two.
inline constexpr int kStore = -90;
// The equipment workshop: its tabs and close button first, then its panels, bags and slots, then the screen, which
// swallows what they leave.
inline constexpr int kWorkshopMenus = -100;
inline constexpr int kWorkshopPanels = -52;
inline constexpr int kWorkshop = -51;
inline constexpr int kServerList = -51;
inline constexpr int kCharacterWindow = -51;
inline constexpr int kHoroscope = -51;
inline constexpr int kTalisman = -51;
// The settings. Its screen and buttons lie among the HUD's windows, but its close button comes first, and the help
// page's before it, since the page lies over the screen. The feedback form takes the screen's place, and its fields
// take the keyboard before its buttons.
inline constexpr int kHelpClose = -53;
inline constexpr int kSettingsClose = -52;
inline constexpr int kFeedbackFields = -61;
inline constexpr int kFeedbackButtons = -52;
inline constexpr int kFeedback = -51;

// The cross-server contest, a scene of its own. Its menus come before any layer of a screen, and after the dialogs.
// Its tables take touches first without swallowing them, so the screen below still hears a tap end.
inline constexpr int kContestMenus = -128;
inline constexpr int kContestTables = 0;
/// The betting and the hall of fame, over the contest screen.
inline constexpr int kContestPanels = 20;
inline constexpr int kContest = 30;
// The friends screen: its tabs, close button and table, then each row's buttons and the search field. The details lie
// over the rows at the rows' own priority, which they win by registering later; their pages are asked before all.
inline constexpr int kFriendPages = -100;
inline constexpr int kFriendChatMenus = -62;
inline constexpr int kFriendDetailsClose = -62;
inline constexpr int kFriendChat = -61;
inline constexpr int kFriendDetailsSlots = -59;
inline constexpr int kFriendSearchField = -58;
inline constexpr int kFriendRowMenus = -57;
inline constexpr int kFriendDetails = -57;
inline constexpr int kFriends = -56;

// The VIP screen with its privilege pages and the lucky wheel. The pages register after their screen at the same
// priority, so they are asked first.
inline constexpr int kVipScreen = -51;
inline constexpr int kVipPrivileges = -51;
inline constexpr int kVipScreenMenus = -52;
inline constexpr int kVipSlots = -54;
inline constexpr int kWheel = -52;
inline constexpr int kWheelMenus = -53;
inline constexpr int kWheelSlots = -54;
/// The top-up shop opens over whatever runs (the VIP screen, the character window, the city) and takes every touch
/// its own controls leave, so it is asked before any screen's menus or layers: its buy buttons, its offers' slots,
/// then the shop.
inline constexpr int kTopUpBuy = -140;
inline constexpr int kTopUpSlots = -131;
inline constexpr int kTopUp = -130;
inline constexpr int kTopUpClose = -20012;

// The windows that the HUD opens, which cover only part of the city.
inline constexpr int kSweep = 20;
/// Inside the activity window, whose own controls answer first.
inline constexpr int kLimitMerchant = 29;
inline constexpr int kCampaignMap = 30;
/// Its menus keep the default priority, so they answer before any screen layer and after the dialogs.
inline constexpr int kStarChallenge = 30;
inline constexpr int kFormation = 30;
inline constexpr int kMissions = 30;
inline constexpr int kRecruit = 30;
inline constexpr int kWorldMap = 30;
/// Its tier buttons and close button answer before it swallows.
inline constexpr int kVitalityMenus = 29;
inline constexpr int kVitality = 30;
/// The gift-code dialog's field and buttons answer before it swallows.
inline constexpr int kActivationCodeControls = 29;
inline constexpr int kActivationCode = 30;
/// The help page shares the number of the settings' buttons, and wins over them as the later one.
inline constexpr int kHelp = 29;
inline constexpr int kSettingsButtons = 29;
/// The arena swallows every touch that its menus leave.
inline constexpr int kArena = 30;
inline constexpr int kSettings = 30;
inline constexpr int kChatName = 48;
inline constexpr int kChat = 50;
inline constexpr int kStartScreen = 50;

// The city itself: its HUD over the people, and the people over the map that the player walks by touch.
inline constexpr int kHud = 1501;
inline constexpr int kHudBlocker = 1509;
inline constexpr int kBossHud = 2051;
inline constexpr int kNpc = 2051;
inline constexpr int kCityMap = 2100;

} // namespace game::TouchPriority
