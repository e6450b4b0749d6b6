/*
 * Drives a boss's HP bar from battle events, in one of two modes that Init picks by battle type.
 * In an ordinary fight an actor event is turned into a BossHpState through the StateOf hook, and
 * ShowBossHpBar derives the target fill and the top layer from it. In a world-boss level the
 * damage of the hits is summed and measured against a milestone, and reaching it adds a box. Both
 * modes leave the top layer's motion to OnUpdate, which eases it towards m_targetAmount. When a
 * world-boss fight finishes, routines fly the boxes in and then end the battle. ScriptGenerator
 * must run before Init, which works on the widgets it finds.
 */
#include "battle_client/scene/BossHpBar.h"

#include <algorithm>
#include <string>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/skill/DamageInfo.h"
#include "battle_client/audio/AudioSys.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/WorldBossConfigMgr.h"
#include "config/schema/Model.h"
#include "config/schema/WorldBoss.h"
#include "core/app/GameTime.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Time.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// kSoundBoxFly plays once per flying box and kSoundBoxOpen once for all of them; kSoundBoxDamage
// belongs to the new-record popup, not to a box.
constexpr int32_t kSoundBoxFly = 417;
constexpr int32_t kSoundBoxDamage = 418;
constexpr int32_t kSoundBoxOpen = 419;
// The first three effects are created once by InitWorldBossEffect and replayed for each box
// earned; kEffectBoxOpen is created only when the boxes open.
constexpr uint32_t kEffectBar = 226;
constexpr uint32_t kEffectLight = 227;
constexpr uint32_t kEffectGlow = 228;
constexpr uint32_t kEffectBoxOpen = 266;

// A child that the layout lacks is a null pointer here, so these helpers skip it and the callers
// need no checks of their own.
void SetShown(Engine::SceneObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// Switches the whole scene object that carries the component, not just the component.
void SetShown(Engine::Component* c, bool shown) {
    if (c) c->sceneObject()->SetActive(shown);
}
void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
void SetFill(Engine::Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

// With no hook set the record counts as 0, so any positive damage is a new record.
uint64_t HighestDamage() { return BossHpHooks::GetHighestDamage ? BossHpHooks::GetHighestDamage() : 0; }

}  // namespace

// Copies the values out, so the result does not depend on the entity afterwards. Without actor
// data hp, maxHp and hpCount stay 0, which ShowBossHpBar reads as an empty bar.
BossHpState BossHpState::Of(const BattleCore::ActorEntity& entity) {
    BossHpState state;
    state.isBoss = BattleCore::ActorEntityHelper::IsBossMonsterActor(&entity);
    state.configId = entity.ActorConfigId();
    if (const BattleCore::ActorData* data = entity.ActorDataCmpt()) {
        state.hp = data->HP();
        state.maxHp = data->MaxHp();
        state.hpCount = data->HpCount();
    }
    state.dead = entity.IsDied();
    state.canRevive = entity.CanRelive();
    return state;
}

// The paths must match the layout's child names exactly, nested ones included. The button
// listeners are added here, so this should run once per widget.
void SliderBossHpItem::ScriptGenerator() {
    m_dimgHeadIcon = FindChildComponent<WukGame::WukImage>("iconBg/m_dimgHeadIcon");
    m_imgBossFill3 = FindChildComponent<Engine::Image>("m_imgBossFill3");
    m_imgBossFill1 = FindChildComponent<Engine::Image>("m_imgBossFill1");
    m_imgBossFill2 = FindChildComponent<Engine::Image>("m_imgBossFill2");
    m_textBossName = FindChildComponent<Engine::Text>("m_textBossName");
    m_textBossHpCount = FindChildComponent<Engine::Text>("m_textBossHpCount");
    m_textWorldBossDamage = FindChildComponent<Engine::Text>("m_textWorldBossDamage");
    auto object = [this](std::string_view path) {
        Engine::Transform* t = FindChild(path);
        return t ? t->sceneObject() : nullptr;
    };
    m_goBooty = object("m_goBooty");
    m_goWorldBossBooty = object("m_goWorldBossBooty");
    m_textBoxCnt = FindChildComponent<Engine::Text>("m_goWorldBossBooty/m_textBoxCnt");
    m_goWorldBossBuff = object("m_goWorldBossBuff");
    m_btnBossBuff = FindChildComponent<Engine::Button>("m_goWorldBossBuff/m_btnBossBuff");
    m_textBuffStack = FindChildComponent<Engine::Text>("m_goWorldBossBuff/m_btnBossBuff/m_textBuffStack");
    m_btnCloseBuffText = FindChildComponent<Engine::Button>("m_btnCloseBuffText");
    m_goWorldBuffText = object("m_goWorldBuffText");
    m_goEffectObject = object("m_goEffectObject");
    if (m_btnBossBuff) m_btnBossBuff->onClick.AddListener([this] { OnClickBossBuffBtn(); });
    if (m_btnCloseBuffText) m_btnCloseBuffText->onClick.AddListener([this] { OnClickCloseBuffTextBtn(); });
}

// The actor events arrive for every actor, not just this boss; the handlers drop the others by
// config id.
void SliderBossHpItem::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnActorDamage(),
               [this](GameActor* actor, const BattleCore::DamageInfo* damage) { OnDamage(actor, damage); });
    AddUIEvent(IActorLogicEvent_Event::OnActorRevival(), [this](GameActor* actor) { OnRevival(actor); });
    AddUIEvent(IBattleUI_Event::FinishWorldBoss(), [this] { PrecessFinishWorldBoss(); });
    AddUIEvent(IBattleUI_Event::ShowWorldBossBooty(), [this] { BoxSettlementAnimation(); });
    AddUIEvent(IBattleUI_Event::WorleBossAddBuff(), [this] { OnWorldBossAddBuff(); });
}

