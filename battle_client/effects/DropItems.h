#pragma once

// The pictures of the battle's drops: collectable items the player taps (picked up by themselves after a
// delay on auto-fight), booty that flies to the battle screen's drop counter with a shower of gold
// pieces, and skill chests.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "battle/frame/Entity.h"
#include "battle_client/effects/EffectsHooks.h"
#include "core/app/BAsyncOper.h"
#include "core/app/GameTimer.h"
#include "core/app/ILogicSys.h"
#include "core/app/MemPool.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace BattleCore {
class DropItemEntity;
}

namespace ResDef {
class BattleDropItemCfg;
class CommonEffectConfig;
}  // namespace ResDef

namespace KyvGame {

enum class DropItemFuncType : int32_t { NONE_TYPE = 0, GPSKILL_CHEST = 1, ADD_BOOTYS = 2, CLICK_ITEM = 3 };

class DropFlyGoldObj : public IMemPoolObject {
public:
    static constexpr const char* kFlyGoldEffectPath = "Effect/ui/jinbidiaoluo/eff_ui_jinbidiaoluo04";
    void InitFromPool() override {}
    void Destroy() override;
    void Init(Engine::Vector3 startPos, Engine::Vector3 targetPos, float flyTime, float waitShowTime);
    void OnUpdate();
    Engine::SceneObject* Go() const { return m_go.get(); }
    Engine::Vector3 StartPos() const { return m_startPos; }
    float WaitShowTime() const { return m_waitShowTime; }

private:
    void StartTimer();
    Engine::Ref<Engine::SceneObject> m_go;
    WukGame::BAsyncOper m_loadGoOper;
    Engine::Vector3 m_startPos, m_targetPos;
    float m_flyTime = 0, m_runTime = 0, m_totalRunTime = 0, m_waitShowTime = 0;
    GameTimerHandle m_timer;
};

class DropBootyItemObj {
public:
    static constexpr int32_t kBootyItemTypeGold = 2;
    explicit DropBootyItemObj(Engine::SceneObject* go) : m_go(go) {}
    ~DropBootyItemObj() { Destory(); }
    void InitFly(Engine::Vector3 targetPos, float waitAnimTime, float flyTime, int32_t itemType,
                 const ResDef::BattleDropItemCfg* cfg);
    void CreateDropFlyGold(int cnt);
    void OnUpdate();
    void Destory();
    Engine::SceneObject* Go() const { return m_go.get(); }
    int FucVal() const { return m_fucVal; }

private:
    Engine::Ref<Engine::SceneObject> m_go;
    Engine::Vector3 m_targetPos, m_startPos;
    float m_waitAnimTime = 0, m_goldFlyTime = 0, m_runTotalTime = 0, m_runTime = 0;
    int32_t m_itemType = 0;
    int m_fucVal = 0;
    uint32_t m_audioID = 0;
    // Aborts the shower's second half (empty when none waits).
    std::function<void()> m_secondHalf;
};

class DropItemVisual : public BattleCore::IEntityVisual {
public:
    ~DropItemVisual() override;
    void Init(BattleCore::DropItemEntity* entity, const ResDef::BattleDropItemCfg* cfg);
    void OnEntityEvent(int32_t eventId) override;
    virtual void CreateModel();
    virtual void OnDestroy() {}
    virtual void OnDestroyAllEffect();
    virtual void OnCreate() {}
    virtual void OnDropItemCollecting() {}
    virtual Engine::SceneObject* CreateSceneObject();
    void CreateEffect(const ResDef::CommonEffectConfig& cfg, const std::string& effectRoot);
    void Destroy();
    Engine::Vector3 GetPostion() const;
    bool IsClick(float inputX, float inputY) const;

    BattleCore::DropItemEntity* BindEntity() const { return m_entity; }
    DropItemFuncType ItemType() const { return m_funcType; }
    uint32_t ItemID() const { return m_ItemID; }
    bool IsLoading() const { return m_isLoading; }
    bool IsDestory() const { return m_isDestroy; }
    float CheckRaduis() const { return m_checkRaduis; }
    void SetCheckRaduis(float r) { m_checkRaduis = r; }
    Engine::SceneObject* DisplayItem() const { return m_displayItem.get(); }
    Engine::SceneObject* Holder() const { return m_model.get(); }
    uint64_t ModelEffectID() const { return m_modelEffectID; }

protected:
    // Holder and model in place at the entity's position.
    void PlaceModel(Engine::SceneObject* go);
    // Loads the item's model; a load a later one replaced is dropped. `placed` runs once it is in place.
    void LoadModel(std::function<void(Engine::SceneObject* go)> placed);

