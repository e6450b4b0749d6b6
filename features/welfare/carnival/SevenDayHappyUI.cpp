/*
 * Builds the carnival window with its two panels, one per edition, from the CarnivalSet that each
 * activity id selects. Filling a panel runs downwards: day buttons, count boxes, the tabs of the
 * chosen day, then the sub-task rows of the chosen tab. Claims and currency purchases only send a
 * request; nothing here marks them done, and rows and boxes are redrawn when a data event arrives.
 * The window's m_ActivityID decides through CheckNowState which panel is filled and shown, so it
 * must be set before that call. BindPanel has to come before any fill, because the fills use the
 * nodes and templates it finds.
 */
#include "features/welfare/carnival/SevenDayHappyUI.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/carnival/SevenDayHappyDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "session/player/ActorHelper.h"
#include "session/player/ItemHelper.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Both panels have seven buttons and count their days from 1 to 7. Only the node names of the
// fourteen-day panel run from 8 to 14.
constexpr int kCarnivalDayButtons = 7;
constexpr int32_t kTextCarnivalBagFullContent = 21041394;
constexpr int32_t kTextCarnivalBagFullTitle = 21041395;
constexpr uint32_t kCarnivalSound = 306;

// Widgets keep an activity id and fetch the set through here at each use, rather than holding on
// to a set themselves.
const CarnivalSet& SetOf(uint32_t activityID) { return SevenDayHappyDataMgr::Instance().Set(activityID); }
std::string CarnivalText(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

}  // namespace

// ---- day button

void SevenDayHappyUIDayItem::ScriptGenerator() {
    m_goNoSelect = ShopUi::ObjectOf(FindChild("m_goNoSelect"));
    m_goSelect = ShopUi::ObjectOf(FindChild("m_goSelect"));
    m_goClose = ShopUi::ObjectOf(FindChild("m_goClose"));
    m_goRedNote = ShopUi::ObjectOf(FindChild("m_goRedNote"));
}

// Exactly one of the three states is switched on here. With CurDay at 3, days 1 and 2 get
// m_goNoSelect, day 3 gets m_goSelect and days 4 to 7 get m_goClose. This marks the current day,
// not the player's choice, so ShowDayInfo has to run afterwards to move the highlight.
void SevenDayHappyUIDayItem::UpdateItem(int32_t day) {
    m_curDay = day;
    const CarnivalSet& set = SetOf(m_ActivityID);
    UpdateRedState(set.CheckDayTaskRed(day));
    const int64_t c = set.CurDay();
    WidgetUtil::SetActive(m_goNoSelect.get(), day < c);
    WidgetUtil::SetActive(m_goSelect.get(), day == c);
    WidgetUtil::SetActive(m_goClose.get(), day > c);
}

// Overwrites the highlight from UpdateItem with the chosen day. m_goClose is left alone, so a day
// that has not come keeps its closed look.
void SevenDayHappyUIDayItem::UpdateSelectState(bool bSelect) {
    if (!m_goNoSelect || !m_goSelect) return;
    WidgetUtil::SetActive(m_goNoSelect.get(), !bSelect);
    WidgetUtil::SetActive(m_goSelect.get(), bSelect);
}

void SevenDayHappyUIDayItem::UpdateRedState(bool isShow) { WidgetUtil::SetActive(m_goRedNote.get(), isShow); }

// ---- task tab

void SevenDayHappyUITabItem::UpdateTab(int32_t taskID) {
    m_curTaskID = taskID;
    const CarnivalSet& set = SetOf(m_ActivityID);
    const net::CSCarnivalTaskCfgEntry* task = set.GetTaskCfg(taskID);
    // Without a config entry the tab keeps the name and red note it had, though it already answers
    // to the new task id.
    if (task == nullptr) return;
    UpdateTabName(task->TaskTitle, false);
    SetRedNote(set.CheckTaskHasRed(static_cast<uint32_t>(taskID)));
}

// ---- sub-task row

void SevenDayHappyUITaskItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_btnDontTake = FindChildComponent<Engine::Button>("m_btnDontTake");
    m_btnGoTo = FindChildComponent<Engine::Button>("m_btnGoTo");
    m_goBuyGift = ShopUi::ObjectOf(FindChild("m_goBuyGift"));
    m_btnBuy = FindChildComponent<Engine::Button>("m_goBuyGift/m_btnBuy");
    m_textCostVal = FindChildComponent<Engine::Text>("m_goBuyGift/m_btnBuy/m_textCostVal");
    m_imgCostIcon = FindChildComponent<Engine::Image>("m_goBuyGift/m_btnBuy/m_imgCostIcon");
    m_textNoImgCostVal = FindChildComponent<Engine::Text>("m_goBuyGift/m_btnBuy/m_textNoImgCostVal");
    m_textOldPrice = FindChildComponent<Engine::Text>("m_goBuyGift/m_textOldPrice");
    m_textLimitBuy = FindChildComponent<Engine::Text>("m_goBuyGift/m_textLimitBuy");
    m_goBuyOver = ShopUi::ObjectOf(FindChild("m_goBuyGift/m_goBuyOver"));
    m_btnTake = FindChildComponent<Engine::Button>("m_btnTake");
    m_textTake = FindChildComponent<Engine::Text>("m_btnTake/m_textTake");
    m_tfAwardNode = FindChild("m_tfAwardNode");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_tfAwardNode/m_itemReward"));
    m_goAwarded = ShopUi::ObjectOf(FindChild("m_goAwarded"));
    m_tfProcessBar = ShopUi::ObjectOf(FindChild("m_tfProcessBar"));
    m_sliderProcess = FindChildComponent<Engine::Slider>("m_tfProcessBar/m_sliderProcess");
    m_textProgress = FindChildComponent<Engine::Text>("m_tfProcessBar/m_textProgress");
    // This icon is the template that FillRewardList hands to AdjustIconNum, so it is hidden before
    // the first fill.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnGoTo) m_btnGoTo->onClick.AddListener([this] { OnClickGoTo(); });
    if (m_btnDontTake) m_btnDontTake->onClick.AddListener([this] { OnClickGoTo(); });
    if (m_btnTake) m_btnTake->onClick.AddListener([this] { OnClickTake(); });
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuy(); });
}

