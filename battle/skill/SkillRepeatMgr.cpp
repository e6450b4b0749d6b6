/*
 * Routes the battle events of one actor to the handles of its repeat skills. Each skill has a play
 * data that owns its handles and files raw pointers to them in per-event lists, while handles with
 * a global trigger are filed on the manager and can react to other skills. A trigger call finds
 * the play data by skill id, which picks the matching handles and calls them. Teardown has to go
 * through Destroy, which takes global handles off the manager's lists before they are freed, and
 * it is put off while bullets still count a reference on the manager.
 */
#include "battle/skill/SkillRepeatMgr.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/frame/HostFailure.h"
#include "battle/skill/DamageInfo.h"
#include "battle/skill/SkillElementRepeatHandle.h"
#include "battle/skill/SkillPlayData.h"
#include "battle/skill/SkillRepeatBulletHandle.h"
#include "battle/skill/SkillRepeatChooseTargetHandle.h"
#include "battle/skill/SkillRepeatLightChainHandle.h"
#include "battle/skill/SkillRepeatRuleEventHandle.h"
#include "battle/skill/SkillRepeatShootPointHandle.h"
#include "battle/skill/SkillRepeatTranslateHandle.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

// ---- shoot data -------------------------------------------------------------------------------

void SkillTriggleShootData::Set(ActorEntity* target, int32_t shootId, const TSVector& shootInDir, const DamageInfo* dmgInfo) {
    // Turns the data into a one-target event; a null dmgInfo counts as neither miss nor kill. The
    // bullet hit position and the fly-object flag keep their earlier values, which Reset clears.
    m_shootId = shootId;
    m_listTarget.clear();
    m_listTarget.emplace_back(target, dmgInfo && dmgInfo->isMiss, dmgInfo && dmgInfo->isDead, shootInDir, FP::One);
}

void SkillTriggleShootData::Reset(int32_t shootId) {
    m_shootId = shootId;
    m_listTarget.clear();
    m_bulletHitPos = TSVector::zero;
    m_isFromFlyObjHit = false;
}

// ---- play data --------------------------------------------------------------------------------

SkillRepeatPlayData::SkillRepeatPlayData(SkillRepeatMgr& repeatMgr, uint32_t skillId, int32_t skillDispId)
    : m_repeatMgr(&repeatMgr), m_skillId(skillId), m_skillDispId(skillDispId) {}

// Does not take global handles off the manager's lists; Destroy does that and has to run first.
SkillRepeatPlayData::~SkillRepeatPlayData() = default;

BattleContext& SkillRepeatPlayData::Context() const { return m_repeatMgr->Context(); }

// Takes the handle over if its config check returns an empty string; otherwise the handle is
// logged and freed on return. An accepted handle goes into at most one list, chosen by trigger
// type and event. One with no param, or with an event that has no case for its trigger type, is
// still owned and gets Init, OnStart and Destroy, but is in no event list.
void SkillRepeatPlayData::AddElementHandle(std::unique_ptr<SkillElementRepeatHandle> handle) {
    std::string errField;
    const std::string error = handle->CheckElementConfig(errField);
    if (!error.empty()) {
        BLogger::EditorWarning("skill elemnet config[{0}] error: {1}, RandomSkillLibraryId[{2}]",
                               std::string(handle->TypeName()), error, m_skillId);
        return;
    }
    // Taken before the move empties the unique_ptr. The pointer stays valid when m_listHandle
    // grows, since only the owning pointers are moved, not the handle.
    SkillElementRepeatHandle* h = handle.get();
    m_listHandle.push_back(std::move(handle));
    const SkillRepeatTriggleParam* param = h->GetRepeatTriggleParam();
    const SkillRepeatTriggleEvent event = param ? param->m_eventType : SkillRepeatTriggleEvent::RepeatNoneEvent;
    using E = SkillRepeatTriggleEvent;
    if (h->GetTriggerType() == SkillElemTriggerType::TriggerGlobalRepeat) {
        switch (event) {
            case E::ShootEvent: m_repeatMgr->AddGlobalShootHandle(h); break;
            case E::KillTarget: m_repeatMgr->AddGlobalKillTargetHandle(h); break;
            case E::PlaySkill: m_repeatMgr->AddGlobalPlaySkillHandle(h); break;
            case E::KilledByOther: m_repeatMgr->AddGlobalKilledHandle(h); break;
            case E::TriggerHitted: m_repeatMgr->AddGlobalHittedHandle(h); break;
            default: break;
        }
    } else if (h->GetTriggerType() == SkillElemTriggerType::TriggerTypeRepeat) {
        switch (event) {
            case E::ShootEvent: m_listShootHandle.push_back(h); break;
            case E::TranslateFinishEvent: m_listTranslateHandle.push_back(h); break;
            case E::HitSceneEvent: m_listHitSceneHandle.push_back(h); break;
            case E::KillTarget: m_listkillHandle.push_back(h); break;
            case E::TriggerSelf: m_listSelfTriggerHandle.push_back(h); break;
            case E::TriggerStartBattle: m_listStartBattleHandle.push_back(h); break;
            case E::TransferBuffEvent: m_listTransferBuffHandle.push_back(h); break;
            case E::EnergyStorageEvent: m_listEnergyStorageHandle.push_back(h); break;
            case E::TriggerScreenEdge: m_listTriggerScreenEdgeHandle.push_back(h); break;
            default: break;
        }
    }
}

