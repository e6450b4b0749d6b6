/*
 * Shows dropped items on the battle field, from spawning their models to flying booty and gold
 * pieces towards a counter. The manager picks a visual class from the item's config, owns it and
 * starts it; the visual may wait, then loads its model asynchronously and places it under a holder
 * object. Booty adds a per-frame flight, and large gold amounts are shown as separate pooled
 * pieces that the manager lends out and takes back on landing. Loads carry an operation id and
 * delayed actions an abort function, so teardown can stop work that would still call into a
 * visual.
 */
#include "battle_client/effects/DropItems.h"

#include <algorithm>
#include <random>
#include <utility>

#include "battle/frame/EntityVisualEvent.h"
#include "battle/level/BattleDropItemMgr.h"
#include "battle_client/audio/AudioSys.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/effects/EffectSys.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Monster.h"
#include "config/schema/Param.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/WukUtil.h"
#include "engine/Time.h"
#include "engine/media/Animation.h"
#include "engine/media/Renderer.h"
#include "platform/Skeleton.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "startup/resource/DResources.h"

using Engine::Vector3;

namespace KyvGame {

namespace {

constexpr int32_t kCollectingEvent = 1030;
constexpr uint32_t kChestEffect = 93;
constexpr const char* kChestEffectRoot = "SkeletonUtility-SkeletonRoot/root/baoxiang_2";
constexpr const char* kBootyAnim = "eff_ui_jinbidiaoluo_01_anim";
constexpr int kGoldSplitFrom = 15;
constexpr float kSecondHalfDelay = 0.3f;

Engine::Transform* DropRoot() { return BattleSys::Instance().TransDropItemRoot(); }

// The fraction is clamped, so a frame that overshoots the flight time stays on the target instead
// of passing it.
Vector3 Lerp01(Vector3 a, Vector3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// A gold piece's scatter: a generator of its own, never the battle's.
std::mt19937& GoldRandom() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

// The distribution includes both of its ends, hence the minus one; maxExclusive must be greater
// than minInclusive.
int RandomInt(int minInclusive, int maxExclusive) {
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(GoldRandom());
}

}  // namespace

// Returns a function that cancels the action. Callers clear their stored copy when the action
// fires, so a later teardown does not cancel a timer that has already run. A set DelayCallback
// replaces the timer manager entirely.
std::function<void()> EffectsHooks::Delay(std::string_view source, float seconds, std::function<void()> action) {
    if (DelayCallback) return DelayCallback(source, seconds, std::move(action));
    const GameTimerHandle timer = GameTimerMgr::Instance().CreateOnceTimer(source, seconds, std::move(action));
    return [timer] { GameTimerMgr::Instance().DestroyTimer(timer); };
}

// ---- gold pieces

void DropFlyGoldObj::Init(Vector3 startPos, Vector3 targetPos, float flyTime, float waitShowTime) {
    // The values are stored before any load starts, because the load callback places the object
    // from the members.
    m_startPos = startPos;
    m_targetPos = targetPos;
    m_flyTime = flyTime;
    m_waitShowTime = waitShowTime;
    m_runTime = 0;
    m_totalRunTime = 0;
    // A reused piece still has its scene object, since Destroy only hides it, and so needs no
    // second load.
    if (Engine::SceneObject* go = m_go.get()) {
        go->SetActive(false);
        go->transform()->SetPosition(startPos);
        StartTimer();
        return;
    }
    // The id is captured after Begin, so the callback can tell whether its load is still the
    // current one; an outdated object is destroyed rather than adopted.
    m_loadGoOper.Begin();
    const uint32_t operId = m_loadGoOper.CurrOperId();
    WukGame::DResources::AllocSceneObjectAsync(
        kFlyGoldEffectPath,
        [this, operId](Engine::SceneObject* go) {
            if (go == nullptr) return;
            if (!m_loadGoOper.IsCurrOperValid(operId)) {
                WukUtil::SafeDestroy(go);
                return;
            }
            m_go = go;
            go->transform()->SetParent(DropRoot(), true);
            go->SetActive(false);
            go->transform()->SetPosition(m_startPos);
            StartTimer();
        },
        nullptr, true, &m_loadGoOper);
}

void DropFlyGoldObj::StartTimer() {
    // Any earlier timer goes first, so a reused piece is not advanced twice per frame.
    GameTimerMgr::Instance().DestroyTimer(m_timer);
    m_timer = GameTimerMgr::Instance().CreateLoopFrameLateTimer("updateMergetips", [this] { OnUpdate(); });
}

// Total time decides the phase, while m_runTime grows only during flight. With a wait of 0.5 s and
// a flight of 1 s, the piece stays hidden until 0.5, moves until 1.5, then snaps to the target and
// lands.
void DropFlyGoldObj::OnUpdate() {
    Engine::SceneObject* go = m_go.get();
    if (go == nullptr || m_flyTime == 0) return;
    const float step = Engine::Time::deltaTime();
    m_totalRunTime += step;
    if (m_totalRunTime < m_waitShowTime) return;
    go->SetActive(true);
    if (m_totalRunTime < m_waitShowTime + m_flyTime) {
        m_runTime += step;
        go->transform()->SetPosition(Lerp01(m_startPos, m_targetPos, m_runTime / m_flyTime));
        return;
    }
    go->transform()->SetPosition(m_targetPos);
    // Keep this last: it takes the piece out of the flying list and hands it back to the pool, so
    // its members must not be used afterwards.
    DropItemMgr::Instance().LandGold(this);
}

// Cancels a pending load and stops the frame loop, but keeps the scene object hidden for the next
// Init.
void DropFlyGoldObj::Destroy() {
    m_loadGoOper.Cancel();
    GameTimerMgr::Instance().DestroyTimer(m_timer);
    m_timer = {};
    if (Engine::SceneObject* go = m_go.get()) go->SetActive(false);
}

// ---- flying booty

void DropBootyItemObj::InitFly(Vector3 targetPos, float waitAnimTime, float flyTime, int32_t itemType,
                               const ResDef::BattleDropItemCfg* cfg) {
    int32_t sound = 0;
    if (cfg) {
        m_fucVal = static_cast<int>(cfg->FuncVal[1]);
        sound = cfg->DropSoundID;
    }
    // The flight starts from wherever the model stands now, so the model has to be placed before
    // this runs.
    Engine::SceneObject* go = m_go.get();
    if (go) {
        if (auto* animator = go->GetComponentInChildren<Engine::Animator>(true)) animator->Play(kBootyAnim, -1, 0);
    }
    m_startPos = go ? go->transform()->position() : Vector3::zero();
    m_targetPos = targetPos;
    m_waitAnimTime = waitAnimTime;
    m_goldFlyTime = flyTime;
    m_itemType = itemType;
    const int standard = DropItemMgr::Instance().DropGoldNumStandard();
    if (m_itemType == kBootyItemTypeGold && m_fucVal >= standard) {
        // From 15 up, the pieces come in two bursts of half the amount, the second 0.3 s later.
        // The division is integral: 20 gives 10 and 10, 15 gives 7 and 7.
        if (m_fucVal >= kGoldSplitFrom) {
            const int half = m_fucVal / 2;
            CreateDropFlyGold(half);
            m_secondHalf = EffectsHooks::Delay("DropBootyGoldSecondHalf", kSecondHalfDelay, [this, half] {
                // Cleared first, so Destory will not try to abort a delay that has already fired.
                m_secondHalf = nullptr;
                CreateDropFlyGold(half);
            });
        } else {
            CreateDropFlyGold(m_fucVal);
        }
    }
    if (sound != 0) m_audioID = AudioSys::GameMgr().PlayChapterSoundEffect(sound);
}

void DropBootyItemObj::CreateDropFlyGold(int cnt) {
    const int standard = DropItemMgr::Instance().DropGoldNumStandard();
    // The scatter widens with the amount: with a standard of 5, 10 pieces give a factor of 2 and x
    // offsets from -3 to just under 3. A count below the standard gives 0, so its pieces all start
    // at the booty's own x and z. A zero standard is caught before the division.
    const int k = standard == 0 ? 0 : cnt / standard;
    const float wait = DropItemMgr::Instance().GoldFLyStartTime();
    for (int i = 0; i < cnt; ++i) {
        const int a = RandomInt(-1000, 1000);
        // Amounts above the standard lean towards negative z: the raw range is -1500 to 499
        // instead of -1000 to 999.
        const int b = standard < cnt ? RandomInt(-1500, 500) : RandomInt(-1000, 1000);
        // Adds 0.05 to 0.299 s to each piece's wait, so the pieces do not all set off in the same
        // frame.
        const int c = RandomInt(50, 300);
        const Vector3 start(static_cast<float>(a) / 1000.0f * 1.5f * static_cast<float>(k) + m_startPos.x, 0,
                            static_cast<float>(b) / 1000.0f * 1.5f * static_cast<float>(k) + m_startPos.z);
        DropFlyGoldObj* piece = DropItemMgr::Instance().TakeGold();
        piece->Init(start, m_targetPos, m_goldFlyTime, wait + static_cast<float>(c) / 1000.0f);
    }
}

void DropBootyItemObj::OnUpdate() {
    const float step = Engine::Time::deltaTime();
    m_runTotalTime += step;
    Engine::SceneObject* go = m_go.get();
    // Flight lasts from the end of the wait until the flight time has passed, both ends included;
    // m_runTime counts only inside this window.
    if (m_runTotalTime >= m_waitAnimTime && m_runTotalTime <= m_waitAnimTime + m_goldFlyTime && go) {
        m_runTime += step;
        // Gold at or above the standard is shown by the separate pieces, so the model itself is
        // hidden.
        if (m_itemType == kBootyItemTypeGold && m_fucVal >= DropItemMgr::Instance().DropGoldNumStandard()) {
            go->SetActive(false);
            return;
        }
        // A zero flight time would divide by zero, so it counts as already arrived.
        go->transform()->SetPosition(Lerp01(m_startPos, m_targetPos, m_goldFlyTime > 0 ? m_runTime / m_goldFlyTime : 1));
    } else if (m_runTotalTime > m_waitAnimTime + m_goldFlyTime && go) {
        go->transform()->SetPosition(m_targetPos);
    }
}

void DropBootyItemObj::Destory() {
    // Exchanging with null empties the member before the call, so the abort runs at most once. It
    // is needed because the delayed action captures this object.
    if (auto abort = std::exchange(m_secondHalf, nullptr)) abort();
    if (m_audioID != 0) AudioSys::GameMgr().StopAudioClip(m_audioID);
    m_audioID = 0;
}

// ---- drop visuals

DropItemVisual::~DropItemVisual() {
    // Covers a visual deleted while its show delay is still pending, as that action captures this.
    if (auto abort = std::exchange(m_delayAction, nullptr)) abort();
}

void DropItemVisual::Init(BattleCore::DropItemEntity* entity, const ResDef::BattleDropItemCfg* cfg) {
    m_entity = entity;
    m_itemCfg = cfg;
    m_funcType = cfg ? static_cast<DropItemFuncType>(cfg->FuncType) : DropItemFuncType::NONE_TYPE;
    m_ItemID = cfg ? cfg->ItemId : 0;
    // Stays true until the model is placed, which keeps the visual out of the manager's lookups by
    // type and by item id.
    m_isLoading = true;
    m_isDestroy = false;
    const float delay = entity ? entity->DelayShowTime().AsFloat() : 0;
    // A delayed drop postpones both the model and OnCreate, keeping their order. A null entity
    // counts as no delay.
    if (delay > 0) {
        m_delayAction = EffectsHooks::Delay("DropItemDelayShow", delay, [this] {
            m_delayAction = nullptr;
            CreateModel();
            OnCreate();
        });
        return;
    }
    CreateModel();
    // Must follow CreateModel, since an override may look for a model that was delivered during
    // that call.
    OnCreate();
}

void DropItemVisual::OnEntityEvent(int32_t eventId) {
    if (eventId == kCollectingEvent) OnDropItemCollecting();
}

Engine::SceneObject* DropItemVisual::CreateSceneObject() {
    Engine::SceneObject* go = Engine::SceneObject::Create("DropItem");
    go->transform()->SetParent(DropRoot(), false);
    return go;
}

// The holder carries the world position while the model sits at its local origin with the
// configured scale. Config and entity must both be set; the CreateModel methods check this before
// loading.
void DropItemVisual::PlaceModel(Engine::SceneObject* go) {
    m_displayItem = go;
    Engine::SceneObject* holder = CreateSceneObject();
    m_model = holder;
    go->transform()->SetParent(holder->transform(), false);
    go->transform()->SetLocalPosition(Vector3::zero());
    go->transform()->SetLocalRotation(Engine::Quaternion::identity());
    const float s = m_itemCfg->ModelScale;
    go->transform()->SetLocalScale({s, s, s});
    holder->transform()->SetPosition(BattleCoreUtil::TsToVec(m_entity->transform->position()));
}

void DropItemVisual::LoadModel(std::function<void(Engine::SceneObject* go)> placed) {
    m_loadGoOper.Begin();
    const uint32_t operId = m_loadGoOper.CurrOperId();
    WukGame::DResources::AllocSceneObjectAsync(
        m_itemCfg->ModelPath,
        [this, operId, placed = std::move(placed)](Engine::SceneObject* go) {
            if (go == nullptr) return;
            // A load that a later one replaced brings nothing.
            if (!m_loadGoOper.IsCurrOperValid(operId)) {
                WukUtil::SafeDestroy(go);
                return;
            }
            PlaceModel(go);
            // Loading ends before the placed callback runs, so code called from there already sees
            // a finished visual.
            m_isLoading = false;
            placed(go);
        },
        nullptr, true, &m_loadGoOper);
}

void DropItemVisual::CreateModel() {
    if (!m_itemCfg || !m_entity) return;
    LoadModel([this](Engine::SceneObject*) {
        // A model can arrive after the battle has ended or while it is being quit; the guide is
        // then not told.
        if (BattleSys::Instance().IsInBattle() && !BattleSys::Instance().IsQuitBattle()) {
            if (auto* guide = GameEvent::Get<IGuideLogic>()) guide->BattleCreateDropItem(m_itemCfg->ItemId);
        }
    });
}

void DropItemVisual::CreateEffect(const ResDef::CommonEffectConfig& cfg, const std::string& effectRoot) {
    // Only one effect id is kept, so the previous effect is destroyed before its id would be
    // overwritten.
    if (m_modelEffectID != 0) EffectSys::Instance().DestroyEffect(m_modelEffectID, false);
    m_modelEffectID = 0;
    if (!m_itemCfg) return;
    Engine::SceneObject* item = m_displayItem.get();
    Engine::Transform* parent = item ? item->transform() : nullptr;
    // An empty root attaches the effect to the model itself; a path that is not found yields no
    // effect.
    if (parent && !effectRoot.empty()) parent = parent->Find(effectRoot);
    if (parent == nullptr) return;
    m_modelEffectID = EffectSys::Instance().CreateEffectAttachedEntity(
        cfg.EffectPath, parent, Vector3(m_itemCfg->DropEffectXOffset, m_itemCfg->DropEffectYOffset, 0),
        Vector3::forward(), cfg.Scale, cfg.DurTime, cfg.DelayDestroyTime,
        EffectNumLimitParam::Of(EffectNumLimitType::CollectSuccEffect), 0, SkillEffectSortlayer::SORTLAYER_ACTOR_TOP);
}

void DropItemVisual::OnDestroyAllEffect() {
    if (m_modelEffectID != 0) EffectSys::Instance().DestroyEffect(m_modelEffectID, false);
    m_modelEffectID = 0;
}

void DropItemVisual::Destroy() {
    m_isDestroy = true;
    // The subclass hook runs first, while the model still exists, so booty stops its frame timer
    // and delayed gold before the objects go.
    OnDestroy();
    OnDestroyAllEffect();
    if (Engine::SceneObject* item = m_displayItem.get()) WukUtil::SafeDestroy(item);
    if (Engine::SceneObject* holder = m_model.get()) WukUtil::SafeDestroy(holder);
    m_displayItem = nullptr;
    m_model = nullptr;
    // Stops a load still under way from placing a model on a destroyed visual.
    m_loadGoOper.Cancel();
    if (auto abort = std::exchange(m_delayAction, nullptr)) abort();
}

// Uses the centre of the mesh bounds when there is a mesh, otherwise the model's position, or the
// origin without a model. Height is flattened to 0, and m_offsetY shifts z.
Vector3 DropItemVisual::GetPostion() const {
    Engine::SceneObject* item = m_displayItem.get();
    Vector3 centre = item ? item->transform()->position() : Vector3::zero();
    if (item) {
        if (auto* mesh = item->GetComponentInChildren<Engine::MeshRenderer>(true)) centre = mesh->bounds().center;
    }
    return {centre.x + m_offsetX, 0, centre.z + m_offsetY};
}

// Compares squared distances on the ground plane, so inputY is a world z. With a radius of 5, a
// point 3 and 4 away gives 25 against 25 and still counts as a hit.
bool DropItemVisual::IsClick(float inputX, float inputY) const {
    const Vector3 p = GetPostion();
    const float dx = inputX - p.x, dz = inputY - p.z;
    return dx * dx + dz * dz <= m_checkRaduis * m_checkRaduis;
}

void DropItemBootyVisual::CreateModel() {
    if (!m_itemCfg || !m_entity) return;
    // The cast is unchecked: an item configured as ADD_BOOTYS must come with a booty entity. The
    // timings are copied now, so the load callback needs only the members.
    auto* booty = static_cast<BattleCore::DropBootyItemEntity*>(m_entity);
    m_waitAnimTime = booty->PlayAnimTime().AsFloat();
    m_goldFlyTime = booty->FlyTime().AsFloat();
    m_itemType = booty->Booty.ItemType;
    LoadModel([this](Engine::SceneObject* go) {
        m_disBootyItem = std::make_unique<DropBootyItemObj>(go);
        CreateModelFinish();
    });
}

void DropItemBootyVisual::CreateModelFinish() {
    if (!m_disBootyItem || !EffectsHooks::DropCounterWorldPos) return;
    Vector3 counter;
    // Without a counter position there is no target, so neither the flight nor its timer starts.
    if (!EffectsHooks::DropCounterWorldPos(counter)) return;
    m_targetPos = Vector3(counter.x, 0, counter.z);
    m_disBootyItem->InitFly(m_targetPos, m_waitAnimTime, m_goldFlyTime, m_itemType, m_itemCfg);
    // A default handle means no loop is running, which keeps it to one timer per visual.
    if (m_updateTimer == GameTimerHandle{}) {
        m_updateTimer = GameTimerMgr::Instance().CreateLoopFrameTimer("DropItemBootyVisual", [this] {
            if (m_disBootyItem) m_disBootyItem->OnUpdate();
        });
    }
}

void DropItemBootyVisual::OnDestroy() {
    GameTimerMgr::Instance().DestroyTimer(m_updateTimer);
    m_updateTimer = {};
    if (m_disBootyItem) m_disBootyItem->Destory();
}

void DropItemGPSkillBoxVisual::OnCreate() {
    Engine::SceneObject* item = m_displayItem.get();
    // Only a model the pool handed out inside CreateModel is here already.
    if (item == nullptr) return;
    WukGame::DSkeleton::PlayAnimation(item, "drop", false, true);
    // A missing effect config leaves the drop animation playing without an effect.
    if (const auto* cfg = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(kChestEffect))
        CreateEffect(*cfg, kChestEffectRoot);
}

void DropItemGPSkillBoxVisual::OnDropItemCollecting() {
    // The opening animation is started at most once, however many collecting events arrive.
    if (m_onlyPlayOnce) return;
    m_onlyPlayOnce = true;
    if (Engine::SceneObject* item = m_displayItem.get()) WukGame::DSkeleton::PlayAnimation(item, "open", false, true);
}

// ---- the manager

DropItemMgr::DropItemMgr() {
    m_autoPickUpConfigTime = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::PickUpDropItemDelayTime);
}

void DropItemMgr::OnRoleLogin() {
    // The tables may not have been read yet when the system was made.
    m_autoPickUpConfigTime = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::PickUpDropItemDelayTime);
    // Disarms a deadline left from before the login; the next click item sets a new one.
    m_autoPickUpTime = kNotArmed;
    IsAutoPickUp = ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsAutoPickUp == 1;
    SetGoldParams(ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::DropGoldWaitFlyTime),
                  ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::DropGoldNumStandard));
}

