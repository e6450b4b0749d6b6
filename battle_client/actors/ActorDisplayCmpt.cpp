/*
 * Shows an actor's model by building a widget for the configured show type under a DisplayRoot
 * object and passing colour, animation, sorting and outline requests on to it. Awake ties the
 * battle entity's transform to the actor's model transform and subscribes to entity events, whose
 * handlers then move, hide or restyle the picture. The forwarding calls do nothing while there is
 * no widget, as before Init or after StealModelWidget. ActorBuffDamageLink, at the end, loads a
 * link model and stretches it towards a fixed end point.
 */
#include "battle_client/actors/ActorDisplayCmpt.h"

#include "battle/actor/ActorEntity.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle_client/actors/ActorAnimator.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/actors/GameActor.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleClientHooks.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Model.h"
#include "config/schema/Monster.h"
#include "config/schema/Param.h"
#include "core/app/BLogger.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/WukUtil.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Tween.h"
#include "platform/DWukLib.h"
#include "session/player/ActorHelper.h"
#include "startup/resource/DResources.h"

namespace KyvGame {

using BattleCore::ActorEntityType;
using BattleCore::EntityVisualEvent;
using Engine::Vector3;

namespace {

constexpr int32_t kWorldBossLevelType = 3;
constexpr int32_t kSoundBattleHurt = 275;
constexpr uint8_t kMonsterElite = 1;

int AnimParam(std::string_view name) { return Engine::Animator::StringToHash(name); }

}  // namespace

// Turning by 90 degrees about x lays a picture drawn in the xy plane onto the xz plane.
// BuildWidget applies it to the display root of skeleton models.
const Vector3 ActorDisplayCmpt::DEFAULT_EULER{90, 0, 0};

ActorDisplayCmpt::ActorDisplayCmpt() = default;

ActorDisplayCmpt::~ActorDisplayCmpt() = default;

bool ActorDisplayCmpt::NeedBindEntity() const { return m_actor && m_actor->NeedBindEntity(); }

void ActorDisplayCmpt::Awake() {
    GameActor* actor = OwnActor();
    if (actor->NeedBindEntity() && actor->BindEntity) {
        BattleCore::ActorEntity* entity = actor->BindEntity;
        const ActorEntityType type = entity->ActorType();
        // Heroes and grid items take their smoothing time from the parameter table, while other
        // actors get one and a half logic steps: a step of 0.04 would give 0.06.
        const float smooth = type == ActorEntityType::eHero || type == ActorEntityType::eGridItem
                                 ? ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::SwitchItemDurTime)
                                 : BattleCoreUtil::FixedDeltaTime * 1.5f;
        m_binder.Create(entity->transform.get(), smooth, false);
        // The model transform is added before SyncInit so that it is already in the binder when
        // the first sync runs.
        m_binder.AddTrans(actor->ModelTrans());
        m_binder.SyncInit();
        AddEntityEventListener(EntityVisualEvent::BASE_TRANSFROM_CHANGE, &ActorDisplayCmpt::OnTransformChange);
        AddEntityEventListener(EntityVisualEvent::BASE_TRANSFROM_INIT_POS, &ActorDisplayCmpt::OnTransformInitPos);
        AddEntityEventListener(EntityVisualEvent::ACTOR_LEAVE_MAP, &ActorDisplayCmpt::OnLeaveMap);
        AddEntityEventListener(EntityVisualEvent::ACTOR_ARRIVED_POINT, &ActorDisplayCmpt::OnArrivedPoint);
        AddEntityEventListener(EntityVisualEvent::ACTOR_DIE, &ActorDisplayCmpt::OnActorDie);
        AddEntityEventListener(EntityVisualEvent::ACTOR_BATTLE_LV_CHG, &ActorDisplayCmpt::OnBattleLvChange);
        AddEntityEventListener(EntityVisualEvent::LEVEL_HERO_ATTACK, &ActorDisplayCmpt::OnHeroAttack);
        AddEntityEventListener(EntityVisualEvent::LEVEL_WORLDBOSS_ADD_BUFF, &ActorDisplayCmpt::OnWorldBossAddBuff);
        AddEntityEventListener(EntityVisualEvent::ACTOR_AI_CAN_ATTACK_STATE, &ActorDisplayCmpt::OnCanAttackState);
    }
    // Registered outside the entity check, so actors without a battle entity also follow
    // visibility changes.
    AddEventListener(ActorEventType::ActorVisibleChanged, &ActorDisplayCmpt::OnVisibleChanged);
}