void SliderBossHpItem::OnClickBossBuffBtn() {
    SetShown(m_goWorldBuffText, true);
    SetShown(m_btnCloseBuffText, true);
}

void SliderBossHpItem::OnClickCloseBuffTextBtn() {
    SetShown(m_goWorldBuffText, false);
    SetShown(m_btnCloseBuffText, false);
}

// Maps a remainder to a layer: 1 gives fill 1, 2 gives fill 3, and everything else, 0 and negative
// remainders included, gives fill 2.
Engine::Image* SliderBossHpItem::LayerOf(int32_t k) const {
    if (k == 1) return m_imgBossFill1;
    if (k == 2) return m_imgBossFill3;
    return m_imgBossFill2;
}

// The sibling index is the drawing order under the parent: of the three layers, the one at index 3
// covers those at 1 and 2.
void SliderBossHpItem::SetBossFill(Engine::Image* fill, int32_t siblingIndex) {
    if (fill) fill->transform()->SetSiblingIndex(siblingIndex);
}

void SliderBossHpItem::Init(int32_t, int32_t, uint32_t monsterId, int32_t battleType) {
    // A second call does nothing until ShowBossHpBar has cleared isInit at the boss's death.
    if (isInit) return;
    m_worldBossCumuDamage = 0;
    IsDie = false;
    m_monsterId = monsterId;
    m_battleType = battleType;
    Show(true);
    if (battleType == kWorldBossLogic) {
        // Must be 0 before UpdateBossTargetDamage runs, because that call moves it into
        // m_oldTargetBossDamage, the start of the first stretch.
        m_curTargetBossDamage = 0;
        m_curBossFill = m_imgBossFill2;
        SetFill(m_imgBossFill1, 0);
        SetFill(m_imgBossFill2, 0);
        SetFill(m_imgBossFill3, 0);
        // Cleared before UpdateBossTargetDamage, which may set it again at once when there is no
        // milestone to aim for.
        m_fullBootyFlag = false;
        SetShown(m_goWorldBossBooty, true);
        SetShown(m_textWorldBossDamage, true);
        SetShown(m_goWorldBossBuff, true);
        SetShown(m_textBossHpCount, false);
        m_targetAmount = 0;
        m_worldBossCfg = WorldBossConfigMgr::Instance().GetWorldBossConfigByLevelID(BattleCoreSys::Instance().GetBattleLevelID());
        SetText(m_textBoxCnt, "x" + std::to_string(m_boxCnt));
        SetText(m_textBuffStack, "x" + std::to_string(m_buffStack));
        UpdateBossTargetDamage();
        InitWorldBossEffect();
    } else {
        m_curBossFill = m_imgBossFill2;
        SetShown(m_goWorldBossBooty, false);
        SetShown(m_goWorldBossBuff, false);
        SetShown(m_textWorldBossDamage, false);
        m_targetAmount = 1;
        SetFill(m_imgBossFill1, 1);
    }
    // Name, head and bar count come as one: without the monster's model config none of them changes.
    const ResDef::MonsterCfg* monster = MonsterConfigMgr::Instance().GetMonsterCfg(monsterId);
    const ResDef::ModelConfig* model = monster ? ModelConfigMgr::Instance().GetModelCfg(monster->ModelID) : nullptr;
    if (monster && model) {
        SetText(m_textBossName, monster->Name);
        if (m_dimgHeadIcon) WukGame::UISpriteHelper::Instance().SetSprite(m_dimgHeadIcon, model->HeadImgName, false);
        // ShowBossHpBar counts the lost bars from this number, so it has to be known before the
        // refresh further down.
        m_bossMaxHpCount = monster->HpCount;
    }
    // Starting order from bottom to top is 3, 1, 2, so fill 2, the current layer in both modes,
    // lies on top.
    SetBossFill(m_imgBossFill3, 1);
    SetBossFill(m_imgBossFill1, 2);
    SetBossFill(m_imgBossFill2, 3);
    m_hpImages = {m_imgBossFill3, m_imgBossFill2, m_imgBossFill1};
    // Shows a boss that is already alive without waiting for its first hit. It comes after the
    // ids, the battle type and m_hpImages are set, since the refresh reads them all. A world-boss
    // bar ignores it, as it carries no damage.
    if (GameActor* live = BossHpHooks::LiveActorOf ? BossHpHooks::LiveActorOf(monsterId) : nullptr) OnDamage(live, nullptr);
    transform()->SetLocalScale(Engine::Vector3(1, 1, 1));
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetAnchoredPosition(Engine::Vector2(0, 0));
    isInit = true;
}

