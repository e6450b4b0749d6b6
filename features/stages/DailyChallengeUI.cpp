/*
 * Runs the daily challenge window with its score boxes, buffs and reward preview, and two rule
 * windows. State is read from DailyChallengeDataMgr and never written here: a click sends a
 * request, the data manager raises its event when the state changes, and RefreshUI redraws
 * everything from it. The config row found in RefreshUI is cached and its boxes are lent to the
 * box widgets, so clicks work on the row of the last refresh. One preview bubble is shared by the
 * boxes. LevelBootyRows picks the rewards for the player's level in both the preview and the
 * rules.
 */
#include "features/stages/DailyChallengeUI.h"

#include <algorithm>
#include <string>

#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/ChallengeConfigMgr.h"
#include "config/mgr/DailyChallengeConfigMgr.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/ChallengeActivity.h"
#include "config/schema/Chapter.h"
#include "config/schema/DailyEliteChallenge.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "config/schema/PlayerLevel.h"
#include "core/app/GameTime.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "core/util/WukUtil.h"
#include "session/player/SessionNetUtil.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/DailyChallengeDataMgr.h"
#include "features/stages/ResLevelDataMgr.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PrivilegeDataMgr.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

using net::netMacros;

namespace {

// Key of the activity entry: both the main window's end time and the rule window's text are found
// through it.
constexpr int32_t kDailyFunc = 122;
constexpr int32_t kDailyDifficultNormal = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal);
constexpr int32_t kDailyStamina = static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_STMA);

// The booty rows of an id for the player's level (a bound below 1 is open).
std::vector<const ResDef::BootyConfig*> LevelBootyRows(int32_t bootyId) {
    std::vector<const ResDef::BootyConfig*> out;
    const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(bootyId);
    // An unknown id gives an empty list, which callers show as no rewards.
    if (!rows) return out;
    const auto level = static_cast<int32_t>(ActorHelper::GetPlayerLevel());
    for (const ResDef::BootyConfig* row : *rows) {
        if (row == nullptr) continue;
        // Both bounds are inclusive and tested separately. At level 25 a row with bounds 10 and 0
        // is kept, because 0 leaves the top open, while a row with 10 and 20 is dropped by the
        // next line.
        if (row->MinLevel > 0 && level < row->MinLevel) continue;
        if (row->MaxLevel > 0 && level > row->MaxLevel) continue;
        out.push_back(row);
    }
    return out;
}

// Looks up by ChallengeID, which is also the id sent to start or sweep. LevelID is a different
// key: it selects the DailyChallengeCfg row with the boxes and the name. Returns whatever the
// lookup gives, so callers test for null.
const ResDef::LevelBaseConfig* DailyLevel() {
    return LevelCfgMgr::Instance().GetLevelBaseCfg(static_cast<uint32_t>(DailyChallengeDataMgr::Instance().ChallengeID));
}

}  // namespace

// ---- a box

void DailyChallengeBoxItem::ScriptGenerator() {
    m_btnBox = FindChildComponent<Engine::Button>("m_btnBox");
    m_textScore = FindChildComponent<Engine::Text>("m_textScore");
    m_tfEffect1 = FindChild("m_btnBox/m_tfEffect1");
    m_tfEffect2 = FindChild("m_btnBox/m_tfEffect2");
    m_tfGetEffect = FindChild("m_tfGetEffect");
}

void DailyChallengeBoxItem::OnSortingOrderChg() {
    UIWindowWidget::OnSortingOrderChg();
    // The effects exist only once the box has been ready to collect, so both can still be null
    // here.
    if (m_effect01) m_effect01->ResetSortLayer();
    if (m_effect02) m_effect02->ResetSortLayer();
}

void DailyChallengeBoxItem::BindMemberProperty() {
    if (m_btnBox) m_btnBox->onClick.AddListener([this] { OnClickBoxBtn(); });
}