void ActorDisplayCmpt::MakeDisplayRoot() {
    // An existing root is kept, so building a model again reuses the same object and whatever
    // hangs under it.
    if (m_displayGo.get()) return;
    Engine::SceneObject* go = Engine::SceneObject::Create("DisplayRoot");
    // Passing false keeps the local values rather than the world pose; position and scale are then
    // reset so that the root sits exactly on its parent.
    if (Engine::Transform* parent = OwnActor()->DisplayRoot()) go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(Vector3::zero());
    go->transform()->SetLocalScale(Vector3::one());
    m_displayGo = go;
}

bool ActorDisplayCmpt::BuildWidget(uint32_t modelId, bool isUIModel, int32_t uiLayer) {
    MakeDisplayRoot();
    const ResDef::ModelConfig* cfg = ModelConfigMgr::Instance().GetModelCfg(modelId);
    if (!cfg) {
        const uint32_t configId = OwnActor() ? OwnActor()->GetActorConfigId() : 0;
        WukGame::BLogger::EditorFatal("找不到{0}的模型配置, Actor: {1}", modelId, configId);
        // The display root stays under the actor's root; the component forgets it.
        m_displayGo = nullptr;
        return false;
    }
    m_modelconfig = cfg;
    if (cfg->ShowType == kShowFrame) {
        auto widget = std::make_unique<ActorFrameAnimationWidget>();
        if (isUIModel) widget->SetEntityUIOffset(true);
        m_modelWidget = std::move(widget);
    } else if (cfg->ShowType == kShowSkeleton) {
        m_displayGo->transform()->SetLocalEulerAngles(DEFAULT_EULER);
        auto widget = std::make_unique<ActorSkeletonModelWidget>();
        if (isUIModel) widget->SetEntityUIOffset(true);
        m_modelWidget = std::move(widget);
    } else {
        m_modelWidget = std::make_unique<ActorSpriteModelWidget>();
    }
    m_modelWidget->Init(this, cfg, m_displayGo.get(), OwnActor(), cfg->ShowType, uiLayer);
    return true;
}

// Battle form of Init: with no entity, or one that has already died, it builds nothing. After the
// widget is built, the elite sign is brought in line with the kind of actor, being shown only for
// monsters whose config marks them as elite.
void ActorDisplayCmpt::Init(uint32_t modelId, uint32_t) {
    GameActor* actor = OwnActor();
    BattleCore::ActorEntity* entity = actor ? actor->BindEntity : nullptr;
    if (!entity || entity->IsDied()) return;
    if (!BuildWidget(modelId, false, 0)) return;
    m_modelWidget->SetGray(false);
    if (entity->ActorType() != ActorEntityType::eMonster) {
        ShowEliteSignGo(false);
        return;
    }
    const ResDef::MonsterCfg* monster = MonsterConfigMgr::Instance().GetMonsterCfg(entity->ActorConfigId());
    if (!monster) return;
    if (monster->MonsterType != kMonsterElite) {
        // The sign may be left over from an earlier Init on this component, so it is hidden rather
        // than assumed absent.
        ShowEliteSignGo(false);
        return;
    }
    // Allocated once and reused by later calls; position, rotation and scale are set again each
    // time because the new model can have another offset.
    if (!m_eliteSignGo.get()) {
        m_eliteSignGo = WukGame::DResources::AllocSceneObject(std::string(ActorEliteSignCmptPath), m_displayGo->transform());
    }
    Engine::SceneObject* sign = m_eliteSignGo.get();
    if (!sign) return;
    const float y = m_modelconfig ? m_modelconfig->EliteSignYOffset : 0;
    // The offset runs along the display root's own y axis. Under a skeleton model's turned root
    // this is the parent's z axis, so an offset of 2 shifts the sign by 2 along z there.
    sign->transform()->SetLocalPosition(Vector3(0, y, 0));
    sign->transform()->SetLocalRotation(Engine::Quaternion::identity());
    sign->transform()->SetLocalScale(Vector3::one());
    ShowEliteSignGo(true);
}

