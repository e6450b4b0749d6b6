#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tools {

using Bytes = std::vector<uint8_t>;
using FileMap = std::map<std::string, Bytes>;

// Archives written with libarchive, entries in name order; none with error set on failure.
std::optional<Bytes> Write7z(const FileMap& entries, std::string* error = nullptr);
// Entries the predicate names are stored, the others deflated.
std::optional<Bytes> WriteZip(const FileMap& entries, std::string* error = nullptr,
                              const std::function<bool(const std::string&)>& stored = {});

}  // namespace Tools