void SkillRepeatPlayData::Init(const SkillBaseConfg* baseConfig) {
    for (size_t i = 0; i < m_listHandle.size(); ++i) m_listHandle[i]->Init(Context(), *this, baseConfig);
}

// Fetches the display data by id on each call, and the local shared_ptr keeps it alive for the
// walk. Without data the handles stay as they are.
void SkillRepeatPlayData::ApplySubSkillChangeBullet(int32_t switchLv) {
    std::shared_ptr<const SkillDispData> disp = Context().SkillDisp().GetSkillDispData(m_skillDispId);
    if (!disp) return;
    for (size_t i = 0; i < m_listHandle.size(); ++i) m_listHandle[i]->CheckSwitchSubElemBullet(*disp, switchLv);
}

// The first caller's durTime fixes the limit for the whole skill. If one handle asks with 2 and
// another with 5, both share the object set to 2; a new one is made only after Destroy has moved
// the old one out.
SkillShootPointNumLimit& SkillRepeatPlayData::TryGetOrCreateShareLimit(FP durTime) {
    if (!m_shareShootlimit) {
        m_shareShootlimit = std::make_unique<SkillShootPointNumLimit>();
        m_shareShootlimit->m_hitDurTime = durTime;
    }
    return *m_shareShootlimit;
}

void SkillRepeatPlayData::Destroy() {
    m_stackCount = 0;
    // Bullets of the skill still in flight may hold the shared limit.
    if (m_shareShootlimit) m_repeatMgr->m_retiredBulletData.emplace_back(std::move(m_shareShootlimit));
    using E = SkillRepeatTriggleEvent;
    // Mirrors the registration in AddElementHandle: an event given a global list there needs its
    // removal here, or the manager would keep a pointer to a freed handle.
    for (size_t i = 0; i < m_listHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listHandle[i].get();
        if (h->GetTriggerType() == SkillElemTriggerType::TriggerGlobalRepeat) {
            switch (h->GetRepeatTriggleParam()->m_eventType) {
                case E::ShootEvent: m_repeatMgr->RmvGlobalShootHandle(h); break;
                case E::KillTarget: m_repeatMgr->RmvGlobalKillTargetHandle(h); break;
                case E::PlaySkill: m_repeatMgr->RmvGlobalPlaySkillHandle(h); break;
                case E::KilledByOther: m_repeatMgr->RmvGlobalKilledHandle(h); break;
                case E::TriggerHitted: m_repeatMgr->RmvGlobalHitteddHandle(h); break;
                default: break;
            }
        }
        h->Destroy();
    }
    // These lists do not own their handles, so they are emptied before m_listHandle frees the
    // objects. A new event list has to be added here as well.
    for (HandleList* list : {&m_listShootHandle, &m_listTranslateHandle, &m_listHitSceneHandle, &m_listkillHandle,
                             &m_listSelfTriggerHandle, &m_listStartBattleHandle, &m_listEnergyStorageHandle,
                             &m_listTransferBuffHandle, &m_listTriggerScreenEdgeHandle}) {
        list->clear();
    }
    m_listHandle.clear();
}

// Event lists are walked up to the count read before the walk; the transfer-buff list and the
// whole-list walks read it again at every step.

