#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "config/ResBinUtil.h"

namespace KyvGame {

// The key function of a table: from a row to its key.
template <class K, class V>
using ConvertDictionaryKey = std::function<K(const V&)>;

// Whether a row is kept in a table's index.
template <class T>
using FilterResBin = std::function<bool(const T&)>;

// A table whose rows another table can be built from.
template <class T>
class IResRawListInterface {
public:
    virtual ~IResRawListInterface() = default;
    // Every row of the table in file order, loading it first when needed.
    virtual const ResRowList<T>& RawList() = 0;
};

// The base of the game's tables: rows come from a table file (ResBinUtil) or from another table. A
// table loads on its first access and keeps the result; a failed load leaves it empty and is not
// retried until Clear. Rows are shared: a caller may keep one past a Clear. The table that another
// is built from must outlive it.
template <class T>
class ResDataBase : public IResRawListInterface<T> {
public:
    const ResRowList<T>& RawList() override {
        CheckLoad();
        return m_rawList;
    }

    // The rows come from the file `fileName` (empty: the record type's name).
    void InitBase(std::string fileName) {
        m_fileName = std::move(fileName);
        m_sourceRawList = nullptr;
    }
    void InitBase(IResRawListInterface<T>& sourceList) { m_sourceRawList = &sourceList; }

    // Forgets the rows; the next access loads again, with the same source and keys.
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
        // Set first: a table attempts its load once.
        m_loaded = true;
        std::optional<ResRowList<T>> rows =
            m_sourceRawList ? LoadFromSourceList(*m_sourceRawList) : LoadFromFile(m_fileName);
        m_rawList = rows ? std::move(*rows) : ResRowList<T>();
    }

    IResRawListInterface<T>* m_sourceRawList = nullptr;
    std::string m_fileName;
    ResRowList<T> m_rawList;
    bool m_loaded = false;
};

}  // namespace KyvGame
