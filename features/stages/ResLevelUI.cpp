/*
 * Drives the resource-level windows: a page of chapter rows per challenge, the one-key sweep
 * confirmation and the list of box rewards. InitUI fetches the group's entries from
 * ChallengeDataMgr, builds the tabs and calls RefreshPage, which joins level configs, the player's
 * chapter records and the server's counts into rows. Clicks check the counts and prices held on
 * the client, then send requests through ResLevelNetMgr, BattleNetMgr or ChallengeNetMgr. The
 * answers are not handled here: the challenge data event makes each window fetch its entries again
 * and redraw the page. InitUI has to run first, because without a group that event is ignored.
 */
#include "features/stages/ResLevelUI.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/Chapter.h"
#include "config/schema/Item.h"
#include "config/schema/Misc.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/ScrollRect.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/shop/ShopUtil.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/DailyChallengeUI.h"
#include "features/stages/ResLevelDataMgr.h"
#include "protocol/schema/ChallengeTower.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"
#include "session/player/PrivilegeDataMgr.h"
#include "ui/common/ButtonConfirmUIMgr.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr int32_t kGold = static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_GOLD);
constexpr int32_t kDiamond = static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND);
// The challenge nodes, their children and the level nodes under the prize node are all looked up
// with this one name, so the tabs, rows and buttons here ask for the tree's nodes in the same way.
constexpr const char* kDynamicName = "RedNoteDynamicItem";

// Finds the player's record by level id and difficulty. A null result covers no config, no player
// data and no record alike, so callers have to test it before reading PassCount.
const ChapterInfo* LevelRecord(const ResDef::LevelBaseConfig* level) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return level && player ? player->GetChapterInfoByIdType(static_cast<int32_t>(level->LevelID), level->Difficult) : nullptr;
}

// Maps a level config to the front level of its chapter. That level stands for the whole chapter
// when progress and box rewards are looked up. Null when the config is null or the chapter has no
// levels.
const ResDef::LevelBaseConfig* FirstLevel(const ResDef::LevelBaseConfig* cfg) {
    const auto* levels = cfg ? LevelCfgMgr::Instance().GetLevelCfgs(cfg->ChapterID) : nullptr;
    return levels && !levels->empty() ? levels->front().get() : nullptr;
}

// Null passes through both lookups, so a missing config, an empty chapter or a missing record
// counts as not passed.
bool FirstLevelPassed(const ResDef::LevelBaseConfig* cfg) {
    const ChapterInfo* info = LevelRecord(FirstLevel(cfg));
    return info != nullptr && info->PassCount > 0;
}

// The challenge's level configs sorted by chapter id (a copy).
std::vector<const ResDef::LevelBaseConfig*> ChapterCfgs(int32_t challengeId) {
    // Only the pointers are copied, and the config rows stay with LevelCfgMgr. Sorting this vector
    // therefore leaves the manager's own list in its order. A challenge without configs gives an
    // empty vector.
    std::vector<const ResDef::LevelBaseConfig*> out;
    if (const auto* list = LevelCfgMgr::Instance().GetChapterCfgListByChallengeID(challengeId))
        for (const auto& row : *list) out.push_back(row.get());
    // RefreshPage relies on this ascending order to find the furthest passed chapter, and
    // OnClickOneKeySweep takes the front as the first chapter. Being stable, the sort keeps rows
    // with equal ids in config order.
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->ChapterID < b->ChapterID; });
    return out;
}

// Walks the red-dot tree from the RedResLevel root to the challenge's node and then to one of its
// children: 50 for sweep, 51 for one-key sweep, 52 for box rewards. Null as soon as one step gives
// no node.
std::shared_ptr<RedNoteDynamicItem> ChallengeChild(int32_t challengeId, uint64_t child) {
    auto root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedResLevel);
    auto node = root ? root->GetDynamicChild(static_cast<uint64_t>(challengeId), kDynamicName) : nullptr;
    return node ? node->GetDynamicChild(child, kDynamicName) : nullptr;
}

// Short of the currency: gold opens its quick buy, diamonds the shop's; true when short.
bool OfferQuickBuy(int32_t currencyType, int64_t need) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // Having exactly the needed amount is enough: 100 held against a need of 100 returns false,
    // and the caller goes on with its request. The comparison is made in 64 bits.
    if (player == nullptr || static_cast<int64_t>(player->GetMoney(currencyType)) >= need) return false;
    if (currencyType == kGold) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<GoldQuickBuyUI>(nullptr, false, true);
        return true;
    }
    if (currencyType == kDiamond) {
        if (auto* e = GameEvent::Get<IShopUI>()) e->ShowQuickBuyUI();
        return true;
    }
    return false;
}

// The group comes back through the reference and the entries as the result. An empty result can
// mean either no group or a group without a list, so callers test the group pointer to tell them
// apart. The entries are pointers to ChallengeDataMgr's records, not copies.
std::vector<const net::CSChallengeActivityEntry*> GroupEntries(const net::CSChallengeActivityEntry*& group) {
    group = ChallengeDataMgr::Instance().GetChallengeActCfgsBySysOpenID(ResLevelDataMgr::kFuncResLevel);
    const auto* list = group ? ChallengeDataMgr::Instance().GetChallengeByGroupID(group->ChallengeID) : nullptr;
    return list ? *list : std::vector<const net::CSChallengeActivityEntry*>{};
}

// The activity notice replaces the group's entries: fetched again and handed to the tabs already
// made. False while the window has no group (then the tabs and rows keep the copies they show).
template <class Tab>
bool ReloadEntries(const net::CSChallengeActivityEntry*& group, std::vector<const net::CSChallengeActivityEntry*>& entries,
                   const std::vector<Tab*>& tabs) {
    if (group == nullptr) return false;
    // The group is fetched again together with its entries, since the old pointer belongs to the
    // data before the notice. It is tested a second time because the new data may have no such
    // group.
    entries = GroupEntries(group);
    if (group == nullptr) return false;
    // The number of tabs isn't changed here. With 4 tabs and 3 entries the last tab gets null,
    // which drops its copy and makes its click do nothing.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->SetCfg(i < entries.size() ? entries[i] : nullptr);
    return true;
}

