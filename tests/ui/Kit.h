// A stage with the sample pack's font, texts and shared sheets.
#pragma once

#include "app/files/SheetHandle.h"
#include "app/text/TextResource.h"
#include "engine/base/Missing.h"
#include "engine/io/Files.h"
#include "support/Folders.h"
#include "support/Stage.h"
#include "ui/Builders.h"
#include "ui/text/Font.h"

#include <gmock/gmock.h>

namespace game {

// Base fixture of the interface tests. It adds files, fonts, texts and sheets to the stage, and a
// test fails as soon as a picture or text is reported missing.
class Kit : public support::Stage, public testing::Test {
protected:
    Kit() {
        Files::setAssetRoot(support::assetsDir());
        Files::setWritableFolder(profile.path());
        // The listener is global, so the destructor has to take it away again.
        setMissingListener([](auto kind, auto name) { ADD_FAILURE() << "missing " << kind << " " << name; });
        GlobalFreeType::InitFreeTypeHelper();
        TextResource::getInstance().loadBaseText();
        TextResource::getInstance().loadCommonText();
        for (const char* sheet : {"base/texture/base_splice_bg.plist", "texture/package/main.plist"})
            m_sheets.emplace_back(sheet);
    }
    ~Kit() override { setMissingListener(nullptr); }

    void tapOn(const Node& node) { tap(node.worldBox().centre()); }

    // A temporary folder that serves as the writable folder, so saved files stay out of the
    // assets.
    support::TempDir profile;
    std::string log;

private:
    // Handles to the shared sheets, held for the whole test.
    std::vector<SheetHandle> m_sheets;
};

} // namespace game
