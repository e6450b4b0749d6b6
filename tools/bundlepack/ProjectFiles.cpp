/*
 * Walks a folder for files that may be packed and tests text for strict UTF-8. The walk checks
 * each relative name first, so a bad one reaches neither the result nor a warning.
 */
#include "tools/bundlepack/ProjectFiles.h"

#include <algorithm>
#include <cstdint>

namespace fs = std::filesystem;

namespace Tools {

bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > text.size()) return false;
        // The mask drops the length bits: 0xE4 & 0x0F is 0x4, and the bytes 0xB8 0xAD then make it
        // 0x4E2D.
        uint32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d >> 6) != 0x2) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Least value that needs len bytes. 0xC0 0xAF decodes to 0x2F, below 0x80, so it is
        // overlong.
        static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

std::vector<fs::path> ListProjectFiles(const fs::path& folder, std::vector<std::string>& warnings, std::string& error) {
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path root = fs::canonical(folder, ec);
    if (ec) {
        error = "cannot walk " + folder.generic_string();
        return files;
    }
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const std::string rel = it->path().lexically_relative(folder).generic_string();
        if (!IsUtf8(rel)) {
            warnings.push_back("a file whose name is not UTF-8 is left out");
            continue;
        }
        if (it->is_symlink(fileError)) {
            const fs::path target = fs::canonical(it->path(), fileError);
            // Compares whole path parts, so "/p/Assets2" does not count as inside "/p/Assets". The
            // target is inside only if root is used up.
            const auto [end, at] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
            if (fileError || end != root.end()) {
                warnings.push_back(rel + ": a link to a file outside " + folder.generic_string() + ", left out");
                continue;
            }
        }
        files.push_back(it->path());
    }
    // An error midway drops the files found so far; a partial list would pack an incomplete
    // project.
    if (ec) {
        error = "cannot walk " + folder.generic_string();
        files.clear();
        return files;
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Tools