// Stores the booty pointer and the preview callback for later clicks, then sets the look from the
// current state. The pointer is borrowed from the config row, which has to outlive the widget's
// use of it.
void DailyChallengeBoxItem::UpdateItem(const ResDef::DailyChallengeBooty* booty, PreviewAction action) {
    m_dailyBooty = booty;
    m_awardPreviewEvent = std::move(action);
    // The pointer is already cleared at this point, so a click on a box without booty does
    // nothing.
    if (booty == nullptr) return;
    const DailyChallengeDataMgr& data = DailyChallengeDataMgr::Instance();
    ShopUi::SetText(m_textScore.get(), std::to_string(booty->Point));
    const bool collected = data.HaveGetBooty(booty->Point);
    m_gray = collected;
    if (m_btnBox) WukGame::UISpriteHelper::SetGray(m_btnBox.get(), collected);
    // True exactly when the score reaches the threshold and the box is uncollected, the same
    // condition that makes a click collect. At a score of 4000, an uncollected box at 4000 counts
    // as reached. Keep the two tests alike, or a glowing box would open the preview.
    m_effectsShown = !(data.BattlePoint < booty->Point || collected);
    if (!m_effectsShown) {
        // A hidden effect is never shown again: a collected box stays collected for the day.
        if (m_effect01) m_effect01->SetActive(false);
        if (m_effect02) m_effect02->SetActive(false);
        return;
    }
    // Created on first need and then kept, so the repeated refreshes do not stack new effects on
    // the box.
    if (!m_effect01) m_effect01 = CreateUIEffect(kEffectBox1, m_tfEffect1.get(), nullptr);
    if (!m_effect02) m_effect02 = CreateUIEffect(kEffectBox2, m_tfEffect2.get(), nullptr);
}

void DailyChallengeBoxItem::OnClickBoxBtn() {
    if (m_dailyBooty == nullptr) return;
    const DailyChallengeDataMgr& data = DailyChallengeDataMgr::Instance();
    // Decided from the live data, not from the last drawn look. A box that is not reached, or is
    // already collected, falls through to the preview.
    if (data.BattlePoint >= m_dailyBooty->Point && !data.HaveGetBooty(m_dailyBooty->Point)) {
        // The request carries no box id, so a click on one ready box does not tell the server
        // which one was meant.
        DailyChallengeNetMgr::Instance().GetDailyChallengeAwardReq();
        return;
    }
    if (m_awardPreviewEvent) m_awardPreviewEvent(this);
}

// Gives 0 when no booty is set. This is the booty id for the preview, not the score threshold that
// marks a box as collected.
int32_t DailyChallengeBoxItem::GetAwardID() const { return m_dailyBooty ? m_dailyBooty->ID : 0; }

// ---- buff

void DailyChallengeBuffItem::ScriptGenerator() {
    m_dimgBuff = FindChildComponent<WukGame::WukImage>("m_dimgBuff");
    m_textBuffDesc = FindChildComponent<Engine::Text>("m_textBuffDesc");
}

// One config row holds both halves of the buff pair, and isAdd selects which icon and text this
// widget shows.
void DailyChallengeBuffItem::UpdateItem(const ResDef::GamePlaySkillGroupCfg& cfg, bool isAdd) {
    UICommonCfg::SetSprite(m_dimgBuff.get(), isAdd ? cfg.BuffIcon : cfg.DeBuffIcon);
    ShopUi::SetText(m_textBuffDesc.get(), isAdd ? cfg.BuffDesc : cfg.DeBuffDesc);
}

// ---- reward preview

void AwardPreviewItem::ScriptGenerator() {
    m_btnClosePanel = FindChildComponent<Engine::Button>("m_btnClosePanel");
    m_dimgArrow = FindChildComponent<WukGame::WukImage>("m_dimgArrow");
    m_tfContent = FindChild("m_dimgArrow/m_tfContent");
    m_itemReward = WidgetUtil::ObjectAt(*this, "m_dimgArrow/m_tfContent/m_itemReward");
    // The node serves as the template for the reward items, so it must not show up as an item
    // itself.
    WidgetUtil::SetActive(m_itemReward.get(), false);
}

void AwardPreviewItem::BindMemberProperty() {
    // Only hides the bubble. The same widget is filled again for the next box that is clicked.
    if (m_btnClosePanel) m_btnClosePanel->onClick.AddListener([this] { Show(false); });
}

void AwardPreviewItem::OnDestroy() {
    UIWindowWidget::OnDestroy();
    // Empties the list so that no pointers to reward items are left behind after the base class
    // teardown.
    m_rewardItem.clear();
}