// Returns null, with nothing registered, for a null entity or an item without config. Otherwise
// the manager keeps ownership and the caller gets a borrowed pointer that is valid until Free.
BattleCore::IEntityVisual* DropItemMgr::Create(BattleCore::DropItemEntity* entity) {
    if (entity == nullptr) return nullptr;
    const ResDef::BattleDropItemCfg* cfg = DropItemConfigMgr::Instance().GetDropItemCfg(entity->ItemId());
    if (cfg == nullptr) return nullptr;
    std::unique_ptr<DropItemVisual> made;
    switch (static_cast<DropItemFuncType>(cfg->FuncType)) {
        case DropItemFuncType::CLICK_ITEM:
            made = std::make_unique<DropClickItemVisual>();
            // Only the first click item arms the deadline. With a configured 3 s, one created at
            // 10 sets it to 13, and another at 12 leaves it there.
            if (m_autoPickUpTime == kNotArmed) m_autoPickUpTime = GameTime::time + m_autoPickUpConfigTime;
            break;
        case DropItemFuncType::ADD_BOOTYS:
            made = std::make_unique<DropItemBootyVisual>();
            break;
        case DropItemFuncType::GPSKILL_CHEST:
            made = std::make_unique<DropItemGPSkillBoxVisual>();
            break;
        default:
            made = std::make_unique<DropItemVisual>();
            break;
    }
    DropItemVisual* visual = made.get();
    m_owned.push_back(std::move(made));
    m_itemVisuals.push_back(visual);
    ++m_createdCount;
    // Init comes last, so the visual is already owned and listed if its model arrives at once.
    visual->Init(entity, cfg);
    return visual;
}

