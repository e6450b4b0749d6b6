/*
 * Shows floating battle numbers and merge tips, each animated by its own per-frame timer. For a
 * number, CreateDamageTips filters the hit, FontKey picks the style, and a hidden or recycled
 * DamageTips is shown, grows, settles, rises and may fade until its life ends. Merge tips follow a
 * similar path but load their object asynchronously, so placing one may wait for the load.
 * Finished tips are hidden and kept for reuse; DestoryAllTips frees them and the root they share.
 * The timers capture raw tip pointers, so a tip must stop its timer before it goes away.
 */
#include <cmath>
#include "features/battle/FloatingTipsCtrl.h"

#include <algorithm>
#include <cstdlib>

#include "battle/skill/DamageInfo.h"
#include "battle_client/driver/WukEntityVisualFactory.h"
#include "config/ResBinUtil.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/BuffConfigMgr.h"
#include "config/schema/BuffRecord.h"
#include "config/schema/EffectFont.h"
#include "core/app/GameTime.h"
#include "core/services/UIUtil.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/UICommonCfg.h"
#include "startup/resource/DResources.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

namespace {

// These four ids are the fixed styles FontKey chooses from; buffs can bring ids of their own from
// config.
constexpr int32_t kAttrHeal = 4;
constexpr int32_t kAttrCrit = 2;
constexpr int32_t kAttrProfound = 3;
constexpr int32_t kAttrNormal = 1;
// Multiplied by the frame time, this gives the part of the remaining way covered per frame: at 60
// frames per second 15 / 60 = 0.25.
constexpr float kScaleSpeed = 15;

// Fed with the current value every frame, this eases out, because each step covers the fraction f
// of what is left. It does not limit f; the callers clamp it to 0..1 so that a long frame cannot
// overshoot.
Engine::Vector3 Towards(const Engine::Vector3& from, const Engine::Vector3& to, float f) {
    return Engine::Vector3{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, from.z + (to.z - from.z) * f};
}

// Seconds since start, on a grid of 1/3600 s, which the frame lengths of 30, 45 and 60 frames per
// second are whole multiples of: a number born at another absolute time (a battle entered some frames
// later) ages by the same bits, so its end and its phases fall on the same frame.
float AgeSince(float start) { return std::round((GameTime::time - start) * 3600.0f) / 3600.0f; }

}  // namespace

// ---- one number

DamageTips::~DamageTips() {
    // The timer's callback captures this object, so it must not outlive it.
    if (!GameTimer::IsNull(m_timer)) GameTimerMgr::Instance().DestroyTimer(m_timer);
}

std::string DamageTips::FormatValue(const BattleCore::DamageInfo& damage) {
    // A miss that is also a crit is shown as a number.
    if (damage.isMiss && !damage.isCrit) return "MISS!";
    // In 64 bits: the magnitude of the smallest int does not fit in 32.
    const int64_t value = std::llabs(static_cast<int64_t>(damage.damage)) + std::max<int64_t>(0, damage.m_hitShield);
    return TextConfigMgr::NumDisposeEn(static_cast<uint64_t>(value));
}

