// A device with an SD card, an install path and packaged assets, all in one temporary folder.
#pragma once

#include "app/files/FileHelper.h"
#include "app/host/AndroidDeviceInfor.h"
#include "engine/base/Missing.h"
#include "engine/io/Files.h"
#include "host/desktop/services/MethodTable.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace game {

// Tests put files in through dir and answers through host, and read from missing what the engine
// failed to find.
class Device : public testing::Test {
protected:
    Device() {
        engine::Files::setAssetRoot(dir.path() / "assets");
        engine::Files::setWritableFolder(dir.path() / "profile");
        host.offer(hostClass::kAppInfor, "get_sdcard_full_path", [this] { return (dir.path() / "sd").string(); });
        host.offer(hostClass::kAppInfor, "get_app_install_full_path", [this] { return (dir.path() / "app").string(); });
        Host::install(&host);
        // Drops what an earlier test's device left behind, so that the next use starts against
        // this host.
        AndroidDeviceInfor::destroyInstance();
        FileHelper::getInstance().setGameResourcePath("res");
        engine::setMissingListener([this](auto, std::string_view name) { missing.emplace_back(name); });
    }

    // The listener and the installed host both point into this object, so they are let go before
    // its members are destroyed.
    ~Device() override {
        engine::setMissingListener(nullptr);
        Host::install(nullptr);
    }

    // Until this is called, files under sd are passed over. The answer has to be offered before
    // the check that asks for it.
    void insertSdCard() {
        host.offer(hostClass::kAppInfor, "check_sdcard_state", [] { return true; });
        AndroidDeviceInfor::getInstance().checkSDCardState();
    }

    // The path is relative to the assets, and the root element is added here, so the entries are
    // bare rows.
    void packageTable(const std::string& path, const std::string& entries) {
        dir.write("assets/" + path, "<root>" + entries + "</root>");
    }

    support::TempDir dir;
    MethodTable host;
    std::vector<std::string> missing;
};

} // namespace game