void AwardPreviewItem::ShowAwardByBootyID(int32_t bootyID) {
    Show(true);
    const std::vector<const ResDef::BootyConfig*> rows = LevelBootyRows(bootyID);
    // Fits the number of items to the rows, so a box with fewer rewards than the last one does not
    // keep surplus entries.
    AdjustIconNum<RewardItemEx>(&m_rewardItem, static_cast<int>(rows.size()), m_tfContent.get(), m_itemReward.get());
    // Bounded by both sizes, because the item list may not have reached the requested length.
    for (size_t i = 0; i < rows.size() && i < m_rewardItem.size(); ++i) {
        RewardItemEx* item = m_rewardItem[i];
        if (item == nullptr || rows[i] == nullptr) continue;
        std::unique_ptr<BootyBaseShowData> show = BootyHelper::GetBaseShowData(*rows[i]);
        if (show == nullptr) continue;
        // A click opens the item's detail tip.
        item->InitItem(show.get(), true);
        item->EnableDefaultAni(false);
        // Name and outline colours both come from the quality, so they have to be set again
        // whenever an item is reused for another reward.
        item->SetName(UICommonCfg::GetColorDesc(UICommonCfg::GetHeroBoxHeroNameColorByQuality(show->Quality), show->ItemName));
        item->SetNameOutLine(UICommonCfg::ParseColor(UICommonCfg::GetQualityOutlineColorText(show->Quality)));
    }
}

// Takes a world position and moves the bubble there within its parent. The offsets are added after
// the conversion, so they are in the parent's local units and are not affected by its world scale
// or rotation.
void AwardPreviewItem::SetAwardPosition(float x, float y, float z, float offsetX, float offsetY, float offsetZ) {
    if (!m_dimgArrow) return;
    Engine::Transform* arrow = m_dimgArrow->transform();
    Engine::Transform* parent = arrow->parent();
    Engine::Vector3 local = parent ? parent->InverseTransformPoint(Engine::Vector3(x, y, z)) : Engine::Vector3(x, y, z);
    arrow->SetLocalPosition(Engine::Vector3(local.x + offsetX, local.y + offsetY, local.z + offsetZ));
}

// Keeps the bubble's right side within a limit. It has to run after the items are filled and the
// position is set, since it reads the content's width and corrects the current x.
void AwardPreviewItem::SetExtraRightXPos(float extraFloat) {
    if (!m_dimgArrow || !m_tfContent) return;
    auto* content = Engine::RectTransform::Of(m_tfContent.get());
    if (content == nullptr) return;
    // Items have just been added or removed, and the width would otherwise be the one from before
    // that change until the next layout pass.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    const float w = content->rect().width;
    Engine::Transform* arrow = m_dimgArrow->transform();
    Engine::Vector3 p = arrow->localPosition();
    // Half the width is taken off because x is treated as the bubble's middle. With a limit of 300
    // and a width of 200, an x of 250 is pulled back to 200, while 150 stays as it is.
    if (p.x > extraFloat - w / 2) arrow->SetLocalPosition(Engine::Vector3(extraFloat - w / 2, p.y, p.z));
}

// ---- window

void DailyChallengeUI::ScriptGenerator() {
    m_tfCurrency = FindChild("m_tfCurrency");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_textRefreshTime = FindChildComponent<Engine::Text>("m_textRefreshTime");
    m_textDifficult = FindChildComponent<Engine::Text>("m_textDifficult");
    m_btnUpReward = FindChildComponent<Engine::Button>("m_btnUpReward");
    m_dimgUpAward = FindChildComponent<WukGame::WukImage>("m_btnUpReward/m_dimgUpAward");
    m_btnRule = FindChildComponent<Engine::Button>("m_btnRule");
    m_textScore = FindChildComponent<Engine::Text>("m_textScore");
    m_dimgProgress = FindChildComponent<WukGame::WukImage>("m_dimgProgress");
    m_tfBox = FindChild("m_tfBox");
    m_itemBox = WidgetUtil::ObjectAt(*this, "m_tfBox/m_itemBox");
    m_tfBuff = FindChild("m_tfBuff");
    m_itemBuff = WidgetUtil::ObjectAt(*this, "m_tfBuff/m_itemBuff");
    m_btnSaoDang = FindChildComponent<Engine::Button>("m_btnSaoDang");
    m_textSaodangTiLiNum = FindChildComponent<Engine::Text>("m_btnSaoDang/m_textSaodangTiLiNum");
    m_tfRedSaoDang = FindChild("m_btnSaoDang/m_tfRedSaoDang");
    m_textHighScore = FindChildComponent<Engine::Text>("m_textHighScore");
    m_btnChallenge = FindChildComponent<Engine::Button>("m_btnChallenge");
    m_textTiaozhanTiLiNum = FindChildComponent<Engine::Text>("m_btnChallenge/m_textTiaozhanTiLiNum");
    m_tfRedChallenge = FindChild("m_btnChallenge/m_tfRedChallenge");
    m_btnBuyTimes = FindChildComponent<Engine::Button>("m_btnBuyTimes");
    m_goNormalAdText = WidgetUtil::ObjectAt(*this, "m_btnBuyTimes/m_goNormalAdText");
    m_goGrayNormalAdText = WidgetUtil::ObjectAt(*this, "m_btnBuyTimes/m_goGrayNormalAdText");
    m_dimgMonster = FindChildComponent<WukGame::WukImage>("m_dimgMonster");
    m_itemBoxInfo = WidgetUtil::ObjectAt(*this, "m_itemBoxInfo");
    // The box and buff nodes are templates for AdjustIconNum, so they are hidden before the first
    // refresh.
    WidgetUtil::SetActive(m_itemBox.get(), false);
    WidgetUtil::SetActive(m_itemBuff.get(), false);
}

void DailyChallengeUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnRule) m_btnRule->onClick.AddListener([] {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<DailyChallengeRuleUI>(nullptr, false, true);
    });
    if (m_btnUpReward) m_btnUpReward->onClick.AddListener([this] { OnClickUpRewardBtn(); });
    if (m_btnChallenge) m_btnChallenge->onClick.AddListener([this] { OnClickChallengeBtn(); });
    if (m_btnSaoDang) m_btnSaoDang->onClick.AddListener([this] { OnClickSaoDangBtn(); });
    if (m_btnBuyTimes) m_btnBuyTimes->onClick.AddListener([this] { OnClickBuyTimesBtn(); });
}

// There is a single event for any change of state, which is why RefreshUI has to be complete and
// repeatable.
void DailyChallengeUI::RegisterEvent() { AddUIEvent(IDailyChallengeUI_Event::UpdateDailyChallengeUI(), this, &DailyChallengeUI::RefreshUI); }

void DailyChallengeUI::OnCreate() {
    if (m_tfCurrency) {
        m_currencyDisplayBlock = CreateWidgetByType<CurrencyDisplayBlock>(m_tfCurrency.get());
        if (m_currencyDisplayBlock) m_currencyDisplayBlock->SetShowType(kCurrencyMaskStamina);
    }
    if (m_itemBoxInfo) {
        // Created once and kept hidden until a box asks for a preview.
        m_awardPreviewItem = CreateWidget<AwardPreviewItem>(m_itemBoxInfo.get(), false);
    }
    if (m_tfRedChallenge) {
        m_challengeRedNote = CreateWidgetByType<RedNoteIcon>(m_tfRedChallenge.get());
        // The dot follows its red note node by itself, so RefreshUI has no line for it.
        if (m_challengeRedNote) m_challengeRedNote->Bind(RedNoteNotify::RedDailyChallengeBtn, RedNoteType::Note);
    }
    if (m_tfRedSaoDang) {
        m_saoDangRedNote = CreateWidgetByType<RedNoteIcon>(m_tfRedSaoDang.get());
        if (m_saoDangRedNote) m_saoDangRedNote->Bind(RedNoteNotify::RedDailyChallengeSaoDang, RedNoteType::Note);
    }
    // The entries are copied, so the window does not depend on the manager's own objects while it
    // is open. The end time is in turn the one known at creation. If no entry is found, m_TimeData
    // stays null and the countdown text is left alone.
    if (const auto* entry = ChallengeDataMgr::Instance().GetChallengeActCfgsBySysOpenID(kDailyFunc)) {
        m_challengeActCfg = std::make_unique<net::CSChallengeActivityEntry>();
        entry->CopyTo(*m_challengeActCfg);
        if (const auto* time = ChallengeDataMgr::Instance().GetChallengeTimeDataByID(entry->ChallengeID)) {
            m_TimeData = std::make_unique<net::CSNotifyChallengeActTimeEntry>();
            time->CopyTo(*m_TimeData);
        }
    }
    // Comes last because the refresh draws into the widgets and uses the time data prepared above.
    RefreshUI();
}

void DailyChallengeUI::OnUpdate() {
    m_timeInterval += GameTime::deltaTime;
    // Called each frame, but the text shows whole seconds, so it is rebuilt about once a second.
    // RefreshUI writes the first text, so there is no wait after opening.
    if (m_timeInterval < 1.0f) return;
    m_timeInterval = 0;
    RefreshLeftTime();
}

