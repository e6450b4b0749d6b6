#pragma once

// One battle: its ordered systems, its level logic, its input record and its check snapshot.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/frame/BattleRuntimeCheckSnap.h"
#include "battle/frame/BattleSystem.h"
#include "battle/input/BattleGmMgr.h"
#include "battle/input/InputCmdDataSet.h"

namespace BattleCore {

class ActorEntity;
class BattleInput;
class BattleLevelLogic;
class BattleSkillEditorLogic;
class BattleStep;
class SkillDamageHelper;
class SkillShootUtil;
class StartLevelParam;
struct SkillDispData;

// The GM manager as the battle's last system.
class BattleGmSystem : public BattleSystem {
public:
    BattleGmSystem();
    bool OnInit() override { return m_gmMgr->OnInit(); }
    BattleGmMgr& GmMgr() { return *m_gmMgr; }

private:
    std::unique_ptr<BattleGmMgr> m_gmMgr;
};

class Battle : public IBattleContextHost {
public:
    explicit Battle(BattleContext& context);
    ~Battle() override;
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // Systems in update order: timers, actors, players, bullets, GM. False when one fails to start;
    // the battle is then destroyed.
    bool Create();
    // Binds the input and the stepper (both the host's) and starts the level logic.
    bool StartLevel(StartLevelParam& startParam, BattleInput& input, BattleStep& step);
    // One frame of the systems and the logic; nothing once the finish has been processed.
    void FixedUpdate(uint32_t frameId);
    void ProcessBattleFin(uint32_t frameId);
    // Refreshed each call until the finish, then the finish's snapshot.
    BattleRuntimeCheckSnap& GetCurrSnap();
    void RefreshSnap() { m_snap->Snap(*this); }

    bool IsStartBattle() const { return m_logic != nullptr; }
    bool HasBattleProcessFinish() const { return m_hasProcessBattleFin; }
    InputCmdDataSet& InputSet() { return *m_inputSet; }
    BattleContext& Context() const override { return *m_context; }
    BattleStep* GetBattleStep() const { return m_step; }
    int32_t CurBattleType() const { return m_curBattleType; }
    void ClearBulletMgr();
    const std::vector<ActorEntity*>* GetBattleMonsters() const;
    bool IsGuide() const;
    void UpdateSkillDispData(int32_t skillDispId, std::shared_ptr<const SkillDispData> dispData);
    BattleSkillEditorLogic* EditorGetLogic() const;
    float TimeFloat() const;
    void OnDrawGizmos() {}
    // The logic's visual and OnDestroy, then every system's Destroy in order; once.
    void Destroy();
    const std::vector<std::unique_ptr<BattleSystem>>& Systems() const { return m_listSystem; }
    BattleLevelLogic* Logic() const { return m_logic.get(); }

    BattleGmMgr* GmMgr = nullptr;
    uint32_t m_currFrameId = 0;

private:
    template <class T>
    T* AddSystem();
    std::unique_ptr<BattleLevelLogic> MakeLevelLogic(const StartLevelParam& startParam);

    BattleContext* m_context;
    BattleStep* m_step = nullptr;
    std::unique_ptr<BattleLevelLogic> m_logic;
    std::vector<std::unique_ptr<BattleSystem>> m_listSystem;
    std::unique_ptr<SkillDamageHelper> m_damageHelper;
    std::unique_ptr<SkillShootUtil> m_shootUtil;
    int32_t m_curBattleType = 0;
    bool m_hasProcessBattleFin = false;
    std::unique_ptr<InputCmdDataSet> m_inputSet;
    std::unique_ptr<BattleRuntimeCheckSnap> m_snap;
    bool m_needRecordInputSet = false;
    bool m_destroyed = false;
};

}  // namespace BattleCore
