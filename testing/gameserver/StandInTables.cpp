/*
 * Reads table files from disk as raw bytes for the readers that parse them. Both ways in meet in
 * ReadFile: the header's row cache calls it on a table's first use, and a FolderLoader calls it
 * with its fixed folder for a reader that loads files itself. Loaders are made on demand and kept,
 * while the bytes are read anew at each call.
 */
#include "testing/gameserver/StandInTables.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace StandIn {

namespace {

// Far beyond any sample table; a larger file is not one of ours.
constexpr std::uintmax_t kMaxTableFileBytes = 64u << 20;

}  // namespace

class StandInTables::FolderLoader final : public ProtoBase::IBinAssetLoader {
public:
    FolderLoader(const StandInTables& tables, std::string folder) : m_tables(tables), m_folder(std::move(folder)) {}
    std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
        return m_tables.ReadFile(m_folder, fileName);
    }

private:
    const StandInTables& m_tables;
    std::string m_folder;
};

std::string StandInTables::DefaultDir() {
#ifdef GC_STANDIN_TABLE_DIR
    return GC_STANDIN_TABLE_DIR;
#else
    return {};
#endif
}

StandInTables::StandInTables(std::string dir) : m_dir(std::move(dir)) {}

// Defined here, where FolderLoader is complete, because m_loaders deletes its loaders through
// unique_ptr.
StandInTables::~StandInTables() = default;

ProtoBase::IBinAssetLoader& StandInTables::Loader(std::string_view folder) const {
    auto it = m_loaders.find(folder);
    if (it == m_loaders.end()) {
        // The map owns the loader, so the reference handed out stays valid as long as this object
        // lives, whatever folders are added later.
        it = m_loaders.emplace(std::string(folder), std::make_unique<FolderLoader>(*this, std::string(folder))).first;
    }
    return *it->second;
}

std::optional<std::vector<uint8_t>> StandInTables::ReadFile(std::string_view folder, std::string_view name) const {
    if (m_dir.empty()) return std::nullopt;
    // Table names are record names: never a path.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos) {
        m_errors.push_back("not a table name: " + std::string(name));
        return std::nullopt;
    }
    const std::filesystem::path path = std::filesystem::path(m_dir) / folder / (std::string(name) + ".bytes");
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A missing file ends here, without an error line.
    if (ec) return std::nullopt;
    if (size > kMaxTableFileBytes) {
        m_errors.push_back("table file too large: " + path.string());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A stream that failed to open also yields an empty vector; its state is what tells it from an
    // empty file.
    if (!in.good() && !in.eof()) {
        m_errors.push_back("cannot read " + path.string());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace StandIn