// The entry exists from construction on, so UpdateItem can copy into it and OnClickBuy can read it
// without a null check.
SevenDayHappyUITaskItem::SevenDayHappyUITaskItem() : m_entry(std::make_unique<net::CSCarnivalSubTaskCfgEntry>()) {}
SevenDayHappyUITaskItem::~SevenDayHappyUITaskItem() = default;

// Progress, purchase counts and the task's day are looked up under the panel's activity id. The id
// from the config entry, m_ActivityID, goes only into the requests.
const CarnivalSet& SevenDayHappyUITaskItem::Set() const { return SetOf(m_panelActivityID); }

// The buttons wait for the task's day.
bool SevenDayHappyUITaskItem::DayOpen() const {
    // A task without config counts as closed. With Days at 3 the buttons do nothing while CurDay
    // is 2 and work from 3 on.
    const net::CSCarnivalTaskCfgEntry* task = Set().GetTaskCfg(static_cast<int32_t>(m_taskID));
    return task != nullptr && static_cast<int64_t>(Set().CurDay()) >= task->Days;
}

// The take label says what the buttons do: "take" once the task's day has come, on both panels.
bool SevenDayHappyUITaskItem::TakeLabelOpen() const { return DayOpen(); }

void SevenDayHappyUITaskItem::FillRewardList(const net::CSBootyAwardList& reward) {
    // The count arrives in the message beside a fixed-size or separately sized array, so it is
    // held within that array: -1 gives no icons, and a count above the array's size gives one icon
    // per element.
    const int count = std::clamp<int>(reward.AwardItemCnt, 0, static_cast<int>(reward.AwardItem.size()));
    AdjustIconNum<RewardItemEx>(&m_rewardList, count, m_tfAwardNode.get(), m_itemReward.get());
    for (int i = 0; i < count && i < static_cast<int>(m_rewardList.size()); ++i)
        if (RewardItemEx* item = m_rewardList[static_cast<size_t>(i)]) item->InitItem(&reward.AwardItem[static_cast<size_t>(i)], true, true);
}

// Fills the row from one config entry, either as a gift or as a goal. The fields are set first
// because the gift lookup below and UpdateItemData at the end both read them.
void SevenDayHappyUITaskItem::UpdateItem(const net::CSCarnivalSubTaskCfgEntry& entry) {
    // A copy is kept because OnClickBuy needs the price, currency and shop id long after this call
    // has returned.
    entry.CopyTo(*m_entry);
    m_taskTitle = entry.TaskDesc;
    m_maxProgress = entry.MaxProgress;
    // The gift list alone decides the kind of row: one item in it makes a gift, and an empty one
    // makes a goal that shows TaskBootyList instead.
    m_isGift = entry.GiftBootyList.AwardItemCnt > 0;
    m_taskID = entry.TaskID;
    m_subTaskID = entry.TaskSubID;
    m_giftID = entry.GiftID;
    m_jumpWin = entry.JumpWin;
    m_ActivityID = entry.ActivityID;
    m_sevenDayHappyShopType = static_cast<SevenDayHappyShopType>(entry.ShopType);
    FillRewardList(m_isGift ? entry.GiftBootyList : entry.TaskBootyList);
    WidgetUtil::SetActive(m_goBuyGift.get(), m_isGift);
    if (m_isGift) {
        m_limitBuyCnt = entry.LimitCnt;
        const int64_t n = Set().GetGiftBuyNum(m_giftID);
        // With a limit of 2, one purchase still leaves the buy button on, and the second replaces
        // it with m_goBuyOver. A limit of 0 is sold out from the start.
        const bool left = n < m_limitBuyCnt;
        const SevenDayHappyShopType type = m_sevenDayHappyShopType;
        if (type == SevenDayHappyShopType::RMBBuy) {
            // The real-money price comes from the shop's goods entry, not from the carnival
            // config. While that entry is not found, the label keeps the text it had before.
            if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(entry.ShopID)))
                ShopUi::SetText(m_textNoImgCostVal.get(), StringFormat::Format("￥{0}", goods->Price));
        } else if (type == SevenDayHappyShopType::Free) {
            ShopUi::SetText(m_textNoImgCostVal.get(), CarnivalText(kTextFree));
        } else {
            ShopUi::SetText(m_textCostVal.get(), std::to_string(entry.SalePrice));
        }
        // Only a currency gift shows the amount with its icon and, while some are left, the old
        // price. The other types use the label without an icon.
        const bool money = type == SevenDayHappyShopType::MoneyBuy;
        WidgetUtil::SetActive(m_textCostVal.get(), money);
        WidgetUtil::SetActive(m_textNoImgCostVal.get(), !money);
        ShopUi::SetText(m_textOldPrice.get(), TextConfigMgr::Instance().GetText(kTextOldPrice, entry.OriPrice));
        WidgetUtil::SetActive(m_textOldPrice.get(), left && money);
        ShopUi::SetSprite(m_imgCostIcon.get(), UICommonCfg::GetCurrencyIconName(entry.MoneyType, false));
        WidgetUtil::SetActive(m_imgCostIcon.get(), money);
        ShopUi::SetText(m_textLimitBuy.get(), TextConfigMgr::Instance().GetText(kTextLimitBuy, n, m_limitBuyCnt));
        WidgetUtil::SetActive(m_textLimitBuy.get(), left);
        WidgetUtil::SetActive(m_goBuyOver.get(), !left);
        WidgetUtil::SetActive(m_btnBuy.get(), left);
    }
    // This comes last because it reads the task ids, m_isGift and m_maxProgress that were set
    // above.
    UpdateItemData();
}

