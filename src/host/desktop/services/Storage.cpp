#include "host/desktop/services/Storage.h"

namespace game {

namespace fs = std::filesystem;

bool isBelow(const fs::path& path, const fs::path& folder) {
    std::error_code pathError, folderError;
    const auto way =
        fs::weakly_canonical(path, pathError).lexically_relative(fs::weakly_canonical(folder, folderError));
    return !pathError && !folderError && !way.empty() && *way.begin() != "." && *way.begin() != "..";
}

PendingFile::PendingFile(fs::path target) : m_target(std::move(target)), m_temporary(m_target.native() + ".part") {
    std::error_code ignored;
    fs::create_directories(m_target.parent_path(), ignored);
    fs::remove(m_temporary, ignored);
    m_stream.open(m_temporary, std::ios::binary);
}

PendingFile::~PendingFile() {
    std::error_code ignored;
    fs::remove(m_temporary, ignored);
}

bool PendingFile::append(std::string_view bytes) {
    return m_stream.write(bytes.data(), std::ssize(bytes)).good();
}

bool PendingFile::publish() {
    m_stream.close();
    if (!m_stream)
        return false;
    std::error_code error;
    fs::rename(m_temporary, m_target, error);
    return !error;
}

} // namespace game
