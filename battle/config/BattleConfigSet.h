#pragma once

// The battle's config managers over one source of table files. The host makes one set and hands it
// to every battle context; managers are made on first use and load their tables lazily. Loaded
// tables never change, so battles may share a set.

#include <memory>

#include "battle/config/IBinAssetLoader.h"
#include "battle/config/ResBinUtil.h"
#include "battle/fixmath/FTypeSlot.h"
#include "battle/skilldisp/ISkillDispDataLoader.h"
#include "battle/skilldisp/SkillDispConfigMgr.h"

namespace BattleCore {

class BattleConfigSet;

// The base of the managers a set holds; each is constructed from the set.
class IBattleConfigMgr {
public:
    virtual ~IBattleConfigMgr() = default;
};

class BattleConfigSet {
public:
    // Without a display loader no skill display tree loads.
    explicit BattleConfigSet(IBinAssetLoader& loader, ISkillDispDataLoader* skillDispLoader = nullptr);
    ~BattleConfigSet();
    BattleConfigSet(const BattleConfigSet&) = delete;
    BattleConfigSet& operator=(const BattleConfigSet&) = delete;

    // The host's loader, through which every table of the set is read and measured.
    IBinAssetLoader& Loader() const { return *m_loader; }
    // The bytes each table of the set took when it was read.
    const ResBinUtil& ResBin() const { return m_resBinUtil; }
    // The tables read so far whose file did not read (each then plays empty), with why.
    const std::vector<std::pair<std::string, std::string>>& UnreadableTables() const { return m_resBinUtil.UnreadableTables(); }
    SkillDispConfigMgr& SkillDisp() { return *m_skillDisp; }

    // The set's manager of type T, made on first use.
    template <class T>
    T& Get() {
        if (IBattleConfigMgr* mgr = m_managers.Find<T>()) return static_cast<T&>(*mgr);
        return static_cast<T&>(m_managers.Put<T>(std::make_unique<T>(*this)));
    }

private:
    ResBinUtil m_resBinUtil;
    std::unique_ptr<ResBinUtil::ProfiledLoader> m_loader;
    std::unique_ptr<ISkillDispDataLoader> m_noDispLoader;
    std::unique_ptr<SkillDispConfigMgr> m_skillDisp;
    struct ManagerFamily;
    FTypeSlotTable<ManagerFamily, IBattleConfigMgr> m_managers;
};

}  // namespace BattleCore
