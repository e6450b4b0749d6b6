/*
 * Fills small battle windows from the running battle and the config tables. The two popups built
 * on BattleInfoPopup share its content rectangle, close button and entrance, and make their rows
 * by copying a hidden template. The damage rows keep themselves up to date by listening for damage
 * changes after Init has given them a hero and a player. The monster window stands apart: it shows
 * one text and picture and closes itself by a timer.
 */
#include "features/battle/BattleInfoPopups.h"

#include <memory>

#include "battle/frame/Battle.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelLogicVisual.h"
#include "config/mgr/DailyChallengeConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/DailyEliteChallenge.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Hero.h"
#include "config/schema/Model.h"
#include "config/schema/Monster.h"
#include "core/events/schema/LogicEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattleUiUtil.h"
#include "features/battle/BattleViewHooks.h"
#include "features/battle/DamageInfoUI.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

using BattleUi::SetText;

void BattleInfoPopup::ScriptGenerator() {
    m_rectContent = FindChild("m_rectContent");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void BattleInfoPopup::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// Places the content at the button's position plus the offset and lets it grow from nothing to
// full size. Does nothing if the layout has no content rectangle.
void BattleInfoPopup::PopIn(const Engine::Vector3& btnPos, const Engine::Vector3& offset) {
    if (m_rectContent == nullptr) return;
    // Placed first: a rectangle not yet laid out would take its template's place at its first layout
    // and drop the position written here.
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(m_rectContent)) rect->SyncChain();
    m_rectContent->SetPosition(btnPos + offset);
    // Stops an entrance that is still running, so that two animations do not write the scale at
    // once when PopIn is called again.
    Engine::Tweens::KillAll(m_rectContent);
    m_rectContent->SetLocalScale({0, 0, 0});
    // OutBack goes a little past full size before it settles at 1, which gives the popup its
    // bounce.
    Engine::Tweens::LocalScale(m_rectContent, {1, 1, 1}, 0.3f).SetUpdate(true).SetEase(Engine::Ease::OutBack);
}

void BattleInfoPopup::OnDestroy() {
    // No animation may go on writing to the content once the window is being torn down.
    if (m_rectContent) Engine::Tweens::KillAll(m_rectContent);
}

// ---- buff and debuff of the daily rule

void BattleBuffItem::ScriptGenerator() {
    m_dimgBuff = FindChildComponent<WukGame::WukImage>("buffBg/m_dimgBuff");
    m_textBuffDesc = FindChildComponent<Engine::Text>("m_textBuffDesc");
    m_dimgLine = FindChildComponent<WukGame::WukImage>("m_dimgLine");
}

void BattleBuffItem::SetValue(const std::string& icon, const std::string& desc, bool line) {
    UICommonCfg::SetSprite(m_dimgBuff, icon);
    SetText(m_textBuffDesc, desc);
    WidgetUtil::SetActive(m_dimgLine, line);
}

void BattleBuffInfoUI::ScriptGenerator() {
    // The base lookup has to run as well, or the content rectangle and the close button would stay
    // null.
    BattleInfoPopup::ScriptGenerator();
    m_tfBuff = FindChild("m_rectContent/m_rectImgBg/m_tfBuff");
    m_itemBuff = BattleUi::ObjectOf(FindChild("m_rectContent/m_rectImgBg/m_tfBuff/m_itemBuff"));
}

void BattleBuffInfoUI::OnCreate() {
    // The template itself must not show; only the rows made from it do.
    WidgetUtil::SetActive(m_itemBuff, false);
    const BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    // Without a battle or its level logic the id is 0. If no group is found for the id, the window
    // closes at once and does not stay open empty.
    const int32_t id = battle && battle->Logic() ? battle->Logic()->GetSelectSkillID() : 0;
    const ResDef::GamePlaySkillGroupCfg* group = DailyChallengeConfigMgr::Instance().GetGamePlaySkillGroupCfg(id);
    if (group == nullptr) {
        Close();
        return;
    }
    if (m_tfBuff) AdjustIconNum(&m_items, 2, m_tfBuff, m_itemBuff);
    // The list stays short if the parent is missing, so the two fixed indexes below need this
    // check.
    if (m_items.size() < 2) return;
    // The buff comes first and draws the dividing line; the debuff is the last row and has none.
    if (m_items[0]) m_items[0]->SetValue(std::string(group->BuffIcon), std::string(group->BuffDesc), true);
    if (m_items[1]) m_items[1]->SetValue(std::string(group->DeBuffIcon), std::string(group->DeBuffDesc), false);
}

// ---- live hero damage

void BattleAttrInfoDmgItem::RegisterEvent() { AddUIEvent(IBattleLogicEvent_Event::OnHeroDmgChange(), [this] { RefreshDmgVal(); }); }

// Keeps the divisor at 1 or more. A top of 0, before anyone has done damage, becomes 1, while a
// top of 500 stays 500.
float BattleAttrInfoDmgItem::BarValue(int64_t damage, int64_t top) { return DamageHeroItem::Share(damage, top < 2 ? 1 : top); }