// Starts or restarts the number with the style under fontKey. Returns false if the scene object
// cannot be made or the style is unknown; in both cases the run state is left alone and no timer
// is started.
bool DamageTips::Show(const Engine::Vector3& basePoint, const BattleCore::DamageInfo& damage, uint64_t fontKey) {
    if (!m_go) {
        m_go = UIResources::AllocSceneObject(m_TipPath, FloatingTipsCtrl::DamageTipRoot());
        if (!m_go) return false;
        UIBindingMisses::Own("DamageTip", m_go->transform());
        Engine::Transform* child = UIWindowBase::FindChild(m_go->transform(), "m_text");
        m_text = UIWindowBase::ComponentOf<Engine::Text>(child);
        m_sizeFitter = UIWindowBase::ComponentOf<Engine::ContentSizeFitter>(child);
        m_textRenderer = UIWindowBase::ComponentOf<Engine::Renderer>(child);
    }
    const ResDef::DamageFontBaseConfig* cfg = DamageFontConfigMgr::Instance().GetDamageFontBasecfg(fontKey);
    if (cfg == nullptr) return false;
    m_damageBasecfg = cfg;
    isDestroy = false;
    m_go->SetActive(true);
    // Height runs along z. With a base z of 0, a style height of 0.5 and a move of 2, the number
    // starts at 1.5 and heads for 3.5.
    const Engine::Vector3 start{basePoint.x, basePoint.y, basePoint.z + cfg->AttrHeight + 1};
    m_moveTo = Engine::Vector3{start.x, start.y, start.z + cfg->AttrMove};
    m_speed = cfg->AttrSpeed;
    m_BseScale = cfg->AttrBaseScale;
    m_TweenScale = cfg->AttrTweenScale;
    m_LifeTime = cfg->LifeTime;
    m_go->transform()->SetParent(FloatingTipsCtrl::DamageTipRoot(), false);
    m_go->transform()->SetLocalPosition(start);
    // The number starts at scale zero and Tick grows it from there.
    m_go->transform()->SetLocalScale(Engine::Vector3{0, 0, 0});
    m_damageTxtColor = UICommonCfg::ParseColor(cfg->AttrColor);
    m_damageOutLinecolor = UICommonCfg::ParseColor(cfg->AttrOutlineColor);
    m_shownText = FormatValue(damage);
    if (m_text) {
        m_text->SetText(m_shownText);
        m_text->SetFontSize(static_cast<int>(cfg->FontSize));
        m_text->SetFontStyle(damage.AttrType >= 1 ? Engine::FontStyle::Italic : Engine::FontStyle::Normal);
    }
    // Rows without an attribute icon size the text as laid out; rates and attribute kinds fit it.
    if (Engine::ContentSizeFitter* fitter = m_sizeFitter.get()) {
        if (std::string(cfg->AttrIcon).empty()) {
            fitter->SetEnabled(false);
        } else if (damage.isRate || damage.AttrType > 0) {
            fitter->SetEnabled(true);
        }
    }
    // The outline goes through the text renderer's property block; the drawn text's own outline
    // effect, where the template gives it one, shows the same colour.
    WukGame::DUIUitl::SetMeshTextOutLineColor(m_textRenderer.get(), m_mpbtext, m_damageOutLinecolor);
    if (m_text)
        if (auto* outline = m_text->sceneObject()->GetComponent<Engine::Outline>()) outline->SetEffectColor(m_damageOutLinecolor);
    if (m_text) m_text->SetColor(m_damageTxtColor);
    // The target keeps the text's own red, green and blue with alpha 0, so the fade changes only
    // the opacity.
    m_tweenColor = Engine::Color{m_damageTxtColor.r, m_damageTxtColor.g, m_damageTxtColor.b, 0};
    m_startTime = GameTime::time;
    // A tip may be shown again while its last run is active; a leftover timer would advance it
    // twice per frame.
    if (!GameTimer::IsNull(m_timer)) GameTimerMgr::Instance().DestroyTimer(m_timer);
    m_timer = GameTimerMgr::Instance().CreateLoopFrameLateTimer("update damage tips", [this] { Tick(); });
    return true;
}