// This form asks for no battle entity, so it can show a model for an actor that has none. It
// leaves the gray state and the elite sign as they are.
void ActorDisplayCmpt::Init(uint32_t uiModelId, bool isUIModel, int32_t uiLayer) { BuildWidget(uiModelId, isUIModel, uiLayer); }

void ActorDisplayCmpt::OnDestroy() {
    // The timer goes first because its callback holds this component. Tweens on the display root
    // are stopped while its transform still exists, and the sign and the widget, which were set up
    // under that root, are released before the root itself.
    GameTimerMgr::Instance().DestroyTimer(m_outLineTimer);
    m_outLineTimer = {};
    if (Engine::SceneObject* display = m_displayGo.get()) Engine::Tweens::KillAll(display->transform());
    if (Engine::SceneObject* sign = m_eliteSignGo.get()) WukUtil::SafeDestroy(sign);
    m_eliteSignGo = nullptr;
    if (m_modelWidget) {
        m_modelWidget->Destroy();
        m_modelWidget.reset();
    }
    if (Engine::SceneObject* display = m_displayGo.get()) WukUtil::SafeDestroy(display);
    m_displayGo = nullptr;
    m_binder.Destroy();
}

void ActorDisplayCmpt::OnTransformChange(int32_t) {
    BattleCore::ActorEntity* entity = OwnActor()->BindEntity;
    // Once the entity has died its movement is no longer followed, so the picture stays at the
    // last synced place.
    if (!BattleCore::ActorEntity::IsNullLike(entity) && !entity->IsDied()) m_binder.Sync();
}

void ActorDisplayCmpt::OnTransformInitPos(int32_t) { m_binder.SyncInit(); }

void ActorDisplayCmpt::OnLeaveMap(int32_t) { OwnActor()->SetHiddenLeaveMap(true); }

void ActorDisplayCmpt::OnArrivedPoint(int32_t) {
    if (!m_modelWidget) return;
    // Remembered for OnActorDie, which skips the death effect for an actor that reached its point.
    m_isActorArrivedPoint = true;
    // A hook that is not set counts as false, so the device vibrates unless a hook says otherwise.
    const bool noVibrate = ActorHooks::CloseHurtVibrate && ActorHooks::CloseHurtVibrate();
    if (!noVibrate) WukGame::DWukLib::NativeVibrate(ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::DurationShockMainCity));
    if (ActorHooks::PlayWorldSound) ActorHooks::PlayWorldSound(kSoundBattleHurt, Vector3::zero());
}

void ActorDisplayCmpt::OnActorDie(int32_t) {
    GameActor* actor = OwnActor();
    BattleCore::ActorEntity* entity = actor->BindEntity;
    // The death effect is limited to world boss levels and to actors that still have a widget and
    // had not arrived. The hero message and the cleanup below run whatever this check gives.
    if (m_modelWidget && BattleCoreSys::Instance().GetCurBattleLevelLogicType() == kWorldBossLevelType &&
        !m_isActorArrivedPoint && entity) {
        if (const ResDef::MonsterCfg* monster = MonsterConfigMgr::Instance().GetMonsterCfg(entity->ActorConfigId())) {
            if (auto* logic = GameEvent::Get<IBattleLogicEvent>()) {
                logic->DisplayActorDieResEff(actor->Position(), ActorHelper::IsBossMonsterActor(monster));
            }
        }
    }
    ShowEliteSignGo(false);
    if (entity && entity->ActorType() == ActorEntityType::eHero) {
        if (auto* logic = GameEvent::Get<IBattleLogicEvent>()) logic->OnHeroDie(entity->ActorID);
    }
    DestroyEnergyEffect();
}

