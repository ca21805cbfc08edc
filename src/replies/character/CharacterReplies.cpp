/*
 * Applies the messages about the player, the pets and the line-up to the client's state, then
 * informs the rest of the client through notifications and toasts. addCharacterReplies puts the
 * handlers into the community table, and each one receives a message that is already decoded. They
 * share the state behind playerState(). Changes to full attribute sets are enclosed by two calls
 * on fightPowerController(), one before the write and one after. An adoption reply takes more
 * steps: its outcome is applied or its refusal shown, and only then is the result object posted.
 */
#include "app/text/Text.h"
#include "app/text/TextResource.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "engine/base/Log.h"
#include "features/battle/EmbattleController.h"
#include "features/character/FighttingVimController.h"
#include "features/character/RecruitController.h"
#include "features/hub/NetHub.h"
#include "features/shop/ActivityController.h"
#include "protocol/community/IgnoredMessages.h"
#include "replies/ReplyTable.h"
#include "replies/character/ReplySteps.h"
#include "ui/GlobalUIController.h"

namespace game {
namespace {

using namespace protocol;
using NetHubMsgToast::showFailure;
using NetHubMsgToast::showSuccess;

// The player.

SPlayerAttrib& playerAttrib(int dbId) {
    // The first message to arrive creates the player's character, so the handlers don't depend on
    // which one comes first. A later message finds the slot filled and its dbId is not used here.
    if (!playerState().hasCharacter(kPlayerSlot))
        playerState().addCharacter(kPlayerSlot, dbId);
    return playerState().getCharacterPlayer()->attrib;
}

void Msg_STOC_SO_ActorInfo(const ActorInfoNotice& notice) {
    SPlayerAttrib& attrib = playerAttrib(notice.dbId);
    attrib.dbId = notice.dbId;
    attrib.sex = notice.sex;
    attrib.x = notice.x;
    attrib.y = notice.y;
    attrib.experience = notice.experience;
    attrib.secondVim = notice.secondVim;
    post(notify::kUpdateLevel);
    post(notify::kUpdatePlayerExp);
    playerState().flushCharacterAttrib(kPlayerSlot);
}

void Msg_STOC_SO_ActorAttrib(const ActorAttribNotice& notice) {
    // Opens the pair that updateToNewFightVim() closes after the new attributes are stored. An
    // early return added between the two would leave the pair half done.
    fightPowerController().setFightVimValue();
    SPlayerAttrib& attrib = playerAttrib(notice.attrib.dbId);
    // Compared before the assignment below overwrites the old level. Going from 11 to 12 posts
    // both mission notifications; a message that leaves the level at 12 posts neither.
    const bool levelChanged = attrib.level != notice.attrib.level;
    attrib = notice.appliedTo(attrib);
    if (levelChanged) {
        post(notify::kUpdateNpcMissionSign);
        post(notify::kUpdateMissionItem);
    }
    playerState().flushCharacterAttrib(kPlayerSlot);
    post(notify::kUpdateLevel);
    post(notify::kUpdateVim);
    post(notify::kUpdateFighting);
    fightPowerController().updateToNewFightVim();
}

void Msg_STOC_SO_PassSkill_Update(const PassSkillUpdateNotice& notice) {
    playerState().playerSkillId = notice.skillId;
    playerState().flushCharacterAttrib(kPlayerSlot);
}

// Pets.

/// Null for an id that no pet can have, and when every slot is taken.
GameCharacterPet* findOrAddPet(int dbId) {
    GamePlayNetController& state = playerState();
    if (GameCharacterPet* known = state.getCharacterPetByDBID(dbId))
        return known;
    // The pet count doubles as the next slot number: with two pets counted, the new one goes into
    // slot 2. Slots from kPlayerSlot up are refused, so a pet can't take the player's place.
    const int slot = state.getCharacterPetCount();
    if (dbId <= 0 || slot >= kPlayerSlot || state.hasCharacter(slot))
        return nullptr;
    state.addCharacter(slot, dbId);
    return state.getCharacterPet(slot);
}

void Msg_STOC_PetAttrb(const PetAttribNotice& notice) {
    // The invited form carries no pet attributes, so it goes to the recruit screen's controller
    // and none of the steps below run.
    if (notice.form == PetAttribNotice::kInvitedForm)
        return RecruitController::getInstance().setInvited(notice.invited);
    // The slot is settled before setFightVimValue(), so a pet that is dropped for want of one
    // doesn't leave the fighting power pair open.
    GameCharacterPet* pet = findOrAddPet(notice.pet.dbId);
    if (!pet)
        return logLine("Msg_STOC_PetAttrb: no slot for pet %d", notice.pet.dbId);
    fightPowerController().setFightVimValue();
    pet->setAttribInfo(notice.pet);
    playerState().flushCharacterAttrib(pet->characterSlot());
    post(notify::kUpdateLevel);
    post(notify::kUpdatePlayerExp);
    post(notify::kUpdateFighting);
    fightPowerController().updateToNewFightVim();
}

void applyAdoption(const PetAdoptReply& reply) {
    switch (reply.mode) {
    case PetAdoptMode::Recruit:
        ActivityController::sharedActivityController().removeActivityByPetLibID();
        showSuccess("recruitSucceed"_key);
        return post(notify::kRecruitFlushList, IntPayload(reply.libId));
    case PetAdoptMode::Rejoin:
        showSuccess("recruitRejoinSucceed"_key);
        return post(notify::kRecruitFlushList, IntPayload(reply.libId));
    case PetAdoptMode::Dismiss:
        showSuccess("recruitDequeueSucceed"_key);
        // Removes the pet before PetAdoptResult_OnResponse runs, which is why that function gets
        // the pet's database id from the stored dismissal and not from the character.
        playerState().removeCharacterByLibId(reply.libId);
        return;
    }
}

// Codes from 2 to 8 pick a text by position: 4 becomes index 2, "recruitAlreadyHas". Code 0 has a
// general text, and a code outside the list shows nothing. The subtraction in the check is done in
// 64 bits, so even the lowest int can't overflow.
void showAdoptionRefusal(int result) {
    constexpr int kFirstReason = 2;
    constexpr std::array kReasons{
        "recruitNonPet"_key,     "recruitTypeError"_key,         "recruitAlreadyHas"_key,
        "recruitPetIsClose"_key, "recruitPrestigeNotEnough"_key, "recruitMoneyIsNotEnough"_key,
        "recruitPetFull"_key};
    if (result == 0)
        showFailure("recruitFail"_key);
    else if (hasIndex(kReasons, int64_t{result} - kFirstReason))
        showFailure(kReasons[result - kFirstReason]);
}

void showPetFromEgg(int libId) {
    const SActorData& pet = DataTools::getInstance().getActorDataById(libId);
    const std::string title = formatTextOr("SmashEgg_RewardPet"_key, "Congratulations!! You have got %s friend : ",
                                           TextResource::getInstance().getPetQualityColorByQualityLevel(pet.quality));
    globalUi().showTitleWithContentToast(title, pet.exists() ? pet.name : "Unknown", kGreen,
                                         GameCharacterPet::get_quality_color(libId));
}

void PetAdoptResult_OnResponse(const PetAdoptReply& reply) {
    const MsgRspObject_PET_ADOPT_RESULT object{{reply.kId, reply.result}, reply.mode};
    // The pending dismissal is taken on a refused reply too, because it stands first in the
    // condition. The request to stop showing the follower goes out only if there was one and the
    // reply succeeded.
    if (reply.mode == PetAdoptMode::Dismiss)
        if (const auto dbId = playerState().takePetDismissal(); dbId && object.succeeded())
            NetHub::ShowFollowPet_OnRequest(*dbId, false);
    post(notify::kPetAdoptResult, object);
}

void Msg_STOC_So_Pet_Adopt(const PetAdoptReply& reply) {
    if (reply.result == kSuccess) {
        applyAdoption(reply);
    } else {
        // A pet won from an egg comes with a code other than kSuccess, so it is handled in this
        // branch and also unlocks the recruit button.
        if (reply.result == PetAdoptReply::kWonFromEgg)
            showPetFromEgg(reply.libId);
        else
            showAdoptionRefusal(reply.result);
        post(notify::kRecruitUnlockButton);
    }
    PetAdoptResult_OnResponse(reply);
}

// The line-up.

void updateEmbattle() {
    EmbattleController::getInstance().updateEmbattle();
}

void Msg_STOC_Battle_LineupInfo(const BattleLineupInfoNotice& notice) {
    playerState().lineupAttack = notice.initiative;
    playerState().lineup = notice.lineup;
}

void Msg_STOC_Initiative_value(const InitiativeValueNotice& notice) {
    playerState().lineupAttack = notice.initiative;
}

void Msg_STOC_SO_LineUp(const LineupReply& reply) {
    // A reply without a line-up must not replace the stored one.
    if (!reply.hasLineup())
        return;
    playerState().lineup = reply.lineup;
    if (reply.kind == LineupReply::Kind::Changed) {
        playerState().lineupAttack = reply.initiative;
        updateEmbattle();
        return post(notify::kUpdateFighting);
    }
    updateEmbattle();
    // A full line-up is still stored and shown like the others; the toast only adds the reason.
    if (reply.kind == LineupReply::Kind::Full)
        showFailure("embattleFull"_key);
}

// Codes 5 and 8 have their own texts. The other codes between kSuccess and 8, such as 6, get the
// general warning, and a code above 8 shows nothing.
void Msg_STOC_SO_Operate_Lineup(const OperateLineupReply& reply) {
    constexpr int kNotEnoughGold = 5, kNothingToReset = 8;
    if (reply.result == kSuccess) {
        playerState().lineup = reply.lineup;
        updateEmbattle();
    } else if (reply.result == kNotEnoughGold) {
        showFailure("Cmn_NotEnough_Gold"_key);
    } else if (reply.result == kNothingToReset) {
        showFailure("embattleNoReset"_key);
    } else if (reply.result > kSuccess && reply.result < kNothingToReset) {
        showFailure("warningUnknow"_key);
    }
}

} // namespace

void addCharacterReplies(ReplyTables& tables) {
    ReplyTable& table = tables.community;
    table.add(Msg_STOC_SO_ActorInfo);
    table.add(Msg_STOC_SO_ActorAttrib);
    table.add(Msg_STOC_SO_PassSkill_Update);
    table.add(Msg_STOC_PetAttrb);
    table.add(Msg_STOC_So_Pet_Adopt);
    table.add(Msg_STOC_Battle_LineupInfo);
    table.add(Msg_STOC_Initiative_value);
    table.add(Msg_STOC_SO_LineUp);
    table.add(Msg_STOC_SO_Operate_Lineup);
    // These two message types are known but have no handler here, so they are registered as
    // ignored.
    table.ignore<ActorSkillNotice, SendEquipInfoNotice>();
}

} // namespace game
