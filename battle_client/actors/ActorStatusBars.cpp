/*
 * Draws what floats around an actor: the hero's health, shield and reload bar, the one-off heal,
 * shield and reload effects, and a health bar that can stand for several layers of health. The
 * bars poll the entity's data in LateUpdate and write it to widgets looked up by path, while the
 * effects react to entity events. The hero's bar loads asynchronously and stays idle until it has
 * arrived; the other bar is loaded in Awake and shown in Start. Widgets may be missing, so they
 * are tested before use.
 */
#include "battle_client/actors/ActorStatusBars.h"

#include <string>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/GameActor.h"
#include "battle_client/actors/PresentationStatics.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleClientHooks.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Model.h"
#include "config/schema/Monster.h"
#include "config/schema/Param.h"
#include "core/app/GameTime.h"
#include "core/services/DEngineUtil.h"
#include "core/util/WukUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/resource/DResources.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

using BattleCore::ActorStateID;
using BattleCore::EntityVisualEvent;
using Engine::Vector2;
using Engine::Vector3;

namespace {

template <class T>
T* ChildComponent(Engine::SceneObject* root, std::string_view path) {
    return root ? UIWindowBase::FindChildComponent<T>(root->transform(), path) : nullptr;
}

Engine::SceneObject* ChildObject(Engine::SceneObject* root, std::string_view path) {
    Engine::Transform* t = root ? UIWindowBase::FindChild(root->transform(), path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

// Gives 0 for a missing image, so a bar without that part computes with zero widths and draws
// nothing.
float Width(Engine::Image* img) {
    auto* rect = img ? dynamic_cast<Engine::RectTransform*>(img->transform()) : nullptr;
    return rect ? rect->sizeDelta().x : 0;
}

void SetWidth(Engine::Image* img, float width) {
    auto* rect = img ? dynamic_cast<Engine::RectTransform*>(img->transform()) : nullptr;
    // Only the width changes; the height is read back and kept.
    if (rect) rect->SetSizeDelta(Vector2(width, rect->sizeDelta().y));
}

Engine::Transform* UiCanvasTransform() {
    UIManager* mgr = UISys::Mgr();
    Engine::Canvas* canvas = mgr ? mgr->RootCanvas() : nullptr;
    return canvas ? canvas->transform() : nullptr;
}

uint64_t CreateActorEffect(const std::string& path, Vector3 pos, float duration) {
    // 0 means no effect was made, whether for want of a path or of a hook. DestroyBarEffect skips
    // that id, so callers can store the result unchecked.
    if (path.empty() || !BattleClientHooks::CreateWorldPosEffect) return 0;
    WorldEffectParam param;
    param.path = path;
    param.position = pos;
    param.duration = duration;
    return BattleClientHooks::CreateWorldPosEffect(param);
}

void DestroyBarEffect(uint64_t id) {
    if (id != 0 && BattleClientHooks::DestroyEffect) BattleClientHooks::DestroyEffect(id, false);
}

}  // namespace

float HpRatio(int32_t hp, int32_t maxHp) {
    // Without a maximum there is nothing to fill.
    return maxHp == 0 ? 0.0f : static_cast<float>(hp) / static_cast<float>(maxHp);
}

Engine::Color HpRatioColor(float ratio) {
    // The limits belong to the upper band: 30 of 120 is exactly 0.25 and gets the medium colour,
    // 60 of 120 the high one.
    if (ratio < 0.25f) return ActorHeroStatusBar::m_hpLowColor;
    if (ratio < 0.5f) return ActorHeroStatusBar::m_hpMediumColor;
    return ActorHeroStatusBar::m_hpHighColor;
}

void ActorHeroStatusBar::Awake() {
    // Taken before the request and compared in the callback, so a load overtaken by OnDestroy or
    // by a later Awake can be told apart.
    const uint32_t loadId = ++m_loadId;
    WukGame::DResources::AllocSceneObjectAsync(
        HeroStatusBarPath,
        [this, loadId, alive = std::weak_ptr<const char>(OwnActor()->AliveToken())](Engine::SceneObject* go) {
            if (!go) return;
            // The token must be tested first: once the actor is gone, reading m_loadId through
            // this would touch freed memory. A rejected bar is destroyed here because nothing else
            // holds it.
            if (alive.expired() || loadId != m_loadId || m_destroy) {
                WukUtil::SafeDestroy(go);
                return;
            }
            OnBarLoaded(go);
        },
        UiCanvasTransform(), true, nullptr);
    // Updates may begin before the bar has loaded; LateUpdate returns early until isInit is set.
    RequestLoopLateUpdate();
}

void ActorHeroStatusBar::OnBarLoaded(Engine::SceneObject* go) {
    // Stored before the early return below, so OnDestroy can release the bar even when the configs
    // are missing.
    m_bar = go;
    UIBindingMisses::Own("ActorHeroStatusBar", go->transform());
    GameActor* actor = OwnActor();
    // Placed once over the hero; it does not follow.
    go->transform()->SetPosition(UISys::ConvertToUISpace(actor->Position()));
    const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(actor->GetActorConfigId());
    const ResDef::ModelConfig* model = hero ? ModelConfigMgr::Instance().GetModelCfg(hero->ModelID) : nullptr;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform()); rect && model) {
        const Vector2 p = rect->anchoredPosition();
        // Has to follow SetPosition, which would otherwise overwrite the added height.
        rect->SetAnchoredPosition(Vector2(p.x, p.y + model->HpBarHeight));
    }
    go->transform()->SetLocalScale(Vector3::one());
    // Without both configs isInit stays false and LateUpdate leaves this bar alone.
    if (!hero || !model) return;
    m_goHpBg = ChildObject(go, "m_goHpBg");
    m_imgHp = ChildComponent<Engine::Image>(go, "m_goHpBg/m_imgHp");
    m_imgShield = ChildComponent<Engine::Image>(go, "m_goHpBg/m_imgShield");
    m_textDie = ChildObject(go, "m_goHpBg/m_textDie");
    m_goReloadBg = ChildObject(go, "m_goReloadBg");
    m_imgReload = ChildComponent<Engine::Image>(go, "m_goReloadBg/m_imgReload");
    // The full widths are read once, before LateUpdate shrinks the images; later widths are
    // fractions of these and not of the current size.
    m_hpWidth = Width(m_imgHp.get());
    m_shieldWidth = Width(m_imgShield.get());
    SetHp(false);
    SetReload(false);
    isInit = true;
}

