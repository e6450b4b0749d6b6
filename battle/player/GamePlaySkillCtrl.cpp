#include "battle/player/GamePlaySkillCtrl.h"

#include <algorithm>

namespace BattleCore {

std::unique_ptr<GamePlaySkillLogic> GamePlaySkillFactory::CreateGPSkillByType(int32_t /*funcType*/) {
    return std::make_unique<GamePlaySkillLogic>();
}

int32_t GamePlaySkillCtrl::GetSelectedSkillCnt(uint32_t skillId) const {
    int32_t n = 0;
    for (const BattleSkillData& s : m_selectSkills) {
        if (s.RandomType == 2 && s.BindID == skillId) ++n;
    }
    return n;
}

std::vector<uint32_t> GamePlaySkillCtrl::GetAllSelectedSkillCnt() const {
    std::vector<uint32_t> ids;
    for (const BattleSkillData& s : m_selectSkills) {
        if (s.RandomType == 2 && std::find(ids.begin(), ids.end(), s.BindID) == ids.end()) ids.push_back(s.BindID);
    }
    return ids;
}

void GamePlaySkillCtrl::Destroy() {
    for (auto& logic : m_allSkillLogic) logic->Destroy();
    m_allSkillLogic.clear();
    m_selectSkills.clear();
}

std::unique_ptr<RandomSkillOffer> RandomSkillCtrl::CheckAndRmvSkill(uint32_t gid, int32_t skillIdx) {
    for (size_t i = 0; i < m_cache.size(); ++i) {
        if (m_cache[i]->GID != gid) continue;
        if (skillIdx < 0 || static_cast<size_t>(skillIdx) >= m_cache[i]->SkillList.size()) return nullptr;
        std::unique_ptr<RandomSkillOffer> offer = std::move(m_cache[i]);
        m_cache.erase(m_cache.begin() + static_cast<std::ptrdiff_t>(i));
        return offer;
    }
    return nullptr;
}

}  // namespace BattleCore