// Applies the player's progress to the row. A missing data entry is normal input here and reads as
// progress 0, not finished and not drawn, so the row offers the jump button.
void SevenDayHappyUITaskItem::UpdateItemData() {
    const net::CSCarnivalTaskDataEntry* p = Set().GetTaskDataEntry(m_taskID, m_subTaskID);
    const int32_t progress = p ? p->Progress : 0;
    const bool drawn = p && p->HaveDrawn != 0;
    const bool finished = p && p->CompleteTime != 0;
    ShopUi::SetText(m_textTitle.get(), TextConfigMgr::Instance().GetText(kTextTitle, m_taskTitle, std::string()));
    // The check also keeps the division below away from zero; a goal without a maximum simply has
    // no bar.
    if (m_maxProgress > 0) {
        WidgetUtil::SetActive(m_tfProcessBar.get(), !m_isGift && !drawn);
        // Progress can run past the goal, so it is capped: 7 with a maximum of 5 shows 5/5 and a
        // full slider.
        const int64_t v = std::min<int64_t>(progress, m_maxProgress);
        ShopUi::SetText(m_textProgress.get(), StringFormat::Format("{0}/{1}", v, m_maxProgress));
        if (m_sliderProcess) m_sliderProcess->SetValueWithoutNotify(static_cast<float>(v) / static_cast<float>(m_maxProgress));
    } else {
        WidgetUtil::SetActive(m_tfProcessBar.get(), false);
    }
    // For a goal, unfinished shows the jump button, finished but undrawn the take button, and
    // drawn the awarded mark. A gift shows none of them, since its state lies in m_goBuyGift.
    WidgetUtil::SetActive(m_btnGoTo.get(), !finished && !m_isGift);
    WidgetUtil::SetActive(m_btnTake.get(), finished && !drawn && !m_isGift);
    WidgetUtil::SetActive(m_goAwarded.get(), drawn && !m_isGift);
    WidgetUtil::SetActive(m_btnDontTake.get(), false);
    // The take button is visible for a finished goal even before its day. Until then the label
    // reads "not yet" and OnClickTake ignores the click, both going by DayOpen.
    if (finished && !drawn && !m_isGift) ShopUi::SetText(m_textTake.get(), CarnivalText(TakeLabelOpen() ? kTextTake : kTextNotYet));
}

void SevenDayHappyUITaskItem::OnClickGoTo() {
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<SevenDayHappyUI>();
    UIJumpMgr::Instance().JumpUI(m_jumpWin);
}

void SevenDayHappyUITaskItem::OnClickTake() {
    // The row is not changed here, so the take button stays until a data event brings HaveDrawn.
    if (DayOpen()) WelfareNetMgr::ReqDrawnCarnivalTaskAward(m_taskID, m_subTaskID, m_ActivityID);
}

void SevenDayHappyUITaskItem::OnClickBuy() {
    if (!DayOpen()) return;
    const SevenDayHappyShopType type = m_sevenDayHappyShopType;
    // Free gifts take the same path as currency gifts, including the balance check, and send the
    // same request.
    if (type == SevenDayHappyShopType::Free || type == SevenDayHappyShopType::MoneyBuy) {
        // The price is raised to at least 0 before the cast, because -1 as an unsigned 32-bit
        // number would be 4294967295 and no balance could cover it.
        if (ActorHelper::CheckCurrencyEnough(m_entry->MoneyType, static_cast<uint32_t>(std::max<int64_t>(m_entry->SalePrice, 0)), true))
            WelfareNetMgr::ReqBuyCarnivalGift(m_taskID, m_subTaskID, static_cast<int32_t>(m_giftID), m_ActivityID);
        return;
    }
    // Real-money gifts go through the shop's charge check under their shop id, so no carnival
    // request is sent for them from here.
    ShopNetMgr::Instance().ChargeCheckReq(static_cast<uint32_t>(m_entry->ShopID));
}

// ---- box tip

void SevenDayHappyBoxTipItem::ScriptGenerator() {
    m_goComm = ShopUi::ObjectOf(FindChild("m_goComm"));
    m_imgQuality = FindChildComponent<Engine::Image>("m_goComm/m_imgQuality");
    m_imgIcon = FindChildComponent<Engine::Image>("m_goComm/m_imgIcon");
    m_textNum = FindChildComponent<Engine::Text>("m_goComm/m_textNum");
}

void SevenDayHappyBoxTipItem::BindMemberProperty() {
    // The listener is added once and looks up m_showData at the moment of the click, so SetValue
    // can swap the reward without binding again.
    m_btn = OwnComponent<Engine::Button>();
    if (m_btn)
        m_btn->onClick.AddListener([this] {
            if (m_showData) BootyHelper::CommonClickFunc(m_showData.get(), 0);
        });
}

void SevenDayHappyBoxTipItem::SetValue(const net::CSBootyAwardItem& data) {
    m_showData = BootyHelper::GetBaseShowData(data);
    // Without show data the quality frame and icon keep their former sprites, while the number
    // below is still updated.
    if (m_showData) {
        UICommonCfg::SetSprite(m_imgQuality.get(), m_showData->QualityIconName);
        UICommonCfg::SetSprite(m_imgIcon.get(), m_showData->Icon);
    }
    ShopUi::SetText(m_textNum.get(), std::to_string(data.AwardItemCnt));
}

void SevenDayHappyBoxTip::ScriptGenerator() {
    m_imgArrow = FindChild("m_imgArrow");
    m_tfContent = FindChild("m_imgArrow/m_tfContent");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_imgArrow/m_tfContent/m_itemReward"));
    m_btnClosePanel = FindChildComponent<Engine::Button>("m_btnClosePanel");
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnClosePanel) m_btnClosePanel->onClick.AddListener([this] { Show(false); });
}