void SkillRepeatPlayData::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData, int32_t switchLv) {
    const size_t n = m_listShootHandle.size();
    // The first bound keeps a handle added by a callback from hearing the event that added it; the
    // second keeps the index in range if a callback shortens the list.
    for (size_t i = 0; i < n && i < m_listShootHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listShootHandle[i];
        // The shoot id must match exactly; a negative id is no wildcard here, unlike in
        // OnKillTarget.
        if (h->CheckSkillDispEnough(switchLv) && h->GetRepeatTriggleParam()->m_shootId == shootData.m_shootId) {
            h->OnShootTarget(caster, shootData);
        }
    }
    // Transfer-buff handles hear the skill's shoot events under any shoot id. They run after the
    // shoot handles and so see whatever those changed in shootData, which is passed by non-const
    // reference.
    for (size_t i = 0; i < m_listTransferBuffHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listTransferBuffHandle[i];
        if (h->CheckSkillDispEnough(switchLv)) h->OnTransferBuff(shootData);
    }
}

void SkillRepeatPlayData::OnKillTarget(ActorEntity* caster, int32_t shootId, ActorEntity* target, int32_t switchLv) {
    if (ActorEntity::IsNullLike(target)) return;
    const size_t n = m_listkillHandle.size();
    for (size_t i = 0; i < n && i < m_listkillHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listkillHandle[i];
        // A negative id listens for kills by any shoot: -1 accepts a kill by shoot 7, while 3
        // accepts only shoot 3.
        const int32_t want = h->GetRepeatTriggleParam()->m_shootId;
        if (h->CheckSkillDispEnough(switchLv) && (want < 0 || want == shootId)) h->OnKillTarget(caster, target);
    }
}

void SkillRepeatPlayData::OnTranslateFinish(ActorEntity* caster, int32_t transId, int32_t switchLv) {
    const size_t n = m_listTranslateHandle.size();
    for (size_t i = 0; i < n && i < m_listTranslateHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listTranslateHandle[i];
        if (h->CheckSkillDispEnough(switchLv) && h->GetRepeatTriggleParam()->m_translateId == transId) {
            h->OnTranslateFinish(caster, transId);
        }
    }
}

void SkillRepeatPlayData::OnHitScene(ActorEntity* caster, const HitWallTriggerData& data, int32_t switchLv) {
    const size_t n = m_listHitSceneHandle.size();
    for (size_t i = 0; i < n && i < m_listHitSceneHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listHitSceneHandle[i];
        if (h->CheckSkillDispEnough(switchLv) && h->GetRepeatTriggleParam()->m_shootId == data.shootId) {
            h->OnHitScene(caster, data);
        }
    }
}

void SkillRepeatPlayData::OnEnergyStorageTrigger(ActorEntity* caster, int32_t eventId, int32_t switchLv) {
    const size_t n = m_listEnergyStorageHandle.size();
    for (size_t i = 0; i < n && i < m_listEnergyStorageHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listEnergyStorageHandle[i];
        if (h->CheckSkillDispEnough(switchLv) && h->GetRepeatTriggleParam()->m_energyStorageId == eventId) {
            h->OnEnergyStorageTrigger(caster);
        }
    }
}

void SkillRepeatPlayData::OnSelfTrigger(ActorEntity* caster, int32_t eventId, int32_t switchLv) {
    const size_t n = m_listSelfTriggerHandle.size();
    for (size_t i = 0; i < n && i < m_listSelfTriggerHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listSelfTriggerHandle[i];
        if (h->CheckSkillDispEnough(switchLv) && h->GetRepeatTriggleParam()->m_triggerSelfId == eventId) {
            h->OnSelfTrigger(caster);
        }
    }
}

void SkillRepeatPlayData::OnScreenEdgeTrigger(ActorEntity* caster, const HitScreenEdgeTriggerData& data) {
    const size_t n = m_listTriggerScreenEdgeHandle.size();
    for (size_t i = 0; i < n && i < m_listTriggerScreenEdgeHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listTriggerScreenEdgeHandle[i];
        // The shoot id alone decides here; no switch level is passed in.
        if (h->GetRepeatTriggleParam()->m_shootId == data.shootId) h->OnScreenEdgeTrigger(caster, data);
    }
}

// All handles of one skill get the same triggerSkillCount. With skills A, B and C, where B has no
// battle-start handle, and a count starting at 0, A gets 0 and raises it to 1, B leaves it alone
// and C gets 1.
void SkillRepeatPlayData::OnStartBattleTrigger(ActorEntity* caster, int32_t switchLv, int32_t& triggerSkillCount) {
    const size_t n = m_listStartBattleHandle.size();
    for (size_t k = 0; k < n && k < m_listStartBattleHandle.size(); ++k) {
        SkillElementRepeatHandle* h = m_listStartBattleHandle[k];
        if (h->CheckSkillDispEnough(switchLv)) h->TriggerStartBattle(caster, m_stackCount, triggerSkillCount);
    }
    // The next skill with battle-start elements waits one step longer, whether or not these passed.
    if (!m_listStartBattleHandle.empty()) ++triggerSkillCount;
}