void DamageTips::Tick() {
    const float elapsed = AgeSince(m_startTime);
    // The end is tested first, so a finished number is hidden without another animation step.
    if (elapsed > m_LifeTime) {
        Hide();
        return;
    }
    if (isDestroy || !m_go) return;
    Engine::Transform* t = m_go->transform();
    // The phase is the elapsed time times the life, as the style rows were tuned.
    const float p = elapsed * m_LifeTime;
    // A frame of 0.1 s would give 1.5 and is held at 1, which lands exactly on the target.
    const float f = std::clamp(GameTime::deltaTime * kScaleSpeed, 0.0f, 1.0f);
    // Because the phase is scaled by the life, a life of 2 ends the growth after 0.1 s. With a
    // life of 0.8 the phase reaches 0.64 at most, and the fade starts at 0.75 s.
    if (p < 0.2f) {
        t->SetLocalScale(Towards(t->localScale(), Engine::Vector3{m_TweenScale, m_TweenScale, m_TweenScale}, f));
    } else if (p < 0.3f) {
        // After this window the scale stays wherever the easing has brought it.
        t->SetLocalScale(Towards(t->localScale(), Engine::Vector3{m_BseScale, m_BseScale, m_BseScale}, f));
    }
    if (p > 0.6f && m_text) {
        const Engine::Color c = m_text->color();
        m_text->SetColor(Engine::Color{c.r + (m_tweenColor.r - c.r) * f, c.g + (m_tweenColor.g - c.g) * f, c.b + (m_tweenColor.b - c.b) * f,
                                       c.a + (m_tweenColor.a - c.a) * f});
    }
    t->SetLocalPosition(Towards(t->localPosition(), m_moveTo, std::clamp(GameTime::deltaTime * m_speed, 0.0f, 1.0f)));
}

// Stops the run but keeps the scene object; the flag marks the tip as free for CreateDamageTips.
// Calling it on a hidden tip is harmless.
void DamageTips::Hide() {
    if (!GameTimer::IsNull(m_timer)) GameTimerMgr::Instance().DestroyTimer(m_timer);
    m_timer = {};
    isDestroy = true;
    if (m_go) m_go->SetActive(false);
    m_damageBasecfg = nullptr;
    m_damageTxtColor = Engine::Color::white();
    m_damageOutLinecolor = Engine::Color::white();
}

Engine::Renderer* DamageTips::TextRenderer() const { return m_textRenderer.get(); }

bool DamageTips::SizeFitterOn() const { return m_sizeFitter && m_sizeFitter->enabled(); }

void DamageTips::DropObject() {
    // The timer has to stop before the object is destroyed. The cleared handles make a later Show
    // allocate and bind everything anew.
    Hide();
    if (m_go) UIResources::SafeDestroy(m_go.get());
    m_go = nullptr;
    m_text = nullptr;
    m_sizeFitter = nullptr;
    m_textRenderer = nullptr;
}

// ---- the controller

void FloatingTipsCtrl::Init() {
    const SystemSaveData& system = ClientSaveData::Instance().GetSaveData<SystemSaveData>();
    // A stored value above 0 turns the numbers on.
    m_isShow = system.Get(SystemSaveData::sType::closeBattleDamageTips) > 0;
}

int FloatingTipsCtrl::MaxCount() { return WebGLMiniGame::MiniGameLib::IsMiniGame() ? kMiniGameMaxCount : kMaxCount; }

Engine::Transform* FloatingTipsCtrl::DamageTipRoot() {
    // The root is made on demand, so the first tip after DestoryAllTips gets a new one.
    if (!m_damageTipRoot) m_damageTipRoot = Engine::SceneObject::Create(kRootName);
    return m_damageTipRoot ? m_damageTipRoot->transform() : nullptr;
}

// Picks the two halves of the style key, the form being 0 for buff damage and 1 for the rest. A
// crit from a skill gives (2, 1); a buff with no tips id and visual id 7 gives (7, 0). False means
// the hit has no style and shows nothing.
bool FloatingTipsCtrl::FontKey(const BattleCore::DamageInfo& damage, int32_t& attrId, int32_t& attrForm) {
    const bool fromBuff = damage.sourceType == BattleCore::DamageSourceType::SourceBuffer;
    attrForm = fromBuff ? 0 : 1;
    // The sign is tested before the source, so healing from a buff uses the healing style and
    // needs no buff config.
    if (damage.damage < 0) {
        attrId = kAttrHeal;
        return true;
    }
    if (fromBuff) {
        const BuffConfigClient* buff = BuffConfigMgr::Instance().GetBuffConfig(damage.BuffID);
        const ResDef::BuffConfig* row = buff ? buff->buffConfig : nullptr;
        if (row == nullptr) return false;
        // The tips id takes precedence over the visual id.
        if (row->BuffTipsID >= 1) {
            attrId = row->BuffTipsID;
            return true;
        }
        if (row->BuffVisualID >= 1) {
            attrId = row->BuffVisualID;
            return true;
        }
        return false;
    }
    // A crit wins when both flags are set.
    attrId = damage.isCrit ? kAttrCrit : damage.IsProfoundMeaning ? kAttrProfound : kAttrNormal;
    return true;
}