// The ordinary bar takes its value from the actor's state and ignores the damage itself; the
// world-boss bar needs the damage, and a null one is passed on as none.
void SliderBossHpItem::OnDamage(GameActor* actor, const BattleCore::DamageInfo* damage) {
    const std::optional<BossHpState> state = actor && BossHpHooks::StateOf ? BossHpHooks::StateOf(actor) : std::nullopt;
    if (!state) return;
    if (m_battleType == kWorldBossLogic) {
        ShowWorldBossHpBar(*state, damage ? std::optional<int64_t>(damage->damage) : std::nullopt);
    } else {
        ShowBossHpBar(*state);
    }
}

void SliderBossHpItem::OnRevival(GameActor* actor) {
    const std::optional<BossHpState> state = actor && BossHpHooks::StateOf ? BossHpHooks::StateOf(actor) : std::nullopt;
    if (state && state->configId == m_monsterId) ShowBossHpBar(*state);
}

void SliderBossHpItem::ShowBossHpBar(const BossHpState& state) {
    if (!state.isBoss || state.configId != m_monsterId) return;
    // Dividing as float keeps the fraction: 60 of 100 gives 0.6. A maxHp of 0 gives 0 instead of a
    // division by zero.
    m_targetAmount = state.maxHp != 0 ? std::clamp(static_cast<float>(state.hp) / static_cast<float>(state.maxHp), 0.0f, 1.0f) : 0.0f;
    SetText(m_textBossHpCount, "x" + std::to_string(state.hpCount));
    SetShown(m_textBossHpCount, state.hpCount > 1);
    // C-style remainder: the sign of the dividend.
    m_targetBossHpCount = (m_bossMaxHpCount - state.hpCount) % 3;
    // The old top layer goes to the bottom before the new one is raised; if both are the same
    // layer, it ends on top again.
    SetBossFill(m_curBossFill, 1);
    m_curBossFill = LayerOf(m_targetBossHpCount);
    SetBossFill(m_curBossFill, 3);
    for (Engine::Image* image : m_hpImages) {
        // m_bossHpCount still holds the count of the previous refresh here. While that was 2 or
        // more the layers beneath are kept full, so the next bar is already full when its layer
        // comes up. After a refresh with one bar left they are emptied, and nothing shows behind
        // the last bar.
        if (image && image != m_curBossFill) SetFill(image, m_bossHpCount < 2 ? 0.0f : 1.0f);
    }
    m_bossHpCount = state.hpCount;
    // An empty bar counts as death even if the state is not marked dead, but a boss that can
    // revive keeps its bar for OnRevival to refresh.
    if ((state.dead || m_targetAmount <= 0) && !state.canRevive) {
        IsDie = true;
        // Runs while the bar is still shown and isInit is still set; only afterwards is the bar
        // hidden and opened to a new Init.
        if (m_callback) m_callback();
        Show(false);
        isInit = false;
    }
}

