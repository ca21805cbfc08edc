/*
 * Reads and writes a few switches and one version number in the shared settings store, keeping no
 * copy here. Each getter supplies the value for a key not yet stored: 0 for the version, on for
 * music, effects and both confirmation questions, and false for the sound prompt. The two
 * questions build their key from a prefix and the stored account, so their answers change when the
 * account does.
 */
#include "app/settings/GlobalSettings.h"

#include "app/settings/SafeAccountInfor.h"
#include "engine/io/Settings.h"

namespace game::GlobalSettings {
namespace {

using engine::Settings;
using SafeAccountInfor::getCurrentAccount;

constexpr char kServerListVersion[] = "SSVRCFGVERCODE";
constexpr char kMusic[] = "SBGMUSIC";
constexpr char kSoundEffects[] = "SSNDEFFECT";
constexpr char kSoundPromptShown[] = "SSNDEFTSFORFSTS";
// These two are prefixes, not whole keys: getCurrentAccount() appends the account, and getter and
// setter must share the prefix to meet.
constexpr char kConfirmTraining[] = "SCGTCISDSDCWTTAIB_";
constexpr char kConfirmWorship[] = "SCFMYJMS_";

} // namespace

int getServerConfigVersionCode() {
    return Settings::shared().getInt(kServerListVersion, 0);
}

void setServerConfigVersionCode(int version) {
    Settings::shared().setInt(kServerListVersion, version);
}

bool isBGMOn() {
    return Settings::shared().getBool(kMusic, true);
}

void setBGMOn(bool on) {
    Settings::shared().setBool(kMusic, on);
}

bool isSoundEffectOn() {
    return Settings::shared().getBool(kSoundEffects, true);
}

void setSoundEffectOn(bool on) {
    Settings::shared().setBool(kSoundEffects, on);
}

bool isSoundEffectShowedForFirstStart() {
    return Settings::shared().getBool(kSoundPromptShown, false);
}

void setSoundEffectShowedForFirstStart(bool shown) {
    Settings::shared().setBool(kSoundPromptShown, shown);
}

bool isShowDialog_SaveDataContinueWhenTheTrainAttributeIsBad() {
    return Settings::shared().getBool(getCurrentAccount(kConfirmTraining), true);
}

void setIsShowDialog_SaveDataContinueWhenTheTrainAttributeIsBad(bool show) {
    Settings::shared().setBool(getCurrentAccount(kConfirmTraining), show);
}

bool isShowDialog_ConfirmYiJianMianSheng() {
    return Settings::shared().getBool(getCurrentAccount(kConfirmWorship), true);
}

void setShowDialog_ConfirmYiJianMianSheng(bool show) {
    Settings::shared().setBool(getCurrentAccount(kConfirmWorship), show);
}

} // namespace game::GlobalSettings
