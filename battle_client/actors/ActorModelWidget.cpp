/*
 * Shows the model of one actor in three kinds: frame animation, skeleton and sprite. Init stores
 * the config and starts an asynchronous load; OnModelLoaded takes the finished object, lets the
 * kind set itself up in OnCreate, and then refreshes the dummy points and decorations. The base
 * class owns the model object, its effects and the debug text, while the kinds turn outline,
 * colour and highlight into material properties. m_loadId and m_alive decide whether a late load
 * still counts, and Actor() guards the raw owner pointer. Destroy must run before the widget is
 * dropped, because the destructor stops just the model timer.
 */
#include "battle_client/actors/ActorModelWidget.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle_client/actors/ActorAnimator.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/GameActor.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/EffectFont.h"
#include "config/schema/Model.h"
#include "config/schema/Param.h"
#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"
#include "core/services/DEngineUtil.h"
#include "core/util/WukUtil.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "platform/Skeleton.h"
#include "session/player/ActorHelper.h"
#include "startup/resource/DResources.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

using Engine::Color;
using Engine::Vector3;

namespace {

// Common effect of the long press on a model.
constexpr uint32_t kEffectLongPressDestroy = 5;
// Sort layer of effects over actors.
constexpr int32_t kSortLayerActorTop = 0;
// Kinds passed to the effect system as limitType. The merge kind has a special role:
// CreateWorldEffect forces its creation.
constexpr int32_t kLimitOtherSpecialEffects = 8;
constexpr int32_t kLimitMergeEffect = 3;
constexpr int32_t kLimitBronEffect = 6;
constexpr int32_t kSoundCutToAdd = 269;

// Compares by squared distance, so 1e-10 means about 1e-5 in colour space and rounding does not
// matter. Alpha counts as well: white at alpha 0.5 gives 0.25 and is not white.
bool IsWhite(Color c) {
    const float dr = c.r - 1, dg = c.g - 1, db = c.b - 1, da = c.a - 1;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// `lingers`: the effect keeps the config's destroy delay once it ends.
uint64_t CreateWorldEffect(const ResDef::CommonEffectConfig& cfg, Vector3 pos, int32_t limitType, float showDelay,
                           bool lingers = true) {
    // 0 is the id for no effect throughout this code, so callers need no separate test for an
    // empty hook.
    if (!BattleClientHooks::CreateWorldPosEffect) return 0;
    WorldEffectParam param;
    param.path = cfg.EffectPath;
    param.limitType = limitType;
    param.sortLayer = kSortLayerActorTop;
    param.position = pos;
    param.scale = cfg.Scale;
    param.duration = cfg.DurTime;
    param.delayDestroy = lingers ? cfg.DelayDestroyTime : 0.0f;
    param.showDelay = showDelay;
    // Merge effects (a model's birth and destroy) show even when their kind is full.
    param.forceCreate = limitType == kLimitMergeEffect;
    return BattleClientHooks::CreateWorldPosEffect(param);
}

// Takes the id by reference and clears it even when no hook is filled, so a second call with the
// same field does nothing.
void DestroyEffect(uint64_t& id) {
    if (id != 0 && BattleClientHooks::DestroyEffect) BattleClientHooks::DestroyEffect(id, false);
    id = 0;
}

}  // namespace

// Gives the node name to search for; an id outside the list gives an empty string, which
// CachedById treats as not found without searching.
std::string ModelDummyPointName(int32_t id) {
    switch (static_cast<ModelDummyPoint>(id)) {
        case ModelDummyPoint::DM_ACTOR_SKELETON_MODEL: return "DM_ACTOR_SKELETON_MODEL";
        case ModelDummyPoint::DM_ACTOR_ROOT: return "DM_ACTOR_ROOT";
        case ModelDummyPoint::DM_ACTOR_HEAD: return "DM_ACTOR_HEAD";
        case ModelDummyPoint::DM_ACTOR_BREAST: return "DM_ACTOR_BREAST";
        case ModelDummyPoint::DM_ACTOR_L_FOOT: return "DM_ACTOR_L_FOOT";
        case ModelDummyPoint::DM_ACTOR_R_FOOT: return "DM_ACTOR_R_FOOT";
        case ModelDummyPoint::DM_ACTOR_FOOT1: return "DM_ACTOR_FOOT1";
        case ModelDummyPoint::DM_ACTOR_FOOT2: return "DM_ACTOR_FOOT2";
        case ModelDummyPoint::DM_ACTOR_L_HAND: return "DM_ACTOR_L_HAND";
        case ModelDummyPoint::DM_ACTOR_R_HAND: return "DM_ACTOR_R_HAND";
        case ModelDummyPoint::DM_ACTOR_L_WEAPON: return "DM_ACTOR_L_WEAPON";
        case ModelDummyPoint::DM_ACTOR_R_WEAPON: return "DM_ACTOR_R_WEAPON";
        default: return {};
    }
}

// Points the lookup at a new model. The caches have to go with the old root: they hold its
// transforms, and also its misses, which may exist on the new model.
void GoDummyPoint::Refresh(Engine::Transform* goTrans) {
    m_goRootTrans = goTrans;
    m_dummyCacheMap.clear();
    m_dummyCacheHit.clear();
    m_dummyTransDic.clear();
    m_dummyTransHit.clear();
}

Engine::Transform* GoDummyPoint::Search(const std::string& name) {
    ++m_searches;
    Engine::Transform* root = m_goRootTrans.get();
    return root ? WukGame::DEngineUtil::FindChildByName(root, name) : nullptr;
}

// A name known to AvatarDefine is looked up by its point id and shares the id cache; another name
// is searched in the model as it stands.
Engine::Transform* GoDummyPoint::GetDummyPoint(const std::string& dummyName) {
    const BattleCore::DummyPoint point = BattleCore::AvatarDefine::GetDummyPointByName(dummyName);
    if (point != BattleCore::DummyPoint::DM_NONE) return GetDummyPoint(point);
    return GetDummyTrans(dummyName);
}

// The hit map records that a search took place, whatever it found, so a missing node costs one
// search and not one per call. A node added later is therefore not seen until Refresh.
Engine::Transform* GoDummyPoint::GetDummyTrans(const std::string& dummyName) {
    if (m_dummyTransHit.count(dummyName)) return m_dummyTransDic[dummyName].get();
    Engine::Transform* found = Search(dummyName);
    m_dummyTransHit[dummyName] = true;
    m_dummyTransDic[dummyName] = found;
    return found;
}

// Same caching as GetDummyTrans, keyed by the bare number whichever of the two overloads asks. An
// empty name is stored as a miss without walking the model.
Engine::Transform* GoDummyPoint::CachedById(int32_t id, const std::string& name) {
    if (m_dummyCacheHit.count(id)) return m_dummyCacheMap[id].get();
    Engine::Transform* found = name.empty() ? nullptr : Search(name);
    m_dummyCacheHit[id] = true;
    m_dummyCacheMap[id] = found;
    return found;
}

Engine::Transform* GoDummyPoint::GetDummyPoint(BattleCore::DummyPoint point) {
    const int32_t id = static_cast<int32_t>(point);
    const char* name = BattleCore::AvatarDefine::GetDummyPointName(id);
    return CachedById(id, name ? std::string(name) : std::string());
}

Engine::Transform* GoDummyPoint::GetDummyPoint(int32_t id) {
    if (id == static_cast<int32_t>(ModelDummyPoint::DM_NONE) || id == static_cast<int32_t>(ModelDummyPoint::DM_MAX)) {
        return nullptr;
    }
    return CachedById(id, ModelDummyPointName(id));
}

// A load still on its way needs no call here: m_alive ends with the widget, and the load callback
// tests it.
ActorModelWidget::~ActorModelWidget() { GameTimerMgr::Instance().DestroyTimer(m_modelDelayTimer); }

// m_ownerActor is a raw pointer and may outlive its target; the actor's alive token tells whether
// it can still be followed. Code here should go through this method and accept null.
GameActor* ActorModelWidget::Actor() const { return m_ownerAlive.expired() ? nullptr : m_ownerActor; }

// Starts over with a new config. Without a config or a display object it returns early, and the
// model shown so far stays. The call may be repeated, since the old model is released before the
// new load begins.
void ActorModelWidget::Init(ActorDisplayCmpt* owner, const ResDef::ModelConfig* modelCfg, Engine::SceneObject* displayGo,
                            GameActor* ownerActor, int32_t showType, int32_t actorLayer) {
    m_ownerDisplay = owner;
    if (!modelCfg || !displayGo) return;
    m_match3ZoomInTime = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::Match3ZoomInTime);
    m_modelShowType = showType;
    m_ownerActor = ownerActor;
    m_ownerAlive = ownerActor ? ownerActor->AliveToken() : std::weak_ptr<const char>();
    m_displayGo = displayGo;
    // The skeleton kind ignores a request that matches these flags, so a value left from the old
    // model would suppress the first outline or tint of the new one.
    m_IsEnabledOutLine = false;
    m_IsEnabledColor = false;
    ReleaseModel();
    m_modelCfg = modelCfg;
    m_ActorLayer = actorLayer;
    AsyncCreateModel();
}