void SliderBossHpItem::ShowWorldBossHpBar(const BossHpState& state, std::optional<int64_t> damage) {
    // The sum is unsigned, so a negative damage must be stopped here or it would wrap to a huge
    // total.
    if (!damage || *damage < 0 || state.configId != m_monsterId || !state.isBoss) return;
    m_worldBossCumuDamage += static_cast<uint64_t>(*damage);
    SetText(m_textWorldBossDamage, TextConfigMgr::Instance().Numdispose(m_worldBossCumuDamage));
    // The fill covers only the stretch between two milestones: with 3000 behind, 8000 ahead and
    // 4000 dealt it is 1000 / 5000 = 0.2. Without a stretch, as when no milestone was ever found,
    // the bar is full.
    const uint64_t span = m_curTargetBossDamage - m_oldTargetBossDamage;
    const uint64_t done = m_worldBossCumuDamage - m_oldTargetBossDamage;
    m_targetAmount = span != 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(span), 0.0f, 1.0f) : 1.0f;
    SetShown(m_textBossHpCount, false);
    // The flag keeps later hits from earning more boxes, since the last target stays reached for
    // the rest of the fight.
    if (m_worldBossCumuDamage >= m_curTargetBossDamage && !m_fullBootyFlag) {
        // Reaching the last milestone sets m_fullBootyFlag in this call, yet its box is still
        // counted below.
        UpdateBossTargetDamage();
        ++m_boxCnt;
        SetText(m_textBoxCnt, "x" + std::to_string(m_boxCnt));
        PlayWorldBossEffect();
    }
    // With no milestone left the layers stay as they are, so the full bar remains on top.
    if (m_fullBootyFlag) return;
    m_targetBossHpCount = m_boxCnt % 3;
    // The same order of layers as in LayerOf, but driven by the boxes earned: 0, 1, 2 and 3 boxes
    // give fill 2, 1, 3 and 2 again.
    m_curBossFill = m_targetBossHpCount == 2 ? m_imgBossFill3 : m_targetBossHpCount == 1 ? m_imgBossFill1 : m_imgBossFill2;
    SetBossFill(m_curBossFill, 3);
    for (Engine::Image* image : m_hpImages) {
        // The layers beneath are emptied, so each new stretch starts from an empty layer.
        if (image && image != m_curBossFill) SetFill(image, 0);
    }
}

