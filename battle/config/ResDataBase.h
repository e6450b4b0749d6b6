#pragma once

#include <optional>
#include <string>
#include <utility>

#include "battle/config/IBinAssetLoader.h"
#include "battle/config/ResBinUtil.h"

namespace BattleCore {

// A table whose rows another table can be built from.
template <class T>
class IResRawListInterface {
public:
    virtual ~IResRawListInterface() = default;
    // Every row of the table, loading it first when needed.
    virtual const ResRowList<T>& RawList() = 0;
};

// The base of the battle's tables: rows come from a table file, read through a loader, or from
// another table. A table loads on its first access and keeps the result; a failed load is not
// retried until Clear. The table that another is built from must outlive it.
template <class T>
class ResDataBase : public IResRawListInterface<T> {
public:
    const ResRowList<T>& RawList() override {
        CheckLoad();
        return m_rawList;
    }

    // The rows come from the file `fileName` (empty: the record type's name).
    void InitBase(IBinAssetLoader& loader, std::string fileName) {
        m_loader = &loader;
        m_fileName = std::move(fileName);
        m_sourceRawList = nullptr;
    }
    void InitBase(IResRawListInterface<T>& sourceList) {
        m_sourceRawList = &sourceList;
        m_loader = nullptr;
    }

    // Forgets the rows; the next access loads again.
    void ClearBase() {
        m_rawList.clear();
        m_loaded = false;
    }

protected:
    virtual std::optional<ResRowList<T>> LoadFromFile(const std::string& /*fileName*/) { return std::nullopt; }
    virtual std::optional<ResRowList<T>> LoadFromSourceList(IResRawListInterface<T>& /*sourceList*/) {
        return std::nullopt;
    }

    void CheckLoad() {
        if (m_loaded) return;
        m_loaded = true;
        std::optional<ResRowList<T>> rows;
        if (m_sourceRawList) {
            rows = LoadFromSourceList(*m_sourceRawList);
        } else if (m_loader) {
            rows = LoadFromFile(m_fileName);
        }
        m_rawList = rows ? std::move(*rows) : ResRowList<T>();
    }

    IBinAssetLoader& Loader() { return *m_loader; }

    IResRawListInterface<T>* m_sourceRawList = nullptr;
    IBinAssetLoader* m_loader = nullptr;
    std::string m_fileName;
    ResRowList<T> m_rawList;
    bool m_loaded = false;
};

}  // namespace BattleCore