// Goes to the whole handle list rather than one event list, because the switch has to be stored
// before the event that uses it. The light chain handle, for one, keeps it for its next volleys.
void SkillRepeatPlayData::OnTriggerMustProfoundMeaning(bool isMustProfoundMeaning) {
    for (size_t i = 0; i < m_listHandle.size(); ++i) m_listHandle[i]->OnTriggerMustProfoundMeaning(isMustProfoundMeaning);
}

// Reaches the skill's global handles too, since it walks the owning list and not the event lists.
void SkillRepeatPlayData::TriggerSkillStartEvent(ActorEntity* ownActor, SkillPlayData& playData) {
    for (size_t i = 0; i < m_listHandle.size(); ++i) m_listHandle[i]->OnStart(ownActor, playData);
}

// ---- manager ----------------------------------------------------------------------------------

SkillRepeatMgr::SkillRepeatMgr(ActorEntity& ownActor)
    : m_ownActor(&ownActor), VisualInter(std::make_unique<SkillRepeatVisualInterface>()), m_context(&ownActor.Context()) {}

SkillRepeatMgr::~SkillRepeatMgr() = default;

// Read from the owner at each event, so a level change takes effect on the next one without
// touching the handles.
int32_t SkillRepeatMgr::OwnerSwitchLevel() const { return m_ownActor->SkillDispSwitchLevel; }

// Compares by pointer and erases one entry, keeping the order of the rest. A handle that is not
// listed changes nothing.
void SkillRepeatMgr::RemoveFirst(HandleList& list, SkillElementRepeatHandle* h) {
    auto it = std::find(list.begin(), list.end(), h);
    if (it != list.end()) list.erase(it);
}

namespace {

// Makes one handle per element that passes CheckElementCondition; an absent list adds none. Handle
// needs a constructor that takes the element, and its config is checked later, in
// AddElementHandle.
template <class Handle, class Elem>
void AddRepeatHandles(SkillRepeatPlayData& playData, const std::optional<std::vector<Elem>>& list) {
    if (!list) return;
    for (const Elem& elem : *list) {
        if (!SkillRepeatMgr::CheckElementCondition(elem)) continue;
        playData.AddElementHandle(std::make_unique<Handle>(elem));
    }
}

}  // namespace

// The order of these blocks decides which handles run first when several answer the same event,
// since each is appended to its list. A choose-target handle and a bullet handle on the same shoot
// id run in that order, so moving a line changes behaviour in battle.
void SkillRepeatMgr::BuildElemHandle(SkillRepeatPlayData& playData, const SkillDispData& disp) {
    if (disp.m_allRuleEvent) {
        for (const SkillElemRuleEvent& elem : *disp.m_allRuleEvent) {
            if (!CheckElementCondition(elem)) continue;
            // Rule events are built by hand because their handle also needs the skill id and has
            // to pass its own legality check. A handle that fails it is dropped without a log
            // line.
            auto handle = std::make_unique<SkillRepeatRuleEventHandle>(elem, playData.m_skillId);
            if (handle->CheckRuleIsLegal()) playData.AddElementHandle(std::move(handle));
        }
    }
    AddRepeatHandles<SkillRepeatChooseTargetHandle>(playData, disp.m_allChooseTargetEvent);
    AddRepeatHandles<SkillRepeatShootPointHandle>(playData, disp.m_allElemShootPoint);
    AddRepeatHandles<SkillRepeatAnimationHandle>(playData, disp.m_allElemAnimation);
    AddRepeatHandles<SkillRepeatBulletHandle>(playData, disp.m_allElemBullet);
    AddRepeatHandles<SkillRepeatTranslateHandle>(playData, disp.m_allElemTranslate);
    AddRepeatHandles<SkillRepeatBuffHandle>(playData, disp.m_allElemBuff);
    AddRepeatHandles<SkillRepeatSoundHandle>(playData, disp.m_allElemSound);
    AddRepeatHandles<SkillRepeatEffectHandle>(playData, disp.m_allElemEffect);
    AddRepeatHandles<SkillRepeatSummonNpcHandle>(playData, disp.m_allElemSummonNpc);
    AddRepeatHandles<SkillRepeatLightChainHandle>(playData, disp.m_allElemLightChain);
    AddRepeatHandles<SkillRepeatClearHandle>(playData, disp.m_allElemClear);
    AddRepeatHandles<SkillRepeatHideObjHandle>(playData, disp.m_AllElemHideObj);
    if (disp.m_allElemSeckill) {
        for (const SkillElemSeckill& elem : *disp.m_allElemSeckill) {
            if (!CheckElementCondition(elem)) continue;
            // Needs the extra CheckIsLegal step, which AddRepeatHandles does not make.
            auto handle = std::make_unique<SkillRepeatSeckillHandle>(elem);
            if (handle->CheckIsLegal()) playData.AddElementHandle(std::move(handle));
        }
    }
    AddRepeatHandles<SkillRepeatTransferBuffHandle>(playData, disp.m_allElemTransferBuff);
}

