#include "app/sdk/ChannelSdk.h"
#include "data/items/HoroscopeBag.h"
#include "data/items/ItemBags.h"
#include "data/items/TalismanBag.h"
#include "data/player/GamePlayNetController.h"
#include "devserver/core/Realm.h"
#include "devserver/features/Characters.h"
#include "engine/scene/Sprite.h"
#include "journeys/HudSteps.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/battle/LobbyMessages.h"
#include "protocol/chat/ChatCenterMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/community/FriendMessages.h"
#include "screens/activities/arena/Arena.h"
#include "screens/activities/contest/Cross.h"
#include "screens/activities/star/Fulong.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/character/horoscope/HoroscopeLayer.h"
#include "screens/character/recruit/Recruit.h"
#include "screens/character/talisman/TalismanLayer.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/city/GameWorld.h"
#include "screens/city/map/MainMap.h"
#include "screens/city/missions/MissionDialog.h"
#include "screens/city/missions/MissionList.h"
#include "screens/city/persons/NPC.h"
#include "screens/shop/activity/ActivityMain.h"
#include "screens/shop/eggs/SmashEggsLayer.h"
#include "screens/shop/fortune/MoneyTreeLayer.h"
#include "screens/shop/fortune/TreasureHunt.h"
#include "screens/shop/fortune/WealthLayer.h"
#include "screens/shop/gift/GiftLayer.h"
#include "screens/shop/market/BlackMarket.h"
#include "screens/shop/peach/Peach.h"
#include "screens/shop/store/StoreTradeLayer.h"
#include "screens/shop/topup/GoldCharge.h"
#include "screens/shop/vip/VIP.h"
#include "screens/shop/vitality/Vitality.h"
#include "screens/shop/wheel/VIPRotate.h"
#include "screens/social/friends/Friend.h"
#include "screens/workshop/EquipLayer.h"
#include "support/Bot.h"
#include "ui/figure/SkeletalFigure.h"

#include <regex>
#include <set>