void DailyChallengeUI::RefreshLeftTime() {
    if (m_TimeData == nullptr) return;
    // Cast to a signed 64-bit value so that a passed end time gives a negative difference, then
    // held at 0. An end of 1000 at server second 1300 shows zero time left.
    const int64_t left = std::max<int64_t>(static_cast<int64_t>(m_TimeData->EndTime) - TimeUtil::GetServerSeconds(), 0);
    ShopUi::SetText(m_textRefreshTime.get(),
                    TextConfigMgr::Instance().GetText(kTextLeftTime, TimeUtil::GetFormatTime(static_cast<double>(left), FormatTimeType::HourMinSecType, " : ")));
}

// True when a chapter level beyond the current daily level is unlocked and a config with the next
// GroupID exists. It decides both the marker on the button and whether a click sends the request,
// so the two agree.
bool DailyChallengeUI::CanUpReward() const {
    if (DataCenterSys::Instance().CurPlayerData() == nullptr || m_dailyChallengeCfg == nullptr) return false;
    const int32_t unlocked = ActorHelper::GetCurUnlockLevelID(kDailyDifficultNormal, static_cast<int32_t>(ResDef::ChapterType::CHAPTER_TYPE_NORMAL));
    return DailyChallengeDataMgr::Instance().LevelID < unlocked &&
           DailyChallengeConfigMgr::Instance().GetDailyChallengeCfg(m_dailyChallengeCfg->GroupID + 1) != nullptr;
}

void DailyChallengeUI::RefreshUI() {
    const DailyChallengeDataMgr& data = DailyChallengeDataMgr::Instance();
    RefreshLeftTime();
    // Looked up again on each refresh, since a raised difficulty changes LevelID and with it the
    // row.
    m_dailyChallengeCfg = DailyChallengeConfigMgr::Instance().GetDailyChallengeCfgByLvlID(data.LevelID);
    int32_t max = DailyChallengeDataMgr::DefaultMaxPoint;
    if (m_dailyChallengeCfg) {
        UICommonCfg::SetSprite(m_dimgMonster.get(), m_dailyChallengeCfg->ChallengeBg);
        max = m_dailyChallengeCfg->ChallengeBooty[3].Point;
        ShopUi::SetText(m_textDifficult.get(), m_dailyChallengeCfg->ChallengeName);
    } else {
        ShopUi::SetText(m_textDifficult.get(), "");
    }
    ShopUi::SetText(m_textScore.get(), std::to_string(data.BattlePoint));
    if (m_dimgProgress) {
        // A maximum of 0 or less counts as complete and avoids the division. Otherwise 2500 of
        // 10000 gives 0.25, and a score above the maximum is capped at 1 on the next line.
        const float fill = max > 0 ? static_cast<float>(data.BattlePoint) / static_cast<float>(max) : 1.0f;
        m_dimgProgress->SetFillAmount(std::min(fill, 1.0f));
    }
    WidgetUtil::SetActive(m_dimgUpAward.get(), CanUpReward());
    // Four matches the boxes of a config row, whose fourth threshold is the maximum used above.
    // Without a row the list is asked to shrink to none.
    AdjustIconNum<DailyChallengeBoxItem>(&m_boxItemLst, m_dailyChallengeCfg ? 4 : 0, m_tfBox.get(), m_itemBox.get());
    for (size_t i = 0; i < m_boxItemLst.size() && m_dailyChallengeCfg; ++i) {
        if (m_boxItemLst[i] == nullptr) continue;
        // Passes the address of the box inside the cached row, not a copy, along with a callback
        // that leads back to the shared preview.
        m_boxItemLst[i]->UpdateItem(&m_dailyChallengeCfg->ChallengeBooty[i], [this](DailyChallengeBoxItem* box) { ShowAwardPreview(box); });
    }
    const ResDef::GamePlaySkillGroupCfg* group = DailyChallengeConfigMgr::Instance().GetGamePlaySkillGroupCfg(data.SkillGroupID);
    AdjustIconNum<DailyChallengeBuffItem>(&m_buffItemLst, group ? 2 : 0, m_tfBuff.get(), m_itemBuff.get());
    for (size_t i = 0; i < m_buffItemLst.size() && group; ++i) {
        // The first widget shows the buff side of the group and the second the debuff side.
        if (m_buffItemLst[i] != nullptr) m_buffItemLst[i]->UpdateItem(*group, i == 0);
    }
    // Sweeping is offered only once the day has a score. Privilege and sweeps left are checked at
    // the click.
    WidgetUtil::SetActive(m_btnSaoDang.get(), data.BattlePoint > 0);
    ShopUi::SetText(m_textHighScore.get(), TextConfigMgr::Instance().GetText(kTextHighScore, data.BestBattlePoint));
    const bool haveTime = data.IsHaveTime();
    WidgetUtil::SetActive(m_btnChallenge.get(), haveTime);
    AdDataMgr& ads = AdDataMgr::Instance();
    // Appears only when the attempts are used up, so it and the challenge button are never both
    // switched on here.
    WidgetUtil::SetActive(m_btnBuyTimes.get(), ads.CanShowAd(kAdTypeDaily) && !haveTime);
    const bool watches = ads.GetHasWatchNum(kAdTypeDaily);
    // With no watches left the button turns grey and its label is swapped. A click then answers
    // with a tip.
    m_buyTimesGray = !watches;
    if (m_btnBuyTimes) WukGame::UISpriteHelper::SetGray(m_btnBuyTimes.get(), !watches);
    WidgetUtil::SetActive(m_goNormalAdText.get(), watches);
    WidgetUtil::SetActive(m_goGrayNormalAdText.get(), !watches);
    // Both buttons show the same cost because both actions check the same level's stamina. Without
    // a level row the old texts stay.
    if (const ResDef::LevelBaseConfig* level = DailyLevel()) {
        const std::string cost = StringFormat::Format("x{0}", level->StartCostStma);
        ShopUi::SetText(m_textSaodangTiLiNum.get(), cost);
        ShopUi::SetText(m_textTiaozhanTiLiNum.get(), cost);
    }
}