void SkillRepeatMgr::CreateRepeatSkill(uint32_t skillId, int32_t skillDispId, const SkillDispData& dispData,
                                       const SkillBaseConfg* baseConfig) {
    // A skill id has at most one play data. Creating it again changes nothing, not even the stack
    // count, which AddRepeatSkillStack raises.
    if (FindRepeatPlayData(skillId)) return;
    auto playData = std::make_unique<SkillRepeatPlayData>(*this, skillId, skillDispId);
    BuildElemHandle(*playData, dispData);
    // Needs the handles built, and comes before Init so that Init works on the bullet data chosen
    // for the present switch level.
    playData->ApplySubSkillChangeBullet(OwnerSwitchLevel());
    playData->Init(baseConfig);
    // Added last, so the skill cannot be found by id while its handles initialise. Its global
    // handles are already on the manager's lists since BuildElemHandle.
    m_listRepeat.push_back(std::move(playData));
}

// Returns a pointer that the manager still owns, or null for an unknown skill. It is valid until
// DestroyRepeatSkill or Destroy removes the skill, so it should not be kept across events.
SkillRepeatPlayData* SkillRepeatMgr::FindRepeatPlayData(uint32_t skillId) const {
    for (const auto& p : m_listRepeat) {
        if (p->m_skillId == skillId) return p.get();
    }
    return nullptr;
}

void SkillRepeatMgr::AddRepeatSkillStack(uint32_t skillId) {
    if (SkillRepeatPlayData* p = FindRepeatPlayData(skillId)) ++p->m_stackCount;
}

void SkillRepeatMgr::DestroyRepeatSkill(uint32_t skillId) {
    for (size_t i = 0; i < m_listRepeat.size(); ++i) {
        if (m_listRepeat[i]->m_skillId != skillId) continue;
        // Moved out of the list before Destroy runs, so code called from a handle's teardown no
        // longer finds this skill. The local pointer frees the play data on return.
        std::unique_ptr<SkillRepeatPlayData> playData = std::move(m_listRepeat[i]);
        m_listRepeat.erase(m_listRepeat.begin() + static_cast<std::ptrdiff_t>(i));
        playData->Destroy();
        return;
    }
}

// Creation applies the switch level to bullets once; this applies the owner's present level again
// to the skills already held.
void SkillRepeatMgr::CheckBulletDispSwitch() {
    for (size_t i = 0; i < m_listRepeat.size(); ++i) m_listRepeat[i]->ApplySubSkillChangeBullet(OwnerSwitchLevel());
}

// ---- events -----------------------------------------------------------------------------------

void SkillRepeatMgr::TriggerShootEvent(uint32_t skillId, SkillTriggleShootData& shootData) {
    // Three steps in a fixed order: the owner's buff-time attributes, the skill's own handles,
    // then the global handles if this is the main skill. An unknown skill id drops the event
    // before the first step.
    if (m_destroy) return;
    SkillRepeatPlayData* p = FindRepeatPlayData(skillId);
    if (!p) return;
    AtkAddBuffTime(shootData);
    p->OnShootTarget(m_ownActor, shootData, OwnerSwitchLevel());
    if (skillId != m_mainSkillId) return;
    const size_t g = m_listGlobaOnShootHandle.size();
    for (size_t i = 0; i < g && i < m_listGlobaOnShootHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listGlobaOnShootHandle[i];
        // A global handle of the main skill itself is passed over. Shoot id and switch level are
        // not compared here.
        if (h->m_skillId != skillId) h->OnShootTarget(m_ownActor, shootData);
    }
}