// Takes the first row in list order above both the stored record and the damage so far, so it is
// the nearest one only if the rows ascend. With rows 1000, 3000 and 8000 and a record of 2000 the
// first target is 3000; at 3500 damage it becomes 8000, with 3000 as the start of the stretch.
void SliderBossHpItem::UpdateBossTargetDamage() {
    const uint64_t best = std::max(HighestDamage(), m_worldBossCumuDamage);
    const ResRowList<ResDef::WorldBossProgressAwardCfg>* rows =
        m_worldBossCfg ? WorldBossConfigMgr::Instance().GetWorldBossProgressAwardCfgList(m_worldBossCfg->ProgressID) : nullptr;
    if (rows) {
        for (const auto& row : *rows) {
            // The sign is checked before the cast, as a negative value would become a huge
            // milestone.
            if (row->Damage > 0 && static_cast<uint64_t>(row->Damage) > best) {
                m_oldTargetBossDamage = m_curTargetBossDamage;
                m_curTargetBossDamage = static_cast<uint64_t>(row->Damage);
                return;
            }
        }
    }
    // No milestone left, or no world-boss config for the level: a full bar that earns no box.
    m_fullBootyFlag = true;
}

// Has to run before PlayWorldBossEffect, which only replays these three and skips any that is
// missing. The bar effect hangs on fill 1, whichever layer is on top.
void SliderBossHpItem::InitWorldBossEffect() {
    m_effect_xuetiao = CreateUIEffect(kEffectBar, m_imgBossFill1 ? m_imgBossFill1->transform() : nullptr, nullptr);
    if (m_effect_xuetiao) m_effect_xuetiao->SetLocalPosition(Engine::Vector3(0, 0, 0));
    Engine::Transform* booty = m_goWorldBossBooty ? m_goWorldBossBooty->transform() : nullptr;
    m_effect_light = CreateUIEffect(kEffectLight, booty, nullptr);
    m_effect_glow = CreateUIEffect(kEffectGlow, booty, nullptr);
}

