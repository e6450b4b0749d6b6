/*
 * Runs the battle HUD: clock and progress, hero cards with portraits and skill slots, drop
 * counter, wave and boss banners, and the touch panel that aims the captain. BattleMainUI builds
 * its child widgets in OnCreate and then reacts to battle events, while timers and updates read
 * the current state from BattleSys and BattleCoreSys. Pointer-down and drag record the aim in
 * m_touchEventData, and OnFixedUpdate spends it on a drop under the finger first and on an attack
 * second. The banners use their timers as "already showing" flags, so hiding a banner must also
 * reset its timer. Delayed callbacks that use the HUD hold its liveness token and do nothing once
 * it has expired.
 */
#include "features/battle/BattleMainUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/BattleInput.h"
#include "battle_client/actors/GameActor.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/effects/DropItems.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/scene/MapMask.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "battle_client/scene/CameraMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Item.h"
#include "config/schema/WorldBoss.h"
#include "config/schema/Model.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "config/mgr/WorldBossConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/Hero.h"
#include "config/schema/Map.h"
#include "config/schema/PlayerLevel.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/GameEvent.h"
#include "core/app/GameTime.h"
#include "core/util/TimeUtil.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Template.h"
#include "engine/media/Camera.h"
#include "engine/media/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Tween.h"
#include "features/battle/BattleBossWidgets.h"
#include "features/battle/BattleHeroReliveUi.h"
#include "features/battle/BattleInfoPopups.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleSmallWidgets.h"
#include "features/battle/BattleUsePropUI.h"
#include "features/battle/BattleUiUtil.h"
#include "features/battle/BattleViewHooks.h"
#include "features/battle/DropItemsCtrl.h"
#include "features/battle/FloatingTipsCtrl.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "session/player/PrivilegeDataMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

using BattleUi::SetText;
using BattleUi::Txt;

namespace {

// These two are the values of waveType that OnMonsterWave acts on; a wave of another type shows no
// banner.
constexpr int32_t kWaveNormal = 1;
constexpr int32_t kWaveBossPre = 3;
constexpr int32_t kSoundBossComing = 416;
constexpr int32_t kBgmBattleStart = 4;
constexpr int32_t kBgmBattle = 3;
constexpr const char* kSkipQuickBattle = "QuickBattle";

// Searches the current hero list on each call, so an id that is no longer on the field gives
// nullptr. Null entries in the list are skipped.
BattleCore::HeroEntity* FindHero(uint32_t actorId) {
    for (BattleCore::HeroEntity* hero : BattleHeroEntities())
        if (hero && hero->ActorID == actorId) return hero;
    return nullptr;
}

}  // namespace

// When the hook is set it is the sole source, even if it returns nothing; the battle player is
// asked only without it. An actor that is not a hero becomes a nullptr entry through the
// dynamic_cast, so callers must check each entry, and the size of the list counts those entries
// too.
std::vector<BattleCore::HeroEntity*> BattleHeroEntities() {
    std::vector<BattleCore::HeroEntity*> heroes;
    if (BattleClientHooks::HeroActorEntities) {
        for (BattleCore::ActorEntity* actor : BattleClientHooks::HeroActorEntities())
            heroes.push_back(dynamic_cast<BattleCore::HeroEntity*>(actor));
        return heroes;
    }
    if (BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer()) heroes = player->GetHeroList();
    return heroes;
}

// ---- touch panel

// ---- reload markers

std::unique_ptr<ReloadTips> ReloadTips::CreateReloadTips(Engine::SceneObject* tmpl, Engine::Transform* parent) {
    // A missing template or a failed copy yields nullptr, and AddReloadTip then adds nothing to
    // its list.
    if (tmpl == nullptr) return nullptr;
    auto tip = std::make_unique<ReloadTips>();
    tip->m_go = Engine::Instantiate(tmpl, parent, false);
    if (!tip->m_go) return nullptr;
    // The template itself is kept inactive by the panel's OnCreate, so the copy has to be switched
    // on here.
    tip->m_go->SetActive(true);
    tip->m_startTime = GameTime::time;
    return tip;
}

// Owning the scene object here means that erasing a marker from the panel's list, or clearing the
// list, also takes it off the screen. Destroy empties the handle, so calling it earlier by hand
// does no harm.
ReloadTips::~ReloadTips() { Destroy(); }

Engine::Vector3 ReloadTips::Position() const { return m_go ? m_go->transform()->position() : Engine::Vector3{}; }

void ReloadTips::SetPosition(const Engine::Vector3& pos) {
    if (!m_go) return;
    m_go->transform()->SetPosition(pos);
    // The marker drifts towards a point 1.5 units above where it was placed. PlayAnimation reads
    // m_moveTo on each step, so a position must be set before the first one.
    m_moveTo = Engine::Vector3{pos.x, pos.y + 1.5f, pos.z};
}

