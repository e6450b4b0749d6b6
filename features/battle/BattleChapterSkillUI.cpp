/*
 * Runs three windows that pause the battle while the player chooses: a skill offer with paid
 * re-rolls and a countdown, a skill window before the battle, and a hero choice. Each takes a
 * pause hold in OnCreate and gives it back in OnDestroy, so the two calls must stay paired.
 * Choices go to BattleCoreSys as commands, while a re-roll first asks BattleNetMgr. The offer
 * window keeps its own copy of the offer, and without one its buttons send no command to the
 * battle.
 */
#include "features/battle/BattleChapterSkillUI.h"

#include <string>

#include "battle/player/BattlePlayer.h"
#include "battle/player/PlayerCreateParam.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Misc.h"
#include "config/schema/Model.h"
#include "config/schema/Param.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/battle/BattleUiUtil.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

using BattleUi::SetText;
using BattleUi::Txt;

// ---- chapter random skills

void BattleChapterRandomSkillUI::ScriptGenerator() {
    m_textLastTime = FindChildComponent<Engine::Text>("RectContainer/ImgTitleTxt/m_textLastTime");
    m_textTitle = FindChildComponent<Engine::Text>("RectContainer/ImgTitleTxt/m_textTitle");
    m_btnRandom = FindChildComponent<Engine::Button>("m_btnRandom");
    m_btnStart = FindChildComponent<Engine::Button>("m_btnStart");
    m_goCost = BattleUi::ObjectOf(FindChild("m_btnRandom/m_goCost"));
    m_textCostCnt = FindChildComponent<Engine::Text>("m_btnRandom/m_goCost/m_textCostCnt");
    m_imgCost = FindChildComponent<Engine::Image>("m_btnRandom/m_goCost/m_imgCost");
}

void BattleChapterRandomSkillUI::BindMemberProperty() {
    if (m_btnRandom) m_btnRandom->onClick.AddListener([this] { OnClickRandom(); });
    if (m_btnStart) m_btnStart->onClick.AddListener([this] { OnClickStart(); });
}

void BattleChapterRandomSkillUI::OnCreate() {
    BattlePauseHolders::Instance().Hold(kPauseHolder);
    // Only one countdown timer may exist, or the seconds would run down too fast.
    if (m_lastTimer.IsNull()) {
        GameTimerMgr& timers = GameTimerMgr::Instance();
        std::weak_ptr<const void> alive = LivenessToken();
        // Real seconds: the countdown runs on while the battle is paused.
        m_lastTimer = ScopedGameTimer(timers, timers.CreateUnscaleLoopTimer("OnUpdateStartBattleTime", 1.0f, [this, alive] {
            if (!alive.expired()) OnCountdownTick();
        }));
    }
    SetText(m_textTitle, Txt(kTextTitle));
}

// Drops the old offer first, so if the player or the chapter is missing the window holds none and
// cannot act on an outdated id. Otherwise it picks the re-roll type by chapter, restarts the
// countdown and refreshes the price.
void BattleChapterRandomSkillUI::UpdateRandomSkillData(const BattleCore::RandomSkillData& offer) {
    m_randomSkillData.reset();
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    const ResDef::ChapterConfig* chapter = BattleSys::Instance().DataMgr().ChapterCfg();
    if (player == nullptr || chapter == nullptr) return;
    m_curUseReRandType = chapter->ChapterType == BattleUi::kChapterWorldBoss ? kReRandWorldBoss : kReRandGoldCopy;
    m_lastTime = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::RandomSkillAutoPlayBattle);
    // A clone, because the window uses the offer long after this call, up to the click or the
    // server's reply.
    m_randomSkillData = offer.Clone();
    player->GetAllSelectSkillId(m_randomSkillData->SkillList);
    RefreshCost();
}

// Compares the re-rolls already used with the limit and shows the price of the next one. With a
// limit of 3 and 2 used, the button stays active and step 3 of the ladder is priced; with 3 used,
// it turns grey and the cost is hidden.
void BattleChapterRandomSkillUI::RefreshCost() {
    const std::optional<BattleCore::BattleFreqLimitCfg> limit = BattleSys::Instance().DataMgr().GetFreqLimitCfg(m_curUseReRandType);
    // Without a limit the template's cost stays and re-rolls stay allowed: the server decides.
    if (!limit) return;
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    const int32_t used = player ? player->GetReRandSkillCnt(m_curUseReRandType) : 0;
    m_isRandMax = used >= limit->maxValue;
    m_priceLadderID = limit->priceLadderId;
    // The ladder is asked for the coming re-roll, hence one more than the used count.
    const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(m_priceLadderID, used + 1);
    if (m_btnRandom) UICommonCfg::SetBtnGrayFormat(m_btnRandom->sceneObject(), m_isRandMax);
    WidgetUtil::SetActive(m_goCost, !m_isRandMax);
    // Without a ladder entry the icon and the number keep their former content, but the button
    // state above is already up to date.
    if (price == nullptr) return;
    UICommonCfg::SetSprite(m_imgCost, UICommonCfg::GetCurrencyIconName(price->CurrencyType, false));
    SetText(m_textCostCnt, std::to_string(price->CurrencyNum));
}

