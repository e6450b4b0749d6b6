/*
 * Shows damage, elapsed time and monster counts as text lines refreshed by a frame timer. Damage
 * events go into the shared BattleGmDamageRecordMgr, and each refresh reads the sums back from
 * there, so the event handler never touches the widgets. Lines are cloned from template nodes,
 * which ScriptGenerator has to find before the buttons are bound and OnCreate runs; a node that is
 * not found is skipped silently. The pause button takes a named hold on the battle, which
 * OnDestroy gives back if it is still held.
 */
#include "features/gm/BattleGmUI.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/skill/DamageInfo.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/StringFormat.h"
#include "engine/ui/Layout.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/gm/BattleGmDamageRecord.h"
#include "features/gm/ClientGm.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

Engine::SceneObject* ObjectAt(Engine::Transform* t) { return t ? t->sceneObject() : nullptr; }

void Rebuild(Engine::Transform* t) {
    // The cast gives null for a null pointer and for a transform that is not a RectTransform, so
    // both are skipped.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(t)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace

void BattleGmUITextItem::ScriptGenerator() { m_textVal = FindChildComponent<Engine::Text>("m_textVal"); }

void BattleGmUITextItem::SetVal(const std::string& text) {
    if (m_textVal) m_textVal->SetText(text);
}

void BattleGmUIRmvSkillItem::ScriptGenerator() {
    m_btnRmvSkill = FindChildComponent<Engine::Button>("m_btnRmvSkill");
    m_textRmv = FindChildComponent<Engine::Text>("m_btnRmvSkill/m_textRmv");
}

void BattleGmUIRmvSkillItem::BindMemberProperty() {
    if (m_btnRmvSkill) m_btnRmvSkill->onClick.AddListener([this] {
        // The callback is looked up at click time, so SetCB may come after the binding or replace
        // an earlier action.
        if (m_cb) m_cb();
    });
}

void BattleGmUIRmvSkillItem::SetText(const std::string& text) {
    if (m_textRmv) m_textRmv->SetText(text);
}

void BattleGmUI::ScriptGenerator() {
    m_rectDamageRoot = FindChild("DamageNode/m_rectDamageRoot");
    m_btnReset = FindChildComponent<Engine::Button>("DamageNode/m_rectDamageRoot/SceneObject/m_btnReset");
    m_btnPause = FindChildComponent<Engine::Button>("DamageNode/m_rectDamageRoot/SceneObject/m_btnPause");
    m_textPause = FindChildComponent<Engine::Text>("DamageNode/m_rectDamageRoot/SceneObject/m_btnPause/m_textPause");
    m_btnClose = FindChildComponent<Engine::Button>("DamageNode/m_rectDamageRoot/SceneObject/m_btnClose");
    m_itemValNode = ObjectAt(FindChild("DamageNode/m_rectDamageRoot/m_itemValNode"));
    m_rectMonsterRoot = FindChild("MonsterNode/m_rectMonsterRoot");
    m_itemMonsterNode = ObjectAt(FindChild("MonsterNode/m_rectMonsterRoot/m_itemMonsterNode"));
    m_rectSkillRoot = FindChild("SkillNode/m_rectSkillRoot");
    m_inputSkill = FindChildComponent<Engine::InputField>("SkillNode/m_rectSkillRoot/SceneObject/m_inputSkill");
    m_btnLearnSkill = FindChildComponent<Engine::Button>("SkillNode/m_rectSkillRoot/SceneObject/m_btnLearnSkill");
    m_itemSkill = ObjectAt(FindChild("SkillNode/m_rectSkillRoot/m_itemSkill"));
}

void BattleGmUI::BindMemberProperty() {
    if (m_btnReset) m_btnReset->onClick.AddListener([this] { OnClickReset(); });
    if (m_btnPause) m_btnPause->onClick.AddListener([this] { OnClickPause(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickClose(); });
    if (m_btnLearnSkill) m_btnLearnSkill->onClick.AddListener([this] { OnClickLearnSkill(); });
}

void BattleGmUI::RegisterEvent() {
    AddUIEvent(IBattleLogicEvent_Event::OnActorDamage(), [](uint32_t actorId, int32_t damage, BattleCore::SkillImpactSource) {
        // Captures nothing from the panel. The impact source is not passed on, and the manager
        // ignores that argument.
        BattleGmDamageRecordMgr::Instance().OnDamage(actorId, damage, 0);
    });
}

void BattleGmUI::OnCreate() {
    // The three nodes serve only as templates for cloned lines; left active they would show as
    // extra lines.
    WidgetUtil::SetActive(m_itemValNode, false);
    WidgetUtil::SetActive(m_itemSkill, false);
    WidgetUtil::SetActive(m_itemMonsterNode, false);
    GameTimerMgr& timers = GameTimerMgr::Instance();
    std::weak_ptr<const void> alive = LivenessToken();
    m_timer = ScopedGameTimer(timers, timers.CreateLoopFrameTimer("battleGmUI", [this, alive] {
        // The token expires with the widget, so a late timer call returns before it touches the
        // panel.
        if (!alive.expired()) Refresh();
    }));
    m_beginTime = GameTime::time;
    if (m_itemValNode && m_rectDamageRoot) {
        // The time and total lines are kept out of m_dpsTextItems, whose length follows the number
        // of heroes, so resizing that list leaves them alone.
        m_timeItem = CreateWidgetByTemplate<BattleGmUITextItem>(m_itemValNode, m_rectDamageRoot, true);
        if (m_timeItem) m_timeItem->SetVal("累计时间:0");
        m_totalDpsItem = CreateWidgetByTemplate<BattleGmUITextItem>(m_itemValNode, m_rectDamageRoot, true);
        if (m_totalDpsItem) m_totalDpsItem->SetVal("累计伤害:0 | DPS:0");
    }
    // The records outlive the panel. This zeroes the sums so they match the new start time, but
    // heroes recorded earlier keep their entries and show up with 0 damage.
    BattleGmDamageRecordMgr::Instance().Reset();
}

void BattleGmUI::Refresh() {
    RefreshTime();
    RefreshDamage();
    RefreshMonsters();
}

void BattleGmUI::RefreshTime() {
    if (m_timeItem) m_timeItem->SetVal(StringFormat::Format("累计时间:{0:F}", GameTime::time - m_beginTime));
}

void BattleGmUI::RefreshDamage() {
    // Never 0, so the divisions below are defined: 500 damage shows a rate of 500.00 at 0 seconds
    // and 250.00 at 2 seconds.
    const float seconds = RateSeconds(GameTime::time - m_beginTime);
    const auto& records = BattleGmDamageRecordMgr::Instance().DamageRecordDic;
    // Matches the line count to the records before the loop fills them; line i belongs to record
    // i, which holds because records are only ever appended.
    if (m_rectDamageRoot) AdjustIconNum(&m_dpsTextItems, static_cast<int>(records.size()), m_rectDamageRoot, m_itemValNode);
    int64_t total = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& [heroId, record] = records[i];
        // Added before the check for a missing line, so the total covers every hero even when one
        // cannot be shown.
        total += record.Damage;
        if (i >= m_dpsTextItems.size() || m_dpsTextItems[i] == nullptr) continue;
        const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(heroId);
        // An id without a hero config gets an empty name, so 4242 is shown as [4242].
        const std::string name = hero ? std::string(hero->Name) : std::string();
        m_dpsTextItems[i]->SetVal(StringFormat::Format("[{0}{1}] 累计伤害:{2} | DPS:{3:F}", name, heroId, record.Damage,
                                                       static_cast<float>(record.Damage) / seconds));
    }
    if (m_totalDpsItem) m_totalDpsItem->SetVal(StringFormat::Format("累计伤害:{0} | DPS:{1:F}", total, static_cast<float>(total) / seconds));
    // Done last, once the number of lines and their texts are final, so the layout fits this
    // refresh.
    Rebuild(m_rectDamageRoot);
}

void BattleGmUI::RefreshMonsters() {
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    // Each step passes a null on, so with no battle, no level logic or no list the method returns
    // early and the last monster lines stay as they were.
    BattleCore::BattleLevelLogic* logic = battle ? battle->Context().logic : nullptr;
    const std::vector<BattleCore::ActorEntity*>* monsters = logic ? logic->GetMonsterList() : nullptr;
    if (monsters == nullptr) return;
    // By config id, in order of first appearance.
    std::vector<std::pair<uint32_t, int>> groups;
    for (const BattleCore::ActorEntity* monster : *monsters) {
        if (monster == nullptr) continue;
        const uint32_t id = monster->ActorConfigId();
        // A linear search keeps the groups in the order the monsters are listed, so lines do not
        // swap places as counts change: ids 7, 9, 7 give 7 with 2 and 9 with 1.
        auto it = std::find_if(groups.begin(), groups.end(), [id](const auto& g) { return g.first == id; });
        if (it == groups.end()) {
            groups.emplace_back(id, 1);
        } else {
            ++it->second;
        }
    }
    if (m_rectMonsterRoot) AdjustIconNum(&m_monsterTextItems, static_cast<int>(groups.size()), m_rectMonsterRoot, m_itemMonsterNode);
    // Bounded by both sizes, because without a monster root the line list is not resized to the
    // groups.
    for (size_t i = 0; i < groups.size() && i < m_monsterTextItems.size(); ++i)
        if (m_monsterTextItems[i]) m_monsterTextItems[i]->SetVal(StringFormat::Format("ActorConfigId: {0}, 数量: {1}", groups[i].first, groups[i].second));
}

void BattleGmUI::OnClickReset() {
    // Start time and sums have to be reset together; old damage over a fresh time would give a far
    // too high rate. Both parts are then redrawn at once instead of waiting for the timer.
    m_beginTime = GameTime::time;
    BattleGmDamageRecordMgr::Instance().Reset();
    RefreshTime();
    RefreshDamage();
}

void BattleGmUI::OnClickPause() {
    m_pauseGame = !m_pauseGame;
    if (m_pauseGame) {
        // The hold is taken under the panel's own name, so releasing it leaves the holds of other
        // windows in place.
        BattlePauseHolders::Instance().Hold(kPauseHolder);
    } else {
        BattlePauseHolders::Instance().Release(kPauseHolder);
    }
    // The label names what the next click does, so it reads as resume while the panel holds the
    // battle.
    if (m_textPause) m_textPause->SetText(m_pauseGame ? kResumeLabel : kPauseLabel);
}

void BattleGmUI::OnClickClose() {
    // Keeps the choice in the local record and asks the battle screen to hide the panel.
    ClientGm::Instance().SetHideBattleGm(true);
}

void BattleGmUI::OnClickLearnSkill() {
    if (m_inputSkill == nullptr) return;
    const std::string text = m_inputSkill->text();
    int64_t skill = 0;
    size_t used = 0;
    bool whole = !text.empty();
    try {
        // stoll stops at the first character that does not fit and throws when there are no digits
        // or the value overflows. For 12x it returns 12 with used at 2 of 3 characters, so the
        // whole text does not count as a number.
        skill = std::stoll(text, &used);
        whole = whole && used == text.size();
    } catch (const std::exception&) {
        whole = false;
    }
    // The command is built from the parsed number, not the typed text, so 007 is sent as
    // learnskill 7.
    if (whole) ClientGm::Instance().HandleClientGM(StringFormat::Format("learnskill {0}", skill));
    // Runs for rejected input too, so the field is empty after each click.
    m_inputSkill->SetTextWithoutNotify("");
}

void BattleGmUI::OnDestroy() {
    // Without this a panel destroyed while pausing would leave its hold behind and the battle
    // stopped. The flag is cleared so that a second call releases nothing.
    if (m_pauseGame) {
        BattlePauseHolders::Instance().Release(kPauseHolder);
        m_pauseGame = false;
    }
    m_timer.Reset();
}

}  // namespace KyvGame