void SkillRepeatMgr::TriggerKillTargetEvent(uint32_t skillId, int32_t shootId, ActorEntity* target) {
    if (m_destroy) return;
    SkillRepeatPlayData* p = FindRepeatPlayData(skillId);
    if (!p) return;
    // Read once, so the skill's own handles and the global ones are judged by the same level even
    // if a callback changes it.
    const int32_t lv = OwnerSwitchLevel();
    p->OnKillTarget(m_ownActor, shootId, target, lv);
    const size_t g = m_listGlobaKillTargetHandle.size();
    for (size_t i = 0; i < g && i < m_listGlobaKillTargetHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listGlobaKillTargetHandle[i];
        // Unlike shoot events, kills by any skill held here reach the global handles, not just
        // those by the main skill, and a handle's own skill counts too.
        if (h->CheckSkillDispEnough(lv)) h->OnKillTarget(m_ownActor, target);
    }
}

void SkillRepeatMgr::TriggleKilledByOtherEvent() {
    const size_t n = m_listGlobalOnKilledHandle.size();
    for (size_t i = 0; i < n && i < m_listGlobalOnKilledHandle.size(); ++i) m_listGlobalOnKilledHandle[i]->OnKilled(m_ownActor);
}

void SkillRepeatMgr::TriggerOnHittedEvent(const DamageInfo& damageInfo) {
    const int32_t lv = OwnerSwitchLevel();
    const size_t n = m_listGlobalOnHittedHandle.size();
    for (size_t i = 0; i < n && i < m_listGlobalOnHittedHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listGlobalOnHittedHandle[i];
        const SkillRepeatTriggleParam& param = *h->GetRepeatTriggleParam();
        // A miss needs m_isMissTriggle and negative damage needs m_addHpTriggle. Damage 0 on a hit
        // passes without either flag, -5 needs the second, and a miss with -5 needs both.
        if (h->CheckSkillDispEnough(lv) && (!damageInfo.isMiss || param.m_isMissTriggle) &&
            (damageInfo.damage >= 0 || param.m_addHpTriggle)) {
            h->OnHitted(m_ownActor);
        }
    }
}

void SkillRepeatMgr::TriggerPlaySkillEvent(SkillPlayData& playData) {
    if (m_destroy || m_listPlaySkillHandle.empty()) return;
    const int32_t lv = OwnerSwitchLevel();
    const uint32_t played = playData.m_skillId;
    const size_t n = m_listPlaySkillHandle.size();
    for (size_t i = 0; i < n && i < m_listPlaySkillHandle.size(); ++i) {
        SkillElementRepeatHandle* h = m_listPlaySkillHandle[i];
        const bool useSkill = h->GetRepeatTriggleParam()->m_useSkillTrigger;
        // The flag splits the listeners: unset, a handle hears the main skill; set, it hears the
        // others. If the main skill is 1, playing 1 reaches handles without the flag and playing 7
        // reaches those with it, except handles that belong to skill 7 itself.
        const bool match = (played != m_mainSkillId && useSkill) || (played == m_mainSkillId && !useSkill);
        if (h->CheckSkillDispEnough(lv) && match && h->m_skillId != played) h->OnPlaySkill(m_ownActor, playData);
    }
}

void SkillRepeatMgr::TriggerTranslateStartEvent(uint32_t skillId, int32_t /*transId*/) {
    if (m_destroy) return;
    (void)FindRepeatPlayData(skillId);
}

void SkillRepeatMgr::TriggerTranslateFinEvent(uint32_t skillId, int32_t transId) {
    if (m_destroy) return;
    if (SkillRepeatPlayData* p = FindRepeatPlayData(skillId)) p->OnTranslateFinish(m_ownActor, transId, OwnerSwitchLevel());
}

void SkillRepeatMgr::TriggerHitSceneEvent(uint32_t skillId, int32_t shootId, const TSVector& hitInDir,
                                          const TSVector& point, const TSVector& normal, int32_t layer) {
    if (m_destroy) return;
    // One record on the manager serves both forms of this event and is passed on by reference, so
    // a handle that needs the data after its call has to copy it.
    m_hitWallTriggerData.shootId = shootId;
    m_hitWallTriggerData.wallLayer = layer;
    m_hitWallTriggerData.hitPos = point;
    m_hitWallTriggerData.hitNormal = normal;
    m_hitWallTriggerData.hitInDir = hitInDir;
    DispatchHitScene(skillId);
}