// The sprite kind loads the detail template, the other two the model file. The object arrives
// later in the callback, so m_modeObject can be null for some frames and the methods here test it.
void ActorModelWidget::AsyncCreateModel() {
    std::string path;
    if (m_modelShowType == kShowTexture) {
        path = m_modelCfg->ModelDetailFile;
    } else if (m_modelShowType == kShowFrame || m_modelShowType == kShowSkeleton) {
        path = m_modelCfg->ModelFile;
    } else {
        DLogger::Error("模型显示类型无效，请检查");
        return;
    }
    Engine::SceneObject* display = m_displayGo.get();
    // A config without a template path has no model to load.
    if (!display || path.empty()) return;
    // Each load takes its own number, and ReleaseModel raises it too. If load 6 is running and
    // Init is called again, the release makes it 7 and the new load gets 8; when 6 arrives it no
    // longer matches and its object is destroyed.
    const uint32_t loadId = ++m_loadId;
    ++m_loads;
    // Captured beside `this` and tested first in the callback, because comparing m_loadId already
    // reads through `this` and needs a living widget.
    std::weak_ptr<const char> alive = m_alive;
    WukGame::DResources::AllocSceneObjectAsync(
        path,
        [this, alive, loadId](Engine::SceneObject* go) {
            if (!go) return;
            // A load that a release, a new Init or the widget's end has overtaken is not shown.
            if (alive.expired() || loadId != m_loadId) {
                WukUtil::SafeDestroy(go);
                return;
            }
            OnModelLoaded(go);
        },
        display->transform(), true, nullptr);
}