void DailyChallengeUI::ShowAwardPreview(DailyChallengeBoxItem* boxItem) {
    if (m_awardPreviewItem == nullptr || boxItem == nullptr) return;
    // The order matters: the content is filled first, the bubble is then placed at the box, and
    // the right limit is applied last because it needs both the final width and the position.
    m_awardPreviewItem->ShowAwardByBootyID(boxItem->GetAwardID());
    const Engine::Vector3 at = boxItem->transform()->position();
    m_awardPreviewItem->SetAwardPosition(at.x, at.y, at.z, 0, AwardPreviewItem::kBubbleOffsetY, 0);
    m_awardPreviewItem->SetExtraRightXPos(kPreviewRightX);
}

// Sends the raise when it is possible, otherwise tells the player why not. Without a config row
// there is nothing to say and the click has no effect.
void DailyChallengeUI::OnClickUpRewardBtn() {
    if (CanUpReward()) {
        DailyChallengeNetMgr::Instance().UpDailyChallengeReq();
        return;
    }
    if (m_dailyChallengeCfg == nullptr) return;
    const ResDef::DailyChallengeCfg* next = DailyChallengeConfigMgr::Instance().GetDailyChallengeCfg(m_dailyChallengeCfg->GroupID + 1);
    // No following group means the highest difficulty has been reached, which is a different
    // message from a chapter that still has to be passed.
    if (next == nullptr) {
        ShopUi::ShowTipText(kTextNoHigher);
        return;
    }
    // The chapter to reach is named by the next difficulty's row, not the current one. If that
    // chapter is not found, no tip appears.
    if (const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(next->UpLevelTipsChapterID))
        ShopUi::ShowTipText(kTextReachChapter, chapter->ChapterNum, chapter->Name);
}

void DailyChallengeUI::OnClickChallengeBtn() {
    const ResDef::LevelBaseConfig* level = DailyLevel();
    if (level == nullptr) return;
    // The cost is raised to at least 0 before the unsigned cast, because a negative value would
    // become an amount nobody can pay.
    if (!ActorHelper::CheckCurrencyEnough(kDailyStamina, static_cast<uint32_t>(std::max(level->StartCostStma, 0)), true)) return;
    BattleNetMgr::Instance().StartChapterReq(DailyChallengeDataMgr::Instance().ChallengeID, kDailyDifficultNormal);
}