// Shows one reward icon per booty row of the id. An id without rows gives an empty list, so zero
// icons are asked for. The template object must already be hidden by the owner, or it would show
// up next to the icons.
void FillRewards(UIWindowBase& owner, std::vector<RewardItemEx*>& items, Engine::Transform* parent, Engine::SceneObject* tmpl, int32_t bootyId,
                 bool firstPass) {
    const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(bootyId);
    const std::vector<const ResDef::BootyConfig*> list = rows ? *rows : std::vector<const ResDef::BootyConfig*>{};
    owner.AdjustIconNum<RewardItemEx>(&items, static_cast<int>(list.size()), parent, tmpl);
    for (size_t i = 0; i < items.size() && i < list.size(); ++i) {
        if (items[i] == nullptr) continue;
        items[i]->InitItem(list[i], true, true);
        items[i]->SetIsShowFirstFlag(firstPass);
    }
}

// A copy of the record, or none.
template <class T>
void KeepCopy(const T* source, std::unique_ptr<T>& copy) {
    // A null source clears the copy, so a record that has vanished doesn't leave old numbers
    // behind. Widgets keep copies because a notice can replace the manager's records between a
    // refresh and a later click.
    if (source == nullptr) return copy.reset();
    source->CopyTo(copy);
}

}  // namespace

// ---- tabs

void ResLevelTab::SetCfg(const net::CSChallengeActivityEntry* cfg) {
    // The copy is what the tab's click handler reads later. With a null cfg it is cleared, and the
    // name and gray state stay as they were.
    KeepCopy(cfg, m_cfg);
    if (m_cfg == nullptr) return;
    UpdateTabName(m_cfg->ChallengeName, false);
    RefreshOpenState();
}

void ResLevelTab::RefreshOpenState() {
    // An unset hook counts as open, so the tab isn't grayed. The tab click handlers treat an unset
    // hook in the same way.
    if (m_cfg != nullptr) SetGray(ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(m_cfg->SysOpenID, false));
}

// ---- one chapter

void ResLevelItem::ScriptGenerator() {
    // These strings are node paths in the window's prefab, so a node that is renamed or moved
    // there needs the same change here.
    m_tfRewardContent = FindChild("m_tfRewardContent");
    m_itemReward = WidgetUtil::ObjectAt(*this, "m_tfRewardContent/m_itemReward");
    m_btnChallenge = FindChildComponent<Engine::Button>("m_btnChallenge");
    m_btnSweep = FindChildComponent<Engine::Button>("m_btnSweep");
    m_textSweep = FindChildComponent<Engine::Text>("m_btnSweep/m_textSweep");
    m_goSweepRed = WidgetUtil::ObjectAt(*this, "m_btnSweep/m_goSweepRed");
    m_goSweepCost = WidgetUtil::ObjectAt(*this, "m_btnSweep/m_goSweepCost");
    m_imgSweepCost = FindChildComponent<Engine::Image>("m_btnSweep/m_goSweepCost/m_imgSweepCost");
    m_textSweepCost = FindChildComponent<Engine::Text>("m_btnSweep/m_goSweepCost/m_textSweepCost");
    m_btnLock = FindChildComponent<Engine::Button>("m_btnLock");
    m_textUnlockTips = FindChildComponent<Engine::Text>("m_textUnlockTips");
    m_textFightValue = FindChildComponent<Engine::Text>("m_textFightValue");
    m_goHasPass = WidgetUtil::ObjectAt(*this, "m_goHasPass");
    m_textLevel = FindChildComponent<Engine::Text>("m_textLevel");
}

void ResLevelItem::BindMemberProperty() {
    // The reward template stays hidden, and FillRewards hands it to AdjustIconNum as the model for
    // the visible icons.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_goSweepRed) m_redIcon = CreateWidgetByType<RedNoteIcon>(m_goSweepRed->transform());
    if (m_btnChallenge) m_btnChallenge->onClick.AddListener([this] { OnClickChallenge(); });
    if (m_btnSweep) m_btnSweep->onClick.AddListener([this] { OnClickSweep(); });
}

void ResLevelItem::BindRed(int32_t challengeId) {
    if (m_redIcon) m_redIcon->Bind(ChallengeChild(challengeId, ResLevelDataMgr::kNodeSweep), RedNoteType::All);
}