// The order matters. OnCreate reads m_modeObject and finds the renderer that RefreshSortingLayer
// then needs. The dummy points are refreshed before ModelCreated is sent, so that a listener can
// look them up on the new model. The decorations come last, after those of the previous model have
// been destroyed.
void ActorModelWidget::OnModelLoaded(Engine::SceneObject* go) {
    m_modeObject = go;
    OnCreate();
    if (m_callBackAction) m_callBackAction();
    // Below 1 no object layer was asked for and the model is sorted by its renderer; from 1 on the
    // whole object is put on that layer.
    if (m_ActorLayer < 1) {
        RefreshSortingLayer();
    } else {
        WukUtil::SetLayer(go, m_ActorLayer);
    }
    m_actorDummyPoint.Refresh(go->transform());
    if (GameActor* actor = Actor()) actor->Event().SendEvent(ActorEventType::ModelCreated);
    DestroyAllDummyEffects();
    SetDummyEffect(m_ActorLayer);
    if (GameRuntime::IsSkillEditor()) UpdateDisplaySkeletonAnim("run", true, false, 1);
}

// Ends what the widget shows. Outline and tint are reset while the renderers still exist, then the
// kind cleans up in OnDestroy, and the model goes last. The debug text is removed here and not in
// ReleaseModel, because it hangs on the display object and survives a change of model.
void ActorModelWidget::Destroy() {
    GameTimerMgr::Instance().DestroyTimer(m_modelDelayTimer);
    m_modelDelayTimer = {};
    if (Engine::Text* text = m_debugHpText.get()) WukUtil::SafeDestroy(text->sceneObject());
    m_debugHpText = nullptr;
    m_isShowDebugHp = false;
    DestroyAllEffect();
    OnEnableOutLine(false, -1);
    OnSetColor(Color::white());
    OnDestroy();
    ReleaseModel();
}

void ActorModelWidget::ReleaseModel() {
    // A load still on its way is dropped when it arrives.
    ++m_loadId;
    Engine::SceneObject* model = m_modeObject.get();
    if (!model) return;
    // The model effect hangs on the model: taken off before the model goes.
    DestroyEffect(m_modelEffectID);
    if (Engine::SceneObject* actorObj = ActorObj.get()) actorObj->SetActive(true);
    // Tweens on the model are stopped first, so that none goes on moving a destroyed transform.
    Engine::Tweens::KillAll(model->transform());
    WukUtil::SafeDestroy(model);
    m_modeObject = nullptr;
}

// A scale of zero or below counts as not configured and becomes 1. m_modelScale is set even while
// no model is loaded; the transform follows once OnCreate calls this again.
void ActorModelWidget::SetModeScale() {
    const float s = m_modelCfg && m_modelCfg->ModelScale > 0 ? m_modelCfg->ModelScale : 1.0f;
    m_modelScale = s;
    Engine::SceneObject* model = m_modeObject.get();
    if (!model) return;
    model->transform()->SetLocalScale(Vector3(s, s, s));
    model->transform()->SetLocalEulerAngles(Vector3(0, 0, m_modelCfg ? m_modelCfg->Angle : 0));
}

// Answers how long one pass of the animation lasts at the chosen speed, or 0 when that is not
// known. Rates below 1 are raised to 1: a 2 second animation takes 0.5 seconds at rate 4, and
// still 2 seconds at rate 0.5. The frame kind passes just the name to the actor's animator and
// answers 0.
float ActorModelWidget::UpdateDisplaySkeletonAnim(const std::string& animName, bool loop, bool forceReplay, float addRate) {
    Engine::SceneObject* model = m_modeObject.get();
    if (!model || !m_modelCfg) return 0;
    if (m_modelCfg->ShowType == kShowSkeleton) {
        const float length = WukGame::DSkeleton::PlayAnimation(model, animName, loop, forceReplay);
        const float rate = std::max(addRate, 1.0f);
        WukGame::DSkeleton::SetAnimationTimeScale(model, rate);
        return length / rate;
    }
    GameActor* actor = Actor();
    if (m_modelCfg->ShowType == kShowFrame && actor && actor->Animator()) actor->Animator()->PlayAnim(animName);
    return 0;
}

// Pauses by time scale 0 and leaves the chosen animation alone, so ResumeAnim has nothing to start
// again.
void ActorModelWidget::StopAnim() {
    if (m_modelShowType == kShowSkeleton && m_modeObject.get()) WukGame::DSkeleton::SetAnimationTimeScale(m_modeObject.get(), 0);
}

void ActorModelWidget::ResumeAnim() {
    if (m_modelShowType == kShowSkeleton && m_modeObject.get()) WukGame::DSkeleton::SetAnimationTimeScale(m_modeObject.get(), 1);
}

