#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec/ResBinReader.h"

namespace StandIn {

// The sample tables as the build writes them (<dir>/config/<Table>.bytes for the game's records,
// <dir>/battle/<Table>.bytes for the battle's), read with the project's strict table reader, so the
// stand-in and the client agree on every row. Each table is read once, on first use; a missing or
// broken file gives no rows and a line in Errors().
class StandInTables {
public:
    // The folder the build writes the sample tables to; empty when the build gave none.
    static std::string DefaultDir();

    explicit StandInTables(std::string dir = DefaultDir());
    ~StandInTables();
    StandInTables(const StandInTables&) = delete;
    StandInTables& operator=(const StandInTables&) = delete;

    const std::string& Dir() const { return m_dir; }

    // The rows of a game table (a ResDef record) and of a battle table (a BattleCore record).
    template <class T>
    const ProtoBase::ResRowList<T>& Config() const {
        return Rows<T>("config");
    }
    template <class T>
    const ProtoBase::ResRowList<T>& Battle() const {
        return Rows<T>("battle");
    }

    // The files of one folder ("config" or "battle") for a reader that loads them itself, such as
    // the battle library's tables.
    ProtoBase::IBinAssetLoader& Loader(std::string_view folder) const;

    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    class FolderLoader;

    template <class T>
    const ProtoBase::ResRowList<T>& Rows(std::string_view folder) const {
        const std::string key = std::string(folder) + "/" + std::string(ProtoBase::ResTypeName<T>());
        auto it = m_tables.find(key);
        if (it == m_tables.end()) {
            auto rows = std::make_shared<ProtoBase::ResRowList<T>>();
            std::optional<std::vector<uint8_t>> bytes = ReadFile(folder, ProtoBase::ResTypeName<T>());
            if (bytes) {
                std::string error;
                std::optional<ProtoBase::ResRowList<T>> read =
                    ProtoBase::ReadResRows<T>(std::span<const uint8_t>(*bytes), key, error);
                if (read) {
                    *rows = std::move(*read);
                } else {
                    m_errors.push_back(error);
                }
            }
            it = m_tables.emplace(key, rows).first;
        }
        return *std::static_pointer_cast<ProtoBase::ResRowList<T>>(it->second);
    }

    std::optional<std::vector<uint8_t>> ReadFile(std::string_view folder, std::string_view name) const;

    std::string m_dir;
    mutable std::map<std::string, std::shared_ptr<void>> m_tables;
    mutable std::map<std::string, std::unique_ptr<FolderLoader>, std::less<>> m_loaders;
    mutable std::vector<std::string> m_errors;
};

}  // namespace StandIn