void SkillRepeatMgr::TriggerHitSceneEvent(uint32_t skillId, int32_t shootId, const TSVector& hitPos) {
    if (m_destroy) return;
    // The layer stays that of the last long-form event.
    m_hitWallTriggerData.shootId = shootId;
    m_hitWallTriggerData.hitPos = hitPos;
    // Without a surface given, the hit is treated as coming straight down onto level ground.
    m_hitWallTriggerData.hitNormal = TSVector::up;
    m_hitWallTriggerData.hitInDir = TSVector::down;
    DispatchHitScene(skillId);
}

void SkillRepeatMgr::DispatchHitScene(uint32_t skillId) {
    if (SkillRepeatPlayData* p = FindRepeatPlayData(skillId)) p->OnHitScene(m_ownActor, m_hitWallTriggerData, OwnerSwitchLevel());
}

void SkillRepeatMgr::TriggerEnergyStorageEvent(uint32_t skillId, int32_t eventId) {
    if (m_destroy) return;
    if (SkillRepeatPlayData* p = FindRepeatPlayData(skillId)) p->OnEnergyStorageTrigger(m_ownActor, eventId, OwnerSwitchLevel());
}

void SkillRepeatMgr::TriggerSelfEvent(uint32_t skillId, int32_t eventId) {
    if (m_destroy) return;
    if (SkillRepeatPlayData* p = FindRepeatPlayData(skillId)) p->OnSelfTrigger(m_ownActor, eventId, OwnerSwitchLevel());
}

void SkillRepeatMgr::TriggerScreenEdgeEvent(uint32_t skillId, int32_t shootId, const TSVector& hitInDir,
                                            const TSVector& point, const TSVector& normal) {
    // Fills the manager's own record and then takes the same path as callers that bring theirs;
    // the m_destroy test is made there.
    m_screenEdgeTriggerData.shootId = shootId;
    m_screenEdgeTriggerData.hitNormal = normal;
    m_screenEdgeTriggerData.hitPos = point;
    m_screenEdgeTriggerData.hitInDir = hitInDir;
    TriggerScreenEdgeEvent(skillId, m_screenEdgeTriggerData);
}

void SkillRepeatMgr::TriggerScreenEdgeEvent(uint32_t skillId, const HitScreenEdgeTriggerData& data) {
    if (m_destroy) return;
    if (SkillRepeatPlayData* p = FindRepeatPlayData(skillId)) p->OnScreenEdgeTrigger(m_ownActor, data);
}

// Walks the skills in creation order and threads the caller's counter through them, so the value
// each skill sees depends on those created before it. The caller gets the raised count back.
void SkillRepeatMgr::TriggerStartBattle(int32_t& triggerSkillCount) {
    if (m_destroy) return;
    const int32_t lv = OwnerSwitchLevel();
    for (size_t i = 0; i < m_listRepeat.size(); ++i) m_listRepeat[i]->OnStartBattleTrigger(m_ownActor, lv, triggerSkillCount);
}

// Concerns the skill being played alone; other skills hear of it through TriggerPlaySkillEvent and
// their global handles.
void SkillRepeatMgr::TriggerSkillStartEvent(ActorEntity* ownActor, SkillPlayData& playData) {
    if (m_destroy) return;
    if (SkillRepeatPlayData* p = FindRepeatPlayData(playData.m_skillId)) p->TriggerSkillStartEvent(ownActor, playData);
}

void SkillRepeatMgr::OnTriggerMustProfoundMeaning(uint32_t skillId, bool isMustProfoundMeaning) {
    if (m_destroy) return;
    if (SkillRepeatPlayData* p = FindRepeatPlayData(skillId)) p->OnTriggerMustProfoundMeaning(isMustProfoundMeaning);
}

void SkillRepeatMgr::AtkAddBuffTime(const SkillTriggleShootData& shootData) {
    if (ActorEntity::IsNullLike(m_ownActor) || !m_ownActor->ActorDataCmpt()) return;
    const auto* list = m_ownActor->ActorData_().GlobalAttrData().GetGlobalAttrElemList(BattleGlobalAttrType::AtkAddBuffTime);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const BattleGlobalAttrElem& e = *(*list)[i];
        // Param[0] filters by shoot id, with a negative value matching any; Param[1] is the buff
        // type and Value() the time to add. For shoot 3, filters -1 and 3 apply and 5 does not.
        // Matching elements are applied one after another, so their times are each added.
        const int32_t filter = e.Param[0].AsInt();
        if (filter < 0 || filter == shootData.m_shootId) AtkAddBuffTimeByTarget(shootData, e.Param[1].AsInt(), e.Value());
    }
}

