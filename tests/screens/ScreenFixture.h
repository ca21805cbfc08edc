// A logged-in client with the sample pack's tables and fonts, for screens: any picture, sheet or text that the pack
// lacks fails the test.
#pragma once

#include "engine/base/Missing.h"
#include "replies/ReplyFixture.h"
#include "ui/text/Font.h"

namespace game {

class ScreenFixture : public ReplyFixture {
protected:
    ScreenFixture() {
        setMissingListener([](auto kind, auto name) { ADD_FAILURE() << "missing " << kind << " " << name; });
        GlobalFreeType::InitFreeTypeHelper();
        DataTools::getInstance().loadAllData();
    }
    ~ScreenFixture() override { setMissingListener(nullptr); }
};

} // namespace game
