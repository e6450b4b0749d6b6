#pragma once

// A battle player's drops: click items (painted eggshells and feathers) that wait for a tap and
// open a random-skill offer, booty that flies to the player and counts for the stage result, and
// gameplay-skill chests. Monsters drop them when they die; the waves and the world-boss level
// place click items directly.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/Entity.h"
#include "battle/player/PlayerCreateParam.h"
#include "battle/schema/Monster.h"

namespace BattleCore {

class ActorEntity;
class BattleDropItemCfg;
class BattleDropLibCfg;
class BattleLevelLogic;
class LevelBronHelp;
class BattlePlayer;
class BattleDropItemMgr;
class BootyConfig;

enum class DropItemState : uint8_t { Appear = 0, Idle = 1, Collecting = 2, Destroy = 3 };
enum class DropClickItemType : uint8_t { CLICKITEM_NONE = 0, PAINTED_EGGSHELL = 1, FEATHER = 2 };

// A booty the player collects.
struct CollectBootyEntry {
    CollectBootyEntry() = default;
    CollectBootyEntry(uint32_t bootyId, int32_t itemType, int32_t itemId, int32_t itemCnt)
        : BootyID(bootyId), ItemType(itemType), ItemID(itemId), ItemCnt(itemCnt) {}
    uint32_t BootyID = 0;
    int32_t ItemType = 0;
    int32_t ItemID = 0;
    int32_t ItemCnt = 0;
};

class DropItemEntity : public Entity {
public:
    explicit DropItemEntity(BattleContext& context) : Entity(context) {}

    std::string name() const override { return "DropItemEntity"; }
    int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityDropItem); }
    virtual DropClickItemType ClickType() const { return m_clickType; }

    void Init(BattleDropItemMgr& dropItemMgr, const BattleDropItemCfg& itemCfg, BattlePlayer* targetPlayer,
              const TSVector& fromActorPos, FP delayShowTime, const BootyConfig* bootycfg);
    // Flushes the queued visual events, then steps the state; false once the item has ended.
    bool Update();
    void Destroy();
    void SetPos(const TSVector& toPos, bool reqUpdate);
    void UpdateAppearState(FP curTime);
    void CheckCollectTime(FP curTime);
    void OnNormalDropEntityFinishCollect();
    void OnFinishCollectDropCallBack();

    const BattleDropItemCfg* DropItemCfg() const { return m_cfg; }
    uint32_t ItemId() const;
    DropItemState ItemState = DropItemState::Appear;
    bool IsDestroy = false;
    FP DelayShowTime() const { return m_delayShowTime; }

    uint8_t FuncType = 0;
    BattlePlayer* TargetPlayer = nullptr;
    TSVector FromActorPos = TSVector::zero;
    FP CreateTime = FP::Zero;
    FP AppearTime = FP::Zero;
    FP DestroyTime = FP::Zero;
    FP CollectTime = FP::Zero;

protected:
    virtual bool UpdateState();
    virtual void SetVisualTime() {}
    virtual void OnInit() {}
    virtual void OnDestroy() {}
    virtual void OnAppearStateCallBack() {}
    virtual void OnDestroyStateCallBack() {}

    const BattleDropItemCfg* m_cfg = nullptr;
    const BootyConfig* m_bootyCfg = nullptr;
    DropClickItemType m_clickType = DropClickItemType::CLICKITEM_NONE;
    BattleDropItemMgr* m_dropItemMgr = nullptr;
    FP m_delayShowTime = FP::Zero;
};

class DropGPSkillBoxEntity : public DropItemEntity {
public:
    using DropItemEntity::DropItemEntity;

protected:
    void SetVisualTime() override;
    void OnDestroyStateCallBack() override {}
};

class DropBootyItemEntity : public DropItemEntity {
public:
    using DropItemEntity::DropItemEntity;
    CollectBootyEntry Booty;
    FP TotalAnimTime() const { return m_totalAnimTime; }
    FP PlayAnimTime() const { return m_playAnimTime; }
    FP FlyTime() const { return m_flyTime; }

protected:
    bool UpdateState() override;
    void SetVisualTime() override;
    void OnInit() override;
    void OnDestroy() override;

private:
    FP m_totalAnimTime = FP::Zero;
    FP m_playAnimTime = FP::Zero;
    FP m_flyTime = FP::Zero;
};

class DropClickItemEntity : public DropItemEntity {
public:
    using DropItemEntity::DropItemEntity;
    DropClickItemType ClickType() const override { return m_clickType; }

protected:
    bool UpdateState() override { return true; }
    void OnInit() override;
};

// Draws the contents of drop libraries and booty ids. Its scratch lists are reused by every call.
class BattleDropItemHelper {
public:
    enum OutputType : uint8_t { RANDOM_OUTPUT = 1, FIXED_OUTPUT = 2 };
    // Booty boxes inside booty boxes are expanded this deep, and at most this many rows in all.
    static constexpr int32_t kMaxBoxDepth = 8;
    static constexpr size_t kMaxBootyRows = 4096;

