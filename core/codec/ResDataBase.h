#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/codec/ResBinReader.h"

namespace ProtoBase {

// A table whose rows another table can be built from.
template <class T>
class IResRawListInterface {
public:
    virtual ~IResRawListInterface() = default;
    // Every row of the table in file order, loading it first when needed.
    virtual const ResRowList<T>& RawList() = 0;
    // The same list object, for a table built from this one, which holds it as its own row list.
    virtual std::shared_ptr<const ResRowList<T>> SharedRawList() = 0;
};

// The base of the battle's and the game's tables: rows come from a table file or from another table.
// A table loads on its first access and keeps the result; a failed load leaves it empty and is not
// retried until Clear. Rows are shared: a caller may keep one past a Clear. A table built from another
// holds that table's list object itself as its row list (a sorted list excepted), and keeps it past a
// Clear of the source. The table that another is built from must outlive it. Each library's base says
// where files are read from.
template <class T>
class ResDataBase : public IResRawListInterface<T> {
public:
    const ResRowList<T>& RawList() override {
        CheckLoad();
        return *m_rawList;
    }
    std::shared_ptr<const ResRowList<T>> SharedRawList() override {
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
        m_rawList = std::make_shared<ResRowList<T>>();
        m_loaded = false;
    }

    // Sorts the table's own row list in place (stably, by `less` over two rows) and returns it. Look-ups
    // by key hold the rows themselves, not their places in the list, so they are unchanged; a table
    // built from this one holds the same list and sees the new order.
    template <class Less>
    const ResRowList<T>& SortRawList(const Less& less) {
        CheckLoad();
        // Every row list is made as a list that may change and is only handed out read-only.
        auto& rows = const_cast<ResRowList<T>&>(*m_rawList);
        std::stable_sort(rows.begin(), rows.end(), [&less](const auto& a, const auto& b) { return less(*a, *b); });
        return rows;
    }

protected:
    virtual std::optional<ResRowList<T>> LoadFromFile(const std::string& /*fileName*/) { return std::nullopt; }
    // The row list of a table built from `sourceList`; null for none.
    virtual std::shared_ptr<const ResRowList<T>> LoadFromSourceList(IResRawListInterface<T>& /*sourceList*/) {
        return nullptr;
    }
    // Whether a table without a source table reads its file.
    virtual bool CanLoadFile() const { return true; }

    void CheckLoad() {
        if (m_loaded) return;
        // Set first: a table attempts its load once.
        m_loaded = true;
        std::shared_ptr<const ResRowList<T>> rows;
        if (m_sourceRawList) {
            rows = LoadFromSourceList(*m_sourceRawList);
        } else if (CanLoadFile()) {
            std::optional<ResRowList<T>> read = LoadFromFile(m_fileName);
            if (read) rows = std::make_shared<ResRowList<T>>(std::move(*read));
        }
        m_rawList = rows ? std::move(rows) : std::make_shared<ResRowList<T>>();
    }

    IResRawListInterface<T>* m_sourceRawList = nullptr;
    std::string m_fileName;
    // Never null; empty until loaded.
    std::shared_ptr<const ResRowList<T>> m_rawList = std::make_shared<ResRowList<T>>();
    bool m_loaded = false;
};

}  // namespace ProtoBase
