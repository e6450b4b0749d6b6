/*
 * Shows the cards of a random offer during a battle and sends the player's pick or re-roll back to
 * the battle. RefreshUI takes each offer, stores its GID and type, fills one card per entry and
 * then lets RefreshReRand choose between the free and the advert re-roll. The battle is held
 * paused while the player chooses; a re-roll releases it so that the command can run, and the next
 * offer holds it again. A pick carries the GID, index and entry type bound to the card, closes the
 * window, and OnDestroy releases the pause.
 */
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
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Model.h"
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
#include "features/battle/BattleViewHooks.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

using BattleUi::SetText;
using BattleUi::Txt;

namespace {

// Takes whatever std::string can be built from, so config strings and constants share one path; a
// missing image is skipped.
template <class S>
void SetSprite(Engine::Image* image, const S& name) {
    if (image) UICommonCfg::SetSprite(image, std::string(name));
}

// Two separate numberings that overlap: kOffer values compare with the RandomType of the whole
// offer, kEntry values with that of a single entry. Both are uint8_t, so the compiler won't notice
// a mix-up.
constexpr uint8_t kOfferEgg = 1;
constexpr uint8_t kOfferFeather = 2;
constexpr uint8_t kEntryHero = 1;
constexpr uint8_t kEntryTechnique = 2;
// Passed to ReRandSkill as the kind of re-roll: none for the free one, 2 for one paid by an
// advert.
constexpr int32_t kReRandNone = 0;
constexpr int32_t kReRandAd = 2;

}  // namespace

// ---- one card

void BattleSelectSkillUIItem::ScriptGenerator() {
    // The paths mirror the node tree of the card template, so a node renamed or moved there needs
    // the same change here.
    m_tfHero = FindChild("m_tfHero");
    m_tfEquip = FindChild("m_tfEquip");
    m_tfHeroBorn = FindChild("m_tfHeroBorn");
    m_imgHeroWakeBg = FindChildComponent<Engine::Image>("m_tfHero/m_imgHeroWakeBg");
    m_imgHeroBg = FindChildComponent<Engine::Image>("m_tfHero/m_imgHeroBg");
    m_textHeroName = FindChildComponent<Engine::Text>("m_tfHero/m_textHeroName");
    m_imgHeroIcon = FindChildComponent<Engine::Image>("m_tfHero/m_imgHeroIcon");
    m_goUp = BattleUi::ObjectOf(FindChild("m_tfHero/m_goUp"));
    m_textOldLv = FindChildComponent<Engine::Text>("m_tfHero/m_goUp/m_textOldLv");
    m_textNewLv = FindChildComponent<Engine::Text>("m_tfHero/m_goUp/m_textNewLv");
    m_textDesc = FindChildComponent<Engine::Text>("m_tfHero/m_goUp/m_textDesc");
    m_goWake = BattleUi::ObjectOf(FindChild("m_tfHero/m_goWake"));
    m_imgWakeIcon = FindChildComponent<Engine::Image>("m_tfHero/m_goWake/m_imgWakeIcon");
    m_textWakeDesc = FindChildComponent<Engine::Text>("m_tfHero/m_goWake/m_textWakeDesc");
    m_imgEquipBg = FindChildComponent<Engine::Image>("m_tfEquip/m_imgEquipBg");
    m_textEquipName = FindChildComponent<Engine::Text>("m_tfEquip/m_textEquipName");
    m_imgEquipIcon = FindChildComponent<Engine::Image>("m_tfEquip/m_imgEquipIcon");
    m_imgEquipFrame = FindChildComponent<Engine::Image>("m_tfEquip/m_imgEquipFrame");
    m_textEquipDesc = FindChildComponent<Engine::Text>("m_tfEquip/m_textEquipDesc");
    m_imgProfessionIcon = FindChildComponent<Engine::Image>("m_tfEquip/m_imgProfessionIcon");
    m_goTextAll = BattleUi::ObjectOf(FindChild("m_tfEquip/m_goTextAll"));
    m_imgTag = FindChildComponent<Engine::Image>("m_tfEquip/m_imgTag");
    m_textTag = FindChildComponent<Engine::Text>("m_tfEquip/m_imgTag/m_textTag");
    m_imgHeroBornBg = FindChildComponent<Engine::Image>("m_tfHeroBorn/m_imgHeroBornBg");
    m_imgHeroBornIcon = FindChildComponent<Engine::Image>("m_tfHeroBorn/m_imgHeroBornIcon");
    m_textHeroBornName = FindChildComponent<Engine::Text>("m_tfHeroBorn/m_textHeroBornName");
    m_imgTypeIcon = FindChildComponent<Engine::Image>("m_tfHeroBorn/m_imgTypeIcon");
    m_goLevelBg = BattleUi::ObjectOf(FindChild("m_tfHeroBorn/m_goLevelBg"));
    m_textLevel = FindChildComponent<Engine::Text>("m_tfHeroBorn/m_goLevelBg/m_textLevel");
    m_goArousal = BattleUi::ObjectOf(FindChild("m_tfHeroBorn/m_goArousal"));
    m_tfEffWalkBg = FindChild("m_tfEffWalkBg");
    m_tfEffWalkTop = FindChild("m_tfEffWalkTop");
}