void ActorHeroStatusBar::SetHp(bool showHp) {
    if (Engine::SceneObject* bg = m_goHpBg.get()) bg->SetActive(showHp);
}

void ActorHeroStatusBar::SetReload(bool showReload) {
    if (Engine::SceneObject* bg = m_goReloadBg.get()) bg->SetActive(showReload);
}

void ActorHeroStatusBar::LateUpdate() {
    if (!isInit) return;
    BattleCore::ActorEntity* entity = OwnActor()->BindEntity;
    BattleCore::ActorData* data = entity ? entity->ActorDataCmpt() : nullptr;
    if (!data) return;
    const int32_t hp = data->HP();
    const int32_t maxHp = data->MaxHp();
    const int32_t shield = data->Shield();
    const bool alive = !entity->IsDied();
    // Hidden for a living hero at full health with no shield, and for a dead one with no shield. A
    // shield of 1 or more shows the bar in either case.
    const bool show = shield >= 1 || (hp < maxHp && alive);
    SetHp(show);
    if (show) {
        const float ratio = HpRatio(hp, maxHp);
        if (Engine::Image* img = m_imgHp.get()) {
            img->SetColor(HpRatioColor(ratio));
            SetWidth(img, ratio * m_hpWidth);
        }
        const float proportion = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::MaxShieldProportion);
        // The shield value that fills its bar. With a proportion of 0.5 and a maximum health of
        // 200 it is 100, so a shield of 25 draws a quarter of m_shieldWidth; a result of 0 gives
        // no width instead of a division by zero.
        const float shieldMax = proportion * static_cast<float>(maxHp);
        SetWidth(m_imgShield.get(), shieldMax == 0 ? 0.0f : static_cast<float>(shield) / shieldMax * m_shieldWidth);
        if (Engine::SceneObject* die = m_textDie.get()) die->SetActive(hp < 1);
    }
    // The cast gives null for an entity that is not a hero, which simply keeps the reload bar
    // hidden.
    auto* hero = dynamic_cast<BattleCore::HeroEntity*>(entity);
    const bool reload = hero && hero->IsReload() && alive;
    SetReload(reload);
    if (reload) {
        if (Engine::Image* img = m_imgReload.get()) {
            const float reloadTime = hero->ReloadTime();
            // Measured in battle time, the clock StartReloadTime is compared with. Started at 12.0
            // with a reload time of 2.0, the bar is a quarter full at 12.5; a reload time of 0
            // shows it full.
            const float t = BattleCoreSys::Instance().GetBattleTime() - hero->StartReloadTime();
            img->SetFillAmount(reloadTime == 0 ? 1.0f : t / reloadTime);
        }
    }
}

