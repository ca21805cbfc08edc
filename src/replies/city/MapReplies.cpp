/*
 * Applies the community server's replies about the city map: people who appear, leave and walk,
 * following pets, changes of city and sitting down. Handlers first bring playerState() and the
 * controllers up to date and then post a notification, so listeners find the new state in place.
 * Coordinates from the network are checked before they are stored or turned into integers, and
 * some heights are flipped by the loaded city map. Refused requests mostly end in a red toast.
 */
#include "app/Notify.h"
#include "app/text/Text.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/city/WorldMapController.h"
#include "features/city/missions/MissionController.h"
#include "protocol/community/CityMessages.h"
#include "replies/ReplyTable.h"
#include "replies/hub/NetHubMsgToast.h"
#include "ui/GlobalUIController.h"

#include <cmath>

namespace game {
namespace {

using namespace protocol;
using NetHubMsgToast::showFailure;

/// Far beyond any map, and still safe to turn into an integer.
constexpr float kFarthestPixel = 1e6f;

/// False also for what is not a number.
bool isCoordinate(float pixels) {
    // A comparison with NaN is false, so NaN fails here without a test of its own, as does
    // infinity. The bound matters to applyWalk, because casting a float beyond the range of int is
    // undefined behaviour.
    return std::abs(pixels) <= kFarthestPixel;
}

float coordinateOrZero(float pixels) {
    return isCoordinate(pixels) ? pixels : 0;
}

void Msg_STOC_CreatePersonEx(const CreatePersonNotice& notice) {
    MsgRspObject_CREATE_PERSON object{{notice.kId}, notice.person};
    PersonInfo& person = object.person;
    person.x = coordinateOrZero(person.x);
    person.y = coordinateOrZero(person.y);
    // Just displayY is flipped to the map's other vertical direction; x and y stay as the server
    // counts them.
    person.displayY = playerState().cityMap.flipY(coordinateOrZero(person.displayY));
    playerState().AddPlayerInfo(person);
    post(notify::kCreatePerson, object);
}

void Msg_STOC_PersonDeleteEx(const PersonDeleteNotice& notice) {
    playerState().DelPlayerInfo(notice.dbId);
    post(notify::kPersonDelete, MsgRspObject_PERSON_DELETE{{notice.kId}, notice.dbId});
}

// Turns the path from pixels into tile cells, starts the walk and records where it ends. It writes
// the end into the object, so it must run before that object is posted.
void applyWalk(MsgRspObject_PERSON_MOVE& move) {
    const CityMapInfo& map = playerState().cityMap;
    const auto tileWidth = static_cast<int>(map.tileSize.width), tileHeight = static_cast<int>(map.tileSize.height);
    // The sizes are tested after the cast, since a width of 0.5 would become 0 and the division
    // below would fail.
    if (!map.loaded || tileWidth <= 0 || tileHeight <= 0)
        return;
    std::vector<Vec2> cells;
    for (const PathPoint& point : move.path) {
        // The path stops at its end mark or at the first bad point; the points before that are
        // still walked.
        if (point.isEnd() || !isCoordinate(point.x) || !isCoordinate(point.y))
            break;
        const auto x = static_cast<int>(point.x), y = static_cast<int>(point.y);
        // Integer division picks the tile: with tiles 32 wide, x = 100 gives column 3. Cells keep
        // the server's vertical direction, while move.end is flipped. After the loop move.end
        // holds the last accepted point.
        cells.push_back({static_cast<float>(x / tileWidth), static_cast<float>(y / tileHeight)});
        move.end = {static_cast<float>(x), map.flipY(static_cast<float>(y))};
    }
    if (cells.empty())
        return;
    GamePlayNetController::gamePersonMoveRespond(move.dbId, cells);
    playerState().UpdataPlayerInfo(move.dbId, move.end);
}

void Msg_STOC_PersonMove(const PersonMoveReply& reply) {
    MsgRspObject_PERSON_MOVE object{{reply.kId, reply.result}, reply.path, reply.dbId};
    if (object.succeeded())
        applyWalk(object);
    post(notify::kPersonMove, object);
}

void toastFollowPet(const MsgRspObject_SHOWFOLLOWPET& reply) {
    // Other players' pets change without a toast here, and so do states above kFollow.
    if (reply.playerDbId != playerState().getMainPlayerDBID() || reply.op > reply.kFollow)
        return;
    if (reply.result == -1)
        return NetHubMsgToast::showFailure("Cmn_NotHavePet"_key, "Not Have Pet");
    // Past this line the reply is either a success or has result 0, which is told as a failure.
    // Other codes stay silent.
    if (reply.result != 0 && !reply.succeeded())
        return;
    std::string words = DataTools::getInstance().getActorDataById(reply.petLibId).name + "  ";
    if (reply.op == reply.kStop)
        words += text("Cmn_CANCEL"_key, "Cancel");
    words += text("Cmn_Follow"_key, "Follow");
    // A successful stop reads as cancel and follow with no word for success, because the
    // cancelling already says it.
    if (reply.succeeded())
        words += reply.op == reply.kFollow ? text("Cmn_Success"_key, "Success") : "";
    else
        words += text("Cmn_Fail"_key, "Fail");
    globalUi().showSimpleTextToast(words, reply.succeeded() ? kGreen : kRed);
}

void Msg_STOC_ShowFollowPet(const ShowFollowPetReply& reply) {
    constexpr uint32_t kLastFollowingState = 3;
    const MsgRspObject_SHOWFOLLOWPET object{{reply.kId, reply.result}, reply.playerDbId, reply.petLibId, reply.state};
    // Stopping stores kNoId as the player's pet. A state above 3 leaves the stored pet as it was.
    if (object.succeeded() && reply.state <= kLastFollowingState)
        playerState().UpdateFollowPetLibID(reply.playerDbId, reply.state == object.kStop ? kNoId : reply.petLibId);
    post(notify::kShowFollowPet, object);
    toastFollowPet(object);
}

void travelTo(int cityId, Vec2 position) {
    if (cityId == kWorldBossCity) {
        battleController().worldBoss.standPosition = position;
        post(notify::kChangeCity, IntPayload(cityId));
    } else if (!WorldMapController::getInstance().playerMove(cityId)) {
        // Reached when playerMove declines to take the player there. From the boss city the change
        // is posted directly, otherwise the world map is opened for that city.
        post(battleController().isInBossCity() ? notify::kChangeCity : notify::kShowWorldMap, IntPayload(cityId));
    }
}

void Msg_STOC_SO_ChangeCity(const ChangeCityReply& reply) {
    constexpr int kCityClosed = 0;
    // The flag and the battle lock are settled before the hero is looked up, so they do not stay
    // set when there is no hero and the handler returns early.
    playerState().changingCity = false;
    if (reply.result != kSuccess)
        battleController().requestLock = false;
    else if (reply.cityId == kWorldBossCity)
        battleController().noteEntryAnswered();
    GameCharacterPlayer* hero = playerState().getCharacterPlayer();
    if (!hero)
        return;
    hero->attrib.x = coordinateOrZero(reply.x);
    hero->attrib.y = coordinateOrZero(reply.y);
    if (reply.travelFlag == 1)
        WorldMapController::getInstance().openedCity = reply.cityId;

    if (reply.result == kSuccess)
        return travelTo(reply.cityId, {hero->attrib.x, hero->attrib.y});
    WorldMapController::getInstance().setMove(false);
    if (reply.result == kCityClosed) {
        // The city is closed, so the chapter map that was to open after the change is called off.
        missionController().way.chapterMapAfterCityChange = false;
        showFailure("missionCityClosed"_key);
    }
}

void Msg_STOC_Sit_Result(const SitReply& reply) {
    constexpr int kAlreadySeated = 2, kLevelTooLow = 5;
    if (reply.result == kAlreadySeated)
        return showFailure("sitSiting"_key);
    if (reply.result != kSuccess)
        return showFailure(reply.result == kLevelTooLow ? "Cmn_LevelLimit"_key : "warningUnknow"_key);
    IdleState& idle = playerState().idle;
    if (reply.kind == SitKind::SitDown) {
        // The idle timer in TimedEvents starts polling for sitting experience once this is set.
        idle.seated = true;
        post(notify::kShowSitDialog);
    } else if (reply.kind == SitKind::StandUp) {
        idle.noteInput();
        idle.seated = false;
    }
}

} // namespace

void addMapReplies(ReplyTables& tables) {
    tables.community.add(Msg_STOC_CreatePersonEx);
    tables.community.add(Msg_STOC_PersonDeleteEx);
    tables.community.add(Msg_STOC_PersonMove);
    tables.community.add(Msg_STOC_ShowFollowPet);
    tables.community.add(Msg_STOC_SO_ChangeCity);
    tables.community.add(Msg_STOC_Sit_Result);
}

} // namespace game