void BattleSelectSkillUIItem::BindMemberProperty() {
    UIEventItem<BattleSelectSkillUIItem>::BindMemberProperty();
    // Needs the nodes found by ScriptGenerator. InitUpgrade hands these layers to the awakening
    // effects it creates.
    m_effWalkBgSorting = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffWalkBg);
    m_effWalkTopSorting = ComponentOf<WukGame::UIEffectSortingLayer>(m_tfEffWalkTop);
}

// Also cancels the pending timer; otherwise a card refilled within the delay would still get the
// background effect of its former entry. Clearing the pointers lets this run repeatedly, from Init
// and from OnDestroy.
void BattleSelectSkillUIItem::DestroyEffects() {
    DestroyUIEffect(m_effWakeGo);
    DestroyUIEffect(m_effWakeTopGo);
    m_effWakeGo = nullptr;
    m_effWakeTopGo = nullptr;
    m_timer.Reset();
}

void BattleSelectSkillUIItem::OnDestroy() { DestroyEffects(); }

// Cards are reused from offer to offer, so all three panels are hidden and old effects removed
// before one panel is chosen. A technique entry ignores randomType. A hero entry shows the upgrade
// panel in a feather offer and the new hero panel in an egg offer; other values leave the card
// blank.
void BattleSelectSkillUIItem::Init(uint8_t type, uint32_t bindId, uint8_t randomType) {
    m_type = type;
    DestroyEffects();
    WidgetUtil::SetActive(m_tfHero, false);
    WidgetUtil::SetActive(m_tfEquip, false);
    WidgetUtil::SetActive(m_tfHeroBorn, false);
    if (type == kEntryTechnique) {
        WidgetUtil::SetActive(m_tfEquip, true);
        InitTechnique(bindId);
        return;
    }
    if (type != kEntryHero) return;
    const ResDef::HeroBaseConfig* base = HeroConfigMgr::Instance().GetHeroBaseConfig(bindId);
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    // Without the hero's config or a running battle's player no panel is turned on.
    if (base == nullptr || player == nullptr) return;
    if (randomType == kOfferFeather) {
        WidgetUtil::SetActive(m_tfHero, true);
        InitUpgrade(bindId, *base, *player);
    } else if (randomType == kOfferEgg) {
        WidgetUtil::SetActive(m_tfHeroBorn, true);
        InitNewHero(bindId, *base, *player);
    }
}