void SkillRepeatMgr::AtkAddBuffTimeByTarget(const SkillTriggleShootData& shootData, int32_t buffType, FP addTime) {
    // Works per entry: a target listed twice is handled twice, and the miss flag is not looked at.
    // Null-like targets and those without a buff manager are passed over.
    for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
        ActorEntity* t = shootData.m_listTarget[i].m_target;
        if (!ActorEntity::IsNullLike(t) && t->BuffMgr) t->BuffMgr->AddBuffLeftTime(buffType, addTime);
    }
}

// ---- lifecycle --------------------------------------------------------------------------------

void SkillRepeatMgr::DestoryFromActor() {
    // With no bullet counting on the manager it is torn down at once. Otherwise a looping frame
    // timer checks the count again, and the context's waiting list lets Clear force the end. Until
    // then m_destroy stays false, so bullets in flight can still trigger handles.
    if (m_bulletRefCount < 1) {
        Destroy();
        return;
    }
    Context().timerMgr->CreateLoopFrameTimer(m_checkDestoryTimer, "RepeatMgr", [this] { CheckCanDestroy(); });
    Context().repeatMgrWaitFree.push_back(this);
    m_waitHold = m_ownActor;
}

void SkillRepeatMgr::CheckCanDestroy() {
    if (m_bulletRefCount >= 1) return;
    // The null test lets this run on a context that has no timer manager, where there is no timer
    // to stop.
    if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_checkDestoryTimer);
    std::vector<SkillRepeatMgr*>& waiting = Context().repeatMgrWaitFree;
    auto it = std::find(waiting.begin(), waiting.end(), this);
    // Leaving the waiting list is also what lets the loop in Clear come to an end.
    if (it != waiting.end()) waiting.erase(it);
    Destroy();
    // Last: the actor, and this manager with it, may be freed once nothing else holds it.
    m_waitHold = nullptr;
}

void SkillRepeatMgr::Destroy() {
    // Raised before the handles are torn down, so events they cause meanwhile are dropped by the
    // trigger methods that test it.
    m_destroy = true;
    for (size_t i = 0; i < m_listRepeat.size(); ++i) m_listRepeat[i]->Destroy();
    m_listRepeat.clear();
    SendDestroyVisualEvent();
}

// Ends the wait of every manager on the list, whatever its bullets still count. Zeroing the count
// lets CheckCanDestroy go through, and that call takes the manager off the list. It may free the
// manager as well, so mgr must not be used after it.
void SkillRepeatMgr::Clear(BattleContext& context) {
    while (!context.repeatMgrWaitFree.empty()) {
        SkillRepeatMgr* mgr = context.repeatMgrWaitFree.back();
        mgr->m_bulletRefCount = 0;
        mgr->CheckCanDestroy();
    }
}

void SkillRepeatMgr::SendCreateVisualEvent() {
    if (m_hasCreateVisual) return;
    // Keeps repeated calls from sending the event twice; SendDestroyVisualEvent lowers the flag
    // again.
    m_hasCreateVisual = true;
    constexpr auto kId = static_cast<int32_t>(EntityVisualEvent::ACTOR_SKILL_CREATE_REPEAT_MGR);
    auto* param = Context().EventParamCache().CreateEventParam<EntityVisualSkillCreateRepeatMgrParam>(kId);
    // A raw pointer: the interface stays owned by the manager, so the receiver must not delete it.
    param->visualInter = VisualInter.get();
    m_ownActor->SendVisualEvent(kId, param, true, false);
}

void SkillRepeatMgr::SendDestroyVisualEvent() {
    if (!m_hasCreateVisual) return;
    // Lowered before the callback, so a nested call returns at once. If no create event was sent,
    // there is nothing to undo and the callback does not run.
    m_hasCreateVisual = false;
    if (VisualInter->OnSelfDestroy) {
        // An exception from the callback is reported and logged but goes no further, so the
        // interface is still cleared and the rest of the teardown still runs.
        try {
            VisualInter->OnSelfDestroy();
        } catch (...) {
            const std::string what = CurrentExceptionText();
            Context().Driver().ReportException("[Exception]SkillRepeatVisualInterface.OnSelfDestroy", what);
            BLogger::Warning("[Exception]SkillRepeatVisualInterface.OnSelfDestroy:{0}", what);
        }
    }
    VisualInter->Clear();
}

}  // namespace BattleCore