void ActorHeroStatusBar::OnDestroy() {
    isInit = false;
    // Makes a load still under way fail the id check in Awake's callback, which then destroys the
    // object it receives.
    ++m_loadId;
    if (Engine::SceneObject* bar = m_bar.get()) WukUtil::SafeDestroy(bar);
    m_bar = nullptr;
    GameTimerMgr::Instance().DestroyTimer(m_lateUpdateTimer);
    m_lateUpdateTimer = {};
}

void ActorNormalEffectDisplayCmpt::Awake() {
    AddEntityEventListener(EntityVisualEvent::ACTOR_HP_CHANGE, &ActorNormalEffectDisplayCmpt::OnActorHpChange);
    AddEntityEventListener(EntityVisualEvent::ACTOR_SHIELD_CHANGE, &ActorNormalEffectDisplayCmpt::OnActorShieldChange);
    AddEntityEventListener(EntityVisualEvent::ACTOR_STATE_CHANGE, &ActorNormalEffectDisplayCmpt::OnActorStateChange);
}

void ActorNormalEffectDisplayCmpt::OnDestroy() {
    // Ends the heal and shield effects recorded so far along with the actor; the list is cleared
    // so that a second call finds nothing to destroy.
    for (uint64_t id : m_effectIdList) DestroyBarEffect(id);
    m_effectIdList.clear();
    DestroyBarEffect(m_reloadEffectId);
    m_reloadEffectId = 0;
}

void ActorNormalEffectDisplayCmpt::OnActorStateChange(int32_t) {
    GameActor* actor = OwnActor();
    const ResDef::ModelConfig* cfg = actor->Display() ? actor->Display()->BodyModelConfig() : nullptr;
    if (!cfg || !actor->BindEntity) return;
    // The reload effect starts with this state and is removed by a change to another one. The 20
    // passed as its duration is an upper bound for a reload that is not left earlier.
    if (actor->BindEntity->CurrState() == ActorStateID::Reload) {
        // A world position taken now; the effect is given no actor to follow.
        const Vector3 pos = actor->Position() + Vector3(0, 0, cfg->ActorReloadEffectOffsetZ);
        m_reloadEffectId = CreateActorEffect(cfg->ActorReloadEffectPath, pos, 20);
    } else {
        DestroyBarEffect(m_reloadEffectId);
        m_reloadEffectId = 0;
    }
}

void ActorNormalEffectDisplayCmpt::OnActorHpChange(int32_t eventId) { ShowChangeEffect(eventId, false); }

void ActorNormalEffectDisplayCmpt::OnActorShieldChange(int32_t eventId) { ShowChangeEffect(eventId, true); }