// Fills the tip and places it under the box with this index, counted from 0. A null list changes
// nothing, so the tip keeps its last content.
void SevenDayHappyBoxTip::SetValue(const net::CSBootyAwardList* list, int32_t index) {
    if (list == nullptr) return;
    const int count = std::clamp<int>(list->AwardItemCnt, 0, static_cast<int>(list->AwardItem.size()));
    AdjustIconNum<SevenDayHappyBoxTipItem>(&m_rewardList, count, m_tfContent.get(), m_itemReward.get());
    for (int i = 0; i < count && i < static_cast<int>(m_rewardList.size()); ++i)
        if (m_rewardList[static_cast<size_t>(i)]) m_rewardList[static_cast<size_t>(i)]->SetValue(list->AwardItem[static_cast<size_t>(i)]);
    // The layout is rebuilt before the content is placed, because the offset below uses the
    // content's width, which depends on the icons just added.
    ShopUi::RebuildLayout(m_tfContent.get());
    // The arrow has a place for the first six boxes only; later ones keep its last place.
    if (auto* arrow = dynamic_cast<Engine::RectTransform*>(m_imgArrow.get()); arrow && index >= 0 && index < static_cast<int32_t>(kArrowX.size()))
        arrow->SetAnchoredPosition({kArrowX[static_cast<size_t>(index)], arrow->anchoredPosition().y});
    // Up to index 4 the content sits at x 0. From index 5 on it moves left by half its width less
    // 20, so a content 300 wide goes to -130.
    if (auto* content = dynamic_cast<Engine::RectTransform*>(m_tfContent.get()))
        content->SetAnchoredPosition({index > 4 ? -0.5f * content->rect().width + 20 : 0.0f, content->anchoredPosition().y});
}

// ---- count box

void SevenDayHappyUITaskRewardItem::ScriptGenerator() {
    // This node has the same name in both editions, so it is fetched without the suffix.
    m_itemReward = ShopUi::ObjectOf(FindChild("m_itemReward"));
    // The fourteen-day box names its controls with "Sec" (m_imgGotSec, m_textNumSec, ...).
    const std::string sfx = FindChild("m_imgGot") != nullptr ? "" : "Sec";
    m_imgGot = ShopUi::ObjectOf(FindChild("m_imgGot" + sfx));
    m_goGet = ShopUi::ObjectOf(FindChild("m_goGet" + sfx));
    m_textNum = FindChildComponent<Engine::Text>("m_textNum" + sfx);
    m_tfEffectRoot = FindChild("m_tfEffectRoot" + sfx);
}

void SevenDayHappyUITaskRewardItem::BindMemberProperty() {
    if (m_itemReward) m_rewardItem = CreateWidget<RewardItemEx>(m_itemReward.get(), true);
    // The icon's own click action: the fill below binds no item click of its own.
    if (m_rewardItem) m_rewardItem->SetCallBack([this](RewardItemEx*) { OnClickBoxkBtn(); });
}

// Gives the box its threshold and rewards. The threshold and activity id must be in place before
// UpdateTakedState, which uses them to judge whether the box is complete and drawn.
void SevenDayHappyUITaskRewardItem::SetValue(int32_t index, int32_t taskCnt, const net::CSBootyAwardList& awardItem, SevenDayHappyBoxTip* boxTips,
                                             uint32_t activityID) {
    m_curIndex = index;
    m_taskCnt = taskCnt;
    m_awardList = std::make_unique<net::CSBootyAwardList>();
    // The box owns its copy of the rewards, as later refreshes and clicks read them without going
    // back to the config table.
    awardItem.CopyTo(*m_awardList);
    m_boxTip = boxTips;
    m_ActivityID = activityID;
    ShopUi::SetText(m_textNum.get(), std::to_string(taskCnt));
    UpdateTakedState();
}

// Refreshes the box from the current set. Filling a panel runs this twice per box, once through
// SetValue and once through UpdateTaskCntAwardData, so it has to bear repetition.
void SevenDayHappyUITaskRewardItem::UpdateTakedState() {
    const CarnivalSet& set = SetOf(m_ActivityID);
    // The threshold itself is enough: a box for 10 goals is still incomplete at 9 and complete at
    // 10.
    m_isComplete = set.TaskCompleteCnt() >= m_taskCnt;
    m_haveDrawn = set.TaskCntAwardIsTaked(static_cast<uint32_t>(m_taskCnt));
    if (m_awardList && m_awardList->AwardItemCnt > 0 && m_rewardItem) {
        // Only the first reward gets an icon on the box. The room check on a click still looks at
        // the whole list.
        m_showData = BootyHelper::GetBaseShowData(m_awardList->AwardItem[0]);
        RewardItemArgs args;
        args.showQualityBoxEffect = true;
        args.showEquipBoxEffect = true;
        args.isSeven = true;
        // m_Cnt goes up with each fill of the icon, so the flag is set for the one fill made while
        // the counter stands at 1 and not for the later refreshes.
        args.isFirstRefresh = m_Cnt == 1;
        m_rewardItem->InitItem(m_showData.get(), args);
        ++m_Cnt;
        m_rewardItem->SetNumStr(std::to_string(m_awardList->AwardItem[0].AwardItemCnt));
        m_rewardItem->ActiveNum(true);
        m_rewardItem->SetGot(m_haveDrawn, 1);
    }
    // The two marks exclude each other: once the reward is drawn, only m_imgGot shows, however
    // many goals are complete.
    WidgetUtil::SetActive(m_goGet.get(), m_isComplete && !m_haveDrawn);
    WidgetUtil::SetActive(m_imgGot.get(), m_haveDrawn);
}

