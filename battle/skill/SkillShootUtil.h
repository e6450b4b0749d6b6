#pragma once

// The battle's shooting helper, made with the battle: candidate lists, the area test that turns a
// test area into actors, and the filters repeating elements apply to their triggers.

#include <vector>

#include "battle/actor/ActorDefine.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/Entity.h"
#include "battle/schema/SkillDisp.h"
#include "battle/skill/SkillShootTargetData.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;
class FlyBullet;
struct SkillRepeatTriggleParam;
struct SkillShootTestParam;

class SkillShootUtil : public IBattleContextHost {
public:
    using ActorList = std::vector<ActorEntity*>;

    explicit SkillShootUtil(BattleContext& context) : m_context(&context) {}
    BattleContext& Context() const override { return *m_context; }

    // Mates: the actors of `side`; enemies: those of the other side; any other type: none. The
    // registry's lists are returned, valid until its next query.
    const ActorList* GetShootPointTargetList(ActorEntitySide side, SkillDispTargetType targetType,
                                             const ActorEntity* ignoreActor = nullptr) const;
    // The candidates inside the area, widened by 1 + gain (and, but for rectangles, by scale).
    void CheckShootPointTarget(TSVector center, const TSVector& forward, const SkillShootTestParam& param,
                               const ActorList* targetList, ActorList& listResult, FP gain, FP scale) const;
    // Whether an actor of the side opposite to `side` stands inside the area.
    bool CheckHasTargetInShootPoint(TSVector center, const TSVector& forward, const SkillShootTestParam& param,
                                    ActorEntitySide side, FP gain, FP scale) const;

    // The live fly bullets aimed at `side`, in live order; boss monsters' ones only when asked.
    std::vector<FlyBullet*> GetAllEnemyFlyBulletList(ActorEntitySide side, bool containsBossBullet) const;

    // A target that is there, and not a miss or dead unless the param lets those through.
    static bool CanTriggerTarget(const SkillRepeatTriggleParam& p, const SkillShootTargetData& t);
    // False when the param names a buff state the target lacks.
    static bool CanTriggerKillTarget(const SkillRepeatTriggleParam& p, const ActorEntity* target);

private:
    BattleContext* m_context;
};

}  // namespace BattleCore