    std::vector<const BattleDropLibCfg*> GetRandomDropItemParam(BattleLevelLogic& logic, uint32_t libID, uint32_t itemCnt,
                                                                const std::function<uint32_t(const BattleDropLibCfg* const&)>& weight);
    static std::unique_ptr<DropItemEntity> CreateDropItemEntityByType(BattleContext& context, uint8_t funcType);
    std::vector<const BootyConfig*> RandomBooty(BattleContext& context, int32_t level, int32_t bootyId);
    std::vector<const BootyConfig*>& CheckBootyItem(BattleContext& context, int32_t level, std::vector<const BootyConfig*>& bootyList);

    // The booty draw: the bound is the last running sum, so once the last candidate is taken each
    // further draw takes the first remaining one without drawing.
    template <class T>
    void RandomItem(BattleContext& context, const std::vector<T>& randomList, uint32_t randomNum,
                    const std::function<uint32_t(const T&)>& weight, const std::function<bool(const T&)>& isPutBack,
                    std::vector<T>& result);

private:
    std::vector<const BootyConfig*>& CheckBootyItem(BattleContext& context, int32_t level, std::vector<const BootyConfig*>& bootyList,
                                                    int32_t depth, size_t& budget);

    std::vector<const BattleDropLibCfg*> m_tmpCfgs;
    std::vector<const BattleDropLibCfg*> m_tmpRndCfgs;
    std::vector<uint32_t> s_tempList;
};

class BattleDropItemMgr : public IBattleContextHost {
public:
    // Loops counted by config values stop here.
    static constexpr uint32_t kMaxConfigLoop = 1024;

    explicit BattleDropItemMgr(BattlePlayer& ownPlayer);
    ~BattleDropItemMgr() override;
    BattleDropItemMgr(const BattleDropItemMgr&) = delete;
    BattleDropItemMgr& operator=(const BattleDropItemMgr&) = delete;

    BattleContext& Context() const override;
    void Init(const PlayerCreateParam& param);
    void OnUpdate();
    void DestroyAll();
    void OnActorDie(ActorEntity* actor);

    void CreateDropItemByMonsterDie(ActorEntity& fromTag, uint32_t itemId, const TSVector& offset);
    void CreateDropItemEntity(const BattleDropItemCfg& itemCfg, ActorEntity& fromTag, const TSVector& offset);
    void InstanceDropItemEntity(const BattleDropItemCfg& itemCfg, const TSVector& fromTagPos, FP delayShowTime,
                                const BootyConfig* bootyCfg);
    void InstanceDropClickItemEntity(const BattleDropItemCfg& itemCfg, const TSVector& fromTagPos, FP delayShowTime);

    void ClickDropItem();
    void AddCollectScrollNum();
    void ClearAllScrollWhenMax();
    bool IsCanDropScroll() const;
    void AddFeatherRadio(FP radio) { m_featherRadio += radio; }
    bool CheckRatio(FP val);
    TSVector GetRandomOffset();
    int32_t GetGlickDropItemCntByType(DropClickItemType type) const;
    static void SwapRemoveListItem(std::vector<std::unique_ptr<DropItemEntity>>& list, int32_t removeIndex);
    void UpdateItemList(FP curTime);
    void RequestUpdate(DropItemEntity* /*entity*/) {}

    bool HasPendingClickItem() const { return !m_dropClickItemList.empty(); }
    const std::vector<std::unique_ptr<DropItemEntity>>& ClickItemList() const { return m_dropClickItemList; }
    const std::vector<std::unique_ptr<DropItemEntity>>& DropItemList() const { return m_dropItemList; }
    int32_t CollectScrollNum() const { return m_collectScrollNum; }
    int32_t DropFeatherCnt() const { return m_dropFeatherCnt; }
    int32_t DropFeatherMaxCnt() const { return m_dropFeatherMaxCnt; }
    FP FeatherRadio() const { return m_featherRadio; }

    int32_t m_collectScrollNum = 0;
    bool m_noDropGourdByGM = false;
    bool m_noDropScrollByGM = false;
    // Called for each death this manager sees; tests watch the order of the handlers with it.
    std::function<void(ActorEntity*)> onActorDie;

private:
    // n positions from the manager's born-position box of both radii 1 around the centre (x then z
    // drawn within +-0.5 each); all at the centre when the battle has no level logic.
    std::vector<TSVector> SpreadInBox(const TSVector& center, int32_t n);

    std::unique_ptr<LevelBronHelp> m_bronHelp;

    BattlePlayer* m_ownPlayer;
    std::vector<std::unique_ptr<DropItemEntity>> m_dropItemList;
    std::vector<std::unique_ptr<DropItemEntity>> m_dropClickItemList;
    int32_t m_dropFeatherCnt = 0;
    int32_t m_dropFeatherMaxCnt = 32;
    FP m_featherRadioBase = FP(10000);
    FP m_featherRadio = FP(10000);
    int32_t m_curChapterType = 0;
    BattleDropItemHelper m_helper;
    std::shared_ptr<bool> m_listening;
    bool m_inClick = false;
};

}  // namespace BattleCore
