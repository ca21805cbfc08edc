// Who is asked first about a touch, for every screen in one place: the lower number first, whatever is drawn on top.
#pragma once

namespace game::TouchPriority {

// A layer's menu usually takes one less than the layer, so that its buttons answer before the layer swallows.

// Over every screen: a story, the tutorial's overlay and the dialogs.
inline constexpr int kStorySkip = -20019;
inline constexpr int kCheckBoxDialog = -20011;
inline constexpr int kStory = -20010;
inline constexpr int kDialog = -20000;
inline constexpr int kGuide = -20000;

// What covers the city or the start screen whole. The worship panel lies over the horoscope screen.
inline constexpr int kBossResult = -100;
inline constexpr int kHoroscopeWorship = -62;
/// Its slots take two less, as the talisman screen's do.
inline constexpr int kTalismanSmelting = -62;
inline constexpr int kReplay = -51;
// The equipment workshop: its tabs and close button first, then its panels, bags and slots, then the screen, which
// swallows what they leave.
inline constexpr int kWorkshopMenus = -100;
inline constexpr int kWorkshopPanels = -52;
inline constexpr int kWorkshop = -51;
inline constexpr int kServerList = -51;
inline constexpr int kCharacterWindow = -51;
inline constexpr int kHoroscope = -51;
inline constexpr int kTalisman = -51;

// The VIP screen with its privilege pages, the lucky wheel and the top-up shop. The pages register after their screen
// at the same priority, so they are asked first; the top-up shop's buy buttons answer before its offers' slots.
inline constexpr int kVipScreen = -51;
inline constexpr int kVipPrivileges = -51;
inline constexpr int kVipScreenMenus = -52;
inline constexpr int kVipSlots = -54;
inline constexpr int kWheel = -52;
inline constexpr int kWheelMenus = -53;
inline constexpr int kWheelSlots = -54;
inline constexpr int kTopUp = -53;
inline constexpr int kTopUpSlots = -54;
inline constexpr int kTopUpBuy = -61;
inline constexpr int kTopUpClose = -20012;

// The windows that the HUD opens, which cover only part of the city.
inline constexpr int kSweep = 20;
inline constexpr int kCampaignMap = 30;
inline constexpr int kFormation = 30;
inline constexpr int kMissions = 30;
inline constexpr int kRecruit = 30;
inline constexpr int kWorldMap = 30;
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