// A zero hero id or a missing player leaves the row untouched, and RefreshDmgVal then has nothing
// to read.
void BattleAttrInfoDmgItem::Init(uint32_t heroId, BattleCore::BattlePlayer* battlePlayer, uint32_t heroStar, uint32_t skinId) {
    if (heroId == 0 || battlePlayer == nullptr) return;
    m_curHeroId = heroId;
    m_battlePlayer = battlePlayer;
    // The head is made once and kept. Without the hook the row still shows its name and damage.
    if (m_itemHeroHead == nullptr && m_tfHeroNode && BattleViewHooks::CreateHeroHead) {
        BattleHeroHeadParam param;
        param.heroId = heroId;
        param.star = static_cast<int32_t>(heroStar);
        param.skinId = skinId;
        param.hideSpState = true;
        param.tmpl = m_itemHero;
        m_itemHeroHead = BattleViewHooks::CreateHeroHead(*this, m_tfHeroNode, param);
    }
    RefreshDmgVal();
    if (const ResDef::HeroBaseConfig* cfg = HeroConfigMgr::Instance().GetHeroBaseConfig(heroId)) SetText(m_textName, std::string(cfg->Name));
}

// Runs from Init and on every damage event. The event names no hero, and each row must follow it
// anyway, because the bar is measured against the top damage and can change while this hero's own
// damage stands still.
void BattleAttrInfoDmgItem::RefreshDmgVal() {
    // An event can arrive before Init has set the player.
    if (m_battlePlayer == nullptr) return;
    const BattleCore::HeroRunData* run = m_battlePlayer->GetCurHeroRunData(m_curHeroId);
    if (run == nullptr) return;
    m_curDmg = run->damage;
    const float value = BarValue(m_curDmg, m_battlePlayer->GetCurMaxDmg());
    // Set without notice, so that a refresh does not look like the user moving the slider.
    if (m_sliderHeroDmg) m_sliderHeroDmg->SetValueWithoutNotify(value);
    SetText(m_textDmg, DamageHeroItem::ShareText(value));
}

void BattleHeroAttrInfoUI::ScriptGenerator() {
    BattleInfoPopup::ScriptGenerator();
    m_tfHeroDmgPage = FindChild("m_rectContent/m_rectImgBg/ImgBg/m_tfHeroDmgPage");
    m_itemHeroDmg = BattleUi::ObjectOf(FindChild("m_rectContent/m_rectImgBg/ImgBg/m_tfHeroDmgPage/m_itemHeroDmg"));
}

void BattleHeroAttrInfoUI::OnCreate() {
    WidgetUtil::SetActive(m_itemHeroDmg, false);
    // With the flag off the page stays empty, though its template is already hidden.
    if (!m_IsNeedRefresh) return;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    LevelLogicVisual& logic = BattleSys::Instance().LogicVisual();
    // The rows need the player object of the local role; without it, no rows are made.
    BattleCore::BattlePlayer* battlePlayer = player ? logic.GetBattlePlayer(player->roleid) : nullptr;
    if (battlePlayer == nullptr || m_tfHeroDmgPage == nullptr) return;
    const std::vector<BattleCore::HeroEntity*> heroes = BattleHeroEntities();
    AdjustIconNum(&m_dmgItemList, static_cast<int>(heroes.size()), m_tfHeroDmgPage, m_itemHeroDmg);
    // Bounded by both lists, so a list of rows shorter than the heroes is not read past its end. A
    // null hero leaves its row unfilled.
    for (size_t i = 0; i < heroes.size() && i < m_dmgItemList.size(); ++i) {
        const BattleCore::HeroEntity* hero = heroes[i];
        if (hero && m_dmgItemList[i]) m_dmgItemList[i]->Init(hero->ActorConfigId(), battlePlayer, hero->HeroStar, hero->HeroSkinId);
    }
}

// ---- monster introduction

void MonsterIntroduceUI::ScriptGenerator() {
    m_textDes = FindChildComponent<Engine::Text>("IntroduceUI/m_textDes");
    m_imgMonsterIcon = FindChildComponent<Engine::Image>("IntroduceUI/m_imgMonsterIcon");
}

// The text needs the monster's row and the picture also needs the model's row; either may be
// missing. The closing timer starts in any case, but only once: a second call changes the content
// and does not extend the time.
void MonsterIntroduceUI::InitUI(uint32_t monsterID) {
    if (const ResDef::MonsterCfg* monster = MonsterConfigMgr::Instance().GetMonsterCfg(monsterID)) {
        SetText(m_textDes, std::string(monster->IntroduceDes));
        if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(monster->ModelID)) {
            UICommonCfg::SetSprite(m_imgMonsterIcon, std::string(model->ImgName));
            // Comes after the sprite is set, as the native size is that of the current sprite.
            if (m_imgMonsterIcon) m_imgMonsterIcon->SetNativeSize();
        }
    }
    // Without its config the window still goes after its time.
    if (!m_timer.IsNull()) return;
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // Lets the callback find out that the window has gone before it touches this.
    std::weak_ptr<const void> alive = LivenessToken();
    m_timer = ScopedGameTimer(timers, timers.CreateOnceTimer("MonsterIntroduceTime", kShowTime, [this, alive] {
        if (!alive.expired() && !IsDestroyed()) Close();
    }));
}

// Cancels a pending close when the window is closed earlier by other means.
void MonsterIntroduceUI::OnDestroy() { m_timer.Reset(); }

}  // namespace KyvGame
