/*
 * Builds the parts every set has from the start: the measuring loader and the skill display
 * manager, which gets a loader that returns nothing when the host passes none.
 */
#include "battle/config/BattleConfigSet.h"

namespace BattleCore {
namespace {

class NoSkillDispDataLoader : public ISkillDispDataLoader {
public:
    std::shared_ptr<const SkillDispData> LoadSkillDispData(const std::string& /*path*/) override { return nullptr; }
};

}  // namespace

// The loader keeps the address of m_resBinUtil, so that member must stay declared before m_loader.
BattleConfigSet::BattleConfigSet(IBinAssetLoader& loader, ISkillDispDataLoader* skillDispLoader)
    : m_loader(std::make_unique<ResBinUtil::ProfiledLoader>(loader, m_resBinUtil)) {
    if (!skillDispLoader) {
        m_noDispLoader = std::make_unique<NoSkillDispDataLoader>();
        skillDispLoader = m_noDispLoader.get();
    }
    m_skillDisp = std::make_unique<SkillDispConfigMgr>(*skillDispLoader);
}

BattleConfigSet::~BattleConfigSet() = default;

}  // namespace BattleCore