void SevenDayHappyUITaskRewardItem::OnClickBoxkBtn() {
    // A box that cannot be claimed, because it is drawn or still short of its goals, shows the
    // details of its first reward instead.
    if (m_haveDrawn || !m_isComplete) {
        if (m_showData) BootyHelper::CommonClickFunc(m_showData.get(), 0);
        return;
    }
    // A box without a reward list has nothing to check for room, so it goes straight to the
    // request.
    if (m_awardList == nullptr || ItemHelper::CheckAttachDropHeroIsEligible(*m_awardList)) {
        WelfareNetMgr::ReqDrawnCarnivalTaskCntAward(m_taskCnt, m_ActivityID);
        return;
    }
    // The box's heroes do not fit the hero bag: offer to make room instead.
    TextConfigMgr& texts = TextConfigMgr::Instance();
    // The confirm action captures nothing. It closes the window through the manager, so it does
    // not need this box to exist when the player answers.
    auto param = std::make_shared<CommonButtonTipUIParam>(texts.GetText(kTextCarnivalBagFullContent), texts.GetText(kTextCarnivalBagFullTitle),
                                                          texts.GetText(CommonButtonTipUIParam::kConfirmText), [] {
                                                              if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<SevenDayHappyUI>();
                                                              if (auto* e = GameEvent::Get<IDrawCardUI>()) e->OnJumpToOtherUI();
                                                          });
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowCommonButtonTipUI(param);
}

// ---- window

void SevenDayHappyUI::ShowFeaturedHero(uint32_t heroId) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The window opens asynchronously, so the hero id is captured by value; the parameter is gone
    // by the time the callback runs.
    mgr->ShowWindowAsync<HeroMainUI>([heroId](HeroMainUI* ui) {
        if (ui) ui->OnJumpMainShop(kHeroPageIllustratedBook, heroId);
    }, false, true);
}

// Binds either panel by the same scheme, with only root, suffix, row template and first day
// differing. Root "m_tfFourteenDay" and suffix "Sec" give "m_tfFourteenDay/m_tfTabNodeSec". The
// panel's activityID must be set beforehand, because the hero button and the day buttons take it
// over here.
void SevenDayHappyUI::BindPanel(SevenDayHappyPanel& p, const std::string& root, const std::string& sfx, const std::string& rowTemplate, int firstDay) {
    const std::string r = root + "/";
    p.root = ShopUi::ObjectOf(FindChild(root));
    p.m_tfTabNode = FindChild(r + "m_tfTabNode" + sfx);
    p.m_itemSwitchTab = ShopUi::ObjectOf(FindChild(r + "m_tfTabNode" + sfx + "/m_itemSwitchTab" + sfx));
    // The rows stack in the content of the panel's scroll view.
    const std::string rows = r + "ItemScroll" + sfx + "/m_tfItemNode" + sfx;
    p.m_tfItemNode = FindChild(rows);
    p.m_itemSevenDay = ShopUi::ObjectOf(FindChild(rows + "/" + rowTemplate));
    p.m_tfBoxNode = FindChild(r + "m_tfBoxNode" + sfx);
    p.m_itemBox = ShopUi::ObjectOf(FindChild(r + "m_tfBoxNode" + sfx + "/m_itemBox" + sfx));
    p.m_textActiveNum = FindChildComponent<Engine::Text>(r + "m_textActiveNum" + sfx);
    p.m_sliderTask = FindChildComponent<Engine::Slider>(r + "m_sliderTask" + sfx);
    p.m_textLeftTime = FindChildComponent<Engine::Text>(r + "m_textLeftTime" + sfx);
    p.m_textRuleNum = FindChildComponent<Engine::Text>(r + "m_textRuleNum" + sfx);
    p.m_btnShowHero = FindChildComponent<Engine::Button>(r + "m_btnShowHero" + sfx);
    if (p.m_btnShowHero) {
        const uint32_t heroId = p.activityID == FourteenActivity ? kFeaturedHeroSec : kFeaturedHero;
        p.m_btnShowHero->onClick.AddListener([heroId] { ShowFeaturedHero(heroId); });
    }
    for (int i = 0; i < kCarnivalDayButtons; ++i) {
        auto* day = CreateWidget<SevenDayHappyUIDayItem>(r + "m_tfDayNode" + sfx + "/m_itemDay" + std::to_string(firstDay + i), true);
        if (day) day->m_ActivityID = p.activityID;
        // A button that could not be made is stored as null too. The position in the list is the
        // day number less one, so leaving it out would shift the later days.
        p.days.push_back(day);
    }
    WidgetUtil::SetActive(p.m_itemSwitchTab.get(), false);
    WidgetUtil::SetActive(p.m_itemSevenDay.get(), false);
    WidgetUtil::SetActive(p.m_itemBox.get(), false);
}

void SevenDayHappyUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_btnNormal = FindChildComponent<Engine::Button>("m_btnNormal");
    m_goRedNoteNormal = ShopUi::ObjectOf(FindChild("m_btnNormal/m_goRedNoteNormal"));
    m_btnHard = FindChildComponent<Engine::Button>("m_btnHard");
    m_goRedNoteHard = ShopUi::ObjectOf(FindChild("m_btnHard/m_goRedNoteHard"));
    m_btnHelp = FindChildComponent<Engine::Button>("m_btnHelp");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnHelp)
        m_btnHelp->onClick.AddListener([] {
            if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommRuleUI(CarnivalText(kTextRule));
        });
    // The switch buttons raise an event instead of refreshing directly. The handler in
    // RegisterEvent answers it with RefreshActivityData. The listeners copy this lambda, as it is
    // local to the method.
    auto change = [this](uint32_t id) {
        m_ActivityID = id;
        if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnSevenDayChangeFourteen(id);
    };
    if (m_btnNormal) m_btnNormal->onClick.AddListener([change] { change(SevenActivity); });
    if (m_btnHard) m_btnHard->onClick.AddListener([change] { change(FourteenActivity); });
}