// Pointers the manager does not own are ignored. The raw list entry is removed before the erase,
// which deletes the object and would leave that entry dangling.
void DropItemMgr::Free(BattleCore::IEntityVisual* visual) {
    auto it = std::find_if(m_owned.begin(), m_owned.end(), [visual](const auto& v) { return v.get() == visual; });
    if (it == m_owned.end()) return;
    (*it)->Destroy();
    Remove(it->get());
    m_owned.erase(it);
}

// The manager owns the piece until LandGold. The returned pointer survives growth of the list
// because only the owning pointers move. m_goldCount counts pieces taken and does not drop on
// landing.
DropFlyGoldObj* DropItemMgr::TakeGold() {
    m_flyingGold.push_back(GameMemPool<DropFlyGoldObj>::Instance().Alloc());
    ++m_goldCount;
    return m_flyingGold.back().get();
}

void DropItemMgr::LandGold(DropFlyGoldObj* piece) {
    auto it = std::find_if(m_flyingGold.begin(), m_flyingGold.end(), [piece](const auto& p) { return p.get() == piece; });
    if (it == m_flyingGold.end()) return;
    // Ownership is moved out before the erase, which would otherwise delete the piece instead of
    // returning it to the pool.
    std::unique_ptr<DropFlyGoldObj> owned = std::move(*it);
    m_flyingGold.erase(it);
    GameMemPool<DropFlyGoldObj>::Instance().Free(std::move(owned));
}