// Keeps the effect on the model hidden until the birth delay is over, then hands over to the
// kind's own birth effect. An earlier timer is dropped first, so one reveal at most is pending.
void ActorModelWidget::DisplayBronEffect(bool isCut, float delayTime) {
    if (m_modelEffectID != 0 && BattleClientHooks::SetEffectVisible) {
        const uint64_t id = m_modelEffectID;
        BattleClientHooks::SetEffectVisible(id, false);
        GameTimerMgr::Instance().DestroyTimer(m_modelDelayTimer);
        // The callback holds the effect id by value and not the widget, and it tests the hook
        // again because the hook may have been emptied during the delay.
        m_modelDelayTimer = GameTimerMgr::Instance().CreateOnceTimer("DisplayDestroyEffect" + std::to_string(id), delayTime, [id] {
            if (BattleClientHooks::SetEffectVisible) BattleClientHooks::SetEffectVisible(id, true);
        });
    }
    OnDisplayBronEffect(isCut, delayTime);
}

// May be called repeatedly with the same value: a second show keeps the running effect, and a hide
// without an effect does nothing.
void ActorModelWidget::DisplayLongClickEffect(bool display) {
    if (m_DisplayLongClickEffectID != 0) {
        if (!display) DestroyEffect(m_DisplayLongClickEffectID);
        return;
    }
    Engine::SceneObject* model = m_modeObject.get();
    if (!display || !model) return;
    const ResDef::CommonEffectConfig* cfg = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(kEffectLongPressDestroy);
    if (cfg) {
        // Created without the lingering time, so the config's destroy delay does not apply to it.
        m_DisplayLongClickEffectID =
            CreateWorldEffect(*cfg, model->transform()->position(), kLimitOtherSpecialEffects, 0, false);
    }
}

void ActorModelWidget::SetAllModelDummyEffectActive(bool isOn) {
    for (const auto& handle : m_uiEffectGoList)
        if (!WukGame::UIEffectGo::IsNull(handle)) handle->SetActive(isOn);
}

// Appends to the list and does not clear it; OnModelLoaded empties it beforehand, so decorations
// do not pile up. A SelfEffectID of 0 means the model has none.
void ActorModelWidget::SetDummyEffect(int32_t layer) {
    Engine::SceneObject* model = m_modeObject.get();
    if (!model || !m_modelCfg || m_modelCfg->SelfEffectID == 0) return;
    auto created = CreateFashionKindEffectByEffID(model, m_modelCfg->SelfEffectID, layer, &m_actorDummyPoint);
    if (created) m_uiEffectGoList.insert(m_uiEffectGoList.end(), created->begin(), created->end());
}

void ActorModelWidget::DestroyAllDummyEffects() {
    for (const auto& handle : m_uiEffectGoList)
        if (!WukGame::UIEffectGo::IsNull(handle)) handle->Destroy();
    m_uiEffectGoList.clear();
}

// Tells two kinds of nothing apart: nullopt for a missing parent or when the config answers no row
// list for the id, and an empty list when there are rows but none could be made. Whether a battle
// is on decides which rows the config manager gives.
std::optional<std::vector<std::shared_ptr<WukGame::UIEffectGo>>> CreateFashionKindEffectByEffID(Engine::SceneObject* goParent,
                                                                                               uint32_t effectID, int32_t layer,
                                                                                               GoDummyPoint* goDummyPoint) {
    if (goParent == nullptr) return std::nullopt;
    std::optional<std::vector<const ResDef::FashionKindEffectConfig*>> rows =
        ModelConfigMgr::Instance().GetFashionKindEffectCfg(effectID, BattleSys::Instance().IsInBattle());
    if (!rows) return std::nullopt;
    // Without a lookup from the caller a temporary one serves this call. A lookup that is passed
    // in gets refreshed on goParent, so afterwards it answers for that object.
    GoDummyPoint own;
    GoDummyPoint& dummies = goDummyPoint ? *goDummyPoint : own;
    dummies.Refresh(goParent->transform());
    std::vector<std::shared_ptr<WukGame::UIEffectGo>> created;
    for (const ResDef::FashionKindEffectConfig* row : *rows) {
        if (row == nullptr || std::string(row->Path).empty()) continue;
        const std::string dummy(row->Dummy);
        Engine::Transform* anchor = dummy.empty() ? nullptr : dummies.GetDummyPoint(dummy);
        // A row without a dummy name, or with one the model does not have, still shows: its effect
        // sits on the model's root.
        if (anchor == nullptr) anchor = goParent->transform();
        std::shared_ptr<WukGame::UIEffectGo> effect = WukGame::UIEffectHelper::CreateEffectGo(row->Path, anchor, nullptr, false);
        if (WukGame::UIEffectGo::IsNull(effect)) continue;
        // The table counts scale in sixtieths, so 60 is the effect's own size and 90 gives 1.5.
        const float scale = row->Scale / 60;
        effect->SetLocalScale(Vector3(scale, scale, scale));
        effect->SetLocalPosition(Vector3::zero());
        effect->SetLocalRotation(Engine::Quaternion::identity());
        effect->SetLayer(layer, 0);
        effect->AddUIEffectSortingLayer(row->EffectSortLayer);
        created.push_back(std::move(effect));
    }
    return created;
}

// The text is made at the first show and from then on switched on and off, not destroyed. The flag
// is set first because RefreshDebugHpAndAtk returns at once while it is false.
void ActorModelWidget::SetDebugHpShow(bool show) {
    m_isShowDebugHp = show;
    Engine::Text* text = m_debugHpText.get();
    if (show && !text) {
        Engine::SceneObject* display = m_displayGo.get();
        if (!display) return;
        Engine::SceneObject* go = Engine::SceneObject::Create("DebugHpAtk");
        go->transform()->SetParent(display->transform(), false);
        text = go->AddComponent<Engine::Text>();
        m_debugHpText = text;
    }
    if (!text) return;
    text->sceneObject()->SetActive(show);
    if (show) RefreshDebugHpAndAtk();
}