void SliderBossHpItem::PlayWorldBossEffect() {
    for (const UIEffectPtr& effect : {m_effect_xuetiao, m_effect_light, m_effect_glow}) {
        if (WukGame::UIEffectGo::IsNull(effect)) continue;
        // Switched off first, because activating an effect that is still active from the last box
        // would not start it again.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void SliderBossHpItem::OnWorldBossAddBuff() {
    ++m_buffStack;
    SetText(m_textBuffStack, "x" + std::to_string(m_buffStack));
}

void SliderBossHpItem::PrecessFinishWorldBoss() {
    // Only a strictly higher damage is a record: 300 against a stored 300 settles directly,
    // against 299 it asks for the popup.
    if (HighestDamage() >= m_worldBossCumuDamage) {
        BoxSettlementAnimation();
        return;
    }
    // The new-record popup plays the settlement when it closes; without it the settlement follows at once.
    auto created = [] { AudioSys::GameMgr().PlayUISoundEffect(kSoundBoxDamage); };
    if (BossHpHooks::ShowHighestDamage && BossHpHooks::ShowHighestDamage(m_worldBossCumuDamage, created)) return;
    BoxSettlementAnimation();
}

// MoveBox is started even with no box or no template, because the battle's end is reached through
// it.
void SliderBossHpItem::BoxSettlementAnimation() {
    for (int32_t i = 0; i < m_boxCnt && m_goBooty; ++i) {
        Engine::SceneObject* box = Engine::Instantiate(m_goBooty, transform(), false);
        if (!box) continue;
        box->SetActive(true);
        m_transformList.emplace_back(box->transform());
    }
    StartRoutine("MoveBox", MoveBox());
}

// Each resume checks the token before anything else, since the widget may be gone by then and even
// IsDestroyed would read a dead object. The locals live in the routine's own frame and survive the
// wait.
Engine::Routine SliderBossHpItem::MoveBox() {
    std::weak_ptr<const void> alive = LivenessToken();
    // A copy, so that a change to the member during a wait cannot upset the loop.
    const std::vector<Engine::Ref<Engine::Transform>> boxes = m_transformList;
    for (const Engine::Ref<Engine::Transform>& box : boxes) {
        AudioSys::GameMgr().PlayUISoundEffect(kSoundBoxFly);
        StartRoutine("MoveBoxPre", MoveBoxPre(box));
        co_await Engine::WaitForSeconds{0.1f};
        if (alive.expired() || IsDestroyed()) co_return;
    }
    // With 4 boxes the last one starts at 0.3 s and flies for 0.3 s; the loop ends at 0.4 s and
    // this adds 0.2 s, so both finish at about 0.6 s.
    co_await Engine::WaitForSeconds{static_cast<float>(boxes.size()) * 0.05f};
    if (alive.expired() || IsDestroyed()) co_return;
    // Nothing to open: the battle ends without the opening sound, the effect or the pause for it.
    if (boxes.empty()) {
        OnFinishAnimator();
        co_return;
    }
    if (m_goEffectObject) {
        Engine::SceneObject* holder = Engine::Instantiate(m_goEffectObject, transform(), false);
        if (holder) {
            holder->SetActive(true);
            const Engine::Vector3 p = holder->transform()->position();
            // Placed in world space, with only the depth kept from the copy.
            holder->transform()->SetPosition(Engine::Vector3(0, -1, p.z));
            holder->transform()->SetLocalScale(Engine::Vector3(1.8f, 1.8f, 1.8f));
            CreateUIEffect(kEffectBoxOpen, holder->transform(), nullptr);
        }
    }
    AudioSys::GameMgr().PlayUISoundEffect(kSoundBoxOpen);
    for (const Engine::Ref<Engine::Transform>& box : boxes) {
        if (Engine::Transform* t = box.get()) t->sceneObject()->SetActive(false);
    }
    // Leaves the opening effect time to be seen before the battle ends.
    co_await Engine::WaitForSeconds{1.5f};
    if (alive.expired() || IsDestroyed()) co_return;
    OnFinishAnimator();
}

// Moves the box to the world origin at its own depth and scales it to 1.2, in a straight line over
// 0.3 s; at 0.15 s it is halfway. It touches no member of the bar, so it checks only that the box
// still exists.
Engine::Routine SliderBossHpItem::MoveBoxPre(Engine::Ref<Engine::Transform> box) {
    if (!box) co_return;
    const Engine::Vector3 from = box->position();
    const Engine::Vector3 fromScale = box->localScale();
    const Engine::Vector3 to(0, 0, from.z);
    const Engine::Vector3 toScale(1.2f, 1.2f, 1.2f);
    float elapsed = 0;
    while (elapsed < 0.3f) {
        Engine::Transform* t = box.get();
        if (!t) co_return;
        const float k = std::clamp(elapsed / 0.3f, 0.0f, 1.0f);
        t->SetPosition(from + (to - from) * k);
        t->SetLocalScale(fromScale + (toScale - fromScale) * k);
        co_await Engine::NextFrame{};
        elapsed += GameTime::deltaTime;
    }
    // The last step inside the loop falls short of the end: with frames of 0.2 s it runs at 0 and
    // 0.2 s, two thirds of the way. This sets the exact final values.
    if (Engine::Transform* t = box.get()) {
        t->SetLocalScale(toScale);
        t->SetPosition(to);
    }
}

void SliderBossHpItem::OnFinishAnimator() { BattleSys::Instance().OnBattleEnd(); }

void SliderBossHpItem::OnUpdate() {
    if (!m_curBossFill) return;
    const float fill = m_curBossFill->fillAmount();
    // Covers a share of the remaining gap, so the bar slows as it nears the target. At speed 4 a
    // frame of 1/45 s closes 4/45 of it; from 0.25 s up the share is clamped to 1, which prevents
    // an overshoot.
    m_curBossFill->SetFillAmount(fill + (m_targetAmount - fill) * std::clamp(GameTime::deltaTime * m_fillSpeed, 0.0f, 1.0f));
}

}  // namespace KyvGame