// Advances the marker by one step and returns true when it is finished or its object is gone,
// which tells the caller to drop it.
bool ReloadTips::PlayAnimation() {
    if (!m_go) return true;
    Engine::Transform* t = m_go->transform();
    // The age is scaled by m_LifeTime, so a larger value ends the marker sooner: at 2, e reaches 1
    // after half a second.
    const float e = (GameTime::time - m_startTime) * m_LifeTime;
    // The share of the remaining way covered in this step. The clamp stops a long frame from
    // overshooting: 0.5 s at a speed of 10 would be 5, and becomes 1, which lands exactly on the
    // target.
    const float f = std::clamp(GameTime::deltaTime * m_scalespeed, 0.0f, 1.0f);
    auto towards = [](const Engine::Vector3& a, const Engine::Vector3& b, float k) {
        return Engine::Vector3{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
    };
    // The scale eases towards m_TweenScale until e is 0.2, then towards m_BseScale until 0.3, and
    // is left alone after that while the marker goes on rising.
    if (e < 0.2f) {
        t->SetLocalScale(towards(t->localScale(), Engine::Vector3{m_TweenScale, m_TweenScale, m_TweenScale}, f));
    } else if (e < 0.3f) {
        t->SetLocalScale(towards(t->localScale(), Engine::Vector3{m_BseScale, m_BseScale, m_BseScale}, f));
    }
    t->SetPosition(towards(t->position(), m_moveTo, std::clamp(GameTime::deltaTime * m_speed, 0.0f, 1.0f)));
    return e >= 1.0f;
}

void ReloadTips::Destroy() {
    if (m_go) Engine::Destroy(m_go.get());
    m_go = nullptr;
}

// ---- touch panel

void BattleMainTouchPanel::ScriptGenerator() {
    m_goEffectClick = BattleUi::ObjectOf(FindChild("m_goEffectClick"));
    m_goReloadTips = BattleUi::ObjectOf(FindChild("m_goReloadTips"));
}

void BattleMainTouchPanel::OnDestroy() { m_listReloadTips.clear(); }

// A marker appears only for a press made while the captain is reloading. The captain is taken from
// its actor, and the entity bound to it must be a hero that still counts as captain.
void BattleMainTouchPanel::AddReloadTip() {
    ActorManager& actors = ActorManager::Instance();
    GameActor* captain = actors.CaptainActor();
    auto* hero = captain ? dynamic_cast<BattleCore::HeroEntity*>(captain->BindEntity) : nullptr;
    if (hero == nullptr || !hero->IsCaptain() || !hero->IsReload()) return;
    std::unique_ptr<ReloadTips> tip = ReloadTips::CreateReloadTips(m_goReloadTips, transform());
    if (!tip) return;
    Engine::Vector3 pos;
    if (UIManager* mgr = UISys::Mgr()) mgr->GetMouseDownUiPos(pos);
    tip->SetPosition(pos);
    m_listReloadTips.push_back(std::move(tip));
}

// Looks for a clickable drop under the finger and collects at most one per press. True means the
// press has been used up and must not become an attack.
bool BattleMainTouchPanel::TryPickDrop() {
    DropItemMgr& drops = DropItemMgr::Instance();
    const std::vector<DropItemVisual*>* clicks = drops.GetDropItemByType(DropItemFuncType::CLICK_ITEM);
    if (clicks == nullptr) return false;
    const Engine::Vector3& p = m_touchEventData.Position;
    for (DropItemVisual* drop : *clicks) {
        // The field lies in the x and z plane, so the height of the touch point plays no part in
        // the hit test.
        if (drop == nullptr || !drop->IsClick(p.x, p.z)) continue;
        // The type is copied out before the visuals are removed; after the removal the method
        // returns without touching `drop` or the list again.
        const auto type = static_cast<uint8_t>(drop->ItemType());
        drops.RemoveAllDropItemVisualByType();
        BattleCoreSys::Instance().ClickDropItem(type);
        // Cancelling makes the press count once. Without it the next fixed step would go on to aim
        // at the spot where the drop lay, for as long as the finger stayed down.
        m_touchEventData.Canceled = true;
        return true;
    }
    return false;
}

void BattleMainTouchPanel::OnCreate() {
    m_touchEventData.ResetData();
    if (CameraMgr* camera = CameraMgr::Battle()) m_battleCamera = camera->Cam();
    // This object is only the template for CreateReloadTips, so it stays hidden.
    WidgetUtil::SetActive(m_goReloadTips, false);
    m_trigger.Attach(gameObject());
    // A trigger that already has entries keeps them as they are.
    if (Engine::EventTrigger* trigger = m_trigger.Trigger(); trigger == nullptr || !trigger->triggers.empty()) return;
    // An event that carries no pointer data reads as the screen's origin.
    auto screenOf = [](Engine::BaseEventData& data) {
        auto* pointer = dynamic_cast<Engine::PointerEventData*>(&data);
        return pointer ? pointer->position : Engine::Vector2{};
    };
    m_trigger.Add(Engine::EventTriggerType::PointerDown, [this, screenOf](Engine::BaseEventData& d) { OnPointDown(screenOf(d)); });
    m_trigger.Add(Engine::EventTriggerType::PointerUp, [this](Engine::BaseEventData&) { OnPointUp(); });
    m_trigger.Add(Engine::EventTriggerType::Drag, [this, screenOf](Engine::BaseEventData& d) { OnDrag(screenOf(d)); });
}

// Without a camera the screen is mapped linearly onto the field around its centre. On a 1080 by
// 1920 screen with a half height of 10, a touch at (810, 960) gives x = 0.25 * 20 * 0.5625 =
// 2.8125 and z = 0. Taking at least 1 for width and height keeps the divisions defined.
Engine::Vector3 BattleMainTouchPanel::ScreenToGround(const Engine::Camera* camera, Engine::Vector2 screen) {
    if (camera) return camera->ScreenToWorldPoint(Engine::Vector3{screen.x, screen.y, 0});
    // No battle camera yet: the view it starts with, looking down on the field's centre.
    const float w = static_cast<float>(std::max(1, Engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, Engine::Screen::height()));
    const float halfHeight = CameraMgr::BaseCameraSize();
    return Engine::Vector3{(screen.x / w - 0.5f) * 2.0f * halfHeight * (w / h), 0.0f, (screen.y / h - 0.5f) * 2.0f * halfHeight};
}

// The inverse of ScreenToGround. With the same 1080 by 1920 screen and half height of 10, the
// ground point x = 2.8125, z = 0 goes back to (810, 960). Without a camera the height of the point
// is ignored, so both fallbacks must change together.
Engine::Vector2 BattleMainTouchPanel::GroundToScreen(const Engine::Camera* camera, Engine::Vector3 ground) {
    if (camera) {
        const Engine::Vector3 at = camera->WorldToScreenPoint(ground);
        return Engine::Vector2{at.x, at.y};
    }
    const float w = static_cast<float>(std::max(1, Engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, Engine::Screen::height()));
    const float halfHeight = CameraMgr::BaseCameraSize();
    return Engine::Vector2{(ground.x / (2.0f * halfHeight * (w / h)) + 0.5f) * w, (ground.z / (2.0f * halfHeight) + 0.5f) * h};
}

Engine::Vector3 BattleMainTouchPanel::ScreenToGround(Engine::Vector2 screen) {
    // The battle camera is made again with a new scene.
    if (!m_battleCamera.get()) {
        // If there is still no battle camera the handle stays empty, the fallback mapping is used,
        // and the next touch tries again.
        if (CameraMgr* camera = CameraMgr::Battle()) m_battleCamera = camera->Cam();
    }
    return ScreenToGround(m_battleCamera.get(), screen);
}

// Starts a fresh press: the old data is dropped before the new aim is recorded, so nothing from
// the last press, a cancelled state included, leaks into this one.
void BattleMainTouchPanel::OnPointDown(Engine::Vector2 pointer) {
    m_touchEventData.ResetData();
    m_touchEventData.Canceled = false;
    const int fingers = Engine::Input::touchCount();
    if (fingers > 1) {
        // A second finger (a pinch, a palm) is no aim.
        m_touchEventData.Canceled = true;
    } else {
        // With exactly one finger its own touch position is used; with none, as with a mouse, the
        // position from the pointer event is.
        const Engine::Vector2 screen = fingers == 1 ? Engine::Input::GetTouch(0).position : pointer;
        m_touchEventData.ScenePosition = screen;
        m_touchEventData.Position = ScreenToGround(screen);
    }
    // Re-activating the click effect restarts it.
    if (m_goEffectClick) {
        m_goEffectClick->SetActive(false);
        Engine::Vector3 ui;
        if (UIManager* mgr = UISys::Mgr(); mgr && mgr->GetMouseDownUiPos(ui)) m_goEffectClick->transform()->SetPosition(ui);
        m_goEffectClick->SetActive(true);
    }
    // The marker does not depend on the press being a valid aim; AddReloadTip decides from the
    // captain's reload state alone.
    AddReloadTip();
}

void BattleMainTouchPanel::OnDrag(Engine::Vector2 pointer) {
    // A press that was released, spent on a drop or cancelled by a second finger stays over.
    // Dragging on cannot bring it back; it takes a new pointer-down.
    if (m_touchEventData.Canceled) return;
    // The first touch keeps steering even if more fingers land during the drag, so the aim does
    // not jump to the newcomer.
    const Engine::Vector2 screen = Engine::Input::touchCount() >= 1 ? Engine::Input::GetTouch(0).position : pointer;
    m_touchEventData.ScenePosition = screen;
    m_touchEventData.Position = ScreenToGround(screen);
}

// Ends the aim and sends a default-built vector in place of a position. This goes to each living
// hero marked captain in the list, also when the press had already been cancelled, whereas
// OnFixedUpdate addresses the captain's actor alone.
void BattleMainTouchPanel::OnPointUp() {
    m_touchEventData.Canceled = true;
    for (BattleCore::HeroEntity* hero : BattleHeroEntities()) {
        if (hero && hero->IsCaptain() && !hero->IsDied()) BattleCoreSys::Instance().TouchAttack(hero, BattleCore::TSVector{});
    }
}

// The order of the checks sets the priorities: a finished battle stops everything, markers animate
// whether or not a finger is down, a drop beats an attack, and auto attack blocks only the manual
// aim.
void BattleMainTouchPanel::OnFixedUpdate() {
    BattleCoreSys& driver = BattleCoreSys::Instance();
    if (driver.IsCurrBattleFinish()) return;
    // The index moves on only when nothing was erased, because erase shifts the next marker into
    // the same slot. With A, B, C and B finished at index 1, C lands on 1 and is stepped next
    // instead of being skipped.
    for (size_t i = 0; i < m_listReloadTips.size();) {
        if (m_listReloadTips[i]->PlayAnimation()) {
            m_listReloadTips.erase(m_listReloadTips.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // While the guide holds the drops, neither picking nor aiming goes through, though the
    // finger's position is still recorded.
    if (m_touchEventData.Canceled || BattleViewHooks::GuideHoldsDrops()) return;
    // Picking is tried before the auto attack check, so drops can still be tapped while the heroes
    // fight on their own.
    if (TryPickDrop()) return;
    if (BattleSys::Instance().AutoAtk()) return;
    // The aim goes to the captain's actor alone, never to another hero marked captain.
    GameActor* captain = ActorManager::Instance().CaptainActor();
    auto* hero = captain ? dynamic_cast<BattleCore::HeroEntity*>(captain->BindEntity) : nullptr;
    if (hero == nullptr || !hero->IsCaptain() || hero->IsDied()) return;
    const Engine::Vector3& p = m_touchEventData.Position;
    // The aim is sent again on each fixed step while the press lasts, so a finger held still keeps
    // attacking the same spot. The height is fixed at zero, since the aim lies in the ground
    // plane.
    driver.TouchAttack(hero, BattleCore::TSVector{BattleCore::FP::FromFloat(p.x), BattleCore::FP::Zero, BattleCore::FP::FromFloat(p.z)});
}

// ---- hero portrait and skill slots

void BattleHeroItem::ScriptGenerator() {
    m_imgQuality = FindChildComponent<Engine::Image>("m_imgQuality");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textLv = FindChildComponent<Engine::Text>("m_textLv");
    m_goIsCaptain = BattleUi::ObjectOf(FindChild("m_goIsCaptain"));
    m_goArousal = BattleUi::ObjectOf(FindChild("m_goArousal"));
    m_imgOccupation = FindChildComponent<Engine::Image>("m_imgOccupation");
    m_tfEffWake = FindChild("m_tfEffWake");
    m_tfEffWakeIcon = FindChild("m_tfEffWakeIcon");
    m_tfEffWakeTop = FindChild("m_tfEffWakeTop");
}

void BattleHeroItem::BindMemberProperty() {
    m_effWakeSorting = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffWake);
    m_effWakeTopSorting = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffWakeTop);
    // Hidden until SetValue finds a wake icon for the hero's star and level.
    WidgetUtil::SetActive(m_goArousal, false);
}

// An empty result means there is no picture to set. A worn skin decides alone: if its config is
// not found, the hero's model picture is not used in its stead.
std::string BattleHeroItem::HeadPicture(uint32_t heroId) {
    const BattleWornSkin skin = BattleViewHooks::WornSkin(heroId);
    if (skin.skinId != 0) return skin.found ? skin.headPic : std::string();
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(heroId);
    const ResDef::ModelConfig* model = base ? ModelConfigMgr::Instance().GetModelCfg(base->ModelID) : nullptr;
    return model ? std::string(model->HeadImgName) : std::string();
}

// Fills the portrait from the hero's current level, star and skin. It runs again after an upgrade
// or a skill change, so it must cope with a portrait that is already filled.
void BattleHeroItem::SetValue(const BattleCore::HeroEntity* hero, bool showCaptain) {
    if (hero == nullptr) return;
    // The level text needs no config, so it is written before the lookup that may end the method.
    SetText(m_textLv, std::to_string(hero->HeroLv));
    const uint32_t heroId = hero->ActorConfigId();
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(heroId);
    if (base == nullptr) return;
    if (m_imgOccupation) UICommonCfg::SetSprite(m_imgOccupation, UICommonCfg::GetHeroProfessionIcon(base->ProfessionID));
    // A worn skin without its config keeps the picture the portrait had.
    const std::string head = HeadPicture(heroId);
    if (!head.empty()) {
        m_headPic = head;
        if (m_imgIcon) UICommonCfg::SetSprite(m_imgIcon, head);
    }
    WidgetUtil::SetActive(m_goIsCaptain, showCaptain && hero->IsCaptain());
    if (const ResDef::StarQualityConfig* quality = HeroConfigMgr::Instance().GetStarQualityCfg(hero->HeroStar); quality && m_imgQuality)
        UICommonCfg::SetSprite(m_imgQuality, std::string(quality->StarQualityHeadBgImg));
    // The level is raised to at least 0 before the cast, since -1 would turn into 4294967295 as an
    // unsigned number and look up a level that does not exist.
    const ResDef::HeroCompositeInfoCfg* compose =
        HeroConfigMgr::Instance().GetHeroCompositeCfg(heroId, hero->HeroStar, static_cast<uint32_t>(std::max(hero->HeroLv, 0)));
    if (compose == nullptr || std::string(compose->WakeIcon).empty()) return;
    WidgetUtil::SetActive(m_goArousal, true);
    // The old pair goes first, because a refresh would otherwise stack new effects on top of those
    // from the last call.
    DestroyWakeEffects();
    // Levels below kHighWakeLevel get the ordinary pair of effects, that level and those above it
    // the high pair. m_wakeEffectId remembers which icon effect is on show.
    if (compose->Level < kHighWakeLevel) {
        m_effWakeGo = CreateUIEffect(kEffWakeIcon, m_tfEffWakeIcon, nullptr);
        m_effWakeTopGo = CreateUIEffect(kEffWake, m_tfEffWakeIcon, m_effWakeSorting);
        m_wakeEffectId = kEffWakeIcon;
    } else {
        m_effWakeGo = CreateUIEffect(kEffHighWakeIcon, m_tfEffWakeIcon, nullptr);
        m_effWakeTopGo = CreateUIEffect(kEffHighWake, m_tfEffWakeIcon, nullptr);
        m_wakeEffectId = kEffHighWakeIcon;
    }
}

// Shared by a refresh and by OnDestroy. Handles and id are cleared together, so a later call never
// passes on a handle that was already destroyed.
void BattleHeroItem::DestroyWakeEffects() {
    DestroyUIEffect(m_effWakeGo);
    DestroyUIEffect(m_effWakeTopGo);
    m_effWakeGo = nullptr;
    m_effWakeTopGo = nullptr;
    m_wakeEffectId = 0;
}

void BattleHeroItem::OnDestroy() { DestroyWakeEffects(); }

void BattleHeroItem::SetGray(bool gray) {
    m_gray = gray;
    WukGame::UISpriteHelper::SetGray(m_imgIcon, gray);
}

void BattleHeroSkillItem::ScriptGenerator() {
    m_imgSkillIcon = FindChildComponent<Engine::Image>("Image/m_imgSkillIcon");
    m_imgSkillReloadMask = FindChildComponent<Engine::Image>("Image/m_imgSkillReloadMask");
    m_textCd = FindChildComponent<Engine::Text>("m_textCd");
}

// The lookup takes two steps: skillId finds the library entry, and the entry's SkillID finds the
// base config with the icon. If either is missing the slot keeps what it showed before. The slot
// stores the library id, not the SkillID.
void BattleHeroSkillItem::SetValue(uint32_t skillId, const BattleCore::HeroEntity* hero, bool isSecond) {
    // The hero's skill is an entry of the random-skill library.
    const ResDef::RandomSkillLibraryConfig* lib = SkillConfigMgr::Instance().GetRandomSkillLibCfgById(skillId);
    if (lib == nullptr) return;
    const ResDef::SkillBaseConfg* cfg = SkillConfigMgr::Instance().GetSkillBaseConfig(static_cast<uint32_t>(lib->SkillID));
    if (cfg == nullptr) return;
    if (m_imgSkillIcon) UICommonCfg::SetSprite(m_imgSkillIcon, std::string(cfg->SkillIcon));
    m_skillId = skillId;
    m_entity = hero;
    m_isSecond = isSecond;
    // The mask starts empty; OnUpdate fills it once the hero reloads.
    BattleUi::SetFill(m_imgSkillReloadMask, 0);
}

// The part of the reload still to come, which is how much of the icon the mask covers. A reload of
// 2 s started at 10 gives 1 - 0.5 / 2 = 0.75 at battle time 10.5. A reload time of 0 returns 0
// instead of dividing by it, and the clamp holds times outside the reload to 0 or 1.
float BattleHeroSkillItem::ReloadFill(float battleTime, float startTime, float reloadTime) {
    if (reloadTime == 0) return 0;
    return std::clamp(1.0f - (battleTime - startTime) / reloadTime, 0.0f, 1.0f);
}

void BattleHeroSkillItem::SetReload(bool reloading, const BattleCore::HeroEntity* hero) {
    if (!reloading || hero == nullptr) return;
    // The second slot reads its own start and length, so the two slots of a card can reload
    // independently of each other.
    const float start = m_isSecond ? hero->SecondStartReloadTime() : hero->StartReloadTime();
    const float reload = m_isSecond ? hero->SecondReloadTime() : hero->ReloadTime();
    BattleUi::SetFill(m_imgSkillReloadMask, ReloadFill(BattleCoreSys::Instance().GetBattleTime(), start, reload));
}

void BattleHeroSkillItem::OnUpdate() {
    if (m_entity == nullptr || m_skillId == 0) return;
    // The card looks its hero up again each frame: an entity of a finished battle is never read.
    const BattleCore::HeroEntity* hero = FindHero(m_entity->ActorID);
    if (hero != m_entity) {
        m_entity = nullptr;
        return;
    }
    // The magazine count shows only between reloads; during one the mask takes over as the sign of
    // progress.
    const bool reloading = m_isSecond ? hero->SecondIsReload() : hero->IsReload();
    SetText(m_textCd, std::to_string(m_isSecond ? hero->SecondMagazinesNum() : hero->MagazinesNum()));
    WidgetUtil::SetActive(m_textCd, !reloading);
    SetReload(reloading, hero);
}

// ---- hero card

void BattleHeroCardItem::ScriptGenerator() {
    m_tfHeroItem = FindChild("m_tfHeroItem");
    m_tfSkillList = FindChild("m_tfSkillList");
    m_itemBattleHeroSkill = BattleUi::ObjectOf(FindChild("m_tfSkillList/m_itemBattleHeroSkill"));
    m_btnRevive = FindChildComponent<Engine::Button>("m_btnRevive");
    m_textReviveNum = FindChildComponent<Engine::Text>("m_btnRevive/m_textReviveNum");
    m_imgHeroDie = FindChildComponent<Engine::Image>("m_imgHeroDie");
}

void BattleHeroCardItem::BindMemberProperty() {
    // The skill object is the template that SetValue hands to AdjustIconNum, so it stays hidden.
    // The revive button and the death picture wait for ShowDeath.
    WidgetUtil::SetActive(m_itemBattleHeroSkill, false);
    WidgetUtil::SetActive(m_btnRevive, false);
    WidgetUtil::SetActive(m_imgHeroDie, false);
    if (m_btnRevive) m_btnRevive->onClick.AddListener([this] { OnClickRevive(); });
    if (m_tfHeroItem) m_heroItemWidget = CreateWidget<BattleHeroItem>(m_tfHeroItem->sceneObject());
}

// The ids differ by event: OnHeroDie carries an actor id, while the others carry the hero's config
// id. The handlers therefore compare against different fields, and swapping them would leave the
// wrong card reacting.
void BattleHeroCardItem::RegisterEvent() {
    AddUIEvent(IBattleLogicEvent_Event::OnHeroDie(), this, &BattleHeroCardItem::OnHeroDie);
    AddUIEvent(IBattleUI_Event::OnHeroRelive(), this, &BattleHeroCardItem::OnHeroRelive);
    AddUIEvent(IBattleUI_Event::OnHeroUpgrade(), this, &BattleHeroCardItem::OnHeroChange);
    AddUIEvent(IBattleUI_Event::OnHeroSkillChanger(), this, &BattleHeroCardItem::OnHeroChange);
}

bool BattleHeroCardItem::WidgetShown(const Engine::Component* c) { return WidgetUtil::Shown(c); }

void BattleHeroCardItem::SetValue(BattleCore::HeroEntity* hero) {
    if (hero == nullptr) return;
    if (m_heroItemWidget) m_heroItemWidget->SetValue(hero, true);
    // Recorded for every card, also one without a main skill, so its death and revival still show.
    m_heroEntity = hero;
    m_heroActorId = hero->ActorID;
    m_heroId = hero->ActorConfigId();
    const uint32_t mainSkill = hero->GetMainHeroSkill();
    if (mainSkill == 0) return;
    // A second skill id of 0 means the hero has just one, and the card then shows a single slot.
    const int count = hero->GetSecondHeroSkill() != 0 ? 2 : 1;
    AdjustIconNum(&m_skillList, count, m_tfSkillList, m_itemBattleHeroSkill);
    if (!m_skillList.empty() && m_skillList[0]) m_skillList[0]->SetValue(mainSkill, hero, false);
    // The flag marks this slot as the second one, which makes it read the hero's second magazine
    // and reload timers.
    if (count > 1 && m_skillList[1]) m_skillList[1]->SetValue(hero->GetSecondHeroSkill(), hero, true);
}

// Draws the dead state from the run's revive count, so it can be called again whenever that count
// changes. The budget belongs to the run and not to the hero: with 3 allowed and 1 used, each dead
// hero's card shows 2 of 3.
void BattleHeroCardItem::ShowDeath() {
    const RunData& run = BattleSys::Instance().CurRunData();
    const ResDef::LevelBaseConfig* level = BattleSys::Instance().DataMgr().LevelBaseCfg();
    // Without a level config no revival is allowed, so the button comes up grey.
    const auto allowed = static_cast<int32_t>(level ? level->ReviveNum : 0);
    WidgetUtil::SetActive(m_btnRevive, true);
    if (m_btnRevive) {
        const bool spent = run.ReviveNum >= allowed;
        WukGame::UISpriteHelper::SetGray(m_btnRevive->sceneObject(), spent);
        // A spent budget leaves the button visible but dead to taps, so the player still sees the
        // count at zero.
        m_btnRevive->SetInteractable(!spent);
    }
    SetText(m_textReviveNum, Txt(kTextReviveLeft, allowed - run.ReviveNum, allowed));
    if (m_heroItemWidget) m_heroItemWidget->SetGray(true);
    WidgetUtil::SetActive(m_imgHeroDie, true);
}

void BattleHeroCardItem::OnHeroDie(uint32_t actorId) {
    // An actor id of 0 marks a card that has no hero yet, and such a card must not react to an
    // event.
    if (m_heroActorId != 0 && actorId == m_heroActorId) ShowDeath();
}

void BattleHeroCardItem::OnHeroRelive(uint32_t heroId) {
    if (heroId == m_heroId) {
        WidgetUtil::SetActive(m_btnRevive, false);
        if (m_btnRevive) WukGame::UISpriteHelper::SetGray(m_btnRevive->sceneObject(), false);
        if (m_heroItemWidget) m_heroItemWidget->SetGray(false);
        WidgetUtil::SetActive(m_imgHeroDie, false);
    } else if (ShowsDeath()) {
        ShowDeath();
    }
}

void BattleHeroCardItem::OnHeroChange(uint32_t heroId) {
    if (heroId != m_heroId || m_heroId == 0) return;
    // The hero is looked up afresh by actor id rather than taken from the stored pointer, and if
    // it has left the field the card stays as it is.
    if (BattleCore::HeroEntity* hero = FindHero(m_heroActorId)) SetValue(hero);
}

void BattleHeroCardItem::OnClickRevive() {
    const ResDef::LevelBaseConfig* level = BattleSys::Instance().DataMgr().LevelBaseCfg();
    const auto allowed = static_cast<int32_t>(level ? level->ReviveNum : 0);
    // The budget is checked once more at the tap, because it may have changed since ShowDeath drew
    // the button.
    if (BattleSys::Instance().CurRunData().ReviveNum >= allowed) return;
    // The window arrives later, when this card may already be gone, so the callback takes a copy
    // of the id and not the card itself.
    const uint32_t heroId = m_heroId;
    if (UIManager* mgr = UISys::Mgr()) {
        mgr->ShowWindowAsync<BattleHeroReliveUi>([heroId](BattleHeroReliveUi* window) {
            if (window) window->Init(heroId);
        }, false, true);
    }
}

// ---- drop counter

void BattleDropItem::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textNum = FindChildComponent<Engine::Text>("m_textNum");
}

void BattleDropItem::RefreshData(int32_t dropItemType, int32_t dropItemId) {
    // A type below 1 means the level has nothing to count: the counter hides and keeps its old
    // type and id.
    Show(dropItemType >= 1);
    if (dropItemType < 1) return;
    m_dropItemType = dropItemType;
    m_dropItemId = dropItemId;
    // A currency kind without an item names its currency's icon; an item names its own.
    std::string icon;
    if (dropItemId < 1) {
        if (const ResDef::CurrencyTypeConfig* currency = ItemConfigMgr::Instance().GetCurrencyTypeCfgByBootyItemType(dropItemType))
            icon = currency->Icon;
    } else if (std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(dropItemId, 1, dropItemType)) {
        icon = show->Icon;
    }
    // If the config gives no icon, the sprite already on the counter stays, while the count below
    // still starts at 0.
    if (m_imgIcon && !icon.empty()) UICommonCfg::SetSprite(m_imgIcon, icon);
    RefreshCollectNum(0);
}

void BattleDropItem::RefreshCollectNum(uint64_t num) {
    m_nowCollectNum = num;
    SetText(m_textNum, std::to_string(num));
}

// ---- the HUD

void BattleMainUI::ScriptGenerator() {
    m_textTime = FindChildComponent<Engine::Text>("m_rectContainer/m_goimgProgressBg/m_textTime");
    m_textProgress = FindChildComponent<Engine::Text>("m_rectContainer/m_goimgProgressBg/m_textProgress");
    m_imgProgress = FindChildComponent<Engine::Image>("m_rectContainer/m_goimgProgressBg/m_imgProgress");
    m_goimgProgressBg = BattleUi::ObjectOf(FindChild("m_rectContainer/m_goimgProgressBg"));
    m_goWorldBossProgressBg = BattleUi::ObjectOf(FindChild("m_rectContainer/m_goWorldBossProgressBg"));
    m_textWorldBossTime = FindChildComponent<Engine::Text>("m_rectContainer/m_goWorldBossProgressBg/m_textWorldBossTime");
    m_btnPause = FindChildComponent<Engine::Button>("m_rectContainer/m_btnPause");
    m_btnSpeed = FindChildComponent<Engine::Button>("m_rectContainer/m_btnSpeed");
    m_imgSpeedOn = FindChildComponent<Engine::Image>("m_rectContainer/m_btnSpeed/m_imgSpeedOn");
    m_btnHeroData = FindChildComponent<Engine::Button>("m_rectContainer/m_tfLeftBtnGroup/m_btnHeroData");
    m_btnBuff = FindChildComponent<Engine::Button>("m_rectContainer/m_tfLeftBtnGroup/m_btnBuff");
    m_tfShowNum = FindChild("m_rectContainer/m_tfShowNum");
    m_goGmNode = BattleUi::ObjectOf(FindChild("m_rectContainer/m_goGmNode"));
    m_goKillNumBg = BattleUi::ObjectOf(FindChild("m_rectContainer/m_tfShowNum/m_goKillNumBg"));
    m_textKillNum = FindChildComponent<Engine::Text>("m_rectContainer/m_tfShowNum/m_goKillNumBg/m_textKillNum");
    m_itemBootyNumBg = BattleUi::ObjectOf(FindChild("m_rectContainer/m_tfShowNum/m_itemBootyNumBg"));
    m_tfenemyAttack = FindChild("m_rectContainer/m_tfenemyAttack");
    m_tfWorldBoss = FindChild("m_rectContainer/m_tfWorldBoss");
    m_tfBossHp = FindChild("m_rectContainer/m_tfBossHp");
    m_btnAutoAtk = FindChildComponent<Engine::Button>("m_rectContainer/m_btnAutoAtk");
    // The path is the button's own: the picture that RefreshAutoAtkImg swaps is the Image on the
    // same object.
    m_imgAutoAtk = FindChildComponent<Engine::Image>("m_rectContainer/m_btnAutoAtk");
    m_tfHeroList = FindChild("m_rectContainer/m_tfHeroList");
    m_itemBattleHeroCard = BattleUi::ObjectOf(FindChild("m_rectContainer/m_tfHeroList/m_itemBattleHeroCard"));
    m_rectContainer = FindChild("m_rectContainer");
    m_dimgMaskBg = FindChildComponent<WukGame::WukImage>("m_dimgMaskBg");
    m_tfMapLoopMask = FindChild("m_tfMapLoopMask");
    m_tfLevelTips = FindChild("m_rectContainer/m_tfLevelTips");
    m_textLevelTips = FindChildComponent<Engine::Text>("m_rectContainer/m_tfLevelTips/m_textLevelTips");
    m_tfPropNode = FindChild("m_rectContainer/m_tfPropNode");
}

void BattleMainUI::BindMemberProperty() {
    FloatingTipsCtrl::Init();
    ParamConfigMgr& params = ParamConfigMgr::Instance();
    // These times come from config and drive the banners: the camera time is how long the attack
    // banner stays, and together with the show time it sets when the start panel goes.
    m_battleCameraChgTime = params.GetFloatParam(ResDef::FuncIdDef::FightStageCameraChgTime);
    m_startBattleShowsTime = params.GetFloatParam(ResDef::FuncIdDef::StartBattleShowsTime);
    m_levelMonsterTipsDelayTime = params.GetFloatParam(ResDef::FuncIdDef::LevelMonsterTipsDelayTime);
    m_levelMonsterTipsDestoryTime = params.GetFloatParam(ResDef::FuncIdDef::LevelMonsterTipsDestoryTime);
    // The damage button shows only in chapters that switch the statistic on; without a chapter
    // config its state is not touched.
    if (const ResDef::ChapterConfig* chapter = BattleSys::Instance().DataMgr().ChapterCfg())
        WidgetUtil::SetActive(m_btnHeroData, chapter->IsUseDmgStatistic == 1);
    const SystemSaveData& system = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
    if (BattleViewHooks::SetCloseBattleHeroComposeLvShow)
        BattleViewHooks::SetCloseBattleHeroComposeLvShow(system.Get(SystemSaveData::sType::battleHeroComposeLvOff) == 1);
    // The booty counter and the hero card are templates for AdjustIconNum, and the attack banner
    // and level tip have their own triggers, so all four start hidden.
    WidgetUtil::SetActive(m_itemBootyNumBg, false);
    WidgetUtil::SetActive(m_itemBattleHeroCard, false);
    WidgetUtil::SetActive(m_tfenemyAttack, false);
    WidgetUtil::SetActive(m_tfLevelTips, false);
    if (m_btnPause) m_btnPause->onClick.AddListener([this] { OnClickPause(); });
    if (m_btnSpeed) m_btnSpeed->onClick.AddListener([this] { OnClickSpeed(); });
    if (m_btnAutoAtk) m_btnAutoAtk->onClick.AddListener([this] { OnClickAutoAtk(); });
    if (m_btnHeroData) m_btnHeroData->onClick.AddListener([this] { OnClickHeroData(); });
    if (m_btnBuff) m_btnBuff->onClick.AddListener([this] { OnClickBuff(); });
}

void BattleMainUI::RegisterEvent() {
    // The win screen switches the pause button off. Each of these four events means that the
    // battle moves on, and so switches it back on.
    AddUIEvent(IBattleLogicEvent_Event::OnLevelStageChg(), [this](bool) { ReEnablePause(); });
    AddUIEvent(IBattleLogicEvent_Event::OnWaitMatchStageChg(), [this] { ReEnablePause(); });
    AddUIEvent(IBattleLogicEvent_Event::OnRefreshGridDataChg(), [this] { ReEnablePause(); });
    AddUIEvent(IBattleLogicEvent_Event::OnLearnNewGPSkill(), [this] { ReEnablePause(); });
    AddUIEvent(IBattleUI_Event::ShowWinLevelUI(), this, &BattleMainUI::OnShowWinLevelUI);
    AddUIEvent(IBattleUI_Event::ShowBattleGmUI(), this, &BattleMainUI::ShowBattleGMUI);
    AddUIEvent(IBattleUI_Event::ShowMonsterWaveInfo(), this, &BattleMainUI::OnMonsterWave);
    AddUIEvent(IBattleUI_Event::RefreshCollectNum(), this, &BattleMainUI::OnRefreshCollectNum);
    AddUIEvent(IBattleUI_Event::OnHeroChanger(), [this] { RebuildHeroCards(); });
    AddUIEvent(IBattleUI_Event::ShowEnemyAttackUI(), [this] { OnEnemyAttack(); });
    AddUIEvent(IBattleUI_Event::ShowBossAppearCountdownUI(), this, &BattleMainUI::OnBossAppearCountdown);
    AddUIEvent(IBattleLogicEvent_Event::LevelBossEnterShowHpBar(), [this](const BattleCore::LevelBossEnterShowHpData* data) {
        // The bar exists only if the HUD has a node for it, so the event may arrive with no widget
        // to show it.
        if (m_bossHpWidget) m_bossHpWidget->SetValue(data);
    });
}

// The order matters in places: m_levelLogic must be set before ReEnablePause, which does nothing
// without it, and the saved speed must be restored before RefreshSpeedImg reads it back.
void BattleMainUI::OnCreate() {
    BattleSys& session = BattleSys::Instance();
    m_player = DataCenterSys::Instance().CurPlayerData();
    m_levelLogic = &session.LogicVisual();
    session.SetGameSpeed(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastGameSpeed);
    RefreshSpeedImg();
    ReEnablePause();
    RefreshTime();
    RebuildHeroCards();
    TouchPanel = CreateWidget<BattleMainTouchPanel>("BattleMainTouchPanel", true);
    if (m_tfBossHp) m_bossHpWidget = CreateWidgetByType<BattleMainBoosHpWidget>(m_tfBossHp, true);
    RefreshAutoAtkImg();
    // The session remembers auto attack, but the battle core has to be told for this battle;
    // otherwise the button would show it on while the core had not been switched.
    if (session.AutoAtk()) BattleCoreSys::Instance().SetAutoAtkState(true);
    RefreshMapMask();
    if (m_tfPropNode) {
        m_propBar = CreateWidgetByType<BattleUsePropUI>(m_tfPropNode, true);
        if (m_propBar) m_propBar->InitUI(m_tfPropNode->position());
    }
    BattleScreensHooks::UiBgm(kBgmBattle);
}

// Gives nullptr until both the level logic and the player data are known.
BattleCore::BattlePlayer* BattleMainUI::GetMyBattlePlayer() const {
    return m_levelLogic && m_player ? m_levelLogic->GetBattlePlayer(m_player->roleid) : nullptr;
}

// Sets up two independent things: a still background picture, hidden when the map names none, and
// a looping mask, made only when the map has a mask group with rows in it.
void BattleMainUI::RefreshMapMask() {
    const ResDef::LevelMapConfig* map = BattleSys::Instance().DataMgr().LevelMapCfg();
    const std::string maskBg = map ? std::string(map->MaskBg) : std::string();
    if (m_dimgMaskBg) {
        if (!maskBg.empty()) UICommonCfg::SetSprite(m_dimgMaskBg, maskBg);
        WidgetUtil::SetActive(m_dimgMaskBg, !maskBg.empty());
    }
    if (!map || map->MaskGroupID == 0 || !m_tfMapLoopMask) return;
    const ResRowList<ResDef::MapMaskConfig>* masks = LevelCfgMgr::Instance().GetMapMaskList(map->MaskGroupID);
    if (masks == nullptr || masks->empty()) return;
    // The list borrows its pointers from the config table's rows, which stay the table's property.
    std::vector<const ResDef::MapMaskConfig*> list;
    for (const auto& row : *masks) list.push_back(row.get());
    m_mapLoopMaskWidget = CreateWidgetByType<MapLoopMaskWidget>(m_tfMapLoopMask, true);
    if (m_mapLoopMaskWidget) m_mapLoopMaskWidget->SetValue(list);
}

void BattleMainUI::ShowContentByGM(bool show) { WidgetUtil::SetActive(m_rectContainer, show); }

void BattleMainUI::ShowLevelTips() {
    const ResDef::LevelBaseConfig* level = BattleSys::Instance().DataMgr().LevelBaseCfg();
    const std::string tip = level ? std::string(level->LevelTips) : std::string();
    if (tip.empty() || m_tfLevelTips == nullptr) return;
    // The canvas group is found or added on the first call and then kept, since both fades work on
    // its alpha.
    if (m_levelTipsCanvasGroup == nullptr) {
        Engine::SceneObject* go = m_tfLevelTips->sceneObject();
        m_levelTipsCanvasGroup = go->GetComponent<Engine::CanvasGroup>();
        if (m_levelTipsCanvasGroup == nullptr) m_levelTipsCanvasGroup = go->AddComponent<Engine::CanvasGroup>();
    }
    // Fades left from an earlier tip have to go first, or the old fade-out would hide the new tip
    // too soon.
    Engine::Tweens::KillAll(m_levelTipsCanvasGroup);
    WidgetUtil::SetActive(m_tfLevelTips, true);
    SetText(m_textLevelTips, tip);
    m_levelTipsCanvasGroup->SetAlpha(0);
    // Both fades are queued at once and kept apart by their delays. With a delay of 1 and a show
    // time of 3, the tip fades in from 1 to 1.3 s, fades out from 4 to 4.3 s, and is then switched
    // off.
    Engine::Tweens::Fade(m_levelTipsCanvasGroup, 1, 0.3f).SetDelay(m_levelMonsterTipsDelayTime);
    Engine::Transform* tips = m_tfLevelTips;
    // The fade may complete after the HUD is gone, so the callback takes the transform by value
    // and touches it only while the token lives.
    std::weak_ptr<const void> alive = LivenessToken();
    Engine::Tweens::Fade(m_levelTipsCanvasGroup, 0, 0.3f)
        .SetDelay(m_levelMonsterTipsDelayTime + m_levelMonsterTipsDestoryTime)
        .OnComplete([tips, alive] {
            if (!alive.expired()) WidgetUtil::SetActive(tips, false);
        });
}

void BattleMainUI::FormatProgress(float t, float total, std::string& progress, float& fill) {
    // A level without a total time reads 0 % with an empty fill instead of dividing by zero.
    if (total <= 0) {
        progress = "0%";
        fill = 0;
        return;
    }
    const float ratio = t / total;
    // Rounded down, so 59.9 of 60 reads 99% and the text does not claim 100% early. 45 of 60 gives
    // "75%" and a fill of 0.75.
    progress = std::to_string(static_cast<int32_t>(std::floor(ratio * 100.0f))) + "%";
    fill = ratio;
}

// Picks the clock for the kind of chapter. The world boss counts down what is left of the battle;
// other chapters show the time run so far and the share of the level's total. The old timer is
// reset first, so two loops never write to the HUD together.
void BattleMainUI::RefreshTime() {
    m_leftTimeTimer.Reset();
    BattleSys& session = BattleSys::Instance();
    const ResDef::LevelBaseConfig* level = session.DataMgr().LevelBaseCfg();
    if (level && level->DropBootyItemType > 0 && m_tfShowNum) {
        AdjustIconNum(&m_dropItems, 1, m_tfShowNum, m_itemBootyNumBg);
        if (!m_dropItems.empty() && m_dropItems[0]) m_dropItems[0]->RefreshData(level->DropBootyItemType, level->DropBootyItemID);
    }
    const int32_t type = session.DataMgr().ChapterType();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    if (type == BattleUi::kChapterWorldBoss) {
        WidgetUtil::SetActive(m_tfWorldBoss, true);
        WidgetUtil::SetActive(m_goKillNumBg, false);
        WidgetUtil::SetActive(m_goimgProgressBg, false);
        // The boss clock stays hidden at first; ShowWorldBossCountDown switches it on, while the
        // timer below already keeps its text current.
        WidgetUtil::SetActive(m_goWorldBossProgressBg, false);
        // The boss's battle time; a level without a boss row falls back on the battle's own limit.
        const ResDef::WorldBossConfig* boss = WorldBossConfigMgr::Instance().GetWorldBossConfigByLevelID(session.DataMgr().LevelId());
        m_totalTime = boss ? static_cast<float>(boss->BattleTime) : BattleCoreSys::Instance().GetBattleMaxTime();
        m_leftTimeTimer = ScopedGameTimer(timers, timers.CreateLoopTimer("m_leftTimeTimer", 1.0f, [this, alive] {
            if (alive.expired()) return;
            // Only whole seconds are shown: with 120 in total and 30.4 gone, 89.6 is cut to 89.
            // The lower bound keeps an overrun at 0 instead of a negative number.
            const float left = std::max(0.0f, std::trunc(m_totalTime - BattleCoreSys::Instance().GetBattleTime()));
            SetText(m_textWorldBossTime, std::to_string(static_cast<int32_t>(left)) + Txt(20010047));
        }));
        return;
    }
    // Among the chapters that reach this point, the buff button is switched on for these two.
    if (type == BattleUi::kChapterClimbTower || type == BattleUi::kChapterDaily) WidgetUtil::SetActive(m_btnBuff, true);
    WidgetUtil::SetActive(m_goimgProgressBg, true);
    WidgetUtil::SetActive(m_goWorldBossProgressBg, false);
    m_totalTime = LevelCfgMgr::Instance().GetLevelTotalTime(session.DataMgr().LevelId());
    // Ten updates a second keep the bar moving smoothly, where the boss clock above needs just
    // one.
    m_leftTimeTimer = ScopedGameTimer(timers, timers.CreateLoopTimer("m_leftTimeTimer", 0.1f, [this, alive] {
        if (alive.expired()) return;
        const float t = BattleSys::Instance().GetBattleMonsterRunTime();
        std::string progress;
        float fill = 0;
        FormatProgress(t, m_totalTime, progress, fill);
        SetText(m_textTime, TimeUtil::GetFormatTimeAuto(t));
        SetText(m_textProgress, progress);
        BattleUi::SetFill(m_imgProgress, fill);
    }));
}

void BattleMainUI::OnUpdate() {
    SetText(m_textKillNum, std::to_string(BattleSys::Instance().GetKillMonsterNumber()));
    // Without an actor manager to say so, a hero placed on the field shows up here.
    if (!BattleClientHooks::HeroActorEntities && BattleHeroEntities().size() != m_shownHeroes) RebuildHeroCards();
}

void BattleMainUI::RebuildHeroCards() {
    const std::vector<BattleCore::HeroEntity*> heroes = BattleHeroEntities();
    // Recorded before the early return on purpose: without a hero list the count would otherwise
    // keep differing, and OnUpdate would ask for a rebuild on each frame.
    m_shownHeroes = heroes.size();
    if (m_tfHeroList == nullptr) return;
    AdjustIconNum(&m_listHeroCard, static_cast<int>(heroes.size()), m_tfHeroList, m_itemBattleHeroCard);
    for (size_t i = 0; i < heroes.size() && i < m_listHeroCard.size(); ++i)
        if (m_listHeroCard[i]) m_listHeroCard[i]->SetValue(heroes[i]);
}

void BattleMainUI::ReEnablePause() {
    if (m_btnPause && m_levelLogic) m_btnPause->SetInteractable(true);
}

void BattleMainUI::OnShowWinLevelUI() {
    if (m_btnPause) m_btnPause->SetInteractable(false);
}

void BattleMainUI::OnRefreshCollectNum(int32_t dropItemType, int32_t dropItemId, uint64_t num) {
    // Type and id must both match, so news about another kind of drop leaves the counter alone.
    for (BattleDropItem* item : m_dropItems)
        if (item && item->m_dropItemType == dropItemType && item->m_dropItemId == dropItemId) item->RefreshCollectNum(num);
}

void BattleMainUI::HideEnemyAttack() {
    WidgetUtil::SetActive(m_tfenemyAttack, false);
    // An empty timer is what OnEnemyAttack and OnMonsterWave take as "no banner showing". Hiding
    // the banner without this reset would block later ones.
    m_enemyAttackUItimer.Reset();
}

void BattleMainUI::ShowStartBattle() {
    // The panel is made on first use and reused from then on. Sibling index 0 puts it first among
    // its siblings, so the rest of the HUD draws over it.
    if (m_startBattleUIWidegt == nullptr) {
        m_startBattleUIWidegt = CreateWidgetByType<StartBattleUI>(transform(), true);
        if (m_startBattleUIWidegt && m_startBattleUIWidegt->transform()) m_startBattleUIWidegt->transform()->SetSiblingIndex(0);
    }
    if (m_startBattleUIWidegt == nullptr) return;
    m_startBattleUIWidegt->PlayAnim();
    m_startBattleUIWidegt->Show(true);
    BattleScreensHooks::UiBgm(kBgmBattleStart);
}

void BattleMainUI::HideStartBattle() {
    if (m_startBattleUIWidegt) m_startBattleUIWidegt->Show(false);
    // Resetting the timer also lets StartStartBattleTimer run again for the next wave.
    m_startBattleShowstimer.Reset();
}

void BattleMainUI::StartStartBattleTimer(bool restoreSpeed) {
    // A timer that is already running wins: a second request neither prolongs it nor changes
    // whether the speed is restored at its end.
    if (!m_startBattleShowstimer.IsNull()) return;
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // The delay covers the camera move and the show time. With 1 s and 2 s the panel goes after 3
    // s: on an enemy attack the banner takes the first second and the panel the other two, while
    // before a boss the panel is up for all three.
    m_startBattleShowstimer = ScopedGameTimer(timers, timers.CreateOnceTimer("m_startBattleShowstimer", m_battleCameraChgTime + m_startBattleShowsTime,
                                                                             [this, alive, restoreSpeed] {
        if (alive.expired()) return;
        HideStartBattle();
        if (restoreSpeed) BattleSys::Instance().ChangeGameTimeScale();
    }));
}

void BattleMainUI::OnEnemyAttack() {
    // Starts a two-part show: the attack banner stays for the camera time and then hands over to
    // the start panel, which the timer started at the end hides again. A repeat of the event while
    // the banner is up changes nothing.
    if (m_enemyAttackUItimer.IsNull()) {
        WidgetUtil::SetActive(m_tfenemyAttack, true);
        std::weak_ptr<const void> alive = LivenessToken();
        GameTimerMgr& timers = GameTimerMgr::Instance();
        m_enemyAttackUItimer = ScopedGameTimer(timers, timers.CreateOnceTimer("m_enemyAttackUItimer", m_battleCameraChgTime, [this, alive] {
            if (alive.expired()) return;
            HideEnemyAttack();
            ShowStartBattle();
        }));
    }
    StartStartBattleTimer(true);
}

void BattleMainUI::OnBossAppearCountdown(int32_t countdown) {
    // The countdown is shown once in the life of this HUD; the flag is not cleared afterwards.
    if (m_bossCountdownShown) return;
    m_bossCountdownShown = true;
    m_bossAppearUIWidegt = CreateWidgetByType<BossAppearCountdownUI>(transform(), true);
    if (m_bossAppearUIWidegt) m_bossAppearUIWidegt->Init(countdown);
    BattleScreensHooks::UiBgm(kBgmBattleStart);
}

// Follows the boss countdown: the HUD lets go of its pointer to that widget and shows the boss
// clock that RefreshTime had hidden.
void BattleMainUI::ShowWorldBossCountDown() {
    m_bossAppearUIWidegt = nullptr;
    WidgetUtil::SetActive(m_goWorldBossProgressBg, true);
}

void BattleMainUI::OnMonsterWave(const BattleCore::LevelMonsterWaveParam* param) {
    if (param == nullptr) return;
    // Before a boss the start panel comes up at once, with no attack banner first, and its timer
    // leaves the game speed as it is.
    if (param->waveType == kWaveBossPre) {
        BattleScreensHooks::UiSound(kSoundBossComing);
        ShowStartBattle();
        StartStartBattleTimer(false);
        return;
    }
    // A normal wave that arrives while a banner is still up is skipped, so the running banner
    // keeps its timer and effect.
    if (param->waveType != kWaveNormal || !m_enemyAttackUItimer.IsNull()) return;
    WidgetUtil::SetActive(m_tfenemyAttack, true);
    // One banner effect at a time: the last wave's would stay under the banner for the whole level.
    DestroyUIEffect(m_effEnemyAttack);
    m_effEnemyAttack = m_tfenemyAttack ? CreateUIEffect(kEffEnemyAttack, m_tfenemyAttack, nullptr) : nullptr;
    BattleScreensHooks::UiSound(kSoundBossComing);
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // Unlike the enemy attack event, a wave just hides its banner here and no start panel follows.
    m_enemyAttackUItimer = ScopedGameTimer(timers, timers.CreateOnceTimer("m_enemyAttackUItimer", m_battleCameraChgTime, [this, alive] {
        if (!alive.expired()) HideEnemyAttack();
    }));
}

Engine::Transform* BattleMainUI::NumTextTran() const {
    // There is a counter only on levels that name a drop, so callers must expect nullptr.
    return m_dropItems.empty() || m_dropItems[0] == nullptr ? nullptr : m_dropItems[0]->transform();
}

void BattleMainUI::RefreshSpeedImg() {
    if (m_imgSpeedOn == nullptr) return;
    const int32_t speed = BattleSys::Instance().GameSpeed();
    // Speeds below 2 share the first picture and those above 2 the third, so each value has one.
    UICommonCfg::SetSprite(m_imgSpeedOn, speed < 2 ? "jn_btn_beishu1" : speed == 2 ? "jn_btn_beishu2" : "jn_btn_beishu3");
}

void BattleMainUI::RefreshAutoAtkImg() {
    if (m_imgAutoAtk) UICommonCfg::SetSprite(m_imgAutoAtk, BattleSys::Instance().AutoAtk() ? "jn_btn_zidong2" : "jn_btn_zidong1");
}

void BattleMainUI::OnClickPause() {
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattlePauseUI();
}

void BattleMainUI::OnClickSpeed() {
    BattleSys& session = BattleSys::Instance();
    if (PrivilegeDataMgr::Instance().HasPrivilege(kPrivilegeDoubleSpeed, false)) {
        // The picture is drawn from GameSpeed after the change, so it follows what SetGameSpeed
        // kept and not the number asked for. The time scale is applied in between, so the game
        // itself changes with the button.
        session.SetGameSpeed(session.GameSpeed() + 1);
        session.ChangeGameTimeScale();
        RefreshSpeedImg();
        return;
    }
    // Without the privilege the speed stays as it is, and the player gets the config's text on how
    // it is locked.
    if (const ResDef::PowerConfig* power = PowerConfigMgr::Instance().GetPowerConfig(kPrivilegeDoubleSpeed)) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(std::string(power->LockTips));
    }
}