void ActorModelWidget::SetDebugHpAndAtk(int32_t hp, int32_t atk) {
    if (Engine::Text* text = m_debugHpText.get()) text->SetText("HP:" + std::to_string(hp) + " ATK:" + std::to_string(atk));
}

void ActorModelWidget::RefreshDebugHpAndAtk() {
    if (!m_isShowDebugHp) return;
    GameActor* actor = Actor();
    const BattleCore::ActorData* data = actor && actor->BindEntity ? actor->BindEntity->ActorDataCmpt() : nullptr;
    if (data) SetDebugHpAndAtk(data->HP(), data->AttrData().Atk);
}

Engine::Text* ActorModelWidget::DebugHpText() const { return m_debugHpText.get(); }

// Turns channels of 0 to 255 into the engine's 0 to 1: 255 becomes 1 and 51 becomes 0.2.
Color ActorModelWidget::CovColor(float r, float g, float b, float a) { return Color(r / 255, g / 255, b / 255, a / 255); }

void ActorModelWidget::DestroyAllEffect() {
    DestroyEffect(m_DisplayLongClickEffectID);
    DestroyEffect(m_modelEffectID);
    DestroyAllDummyEffects();
}

// Does nothing outside a running battle or for the sprite kind, and that early return skips the
// birth animation below too. A config without a model effect still reaches the birth animation.
void ActorModelWidget::CreateModelEffect() {
    if (!BattleSys::Instance().IsRunningBattle() || m_modelShowType == kShowTexture) return;
    DestroyEffect(m_modelEffectID);
    Engine::SceneObject* model = m_modeObject.get();
    const uint32_t effectId = m_modelCfg ? static_cast<uint32_t>(m_modelCfg->ModelEffect) : 0;
    const ResDef::CommonEffectConfig* cfg =
        effectId != 0 ? CommonEffectConfigMgr::Instance().GetCommonEffectConfig(effectId) : nullptr;
    if (cfg && model && BattleClientHooks::CreateEffectAttachedEntity) {
        WorldEffectParam param;
        param.path = cfg->EffectPath;
        param.limitType = kLimitBronEffect;
        param.sortLayer = kSortLayerActorTop;
        // The model effect sits where the born effect would.
        param.position = Vector3(m_modelCfg->BronEffectXOffset, 0, m_modelCfg->BronEffectYOffset);
        param.scale = cfg->Scale;
        param.duration = cfg->DurTime;
        param.delayDestroy = cfg->DelayDestroyTime;
        m_modelEffectID = BattleClientHooks::CreateEffectAttachedEntity(model->transform(), param);
    }
    // Has to follow the creation above: DisplayBronEffect hides the model effect by
    // m_modelEffectID until the birth delay has passed.
    DoGridItemBornAnim();
}

// Zooms a newly born hero or grid item in from nothing. It scales the display object and not the
// model, so the size set by SetModeScale is untouched. Births of other types keep the scale they
// have.
void ActorModelWidget::DoGridItemBornAnim() {
    GameActor* actor = Actor();
    Engine::SceneObject* display = m_displayGo.get();
    if (!actor || !display || !actor->BindEntity) return;
    const auto type = actor->BindEntity->ActorType();
    if (type != BattleCore::ActorEntityType::eHero && type != BattleCore::ActorEntityType::eGridItem) return;
    using BattleCore::ActorBornType;
    const ActorBornType born = actor->BindEntity->BornType;
    Engine::Transform* trans = display->transform();
    // Births from an elimination or a skill grow at once, over the configured zoom time.
    if (born == ActorBornType::eEliminateType || born == ActorBornType::eGPSkillType ||
        born == ActorBornType::eGPSkillShuffleType) {
        trans->SetLocalScale(Vector3::zero());
        Engine::Tweens::LocalScale(trans, Vector3::one(), m_match3ZoomInTime).SetEase(Engine::Ease::OutBack);
        DisplayBronEffect(false, 0);
    } else if (born == ActorBornType::ePrevType && BattleSys::Instance().LogicVisual().GetMapInfo()) {
        // Pieces placed beforehand appear one after another, half a second apart: BornIdx 0 waits
        // 0.5 seconds and BornIdx 3 waits 2. The same delay goes to DisplayBronEffect, so sound
        // and effect fall together with the zoom.
        const float delay = static_cast<float>(actor->BindEntity->BornIdx + 1) * 0.5f;
        trans->SetLocalScale(Vector3::zero());
        Engine::Tweens::LocalScale(trans, Vector3::one(), 0.1f).SetDelay(delay).SetEase(Engine::Ease::OutBack);
        DisplayBronEffect(true, delay);
    }
}

// Reads the renderer's current block before the edit, so the properties the edit does not name
// keep their values when the block is set again.
void ActorModelWidget::WriteBlock(Engine::Renderer* renderer, const std::function<void(Engine::MaterialPropertyBlock&)>& edit) {
    if (!renderer) return;
    Engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    edit(block);
    renderer->SetPropertyBlock(block);
}