// Fills the row in one of three states. Without a record it is locked. With a record but no pass,
// the challenge button shows once the required level is passed. After a pass, the furthest passed
// chapter shows the sweep button and the others the passed mark. VIPAddCount has to be set before
// this call.
void ResLevelItem::SetCfg(const ResDef::LevelBaseConfig* levelCfg, const net::CSReplicaChallengeEntry* entry, const net::CSChallengeActivityEntry* nowPageCfg,
                          int64_t fightVal, bool isShowSweepBtn, int index) {
    (void)fightVal;
    m_levelCfg = levelCfg;
    // The click handlers run long after this call and read these copies, so they don't depend on
    // the manager's records still being there. The level config is held as a plain pointer.
    KeepCopy(entry, m_entry);
    KeepCopy(nowPageCfg, m_nowPageCfg);
    if (levelCfg == nullptr || nowPageCfg == nullptr) return;
    ShopUi::SetText(m_textLevel.get(), std::to_string(index + 1));
    if (m_textFightValue) m_textFightValue->SetText("");
    // The purchase limit is the challenge's own limit plus the privilege bonus: 3 and 2 give 5.
    // ChenkCanStartChapter uses the same sum later.
    m_buyMaxNum = nowPageCfg->BuyMaxNum + VIPAddCount;
    // The same row is filled again on each refresh. The passed mark, the sweep dot and the sweep
    // cost start hidden because only the passed branch below turns them on; otherwise an earlier
    // state would stay visible.
    WidgetUtil::SetActive(m_goHasPass.get(), false);
    WidgetUtil::SetActive(m_goSweepRed.get(), false);
    BindRed(nowPageCfg->ChallengeID);
    const ChapterInfo* record = LevelRecord(levelCfg);
    bool locked = true;
    WidgetUtil::SetActive(m_goSweepCost.get(), false);
    if (record == nullptr) {
        WidgetUtil::SetActive(m_btnChallenge.get(), false);
        WidgetUtil::SetActive(m_btnSweep.get(), false);
    } else if (record->PassCount < 1) {
        // The first unlock condition is the id of the level that has to be passed before this one.
        // Zero or less means there is no such level, and the challenge button shows at once.
        const int32_t c = levelCfg->UnlockCondition[0];
        const ChapterInfo* before = c > 0 ? LevelRecord(LevelCfgMgr::Instance().GetLevelBaseCfg(static_cast<uint32_t>(c))) : nullptr;
        WidgetUtil::SetActive(m_btnSweep.get(), false);
        // A required level without a record counts the same as one not yet passed, and the row
        // stays locked.
        if (c > 0 && (before == nullptr || before->PassCount < 1)) {
            WidgetUtil::SetActive(m_btnChallenge.get(), false);
        } else {
            WidgetUtil::SetActive(m_btnChallenge.get(), true);
            // A negative recommended value is raised to 0 before the cast, since it would
            // otherwise wrap to a huge unsigned number in the text.
            ShopUi::SetText(m_textFightValue.get(), TextConfigMgr::Instance().GetText(
                                                        kTextRecommend, TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(std::max(levelCfg->RecommendFight, 0)), "{0:0.00}")));
            locked = false;
        }
    } else {
        locked = false;
        WidgetUtil::SetActive(m_btnChallenge.get(), false);
        WidgetUtil::SetActive(m_btnSweep.get(), isShowSweepBtn);
        WidgetUtil::SetActive(m_goHasPass.get(), !isShowSweepBtn);
        const int32_t bought = entry ? entry->BuyBattleNum : 0;
        // Sweeps left are the free ones plus the bought ones minus those used: 2 free, 1 bought
        // and 2 used leave 1. Purchases left are the limit minus those bought, so a limit of 5
        // leaves 4. Without a server entry the bought and used counts are 0.
        const int32_t s = nowPageCfg->FreeChallengeNum + bought - (entry ? entry->SaoDangCount : 0);
        const int32_t k = m_buyMaxNum - bought;
        // The row's own dot shows only on the row with the sweep button, while a sweep is left and
        // one-key sweeping is not available to the player.
        WidgetUtil::SetActive(m_goSweepRed.get(), isShowSweepBtn && !ResLevelDataMgr::Instance().IsCanUseOnekeySweep() && s > 0);
        // Prices rise by step, and the step to look up is the next purchase: with none bought yet
        // it is step 1, with two bought it is step 3.
        const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(nowPageCfg->CostID, bought + 1);
        // The price takes the place of the label only when the next sweep would have to be bought
        // and can be: no sweeps left, purchases left, and a price row for that step.
        const bool showCost = s < 1 && k > 0 && price != nullptr;
        WidgetUtil::SetActive(m_goSweepCost.get(), showCost);
        if (showCost) {
            ShopUi::SetSprite(m_imgSweepCost.get(), UICommonCfg::GetCurrencyIconName(price->CurrencyType, false));
            ShopUi::SetText(m_textSweepCost.get(), std::to_string(price->CurrencyNum));
        }
        // The label shows while a sweep is left, and again once purchases have run out too. With 0
        // sweeps and 2 purchases left it is hidden, which leaves the button to the price.
        WidgetUtil::SetActive(m_textSweep.get(), k < 1 || s > 0);
    }
    WidgetUtil::SetActive(m_btnLock.get(), locked);
    WidgetUtil::SetActive(m_textUnlockTips.get(), locked);
    IsUnlock = !locked;
    const bool passed = record != nullptr && record->PassCount >= 1;
    // Until the first pass the row shows the first-pass booty with the first flag on its icons.
    // After it, the row shows what a sweep gives, without the flag.
    FillRewards(*this, m_itemList, m_tfRewardContent.get(), m_itemReward.get(), passed ? levelCfg->SaoDangBootyID : levelCfg->FristBootyID, !passed);
}

void ResLevelItem::OnClickChallenge() {
    if (m_levelCfg == nullptr) return;
    // Level and difficulty are copied into locals so that the confirm callback below can start the
    // fight without reading the row, which may have been given another chapter by then.
    const auto level = static_cast<int32_t>(m_levelCfg->LevelID);
    const int32_t difficult = m_levelCfg->Difficult;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // Only a fight value below the recommended one asks for confirmation. An equal value, or no
    // player data, goes straight to the request at the end.
    if (player != nullptr && static_cast<int64_t>(player->FightVal) < m_levelCfg->RecommendFight) {
        TextConfigMgr& texts = TextConfigMgr::Instance();
        ShopUi::ShowTwoButtonTip(texts.GetText(kTextLowFightTitle), texts.GetText(kTextLowFight), texts.GetText(kTextCancel),
                                 static_cast<int32_t>(CommonButtonColor::BLUE), nullptr, texts.GetText(kTextConfirm),
                                 static_cast<int32_t>(CommonButtonColor::ORANGE), [level, difficult] {
                                     if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<CommonButtonTipUI>();
                                     BattleNetMgr::Instance().StartChapterReq(level, difficult);
                                 });
        return;
    }
    BattleNetMgr::Instance().StartChapterReq(level, difficult);
}

void ResLevelItem::OnClickSweep() {
    // The sweep is sent only if one is already available. When the check offers a purchase instead
    // it returns false, so confirming that purchase doesn't sweep by itself.
    if (m_levelCfg != nullptr && ChenkCanStartChapter()) ResLevelNetMgr::Instance().ChapterSaoDangReq(static_cast<int32_t>(m_levelCfg->LevelID));
}