void BattleChapterRandomSkillUI::OnCountdownTick() {
    // Covers both a countdown that has not been set and one that has run out, so the automatic
    // start fires once. A configured time of 0 therefore means no automatic start.
    if (m_lastTime < 1) return;
    --m_lastTime;
    SetText(m_textLastTime, Txt(kTextAutoPlay, m_lastTime));
    // Starting from 3, the ticks show 2, 1 and 0, and the third one acts like a press of the start
    // button.
    if (m_lastTime == 0) OnClickStart();
}

// The re-roll command is sent only from the reply callback, so nothing is rolled before the
// request has been answered.
void BattleChapterRandomSkillUI::OnClickRandom() {
    if (m_isRandMax) return;
    std::weak_ptr<const void> alive = LivenessToken();
    BattleNetMgr::Instance().BattleFreqLimitReq(m_curUseReRandType, [this, alive] {
        // The countdown or the player may have closed the window while the request was under way,
        // which also drops the offer whose id is needed below.
        if (alive.expired() || IsDestroyed() || !m_randomSkillData) return;
        BattleCoreSys::Instance().ReRandSkill(static_cast<uint32_t>(m_curUseReRandType), m_randomSkillData->GID);
        // The command is stepped only while the battle runs; the new offer does not pause it again.
        BattlePauseHolders::Instance().Release(kPauseHolder);
    });
}

void BattleChapterRandomSkillUI::OnClickStart() {
    if (!m_randomSkillData) return;
    // The id is read before closing, because OnDestroy discards the offer.
    BattleCoreSys::Instance().LearnAllRandomSkill(m_randomSkillData->GID);
    Close();
}

void BattleChapterRandomSkillUI::OnDestroy() {
    BattlePauseHolders::Instance().Release(kPauseHolder);
    m_lastTimer.Reset();
    m_randomSkillData.reset();
}

// ---- the pre-battle skill window

void StartRandomSkillUI::ScriptGenerator() {
    m_btnRandom = FindChildComponent<Engine::Button>("m_btnRandom");
    m_btnStart = FindChildComponent<Engine::Button>("m_btnStart");
}

void StartRandomSkillUI::BindMemberProperty() {
    if (m_btnStart) m_btnStart->onClick.AddListener([this] { Close(); });
}

void StartRandomSkillUI::OnCreate() { BattlePauseHolders::Instance().Hold(kPauseHolder); }

// Keeps the list in a member, so it remains available after the event parameter is gone.
void StartRandomSkillUI::SetData(const BattleCore::BattleRollSkillEventParam& param) { m_skillList = param.SkillList; }

void StartRandomSkillUI::OnDestroy() {
    BattlePauseHolders::Instance().Release(kPauseHolder);
    m_skillList.clear();
}

// ---- the hero choice

void SelectHeroItem::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
}

void SelectHeroItem::BindMemberProperty() {
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { OnClick(); });
}

// The id is stored before the config lookup, so an item without a config row still selects its
// hero on a click. Its name and icon then stay as they were.
void SelectHeroItem::SetData(uint32_t heroId) {
    m_heroID = heroId;
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(heroId);
    if (base == nullptr) return;
    SetText(m_textName, std::string(base->Name));
    if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(base->ModelID))
        UICommonCfg::SetSprite(m_imgIcon, std::string(model->HeadImgName));
}

// Sends the choice first and then climbs the parent chain.
void SelectHeroItem::OnClick() {
    BattleCoreSys::Instance().SelectHero(m_heroID, false);
    // The window that holds the item closes with the choice.
    for (UIWindowBase* p = Parent(); p != nullptr; p = p->Parent()) {
        // An item is only a widget and cannot close itself; the nearest ancestor that is a real
        // window is closed, and the walk stops there so that windows further out stay open.
        if (auto* window = dynamic_cast<UIWindow*>(p)) {
            window->Close();
            return;
        }
    }
}

void SelectHeroUi::ScriptGenerator() {
    m_tfContent = FindChild("m_tfContent");
    m_itemHero = BattleUi::ObjectOf(FindChild("m_tfContent/m_itemHero"));
}

void SelectHeroUi::OnCreate() {
    // The template is a child of the content node that also holds the created rows, so it must not
    // show as a hero of its own.
    WidgetUtil::SetActive(m_itemHero, false);
    BattlePauseHolders::Instance().Hold(kPauseHolder);
}

// Matches the number of items to the heroes offered and then fills them in order, so a later call
// with a different list reuses the items already made.
void SelectHeroUi::SetData(const std::vector<BattleCore::HeroBaseData>& heroes) {
    if (m_tfContent == nullptr) return;
    AdjustIconNum(&m_listHero, static_cast<int>(heroes.size()), m_tfContent, m_itemHero);
    for (size_t i = 0; i < heroes.size() && i < m_listHero.size(); ++i)
        if (m_listHero[i]) m_listHero[i]->SetData(heroes[i].heroID);
}

// Gives back the hold from OnCreate however the window was closed, whether by a choice or from
// outside.
void SelectHeroUi::OnDestroy() { BattlePauseHolders::Instance().Release(kPauseHolder); }

}  // namespace KyvGame