namespace support {
namespace {

using enum FunctionId;

constexpr int kReedmere = 4, kTamerIsla = 1005, kPeddlerVane = 1007;
constexpr char kFirst[] = "veteran", kSecond[] = "drifter";
constexpr std::chrono::sys_days kDay = std::chrono::sys_days(std::chrono::year(2024) / 6 / 3);
/// While the peach garden is open, for an hour; the contest follows it.
constexpr std::chrono::sys_seconds kGardenOpen = kDay + std::chrono::hours(10);
constexpr std::chrono::minutes kAtTheContest = std::chrono::hours(11) + std::chrono::minutes(5);

/// A screen that holds what is the player's own, and the way to it from the city.
struct Screen {
    const char* name;
    std::function<void(Journey&)> open;
    /// What the screen lists of everyone's, and so may name of the first account's: the other players, or the pets
    /// that can be recruited.
    enum class Lists { Nothing, Players, Pets } lists = Lists::Nothing;
    /// The time of day at which the screen is open, for one that is open at other hours than the peach garden.
    std::optional<std::chrono::minutes> at = std::nullopt;
};

void fromHud(Journey& journey, FunctionId id) {
    if (!journey.sees(hudIcon(id)))
        switchBaseBar(journey);
    journey.tap(hudIcon(id));
}

void talkTo(Journey& journey, int npc, TextKey service) {
    const NPC& person = *journey.waitForCity().sceneMap()->landmarks().npc(npc);
    journey.tap(person.toWorld(person.touchArea().centre()));
    journey.tap(caption(service).in(node<MissionDialog>()));
}

template <class Layer>
Screen hudScreen(const char* name, FunctionId id, Screen::Lists lists = Screen::Lists::Nothing,
                 std::optional<std::chrono::minutes> at = std::nullopt) {
    return {name,
            [id](Journey& journey) {
                fromHud(journey, id);
                journey.waitFor<Layer>();
            },
            lists, at};
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all{
        hudScreen<CharacterGrowingLayer>("character and bag", Character),
        {"store",
         [](Journey& journey) {
             fromHud(journey, Character);
             journey.waitFor<CharacterGrowingLayer>();
             journey.tap(caption("Cmn_Store"_key));
             journey.waitFor<StoreTradeLayer>();
         }},
        {"recruit",
         [](Journey& journey) {
             talkTo(journey, kTamerIsla, "recruit"_key);
             journey.waitFor<Recruit>();
         },
         Screen::Lists::Pets},
        {"black market",
         [](Journey& journey) {
             talkTo(journey, kPeddlerVane, "BlackMall_Mistery_tip"_key);
             journey.waitFor<BlackMarket>();
         }},
        hudScreen<Embattle>("line-up", Formation),
        hudScreen<MissionList>("quest log", QuestLog),
        hudScreen<HoroscopeLayer>("horoscopes", Horoscope),
        hudScreen<TalismanLayer>("talismans", Talisman),
        hudScreen<EquipLayer>("workshop", Workshop),
        hudScreen<game::Arena>("arena", Arena, Screen::Lists::Players),
        hudScreen<Fulong>("star challenge", StarChallenge),
        hudScreen<FriendLists>("friends", Friends),
        hudScreen<VIP>("VIP", Vip),
        hudScreen<VIPRotate>("wheel", VipWheel),
        hudScreen<GoldCharge>("top-up", TopUp),
        hudScreen<ActivityMain>("activities", Activities),
        hudScreen<game::Vitality>("vitality", FunctionId::Vitality),
        hudScreen<GiftLayer>("logon gift", LogonGift),
        hudScreen<MoneyTreeLayer>("money tree", MoneyTree),
        hudScreen<WealthLayer>("worship", Wealth),
        hudScreen<game::TreasureHunt>("treasure", FunctionId::TreasureHunt),
        hudScreen<SmashEggsLayer>("eggs", SmashEggs),
        hudScreen<game::Peach>("peaches", Peach),
        hudScreen<Cross>("contest", CrossServer, Screen::Lists::Nothing, kAtTheContest),
    };
    return all;
}

/// The ways out of a screen, tried in this order until none is left.
const std::vector<Finder>& closers() {
    static const std::vector<Finder> all{picture("main_close_0_normal.png"), picture("main_back_0.png"),
                                         picture("vip_rotation_close_button_normal.png")};
    return all;
}

class RelogJourney : public Journey {
protected:
    /// The veteran's money stands at figures that nothing else shows, and the newcomer is the veteran's friend. The
    /// second account is the veteran as a new character might be at that level: no pets, friends, belongings or VIP.
    void setTheScene() {
        server.setServerTime(kGardenOpen);
        const int32_t newcomer = server.player("newcomer").dbId, veteranId = server.player(kFirst).dbId;
        server.editPlayer("newcomer", [=](devserver::Player& player) { player.friends.push_back(veteranId); });
        server.editPlayer(kFirst, [=](devserver::Player& player) {
            player.friends.push_back(newcomer);
            player.money = 4'321'987;
            player.gold = 8642;
            player.prestige = 2468;
            player.peach = {.date = devserver::toWire(kGardenOpen).date, .games = 2, .peaches = 1730};
        });
        server.addAccount(kSecond, kDefaultPassword);
        server.withRealm([](devserver::Realm& realm) {
            devserver::Player& drifter = realm.accounts.at(kSecond).player;
            const int dbId = drifter.dbId;
            drifter = realm.accounts.at(kFirst).player;
            drifter.dbId = dbId;
            drifter.nickname = "Brenna";
            drifter.money = 1357;
            drifter.gold = 79;
            drifter.prestige = 11;
            drifter.vip = {};
            drifter.equipment = {};
            drifter.bag.assign(drifter.bag.size(), {});
            drifter.warehouse.assign(drifter.warehouse.size(), {});
            drifter.buyback.clear();
            drifter.pets.clear();
            drifter.formerPets.clear();
            drifter.followingPet = -1;
            devserver::resetLineup(drifter);
            drifter.friends.clear();
            drifter.talismans = {};
            drifter.horoscopes = {};
            drifter.trained = {};
            drifter.starClimb = {};
            drifter.peach = {};
        });
        const devserver::Player veteran = server.player(kFirst);
        m_firstIds = {veteran.dbId};
        m_nickname = veteran.nickname;
        m_firstWords = {veteran.nickname, "4321987", "8642", "2468", "1730"};
        server.withRealm([&](devserver::Realm& realm) {
            for (const devserver::Pet& pet : veteran.pets) {
                m_firstIds.push_back(pet.dbId);
                m_petNames.insert(realm.world.tables.actors.GetActorAttrib(pet.libId).name);
            }
        });
        m_firstWords.insert(m_firstWords.end(), m_petNames.begin(), m_petNames.end());
    }

    /// Where the tamer and the peddler are both in reach; a visit walks the hero away.
    void logInByTheTamer(const std::string& account) {
        server.editPlayer(account, [](devserver::Player& player) { player.place = {kReedmere, 1480, 480 - 112}; });
        logIn(account);
    }

    void closeScreen() {
        for (int steps = 0; steps < 4; ++steps) {
            const auto closer = std::ranges::find_if(closers(), [](const Finder& finder) { return sees(finder); });
            if (closer == closers().end())
                return;
            tap(*closer);
            run(0.5f);
        }
    }

    /// The words, pictures and figures on each screen, by its name, but for clock readings, which move on from one
    /// visit to the next: the online award's count-down among them.
    using Shown = std::map<std::string, std::multiset<std::string>>;