void DropItemMgr::ClearFlyingGold() {
    while (!m_flyingGold.empty()) LandGold(m_flyingGold.back().get());
}

void DropItemMgr::Remove(DropItemVisual* visual) {
    auto it = std::find(m_itemVisuals.begin(), m_itemVisuals.end(), visual);
    if (it != m_itemVisuals.end()) m_itemVisuals.erase(it);
}

// No drops is reported as null, not as an empty list.
const std::vector<DropItemVisual*>* DropItemMgr::GetAllDropItem() const {
    return m_itemVisuals.empty() ? nullptr : &m_itemVisuals;
}

// The result points to a shared list that the next call overwrites, so use it at once. It is null
// when there are no visuals and empty when none match; callers must handle both.
const std::vector<DropItemVisual*>* DropItemMgr::GetDropItemByType(DropItemFuncType type) {
    if (m_itemVisuals.empty()) return nullptr;
    m_tempList.clear();
    for (DropItemVisual* v : m_itemVisuals) {
        if (v->BindEntity() && !v->IsLoading() && !v->IsDestory() && v->ItemType() == type) m_tempList.push_back(v);
    }
    return &m_tempList;
}

DropItemVisual* DropItemMgr::GetDropItemByItemID(uint32_t itemId) const {
    for (DropItemVisual* v : m_itemVisuals) {
        if (v->BindEntity() && !v->IsLoading() && !v->IsDestory() && v->ItemID() == itemId) return v;
    }
    return nullptr;
}