// Returns true only when a sweep is left. Otherwise it acts before returning false: with no
// purchases left it shows a tip, and with a price for the next step it opens the buy dialog. With
// 2 free, 1 bought and 3 used, nothing is left and the dialog offers step 2.
bool ResLevelItem::ChenkCanStartChapter() {
    if (m_nowPageCfg == nullptr) return false;
    const int32_t bought = m_entry ? m_entry->BuyBattleNum : 0;
    if (m_nowPageCfg->FreeChallengeNum + bought - (m_entry ? m_entry->SaoDangCount : 0) > 0) return true;
    if (bought >= m_buyMaxNum) {
        ShopUi::ShowTipText(kTextNoBuys);
        return false;
    }
    const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(m_nowPageCfg->CostID, bought + 1);
    if (price == nullptr) return false;
    TextConfigMgr& texts = TextConfigMgr::Instance();
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_title = texts.GetText(kTextLowFightTitle);
    const std::string icon = "[icon_" + UICommonCfg::GetCurrencyIconName(price->CurrencyType, false) + "]";
    // The text gets the currency icon, the price of the next step and the number of purchases
    // left, that one included.
    param->m_content = texts.GetText(kTextBuyOffer, icon, price->CurrencyNum, m_buyMaxNum - bought);
    param->SetButtonInfo(0, texts.GetText(kTextCancel), "", nullptr);
    param->SetButtonInfo(1, texts.GetText(kTextConfirm), "", [this] { BuyOne(); });
    param->m_showOnceTag = "ResLevelBuyTime";
    param->m_showOnceText = texts.GetText(kTextShowOnce);
    param->m_defaultIsOn = false;
    param->m_checkIsSkipOnClose = true;
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowTipTitleConfirmUI(param);
    return false;
}

void ResLevelItem::BuyOne() {
    if (m_nowPageCfg == nullptr) return;
    // Count and price are read again instead of being taken from the dialog, because a notice may
    // have refreshed the row while the dialog was open.
    const int32_t bought = m_entry ? m_entry->BuyBattleNum : 0;
    const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(m_nowPageCfg->CostID, bought + 1);
    // When the player is short of gold or diamonds, OfferQuickBuy opens the matching window and no
    // purchase request is sent.
    if (price == nullptr || OfferQuickBuy(price->CurrencyType, price->CurrencyNum)) return;
    ChallengeNetMgr::Instance().ChallengeActBuyCountReq(m_nowPageCfg->ChallengeID, false);
}

// ---- the window

void ResLevelUI::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_textFight = FindChildComponent<Engine::Text>("m_textFight");
    m_tfItemContent = FindChild("m_scrollRect/Viewport/m_tfItemContent");
    m_itemNode = WidgetUtil::ObjectAt(*this, "m_scrollRect/Viewport/m_tfItemContent/m_itemNode");
    m_btnGainPrize = FindChildComponent<Engine::Button>("m_btnGainPrize");
    m_goCanGainPrizeRed = FindChild("m_btnGainPrize/m_goCanGainPrizeRed");
    m_btnOneKeySweep = FindChildComponent<Engine::Button>("m_btnOneKeySweep");
    m_goOneKeyRed = FindChild("m_btnOneKeySweep/m_goOneKeyRed");
    m_textLeftSweepTimes = FindChildComponent<Engine::Text>("m_textLeftSweepTimes");
    m_tfTabNode = FindChild("m_tfTabNode");
    m_itemTab = WidgetUtil::ObjectAt(*this, "m_tfTabNode/m_itemTab");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_btnTips = FindChildComponent<Engine::Button>("m_btnTips");
}