void ActorDisplayCmpt::DestroyEnergyEffect() {
    // Zero means no effect is held. The id is set back to zero below, so a death right after an
    // attack does not end the same effect twice.
    if (m_energyEffectIDCache == 0) return;
    // The charge picture goes at once: a fading end would outlast the death or the attack.
    if (BattleClientHooks::DestroyEffectObject) BattleClientHooks::DestroyEffectObject(m_energyEffectIDCache);
    m_energyEffectIDCache = 0;
}

void ActorDisplayCmpt::OnHeroAttack(int32_t) {
    m_lastHeroAttackTime = GameTime::time;
    DestroyEnergyEffect();
}

// The comparison is strict: with an attack at 10 and a limit of 2, the answer is still false at 12
// and turns true just after. OnHeroAttack restarts this wait on each attack.
bool ActorDisplayCmpt::CanCreateEnergyEffect() const { return GameTime::time - m_lastHeroAttackTime > ATTACK_NO_EFFECT_TIME; }

// Looks up the hero's model for its current compose level and gives it to the widget. A missing
// config row leaves the old model and m_modelconfig in place.
void ActorDisplayCmpt::OnBattleLvChange(int32_t) {
    GameActor* actor = OwnActor();
    const ResDef::HeroCompositeInfoCfg* composite =
        HeroConfigMgr::Instance().GetHeroCompositeCfg(actor->GetActorConfigId(), 1, actor->GetActorComposeLv());
    if (!composite) return;
    const ResDef::ModelConfig* cfg = ModelConfigMgr::Instance().GetModelCfg(composite->HeroModel);
    if (!cfg || !m_modelWidget) return;
    m_modelconfig = cfg;
    // The widget object is kept and only set up again, so its class stays the one BuildWidget
    // chose.
    m_modelWidget->Init(this, cfg, m_displayGo.get(), actor, cfg->ShowType, 0);
}

void ActorDisplayCmpt::OnWorldBossAddBuff(int32_t) {
    BattleCore::ActorEntity* entity = OwnActor()->BindEntity;
    if (!entity || !entity->IsBoss()) return;
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->WorleBossAddBuff();
}

void ActorDisplayCmpt::OnVisibleChanged() {
    // Only the display root is switched, so the actor's own object stays active.
    if (Engine::SceneObject* display = m_displayGo.get()) display->SetActive(OwnActor()->Visible());
}

// Finds or adds the sorting group on first use: on the model object for heroes, on the display
// root for monsters, and none for other types. Whenever the cached group reads null the search
// runs again, and the group found is given the stored order and layer, so values set before it
// existed are not lost.
Engine::SortingGroup* ActorDisplayCmpt::SortingGroup() {
    if (Engine::SortingGroup* group = m_sortingGroup.get()) return group;
    GameActor* actor = OwnActor();
    BattleCore::ActorEntity* entity = actor ? actor->BindEntity : nullptr;
    if (!entity) return nullptr;
    Engine::SceneObject* host = nullptr;
    if (entity->ActorType() == ActorEntityType::eHero) {
        host = m_modelWidget ? m_modelWidget->ModeObject() : nullptr;
    } else if (entity->ActorType() == ActorEntityType::eMonster) {
        host = m_displayGo.get();
    }
    if (!host) return nullptr;
    Engine::SortingGroup* group = host->GetComponent<Engine::SortingGroup>();
    if (!group) group = host->AddComponent<Engine::SortingGroup>();
    m_sortingGroup = group;
    group->sortingOrder = m_sortingOrder;
    group->sortingLayerID = m_sortingLayerID;
    return group;
}