void DailyChallengeUI::OnClickSaoDangBtn() {
    const PrivilegeDataMgr& privileges = PrivilegeDataMgr::Instance();
    // The checks run from the lasting condition to the passing one: privilege, sweeps left, level,
    // stamina. The player therefore sees the first obstacle only, and the privilege has to be held
    // and also have a value above 0.
    if (!privileges.HasPrivilege(kPrivilegeSweep, false) || privileges.GetPrivilegeFloatVal(kPrivilegeSweep) <= 0) {
        if (const ResDef::PowerConfig* power = PowerConfigMgr::Instance().GetPowerConfig(kPrivilegeSweep)) ShopUi::ShowTip(power->LockTips);
        return;
    }
    const DailyChallengeDataMgr& data = DailyChallengeDataMgr::Instance();
    if (data.SaoDangCount < 1) {
        ShopUi::ShowTipText(kTextNoSweeps);
        return;
    }
    const ResDef::LevelBaseConfig* level = DailyLevel();
    if (level == nullptr) return;
    if (!ActorHelper::CheckCurrencyEnough(kDailyStamina, static_cast<uint32_t>(std::max(level->StartCostStma, 0)), true)) return;
    ResLevelNetMgr::Instance().ChapterSaoDangReq(data.ChallengeID);
}

void DailyChallengeUI::OnClickBuyTimesBtn() {
    // Repeats the test behind the grey look with live data, since the count may have changed after
    // the last refresh.
    if (!AdDataMgr::Instance().GetHasWatchNum(kAdTypeDaily)) {
        ShopUi::ShowTipText(kTextNoWatches);
        return;
    }
    AdDataMgr::Instance().ShowAd(kAdTypeDaily, R"({"Extra":"7"})", false);
}

// ---- rules

void DailyChallengeRewardItem::ScriptGenerator() {
    m_textDifficult = FindChildComponent<Engine::Text>("m_textDifficult");
    m_textNextDifficult = FindChildComponent<Engine::Text>("m_textNextDifficult");
    m_tfReward = FindChild("m_tfReward");
    m_itemReward = WidgetUtil::ObjectAt(*this, "m_tfReward/m_itemReward");
    WidgetUtil::SetActive(m_itemReward.get(), false);
    m_dimgBg = OwnComponent<WukGame::WukImage>();
}

// Fills one difficulty's line. Current and next have separate text nodes, so one is shown and the
// other hidden before the name is written to the visible one.
void DailyChallengeRewardItem::UpdateItem(const std::vector<BoxRewardData>& dataLst, const ResDef::DailyChallengeCfg& cfg, bool isCurDifficult) {
    WidgetUtil::SetActive(m_textDifficult.get(), isCurDifficult);
    WidgetUtil::SetActive(m_textNextDifficult.get(), !isCurDifficult);
    ShopUi::SetText(isCurDifficult ? m_textDifficult.get() : m_textNextDifficult.get(), cfg.ChallengeName);
    UICommonCfg::SetSprite(m_dimgBg.get(), isCurDifficult ? "mrtz_nandu_bg1" : "mrtz_nandu_bg2");
    AdjustIconNum<RewardItem>(&m_itemLst, static_cast<int>(dataLst.size()), m_tfReward.get(), m_itemReward.get());
    for (size_t i = 0; i < dataLst.size() && i < m_itemLst.size(); ++i) {
        if (m_itemLst[i] != nullptr) m_itemLst[i]->InitItem(static_cast<uint32_t>(dataLst[i].RewardID), dataLst[i].Num, dataLst[i].ItemType, true);
    }
}

void DailyChallengeRuleUI::ScriptGenerator() {
    m_tfCommonBg = FindChild("m_tfCommonBg");
    m_textRule = FindChildComponent<Engine::Text>("m_textRule");
    m_tfRewards = FindChild("m_tfRewards");
    m_itemRewards = WidgetUtil::ObjectAt(*this, "m_tfRewards/m_itemRewards");
    WidgetUtil::SetActive(m_itemRewards.get(), false);
}

