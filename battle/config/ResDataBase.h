#pragma once

#include <optional>
#include <string>
#include <utility>

#include "battle/config/IBinAssetLoader.h"
#include "battle/config/ResBinUtil.h"
#include "core/codec/ResDataBase.h"

namespace BattleCore {

using ProtoBase::IResRawListInterface;

// The base of the battle's tables: the shared base, with files read through the loader given at
// InitBase (none: nothing is read).
template <class T>
class ResDataBase : public ProtoBase::ResDataBase<T> {
public:
    void InitBase(IBinAssetLoader& loader, std::string fileName) {
        m_loader = &loader;
        ProtoBase::ResDataBase<T>::InitBase(std::move(fileName));
    }
    void InitBase(IResRawListInterface<T>& sourceList) {
        ProtoBase::ResDataBase<T>::InitBase(sourceList);
        m_loader = nullptr;
    }

protected:
    bool CanLoadFile() const override { return m_loader != nullptr; }
    IBinAssetLoader& Loader() { return *m_loader; }
    // For the keyed tables (core/codec/ResTableCores.h): read only when CanLoadFile.
    std::optional<ResRowList<T>> ReadRows(const std::string& fileName) {
        return ResBinUtil::ReadResBin<T>(*m_loader, fileName);
    }
    static void Report(const std::string& message) { ResBinUtil::Report(message); }

    IBinAssetLoader* m_loader = nullptr;
};

}  // namespace BattleCore
