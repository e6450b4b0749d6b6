/*
 * Declares the tab pages shown inside the activity centre window, together with the cards, rows
 * and tabs those pages fill. A page turns configuration entries into widgets, and widgets that
 * need their entry after the fill keep a copy, since the source lists can be replaced while the
 * page is open. Data flows one way: a notification changes the data, the page refills its widgets,
 * and a click goes back out through the widget or page that holds the entry. Three of the pages
 * share one countdown helper, while the new-gift page follows its end time in its frame update.
 * Activity types and text ids are kept as constants beside the class that uses them.
 */
#pragma once

// The pages of the daily activity centre: the level-limited gifts (daily, weekly, monthly) and the
// new-player gifts as commodity cards, the consumption rewards, the consecutive charge, the daily
// special offers and the main-level gifts. Offers and counts belong to the welfare data; the pages
// read them and send the claims and purchases.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/activities/centre/DailyActCenterUI.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/QuickBuy.h"
#include "protocol/schema/Shop.h"
#include "ui/framework/SwitchPageMgr.h"

namespace Engine {
class RectTransform;
}

namespace KyvGame {

class RewardItem;
class RewardItemEx;
class UIActorWidget;

// A countdown to an end time, written as "time left" once a second; at 0 the end text, and the timer stops.
class ActCenterCountdown {
public:
    // The running line has the same wording wherever the helper is used; only the end text
    // differs, so that one is a parameter of Start.
    static constexpr int32_t kTextTimeLeft = 20350001;
    // The timer works on this object, so it has to be gone before the object is. Stop therefore
    // also has to accept a countdown that was not started.
    ~ActCenterCountdown() { Stop(); }
    // Hides the text with no time left, else writes it and starts the timer named `timerName`.
    void Start(Engine::Text* text, int64_t secondsLeft, const char* timerName, int32_t endTextId);
    // Ends the ticking; restarting for a changed end time goes through Start again with the new
    // number of seconds.
    void Stop();
    float RecoverTime() const { return m_recoverTime; }
    // Asks the timer handle and not the remaining time, so it is false before Start, after Stop
    // and once the end text is showing.
    bool Running() const { return !GameTimer::IsNull(m_timer); }

private:
    void Tick();
    Engine::Ref<Engine::Text> m_text;
    GameTimerHandle m_timer;
    float m_recoverTime = 0;
    // Kept from Start because the end text is written by a later tick, long after Start has
    // returned.
    int32_t m_endText = 0;
};

// ---- gifts

class GiftCommodityCardItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextFree = 21042660;
    // Takes the purchases left as its argument: a limit of 1 with 1 bought gives the text with 0.
    static constexpr int32_t kTextNewGiftLeft = 21042707;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // The gift page fills a card by gift kind and the new-gift page by page type; a card filled
    // through one overload carries the texts of that page.
    void SetValue(const net::CSLevelLimitGiftCfgEntry& offer, LevelLimitGiftType kind);
    void SetValue(const net::CSLevelLimitGiftCfgEntry& offer, DailyActCenterPageType page);
    // Works out what is left from the offer's limit and `bought`. The count may exceed the limit:
    // with a limit of 3 and 5 bought the card shows 0 left and cannot be bought. Both numbers are
    // unsigned, so a plain 3 − 5 would wrap to a huge count.
    bool FillData(const net::CSLevelLimitGiftCfgEntry* offer, uint32_t bought);
    // Room for the heroes in the gift is checked first, then a watchable advert, and only then
    // does a purchase go out. With too little room neither the advert nor the purchase is
    // requested.
    void OnClickClickBtn();
    bool IsCanBuy() const { return m_isCanBuy; }
    int32_t AdType() const { return m_adType; }
    int32_t CurActType() const { return m_curActType; }
    // Counts the award copies the card owns, not the icons made for them.
    size_t GridRewardCount() const { return m_awardList.size(); }
    bool HasPrize() const { return m_prize != nullptr; }

    Engine::Ref<Engine::Image> m_imgBg, m_imgCurrency;
    Engine::Ref<Engine::Text> m_textGiftName, m_textLimt, m_textPrice, m_textDiscount, m_textLable;
    Engine::Ref<Engine::Button> m_btnClick;
    Engine::Ref<Engine::Transform> m_tfPrize, m_tfReward;
    // The advert marker takes the place of the price text on a free gift whose advert can be
    // watched; the out-of-stock part marks a card whose limit is used up.
    Engine::Ref<Engine::SceneObject> m_goDiscount, m_goLable, m_goFreeRed, m_goADBuy, m_goOutOfStock;

private:
    // False until an offer has been filled in, so a blank card does not count as buyable.
    bool m_isCanBuy = false;
    // A copy: the welfare data replaces its offers on every notification.
    std::unique_ptr<net::CSLevelLimitGiftCfgEntry> m_data;
    uint32_t m_goodType = 0;
    int32_t m_curActType = 0;
    // Plain pointers to the icons, unlike the awards below, which this card owns.
    std::vector<RewardItem*> m_rewardItems;
    // One allocation per award keeps an award's address unchanged while the vector grows, so a
    // pointer to it stays good until the list is cleared.
    std::vector<std::unique_ptr<net::CSBootyAwardItem>> m_awardList;
    RewardItem* m_prize = nullptr;
    int32_t m_adType = 0;
};