void ActorNormalEffectDisplayCmpt::ShowChangeEffect(int32_t eventId, bool shield) {
    GameActor* actor = OwnActor();
    if (!actor->BindEntity) return;
    auto* data = dynamic_cast<const BattleCore::HpShieldChangeData*>(actor->BindEntity->EventParam().GetCurrentParam(eventId));
    if (!data) return;
    // Gains show and losses do not: 5 passes, -5 fails, and 0 passes only when the event sets
    // ZeroCanShowEff.
    const bool show = data->ChangeValue >= 1 || (data->ChangeValue >= 0 && data->ZeroCanShowEff);
    if (!show) return;
    const ResDef::ModelConfig* cfg = actor->Display() ? actor->Display()->BodyModelConfig() : nullptr;
    if (!cfg) return;
    const std::string path = shield ? cfg->ActorAddShieldEffectPath : cfg->ActorAddHpEffectPath;
    // Tested before the spacing, so a model without this effect does not use up the wait of the
    // other kind.
    if (path.empty()) return;
    // Heal and shield effects share one spacing.
    if (GameTime::time - m_effectTriggerTime < kEffectSpacing) return;
    const float offset = shield ? cfg->ActorAddShieldEffectOffsetZ : cfg->ActorAddHpEffectOffsetZ;
    const uint64_t id = CreateActorEffect(path, actor->Position() + Vector3(0, 0, offset), 3);
    // Set even when no effect was created, so a failed attempt also starts the spacing.
    m_effectTriggerTime = GameTime::time;
    if (id != 0) m_effectIdList.push_back(id);
}

// Returns a colour whose index differs from m_lastHpIndex, so that neighbouring health layers can
// be told apart.
Engine::Color MultifyHpBarData::GetRandomColor() {
    int32_t index = WukGame::DEngineUtil::RandomRangeInt(0, 7);
    // Seven colours, so a differing draw comes soon; the bound only guards a broken generator.
    for (int tries = 0; index == m_lastHpIndex && tries < 64; ++tries) index = WukGame::DEngineUtil::RandomRangeInt(0, 7);
    // Reached with an equal index only after 64 failed tries; the next colour is then taken, with
    // 6 wrapping round to 0.
    if (index == m_lastHpIndex) index = (index + 1) % 7;
    m_lastHpIndex = index;
    return m_colors[static_cast<size_t>(index)];
}

// Finds or creates the parent shared by these bars: first the cached one, then the UI manager's,
// then a new object that is stored in both places so later calls find it. Null when that object
// cannot be created.
Engine::Transform* HpBar::HpBarRoot() {
    PresentationStatics& s = PresentationStatics::Get();
    if (Engine::Transform* root = s.m_hpBarRoot.get()) return root;
    UIManager* mgr = UISys::Mgr();
    if (mgr && mgr->HpRootTransform.get()) {
        s.m_hpBarRoot = mgr->HpRootTransform.get();
        return s.m_hpBarRoot.get();
    }
    Engine::SceneObject* go = WukGame::DResources::AllocSceneObject(HpBarRootPath, UiCanvasTransform());
    if (!go) return nullptr;
    UIBindingMisses::Own("HpBarRoot", go->transform());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform())) rect->SetAnchoredPosition(Vector2(0, 0));
    go->transform()->SetLocalScale(Vector3::one());
    s.m_hpBarRoot = go->transform();
    if (mgr) mgr->HpRootTransform = go->transform();
    return go->transform();
}

