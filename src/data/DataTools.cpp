/*
 * Keeps the design tables in one shared instance, filled by the first loadAllData() or by
 * install(). After either, a further loadAllData() does nothing.
 */
#include "data/DataTools.h"

#include "app/files/FileHelper.h"
#include "app/settings/AccountPasswordUtil.h"
#include "app/text/TextResource.h"

namespace game {

DataTools& DataTools::getInstance() {
    static DataTools instance;
    return instance;
}

void DataTools::loadAllData() {
    loadAllData([](const std::string& path) { return FileHelper::getInstance().getFileDataInResource(path); });
}

void DataTools::loadAllData(const DesignTables::FileSource& files) {
    // The flag is set before the load runs, so a load that fails is not tried again.
    if (!std::exchange(m_loaded, true))
        m_tables.load(files);
}

void DataTools::install(DesignTables tables) {
    m_tables = std::move(tables);
    m_loaded = true;
}

const std::string& DataTools::getStringById(int id) const {
    // Static, so that the reference returned for an unknown id stays valid.
    static const std::string none;
    const SStringData* entry = m_tables.texts.GetData(id);
    return entry ? entry->text : none;
}

std::string DataTools::getMd5uuid() {
    return AccountPasswordUtil::guestAccount();
}

} // namespace game