void ActorDisplayCmpt::SetSortingOrder(int order) {
    const bool had = m_sortingGroup.get() != nullptr;
    // The shortcut needs a live group. Without one even an unchanged order goes on, so that
    // SortingGroup gets another chance to create it.
    if (had && order == m_sortingOrder) return;
    m_sortingOrder = order;
    if (Engine::SortingGroup* group = SortingGroup()) group->sortingOrder = order;
}

void ActorDisplayCmpt::SetSortingLayerID(int layerId) {
    const bool had = m_sortingGroup.get() != nullptr;
    if (had && layerId == m_sortingLayerID) return;
    m_sortingLayerID = layerId;
    if (Engine::SortingGroup* group = SortingGroup()) group->sortingLayerID = layerId;
    // The widget is told even when no group could be made, since actors other than heroes and
    // monsters have none.
    if (m_modelWidget) m_modelWidget->RefreshSortingLayer(layerId);
}

// Sends the stored layer to the widget again, which SetSortingLayerID would skip for an unchanged
// layer once a group exists.
void ActorDisplayCmpt::RefreshModelSortingLayer() {
    if (m_modelWidget) m_modelWidget->RefreshSortingLayer(m_sortingLayerID);
}

void ActorDisplayCmpt::ShowEliteSignGo(bool show) {
    if (Engine::SceneObject* sign = m_eliteSignGo.get()) sign->SetActive(show);
}

void ActorDisplayCmpt::DisPlayActorDirectionAnim(int32_t moveDirection) {
    ActorAnimator* animator = OwnActor() ? OwnActor()->Animator() : nullptr;
    if (!m_modelWidget || !animator) return;
    static constexpr std::string_view kNames[] = {"UpMerge", "RightMerge", "DownMerge", "LeftMerge"};
    if (moveDirection < 1 || moveDirection > 4) return;
    // Directions count from 1 while the table counts from 0, so 3 picks DownMerge. Only this one
    // bool is raised; CloseActorDirectionAnim lowers all four.
    animator->SetBool(AnimParam(kNames[moveDirection - 1]), true);
}

void ActorDisplayCmpt::CloseActorDirectionAnim() {
    ActorAnimator* animator = OwnActor() ? OwnActor()->Animator() : nullptr;
    if (!m_modelWidget || !animator) return;
    for (std::string_view name : {"UpMerge", "RightMerge", "DownMerge", "LeftMerge"}) animator->SetBool(AnimParam(name), false);
}

// Skeleton models play through the widget, whose result is returned. Frame models go through the
// actor's animator, which takes only the name, so loop, forceReplay and rate have no effect there
// and the result is 0.
float ActorDisplayCmpt::UpdateDisplaySkeletonAnim(const std::string& animName, bool loop, bool forceReplay, float rate) {
    if (!m_modelconfig || !m_modelWidget || !m_modelWidget->ModeObject()) return 0;
    if (m_modelconfig->ShowType == kShowSkeleton) return m_modelWidget->UpdateDisplaySkeletonAnim(animName, loop, forceReplay, rate);
    if (m_modelconfig->ShowType == kShowFrame) {
        if (ActorAnimator* animator = OwnActor()->Animator()) animator->PlayAnim(animName);
    }
    return 0;
}

void ActorDisplayCmpt::StopAnim() {
    // Only skeleton models can be paused this way; for the other show types both this and
    // ResumeAnim do nothing.
    if (m_modelconfig && m_modelconfig->ShowType == kShowSkeleton && m_modelWidget && m_modelWidget->ModeObject()) m_modelWidget->StopAnim();
}