// Frame animation kind.

void ActorFrameAnimationWidget::OnCreate() {
    // The alpha comes last because it is written through m_modelRenderer, which is found just
    // above. The offset is applied again with the stored m_isUIEntity, as it may have been chosen
    // before the model arrived.
    CreateModelEffect();
    SetModeScale();
    SetEntityUIOffset(m_isUIEntity);
    Engine::SceneObject* model = m_modeObject.get();
    m_modelRenderer = model ? model->GetComponentInChildren<Engine::Renderer>() : nullptr;
    SetAlpha(1);
}

// The vertical offset goes to y in the UI but to z in the world, unlike the skeleton kind, which
// uses y for both.
void ActorFrameAnimationWidget::SetEntityUIOffset(bool isUIEntity) {
    m_isUIEntity = isUIEntity;
    Engine::SceneObject* model = m_modeObject.get();
    if (!model || !m_modelCfg) return;
    if (isUIEntity) {
        m_localPosVector3.x = m_modelCfg->ModelUIHorOffset;
        m_localPosVector3.y = m_modelCfg->ModelUIVerOffset;
    } else {
        m_localPosVector3.x = m_modelCfg->ModelHorOffset;
        m_localPosVector3.z = m_modelCfg->ModelVerOffset;
    }
    model->transform()->SetLocalPosition(m_localPosVector3);
}

void ActorFrameAnimationWidget::SetAlpha(float alpha) {
    WriteBlock(m_modelRenderer.get(), [alpha](Engine::MaterialPropertyBlock& b) { b.SetFloat(kFinalAlpha, alpha); });
}

// Expects colour channels of 0 to 255, while phase goes to the shader as given.
void ActorFrameAnimationWidget::EnableHighLight(Color color, float phase) {
    const Color c(color.r / 255, color.g / 255, color.b / 255, color.a / 255);
    WriteBlock(m_modelRenderer.get(), [c, phase](Engine::MaterialPropertyBlock& b) {
        b.SetFloat(kHightLightOpen, 1);
        b.SetColor(kHighlightColor, c);
        b.SetFloat(kHighlightVal, phase);
    });
}

// Fades the highlight by a share of what is left: at 0.8 a phase of 0.25 gives 0.6, the next one
// 0.45. Below 0.1 nothing is written any more; DisableHighLight is what sets the value to 0.
void ActorFrameAnimationWidget::UpdateHighLight(float phase) {
    WriteBlock(m_modelRenderer.get(), [phase](Engine::MaterialPropertyBlock& b) {
        const float v = b.GetFloat(Engine::Shader::PropertyToID(kHighlightVal));
        if (v >= 0.1f) b.SetFloat(kHighlightVal, v + std::clamp(phase, 0.0f, 1.0f) * (0 - v));
    });
}

void ActorFrameAnimationWidget::DisableHighLight() {
    WriteBlock(m_modelRenderer.get(), [](Engine::MaterialPropertyBlock& b) {
        b.SetFloat(kHightLightOpen, 0);
        b.SetColor(kHighlightColor, Color::white());
        b.SetFloat(kHighlightVal, 0);
    });
}

// Skeleton kind.

void ActorSkeletonModelWidget::OnCreate() {
    Engine::SceneObject* model = m_modeObject.get();
    if (model) {
        if (m_modelCfg && !std::string(m_modelCfg->ModelOutlineColor).empty()) {
            m_outLineColor = UICommonCfg::ParseColor(m_modelCfg->ModelOutlineColor);
        }
        SetEntityUIOffset(m_isUIEntity);
        model->SetName(std::string(ActorHelper::SkeletonModelName));
        m_modelMR = model->GetComponent<Engine::Renderer>();
        if (Engine::Renderer* mr = m_modelMR.get()) {
            // Takes over the renderer's block before anything edits m_block, because Apply later
            // writes m_block back whole.
            mr->GetPropertyBlock(m_block);
            m_canvas = m_isUIEntity ? model->GetComponentInParent<Engine::Canvas>(true) : nullptr;
            Engine::Canvas* canvas = m_canvas.get();
            mr->SetSortingOrder(canvas ? canvas->sortingOrder() : 0);
        }
        SetSkin("default");
        SetModeScale();
        GameActor* actor = Actor();
        // Grid items and models without an entity start without an outline. Init has cleared
        // m_IsEnabledOutLine, so this first request is not taken for a repeat.
        if (m_modelCfg && m_modelCfg->ModelOutlineSize > 0 && actor && actor->BindEntity &&
            actor->BindEntity->ActorType() != BattleCore::ActorEntityType::eGridItem) {
            OnEnableOutLine(true, -1);
        }
    }
    CreateModelEffect();
}

void ActorSkeletonModelWidget::SetEntityUIOffset(bool isUIEntity) {
    m_isUIEntity = isUIEntity;
    Engine::SceneObject* model = m_modeObject.get();
    if (!model || !m_modelCfg) return;
    m_localPosVector3.x = isUIEntity ? m_modelCfg->ModelUIHorOffset : m_modelCfg->ModelHorOffset;
    m_localPosVector3.y = isUIEntity ? m_modelCfg->ModelUIVerOffset : m_modelCfg->ModelVerOffset;
    model->transform()->SetLocalPosition(m_localPosVector3);
}

