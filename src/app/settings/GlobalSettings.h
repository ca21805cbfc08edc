// The switches kept on the device. Every change is stored at once.
#pragma once

namespace game::GlobalSettings {

/// The version of the server list held on the device.
int getServerConfigVersionCode();
void setServerConfigVersionCode(int version);

bool isBGMOn();
void setBGMOn(bool on);
bool isSoundEffectOn();
void setSoundEffectOn(bool on);
/// Whether the first scene has asked about sound.
bool isSoundEffectShowedForFirstStart();
void setSoundEffectShowedForFirstStart(bool shown);

/// Per account: whether to ask before keeping worse training results.
bool isShowDialog_SaveDataContinueWhenTheTrainAttributeIsBad();
void setIsShowDialog_SaveDataContinueWhenTheTrainAttributeIsBad(bool show);
/// Per account: whether to ask before the horoscope's one-click worship.
bool isShowDialog_ConfirmYiJianMianSheng();
void setShowDialog_ConfirmYiJianMianSheng(bool show);

} // namespace game::GlobalSettings