void BattleSelectSkillUIItem::InitTechnique(uint32_t bindId) {
    const ResDef::GamePlayGongFaCfg* cfg = GamePlaySkillCfgMgr::Instance().GetGongFaCfg(bindId);
    if (cfg == nullptr) return;
    // Profession 0 means the technique suits all professions: the "all" label then replaces the
    // profession icon.
    const bool allProfessions = cfg->GongFaProfession == 0;
    if (m_imgProfessionIcon && !allProfessions)
        UICommonCfg::SetSprite(m_imgProfessionIcon, UICommonCfg::GetHeroProfessionIcon(static_cast<uint32_t>(cfg->GongFaProfession)));
    WidgetUtil::SetActive(m_imgProfessionIcon, !allProfessions);
    WidgetUtil::SetActive(m_goTextAll, allProfessions);
    SetSprite(m_imgEquipIcon, cfg->GongFaBattleIcon);
    SetText(m_textEquipName, std::string(cfg->GongFaName));
    SetText(m_textEquipDesc, std::string(cfg->GongFaDesc));
    SetSprite(m_imgEquipBg, cfg->GongFaBg);
    SetSprite(m_imgEquipFrame, cfg->GongFaFrame);
    const std::string tag(cfg->GongFaSmallTag);
    // The tag is the parent of its text.
    Engine::Transform* tagNode = m_textTag ? m_textTag->transform()->parent() : nullptr;
    // Set on both outcomes, because a reused card may still show the tag of its former technique.
    WidgetUtil::SetActive(tagNode, !tag.empty());
    if (tag.empty()) return;
    SetText(m_textTag, tag);
    SetSprite(m_imgTag, cfg->GongFaTagIcon);
}

void BattleSelectSkillUIItem::InitUpgrade(uint32_t heroId, const ResDef::HeroBaseConfig& base, BattleCore::BattlePlayer& player) {
    SetSprite(m_imgHeroBg, kBgUpgrade);
    const BattleWornSkin skin = BattleViewHooks::WornSkin(heroId);
    // The skin's icon needs both a worn skin and its config; otherwise the hero's own battle icon
    // is used.
    SetSprite(m_imgHeroIcon, skin.skinId != 0 && skin.found ? skin.battleIcon : std::string(base.BattleIcon));
    const BattleCore::HeroEntity* hero = player.HeroMgr() ? player.HeroMgr()->GetHeroEntityByHeroID(heroId) : nullptr;
    if (hero == nullptr) return;
    // The card describes the level the pick leads to. At HeroLv 3 it reads 3 and 4, or the max
    // level text in place of 4 if 4 is the last level.
    const int32_t next = hero->HeroLv + 1;
    SetText(m_textOldLv, std::to_string(hero->HeroLv));
    SetText(m_textNewLv, HeroConfigMgr::Instance().IsMaxComposeLv(next) ? Txt(kTextMaxLevel) : std::to_string(next));
    // The row is looked up for the next level, not the current one. The clamp to 0 keeps a
    // negative level from turning into a huge unsigned number in the cast.
    const ResDef::HeroCompositeInfoCfg* compose =
        HeroConfigMgr::Instance().GetHeroCompositeCfg(heroId, hero->HeroStar, static_cast<uint32_t>(std::max(next, 0)));
    if (compose == nullptr) return;
    SetText(m_textHeroName, std::string(compose->UpgradeTitle));
    SetText(m_textDesc, std::string(compose->UpgradeDesc));
    const std::string wake(compose->WakeIcon);
    // A wake icon in the row marks an awakening level. Both branches set the same four nodes, so a
    // reused card changes cleanly from one look to the other.
    if (wake.empty()) {
        WidgetUtil::SetActive(m_goUp, true);
        WidgetUtil::SetActive(m_imgHeroIcon, true);
        WidgetUtil::SetActive(m_goWake, false);
        WidgetUtil::SetActive(m_imgHeroWakeBg, false);
        return;
    }
    WidgetUtil::SetActive(m_goWake, true);
    SetSprite(m_imgWakeIcon, wake);
    SetText(m_textWakeDesc, std::string(compose->UpgradeDesc));
    // Replaces the ordinary upgrade background set at the top of this method.
    SetSprite(m_imgHeroBg, kBgAwaken);
    WidgetUtil::SetActive(m_goUp, false);
    WidgetUtil::SetActive(m_imgHeroIcon, false);
    WidgetUtil::SetActive(m_imgHeroWakeBg, true);
    m_effWakeTopGo = CreateUIEffect(kEffWakeTop, m_tfEffWalkTop, m_effWalkTopSorting);
    // The timer may fire after the card is gone, so the callback tests this token before it
    // touches `this`. The delay is unscaled and so runs in real time, whatever the game's time
    // scale. The top effect appears at once, the background one after kWakeBgDelay.
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    m_timer = ScopedGameTimer(timers, timers.CreateUnscaleOnceTimer("ShowEffectAwakeHeroCardSpawn", kWakeBgDelay, [this, alive] {
        if (alive.expired()) return;
        m_effWakeGo = CreateUIEffect(kEffWakeBg, m_tfEffWalkBg, m_effWalkBgSorting);
    }));
}