void ActorDisplayCmpt::ResumeAnim() {
    if (m_modelconfig && m_modelconfig->ShowType == kShowSkeleton && m_modelWidget && m_modelWidget->ModeObject()) m_modelWidget->ResumeAnim();
}

void ActorDisplayCmpt::SetModelColor(Engine::Color color) {
    if (m_modelWidget) m_modelWidget->SetColor(color);
}

void ActorDisplayCmpt::SetGray(bool gray) {
    if (m_modelWidget) m_modelWidget->SetGray(gray);
}

void ActorDisplayCmpt::SetAlpha(float alpha) {
    if (m_modelWidget) m_modelWidget->SetAlpha(alpha);
}

void ActorDisplayCmpt::EnableHighLight(Engine::Color color, float value) {
    if (m_modelWidget) m_modelWidget->EnableHighLight(color, value);
}

void ActorDisplayCmpt::UpdateHighLight(float time) {
    if (m_modelWidget) m_modelWidget->UpdateHighLight(time);
}

void ActorDisplayCmpt::DisableHighLight() {
    if (m_modelWidget) m_modelWidget->DisableHighLight();
}

void ActorDisplayCmpt::EnableOutLine(bool on, float seconds) {
    if (!m_modelWidget) return;
    m_modelWidget->EnableOutLine(on, seconds);
    // At most one timer runs at a time, and one already running is not restarted. Switching on for
    // 3 seconds at time 0 and again at time 2 leaves its end at time 3.
    if (!on || !GameTimer::IsNull(m_outLineTimer)) return;
    m_outLineTimer = GameTimerMgr::Instance().CreateOnceTimer("ActorOutlineTimer", seconds, [this] {
        if (m_modelWidget) m_modelWidget->EnableOutLine(false, -1);
        // Clearing the handle lets the next EnableOutLine create a new timer.
        m_outLineTimer = {};
    });
}

// The caller takes ownership, and OnDestroy will then no longer call Destroy on that widget. The
// display root stays with this component and is still destroyed with it.
std::unique_ptr<ActorModelWidget> ActorDisplayCmpt::StealModelWidget() { return std::move(m_modelWidget); }

void ActorDisplayCmpt::RefreshGMHpShow() {
    // With no hook set the hit points stay hidden.
    if (m_modelWidget) m_modelWidget->SetDebugHpShow(ActorHooks::ShowMonsterHp && ActorHooks::ShowMonsterHp());
}

void ActorBuffDamageLink::Init(const BattleCore::TSVector& endPoint, Engine::Transform* root) {
    // Drops the link or the load left from an earlier Init, so that one object holds at most one
    // link.
    Destroy();
    // Converted before the load starts and captured by value, because the callback may run after
    // the endPoint reference has gone.
    const Vector3 end = BattleCoreUtil::TsToVec(endPoint);
    // The load answers only while its operation stands: Destroy (or this link going away) cancels it.
    WukGame::DResources::AllocSceneObjectAsync(
        "Model/ActorBuffDamageLink",
        [this, end](Engine::SceneObject* go) {
            if (!go) return;
            m_go = go;
            const Vector3 dir = end - go->transform()->position();
            // A link that starts exactly at its end point has no direction to look along, so its
            // rotation is left alone.
            if (dir.sqrMagnitude() > 0) go->transform()->SetRotation(Engine::Quaternion::LookRotation(dir));
            // Only z is stretched, by a fifth of the distance: 10 units give a scale of 2, and 5
            // units give 1.
            go->transform()->SetLocalScale(Vector3(1, 1, dir.magnitude() * 0.2f));
        },
        root, true, &m_loadModelOper);
}

// Covers both stages of a link: an object that has arrived is destroyed, and a load still under
// way is cancelled.
void ActorBuffDamageLink::Destroy() {
    if (Engine::SceneObject* go = m_go.get()) WukUtil::SafeDestroy(go);
    m_go = nullptr;
    m_loadModelOper.Cancel();
}

}  // namespace KyvGame
