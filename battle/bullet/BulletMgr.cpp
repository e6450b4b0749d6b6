/*
 * Creates battle bullets from pools, updates the live ones each frame and hands ended ones back,
 * at once or after a delay. Each creation path first checks the caster's repeat manager, and a
 * bullet joins m_listBullet only after its Create succeeds. FixedUpdate walks that list, and
 * bullets that end pass through EndBullet, which either frees them or parks them in
 * m_listDelayDestroy until OnDelayDestroy. Requests to force out a caster and skill pair are kept
 * in a separate registry that FixedUpdate consults before updating a bullet and tidies after its
 * pass.
 */
#include "battle/bullet/BulletMgr.h"

#include <algorithm>

#include "battle/actor/ActorEntity.h"
#include "battle/actor/EntityDummyPoint.h"
#include "battle/bullet/FlyBullet.h"
#include "battle/bullet/LightChainBullet.h"
#include "battle/bullet/RayBullet.h"
#include "battle/bullet/ShootPointBullet.h"
#include "battle/player/HeroEntity.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillRepeatMgr.h"
#include "core/app/BLogger.h"

namespace BattleCore {

// ---- forced destruction -----------------------------------------------------------------------

void ForceDestroySkillBulletDataMgr::AddData(uint32_t actorId, uint32_t skillId) {
    // The actor id fills the upper 32 bits and the skill id the lower 32, so two different pairs
    // cannot share a key: actor 2 with skill 5 gives 8589934597. Adding a registered pair again
    // changes nothing, which keeps map and list at one entry per pair.
    const uint64_t key = Key(actorId, skillId);
    if (m_dictData.count(key)) return;
    auto data = std::make_shared<ForceDestroySkillBulletData>();
    data->ActorId = actorId;
    data->SkillId = skillId;
    m_dictData[key] = data;
    m_dataList.push_back(data);
}

void ForceDestroySkillBulletDataMgr::SetDataStateToClear(uint32_t actorId, uint32_t skillId) {
    auto it = m_dictData.find(Key(actorId, skillId));
    if (it != m_dictData.end()) it->second->CanClear = true;
}

// The index stays put after an erase because the next entry slides into the same slot. With [A, B,
// C] and only B marked, B goes at index 1 and C is then tested at index 1. Unmarked pairs stay
// registered.
void ForceDestroySkillBulletDataMgr::ClearNeedClearData() {
    for (size_t i = 0; i < m_dataList.size();) {
        if (!m_dataList[i]->CanClear) {
            ++i;
            continue;
        }
        m_dictData.erase(Key(m_dataList[i]->ActorId, m_dataList[i]->SkillId));
        m_dataList.erase(m_dataList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ForceDestroySkillBulletDataMgr::RemoveData(uint32_t actorId, uint32_t skillId) {
    auto it = m_dictData.find(Key(actorId, skillId));
    if (it == m_dictData.end()) return;
    // The list entry goes first because it is found through the map's pointer; erasing the map
    // node first would leave the iterator dangling.
    std::erase(m_dataList, it->second);
    m_dictData.erase(it);
}

// ---- factory ----------------------------------------------------------------------------------

FlyBullet* BulletFactory::CreateFlyBulletObejct(BattleContext& context) { return Take<FlyBullet>(context); }
RayBullet* BulletFactory::CreateRayBulletObject(BattleContext& context) { return Take<RayBullet>(context); }
LightChainBullet* BulletFactory::CreateLightChainBullet(BattleContext& context) { return Take<LightChainBullet>(context); }
ShootPointBullet* BulletFactory::CreateShootPointBulletObject(BattleContext& context) {
    return Take<ShootPointBullet>(context);
}

// ---- manager ----------------------------------------------------------------------------------

CreateBulletBaseParam BulletMgr::CreateBaseParam(ActorEntity* caster, uint32_t skillId,
                                                 std::span<const SkillAttrDamageData> damageAttr) {
    CreateBulletBaseParam p;
    p.bulletMgr = this;
    p.caster = caster;
    p.skillId = skillId;
    p.attrData = damageAttr;
    return p;
}

// Both creation paths use the result only as a gate: null means no bullet is taken from a pool.
SkillRepeatMgr* BulletMgr::GetRepeatMgr(const CreateBulletBaseParam& base) const {
    // A caster that is not there has no manager either; its bullet could not be made.
    SkillCaster* caster = base.caster ? base.caster->GetSkillCaster() : nullptr;
    SkillRepeatMgr* mgr = caster ? caster->RepeatTriggerMgr() : nullptr;
    if (mgr && !mgr->m_destroy) return mgr;
    WukGame::BLogger::EditorWarning("SkillId[{0}] repeat mgr is destroy", base.skillId);
    return nullptr;
}

ShootPointBullet* BulletMgr::CreateShootPointBullet(const CreateBulletBaseParam& base, const SkillElemShootPoint& elem,
                                                    ActorEntity* target, SkillShootPointNumLimit* shareLimit, FP damageRatio,
                                                    bool isMustProfoundMeaning) {
    return DoCreateShootPointBullet(
        base, CreateShootPointBulletParam::CreateParam(elem, target, shareLimit, isMustProfoundMeaning), damageRatio);
}

ShootPointBullet* BulletMgr::CreateShootPointBullet(const CreateBulletBaseParam& base, const SkillElemShootPoint& elem,
                                                    const TSVector& initPos, const TSVector& initForward,
                                                    SkillShootPointNumLimit* shareLimit, bool isMustProfoundMeaning) {
    return DoCreateShootPointBullet(
        base, CreateShootPointBulletParam::CreateParam(elem, initPos, initForward, shareLimit, isMustProfoundMeaning), FP(1));
}

ShootPointBullet* BulletMgr::DoCreateShootPointBullet(const CreateBulletBaseParam& base, CreateShootPointBulletParam param,
                                                      FP damageRatio) {
    if (!GetRepeatMgr(base)) return nullptr;
    const SkillShootPointPosition& pos = param.elemData->m_position;
    ActorEntity* caster = ActorEntity::IsNullLike(base.caster) ? nullptr : base.caster;
    // For a hero the click position replaces the requested start, and the offset is still added
    // below: a click at (3, 0, 4) with offset (1, 0, 0) starts at (4, 0, 4). Other casters keep
    // the given position.
    if (pos.m_type == SkillElemPositionType::FireToPos) {
        if (const auto* hero = dynamic_cast<const HeroEntity*>(caster)) param.initPos = hero->LastClickPos();
    }
    // Without a usable caster even FromCaster falls back to the given position plus the offset.
    if (!caster || pos.m_type != SkillElemPositionType::FromCaster) {
        param.initPos = param.initPos + pos.m_posOffset;
    } else if (caster->DmPoint) {
        param.initPos =
            caster->DmPoint->GetDummyPosition(static_cast<DummyPoint>(pos.m_shootPoint), pos.m_posOffset, pos.m_isGlobalPos, false);
    } else {
        param.initPos = caster->Position() + pos.m_posOffset;
    }
    // Runs last so that the world position overrides everything computed above, offset included.
    if (pos.m_type == SkillElemPositionType::WorldPoint) param.initPos = pos.m_worldPos;

    ShootPointBullet* bullet = TakeFromPool<ShootPointBullet>();
    // Set before Create, so the ratio is already in place while the emitter is being set up.
    bullet->SetDamageRatio(damageRatio);
    if (!bullet->Create(base, param)) {
        bullet->SelfDestroy();
        return nullptr;
    }
    m_listBullet.push_back(bullet);
    return bullet;
}

FlyBullet* BulletMgr::CreateFlyBullet(const CreateBulletBaseParam& base, const CreatFlyBulletParam& param,
                                      const CreateBulletCallBack& callback) {
    FlyBullet* bullet = CreateBullet<FlyBullet>(base, param);
    if (bullet && callback) callback(SkillBulletType::FlyBullet, bullet);
    return bullet;
}

RayBullet* BulletMgr::CreateRayBullet(const CreateBulletBaseParam& base, const CreateRayBulletParam& param,
                                      const CreateBulletCallBack& callback) {
    RayBullet* bullet = CreateBullet<RayBullet>(base, param);
    if (bullet && callback) callback(SkillBulletType::RayBullet, bullet);
    return bullet;
}

// Bullets are only marked here, so the list does not change under the loop.
void BulletMgr::ClearFlyBulletBySide(ActorEntitySide side) {
    for (Bullet* b : m_listBullet) {
        auto* fly = dynamic_cast<FlyBullet*>(b);
        if (fly && fly->m_battleSide.IsMatch(side)) fly->MarkWaitDestroy();
    }
}

std::vector<FlyBullet*> BulletMgr::GetFlyBulletListBySide(ActorEntitySide side, bool containsBossBullet) const {
    std::vector<FlyBullet*> result;
    result.reserve(m_listBullet.size());
    for (Bullet* b : m_listBullet) {
        auto* fly = dynamic_cast<FlyBullet*>(b);
        if (!fly || !fly->m_battleSide.IsMatch(side)) continue;
        // A boss stays a boss once destroyed: the caster is not tested for being there.
        const ActorEntity* caster = fly->m_caster;
        // Only a caster that is both a monster and a boss is filtered out; a bullet with no caster
        // stays in the result.
        if (!containsBossBullet && caster && caster->ActorType() == ActorEntityType::eMonster && caster->IsBoss()) continue;
        result.push_back(fly);
    }
    return result;
}

LightChainBullet* BulletMgr::CreateLightChainBullet(const CreateBulletBaseParam& base, const CreatLightChainBulletParam& param) {
    return CreateBullet<LightChainBullet>(base, param);
}

// Only raises a flag and leaves the live list alone. A null bullet or a different number changes
// nothing.
void BulletMgr::DestroyBindShootPointBullet(ShootPointBullet* bullet, uint32_t bindSeq) {
    if (bullet && bullet->m_sessSeq == bindSeq) bullet->m_waitFree = true;
}

void BulletMgr::EndBullet(Bullet* bullet) {
    if (bullet->m_needDelayDestroyTime > FP::Zero) {
        // Listed before the delay starts, so OnDelayDestroy and ClearBullet can both find it.
        m_listDelayDestroy.push_back(bullet);
        bullet->StartDelayDestroy(bullet->m_needDelayDestroyTime);
    } else {
        bullet->SelfDestroy();
    }
}

void BulletMgr::DestroyBullet(Bullet* bullet) {
    auto it = std::find(m_listBullet.begin(), m_listBullet.end(), bullet);
    if (it == m_listBullet.end()) return;
    *it = m_listBullet.back();
    // Constant-time removal that changes the order: taking B from [A, B, C, D] leaves [A, D, C].
    // FixedUpdate has to cope with this when an update calls in here.
    m_listBullet.pop_back();
    // Both ids are copied first, since EndBullet may return the bullet to its pool.
    const uint32_t actorId = bullet->m_casterActorId;
    const uint32_t skillId = bullet->m_skillId;
    EndBullet(bullet);
    m_destroySkillBulletDataMgr.RemoveData(actorId, skillId);
}

// Live bullets skip their end delay here. Registered forced pairs are left untouched.
void BulletMgr::ClearBullet() {
    for (size_t i = 0; i < m_listBullet.size(); ++i) m_listBullet[i]->SelfDestroy();
    m_listBullet.clear();
    for (size_t i = 0; i < m_listDelayDestroy.size(); ++i) {
        // The pending delay is cancelled before the bullet is pooled, so it cannot fire later for
        // an object already given back.
        m_listDelayDestroy[i]->AbortDelayDestroy();
        m_listDelayDestroy[i]->SelfDestroy();
    }
    m_listDelayDestroy.clear();
}

void BulletMgr::OnDelayDestroy(Bullet* bullet) {
    auto it = std::find(m_listDelayDestroy.begin(), m_listDelayDestroy.end(), bullet);
    // Unlisted before it is pooled, otherwise ClearBullet would destroy it a second time.
    if (it != m_listDelayDestroy.end()) m_listDelayDestroy.erase(it);
    bullet->SelfDestroy();
}

void BulletMgr::FixedUpdate() {
    BattleContext& ctx = Context();
    const FP now = ctx.time;
    const FP delta = ctx.deltaTime;
    // Going backwards, an erase at i leaves the lower indexes valid. Bullets appended by an update
    // land above i and wait for the next frame, unless a removal moves one down.
    for (size_t i = m_listBullet.size(); i-- > 0;) {
        // One update can remove several bullets, leaving i past the end of the shortened list.
        if (i >= m_listBullet.size()) continue;
        Bullet* b = m_listBullet[i];
        // Copied before the update, which may end the bullet, while the ids are still needed
        // afterwards.
        const uint32_t actorId = b->m_casterActorId;
        const uint32_t skillId = b->m_skillId;
        // A forced pair is removed without an update.
        const bool forced = m_destroySkillBulletDataMgr.CheckDataExist(actorId, skillId);
        if (!forced && b->Update(now, delta)) continue;
        // The update may have moved the bullet, or already removed and ended it.
        auto it = std::find(m_listBullet.begin(), m_listBullet.end(), b);
        if (it == m_listBullet.end()) continue;
        // Unlike DestroyBullet, this erase keeps the remaining bullets in order.
        m_listBullet.erase(it);
        EndBullet(b);
        // The pair is marked, not removed, so its other bullets are caught in the same pass. With
        // bullets of one forced pair at indexes 4 and 1, the first marks the pair and the second
        // still finds it. For an unregistered pair this does nothing.
        m_destroySkillBulletDataMgr.SetDataStateToClear(actorId, skillId);
    }
    m_destroySkillBulletDataMgr.ClearNeedClearData();
    // Runs after all removals, so it covers the survivors and bullets created during this pass,
    // but not those waiting out a delay.
    for (size_t i = 0; i < m_listBullet.size(); ++i) m_listBullet[i]->FlushVisualEvent();
}

void BulletMgr::OnDestroy() {
    ClearBullet();
    m_destroySkillBulletDataMgr.Destroy();
}

void BulletMgr::OnDrawGizmos() {
    for (size_t i = 0; i < m_listBullet.size(); ++i) m_listBullet[i]->OnDrawGizmos();
    BattleContext& ctx = Context();
    if (!ctx.logic) return;
    IBattleCoreDriver& driver = ctx.Driver();
    driver.PushGizmozColor(0, 255, 0);
    // Each side is twice the map value: width 10 and high 6 give a flat box of 20 by 12.
    driver.DrawGizmozCube(TSVector::zero, TSVector(FP(2) * ctx.logic->LevelMapWidth, FP::Zero, FP(2) * ctx.logic->LevelMapHigh));
    driver.PopGizmozColor();
}

}  // namespace BattleCore
