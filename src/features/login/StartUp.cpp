/*
 * Runs a cold start as a chain of handlers: m_next holds the one that Step() calls, and each
 * handler names its successor with go(). The path is the network check, the data version, the
 * packs one by one, the server list and then the loading stages. Work for a manager goes through
 * await(), after which pollJob() is the handler until the job ends. m_job describes one job at a
 * time, so a handler reads its outcome before it starts another. The chain stops when m_next
 * becomes null, either through UpdateErrorInfor() or after the last loading step.
 */
#include "features/login/StartUp.h"

#include "app/config/NetConfig.h"
#include "app/files/FileHelper.h"
#include "app/files/SpriteFrameManager.h"
#include "app/host/AndroidDeviceInfor.h"
#include "app/host/Managers.h"
#include "app/host/VersionHelper.h"
#include "app/settings/GlobalSettings.h"
#include "app/settings/SafeAccountInfor.h"
#include "app/text/Text.h"
#include "engine/base/Log.h"
#include "features/login/LoadStages.h"

namespace game {
namespace {

constexpr float kDownloadPollSeconds = 2;
// The keys in LoadStages.cpp are multiples of this, so a new value needs new keys there.
constexpr int kLoadPercentPerStep = 3;

AndroidDeviceInfor& device() {
    return AndroidDeviceInfor::getInstance();
}

AndroidVersionManager& versions() {
    return AndroidVersionManager::getInstance();
}

AndroidDataManager& packs() {
    return AndroidDataManager::getInstance();
}

AndroidServerConfigManager& serverList() {
    return AndroidServerConfigManager::getInstance();
}

NetConfig& config() {
    return NetConfig::getInstance();
}

// Also true at once when the configuration names no host at all.
bool isOutOfHosts() {
    return config().hostIndex >= config().getVersionCheckConfigCount();
}

std::string freeSpaceCaption() {
    return device().isSDCardAvailable() ? text("BTxt_SDCardAvailableSize"_key, "SDCardAvailableSize")
                                        : text("BTxt_InstallPathAvailableSize"_key, "InstallPathAvailableSize");
}

std::string freeSpace() {
    return FileHelper::get_file_size_txt(device().getRootAvailableSize());
}

std::string transferFigures(int64_t done, int64_t size) {
    return format(" [ %s/%s ] %s%s", FileHelper::get_file_size_txt(done), FileHelper::get_file_size_txt(size),
                  freeSpaceCaption(), freeSpace());
}

std::string noSpaceText(const std::string& failure, int64_t needed) {
    return format("%s, %s, %s:%s, %s:%s", failure, text("BTxt_StorageNotEnoughSpace"_key, "Not Enough Space"),
                  text("BTxt_DataPackageSize"_key, "DataPackSize"), FileHelper::get_file_size_txt(needed),
                  freeSpaceCaption(), freeSpace());
}

// The download size comes from the caller, because either the packs or the server list may have
// run out of space.
std::string errorText(StartUp::Error error, int64_t downloadSize) {
    using enum StartUp::Error;
    switch (error) {
    case NoNetwork: return text("BTxt_NetworkNotAvailable"_key, "NetworkNotAvailable");
    case NoDataHost: return text("BTxt_VerChkCfgEmt_WhenCheckData"_key, "VerChkCfgEmt_WhenCheckData");
    case NoServerListHost: return text("BTxt_VerChkCfgEmt_WhenCheckSvrCfg"_key, "VerChkCfgEmt_WhenCheckSvrCfg");
    case BadDataVersion: return text("BTxt_DataVersionInforNotFound"_key, "DataVersionInforNotFound");
    case BadServerListVersion:
        return text("BTxt_ServerConfigVersionInforNotFound"_key, "ServerConfigVersionInforNotFound");
    case Transfer: return text("BTxt_DownloadError"_key, "DownloadError");
    case NoSpaceToDownload: return noSpaceText(text("BTxt_DownloadError"_key, "DownloadError"), downloadSize);
    case NoSpaceToUnzip: return noSpaceText(text("BTxt_UnzipError"_key, "UnzipError"), packs().unzipSize());
    case NoBaseSheet: break;
    }
    return text("BTxt_UnknownError"_key, "Unknown Error");
}

// A size that is not known yet counts as no progress, which also avoids dividing by zero.
double fractionOf(int64_t done, int64_t size) {
    return size > 0 ? std::clamp(static_cast<double>(done) / static_cast<double>(size), 0.0, 1.0) : 0;
}

} // namespace

void StartUp::Step() {
    if (m_next)
        (this->*m_next)();
}

void StartUp::await(AsyncManager& manager, const std::function<int()>& start, Handler then, Handler meanwhile) {
    // Before the start, or the end of an earlier job could be taken for the end of this one.
    manager.clearDone();
    // `succeeded` is left out and so begins as false: a handler that tests only that also catches
    // a refused job. `start` is called right here, which is why callers may capture their locals
    // by reference.
    m_job = {&manager, then, meanwhile, start() != 0};
    // Even after a refusal `then` waits for the next Step(), so it does not run inside the handler
    // that called await().
    go(m_job.refused ? then : &StartUp::pollJob);
}

// `meanwhile` runs once more in the step that finds the job over, so the last figures are shown.
// It comes after go(), and can therefore still replace `then` with an error, as showUnzip() does.
void StartUp::pollJob() {
    if (m_job.manager->takeDone()) {
        m_job.succeeded = m_job.manager->result() == 0;
        go(m_job.then);
    }
    if (m_job.meanwhile)
        (this->*m_job.meanwhile)();
}

void StartUp::UpdateErrorInfor(Error error) {
    // The whole status is replaced, so the pack count and the bar disappear with the error. Before
    // the first job the manager is null, and the packs' size is used.
    m_error = error;
    m_status = {
        errorText(error, (m_job.manager == &serverList() ? serverList().downloadSize() : packs().downloadSize()))};
    // A text may turn out empty, and the player would then see nothing: a failed transfer shows as
    // "ERROR ID = 9" instead.
    if (m_status.hint.empty())
        m_status.hint = format("ERROR ID = %d", static_cast<int>(error));
    go(nullptr);
}

// On failure the error is already set and the chain stopped, so a caller has only to return.
bool StartUp::hasBaseSheet() {
    if (SpriteFrameManager::isExist(kBaseSheet))
        return true;
    engine::logLine("The sheet %s is missing", kBaseSheet);
    UpdateErrorInfor(Error::NoBaseSheet);
    return false;
}

void StartUp::Step_CheckNetwork_Start() {
    if (!hasBaseSheet())
        return;
    // The hint is set in one step and the check made in the next, which leaves a frame in between
    // to draw it.
    m_status = {text("BTxt_CheckingNetwork"_key, "checking network...")};
    go(&StartUp::Step_CheckNetwork_Finish);
}

void StartUp::Step_CheckNetwork_Finish() {
    if (!device().checkNetworkConnect())
        return UpdateErrorInfor(Error::NoNetwork);
    config().hostIndex = 0;
    // Read once and left alone during the update: the pack count and the bar are both measured
    // from it.
    m_storedVersion = SafeAccountInfor::getResVersion();
    go(&StartUp::Step_CheckData_Start);
}

void StartUp::Step_CheckData_Start() {
    if (isOutOfHosts())
        return UpdateErrorInfor(Error::NoDataHost);
    m_status = {text("BTxt_GettingDataVersionInfor"_key, "getting data version infor")};
    await(
        versions(),
        [&] { return versions().start_data_version_check(config().getDataVersionCheckUrl(), m_storedVersion); },
        &StartUp::Step_CheckData_Finish);
}

void StartUp::Step_CheckData_Finish() {
    // A refusal or an empty answer moves on to the next host, until isOutOfHosts() ends the chain.
    // An answer that arrives but cannot be parsed is an error at once, without trying another
    // host.
    if (m_job.refused || versions().isDataVersionInforEmpty()) {
        m_status = {text("BTxt_GetDataVersionFailTryNext"_key, "get data version fail, try next")};
        ++config().hostIndex;
        return go(&StartUp::Step_CheckData_Start);
    }
    const auto latest = VersionHelper::parse_data_version_infor(versions().versionInfor(AndroidVersionManager::kData));
    if (latest.result != 0)
        return UpdateErrorInfor(Error::BadDataVersion);
    m_latestVersion = latest.version;
    m_displayVersion = latest.displayVersion;
    // What an older application downloaded would hide the packaged data.
    const bool isStale = m_storedVersion <= SafeAccountInfor::getResDefaultVersion();
    // Equality counts as stale: with a default version of 7, a stored 7 is cleaned and an 8 is
    // kept. Both ways meet in Step_CleanData_Finish().
    go(isStale ? &StartUp::Step_CleanData_Start : &StartUp::Step_CleanData_Finish);
}

void StartUp::Step_CleanData_Start() {
    await(
        packs(), [] { return packs().delete_directory(device().getRootPath() + "/" + kResourceFolder); },
        &StartUp::Step_CleanData_Finish);
}

void StartUp::Step_CleanData_Finish() {
    // A stored version equal to the latest, or beyond it, needs no packs.
    go(m_storedVersion < m_latestVersion ? &StartUp::Step_UpdateData_Start : &StartUp::Step_CheckServerConfig_Start);
}

void StartUp::Step_UpdateData_Start() {
    m_interval = kDownloadPollSeconds;
    m_status = {.progress = 0};
    // Packs are applied one version at a time: from a stored 3 to a latest 5, pack 4 comes first
    // and then pack 5.
    m_packVersion = m_storedVersion + 1;
    go(&StartUp::checkPack);
}

void StartUp::checkPack() {
    m_status.packCount = format("%s %d/%d", text("BTxt_TotalProgress"_key, "Progress"), m_packVersion - m_storedVersion,
                                m_latestVersion - m_storedVersion);
    m_status.hint =
        text("BTxt_DownloadChecking"_key, "Geting data package infor") + NetConfig::dataPackName(m_packVersion);
    // The size belongs to one pack, and the one before must not lend its figure to this one's
    // progress or space error.
    packs().clearDownloadSize();
    await(
        packs(), [&] { return packs().start_check(config().getDataDownloadUrl(m_packVersion), m_packVersion); },
        &StartUp::downloadPack);
}

void StartUp::downloadPack() {
    if (m_job.refused)
        return UpdateErrorInfor(Error::Transfer);
    if (!packs().isEnoughSpaceForDownload())
        return UpdateErrorInfor(Error::NoSpaceToDownload);
    const std::string url = config().getDataDownloadUrl(m_packVersion), file = NetConfig::dataPackName(m_packVersion);
    m_status.hint = text("BTxt_StartDownload"_key, "Start Download") + file;
    await(
        packs(), [&] { return packs().start_download(url, m_packVersion, device().getRootPath(), kCacheFolder, file); },
        &StartUp::unzipPack, &StartUp::showPackDownload);
}

void StartUp::showPackDownload() {
    showPackProgress(0, text("BTxt_Downloading"_key, "downloading data"), packs().get_data_package_downloaded_size(),
                     packs().downloadSize());
}

void StartUp::unzipPack() {
    // Covers both a refused download and one that ended with a result other than 0.
    if (!m_job.succeeded)
        return UpdateErrorInfor(Error::Transfer);
    const std::string file = NetConfig::dataPackName(m_packVersion);
    m_status.hint = text("BTxt_StartUnzip"_key, "Start Unzip") + file;
    packs().clearUnzipSize();
    await(
        packs(), [&] { return packs().start_unzip(device().getRootPath(), kCacheFolder, file, kResourceFolder); },
        &StartUp::nextPack, &StartUp::showUnzip);
}

void StartUp::showUnzip() {
    // In this order: both figures shrink together, so what is left is never counted against older free space.
    const int64_t space = device().getRootAvailableSize();
    const int64_t done = packs().get_unziped_file_size_in_zip(), size = packs().unzipSize();
    showPackProgress(1, text("BTxt_Unziping"_key, "unziping data"), done, size);
    // What is still to be written is compared with what is free: with 60 of 100 MB unpacked, 30 MB
    // free stops the job. pollJob() also calls this after the end, so a job that succeeded is
    // exempt, while one that just failed for lack of space gets this error rather than the
    // Transfer of nextPack().
    if (!m_job.succeeded && space > 0 && space < size - done) {
        // Stopped by hand, since no step polls the job once the error is set.
        packs().stop_unzip();
        UpdateErrorInfor(Error::NoSpaceToUnzip);
    }
}

void StartUp::showPackProgress(int half, const std::string& doing, int64_t done, int64_t size) {
    m_status.hint = doing + NetConfig::dataPackName(m_packVersion) + transferFigures(done, size);
    // From a stored 3 to a latest 5, with pack 5 half unzipped: one pack is done, its own share is
    // (1 + 0.5) / 2 = 0.75, and the bar stands at 1.75 / 2 = 0.875. Without a size the bar stays
    // where it was.
    const int packsDone = m_packVersion - m_storedVersion - 1;
    if (size > 0)
        m_status.progress = (packsDone + (half + fractionOf(done, size)) / 2) / (m_latestVersion - m_storedVersion);
}

void StartUp::nextPack() {
    if (!m_job.succeeded)
        return UpdateErrorInfor(Error::Transfer);
    if (m_packVersion == m_latestVersion)
        return Step_UpdateData_Finish();
    // checkPack() is called directly, because going through go() would cost another wait of
    // m_interval.
    ++m_packVersion;
    checkPack();
}

// Only now, so that an interrupted update starts again from its first pack.
void StartUp::Step_UpdateData_Finish() {
    // Back to a step each frame; the polling pace would slow down the steps that follow.
    m_interval = 0;
    SafeAccountInfor::setResVersion(m_latestVersion);
    SafeAccountInfor::setResDisplayVersion(m_displayVersion);
    // What was kept from before the packs would hide their pictures and sheets.
    SpriteFrameManager::forgetKept();
    // The base sheet was in use before the update, so it is dropped and added again to take its
    // frames from the new packs.
    SpriteFrameManager::removeSpriteFrames(kBaseSheet);
    SpriteFrameManager::addSpriteFramesInResource(kBaseSheet);
    // The packs may have changed what is on the disk, so the check from the start of the chain is
    // repeated.
    if (hasBaseSheet())
        go(&StartUp::Step_CheckServerConfig_Start);
}

void StartUp::Step_CheckServerConfig_Start() {
    // The host index is not reset here: this check begins with the host that answered for the data
    // version, and hosts that failed there are not asked again.
    if (isOutOfHosts())
        return UpdateErrorInfor(Error::NoServerListHost);
    m_status = {text("BTxt_GettingServerConfigVersionInfor"_key, "GettingServerConfigVersionInfor")};
    const std::string url = config().getServerConfigVersionInforUrl();
    const int stored = GlobalSettings::getServerConfigVersionCode();
    await(
        versions(), [&] { return versions().start_server_config_version_check(url, stored); },
        &StartUp::Step_CheckServerConfig_Finish);
}

void StartUp::Step_CheckServerConfig_Finish() {
    if (m_job.refused || versions().isServerConfigVersionInforEmpty()) {
        m_status = {text("BTxt_GetServerConfigVersionFailTryNext"_key, "GetServerConfigVersionFailTryNext")};
        ++config().hostIndex;
        return go(&StartUp::Step_CheckServerConfig_Start);
    }
    const auto latest =
        VersionHelper::parse_server_config_version_infor(versions().versionInfor(AndroidVersionManager::kServerConfig));
    if (latest.result != 0)
        return UpdateErrorInfor(Error::BadServerListVersion);
    m_serverListVersion = latest.version;
    // The version number lives in the settings and the list in a file. If the file is gone, a
    // matching number is not enough and the list is fetched again.
    const bool isCurrent = GlobalSettings::getServerConfigVersionCode() >= latest.version &&
                           FileHelper::isFileExist(NetConfig::getLocalServerConfigFile());
    go(isCurrent ? &StartUp::Step_LoadData_Doing : &StartUp::Step_UpdateServerConfig_Start);
}

void StartUp::Step_UpdateServerConfig_Start() {
    m_status = {text("BTxt_GettingServerConfigFileInfor"_key, "GettingServerConfigFileInfor")};
    await(
        serverList(), [] { return serverList().start_get_server_config_infor(config().getServerConfigFileUrl()); },
        &StartUp::downloadServerList);
}

void StartUp::downloadServerList() {
    if (m_job.refused)
        return UpdateErrorInfor(Error::Transfer);
    if (!serverList().isEnoughSpaceForDownload())
        return UpdateErrorInfor(Error::NoSpaceToDownload);
    m_interval = kDownloadPollSeconds;
    m_status = {.hint = text("BTxt_StartDownloadServerConfig"_key, "StartDownloadServerConfig"), .progress = 0};
    const std::string url = config().getServerConfigFileUrl(), file = NetConfig::getLocalServerConfigFile();
    await(
        serverList(), [&] { return serverList().start_download_server_config(url, file); },
        &StartUp::Step_UpdateServerConfig_Finish, &StartUp::showServerListDownload);
}

void StartUp::showServerListDownload() {
    const int64_t done = serverList().get_downloaded_size(), size = serverList().downloadSize();
    m_status.hint = text("BTxt_ServerConfigDownloading"_key, "ServerConfigDownloading") + transferFigures(done, size);
    m_status.progress = fractionOf(done, size);
}

void StartUp::Step_UpdateServerConfig_Finish() {
    if (!m_job.succeeded)
        return UpdateErrorInfor(Error::Transfer);
    m_interval = 0;
    // Saved only after the download has succeeded, so a failed one is tried again at the next
    // start.
    GlobalSettings::setServerConfigVersionCode(m_serverListVersion);
    go(&StartUp::Step_LoadData_Doing);
}

void StartUp::Step_LoadData_Doing() {
    // Runs before the percentage rises, so the first call gets 0 and the last 99. The hint then
    // shows the percentage whose stage is due next, and is on screen while that stage loads.
    runLoadStage(m_loadPercentage);
    // The step after 99 would give 102; capping it at 100 lets the equality below end the chain,
    // and with no error set isReady() becomes true.
    m_loadPercentage = std::min(m_loadPercentage + kLoadPercentPerStep, 100);
    m_status = {format("%s %d%%", text("BTxt_LoadingData"_key, "loading data..."), m_loadPercentage)};
    if (m_loadPercentage == 100)
        go(nullptr);
}

} // namespace game