void SevenDayHappyUI::BindMemberProperty() {
    // The ids come first because BindPanel reads them.
    m_seven.activityID = SevenActivity;
    m_sec.activityID = FourteenActivity;
    BindPanel(m_seven, "m_tfSevenDay", "", "m_itemSevenDay", 1);
    BindPanel(m_sec, "m_tfFourteenDay", "Sec", "m_itemFourteenDay", 8);
    m_itemFourteenDay = m_sec.m_itemSevenDay;
    // One box tip per panel, both on the seven-day panel's node, made hidden.
    m_seven.boxTip = CreateWidget<SevenDayHappyBoxTip>("m_tfSevenDay/m_itemBoxInfo", false);
    m_sec.boxTip = CreateWidget<SevenDayHappyBoxTip>("m_tfSevenDay/m_itemBoxInfo", false);
}

void SevenDayHappyUI::OnHidden() {
    if (m_seven.boxTip) m_seven.boxTip->Show(false);
}

void SevenDayHappyUI::RegisterEvent() {
    // These data and config events redraw both panels, including the hidden one, so switching
    // editions does not depend on having seen the push while visible.
    AddUIEvent(IWelfareUI_Event::OnSevenDayDataChange(), this, &SevenDayHappyUI::OnSevenDayDataChange);
    AddUIEvent(IWelfareUI_Event::OnSevenDayTaskCfgChange(), this, &SevenDayHappyUI::OnSevenDayCfgChange);
    AddUIEvent(IWelfareUI_Event::OnSevenDaySubTaskCfgChange(), this, &SevenDayHappyUI::OnSevenDayCfgChange);
    AddUIEvent(IWelfareUI_Event::OnSevenDayTaskCntAwardCfgChange(), this, &SevenDayHappyUI::OnSevenDayCfgChange);
    AddUIEvent(IWelfareUI_Event::OnSevenDayChangeFourteen(), [this](uint32_t id) { RefreshActivityData(id); });
}

void SevenDayHappyUI::OnCreate() {
    UpdateDayItem(m_seven);
    UpdateTaskCntAwardCfg(m_seven);
    ShowDayInfo(m_seven, 1);
    UpdateTaskCntAwardData(m_seven);
    UpdateMainBtn();
    // With two carnivals running the window starts on the fourteen-day one. This must precede the
    // switch, since CheckNowState goes by m_ActivityID; FirstRefreshActivityData may still turn to
    // the seven-day panel.
    m_ActivityID = SevenDayHappyDataMgr::Instance().ActiveNum() == 2 ? FourteenActivity : SevenActivity;
    CommonWidgetHooks::PlayUISound(kCarnivalSound);
    switch (CheckNowState()) {
        case 0:
        case 2:
            ShowPanel(SevenActivity);
            SetTimeText(m_seven);
            break;
        case 1:
        case 3:
            ShowPanel(FourteenActivity);
            SetTimeText(m_sec);
            break;
        default: break;
    }
    FirstRefreshActivityData(m_ActivityID);
}

void SevenDayHappyUI::OnDestroy() {
    // Both timer callbacks hold a pointer to this window and a reference to its panel, so they
    // must not outlive it.
    GameTimerMgr::Instance().DestroyTimer(m_seven.timer);
    GameTimerMgr::Instance().DestroyTimer(m_sec.timer);
}

int32_t SevenDayHappyUI::CheckNowState() const { return SevenDayHappyDataMgr::Instance().NowState(m_ActivityID); }

// Picks the day to open on: the first with a red note, else the current day held within 1 to 7.
// With red notes on days 3 and 5 it gives 3; with none and CurDay at 9 it gives 7. An unknown
// activity id gives 1.
int32_t SevenDayHappyUI::GoToRedDay(uint32_t activityId) const {
    if (activityId != SevenActivity && activityId != FourteenActivity) return 1;
    const CarnivalSet& set = SetOf(activityId);
    for (int32_t day = 1; day <= kCarnivalDayButtons; ++day)
        if (set.CheckDayTaskRed(day)) return day;
    return std::clamp<int32_t>(static_cast<int32_t>(set.CurDay()), 1, kCarnivalDayButtons);
}

// GoToRedDay falls back to a day even without a red note, so its result cannot answer this
// question.
bool SevenDayHappyUI::CheckActivityHasRed(uint32_t activityId) const {
    if (activityId != SevenActivity && activityId != FourteenActivity) return false;
    for (int32_t day = 1; day <= kCarnivalDayButtons; ++day)
        if (SetOf(activityId).CheckDayTaskRed(day)) return true;
    return false;
}

void SevenDayHappyUI::ShowPanel(uint32_t activityID) {
    // Exactly one root is visible afterwards; an id other than FourteenActivity brings up the
    // seven-day panel.
    WidgetUtil::SetActive(m_seven.root.get(), activityID != FourteenActivity);
    WidgetUtil::SetActive(m_sec.root.get(), activityID == FourteenActivity);
}

// The order matters twice. UpdateDayItem gives the buttons their day numbers and marks the current
// day before ShowDayInfo highlights the chosen one. UpdateTaskCntAwardCfg builds the boxes and
// thresholds that UpdateTaskCntAwardData then uses for the slider.
void SevenDayHappyUI::FillPanel(SevenDayHappyPanel& p, int32_t day, bool first) {
    ShowPanel(p.activityID);
    UpdateDayItem(p);
    UpdateTaskCntAwardCfg(p);
    ShowDayInfo(p, day, first);
    UpdateTaskCntAwardData(p);
    SetTimeText(p);
}

