#pragma once

// Creates one emitter when it starts; an emitter whose life is bound to the skill ends when the
// handle stops.

#include <cstdint>

#include "battle/skill/SkillElementHandle.h"

namespace BattleCore {

class ShootPointBullet;

class SkillShootPointHandle : public SkillShootBaseHandle<SkillElemShootPoint> {
public:
    using SkillShootBaseHandle::SkillShootBaseHandle;
    const char* TypeName() const override { return "SkillShootPointHandle"; }
    void OnInit() override {
        m_bindBullet = nullptr;
        m_bindBulletSeq = 0;
    }
    void OnStart(SkillPlayData& playData, SkillTriggleEvent eventType) override;
    void OnStop() override { ReleaseBound(); }
    void OnDestroy() override { ReleaseBound(); }

    ShootPointBullet* m_bindBullet = nullptr;
    uint32_t m_bindBulletSeq = 0;

private:
    void ReleaseBound();
};

}  // namespace BattleCore