void HpBar::Awake() {
    BattleCore::ActorEntity* entity = OwnActor()->BindEntity;
    if (!entity) return;
    // Only monsters take their height from the config; other actors keep the value m_HpBarHeight
    // already has.
    if (entity->ActorType() == BattleCore::ActorEntityType::eMonster) {
        if (const ResDef::MonsterCfg* cfg = MonsterConfigMgr::Instance().GetMonsterCfg(entity->ActorConfigId())) {
            m_HpBarHeight = cfg->HpHeight;
        }
    }
    BattleCore::ActorData* data = entity->ActorDataCmpt();
    // More than one layer turns on the counter text and the second image; with exactly one, both
    // stay hidden.
    m_multityHpCount = data && data->AttrData().HpCount > 1;
    Engine::SceneObject* bar = WukGame::DResources::AllocSceneObject(BossHpBarPath, HpBarRoot());
    m_goHpBar = bar;
    if (bar) {
        UIBindingMisses::Own("BossHpBar", bar->transform());
        bar->transform()->SetLocalScale(Vector3::one());
        bar->transform()->SetLocalPosition(Vector3::zero());
        m_HpSlider = ChildComponent<Engine::Slider>(bar, "BossHpSlider");
        m_textHpCount = ChildComponent<Engine::Text>(bar, "m_textHpCount");
        m_imgHp = ChildComponent<Engine::Image>(bar, "BossHpSlider/Fill Area/m_imgHp");
        m_imgHpBg = ChildComponent<Engine::Image>(bar, "BossHpSlider/m_imgHpBack");
    }
    AddEntityEventListener(EntityVisualEvent::ACTOR_STATE_CHANGE, &HpBar::OnActorStateChange);
    RequestLoopLateUpdate();
    // Kept hidden until Start has set scale and range. m_goHpBarVisible must follow each SetActive
    // on the bar, because RefreshVisible compares against it.
    if (bar) bar->SetActive(false);
    m_goHpBarVisible = false;
    if (!m_multityHpCount) {
        if (Engine::Image* bg = m_imgHpBg.get()) bg->sceneObject()->SetActive(false);
    } else {
        // The colour data is prepared before OnInitMultifyHp takes the first colours from it.
        m_multifyHpBarData.Init();
        OnInitMultifyHp(m_imgHp.get(), m_imgHpBg.get());
    }
}

void HpBar::Start() {
    Engine::SceneObject* bar = m_goHpBar.get();
    BattleCore::ActorEntity* entity = OwnActor()->BindEntity;
    if (!bar || !entity) return;
    if (Engine::Text* text = m_textHpCount.get()) text->sceneObject()->SetActive(m_multityHpCount);
    bar->SetActive(true);
    m_goHpBarVisible = true;
    const float s = BattleCoreUtil::TsToVec(entity->transform->Scale()).x;
    // The entity's x scale is used for all three axes, so the bar grows evenly.
    bar->transform()->SetLocalScale(Vector3(s, s, s));
    if (Engine::Slider* slider = m_HpSlider.get(); slider && entity->ActorDataCmpt()) {
        // The range is set before UpdateHp writes the first value into the slider.
        slider->SetMaxValue(static_cast<float>(entity->ActorDataCmpt()->AttrData().MaxHP));
    }
    UpdateHp();
}

void HpBar::LateUpdate() { UpdateHp(); }

void HpBar::UpdateHp() {
    Engine::SceneObject* bar = m_goHpBar.get();
    BattleCore::ActorEntity* entity = OwnActor() ? OwnActor()->BindEntity : nullptr;
    BattleCore::ActorData* data = entity ? entity->ActorDataCmpt() : nullptr;
    if (!bar || !data) return;
    // Computed anew on each update, so the bar follows the actor. A height of 4 and an offset of
    // 0.5 lift it by 2.5 along z.
    const Vector3 pos = OwnActor()->Position() + Vector3(0, 0, m_HpBarHeight * 0.5f + m_posOffset);
    bar->transform()->SetPosition(UISys::ConvertToUISpace(pos));
    if (m_multityHpCount) UpdateMultifyHp();
    UpdateSingleUp();
}

