/*
 * Keeps one flag in the shared settings for each pair of account and operation.
 */
#include "features/city/guide/GuideFunctionConfig.h"

#include "app/settings/SafeAccountInfor.h"
#include "app/text/Format.h"
#include "engine/io/Settings.h"

namespace game::GuideFunctionConfig {
namespace {

// The account keeps players on one device apart: for an account "ann", GemMosaic is stored under
// gd_fun_opr_cfg_ann_5.
std::string keyOf(GuidedOperation id) {
    return format("gd_fun_opr_cfg_%s_%d", SafeAccountInfor::getAccount(), static_cast<int>(id));
}

} // namespace

bool isGuidedFunctionOperateByID(GuidedOperation id) {
    return engine::Settings::shared().getBool(keyOf(id));
}

void saveGuideFunctionOperateConfigByID(GuidedOperation id, bool operated) {
    engine::Settings::shared().setBool(keyOf(id), operated);
}

} // namespace game::GuideFunctionConfig