void SevenDayHappyUI::FirstRefreshActivityData(uint32_t activityID) {
    m_ActivityID = activityID;
    switch (CheckNowState()) {
        case 0:
        case 2: FillPanel(m_seven, GoToRedDay(activityID), true); break;
        // Only the fourteen-day carnival runs: its first day comes from its own set, whatever id the
        // window was asked for.
        case 1: FillPanel(m_sec, GoToRedDay(FourteenActivity), true); break;
        // The fourteen-day panel wins if it has a red note or if neither has one; the seven-day
        // panel opens only when it alone has one. Subtracting 1 to reach the other edition relies
        // on the two activity ids being neighbours.
        case 3:
            if (CheckActivityHasRed(activityID) || !CheckActivityHasRed(activityID - 1))
                FillPanel(m_sec, GoToRedDay(activityID), true);
            else
                FillPanel(m_seven, GoToRedDay(activityID - 1), true);
            break;
        default:
            ShowPanel(SevenActivity);
            UpdateDayItem(m_sec);
            UpdateTaskCntAwardCfg(m_sec);
            ShowDayInfo(m_sec, GoToRedDay(activityID), true);
            UpdateTaskCntAwardData(m_sec);
            SetTimeText(m_seven);
            SetTimeText(m_sec);
    }
    UpdateMainBtn();
    UpdateMainBtnRedPoint();
}

// Follows a switch of edition. Unlike the first fill it opens day 1 and does not look for a red
// note.
void SevenDayHappyUI::RefreshActivityData(uint32_t activityID) {
    m_ActivityID = activityID;
    switch (CheckNowState()) {
        case 0:
        case 2: FillPanel(m_seven, 1, false); break;
        case 1:
        case 3: FillPanel(m_sec, 1, false); break;
        default:
            ShowPanel(SevenActivity);
            UpdateDayItem(m_sec);
            UpdateTaskCntAwardCfg(m_sec);
            ShowDayInfo(m_sec, 1);
            UpdateTaskCntAwardData(m_sec);
            SetTimeText(m_seven);
            SetTimeText(m_sec);
    }
    UpdateMainBtn();
    UpdateMainBtnRedPoint();
}

void SevenDayHappyUI::UpdateDayItem(SevenDayHappyPanel& p) {
    for (size_t i = 0; i < p.days.size(); ++i) {
        SevenDayHappyUIDayItem* day = p.days[i];
        if (day == nullptr) continue;
        day->UpdateItem(static_cast<int32_t>(i + 1));
        // The callback may hold a reference to the panel because both panels are members of this
        // window.
        day->BindClickEvent([this, &p](SevenDayHappyUIDayItem* item) { OnClickDayItem(p, item->Day()); }, static_cast<int32_t>(i + 1));
    }
}

void SevenDayHappyUI::OnClickDayItem(SevenDayHappyPanel& p, int32_t day) {
    // With CurDay at 3, a click on day 4 only shows the tip, and the earlier selection stays.
    if (static_cast<int64_t>(day) > SetOf(p.activityID).CurDay()) {
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(kTextDayLocked);
        return;
    }
    ShowDayInfo(p, day);
}

void SevenDayHappyUI::ShowDayInfo(SevenDayHappyPanel& p, int32_t day, bool first) {
    // The former day is read before it is overwritten, as the comparison further down decides
    // whether the chosen tab survives.
    const int32_t prev = p.curSelectDay;
    p.curSelectDay = day;
    for (SevenDayHappyUIDayItem* d : p.days)
        if (d) d->UpdateSelectState(d->Day() == day);
    const CarnivalSet& set = SetOf(p.activityID);
    const std::vector<int32_t> ids = set.GetTaskIDListByDay(day);
    AdjustIconNum<SevenDayHappyUITabItem>(&p.tabs, static_cast<int>(ids.size()), p.m_tfTabNode.get(), p.m_itemSwitchTab.get());
    for (size_t i = 0; i < ids.size() && i < p.tabs.size(); ++i) {
        SevenDayHappyUITabItem* tab = p.tabs[i];
        if (tab == nullptr) continue;
        // UpdateTab looks up its config and red note under this id, so it has to be set first.
        tab->m_ActivityID = p.activityID;
        tab->UpdateTab(ids[i]);
        const int32_t id = ids[i];
        tab->BindClickEvent([this, &p, id](SwitchTabItem*) { ShowTaskInfo(p, id); });
        // A change of day selects that day's first task. A redraw of the same day keeps the
        // player's tab, so a progress push does not throw them back to the first one.
        if (day != prev) p.curSelectTaskID = ids[0];
    }
    // On the first fill the first tab with a red note takes precedence over the choice made above.
    if (first && !ids.empty()) {
        auto red = std::find_if(ids.begin(), ids.end(), [&](int32_t id) { return set.CheckTaskHasRed(static_cast<uint32_t>(id)); });
        if (red != ids.end()) p.curSelectTaskID = *red;
    }
    ShowTaskInfo(p, p.curSelectTaskID);
}