void HpBar::UpdateMultifyHp() {
    BattleCore::ActorEntity* entity = OwnActor() ? OwnActor()->BindEntity : nullptr;
    BattleCore::ActorData* data = entity ? entity->ActorDataCmpt() : nullptr;
    // Acts only when the layer count differs from the stored one. Losing two layers between
    // updates is therefore handled as a single change, with the text showing the final count.
    if (!data || data->HpCount() == m_multifyHpBarData.GetCurHpCount()) return;
    ChangeMultifyHpCount(m_imgHp.get(), m_imgHpBg.get());
    m_multifyHpBarData.SetCurHpCount(data->HpCount());
}

void HpBar::UpdateSingleUp() {
    BattleCore::ActorEntity* entity = OwnActor() ? OwnActor()->BindEntity : nullptr;
    BattleCore::ActorData* data = entity ? entity->ActorDataCmpt() : nullptr;
    // The slider is written only when the health differs from the last value shown.
    if (!data || data->HP() == m_LastHp) return;
    m_LastHp = data->HP();
    if (Engine::Slider* slider = m_HpSlider.get()) slider->SetValue(static_cast<float>(m_LastHp));
}

void HpBar::OnInitMultifyHp(Engine::Image* hpImg, Engine::Image* bgHpImg) {
    Engine::Text* text = m_textHpCount.get();
    BattleCore::ActorEntity* entity = OwnActor()->BindEntity;
    // The counter text is required: without it neither the colours nor the stored count are set.
    if (!text || !entity || !entity->ActorDataCmpt()) return;
    if (hpImg) hpImg->SetColor(m_multifyHpBarData.GetInitColor());
    if (bgHpImg) bgHpImg->SetColor(m_multifyHpBarData.GetRandomColor());
    const int32_t count = entity->ActorDataCmpt()->HpCount();
    text->SetText("X" + std::to_string(count));
    // Storing the starting count keeps the first update from taking it for a lost layer and
    // shifting the colours.
    m_multifyHpBarData.SetCurHpCount(count);
}

void HpBar::ChangeMultifyHpCount(Engine::Image* hpImg, Engine::Image* bgHpImg) {
    Engine::Text* text = m_textHpCount.get();
    BattleCore::ActorEntity* entity = OwnActor()->BindEntity;
    if (!text || !entity || !entity->ActorDataCmpt()) return;
    Engine::Image* fill = hpImg;
    Engine::Image* bg = bgHpImg;
    // The bar below becomes the one being emptied.
    if (fill && bg) fill->SetColor(bg->color());
    const int32_t count = entity->ActorDataCmpt()->HpCount();
    // From 3 to 2 layers the text reads X2 and the background gets a new colour. At 1 it reads X1
    // and the background is hidden, as no layer is left below; at 0 the text is empty.
    text->SetText(count < 1 ? std::string() : "X" + std::to_string(count));
    if (count > 1) {
        if (bg) bg->SetColor(m_multifyHpBarData.GetRandomColor());
    } else if (bg) {
        bg->sceneObject()->SetActive(false);
    }
}

void HpBar::OnActorStateChange(int32_t) {
    BattleCore::ActorEntity* entity = OwnActor()->BindEntity;
    // Other state changes are ignored, so this handler touches the visibility only when the actor
    // enters Die.
    if (entity && entity->CurrState() == ActorStateID::Die) RefreshVisible();
}

void HpBar::RefreshVisible() {
    BattleCore::ActorEntity* entity = OwnActor()->BindEntity;
    const bool visible = !BattleCore::ActorEntity::IsNullLike(entity) && !entity->IsDied();
    // Avoids switching the object when nothing changed; this relies on m_goHpBarVisible matching
    // the bar's real state.
    if (visible == m_goHpBarVisible) return;
    m_goHpBarVisible = visible;
    if (Engine::SceneObject* bar = m_goHpBar.get()) bar->SetActive(visible);
}

void HpBar::OnDestroy() {
    // Only this actor's bar goes; the parent from HpBarRoot is shared and stays for the others.
    if (Engine::SceneObject* bar = m_goHpBar.get()) WukUtil::SafeDestroy(bar);
    m_goHpBar = nullptr;
}

}  // namespace KyvGame