void ResLevelUI::BindMemberProperty() {
    // Both objects are templates that AdjustIconNum gets later for the rows and tabs, so they must
    // not be seen themselves.
    WidgetUtil::SetActive(m_itemNode.get(), false);
    WidgetUtil::SetActive(m_itemTab.get(), false);
    if (m_goOneKeyRed) m_redOneKeyIcon = CreateWidgetByType<RedNoteIcon>(m_goOneKeyRed.get());
    if (m_goCanGainPrizeRed) m_redPrizeIcon = CreateWidgetByType<RedNoteIcon>(m_goCanGainPrizeRed.get());
    if (m_btnTips)
        m_btnTips->onClick.AddListener([this] {
            UIManager* mgr = UISys::Mgr();
            if (mgr == nullptr || m_groupCfg == nullptr) return;
            // The rule window is filled once it is made, maybe after a notice has replaced the group's record.
            auto group = std::make_shared<net::CSChallengeActivityEntry>();
            m_groupCfg->CopyTo(*group);
            mgr->ShowWindowAsync<ChallengeBattleRuleUI>([group](ChallengeBattleRuleUI* w) { if (w) w->InitUI(*group); }, false, true);
        });
    if (m_btnGainPrize)
        m_btnGainPrize->onClick.AddListener([this] {
            // The page is copied because the window is created asynchronously. The callback then
            // needs nothing from this window, and the box rewards open on the tab that was showing
            // at the click.
            const int page = m_page;
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<ResLevelGainPrizeUI>([page](ResLevelGainPrizeUI* w) { if (w) w->InitUI(page); }, false, true);
        });
    if (m_btnOneKeySweep) m_btnOneKeySweep->onClick.AddListener([this] { OnClickOneKeySweep(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void ResLevelUI::RegisterEvent() {
    AddUIEvent(IBattleUI_Event::OnPlayerChallengeDataUpdate(), [this] {
        // The entries have to be reloaded before RefreshPage, which reads them from the list.
        // Until then the list still points at the records the notice replaced.
        if (!ReloadEntries(m_groupCfg, m_cfgList, m_tabList)) return;
        RefreshPage(m_page);
        RefreshRed();
    });
}

void ResLevelUI::OnCreate() { ResLevelDataMgr::Instance().GetGroupRed(); }

// Tabs are built before RefreshPage because it marks the selected one among them. Without a group
// nothing is set up, and later data events are ignored too.
void ResLevelUI::InitUI(int page) {
    m_cfgList = GroupEntries(m_groupCfg);
    if (m_groupCfg == nullptr) return;
    m_page = page;
    InitTab();
    RefreshPage(page);
}

void ResLevelUI::InitTab() {
    AdjustIconNum<ResLevelTab>(&m_tabList, static_cast<int>(m_cfgList.size()), m_tfTabNode.get(), m_itemTab.get());
    for (size_t i = 0; i < m_tabList.size() && i < m_cfgList.size(); ++i) {
        ResLevelTab* tab = m_tabList[i];
        if (tab == nullptr) continue;
        tab->ClickSoundName = kClickSound;
        tab->SetCfg(m_cfgList[i]);
        if (tab->CheckRedNoteIcon()) {
            auto root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedResLevel);
            // The tab binds to the challenge's own node, the parent of its sweep, one-key and
            // prize children. The tabs of the box-reward window bind to the prize child alone.
            if (root) tab->SetRedNoteItem(root->GetDynamicChild(static_cast<uint64_t>(m_cfgList[i]->ChallengeID), kDynamicName));
        }
        const int index = static_cast<int>(i);
        // The handler takes the tab's config at the time of the click, so it sees the entry a
        // later notice has put there. Only the index is fixed when the tab is bound.
        tab->BindClickEvent([this, index](SwitchTabItem* t) {
            const auto* cfg = static_cast<ResLevelTab*>(t)->m_cfg.get();
            if (cfg != nullptr && (!ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(cfg->SysOpenID, true))) RefreshPage(index);
        });
    }
}

void ResLevelUI::RefreshPage(int page) {
    // For an index outside the list the page's copies are dropped, and RefreshRed and the one-key
    // sweep then find nothing to work on. The remembered page number stays as it was.
    if (page < 0 || static_cast<size_t>(page) >= m_cfgList.size()) {
        m_nowPageCfg.reset();
        m_nowPageEntry.reset();
        return;
    }
    m_page = page;
    // The background's number starts at 1 while pages start at 0, so page 0 loads res_level_bg_01.
    ShopUi::SetSprite(m_imgBg.get(), "res_level_bg_0" + std::to_string(page + 1));
    ResLevelDataMgr::Instance().EnterResLevelPage = page;
    for (size_t i = 0; i < m_tabList.size(); ++i)
        if (m_tabList[i]) m_tabList[i]->SetState(static_cast<int>(i) == page);
    m_vipAddBuyCount = static_cast<int32_t>(PrivilegeDataMgr::Instance().GetPrivilegeUIntVal(kPrivilegeBuyCount));
    KeepCopy(m_cfgList[static_cast<size_t>(page)], m_nowPageCfg);
    KeepCopy(ResLevelDataMgr::Instance().GetResLevelDataByChallengeID(m_nowPageCfg->ChallengeID), m_nowPageEntry);
    const int32_t limit = m_nowPageEntry ? m_nowPageCfg->BuyMaxNum + m_vipAddBuyCount : 0;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    m_fightVal = player ? player->FightVal : 0;
    ShopUi::SetText(m_textFight.get(), TextConfigMgr::Instance().Numdispose(static_cast<uint64_t>(m_fightVal), "{0:0.00}"));
    m_nowPageChapterCfgs = ChapterCfgs(m_nowPageCfg->ChallengeID);
    int b = 0;
    m_nowMaxPassChatperId = 0;
    // Chapters come in ascending id order, so the last passed one found is the furthest. The scan
    // doesn't stop at a chapter that isn't passed. Both the sweep button and the scroll position
    // depend on the result.
    for (size_t i = 0; i < m_nowPageChapterCfgs.size(); ++i) {
        if (!FirstLevelPassed(m_nowPageChapterCfgs[i])) continue;
        m_nowMaxPassChatperId = FirstLevel(m_nowPageChapterCfgs[i])->ChapterID;
        b = static_cast<int>(i);
    }
    const int count = static_cast<int>(m_nowPageChapterCfgs.size());
    AdjustIconNum<ResLevelItem>(&m_resLevelItemList, count, m_tfItemContent.get(), m_itemNode.get());
    for (int i = 0; i < count && static_cast<size_t>(i) < m_resLevelItemList.size(); ++i) {
        ResLevelItem* item = m_resLevelItemList[static_cast<size_t>(i)];
        if (item == nullptr) continue;
        const ResDef::LevelBaseConfig* cfg = m_nowPageChapterCfgs[static_cast<size_t>(i)];
        // This has to come before SetCfg, which adds it to the row's purchase limit.
        item->VIPAddCount = m_vipAddBuyCount;
        // Only the row whose chapter id equals the furthest passed one is told to show the sweep
        // button, so sweeping from a row uses the highest chapter the player has cleared.
        item->SetCfg(cfg, m_nowPageEntry.get(), m_nowPageCfg.get(), m_fightVal, cfg->ChapterID == m_nowMaxPassChatperId, i);
    }
    // Places the list near the furthest passed chapter. With 5 chapters and the third one
    // furthest, b is 2 and the position is (5 - 2) / 5 = 0.6. With none passed, b stays 0 and the
    // position is 1.0. An empty page takes 0 to avoid dividing by zero.
    m_scrollPosition = count > 0 ? static_cast<float>(count - b) / static_cast<float>(count) : 0.0f;
    if (auto* scroll = FindChildComponent<Engine::ScrollRect>("m_scrollRect")) scroll->SetVerticalNormalizedPosition(m_scrollPosition);
    if (m_nowPageEntry != nullptr) {
        // Only free sweeps are counted here, unlike the row's figure, which adds the bought ones.
        // With 2 free and 1 used the text gives 1 sweep left. With 2 used it switches to purchases
        // left, so a limit of 5 with 1 bought gives 4.
        const int32_t f = m_nowPageCfg->FreeChallengeNum - m_nowPageEntry->SaoDangCount;
        TextConfigMgr& texts = TextConfigMgr::Instance();
        ShopUi::SetText(m_textLeftSweepTimes.get(), f > 0 ? texts.GetText(kTextSweepsLeft, f) : texts.GetText(kTextBuysLeft, limit - m_nowPageEntry->BuyBattleNum));
    }
    RefreshRed();
}

void ResLevelUI::RefreshRed() {
    if (m_nowPageCfg == nullptr) return;
    // The prize icon is made anew for the page's challenge.
    if (m_redPrizeIcon) m_redPrizeIcon->Destroy();
    m_redPrizeIcon = m_goCanGainPrizeRed ? CreateWidgetByType<RedNoteIcon>(m_goCanGainPrizeRed.get()) : nullptr;
    if (m_redPrizeIcon) m_redPrizeIcon->Bind(ChallengeChild(m_nowPageCfg->ChallengeID, ResLevelDataMgr::kNodePrize), RedNoteType::All);
    // The one-key icon, unlike the prize icon, is kept and only bound again to the node of the
    // page's challenge.
    if (m_redOneKeyIcon) m_redOneKeyIcon->Bind(ChallengeChild(m_nowPageCfg->ChallengeID, ResLevelDataMgr::kNodeSweepOneKey), RedNoteType::All);
}

// Works out how many sweeps are left, how many can still be bought and what buying them all would
// cost, then hands these to the confirmation window. Nothing is sent to the server from here.
void ResLevelUI::OnClickOneKeySweep() {
    int32_t battleCount = 0;
    int32_t currency = kDiamond;
    std::string currencyName;
    int32_t cost = 0;
    // The list is sorted, so its front is the challenge's first chapter. Until that is passed
    // there is nothing to sweep.
    const bool firstPassed = !m_nowPageChapterCfgs.empty() && FirstLevelPassed(m_nowPageChapterCfgs.front());
    if (m_nowPageEntry == nullptr || m_nowPageCfg == nullptr || !firstPassed) {
        ShopUi::ShowTipText(kTextNothingPassed);
        return;
    }
    const int32_t limit = m_nowPageCfg->BuyMaxNum + m_vipAddBuyCount;
    const int32_t k = limit - m_nowPageEntry->BuyBattleNum;
    if (m_nowPageEntry->BattleCount != 0 || k != 0) {
        battleCount = m_nowPageCfg->FreeChallengeNum + m_nowPageEntry->BuyBattleNum - m_nowPageEntry->SaoDangCount;
        // Adds up the price of each remaining purchase, from the next step up to the limit. With a
        // limit of 4, 1 bought and prices of 10, 20 and 30 for steps 2 to 4, the cost is 60. The
        // total is shown under a single currency, so the steps of one CostID need to share it.
        for (int32_t n = m_nowPageEntry->BuyBattleNum + 1; k > 0 && n <= limit; ++n) {
            const ResDef::LadderPriceConfig* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(m_nowPageCfg->CostID, n);
            if (price == nullptr) continue;
            cost += price->CurrencyNum;
            currency = price->CurrencyType;
            if (currencyName.empty()) currencyName = UICommonCfg::GetCurrencyName(price->CurrencyType);
        }
    }
    // Either a sweep in hand or a purchase still open is enough to go on; the tip appears only
    // when both have run out.
    if (k < 1 && battleCount < 1) {
        ShopUi::ShowTipText(kTextNothingLeft);
        return;
    }
    const int32_t chapterType = m_nowPageCfg->ChapterType;
    const int32_t challengeId = m_nowPageCfg->ChallengeID;
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<ResLevelTipUI>([chapterType, challengeId, battleCount, k, currency, cost, currencyName](ResLevelTipUI* w) {
            if (w) w->SetData(chapterType, challengeId, battleCount, k, currency, cost, currencyName);
        }, false, true);
}

// ---- the one-key confirmation

void ResLevelTipUI::ScriptGenerator() {
    m_textContent = FindChildComponent<Engine::Text>("m_textContent");
    m_toggleBtn = FindChildComponent<Engine::Toggle>("m_toggleBtn");
    m_btnConfirm = FindChildComponent<Engine::Button>("m_btnConfirm");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void ResLevelTipUI::BindMemberProperty() {
    if (m_toggleBtn) m_toggleBtn->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirm(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void ResLevelTipUI::SetData(int32_t chapterType, int32_t challengeId, int32_t battleCount, int32_t buyNum, int32_t currencyType, int32_t useCurrencyCount,
                            const std::string& currencyName) {
    m_chapterType = chapterType;
    m_challengeId = challengeId;
    m_battleCount = battleCount;
    m_buyNum = buyNum;
    m_currencyType = currencyType;
    m_useCurrencyCount = useCurrencyCount;
    m_currencyName = currencyName;
    // The toggle is set after the fields, since a change of its state can lead into OnToggle,
    // which reads them. UpdateContent is called as well, so the text is right even when the toggle
    // was already in that state.
    if (m_toggleBtn) m_toggleBtn->SetIsOn(m_isBuy);
    UpdateContent();
}

void ResLevelTipUI::OnToggle(bool isOn) {
    // With no sweeps left, buying is the only thing to confirm, so the tick can't be taken off.
    // The choice stays as it was, the toggle is set back without a notification so that this
    // handler isn't entered again, and a tip tells the player.
    if (isOn || m_battleCount != 0) {
        m_isBuy = isOn;
        UpdateContent();
        return;
    }
    if (m_toggleBtn) m_toggleBtn->SetIsOnWithoutNotify(true);
    ShopUi::ShowTipText(kTextCannotUntick);
}

// The text follows the same counts that were passed in. With 2 sweeps, 3 purchases and the tick
// set it names both and the cost; without the tick it names only the 2 sweeps. With 0 sweeps and 3
// purchases it speaks of buying alone. When neither is left the text is empty.
void ResLevelTipUI::UpdateContent() {
    const net::CSChallengeActivityEntry* challenge = ChallengeDataMgr::Instance().GetChallengeActCfgsByID(m_challengeId);
    const std::string name = challenge ? challenge->ChallengeName : std::string();
    TextConfigMgr& texts = TextConfigMgr::Instance();
    std::string text;
    if (m_battleCount >= 1) {
        if (m_buyNum >= 1 && m_isBuy) {
            text = texts.GetText(kTextBuyAndSweep, name, m_battleCount, m_buyNum, m_useCurrencyCount, m_currencyName);
        } else if (m_buyNum >= 0) {
            text = texts.GetText(kTextSweep, name, m_battleCount);
        }
    } else if (m_buyNum >= 1) {
        text = texts.GetText(kTextBuyOnly, name, m_buyNum, m_useCurrencyCount, m_currencyName);
    }
    if (m_textContent) m_textContent->SetText(text);
}

void ResLevelTipUI::OnClickConfirm() {
    // Money is checked only when buying is ticked. If the player is short and a quick buy opens,
    // this window closes without sending the sweep, and the player has to start it again
    // afterwards.
    if (m_isBuy && OfferQuickBuy(m_currencyType, m_useCurrencyCount)) {
        Close();
        return;
    }
    ResLevelNetMgr::Instance().SendOneKeySweep(m_chapterType, m_challengeId, m_isBuy);
    Close();
}

// ---- box rewards

void ResLevelGainPrizeItem::ScriptGenerator() {
    m_textLevelId = FindChildComponent<Engine::Text>("m_textLevelId");
    m_tfRewardContent = FindChild("m_tfRewardContent");
    m_itemReward = WidgetUtil::ObjectAt(*this, "m_tfRewardContent/m_itemReward");
    m_btnGain = FindChildComponent<Engine::Button>("m_btnGain");
    m_tfRed = FindChild("m_btnGain/m_tfRed");
    m_btnGo = FindChildComponent<Engine::Button>("m_btnGo");
    m_goHasGain = WidgetUtil::ObjectAt(*this, "m_goHasGain");
    m_goLock = WidgetUtil::ObjectAt(*this, "m_goLock");
}

void ResLevelGainPrizeItem::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_tfRed) m_redIcon = CreateWidgetByType<RedNoteIcon>(m_tfRed.get());
    // The listener is added once, while SetCfg can give the item another chapter later. It reads
    // the ids at the click, so the request fits the chapter now shown.
    if (m_btnGain) m_btnGain->onClick.AddListener([this] { ResLevelNetMgr::Instance().ChapterGainLevelPrizeReq(m_challengeId, static_cast<int32_t>(m_levelId)); });
    if (m_btnGo)
        m_btnGo->onClick.AddListener([] {
            // Go sends no request and starts no fight; it only closes the box-reward window.
            if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<ResLevelGainPrizeUI>();
        });
}

// Works on the chapter's first level throughout: its record decides which state is shown, its id
// is sent when claiming, and its BoxBootyID gives the rewards. Without that level the item is left
// untouched.
void ResLevelGainPrizeItem::SetCfg(const ResDef::LevelBaseConfig* levelCfg) {
    const ResDef::LevelBaseConfig* first = FirstLevel(levelCfg);
    if (levelCfg == nullptr || first == nullptr) return;
    const std::vector<const ResDef::LevelBaseConfig*> chapters = ChapterCfgs(levelCfg->ChallengeID);
    size_t position = 0;
    // The number shown is the chapter's place among all chapters of the challenge, not its row in
    // this list, which leaves out chapters without a box and puts claimed ones last. The third
    // chapter still reads 3 when it stands at the top.
    for (size_t i = 0; i < chapters.size(); ++i)
        if (chapters[i]->ChapterID == first->ChapterID) position = i;
    m_challengeId = levelCfg->ChallengeID;
    m_levelId = first->LevelID;
    ShopUi::SetText(m_textLevelId.get(), TextConfigMgr::Instance().GetText(kTextLevel, static_cast<int32_t>(position + 1)));
    FillRewards(*this, m_itemList, m_tfRewardContent.get(), m_itemReward.get(), first->BoxBootyID, false);
    // List items are reused, so all four states are cleared first. The branches below then turn on
    // exactly one: claim, already claimed, go or locked.
    WidgetUtil::SetActive(m_btnGain.get(), false);
    WidgetUtil::SetActive(m_goHasGain.get(), false);
    WidgetUtil::SetActive(m_btnGo.get(), false);
    WidgetUtil::SetActive(m_goLock.get(), false);
    const ChapterInfo* record = LevelRecord(first);
    if (record != nullptr && record->PassCount > 0) {
        const bool got = ResLevelDataMgr::Instance().IsGainPrizeByChallengeId(m_challengeId, m_levelId);
        WidgetUtil::SetActive(m_btnGain.get(), !got);
        WidgetUtil::SetActive(m_goHasGain.get(), got);
    } else {
        const int32_t c = first->UnlockCondition[0];
        if (record != nullptr && c > 0) {
            // The required level decides between the two: once it is passed the player can go and
            // play this chapter, before that the lock is shown.
            const ChapterInfo* before = LevelRecord(LevelCfgMgr::Instance().GetLevelBaseCfg(static_cast<uint32_t>(c)));
            const bool open = before != nullptr && before->PassCount > 0;
            WidgetUtil::SetActive(m_btnGo.get(), open);
            WidgetUtil::SetActive(m_goLock.get(), !open);
        } else {
            WidgetUtil::SetActive(m_btnGo.get(), true);
        }
    }
    if (m_redIcon) {
        auto prize = ChallengeChild(first->ChallengeID, ResLevelDataMgr::kNodePrize);
        // Each box has its own node below the prize node, keyed by the id of the chapter's first
        // level, so its dot is separate from those of the other boxes.
        if (prize) m_redIcon->Bind(prize->GetDynamicChild(m_levelId, kDynamicName), RedNoteType::All);
    }
}

void ResLevelGainPrizeUI::ScriptGenerator() {
    m_scrollRect = FindChild("m_scrollRect");
    m_itemNode = WidgetUtil::ObjectAt(*this, "m_scrollRect/Viewport/m_tfItemContent/m_itemNode");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_tfTabNode = FindChild("m_tfTabNode");
    m_itemTab = WidgetUtil::ObjectAt(*this, "m_tfTabNode/m_itemTab");
}

void ResLevelGainPrizeUI::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemNode.get(), false);
    WidgetUtil::SetActive(m_itemTab.get(), false);
    if (m_scrollRect) m_recycleListViewWidget = CreateWidget<UIRecycleListViewWidget<ResLevelGainPrizeItem>>(m_scrollRect->sceneObject());
    // The list starts with no items because no page is chosen yet. RefreshPage sets the count
    // later, and the view then asks the callback for an item per index.
    if (Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr)
        view->InitListView(0, [this](Engine::LoopListView*, int index) { return OnGetItemByIndex(index); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

Engine::LoopListViewItem* ResLevelGainPrizeUI::OnGetItemByIndex(int index) {
    // Null tells the view there is no item for this index. The range is tested against the current
    // page's chapters, which RefreshPage replaces before it changes the view's count.
    if (index < 0 || index >= static_cast<int>(m_nowPageChapterCfgs.size()) || m_recycleListViewWidget == nullptr || !m_itemNode)
        return nullptr;
    ResLevelGainPrizeItem* item = m_recycleListViewWidget->CreateItem(m_itemNode.get());
    if (item == nullptr) return nullptr;
    item->UpdateItem(index);
    item->SetCfg(m_nowPageChapterCfgs[static_cast<size_t>(index)]);
    return item->LoopItem();
}

// Collects only the items on screen, since the view doesn't keep one per chapter. Each shown index
// leads to a view item, whose id finds the widget built on it.
std::vector<ResLevelGainPrizeItem*> ResLevelGainPrizeUI::Items() const {
    std::vector<ResLevelGainPrizeItem*> items;
    Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr;
    if (view == nullptr) return items;
    for (int index : view->ShownItemIndexes())
        if (Engine::LoopListViewItem* shown = view->GetShownItemByItemIndex(index))
            if (ResLevelGainPrizeItem* item = m_recycleListViewWidget->GetItem(shown->ItemId())) items.push_back(item);
    return items;
}

void ResLevelGainPrizeUI::RegisterEvent() {
    AddUIEvent(IBattleUI_Event::OnPlayerChallengeDataUpdate(), [this] {
        // As in the main window, the reload comes first, because RefreshPage reads the claimed
        // state and the entries anew and would otherwise work on the replaced ones.
        if (!ReloadEntries(m_groupCfg, m_cfgList, m_tabList)) return;
        RefreshPage(m_page);
    });
}

void ResLevelGainPrizeUI::InitUI(int page) {
    m_cfgList = GroupEntries(m_groupCfg);
    if (m_groupCfg == nullptr) return;
    m_page = page;
    InitTab();
    RefreshPage(page);
}

void ResLevelGainPrizeUI::InitTab() {
    AdjustIconNum<ResLevelGainPrizeTab>(&m_tabList, static_cast<int>(m_cfgList.size()), m_tfTabNode.get(), m_itemTab.get());
    for (size_t i = 0; i < m_tabList.size() && i < m_cfgList.size(); ++i) {
        ResLevelGainPrizeTab* tab = m_tabList[i];
        if (tab == nullptr) continue;
        tab->SetCfg(m_cfgList[i]);
        // Bound to the prize child, so a challenge with only a sweep waiting doesn't light its tab
        // in this window.
        if (tab->CheckRedNoteIcon()) tab->SetRedNoteItem(ChallengeChild(m_cfgList[i]->ChallengeID, ResLevelDataMgr::kNodePrize));
        const int index = static_cast<int>(i);
        tab->BindClickEvent([this, index](SwitchTabItem* t) {
            const auto* cfg = static_cast<ResLevelTab*>(t)->m_cfg.get();
            if (cfg != nullptr && (!ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(cfg->SysOpenID, true))) RefreshPage(index);
        });
    }
}

void ResLevelGainPrizeUI::RefreshPage(int page) {
    // An index outside the list leaves the shown page as it is.
    if (page < 0 || static_cast<size_t>(page) >= m_cfgList.size()) return;
    m_page = page;
    for (size_t i = 0; i < m_tabList.size(); ++i)
        if (m_tabList[i]) m_tabList[i]->SetState(static_cast<int>(i) == page);
    m_nowPageCfg = m_cfgList[static_cast<size_t>(page)];
    const int32_t challengeId = m_nowPageCfg->ChallengeID;
    m_nowPageChapterCfgs.clear();
    for (const ResDef::LevelBaseConfig* cfg : ChapterCfgs(challengeId)) {
        const ResDef::LevelBaseConfig* first = FirstLevel(cfg);
        // Only chapters whose first level has a box are listed. This also guarantees that
        // FirstLevel isn't null for them, which the sort below relies on when it reads LevelID
        // without a test.
        if (first != nullptr && first->BoxBootyID > 0) m_nowPageChapterCfgs.push_back(cfg);
    }
    const ResLevelDataMgr& data = ResLevelDataMgr::Instance();
    // Unclaimed boxes come first, and within each half the chapter id decides. With chapters 1 to
    // 4 and the boxes of 1 and 2 claimed, the order is 3, 4, 1, 2.
    std::stable_sort(m_nowPageChapterCfgs.begin(), m_nowPageChapterCfgs.end(), [&](auto* a, auto* b) {
        const bool ga = data.IsGainPrizeByChallengeId(challengeId, FirstLevel(a)->LevelID);
        const bool gb = data.IsGainPrizeByChallengeId(challengeId, FirstLevel(b)->LevelID);
        if (ga != gb) return !ga;
        return a->ChapterID < b->ChapterID;
    });
    m_nowPageEntry = data.GetResLevelDataByChallengeID(challengeId);
    if (Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr) {
        // Claimed boxes sort last, so the list starts again from the top.
        view->SetListItemCount(static_cast<int>(m_nowPageChapterCfgs.size()), true);
        // After a claim the count is often the same while the order and the button states differ,
        // so the visible items are filled again as well.
        view->RefreshAllShownItem();
    }
}

}  // namespace KyvGame
