#pragma once

// The skill editor's level: a map and a monster manager but no waves, and no end of its own. The
// editor places heroes and monsters, switches their AI and hands a hero to the skill preview.

#include <cstdint>
#include <memory>

#include "battle/actor/ActorDefine.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/StartLevelParam.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/level/LevelMonsterMgr.h"

namespace BattleCore {

class ActorEntity;

class BattleSkillEditorLogic : public BattleLevelLogic {
public:
    explicit BattleSkillEditorLogic(BattleContext& context);
    ~BattleSkillEditorLogic() override;

    // False, so the battle does not start, without the editor's parameters.
    bool OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void SummonWave(uint32_t /*waveID*/) override {}

    // A hero of the side's player on grid slot `pos`, with AI; null without player, config or actor.
    ActorEntity* EditorCreateHero(ActorEntitySide playerSide, uint32_t heroID, uint32_t heroLv, uint32_t composeLv,
                                  uint32_t starLv, int32_t pos);
    ActorEntity* EditorCreateMonster(ActorEntitySide playerSide, uint32_t npcId, const TSVector& pos, bool isAi);
    // Adds or removes the actor's AI; only in a skill-editor battle.
    void EditorAddAICmpt(ActorEntity* entity, bool isAi);
    void EditorSetHeroPos(ActorEntity* entity, int32_t pos);
    // The attacking player's first hero that still exists; the slot does not take part.
    ActorEntity* EditorFindHeroEntity(int32_t pos) const;
    void EditorAddSkillCtrl(ActorEntity* entity, bool isCtrl);
    bool GetBornPosition(ActorEntitySide /*side*/, TSVector& /*worldPos*/) const { return false; }

    LevelMonsterMgr* GetCurLevelMonsterMgr() const { return m_monsterMgr.get(); }

    SkillEditorRunParam m_param;
    std::unique_ptr<LevelMonsterMgr> m_monsterMgr;
};

}  // namespace BattleCore