void BattleMainUI::OnClickAutoAtk() {
    // The first hero that is not null decides for the whole team: in a list of null, A, B only A's
    // AutoFight counts, and the loop ends there either way.
    for (BattleCore::HeroEntity* hero : BattleHeroEntities()) {
        if (hero == nullptr) continue;
        if (hero->ActorData_().AttrData().AutoFight >= 1) {
            BattleSys& session = BattleSys::Instance();
            // The session is switched first, then the core and the picture are set from the
            // session's value, so the three agree.
            session.SetAutoAtkValue(!session.AutoAtk());
            BattleCoreSys::Instance().SetAutoAtkState(session.AutoAtk());
            RefreshAutoAtkImg();
            return;
        }
        break;
    }
    // Reached when the deciding hero lacks auto fight, and also when there is no hero on the
    // field.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(kTextAutoFightLocked);
}

void BattleMainUI::OnClickHeroData() {
    Engine::Vector3 pos;
    if (m_btnHeroData && m_btnHeroData->transform()) pos = m_btnHeroData->transform()->position();
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattleHeroDmgAndAttrInfoUI(pos);
}

void BattleMainUI::OnClickBuff() {
    Engine::Vector3 pos;
    if (m_btnBuff && m_btnBuff->transform()) pos = m_btnBuff->transform()->position();
    // The position is captured by value because the window opens later; the callback also allows
    // for no window having been made.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BattleBuffInfoUI>([pos](BattleBuffInfoUI* window) {
        if (window) window->Init(pos);
    }, false, false);
}