void DailyChallengeRuleUI::OnCreate() {
    if (m_tfCommonBg) m_commonPopBG = CreateWidget<CommonPopUpWindowBG>(m_tfCommonBg->sceneObject());
    // Set up before the early returns below, so the window keeps its title and close action even
    // when no rules or rewards are found.
    if (m_commonPopBG) m_commonPopBG->Init(kTextTitle, [this] { Close(); }, CommonPopWindowType::Middle, true);
    const net::CSChallengeActivityEntry* entry = ChallengeDataMgr::Instance().GetChallengeActCfgsBySysOpenID(kDailyFunc);
    if (entry == nullptr) return;
    const auto* rules = ChallengeConfigMgr::Instance().GetBattleRuleConfigList(entry->ChallengeID);
    // Without rule rows the method stops here, so the reward lines are not filled either.
    if (rules == nullptr || rules->empty()) return;
    // Uses the first row only, unlike JoinedRuleText, which combines the rows of a challenge.
    ShopUi::SetText(m_textRule.get(), (*rules->begin())->Content);
    const ResDef::DailyChallengeCfg* cur = DailyChallengeConfigMgr::Instance().GetDailyChallengeCfgByLvlID(DailyChallengeDataMgr::Instance().LevelID);
    SetRewardData(m_curRewardDataLst, cur);
    // Found by GroupID + 1, the same step that raising the difficulty uses. A null result at the
    // top difficulty gives an empty list through SetRewardData.
    const ResDef::DailyChallengeCfg* next = cur ? DailyChallengeConfigMgr::Instance().GetDailyChallengeCfg(cur->GroupID + 1) : nullptr;
    SetRewardData(m_nextRewardDataLst, next);
    if (cur == nullptr) return;
    // The second line needs both a next difficulty and at least one reward for the player's level.
    // Otherwise only the current difficulty is listed.
    const int lines = m_nextRewardDataLst.empty() || next == nullptr ? 1 : 2;
    AdjustIconNum<DailyChallengeRewardItem>(&m_rewardItemLst, lines, m_tfRewards.get(), m_itemRewards.get());
    if (m_rewardItemLst.size() > 0 && m_rewardItemLst[0]) m_rewardItemLst[0]->UpdateItem(m_curRewardDataLst, *cur, true);
    if (m_rewardItemLst.size() > 1 && m_rewardItemLst[1]) m_rewardItemLst[1]->UpdateItem(m_nextRewardDataLst, *next, false);
}

// Adds up what the boxes of one difficulty give together at the player's level. The list is
// cleared first, so a null config leaves it empty.
void DailyChallengeRuleUI::SetRewardData(std::vector<BoxRewardData>& rewardLst, const ResDef::DailyChallengeCfg* cfg) {
    rewardLst.clear();
    if (cfg == nullptr) return;
    for (const auto& box : cfg->ChallengeBooty) {
        for (const ResDef::BootyConfig* row : LevelBootyRows(box.ID)) {
            // Lines merge on the item id alone, whatever the item type.
            auto it = std::find_if(rewardLst.begin(), rewardLst.end(), [row](const BoxRewardData& d) { return d.RewardID == row->ItemID; });
            if (it != rewardLst.end()) {
                // If item 101 comes 5 times in one box and 10 times in another, the list ends up
                // with one entry of 15. The type kept is that of the first row found.
                it->Num += row->ItemCnt;
            } else {
                rewardLst.push_back({row->ItemID, row->ItemCnt, row->ItemType});
            }
        }
    }
    // Ordered by item id, so the display does not depend on which box an item was found in first.
    std::stable_sort(rewardLst.begin(), rewardLst.end(), [](const BoxRewardData& a, const BoxRewardData& b) { return a.RewardID < b.RewardID; });
}

void ChallengeBattleRuleUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_textRule = FindChildComponent<Engine::Text>("m_textRule");
}

void ChallengeBattleRuleUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

std::string ChallengeBattleRuleUI::JoinedRuleText(int32_t challengeID) {
    const auto* rows = ChallengeConfigMgr::Instance().GetBattleRuleConfigList(challengeID);
    // A challenge without rules yields an empty string. This also guards front() below, which
    // needs at least one row.
    if (rows == nullptr || rows->empty()) return {};
    std::vector<const ResDef::BattleRuleConfig*> sorted;
    // Collects pointers so the order can be changed without touching the config list. They are
    // used only within this call.
    for (const auto& row : *rows) sorted.push_back(&*row);
    // Ascending by SortID. The sort is stable, so rows with equal values keep their order from the
    // config.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->SortID < b->SortID; });
    std::string text = sorted.front()->Content;
    for (size_t i = 1; i < sorted.size(); ++i) text = StringFormat::Format("{0}/n{1}", text, sorted[i]->Content);
    return text;
}

void ChallengeBattleRuleUI::InitUI(const net::CSChallengeActivityEntry& cfg) { ShopUi::SetText(m_textRule.get(), JoinedRuleText(cfg.ChallengeID)); }

}  // namespace KyvGame