    BattleCore::DropItemEntity* m_entity = nullptr;
    const ResDef::BattleDropItemCfg* m_itemCfg = nullptr;
    DropItemFuncType m_funcType = DropItemFuncType::NONE_TYPE;
    uint32_t m_ItemID = 0;
    Engine::Ref<Engine::SceneObject> m_model;
    Engine::Ref<Engine::SceneObject> m_displayItem;
    uint64_t m_modelEffectID = 0;
    WukGame::BAsyncOper m_loadGoOper;
    bool m_isLoading = false;
    bool m_isDestroy = false;
    float m_checkRaduis = 0.75f;
    float m_offsetX = 0.06f;
    float m_offsetY = 0.22f;
    // Aborts the pending delayed appearance (empty when none waits).
    std::function<void()> m_delayAction;
};

class DropClickItemVisual : public DropItemVisual {};

class DropItemBootyVisual final : public DropItemVisual {
public:
    void CreateModel() override;
    void OnDestroy() override;
    void CreateModelFinish();
    DropBootyItemObj* BootyObj() const { return m_disBootyItem.get(); }

private:
    std::unique_ptr<DropBootyItemObj> m_disBootyItem;
    float m_waitAnimTime = 0, m_goldFlyTime = 0;
    Engine::Vector3 m_targetPos;
    GameTimerHandle m_updateTimer;
    int32_t m_itemType = 0;
};

class DropItemGPSkillBoxVisual : public DropItemVisual {
public:
    void OnCreate() override;
    void OnDropItemCollecting() override;

private:
    bool m_onlyPlayOnce = false;
};

class DropItemMgr : public BaseLogicSys<DropItemMgr> {
public:
    static constexpr std::string_view kSysName = "DropItemMgr";
    static constexpr float kNotArmed = std::numeric_limits<float>::max();

    DropItemMgr();
    void OnRoleLogin() override;
    void OnUpdate() override;

    BattleCore::IEntityVisual* Create(BattleCore::DropItemEntity* entity);
    // The battle freed the drop: its picture goes and the manager forgets it.
    void Free(BattleCore::IEntityVisual* visual);
    // Gold pieces in flight are held here until they land and go back to their pool.
    DropFlyGoldObj* TakeGold();
    void LandGold(DropFlyGoldObj* piece);
    void ClearFlyingGold();
    size_t FlyingGoldCount() const { return m_flyingGold.size(); }
    const std::vector<std::unique_ptr<DropFlyGoldObj>>& FlyingGold() const { return m_flyingGold; }
    size_t LiveVisualCount() const { return m_owned.size(); }
    uint64_t CreatedCount() const { return m_createdCount; }
    uint64_t GoldCount() const { return m_goldCount; }
    void Remove(DropItemVisual* visual);
    // Null when there is no drop.
    const std::vector<DropItemVisual*>* GetAllDropItem() const;
    // Null when there is no drop; otherwise the ready drops of that type (maybe none).
    const std::vector<DropItemVisual*>* GetDropItemByType(DropItemFuncType type);
    DropItemVisual* GetDropItemByItemID(uint32_t itemId) const;
    void RemoveAllDropItemVisualByType() { m_itemVisuals.clear(); }

    float GoldFLyStartTime() const { return m_goldFlyStartTime; }
    int32_t DropGoldNumStandard() const { return m_dropGoldNumStandard; }
    float AutoPickUpTime() const { return m_autoPickUpTime; }
    void SetGoldParams(float flyStartTime, int32_t numStandard) {
        m_goldFlyStartTime = flyStartTime;
        m_dropGoldNumStandard = numStandard;
    }
    void ResetForTests();

    bool IsAutoPickUp = false;

private:
    std::vector<std::unique_ptr<DropItemVisual>> m_owned;
    std::vector<std::unique_ptr<DropFlyGoldObj>> m_flyingGold;
    uint64_t m_createdCount = 0;
    uint64_t m_goldCount = 0;
    std::vector<DropItemVisual*> m_itemVisuals;
    std::vector<DropItemVisual*> m_tempList;
    float m_autoPickUpConfigTime = 0;
    float m_autoPickUpTime = kNotArmed;
    float m_goldFlyStartTime = 0;
    int32_t m_dropGoldNumStandard = 0;
};

}  // namespace KyvGame
