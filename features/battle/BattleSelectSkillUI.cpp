#include "features/battle/BattleSelectSkillUI.h"

#include <string>

#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroEntity.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/schema/GamePlaySkill.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Param.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleSkillsBookUI.h"
#include "features/battle/BattleTeamWidgets.h"
#include "features/battle/BattleUiUtil.h"

namespace KyvGame {

using BattleUi::SetText;
using BattleUi::Txt;

namespace {

constexpr uint8_t kOfferEgg = 1;
constexpr uint8_t kOfferFeather = 2;
constexpr uint8_t kEntryHero = 1;
constexpr uint8_t kEntryTechnique = 2;
constexpr int32_t kReRandNone = 0;
constexpr int32_t kReRandAd = 2;

}  // namespace

// ---- one card

void BattleSelectSkillUIItem::ScriptGenerator() {
    m_tfHero = FindChild("m_tfHero");
    m_tfEquip = FindChild("m_tfEquip");
    m_tfHeroBorn = FindChild("m_tfHeroBorn");
    m_textHeroName = FindChildComponent<Engine::Text>("m_tfHero/m_textHeroName");
    m_textOldLv = FindChildComponent<Engine::Text>("m_tfHero/m_goUp/m_textOldLv");
    m_textNewLv = FindChildComponent<Engine::Text>("m_tfHero/m_goUp/m_textNewLv");
    m_textEquipName = FindChildComponent<Engine::Text>("m_tfEquip/m_textEquipName");
    m_textEquipDesc = FindChildComponent<Engine::Text>("m_tfEquip/m_textEquipDesc");
    m_textHeroBornName = FindChildComponent<Engine::Text>("m_tfHeroBorn/m_textHeroBornName");
    m_textLevel = FindChildComponent<Engine::Text>("m_tfHeroBorn/m_goLevelBg/m_textLevel");
}

void BattleSelectSkillUIItem::Init(uint8_t type, uint32_t bindId, uint8_t randomType) {
    m_type = type;
    WidgetUtil::SetActive(m_tfHero, false);
    WidgetUtil::SetActive(m_tfEquip, false);
    WidgetUtil::SetActive(m_tfHeroBorn, false);
    if (type == kEntryTechnique) {
        WidgetUtil::SetActive(m_tfEquip, true);
        const ResDef::GamePlayGongFaCfg* cfg = GamePlaySkillCfgMgr::Instance().GetGongFaCfg(bindId);
        if (cfg == nullptr) return;
        SetText(m_textEquipName, std::string(cfg->GongFaName));
        SetText(m_textEquipDesc, std::string(cfg->GongFaDesc));
        return;
    }
    if (type != kEntryHero) return;
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(bindId);
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    if (base == nullptr || player == nullptr) return;
    if (randomType == kOfferFeather) {
        WidgetUtil::SetActive(m_tfHero, true);
        SetText(m_textHeroName, std::string(base->Name));
        const BattleCore::HeroEntity* hero = player->HeroMgr() ? player->HeroMgr()->GetHeroEntityByHeroID(bindId) : nullptr;
        if (hero == nullptr) return;
        SetText(m_textOldLv, std::to_string(hero->HeroLv));
        SetText(m_textNewLv, std::to_string(hero->HeroLv + 1));
    } else if (randomType == kOfferEgg) {
        WidgetUtil::SetActive(m_tfHeroBorn, true);
        SetText(m_textHeroBornName, std::string(base->Name));
        const BattleCore::HeroBaseData* data = player->HeroMgr() ? player->HeroMgr()->GetHeroBaseData(bindId) : nullptr;
        // A hero outside the roster shows its name only.
        if (data) SetText(m_textLevel, std::to_string(data->heroLevel));
    }
}

// ---- the window

void BattleSelectSkillUI::ScriptGenerator() {
    m_imgTitle = FindChildComponent<Engine::Image>("m_imgTitle");
    m_textTips = FindChildComponent<Engine::Text>("m_textTips");
    m_rectContainer = FindChild("m_rectContainer");
    m_itemRandom = BattleUi::ObjectOf(FindChild("m_rectContainer/m_itemRandom"));
    m_btnReRand = FindChildComponent<Engine::Button>("m_btnReRand");
    m_textReRand = FindChildComponent<Engine::Text>("m_btnReRand/m_textReRand");
    m_btnGongFa = FindChildComponent<Engine::Button>("m_btnGongFa");
    m_goAdReRand = BattleUi::ObjectOf(FindChild("m_goAdReRand"));
    m_textAdReRand = FindChildComponent<Engine::Text>("m_goAdReRand/m_textAdReRand");
    m_btnAdRerand = FindChildComponent<Engine::Button>("m_goAdReRand/m_btnAdRerand");
    m_tfTeam = FindChild("m_tfTeam");
    m_tfEquip = FindChild("m_tfEquip");
    m_btnMask = FindChildComponent<Engine::Button>("m_btnMask");
}

void BattleSelectSkillUI::BindMemberProperty() {
    if (m_btnReRand) m_btnReRand->onClick.AddListener([this] { OnClickReRand(); });
    if (m_btnAdRerand) m_btnAdRerand->onClick.AddListener([this] { OnClickAdReRand(); });
    if (m_btnGongFa) m_btnGongFa->onClick.AddListener([] { BattleSkillsBookUI::Open(); });
}

void BattleSelectSkillUI::RegisterEvent() {
    AddUIEvent(IADLogic_Event::AdWatchNotify(), [this](ResDef::AdType type) { OnAdWatched(static_cast<int32_t>(type)); });
}

void BattleSelectSkillUI::OnCreate() {
    WidgetUtil::SetActive(m_itemRandom, false);
    BattlePauseHolders::Instance().Hold(kPauseHolder);
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnRandomSkillUIShow();
    if (m_tfTeam) m_teamWidget = CreateWidgetByType<BattleTeamWidget>(m_tfTeam, true);
    if (m_tfEquip) m_equipWidget = CreateWidgetByType<BattleEquipWidget>(m_tfEquip, true);
    m_curReRandType = kReRandNone;
}

void BattleSelectSkillUI::RefreshUI(const BattleCore::RandomSkillData& offer) {
    BattlePauseHolders::Instance().Hold(kPauseHolder);
    WidgetUtil::SetActive(m_btnMask, true);
    m_curRdSkillDataGID = offer.GID;
    m_randomType = offer.RandomType;
    if (offer.RandomType == kOfferFeather) {
        SetText(m_textTips, Txt(kTextFeatherTips));
        WidgetUtil::SetActive(m_btnGongFa, !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(kFuncSkillBooks, false));
    } else if (offer.RandomType == kOfferEgg) {
        WidgetUtil::SetActive(m_btnReRand, false);
        SetText(m_textTips, Txt(kTextEggTips));
        WidgetUtil::SetActive(m_btnGongFa, false);
    }
    AdjustIconNum(&m_skillItem, static_cast<int>(offer.SkillList.size()), m_rectContainer, m_itemRandom);
    for (size_t i = 0; i < m_skillItem.size() && i < offer.SkillList.size(); ++i) {
        BattleSelectSkillUIItem* card = m_skillItem[i];
        if (card == nullptr) continue;
        const BattleCore::BattleSkillData& entry = offer.SkillList[i];
        card->Init(entry.RandomType, entry.BindID, offer.RandomType);
        card->BindClickEvent([this](BattleSelectSkillUIItem* item) { OnPick(item); }, offer.GID, static_cast<uint32_t>(i),
                             static_cast<uint32_t>(entry.RandomType));
        if (card->gameObject()) card->gameObject()->SetName("RandomSkill_" + std::to_string(i));
    }
    RefreshReRand();
    // For the first half second of every offer no card can be picked, in real time.
    m_maskUntil = GameTime::unscaledTime + kClickMaskTime;
    StartUIRoutine(HideMaskLater(), false);
}

UIStepRoutine BattleSelectSkillUI::HideMaskLater() {
    while (GameTime::unscaledTime < m_maskUntil) co_yield GuideDelay(1, true);
    WidgetUtil::SetActive(m_btnMask, false);
}

bool BattleSelectSkillUI::ClicksBlocked() const { return GameTime::unscaledTime < m_maskUntil || WidgetUtil::Shown(m_btnMask); }

void BattleSelectSkillUI::RefreshReRand() {
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    const int32_t left = player ? player->GetMaxRerandSkillCnt() - player->RerandSkillCnt : 0;
    const bool freeShown = !(left < 1 || BattleCoreSys::Instance().IsGuide()) && m_randomType != kOfferEgg;
    WidgetUtil::SetActive(m_btnReRand, freeShown);
    SetText(m_textReRand, Txt(kTextRefreshLeft, left));
    const ResDef::BattleParamConfig* param = ParamConfigMgr::Instance().GetBattleParam(ResDef::BattleParamFuncIdDef::AdReRandSkillCnt);
    const int32_t total = param ? param->TotalCnt : 0;
    const int32_t remaining = total - (player ? player->GetAdReRandSkillCnt() : 0);
    const bool adOpen = remaining > 0 && BattleScreensHooks::CanWatchAd(kAdTypeRefreshSkill, true) && !freeShown;
    WidgetUtil::SetActive(m_goAdReRand, adOpen && m_randomType != kOfferEgg);
    SetText(m_textAdReRand, Txt(kTextAdRefreshLeft, remaining));
    m_curReRandType = adOpen ? kReRandAd : kReRandNone;
}

void BattleSelectSkillUI::OnClickReRand() {
    BattleCoreSys::Instance().ReRandSkill(static_cast<uint32_t>(m_curReRandType), m_curRdSkillDataGID);
    // The command is stepped only while the battle runs; the next offer pauses it again.
    BattlePauseHolders::Instance().Release(kPauseHolder);
}

void BattleSelectSkillUI::OnClickAdReRand() {
    BattlePauseHolders::Instance().Hold(kPauseHolder);
    if (BattleScreensHooks::ShowAd) BattleScreensHooks::ShowAd(kAdTypeRefreshSkill, BattleScreensHooks::AdExtra(kAdTypeRefreshSkill));
}

void BattleSelectSkillUI::OnAdWatched(int32_t adType) {
    if (adType != kAdTypeRefreshSkill) return;
    OnClickReRand();
    RefreshReRand();
}

void BattleSelectSkillUI::OnPick(BattleSelectSkillUIItem* item) {
    if (item == nullptr || ClicksBlocked()) return;
    const auto* gid = std::any_cast<uint32_t>(&item->EventParam1());
    const auto* index = std::any_cast<uint32_t>(&item->EventParam2());
    const auto* type = std::any_cast<uint32_t>(&item->EventParam3());
    if (!gid || !index || !type) return;
    BattleCoreSys::Instance().SelectRandomSkill(*gid, *index, *type);
    Close();
}

void BattleSelectSkillUI::OnDestroy() {
    BattlePauseHolders::Instance().Release(kPauseHolder);
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnRandomSkillUIClose();
}

}  // namespace KyvGame