// Shows one tab for each open gift kind and the cards of the chosen kind. The first open kind is
// chosen at the start; cards run by gift order, with those exactly at their limit moved to the
// end.
class ActCenterGiftPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshCurrentChildPage() override;
    void ShowTabInfo(LevelLimitGiftType kind);
    LevelLimitGiftType CurGiftType() const { return m_curGiftType; }
    const std::vector<GiftCommodityCardItem*>& Cards() const { return m_itemList; }
    const std::vector<DailyActCenterTabItem*>& Tabs() const { return m_allTapItemList; }

    Engine::Ref<Engine::Transform> m_tfTabContent, m_tfCommodityContent;
    Engine::Ref<Engine::SceneObject> m_itemTab, m_itemCommodityCard;

private:
    void CreateTabByType(LevelLimitGiftType kind);
    void OnTabItemClick(DailyActCenterTabItem* tab, LevelLimitGiftType kind);

    // None means that no tab has been chosen yet.
    LevelLimitGiftType m_curGiftType = LevelLimitGiftType::None;
    DailyActCenterTabItem* m_curTabItem = nullptr;
    // Borrowed pointers into the welfare data. The next offer notification makes them stale, so
    // the list has to be collected again before the cards are refilled from it.
    std::vector<const net::CSLevelLimitGiftCfgEntry*> m_curGiftCfgList;
    std::vector<GiftCommodityCardItem*> m_itemList;
    // Finds the tab of a kind; a kind without an entry here has no tab to switch to.
    std::vector<std::pair<LevelLimitGiftType, DailyActCenterTabItem*>> m_tabKinds;
    std::vector<DailyActCenterTabItem*> m_allTapItemList;
};

class NewGiftPage : public ChildPageBase {
public:
    static constexpr int32_t kTextTimeLeft = 21042712;
    static constexpr int32_t kTextEnded = 20310002;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    // Compares the end time with the server clock every frame, so the end text appears in the
    // frame the time is reached instead of at the next whole second.
    void OnUpdate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshAll();
    const std::vector<GiftCommodityCardItem*>& Cards() const { return m_newGiftUIItem; }

    Engine::Ref<Engine::RectTransform> m_rectContainer;
    Engine::Ref<Engine::Text> m_textTime;
    Engine::Ref<Engine::Transform> m_tfCommodityContent;
    Engine::Ref<Engine::SceneObject> m_itemCommodityCard;

private:
    std::vector<GiftCommodityCardItem*> m_newGiftUIItem;
    // Passed on when filling a card, which selects the SetValue overload for pages.
    DailyActCenterPageType m_type = DailyActCenterPageType::NewGift;
};

// ---- consumption rewards

class ConsumeGiftItem : public UIEventItem<ConsumeGiftItem> {
public:
    void ScriptGenerator() override;
    // Has to come before UpdateInfo, which needs the tier; until then Cfg() is null. The row
    // stores its own copy, so the argument may go away afterwards.
    void SetCfg(const net::CSCumuConsumeActEntry& cfg);
    // Chooses one of three looks from the amount spent and the claim record: the idle button below
    // the tier, the claim button once it is reached, and the claimed flag after that. The spent
    // amount is capped at the tier, so 320 against 200 reads 200/200.
    void UpdateInfo();
    // A tier not reached yet: the button only says so.
    void OnClickNoneBtn() {}
    const net::CSCumuConsumeActEntry* Cfg() const { return m_cfg.get(); }

    Engine::Ref<Engine::Transform> m_tfRewardContent;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_imgGetFlag;
    Engine::Ref<Engine::Button> m_btnGet, m_btnNone;
    Engine::Ref<Engine::Image> m_imgCumuMoneyType;
    Engine::Ref<Engine::Text> m_textChargeValue, m_textChargePro;

private:
    std::unique_ptr<net::CSCumuConsumeActEntry> m_cfg;
    std::vector<RewardItem*> m_itemList;
};