void FloatingTipsCtrl::CreateDamageTips(const Engine::Vector3* actorPosition, const BattleCore::DamageInfo* damage, uint32_t) {
    if (!m_isShow || !BattleVisualState::Visible || damage == nullptr || actorPosition == nullptr || m_isUseGM) return;
    // A hit of zero still shows when it is a miss or when the shield took part of it; damage 0
    // with 40 on the shield reads as 40.
    if (damage->damage == 0 && !damage->isMiss && damage->m_hitShield <= 0) return;
    int32_t attrId = 0, attrForm = 0;
    // The style is settled before a tip is chosen, so a hit without one does not cut another
    // number short.
    if (!FontKey(*damage, attrId, attrForm)) return;
    DamageTips* tip = nullptr;
    // Over the limit, the number at the front is cut short and moved to the back, so the next
    // overflow takes a different one. Moving the unique_ptr does not move the tip itself, so the
    // raw pointer and the timer's capture stay valid.
    if (static_cast<int>(m_dicDamageTips.size()) > MaxCount()) {
        std::unique_ptr<DamageTips> oldest = std::move(m_dicDamageTips.front());
        m_dicDamageTips.pop_front();
        oldest->Hide();
        tip = oldest.get();
        m_dicDamageTips.push_back(std::move(oldest));
    } else {
        // Below the limit, a hidden tip is reused before a new one is made.
        for (auto& t : m_dicDamageTips) {
            if (t->isDestroy) {
                tip = t.get();
                break;
            }
        }
        if (tip == nullptr) {
            m_dicDamageTips.push_back(std::make_unique<DamageTips>());
            tip = m_dicDamageTips.back().get();
        }
    }
    tip->Show(*actorPosition, *damage, ResBinUtil::Make64Key(static_cast<uint32_t>(attrId), static_cast<uint32_t>(attrForm)));
}

// ---- merge tips

MergeTips::~MergeTips() {
    if (!GameTimer::IsNull(m_timer)) GameTimerMgr::Instance().DestroyTimer(m_timer);
}

// A tip with an object is placed at once. During a pending load only the owner and the in-use mark
// change, and the load's callback then places the tip for the latest owner.
void MergeTips::Show(const GameActor* owner) {
    m_owner = GameActorRef(const_cast<GameActor*>(owner));
    m_inUse = true;
    if (m_go) {
        Place();
        return;
    }
    if (m_loading) return;
    m_loading = true;
    // The load can finish after the tip is gone. The weak pointer expires with the tip, so the
    // callback can tell before it touches any member.
    std::weak_ptr<const char> alive = m_alive;
    WukGame::DResources::AllocSceneObjectAsync(
        m_TipPath,
        [this, alive](Engine::SceneObject* go) {
            if (alive.expired()) {
                // With the tip gone nobody would own the loaded object, so it is destroyed here.
                if (go) UIResources::SafeDestroy(go);
                return;
            }
            // The mark is cleared even when the load brought nothing, so a later Show can try
            // again.
            m_loading = false;
            m_go = go;
            if (go) UIBindingMisses::Own("MergeTip", go->transform());
            // A tip recycled during the load keeps its object for the next use but is not shown.
            if (m_go && m_inUse) Place();
        },
        FloatingTipsCtrl::DamageTipRoot(), true, nullptr);
}

