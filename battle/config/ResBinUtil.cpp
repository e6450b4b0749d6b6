/*
 * Keeps the size report of one table source: ProfiledLoader opens a profile under the file name,
 * asks the host's loader for the bytes, then closes the profile with their size.
 */
#include "battle/config/ResBinUtil.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

// The text is data: it is written as it stands, not as a format.
void ResBinUtil::Report(const std::string& message) { BLogger::Error("{0}", message); }

void ResBinUtil::BeginProfile(const std::string& tableName) { m_profileName = tableName; }

void ResBinUtil::EndProfile(size_t fileSize) {
    if (!m_profileName) return;
    // Sizes are reported as int32_t, so a larger file counts as INT32_MAX.
    m_profileMemorySize = static_cast<int32_t>(std::min<size_t>(fileSize, INT32_MAX));
    m_memoryUsed.GetOrAdd(*m_profileName) = m_profileMemorySize;
    m_profileName.reset();
}

void ResBinUtil::ProfiledLoader::NoteUnreadable(const std::string& fileName, const std::string& error) {
    auto& list = m_profile->m_unreadable;
    // A table that fails again keeps its first error and its place.
    if (std::none_of(list.begin(), list.end(), [&](const auto& e) { return e.first == fileName; })) list.emplace_back(fileName, error);
}

std::optional<std::vector<uint8_t>> ResBinUtil::ProfiledLoader::LoadBinAsset(const std::string& fileName) {
    m_profile->BeginProfile(fileName);
    std::optional<std::vector<uint8_t>> bytes = m_source->LoadBinAsset(fileName);
    if (bytes) {
        m_profile->EndProfile(bytes->size());
    } else {
        // Dropping the name leaves no profile open; an entry from an earlier read stays.
        m_profile->m_profileName.reset();
    }
    return bytes;
}

}  // namespace BattleCore