// Lists the spending tiers as rows. UpdateItemData sorts before it fills, while InitConsumeGift
// fills in the order already stored.
class ConsumeGiftPage : public ChildPageBase {
public:
    static constexpr int32_t kActivity = 7;
    static constexpr int32_t kTextEnded = 20660004;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    // Refills without sorting, so rows stay in the order of the last UpdateItemData.
    void InitConsumeGift();
    void UpdateItemData();
    void SetTimeText();
    const std::vector<ConsumeGiftItem*>& Rows() const { return m_list; }
    // The tiers in row order: unclaimed first, then reached (with a claim record) first; stable otherwise.
    static std::vector<const net::CSCumuConsumeActEntry*> SortedTiers();

    const net::CSGetCumuConsumeConfRes* Cfg() const { return m_cfg; }

    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::Image> m_imgBottomBg, m_imgTitle;
    Engine::Ref<Engine::Text> m_textTimeLeft;
    Engine::Ref<Engine::Button> m_btnHelp;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Transform> m_tfItemContent;
    Engine::Ref<Engine::SceneObject> m_itemNode;

private:
    // Takes the tiers in their final order; sorting is left to the caller.
    void Fill(const std::vector<const net::CSCumuConsumeActEntry*>& tiers);
    // The welfare data's configuration answer the rows were made from; it owns it.
    const net::CSGetCumuConsumeConfRes* m_cfg = nullptr;
    std::vector<ConsumeGiftItem*> m_list;
    ActCenterCountdown m_countdown;
};

// ---- consecutive charge

class DailyLianXuChargeItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextDays = 20750004;
    static constexpr int32_t kTextNotOpen = 20750001;
    static constexpr int32_t kTextMissed = 20750002;

    void ScriptGenerator() override;
    void OnCreate() override;
    // `isTotal` decides which awards and progress the row shows. A total row counts charged days
    // (2/3) and offers the entry's day-count awards; a day row shows the money charged that day,
    // capped at the tier (50 against 30 reads 30/30). The row's object is named "state_day", for
    // example 2_3.
    void Init(const net::CSLianXuChargeActCfgEntry* entry, bool isTotal);
    bool IsTotalCharge() const { return m_isTotalCharge; }
    const std::vector<RewardItemEx*>& Rewards() const { return m_rewardItems; }
    bool CanFinalAward() const { return m_canFinalAward; }

    Engine::Ref<Engine::Text> m_textTitle, m_text, m_textProgress, m_textUnlock;
    Engine::Ref<Engine::Transform> m_tfRdNode;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_goToCharge, m_goGotAward;
    Engine::Ref<Engine::Button> m_btnGoToCharge, m_btnGet, m_btnUnlock;
    Engine::Ref<Engine::Slider> m_sliderProgress;

private:
    void ShowFinalAwardState();
    void ShowDayAwardState();
    void SetProgress();
    // The four flags belong to the claim button, the claimed mark, the locked button and the
    // go-to-charge part. They are plain bools in a row, so a swapped pair still compiles.
    void SetBtnState(bool get, bool got, bool unlock, bool toCharge);
    void OnClickGetBtn();

    std::vector<RewardItemEx*> m_rewardItems;
    // Each icon's own copy of its award, for its detail.
    std::vector<std::unique_ptr<net::CSBootyAwardItem>> m_awardlist;
    std::unique_ptr<net::CSLianXuChargeActCfgEntry> m_actCfgEntry;
    bool m_isTotalCharge = false;
    bool m_canFinalAward = false;
    bool m_isopen = false;
};

// Has one tab per charge tier. Below it come the chosen tier's total rows, then its day rows: 7
// days with totals on days 3 and 7 give 9 rows.
class DailyLianXuChargePage : public ChildPageBase {
public:
    static constexpr int32_t kActivity = 35;
    static constexpr int32_t kTextTabPrice = 20220007;
    static constexpr int32_t kTextRule = 20750005;
    static constexpr int32_t kTextEnded = 20660004;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void CreateTab();
    // Takes the tier's amount, such as 30, and not the position of the tab.
    void OnClickTab(int32_t tier);
    void UpdateItem();
    void UpdateTabRed();
    void SetTimeText();
    int32_t CurShowDangWei() const { return m_curShowDangWei; }
    const std::vector<DailyLianXuChargeItem*>& Rows() const { return m_itemList; }
    const std::vector<std::pair<int32_t, SwitchTabItem*>>& Tabs() const { return m_tabs; }

    Engine::Ref<Engine::Transform> m_tfContent, m_tfDayContent;
    Engine::Ref<Engine::SceneObject> m_itemAward, m_itemDangWei;
    Engine::Ref<Engine::Text> m_textTimeLeft;
    Engine::Ref<Engine::Button> m_btnRule;

private:
    // 0 until a tier is chosen; opening the page chooses the first configured one.
    int32_t m_curShowDangWei = 0;
    std::vector<DailyLianXuChargeItem*> m_itemList;
    std::vector<std::pair<int32_t, SwitchTabItem*>> m_tabs;
    ActCenterCountdown m_countdown;
};