void MergeTips::Place() {
    const GameActor* owner = m_owner.get();
    // The actor may have gone while the object was loading; the tip then becomes free again.
    if (owner == nullptr || !m_go) {
        Recycle();
        return;
    }
    // With a life of 1 the animation phase equals the elapsed seconds.
    m_LifeTime = 1;
    m_startTime = GameTime::time;
    const Engine::SceneObject* model = owner->GoModel();
    const Engine::Vector3 pos = model ? model->transform()->position() : Engine::Vector3{};
    m_go->SetActive(true);
    m_go->transform()->SetParent(FloatingTipsCtrl::DamageTipRoot(), false);
    m_go->transform()->SetPosition(pos);
    m_go->transform()->SetLocalScale(Engine::Vector3{0, 0, 0});
    // The tip rises by 1.5 along z in world space, whereas the damage numbers move in local space.
    m_moveTo = Engine::Vector3{pos.x, pos.y, pos.z + 1.5f};
    if (!GameTimer::IsNull(m_timer)) GameTimerMgr::Instance().DestroyTimer(m_timer);
    m_timer = GameTimerMgr::Instance().CreateLoopFrameLateTimer("updateMergetips", [this] { Tick(); });
}

// Grows, settles and rises like a damage number, but without a fade: the tip is simply hidden at
// the end of its life.
void MergeTips::Tick() {
    const float elapsed = AgeSince(m_startTime);
    if (elapsed > m_LifeTime || !m_go) {
        Recycle();
        return;
    }
    Engine::Transform* t = m_go->transform();
    const float p = elapsed * m_LifeTime;
    const float f = std::clamp(GameTime::deltaTime * m_scalespeed, 0.0f, 1.0f);
    if (p < 0.2f) {
        t->SetLocalScale(Towards(t->localScale(), Engine::Vector3{m_TweenScale, m_TweenScale, m_TweenScale}, f));
    } else if (p < 0.3f) {
        t->SetLocalScale(Towards(t->localScale(), Engine::Vector3{m_BseScale, m_BseScale, m_BseScale}, f));
    }
    t->SetPosition(Towards(t->position(), m_moveTo, std::clamp(GameTime::deltaTime * m_speed, 0.0f, 1.0f)));
}

// Frees the tip for CreateMergeTips and lets go of its owner, while the scene object stays for the
// next use.
void MergeTips::Recycle() {
    if (!GameTimer::IsNull(m_timer)) GameTimerMgr::Instance().DestroyTimer(m_timer);
    m_timer = {};
    m_inUse = false;
    m_owner = GameActorRef();
    if (m_go) m_go->SetActive(false);
}

void MergeTips::DropObject() {
    Recycle();
    if (m_go) UIResources::SafeDestroy(m_go.get());
    m_go = nullptr;
}

void FloatingTipsCtrl::CreateMergeTips(const GameActor* actor) {
    if (GameActor::IsNull(actor)) return;
    MergeTips* tip = nullptr;
    // Free tips are reused first; unlike the damage numbers, merge tips have no upper limit, so
    // the list grows when all are busy.
    for (auto& t : m_mergeTips) {
        if (!t->InUse()) {
            tip = t.get();
            break;
        }
    }
    if (tip == nullptr) {
        m_mergeTips.push_back(std::make_unique<MergeTips>());
        tip = m_mergeTips.back().get();
    }
    tip->Show(actor);
}

void FloatingTipsCtrl::HideAllTips() {
    // Only the damage numbers are hidden; merge tips run on to their own end.
    for (auto& t : m_dicDamageTips) t->Hide();
}

void FloatingTipsCtrl::DestoryAllTips() {
    // The timers go with their numbers, so none outlives the battle screen.
    for (auto& t : m_dicDamageTips) t->DropObject();
    m_dicDamageTips.clear();
    // Clearing the list afterwards also expires the guards of loads still pending, so their late
    // objects are destroyed on arrival.
    for (auto& t : m_mergeTips) t->DropObject();
    m_mergeTips.clear();
    // The shared root goes after the tips that were parented to it.
    if (m_damageTipRoot) UIResources::SafeDestroy(m_damageTipRoot.get());
    m_damageTipRoot = nullptr;
}

}  // namespace KyvGame