void ActorSkeletonModelWidget::SetSkin(const std::string& skinName) {
    Engine::SceneObject* model = m_modeObject.get();
    GameActor* actor = Actor();
    if (actor && actor->BindEntity && actor->BindEntity->ActorType() == BattleCore::ActorEntityType::eGridItem) {
        WukGame::DSkeleton::PlayAnimation(model, "idle", false, true);
    }
    WukGame::DSkeleton::SetSkin(model, skinName);
}

// m_block is the widget's running copy of the material properties; the setters change their part
// and push the whole block from here. A property written to the renderer by another way would be
// overwritten by the next push.
void ActorSkeletonModelWidget::Apply() {
    if (Engine::Renderer* mr = m_modelMR.get()) mr->SetPropertyBlock(m_block);
}

// A repeated request returns before touching the renderer. Switch, width and colour are separate
// properties here, so closing changes the switch and leaves the width in place.
void ActorSkeletonModelWidget::OnEnableOutLine(bool open, float) {
    if (open == m_IsEnabledOutLine) return;
    m_IsEnabledOutLine = open;
    m_block.SetFloat(kOutLineOpen, open ? 1.0f : 0.0f);
    m_block.SetFloat(kOutlineWidth, m_modelCfg ? m_modelCfg->ModelOutlineSize : 0);
    m_block.SetColor(kOutlineColor, m_outLineColor);
    Apply();
}

// White means no tint. It is written once to take a tint off and ignored after that: of red,
// white, white, the third call does nothing.
void ActorSkeletonModelWidget::OnSetColor(Color color) {
    const bool white = IsWhite(color);
    if (white && !m_IsEnabledColor) return;
    m_IsEnabledColor = !white;
    m_block.SetColor(kColor, color);
    Apply();
}

void ActorSkeletonModelWidget::SetGray(bool isGray) {
    m_block.SetFloat(kGrayPhase, isGray ? 1.0f : 0.0f);
    Apply();
}

void ActorSkeletonModelWidget::SetAlpha(float alpha) {
    m_block.SetFloat(kFinalAlpha, alpha);
    Apply();
}

void ActorSkeletonModelWidget::EnableHighLight(Color color, float phase) {
    m_block.SetFloat(kHightLightOpen, 1);
    m_block.SetColor(kHighlightColor, Color(color.r / 255, color.g / 255, color.b / 255, color.a / 255));
    m_block.SetFloat(kHighlightVal, phase);
    Apply();
}

// Same fade as in the frame kind, but the current value comes from m_block and not from the
// renderer.
void ActorSkeletonModelWidget::UpdateHighLight(float phase) {
    const float v = m_block.GetFloat(Engine::Shader::PropertyToID(kHighlightVal));
    if (v < 0.1f) return;
    m_block.SetFloat(kHighlightVal, v + std::clamp(phase, 0.0f, 1.0f) * (0 - v));
    Apply();
}

void ActorSkeletonModelWidget::DisableHighLight() {
    m_block.SetFloat(kHighlightVal, 0);
    m_block.SetFloat(kHightLightOpen, 0);
    Apply();
}

// Before the model has loaded there is no renderer, so the layer is remembered and marked as due.
// Inside a UI canvas the canvas's order decides and the layer id is not applied.
void ActorSkeletonModelWidget::RefreshSortingLayer(int32_t sortingLayerID) {
    m_sortingLayerID = sortingLayerID;
    Engine::Renderer* mr = m_modelMR.get();
    if (!mr) {
        m_isNeedRefreshSortingLayer = true;
        return;
    }
    if (Engine::Canvas* canvas = m_isUIEntity ? m_canvas.get() : nullptr) {
        mr->SetSortingOrder(canvas->sortingOrder());
        return;
    }
    mr->SetSortingOrder(0);
    mr->SetSortingLayerID(sortingLayerID);
}

// Called when a model has loaded; it applies the request that came too early, and does nothing if
// there was none.
void ActorSkeletonModelWidget::RefreshSortingLayer() {
    if (!m_isNeedRefreshSortingLayer) return;
    m_isNeedRefreshSortingLayer = false;
    RefreshSortingLayer(m_sortingLayerID);
}

// The effect's id is not kept, so neither Destroy nor a new model cuts it short; it ends by its
// own duration. As a merge effect it shows even when its kind is full.
void ActorSkeletonModelWidget::OnDisplayDestroyEffect(uint32_t effectId, float delayTime) {
    Engine::SceneObject* model = m_modeObject.get();
    if (!model) return;
    const ResDef::CommonEffectConfig* cfg = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(effectId);
    if (cfg) CreateWorldEffect(*cfg, model->transform()->position(), kLimitMergeEffect, delayTime);
}

// Sprite kind.

