#pragma once

// Extra lives. A hero revives in the first update after its death and casts the revive skill at
// the nearest enemy; any other actor revives 2 s after its death unless its summoner is gone.

#include <cstdint>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/frame/FTimerMgr.h"

namespace BattleCore {

struct ReliveData {
    // Share of the hit points in ten-thousandths.
    FP ReliveHpPercentage = FP::Zero;
};

class ActorReliveCmpt : public ActorEntityCmpt {
public:
    static constexpr uint32_t reliveSkillId = 100;

    void Awake() override;
    void FixedUpdate(FP deltaTime) override;
    void OnDestroy() override;

    void CreateRelive(ReliveData data) { m_reliveDataList.push_back(data); }
    bool CanRelive() const { return !m_reliveDataList.empty() || !m_processingList.empty(); }
    int32_t ReliveCnt() const { return m_reliveCnt; }

    void HeroRelive();
    bool CreateReliveTimer();
    void DoRelive();
    void OnRelive();

private:
    // The actor stays allocated after its destruction, so the notification may outlive this component.
    static void NotifyEnemies(ActorEntity* actor);

    ActorEntity* m_ownerActor = nullptr;
    std::vector<ReliveData> m_reliveDataList;
    std::vector<ReliveData> m_processingList;
    int32_t m_reliveCnt = 0;
    FTimerHandle m_reliveTimer;
};

}  // namespace BattleCore