// ---- daily special offers

class RechargeMoneyBagItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextFreeTitle = 20650001;
    static constexpr int32_t kTextFreePrice = 20010107;
    static constexpr int32_t kTextLimit = 20650002;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    // Copies the offer, which a later buy click and Offer() read; before this call Offer() is
    // null.
    void Init(const net::CSDailyChargeActCfgEntry& offer);
    void OnClickBuyBtn();
    const net::CSDailyChargeActCfgEntry* Offer() const { return m_cacheEntry.get(); }

    Engine::Ref<Engine::Text> m_textTitle, m_textBuyLimit, m_textPrice;
    Engine::Ref<Engine::Transform> m_rectRewardRoot;
    Engine::Ref<Engine::Button> m_btnBuy;
    Engine::Ref<Engine::SceneObject> m_goRedPoint;

private:
    std::vector<RewardItem*> m_rewardItemList;
    std::unique_ptr<net::CSDailyChargeActCfgEntry> m_cacheEntry;
};

// Fills a row of slots with the offers by type and then shop id, and hides the slots left over.
// The bundle offer gets no slot: it feeds the buy-all button instead.
class DailyTeHuiPage : public ChildPageBase {
public:
    static constexpr int32_t kActivity = 25;
    static constexpr int32_t kTextDiscount = 20010106;
    static constexpr int32_t kTextEnded = 20350004;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshAll();
    // Reads the activity's end anew on each call, so call it again after the end has changed. An
    // end of 0 hides the countdown, and a past end shows the end text without a timer.
    void StartTimer();
    void OnClickBuyAllBtn();
    const std::vector<RechargeMoneyBagItem*>& Slots() const { return m_bagItemList; }
    int32_t BuyAllGoodsID() const { return m_buyAllGoodsID; }
    bool CountdownRunning() const { return m_countdown.Running(); }
    // The US discount text of a rate: 10 − rate as a percentage (2 → "80%", 2.5 → "75%").
    static std::string UsDiscountText(float rate);

    Engine::Ref<Engine::SceneObject> m_itemMoneyBagRoot, m_goLeftTime;
    Engine::Ref<Engine::Button> m_btnBuyAll;
    Engine::Ref<Engine::Text> m_textPriceAll, m_textBuyAll, m_textDiscount, m_textLeftTime;

private:
    void RefreshBuyAll(const net::CSDailyChargeActCfgEntry& offer);

    std::vector<RechargeMoneyBagItem*> m_bagItemList;
    // The bundle's shop id, 0 as long as no bundle offer has been seen.
    int32_t m_buyAllGoodsID = 0;
    ActCenterCountdown m_countdown;
};

// ---- main-level gifts

class MainLevelGiftTabItem : public SwitchTabItem {
public:
    void Init(uint32_t giftId);
    uint32_t GiftId() const { return m_giftId; }

private:
    uint32_t m_giftId = 0;
};

class MainLevelGiftPage : public ChildPageBase {
public:
    static constexpr int32_t kTextDesc = 21042782;
    static constexpr int32_t kTextPrice = 21042723;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void ForceUpdataActorModelLayer();
    // Accepts 0 for "no gift"; confirming in that state adds nothing to the gift data.
    void ChangeSelectGiftId(uint32_t giftId);
    void OnClickConfirmBtn();
    uint32_t NowSelectGiftId() const { return m_nowSelectGiftId; }
    const std::vector<MainLevelGiftTabItem*>& TabItems() const { return m_tabItems; }

    Engine::Ref<Engine::Transform> m_rectTabContent, m_goModel, m_tfPrize;
    Engine::Ref<Engine::SceneObject> m_itemTab;
    Engine::Ref<Engine::Text> m_textModelName, m_textDesc, m_textPercent, m_textTitle, m_textComfirm;
    Engine::Ref<Engine::Button> m_btnConfirm;

private:
    void RefreshTab();
    void RefreshUI();
    // Runs on data changes. A purchase may move the selection or close the tab, but a mere
    // configuration push has to keep the player's choice.
    void OnUpdateData();

    uint32_t m_nowSelectGiftId = 0;
    std::vector<MainLevelGiftTabItem*> m_tabItems;
    bool m_isInited = false;
    std::vector<RewardItem*> m_rewardItems;
    // Plain pointer, null until the actor model has been made.
    UIActorWidget* m_ActorModel = nullptr;
};

}  // namespace KyvGame