void ActorSpriteModelWidget::OnCreate() {
    Engine::SceneObject* model = m_modeObject.get();
    if (model) {
        if (m_modelCfg && !std::string(m_modelCfg->ModelOutlineColor).empty()) {
            m_outLineColor = UICommonCfg::ParseColor(m_modelCfg->ModelOutlineColor);
        }
        model->transform()->SetLocalPosition(Vector3::zero());
        Engine::Transform* root = model->transform();
        // The paths are a contract with the sprite template. A missing node leaves its reference
        // null, and the methods below then skip that part.
        Engine::Transform* icon = root->Find("Actor/icon");
        Engine::Transform* composeLv = root->Find("Actor/composeLv");
        Engine::Transform* actorObj = root->Find("Actor");
        ActorObj = actorObj ? actorObj->sceneObject() : nullptr;
        m_spRdrComposeLv = composeLv ? composeLv->sceneObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
        if (icon) {
            m_spriteRenderer = icon->sceneObject()->GetComponent<Engine::SpriteRenderer>();
            if (Engine::SpriteRenderer* sr = m_spriteRenderer.get(); sr && m_modelCfg) {
                WukGame::UISpriteHelper::Instance().SetSprite(sr, m_modelCfg->ImgName);
            }
            // The image scale applies to the icon alone and comes on top of the model scale set on
            // the root: 0.5 under a model scale of 2 shows the icon at 1. A value of 0 counts as
            // 1.
            const float s = m_modelCfg && m_modelCfg->ImgScale != 0 ? m_modelCfg->ImgScale : 1.0f;
            icon->SetLocalScale(Vector3(s, s, s));
        }
        SetModeScale();
    }
    CreateModelEffect();
    SetAlpha(1);
}

Engine::Renderer* ActorSpriteModelWidget::ModelRenderer() const { return m_spriteRenderer.get(); }

// The badge is switched off here as well, because OnEnableOutLine leaves it alone while the
// player's setting hides compose levels. The timer goes too, so no sound follows a widget that has
// ended.
void ActorSpriteModelWidget::OnDestroy() {
    GameTimerMgr::Instance().DestroyTimer(m_cutAudioTimer);
    m_cutAudioTimer = {};
    if (Engine::SpriteRenderer* badge = m_spRdrComposeLv.get()) badge->sceneObject()->SetActive(false);
}

// Draws the outline and lets the compose-level badge follow it. The width itself is written to the
// switch property, with 0 for closed, whereas the skeleton kind writes 1 or 0 and a separate
// width.
void ActorSpriteModelWidget::OnEnableOutLine(bool open, float) {
    Engine::SpriteRenderer* sr = m_spriteRenderer.get();
    if (!sr) return;
    const float width = open && m_modelCfg ? m_modelCfg->ModelOutlineSize : 0.0f;
    const Color color = m_outLineColor;
    WriteBlock(sr, [color, width](Engine::MaterialPropertyBlock& b) {
        b.SetColor(kOutlineColor, color);
        b.SetFloat(kOutLineOpen, width);
    });
    GameActor* actor = Actor();
    Engine::SpriteRenderer* badge = m_spRdrComposeLv.get();
    if (!badge) return;
    // For a dead hero or a missing entity the badge can still go off but not come on, so closing
    // the outline while the widget is being destroyed works without an actor.
    if (!actor || !actor->BindEntity || actor->BindEntity->IsDied()) {
        if (!open) badge->sceneObject()->SetActive(false);
        return;
    }
    // The player's setting hides compose levels in battle: the badge is left as it is.
    if (ActorHooks::CloseBattleHeroComposeLvShow && ActorHooks::CloseBattleHeroComposeLvShow()) return;
    if (actor->BindEntity->ActorType() != BattleCore::ActorEntityType::eHero) return;
    const ResDef::ComposeLvIconConfig* icon = BattleConfigMgr::Instance().GetComposeLvIconCfg(actor->GetActorComposeLv());
    // A level without an icon row leaves the badge as it is.
    if (!icon) return;
    badge->sceneObject()->SetActive(open);
    WukGame::UISpriteHelper::Instance().SetSprite(badge, icon->IconName);
}

// Adds to the present order, so calls accumulate: from 10, adding 5 twice gives 20. To undo one,
// add the negative value.
void ActorSpriteModelWidget::OnAddSortingOrder(int32_t order) {
    if (Engine::SpriteRenderer* sr = m_spriteRenderer.get()) sr->SetSortingOrder(sr->sortingOrder() + order);
}

// The two ways of being born differ: without the cut a hero at the highest compose level gets the
// merge tip, and with it a sound is played after the delay. Births from a shuffle skill get no
// tip, even at the highest level.
void ActorSpriteModelWidget::OnDisplayBronEffect(bool isCut, float delayTime) {
    if (!isCut) {
        GameActor* actor = Actor();
        BattleCore::ActorEntity* entity = actor ? actor->BindEntity : nullptr;
        if (entity == nullptr || entity->BornType == BattleCore::ActorBornType::eGPSkillShuffleType) return;
        const bool maxed = entity->ActorType() == BattleCore::ActorEntityType::eHero &&
                           HeroConfigMgr::Instance().IsMaxComposeLv(static_cast<int32_t>(actor->GetActorComposeLv()));
        if (maxed && ActorHooks::CreateMergeTips) ActorHooks::CreateMergeTips(*actor);
        return;
    }
    // A new birth replaces a sound still waiting, so one is played and not two. The callback
    // captures nothing of the widget.
    GameTimerMgr::Instance().DestroyTimer(m_cutAudioTimer);
    m_cutAudioTimer = GameTimerMgr::Instance().CreateOnceTimer("DISPLAYBRONEFFECT_CUT_AUDIO", delayTime, [] {
        if (ActorHooks::PlayWorldSound) ActorHooks::PlayWorldSound(kSoundCutToAdd, Vector3::zero());
    });
}

}  // namespace KyvGame
