#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tools {

// The plain files below a folder, sorted, that may go into a bundle: a link whose target lies outside
// the folder (or cannot be resolved) and a name that is not UTF-8 (asset names travel in JSON) are
// left out with a warning. Folder links are not followed.
std::vector<std::filesystem::path> ListProjectFiles(const std::filesystem::path& folder, std::vector<std::string>& warnings,
                                                    std::string& error);

// True for text that is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view text);

}  // namespace Tools