void DropItemMgr::OnUpdate() {
    if (!IsAutoPickUp || m_autoPickUpTime > GameTime::time || !BattleSys::Instance().IsOpenAutoFight()) return;
    // Disarmed before the pickup, so one deadline triggers one attempt; a click item created later
    // arms it again.
    m_autoPickUpTime = kNotArmed;
    const std::vector<DropItemVisual*>* clicks = GetDropItemByType(DropItemFuncType::CLICK_ITEM);
    if (clicks == nullptr || clicks->empty()) return;
    // The type is copied out before the removal, because the list holds raw pointers to the
    // visuals.
    const auto funcType = static_cast<uint32_t>(clicks->front()->ItemType());
    RemoveAllDropItemVisualByType();
    BattleCoreSys::Instance().ClickDropItem(funcType);
}

void DropItemMgr::ResetForTests() {
    while (!m_owned.empty()) Free(m_owned.back().get());
    // Runs after the visuals are freed: that aborts their pending second bursts, which could
    // otherwise add pieces after the clearing.
    ClearFlyingGold();
    m_createdCount = 0;
    m_goldCount = 0;
    m_itemVisuals.clear();
    m_tempList.clear();
    m_autoPickUpTime = kNotArmed;
    IsAutoPickUp = false;
}

}  // namespace KyvGame