void BattleMainUI::ShowBattleGMUI(bool show) {
    if (m_goGmNode == nullptr) return;
    // The panel is built on the first request to show it and kept. With no hook to build it, the
    // node is still switched on and off.
    if (show && m_battleGmUI == nullptr && BattleScreensHooks::CreateBattleGmUI)
        m_battleGmUI = BattleScreensHooks::CreateBattleGmUI(*this, m_goGmNode->transform());
    WidgetUtil::SetActive(m_goGmNode, show);
}

void BattleMainUI::OnDestroy() {
    // The quick-battle question is asked again in the next battle.
    ButtonConfirmUIMgr::Instance().RemoveSkip(kSkipQuickBattle);
    // Both calls hide their banner and reset its timer, so no banner callback is left waiting.
    HideEnemyAttack();
    HideStartBattle();
    // The fades must end here, since they would otherwise go on working on a canvas group that
    // goes away with the HUD.
    if (m_levelTipsCanvasGroup) Engine::Tweens::KillAll(m_levelTipsCanvasGroup);
    m_leftTimeTimer.Reset();
    // The speed chosen in battle acts on the game's time scale, so it is put back before other
    // screens take over.
    BattleSys::Instance().DefaultGameTimeScale();
    DestroyUIEffect(m_effEnemyAttack);
    m_effEnemyAttack = nullptr;
    FloatingTipsCtrl::DestoryAllTips();
    DropItemsCtrl::Destroy();
}

}  // namespace KyvGame