void BattleSelectSkillUIItem::InitNewHero(uint32_t heroId, const ResDef::HeroBaseConfig& base, BattleCore::BattlePlayer& player) {
    SetText(m_textHeroBornName, std::string(base.Name));
    if (m_imgTypeIcon) UICommonCfg::SetSprite(m_imgTypeIcon, UICommonCfg::GetHeroProfessionIcon(base.ProfessionID));
    const BattleCore::HeroBaseData* data = player.HeroMgr() ? player.HeroMgr()->GetHeroBaseData(heroId) : nullptr;
    // A hero outside the roster shows its name and profession only.
    if (data == nullptr) return;
    if (const ResDef::StarQualityConfig* quality = HeroConfigMgr::Instance().GetStarQualityCfg(data->heroStar))
        SetSprite(m_imgHeroBornBg, quality->StarQualityCardBgImg);
    const BattleWornSkin skin = BattleViewHooks::WornSkin(heroId);
    // The model's card picture is used only when no skin is worn.
    if (skin.skinId != 0) {
        if (skin.found) SetSprite(m_imgHeroBornIcon, skin.cardPic);
    } else if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(base.ModelID)) {
        SetSprite(m_imgHeroBornIcon, model->CardImageName);
    }
    // Uses the hero's present star and level, unlike InitUpgrade, which looks one level ahead. An
    // awakened hero shows the awakening mark in place of the level badge.
    const ResDef::HeroCompositeInfoCfg* compose = HeroConfigMgr::Instance().GetHeroCompositeCfg(heroId, data->heroStar, data->heroLevel);
    const bool awakened = compose != nullptr && !std::string(compose->WakeIcon).empty();
    WidgetUtil::SetActive(m_goArousal, awakened);
    WidgetUtil::SetActive(m_goLevelBg, !awakened);
    SetText(m_textLevel, std::to_string(data->heroLevel));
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
    // The window's own buttons are bound once here; the cards get their click handler in
    // RefreshUI, since its parameters change with each offer.
    if (m_btnReRand) m_btnReRand->onClick.AddListener([this] { OnClickReRand(); });
    if (m_btnAdRerand) m_btnAdRerand->onClick.AddListener([this] { OnClickAdReRand(); });
    if (m_btnGongFa) m_btnGongFa->onClick.AddListener([] { BattleSkillsBookUI::Open(); });
}

void BattleSelectSkillUI::RegisterEvent() {
    // The end of an advert arrives as this event, not as a result of ShowAd, so the re-roll it
    // pays for starts in OnAdWatched.
    AddUIEvent(IADLogic_Event::AdWatchNotify(), [this](ResDef::AdType type) { OnAdWatched(static_cast<int32_t>(type)); });
}

void BattleSelectSkillUI::OnCreate() {
    // This node is only the template for the cards, so it stays hidden itself.
    WidgetUtil::SetActive(m_itemRandom, false);
    BattlePauseHolders::Instance().Hold(kPauseHolder);
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnRandomSkillUIShow();
    if (m_tfTeam) m_teamWidget = CreateWidgetByType<BattleTeamWidget>(m_tfTeam, true);
    if (m_tfEquip) m_equipWidget = CreateWidgetByType<BattleEquipWidget>(m_tfEquip, true);
    m_curReRandType = kReRandNone;
}