void SevenDayHappyUI::ShowTaskInfo(SevenDayHappyPanel& p, int32_t taskID) {
    p.curSelectTaskID = taskID;
    for (SevenDayHappyUITabItem* tab : p.tabs)
        if (tab) tab->UpdateSelectState(taskID);
    const CarnivalSet& set = SetOf(p.activityID);
    std::vector<const net::CSCarnivalSubTaskCfgEntry*> list;
    for (const auto& [id, cfg] : set.GetSubTaskCfgDic(static_cast<uint32_t>(taskID))) list.push_back(cfg.get());
    // Gifts on offer, claimable goals, goals in progress, drawn goals; ties by sub-task id.
    auto rank = [&set](const net::CSCarnivalSubTaskCfgEntry* e) {
        // False sorts before true, so each wish is negated. A claimable goal ranks (true, false,
        // false), one in progress (true, false, true) and a drawn one has true in second place. A
        // sub-task without a data entry counts as a goal in progress. The id at the end fixes the
        // order of ties, which std::sort alone would not keep.
        const net::CSCarnivalTaskDataEntry* d = set.GetTaskDataEntry(e->TaskID, e->TaskSubID);
        const bool offer = d && d->GiftID != 0 && static_cast<int64_t>(set.GetGiftBuyNum(d->GiftID)) < e->LimitCnt;
        const bool undrawn = d == nullptr || d->HaveDrawn == 0;
        const bool finished = d && d->CompleteTime != 0;
        return std::tuple(!offer, !undrawn, !finished, e->TaskSubID);
    };
    std::sort(list.begin(), list.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
    AdjustIconNum<SevenDayHappyUITaskItem>(&p.rows, static_cast<int>(list.size()), p.m_tfItemNode.get(), p.m_itemSevenDay.get());
    for (size_t i = 0; i < list.size() && i < p.rows.size(); ++i)
        if (SevenDayHappyUITaskItem* row = p.rows[i]) {
            // The panel's id must be set before UpdateItem, which already looks up purchases and
            // progress with it.
            row->SetPanelActivity(p.activityID);
            row->UpdateItem(*list[i]);
        }
}

void SevenDayHappyUI::UpdateTaskCntAwardCfg(SevenDayHappyPanel& p) {
    const auto& table = SetOf(p.activityID).GetTaskCntAwardDic();
    p.taskCntList.clear();
    for (const auto& [cnt, award] : table) p.taskCntList.push_back(cnt);
    AdjustIconNum<SevenDayHappyUITaskRewardItem>(&p.boxes, static_cast<int>(p.taskCntList.size()), p.m_tfBoxNode.get(), p.m_itemBox.get());
    // Holds only the thresholds of boxes that were really filled, in the order of the boxes, for
    // the slider to measure against.
    p.actValList.clear();
    for (size_t i = 0; i < p.taskCntList.size() && i < p.boxes.size(); ++i) {
        auto it = table.find(p.taskCntList[i]);
        if (it == table.end() || !it->second || p.boxes[i] == nullptr) continue;
        p.boxes[i]->SetValue(static_cast<int32_t>(i), p.taskCntList[i], *it->second, p.boxTip, p.activityID);
        p.actValList.push_back(p.taskCntList[i]);
    }
    ShopUi::SetText(p.m_textRuleNum.get(), CarnivalText(p.activityID == FourteenActivity ? kTextRuleNumSec : kTextRuleNum));
}

// Needs the boxes and thresholds from UpdateTaskCntAwardCfg, and refreshes the boxes in place
// without rebuilding them.
void SevenDayHappyUI::UpdateTaskCntAwardData(SevenDayHappyPanel& p) {
    const int32_t n = SetOf(p.activityID).TaskCompleteCnt();
    if (p.m_sliderTask) p.m_sliderTask->SetValueWithoutNotify(UICommonCfg::GetSliderProgressValue(static_cast<float>(n), p.actValList));
    for (SevenDayHappyUITaskRewardItem* box : p.boxes)
        if (box) box->UpdateTakedState();
    ShopUi::SetText(p.m_textActiveNum.get(), std::to_string(n));
}

void SevenDayHappyUI::SetTimeText(SevenDayHappyPanel& p) {
    // Each call restarts the countdown from the set's remaining time, which also corrects any
    // drift of the local count.
    p.recoverTime = static_cast<float>(SetOf(p.activityID).GetLastTime());
    // Draws at once instead of waiting a second for the first tick. It also counts one down, so
    // 100 shows now and 99 on the next tick.
    UpdateTime(p, false);
    // A timer that already exists carries on with the new time; a second one would make the
    // countdown run at double speed.
    if (!GameTimer::IsNull(p.timer)) return;
    const char* name = p.activityID == FourteenActivity ? "ConsumptionRankUIUI" : "ConsumptionRankUI";
    p.timer = GameTimerMgr::Instance().CreateLoopTimer(name, 1.0f, [this, &p] { UpdateTime(p, true); });
}

// Shows the remaining seconds, then takes one off. From 2, the first call shows 2 and the next
// ticks show 1 and 0; the tick that finds 0 ends the timer. isAutoClose refers to the timer, not
// the window, and is false for the direct call from SetTimeText.
void SevenDayHappyUI::UpdateTime(SevenDayHappyPanel& p, bool isAutoClose) {
    if (p.recoverTime <= 0 && isAutoClose) GameTimerMgr::Instance().DestroyTimer(p.timer);
    ShopUi::SetText(p.m_textLeftTime.get(), TimeUtil::GetFormatTime(p.recoverTime, FormatTimeType::DayHourMinSecType, " : "));
    p.recoverTime -= 1;
}

void SevenDayHappyUI::UpdateMainBtn() {
    const int32_t n = SevenDayHappyDataMgr::Instance().ActiveNum();
    // Any other number of running carnivals leaves the two buttons as they are. They appear only
    // when there are two editions to switch between.
    if (n != 1 && n != 2) return;
    WidgetUtil::SetActive(m_btnHard.get(), n == 2);
    WidgetUtil::SetActive(m_btnNormal.get(), n == 2);
}

void SevenDayHappyUI::UpdateMainBtnRedPoint() {
    const SevenDayHappyDataMgr& d = SevenDayHappyDataMgr::Instance();
    // With fewer than two editions running there is no choice of edition to mark, so the notes are
    // left untouched.
    if (d.ActiveNum() != 2) return;
    WidgetUtil::SetActive(m_goRedNoteNormal.get(), d.ShowRed());
    WidgetUtil::SetActive(m_goRedNoteHard.get(), d.ShowRedSec());
}

void SevenDayHappyUI::OnSevenDayDataChange() {
    for (SevenDayHappyPanel* p : {&m_seven, &m_sec}) {
        UpdateDayItem(*p);
        // Passing the day already selected keeps the player's day and tab. It follows
        // UpdateDayItem, which has just put the highlight back on the current day.
        ShowDayInfo(*p, p->curSelectDay);
        UpdateTaskCntAwardData(*p);
    }
    UpdateMainBtnRedPoint();
}

// Rebuilds the tabs and rows of both panels on the days already selected, then brings the notes on
// the edition buttons up to date.
void SevenDayHappyUI::OnSevenDayCfgChange() {
    ShowDayInfo(m_seven, m_seven.curSelectDay);
    ShowDayInfo(m_sec, m_sec.curSelectDay);
    UpdateMainBtnRedPoint();
}

}  // namespace KyvGame