    /// Opens each screen and gives it time for its answers.
    Shown visitEveryScreen() {
        static const std::regex clock(R"(\d:\d\d)");
        Shown shown;
        for (const Screen& screen : screens()) {
            SCOPED_TRACE(screen.name);
            if (screen.at) {
                server.setServerTime(kDay + *screen.at);
                // For the server's word of what is open now.
                run(2);
            }
            screen.open(*this);
            run(0.5f);
            auto& words = shown[screen.name];
            for (std::string& each : wordsOf(anyCaption()))
                if (!std::regex_search(each, clock))
                    words.insert(std::move(each));
            for (const Node* shownNode : node<Sprite>().all())
                words.insert("picture " + static_cast<const Sprite&>(*shownNode).frame().name);
            for (const Node* shownNode : node<NineSlice>().all())
                words.insert("picture " + static_cast<const NineSlice&>(*shownNode).frame().name);
            for (const Node* shownNode : node<SkeletalFigure>().all())
                words.insert("figure " + static_cast<const SkeletalFigure&>(*shownNode).path());
            for (const std::string& countDown : wordsOf(anyCaption().in(hudIcon(OnlineAward))))
                if (const auto found = words.find(countDown); found != words.end())
                    words.erase(found);
            closeScreen();
            waitForCity();
        }
        // The client takes the time at its login, which should again be in the garden's hour.
        server.setServerTime(kGardenOpen);
        return shown;
    }

    /// The first account's own words among those shown.
    std::vector<std::string> firstAccountsIn(const Screen& screen, const std::multiset<std::string>& shown) const {
        std::vector<std::string> found;
        for (const std::string& words : shown) {
            const bool listed = screen.lists == Screen::Lists::Players ? words == m_nickname
                                : screen.lists == Screen::Lists::Pets  ? m_petNames.contains(words)
                                                                       : false;
            if (!listed && std::ranges::any_of(m_firstWords, [&](const std::string& first) {
                    return words.find(first) != std::string::npos;
                }))
                found.push_back(words);
        }
        return found;
    }

    /// The ids that the requests since `from` carry, by the server that they went to.
    std::vector<int32_t> idsSentSince(size_t from) const {
        std::vector<int32_t> ids;
        const auto requests = server.requests();
        for (size_t i = from; i < requests.size(); ++i) {
            const devserver::ReceivedRequest& request = requests[i];
            EXPECT_NE(request.account, kFirst) << "request " << request.id << " went on the first account's line";
            const auto idIn = [&]<class Request>(int32_t Request::*field) {
                if (request.id == Request::kId)
                    ids.push_back(protocol::decode<Request>(request.body).*field);
            };
            idIn(&protocol::ChatCenterConnectRequest::playerId);
            idIn(&protocol::ChatConnectRequest::playerId);
            idIn(&protocol::LobbyConnectRequest::playerId);
            idIn(&protocol::ArenaFirstOpponentsRequest::playerId);
            idIn(&protocol::ArenaOpponentsRequest::playerId);
            idIn(&protocol::RankRequest::playerId);
            idIn(&protocol::FriendOperationRequest::dbId);
        }
        return ids;
    }

    std::vector<int32_t> m_firstIds;
    std::string m_nickname;
    std::set<std::string> m_petNames;
    std::vector<std::string> m_firstWords;
};

TEST_F(RelogJourney, AfterALogoutAnotherAccountSeesWhatItWouldSeeFirstAndSendsNoneOfTheFirstAccountsIds) {
    setTheScene();
    // What the second account sees when it is the first to log in.
    logInByTheTamer(kSecond);
    const Shown alone = visitEveryScreen();
    restart();

    logInByTheTamer(kFirst);
    const Shown first = visitEveryScreen();
    const auto showsItsOwn = [&](const Screen& screen) {
        return !firstAccountsIn(screen, first.at(screen.name)).empty();
    };
    EXPECT_GE(std::ranges::count_if(screens(), showsItsOwn), 8);

    fromHud(*this, Settings);
    tap(caption("accountManage"_key));
    waitFor(startButton());
    const size_t mark = server.requests().size();
    server.editPlayer(kSecond, [](devserver::Player& player) { player.place = {kReedmere, 1480, 480 - 112}; });
    ChannelSdk::getInstance().loginCallBack(kSecond, kSecond);
    waitFor(caption(kSecond));
    tap(startButton());
    waitForCity();

    // What the client keeps of the player.
    const devserver::Player drifter = server.player(kSecond);
    EXPECT_EQ(playerState().getMainPlayerDBID(), drifter.dbId);
    EXPECT_EQ(playerState().getMoney(), drifter.money);
    EXPECT_EQ(playerState().vip.level, 0u);
    EXPECT_EQ(PropsBag::sharedPropsBag().getEmptyCount(), PropsBag::sharedPropsBag().getUnlockCount());
    EXPECT_TRUE(TalismanBag::GetInstance().isBagEmpty());
    EXPECT_TRUE(HoroscopeBag::sharedHoroscopeBag().isBagEmpty());
    EXPECT_EQ(playerState().getCharacterPetCount(), 0);

    const Shown second = visitEveryScreen();
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.name);
        const auto& shown = second.at(screen.name);
        EXPECT_THAT(firstAccountsIn(screen, shown), testing::IsEmpty());
        EXPECT_EQ(shown, alone.at(screen.name));
    }
    // The chat centre, the arena and its ranks were told who the player is, and each time it was the second account.
    const std::vector<int32_t> sent = idsSentSince(mark);
    EXPECT_GE(std::ranges::count(sent, drifter.dbId), 3);
    for (const int32_t id : sent)
        EXPECT_THAT(m_firstIds, testing::Not(testing::Contains(id)));
}

} // namespace
} // namespace support
