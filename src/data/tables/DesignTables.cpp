/*
 * Fills the design tables from a source of files, one after the other. A loader fetches each
 * file's bytes, lets the table parse them and remembers whether anything failed. One failure does
 * not stop the rest, so a single run logs every bad file.
 */
#include "data/tables/DesignTables.h"

#include "data/tables/TableReader.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace game {
namespace {

class Loader {
public:
    explicit Loader(const DesignTables::FileSource& files) : m_files(files) {}

    bool allSound() const { return m_allSound; }

    template <class T>
    void read(const char* path, T& table, void (T::*load)(TableReader&) = &T::Load) {
        const std::optional<std::string> bytes = m_files(path);
        if (!bytes)
            return report(path, "missing");
        // The bytes are a local that outlives the reader, and the table's load must finish within
        // this call.
        TableReader in(*bytes);
        (table.*load)(in);
        // Checked after the load, so a damaged file may leave its table partly filled.
        if (!in.ok())
            report(path, "damaged");
    }

private:
    void report(const char* path, const char* fault) {
        engine::logLine("The design table %s is %s", path, fault);
        m_allSound = false;
    }

    // Held by reference: the source must outlive the loader.
    const DesignTables::FileSource& m_files;
    bool m_allSound = true;
};

} // namespace

DesignTables::FileSource DesignTables::folder(const std::string& root) {
    // Made absolute at once, so that a later change of the working directory does not redirect the
    // reads.
    return [folder = std::filesystem::absolute(root)](const std::string& path) {
        return engine::Files::read(folder / path);
    };
}

bool DesignTables::load(const FileSource& files) {
    Loader loader(files);
    loader.read("data/ItemData_Utf8.dat", items);
    loader.read("data/ActorUtf8.dat", actors);
    loader.read("data/qte_Utf8.dat", skills);
    loader.read("data/MissionUsual_Utf8.dat", missions);
    // Two files fill this one table, the header before the strings.
    loader.read("data/TextData_Utf8.shf", texts, &CStringTableMng::LoadHeader);
    loader.read("data/TextData_Utf8.sdf", texts, &CStringTableMng::LoadAllString);
    loader.read("data/HoroscopeData_Utf8.hd", horoscopes);
    loader.read("data/Compose_Utf8.cps", recipes);
    loader.read("data/equipsuit_Utf8.esd", suits);
    loader.read("data/NPCTrade_Utf8.ntd", shops);
    loader.read("data/DialogueScenesUTF8.dat", stories);
    loader.read("data/FallItemData_UTF8.dat", drops);
    loader.read("data/PetCombinationUTF8.dat", petCombinations);
    loader.read("data/TalismanData_Utf8.td", talismans);
    return loader.allSound();
}

} // namespace game