void BattleSelectSkillUI::RefreshUI(const BattleCore::RandomSkillData& offer) {
    BattleScreensHooks::UiSound(kSoundPopUp);
    // Repeated although OnCreate already holds: after a re-roll the window stays open with its
    // hold released, and this new offer must pause the battle again.
    BattlePauseHolders::Instance().Hold(kPauseHolder);
    WidgetUtil::SetActive(m_btnMask, true);
    // Both are read later: the GID names this offer in a re-roll command, and the type decides in
    // RefreshReRand whether re-rolls are shown.
    m_curRdSkillDataGID = offer.GID;
    m_randomType = offer.RandomType;
    auto* tipsRect = m_textTips ? dynamic_cast<Engine::RectTransform*>(m_textTips->transform()) : nullptr;
    if (offer.RandomType == kOfferFeather) {
        SetText(m_textTips, Txt(kTextFeatherTips));
        SetSprite(m_imgTitle, kTitleFeather);
        if (tipsRect) tipsRect->SetAnchoredPosition(Engine::Vector2{0, -109.8f});
        // With no CheckFuncOpen hook installed the skill book button counts as open.
        WidgetUtil::SetActive(m_btnGongFa, !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(kFuncSkillBooks, false));
    } else if (offer.RandomType == kOfferEgg) {
        WidgetUtil::SetActive(m_btnReRand, false);
        SetText(m_textTips, Txt(kTextEggTips));
        SetSprite(m_imgTitle, kTitleEgg);
        if (tipsRect) tipsRect->SetAnchoredPosition(Engine::Vector2{0, -140});
        WidgetUtil::SetActive(m_btnGongFa, false);
    }
    // Matches the number of cards to the offer before filling them; the loop is bounded by both
    // lists in case they still differ.
    AdjustIconNum(&m_skillItem, static_cast<int>(offer.SkillList.size()), m_rectContainer, m_itemRandom);
    for (size_t i = 0; i < m_skillItem.size() && i < offer.SkillList.size(); ++i) {
        BattleSelectSkillUIItem* card = m_skillItem[i];
        if (card == nullptr) continue;
        const BattleCore::BattleSkillData& entry = offer.SkillList[i];
        card->Init(entry.RandomType, entry.BindID, offer.RandomType);
        // OnPick reads these back with any_cast<uint32_t>, which needs the exact type. Without the
        // casts, a size_t index or uint8_t type could fail that test and the click would be
        // ignored.
        card->BindClickEvent([this](BattleSelectSkillUIItem* item) { OnPick(item); }, offer.GID, static_cast<uint32_t>(i),
                             static_cast<uint32_t>(entry.RandomType));
        if (card->gameObject()) card->gameObject()->SetName("RandomSkill_" + std::to_string(i));
    }
    // Lays the cards out now instead of waiting for the next layout pass.
    if (auto* container = dynamic_cast<Engine::RectTransform*>(m_rectContainer)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
    RefreshReRand();
    // For the first half second of every offer no card can be picked, in real time.
    m_maskUntil = GameTime::unscaledTime + kClickMaskTime;
    // The routine reads m_maskUntil afresh on each step. If another offer arrives during the wait,
    // the older routine also waits for the later deadline and can't lift the mask early.
    StartUIRoutine(HideMaskLater(), false);
}

UIStepRoutine BattleSelectSkillUI::HideMaskLater() {
    while (GameTime::unscaledTime < m_maskUntil) co_yield GuideDelay(1, true);
    WidgetUtil::SetActive(m_btnMask, false);
}

// The deadline blocks picks even if the mask node is missing; the mask covers the short time
// between the deadline and the routine's next step.
bool BattleSelectSkillUI::ClicksBlocked() const { return GameTime::unscaledTime < m_maskUntil || WidgetUtil::Shown(m_btnMask); }

// The advert re-roll is offered only once the free one isn't. With a maximum of 3 and 1 used, left
// is 2 and the free button shows. With 3 used, left is 0; if the config allows 2 advert re-rolls
// and 1 is spent, remaining is 1 and the advert button shows, provided an advert can be watched.
void BattleSelectSkillUI::RefreshReRand() {
    BattleCore::BattlePlayer* player = BattleCoreSys::Instance().GetCurBattlePlayer();
    // Without a player, none are left.
    const int32_t left = player ? player->GetMaxRerandSkillCnt() - player->RerandSkillCnt : 0;
    const bool freeShown = !(left < 1 || BattleCoreSys::Instance().IsGuide()) && m_randomType != kOfferEgg;
    WidgetUtil::SetActive(m_btnReRand, freeShown);
    SetText(m_textReRand, Txt(kTextRefreshLeft, left));
    const ResDef::BattleParamConfig* param = ParamConfigMgr::Instance().GetBattleParam(ResDef::BattleParamFuncIdDef::AdReRandSkillCnt);
    const int32_t total = param ? param->TotalCnt : 0;
    const int32_t remaining = total - (player ? player->GetAdReRandSkillCnt() : 0);
    const bool adOpen = remaining > 0 && BattleScreensHooks::CanWatchAd(kAdTypeRefreshSkill, true) && !freeShown;
    // An egg offer hides the free button too, which would let adOpen become true, so the offer
    // type is tested again here.
    WidgetUtil::SetActive(m_goAdReRand, adOpen && m_randomType != kOfferEgg);
    SetText(m_textAdReRand, Txt(kTextAdRefreshLeft, remaining));
    // OnClickReRand sends this value, so it must be up to date before either kind of re-roll is
    // made.
    m_curReRandType = adOpen ? kReRandAd : kReRandNone;
}

void BattleSelectSkillUI::OnClickReRand() {
    BattleCoreSys::Instance().ReRandSkill(static_cast<uint32_t>(m_curReRandType), m_curRdSkillDataGID);
    // The command is stepped only while the battle runs; the next offer pauses it again.
    BattlePauseHolders::Instance().Release(kPauseHolder);
}

void BattleSelectSkillUI::OnClickAdReRand() {
    // Keeps the battle paused while the advert plays; the hold ends through OnAdWatched, which
    // calls OnClickReRand.
    BattlePauseHolders::Instance().Hold(kPauseHolder);
    if (BattleScreensHooks::ShowAd) BattleScreensHooks::ShowAd(kAdTypeRefreshSkill, BattleScreensHooks::AdExtra(kAdTypeRefreshSkill));
}

void BattleSelectSkillUI::OnAdWatched(int32_t adType) {
    // The event reports adverts of other types as well, and those must not re-roll the skills.
    if (adType != kAdTypeRefreshSkill) return;
    // Goes first because it sends the re-roll type worked out before the advert; the refresh after
    // it may change that type.
    OnClickReRand();
    RefreshReRand();
}

void BattleSelectSkillUI::OnPick(BattleSelectSkillUIItem* item) {
    if (item == nullptr || ClicksBlocked()) return;
    const auto* gid = std::any_cast<uint32_t>(&item->EventParam1());
    const auto* index = std::any_cast<uint32_t>(&item->EventParam2());
    const auto* type = std::any_cast<uint32_t>(&item->EventParam3());
    // A parameter that is missing or of another type gives a null pointer, and the click is
    // dropped without closing the window.
    if (!gid || !index || !type) return;
    BattleCoreSys::Instance().SelectRandomSkill(*gid, *index, *type);
    if (BattleScreensHooks::PlayWorldSound) BattleScreensHooks::PlayWorldSound(kSoundSelectSkillClick);
    // The pause isn't released here but in OnDestroy, so closing the window without a pick lets
    // the battle go on as well.
    Close();
}

void BattleSelectSkillUI::OnDestroy() {
    BattlePauseHolders::Instance().Release(kPauseHolder);
    // Pairs with the OnRandomSkillUIShow sent in OnCreate, so listeners hear one close for the
    // window, not one per offer.
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->OnRandomSkillUIClose();
}

}  // namespace KyvGame
