/*
 * Draws two kinds of pass page, one split into stages with tabs and one that runs for a limited
 * time with levels and a score bar. Both share a track base that binds the scroll list, the
 * buttons and a recommended row. Showing a page calls Init, which looks up the pass record when
 * the type changes, measures how many rows fit and then refreshes everything. A refresh first
 * copies the reward configs, because the list rows and the recommended row are worked out from
 * those copies. Data events lead to the same refresh without moving the list, and clicks send
 * requests or open the purchase popups.
 */
#include "features/activities/battle_pass/TongXingZhenNewPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/events/schema/LogicEvents.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "features/activities/battle_pass/TongXingZhenBuyDialogUI.h"
#include "features/activities/battle_pass/TongXingZhengDataMgr.h"
#include "features/activities/battle_pass/TongXingZhengNetMgr.h"
#include "features/activities/battle_pass/ZhanLingTimeTypeDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/Counted.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/Shop.h"
#include "protocol/schema/TimedPass.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

constexpr int32_t kPassCurrencyMask = 24;

Engine::SceneObject* PageObject(UIWindowBase& w, const std::string& path) { return ShopUi::ObjectOf(w.FindChild(path)); }

// Looks through the counted entries only and stops at the first one that has display data. Callers
// use it to avoid filling the recommended row from a list with nothing to draw.
bool HasShowable(const net::CSBootyAwardList& list) {
    for (const auto& item : net::Counted(list.AwardItem, list.AwardItemCnt))
        if (BootyHelper::GetBaseShowData(item) != nullptr) return true;
    return false;
}

// Rounds up, so a row that is partly visible counts as well: with rows 100 wide, a view of 450
// gives 5. Without a usable scroll view the answer is 1.
int RowsInView(Engine::ScrollRect* scroll) {
    auto* rt = scroll ? dynamic_cast<Engine::RectTransform*>(scroll->transform()) : nullptr;
    return rt ? static_cast<int>(std::ceil(rt->sizeDelta().x / kPassRowWidth)) : 1;
}

// Hides the recommendation once the last row's top-left corner lies left of the view's top-right one.
template <class Row>
void HideWhenLastRowShown(Engine::SceneObject* node, const PassRowList<Row>& list, int count, const Engine::Vector3 (&view)[4]) {
    // Expects the caller to have shown the node already, since this helper can hide it but not
    // show it. An empty list, or a last row that isn't built or is inactive, leaves the node
    // visible.
    Row* last = count > 0 ? list.RowAt(count - 1) : nullptr;
    if (last == nullptr || last->gameObject() == nullptr || !last->gameObject()->activeSelf()) return;
    Engine::Vector3 corners[4];
    auto* rt = dynamic_cast<Engine::RectTransform*>(last->transform());
    if (rt == nullptr) return;
    rt->GetWorldCorners(corners);
    // Corner 1 is the top left and corner 2 the top right. With the view ending at x 900, a last
    // row starting at 850 hides the node, while one starting at exactly 900 does not.
    if (corners[1].x < view[2].x) WidgetUtil::SetActive(node, false);
}

// Description text and icon position for one page type.
struct IconPlace {
    int32_t page;
    int32_t text;
    float x, y;
};
constexpr IconPlace kIconPlaces[] = {{1, 21042720, -290, 182}, {2, 21042721, -251.7f, 191}, {4, 21042784, -231, 180}, {6, 21042979, -231, 180}};

}  // namespace

// All the names share the page type as their number, so a new page type needs a sprite for each of
// these prefixes.
void PassPageArt::Apply(int32_t pageType) const {
    ShopUi::SetSprite(bg, PrefixedNumber("zl_img_bg", pageType));
    ShopUi::SetSprite(topBg, PrefixedNumber("zl_img_diban", pageType));
    ShopUi::SetSprite(title, PrefixedNumber("zl_img_title", pageType));
    ShopUi::SetSprite(smallIcon, PrefixedNumber("zl_icon_jichu", pageType));
    ShopUi::SetSprite(bigIcon, PrefixedNumber("zl_icon_haohua", pageType));
    ShopUi::SetSprite(recommend, PrefixedNumber("zl_img_dajiang", pageType));
    CommonWidgetHooks::SetSprite(logo, PrefixedNumber("zl_img_logo", pageType), true);
}

// ---- stage tab

void TongXingZhenNewTabItem::Init(int32_t stage, ZhanLingData* zhanLingData) {
    // Stored before the null check, because OnSwitchTab reads it from the clicked tab to know
    // which stage to open.
    Stage = stage;
    if (zhanLingData == nullptr) return;
    if (const net::CSZhanLingActParamEntry* param = zhanLingData->GetStageCfg(stage)) UpdateTabName(param->StageName, true);
    if (!CheckRedNoteIcon() || m_redIcon == nullptr) return;
    // The tab's red dot hangs two levels below the pass root: first a child for the activity type,
    // then one for the stage. Without the root nothing is bound.
    std::shared_ptr<RedNoteItem> root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedZhanLing);
    if (root)
        m_redIcon->Bind(root->GetDynamicChild(static_cast<uint64_t>(zhanLingData->ActivityType()), "RedNoteDynamicItem")
                            ->GetDynamicChild(static_cast<uint64_t>(stage), "RedNoteDynamicItem"),
                        RedNoteType::All);
}

// ---- level pass page

void TongXingZhenNewPage::ScriptGenerator() {
    const std::string c = "m_rectContainer/";
    const std::string t = c + "m_imgtopBg/";
    m_imgBg = FindChildComponent<Engine::Image>(c + "m_imgBg");
    m_imgtopBg = FindChildComponent<Engine::Image>(c + "m_imgtopBg");
    m_imgTitle = FindChildComponent<Engine::Image>(t + "m_imgTitle");
    m_textDesc = FindChildComponent<Engine::Text>(t + "SceneObject/m_textDesc");
    m_rectIconImg = dynamic_cast<Engine::RectTransform*>(FindChild(t + "m_rectIconImg"));
    m_imgLogo = FindChildComponent<Engine::Image>(t + "m_rectIconImg/m_imgLogo");
    m_textPercent = FindChildComponent<Engine::Text>(t + "imgMoneyBack/m_textPercent");
    m_btnCloseTips = FindChildComponent<Engine::Button>(t + "m_goTips/m_btnCloseTips");
    // On this page the list and the buttons lie under the same node, so both prefixes are equal;
    // the timed page passes different ones.
    BindTrack(t, t);
    m_rectTabContent = FindChild(t + "imgTabBg/m_scrollTab/Viewport/m_rectTabContent");
    m_itemTab = PageObject(*this, t + "imgTabBg/m_scrollTab/Viewport/m_rectTabContent/m_itemTab");
    WidgetUtil::SetActive(m_itemTab.get(), false);
    if (m_btnGetAll) m_btnGetAll->onClick.AddListener([this] { OnClickGetAll(); });
    // Type and stage are read at the click, so the dialog opens for the tab selected then and not
    // for the one present when the button was bound.
    if (m_btnYueKa) m_btnYueKa->onClick.AddListener([this] { OpenPassBuyDialog(m_type, m_nowSelectStage, true); });
}

// Finds the parts both pages have. The two prefixes let the list and the buttons sit in different
// places of the layout, while the currency node is looked up from the page root. The paths below
// the prefixes must be the same in both layouts.
void PassTrackPage::BindTrack(const std::string& list, const std::string& buttons) {
    m_scrollReward = FindChildComponent<Engine::ScrollRect>(list + "m_scrollReward");
    m_tfLevelItem = PageObject(*this, list + "m_scrollReward/Viewport/rewarRoot/m_tfLevelItem");
    m_imgSmallIcon = FindChildComponent<Engine::Image>(list + "typeNode/Free/m_imgSmallIcon");
    m_imgBigIcon = FindChildComponent<Engine::Image>(list + "typeNode/YueKa/m_imgBigIcon");
    m_goBigIconLock = PageObject(*this, list + "typeNode/YueKa/m_goBigIconLock");
    m_imgRecommendNode = FindChildComponent<Engine::Image>(list + "m_imgRecommendNode");
    m_tfRecommendNode = FindChild(list + "m_imgRecommendNode/m_tfRecommendNode");
    m_btnYueKa = FindChildComponent<Engine::Button>(buttons + "m_btnYueKa");
    m_textBuyValue = FindChildComponent<Engine::Text>(buttons + "m_btnYueKa/m_textBuyValue");
    m_btnGetAll = FindChildComponent<Engine::Button>(buttons + "m_btnGetAll");
    m_goCanGet = PageObject(*this, buttons + "m_btnGetAll/m_goCanGet");
    m_goCantGet = PageObject(*this, buttons + "m_btnGetAll/m_goCantGet");
    m_rectCurrency = FindChild("m_rectCurrency");
    WidgetUtil::SetActive(m_tfLevelItem.get(), false);
}

// Needs the references that BindTrack found, so it has to run after ScriptGenerator.
void PassTrackPage::BindMemberProperty() {
    m_imgGetAll = ComponentOf<Engine::Image>(m_btnGetAll);
    // The view's corners are taken once: the recommendation hides against where the view was laid out.
    m_rectTransform = m_scrollReward ? dynamic_cast<Engine::RectTransform*>(m_scrollReward->transform()) : nullptr;
    if (m_rectTransform) m_rectTransform->GetWorldCorners(m_scrollRectPos);
    m_list.Bind(*this, m_scrollReward.get());
    // Scrolling changes which row stands at the right edge, so the recommendation is worked out
    // again on each move.
    if (m_scrollReward) m_scrollReward->onValueChanged.AddListener([this](Engine::Vector2) { RefreshRecommend(); });
    // The recommendation is drawn by the same widget class as a list row, placed in its own node
    // outside the list.
    if (m_tfRecommendNode) m_RecommendItem = CreateWidgetByType<TongXingZhengLevelNewItem>(m_tfRecommendNode.get(), true);
    if (m_rectCurrency) {
        m_topCurrencyBar = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get(), true);
        if (m_topCurrencyBar) m_topCurrencyBar->SetShowType(kPassCurrencyMask);
    }
}

// Takes the page number from m_type, so Init sets the type before it calls InitUI.
void PassTrackPage::ApplyArt() const {
    PassPageArt{m_imgBg.get(), m_imgtopBg.get(), m_imgTitle.get(), m_imgSmallIcon.get(), m_imgBigIcon.get(), m_imgRecommendNode.get(), m_imgLogo.get()}
        .Apply(m_type);
}

void TongXingZhenNewPage::RegisterEvent() { AddUIEvent(IYueKaLogic_Event::OnZhanLingDataChange(), this, &TongXingZhenNewPage::OnZhanLingDataChange); }

void TongXingZhenNewPage::OnPageShowed(int, int newShowType) { Init(newShowType); }

// When every prize of the selected stage has been taken, the stage list is read again and the page
// moves to the pass's current stage. Otherwise the player's choice stays. Passing false keeps the
// list from jumping to another row after a claim.
void TongXingZhenNewPage::OnZhanLingDataChange() {
    if (m_zhanLingData && m_zhanLingData->IsGainAllPrize(m_nowSelectStage)) {
        m_canSelectStage = m_zhanLingData->GetZhanLingStages();
        ChangeStage(m_zhanLingData->CurStage());
    }
    RefreshUI(false);
}

// The record, the stages and the art are renewed only when the type changes. Showing the same page
// again therefore keeps the selected stage, but still measures the view and focuses the list anew.
void TongXingZhenNewPage::Init(int32_t type) {
    if (type != m_type) {
        m_type = type;
        const int32_t act = TongXingZhengTypeHelper::GetActivityType(static_cast<TongXingZhengPageType>(type));
        m_zhanLingData = TongXingZhengDataMgr::Instance().GetZhanLingData(act, false);
        // Without a record the page gets no stages and stage 0, and RefreshUI stops after the
        // tabs.
        m_canSelectStage = m_zhanLingData ? m_zhanLingData->GetZhanLingStages() : std::vector<int32_t>{};
        ChangeStage(m_zhanLingData ? m_zhanLingData->CurStage() : 0);
        InitUI();
    }
    CalMaxShowNum();
    RefreshUI(true);
}

// Keeps a copy of the stage's config in step with the selected number. The old copy is dropped
// first, so a stage without a config leaves null and not the values of the stage before.
void TongXingZhenNewPage::ChangeStage(int32_t stage) {
    m_nowSelectStage = stage;
    m_selectStageCfg.reset();
    if (const net::CSZhanLingActParamEntry* cfg = m_zhanLingData ? m_zhanLingData->GetStageCfg(stage) : nullptr) cfg->CopyTo(m_selectStageCfg);
}

void TongXingZhenNewPage::InitUI() {
    ApplyArt();
    int32_t text = 0;
    Engine::Vector2 place{0, 0};
    // Page 2, for example, gets text 21042721 at (-251.7, 191). A page without an entry keeps the
    // starting values, an empty text and position (0, 0).
    for (const IconPlace& p : kIconPlaces)
        if (p.page == m_type) {
            text = p.text;
            place = {p.x, p.y};
        }
    ShopUi::SetText(m_textDesc.get(), text != 0 ? TextConfigMgr::Instance().GetText(text) : std::string());
    if (m_rectIconImg) m_rectIconImg->SetAnchoredPosition(place);
}

void TongXingZhenNewPage::CalMaxShowNum() { m_maxShowNum = RowsInView(m_scrollReward.get()); }

// Rebuilds the tabs from the stage list and decides which are visible. Hidden tabs keep their
// place in the vector, so tab i still belongs to stage i.
void TongXingZhenNewPage::RefreshTab() {
    const int count = static_cast<int>(m_canSelectStage.size());
    AdjustIconNum<TongXingZhenNewTabItem>(&m_tabItems, count, m_rectTabContent.get(), m_itemTab.get());
    bool anyVisible = false;
    for (int i = 0; i < count && i < static_cast<int>(m_tabItems.size()); ++i) {
        TongXingZhenNewTabItem* tab = m_tabItems[static_cast<size_t>(i)];
        if (tab == nullptr) continue;
        const int32_t s = m_canSelectStage[static_cast<size_t>(i)];
        bool visible = true;
        // A finished stage gives way once the next one has its first prize ready. With stages 1, 2
        // and 3, tab 1 hides when all its prizes are taken and stage 2's first can be claimed; tab
        // 3 has no successor, so this rule leaves it visible.
        if (m_zhanLingData && m_zhanLingData->IsGainAllPrize(s))
            visible = !(i + 1 < count && m_zhanLingData->IsCanGainFristPrize(m_canSelectStage[static_cast<size_t>(i + 1)]));
        // Later stages stay hidden until they open. The first is exempt, so an unopened pass can
        // still show a tab.
        if (i > 0 && !(m_zhanLingData && m_zhanLingData->IsStageOpen(s))) visible = false;
        WidgetUtil::SetActive(tab->gameObject(), visible);
        anyVisible = anyVisible || visible;
        tab->Init(s, m_zhanLingData);
        // The downcast holds because the handler is bound to tabs of this very class.
        tab->BindClickEvent([this](SwitchTabItem* t) { OnSwitchTab(static_cast<TongXingZhenNewTabItem*>(t)); });
        tab->SetState(s == m_nowSelectStage);
    }
    // The tabs, the list and the buttons are found below this node, so without a visible tab the
    // whole panel disappears, not just its background.
    if (m_imgtopBg) WidgetUtil::SetActive(m_imgtopBg->sceneObject(), anyVisible);
}

// The stage has to change before the refresh, since the tabs, the rows and the buttons are all
// read for the selected stage.
void TongXingZhenNewPage::OnSwitchTab(TongXingZhenNewTabItem* tab) {
    if (tab == nullptr) return;
    ChangeStage(tab->Stage);
    CalMaxShowNum();
    RefreshUI(true);
}

// Tabs come first and are refreshed even without a record, so that an empty page hides its panel.
// The list follows, then the buttons, and last the parts that need the shop's goods.
void TongXingZhenNewPage::RefreshUI(bool focusFirstCanGet) {
    RefreshTab();
    if (m_zhanLingData == nullptr) return;
    // Rows receive pointers into these copies, so they must be renewed before the list is
    // refreshed and kept while the rows are shown.
    PassKeepCopies(m_zhanLingData->GetZhanLingShowPrizeCfg(m_nowSelectStage), m_cacheCfgs);
    const uint32_t ratio = m_selectStageCfg ? m_selectStageCfg->RebateRatio : 0;
    // The ratio is a whole multiple and the two zeros are appended as text: 3 is shown as 300%.
    ShopUi::SetText(m_textPercent.get(), std::to_string(ratio) + "00%\n<size=24>返利</size>");
    int focus = -1;
    // Focus goes to the first row with a prize to claim, or else to the unlock position. When no
    // focus is asked for, -1 is handed to the list.
    if (focusFirstCanGet) {
        focus = m_zhanLingData->GetFirstCanGet(m_nowSelectStage);
        if (focus == -1) focus = m_zhanLingData->GetUnlockIndex(m_nowSelectStage);
    }
    m_list.Refresh(static_cast<int>(m_cacheCfgs.size()), [this](int index) { return BuildRow(index); }, focus);
    const bool bought = m_zhanLingData->IsBuy(m_nowSelectStage);
    if (m_btnYueKa) WidgetUtil::SetActive(m_btnYueKa->sceneObject(), !bought);
    RefreshGetAllBtn();
    const net::CSGoodsInfoEntry* goods = m_selectStageCfg ? ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(m_selectStageCfg->ShopID)) : nullptr;
    // Without the goods the price, the lock and the recommendation keep what they showed.
    if (goods == nullptr) return;
    ShopUi::SetText(m_textBuyValue.get(), TextConfigMgr::Instance().GetText(kTextPrice, goods->Price));
    WidgetUtil::SetActive(m_goBigIconLock.get(), !bought);
    RefreshRecommend();
}

// Called by the list for each row it wants to show. An index outside the copies gives null instead
// of a row, which covers a request made with an old count.
Engine::LoopListViewItem* TongXingZhenNewPage::BuildRow(int index) {
    if (index < 0 || index >= static_cast<int>(m_cacheCfgs.size())) return nullptr;
    TongXingZhengLevelNewItem* row = m_list.Make(m_tfLevelItem.get(), index);
    if (row == nullptr) return nullptr;
    row->SetData(m_zhanLingData, m_cacheCfgs[static_cast<size_t>(index)].get(), m_scrollReward.get(), false);
    // The list works with its own item type, so the row hands back the item it is attached to.
    return row->LoopItem();
}

// The look depends on two facts, whether a prize of this stage can be claimed and whether the
// stage was bought.
void TongXingZhenNewPage::RefreshGetAllBtn() {
    if (m_zhanLingData == nullptr) return;
    PassGetAllLook(m_btnGetAll.get(), m_imgGetAll, m_goCanGet.get(), m_goCantGet.get(), m_zhanLingData->IsCanGainPrize(m_nowSelectStage),
                   m_zhanLingData->IsBuy(m_nowSelectStage));
}

void TongXingZhenNewPage::OnClickGetAll() {
    // The state is checked again at the click; with nothing to claim the player gets a tip and no
    // request is sent.
    if (m_zhanLingData == nullptr || !m_zhanLingData->IsCanGainPrize(m_nowSelectStage)) return ShopUi::ShowTip(kNothingToClaim);
    TongXingZhengNetMgr::Instance().ZhanLingOneKeyReq(m_zhanLingData->ActivityType(), m_nowSelectStage);
}

// Shows the reward worth aiming for beyond the rows in view. The row at the right edge gives a
// level, and the record picks the recommended config for it. The node is shown first and hidden
// again when there is no such config or the last row has come into view.
void TongXingZhenNewPage::RefreshRecommend() {
    Engine::SceneObject* node = m_imgRecommendNode ? m_imgRecommendNode->sceneObject() : nullptr;
    if (m_cacheCfgs.empty() || m_zhanLingData == nullptr) return WidgetUtil::SetActive(node, false);
    const int count = static_cast<int>(m_cacheCfgs.size());
    // Uses the row count measured in Init or at the last tab switch, so that value has to be set
    // before the first refresh.
    const int index = PassRightEdgeIndex(m_list.View(), count, m_maxShowNum);
    WidgetUtil::SetActive(node, true);
    const net::CSZhanLingCfgEntry* cfg =
        m_zhanLingData->GetRecommendZhanLingCfg(m_nowSelectStage, static_cast<int32_t>(m_cacheCfgs[static_cast<size_t>(index)]->ZhanLingLevel));
    if (cfg == nullptr) return WidgetUtil::SetActive(node, false);
    // With nothing to draw in the extra rewards, the row keeps its former content. The null scroll
    // view and the final true set this row apart from those BuildRow fills.
    if (HasShowable(cfg->ExtraBootyList) && m_RecommendItem) m_RecommendItem->SetData(m_zhanLingData, cfg, nullptr, true);
    HideWhenLastRowShown(node, m_list, count, m_scrollRectPos);
}

// ---- timed pass page

void TongXingZhenTimePage::ScriptGenerator() {
    const std::string t = "m_rectContainer/m_imgtopBg/";
    const std::string top = t + "top/";
    m_imgBg = FindChildComponent<Engine::Image>("m_rectContainer/m_imgBg");
    m_imgtopBg = FindChildComponent<Engine::Image>("m_rectContainer/m_imgtopBg");
    m_imgTitle = FindChildComponent<Engine::Image>(top + "m_imgTitle");
    m_rectIconImg = dynamic_cast<Engine::RectTransform*>(FindChild(top + "m_rectIconImg"));
    m_imgLogo = FindChildComponent<Engine::Image>(top + "m_imgLogo");
    m_textLv = FindChildComponent<Engine::Text>(top + "levelNode/level/m_textLv");
    m_imgProgress = dynamic_cast<Engine::RectTransform*>(FindChild(top + "levelNode/imgProgressBkg/m_imgProgress"));
    m_textPorgress = FindChildComponent<Engine::Text>(top + "levelNode/imgProgressBkg/m_textPorgress");
    m_btnBuyLv = FindChildComponent<Engine::Button>(top + "m_btnBuyLv");
    m_textDesc = FindChildComponent<Engine::Text>(top + "desc/m_textDesc");
    m_textPrivilege = FindChildComponent<Engine::Text>(top + "m_rectPrivilege/m_rectPrivilegeDesc/m_textPrivilege");
    m_textPrivilegeTitle = FindChildComponent<Engine::Text>(top + "m_textPrivilegeTitle");
    m_textTimeLeft = FindChildComponent<Engine::Text>(t + "bottom/time/m_textTimeLeft");
    // Here the list hangs directly under the panel, but the buttons sit in its bottom part.
    BindTrack(t, t + "bottom/");
    if (m_btnBuyLv) m_btnBuyLv->onClick.AddListener([this] {
            if (m_zhanLingData) OpenPassBuyLvUI(m_zhanLingData->ActivityType());
        });
    // A timed pass has no stages, so 0 is passed; the dialog doesn't use the stage when it finds a
    // timed record.
    if (m_btnYueKa) m_btnYueKa->onClick.AddListener([this] { OpenPassBuyDialog(m_type, 0, true); });
    if (m_btnGetAll) m_btnGetAll->onClick.AddListener([this] { OnClickGetAll(); });
}

void TongXingZhenTimePage::BindMemberProperty() {
    // The full width must be read before any refresh, because RefreshUI shrinks this same
    // rectangle. Measured later, it would be a fraction of the bar, and each further refresh would
    // scale from that.
    if (m_imgProgress) m_maxProgressW = m_imgProgress->sizeDelta().x;
    PassTrackPage::BindMemberProperty();
}

void TongXingZhenTimePage::RegisterEvent() { AddUIEvent(IYueKaLogic_Event::OnZhanLingTimeDataChange(), [this] { RefreshUI(false); }); }

void TongXingZhenTimePage::OnCreate() {
    // Updates the countdown once a second on unscaled time, so a changed game speed doesn't alter
    // the pace. The callback holds this page, which is why OnDestroy has to end the timer.
    m_gameTimer = GameTimerMgr::Instance().CreateUnscaleLoopTimer(PrefixedNumber("TongXingZhenTimePage", m_type), 1.0f, [this] { RefreshTime(); });
}

void TongXingZhenTimePage::OnDestroy() {
    if (!GameTimer::IsNull(m_gameTimer)) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    // Clearing the handle keeps a destroyed timer from being destroyed a second time.
    m_gameTimer = {};
}

void TongXingZhenTimePage::OnPageShowed(int, int newShowType) { Init(newShowType); }

// Looks the record up again only for a new type. A pass without a record still gets its art, while
// the rest of the refresh does nothing.
void TongXingZhenTimePage::Init(int32_t type) {
    if (type != m_type) {
        m_type = type;
        const int32_t act = TongXingZhengTypeHelper::GetActivityType(static_cast<TongXingZhengPageType>(type));
        m_zhanLingData = ZhanLingTimeTypeDataMgr::Instance().GetZhanLingData(act, false);
        InitUI();
    }
    m_maxShowNum = RowsInView(m_scrollReward.get());
    RefreshUI(true);
}

void TongXingZhenTimePage::InitUI() {
    ApplyArt();
    const bool boss = m_type == static_cast<int32_t>(TongXingZhengPageType::WorldBossTongXingZhengPage);
    ShopUi::SetText(m_textDesc.get(), boss ? TextConfigMgr::Instance().GetText(kTextBossDesc) : std::string());
    if (m_rectIconImg) m_rectIconImg->SetAnchoredPosition(boss ? Engine::Vector2{-251.7f, 16} : Engine::Vector2{0, 0});
}

void TongXingZhenTimePage::RefreshTime() {
    if (m_zhanLingData == nullptr) return;
    // The time left is taken against the server's clock and held at 0 after the end: an end of
    // 1000 gives 60 at 940 and 0 at 1010. Widening to signed 64 bits lets the difference go below
    // zero before it is cut off.
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(m_zhanLingData->GetEndTime()) - TimeUtil::GetServerSeconds());
    ShopUi::SetText(m_textTimeLeft.get(), TextConfigMgr::Instance().GetText(
                                              kTextTimeLeft, TimeUtil::GetFormatTime(static_cast<double>(left), FormatTimeType::DayHourMinSecType, " : ")));
}

float TongXingZhenTimePage::ProgressWidth() const { return m_imgProgress ? m_imgProgress->sizeDelta().x : 0; }

// Follows the same order as the staged page, copies before rows and goods last, but reads state
// for the whole pass instead of one stage.
void TongXingZhenTimePage::RefreshUI(bool focusFirstCanGet) {
    if (m_zhanLingData == nullptr) return;
    PassKeepCopies(m_zhanLingData->GetZhanLingShowPrizeCfg(), m_cacheCfgs);
    int focus = -1;
    if (focusFirstCanGet) {
        focus = m_zhanLingData->GetFirstCanGet();
        if (focus == -1) focus = m_zhanLingData->GetUnlockIndex();
    }
    m_list.Refresh(static_cast<int>(m_cacheCfgs.size()), [this](int index) { return BuildRow(index); }, focus);
    const bool bought = m_zhanLingData->IsBuy();
    if (m_btnYueKa) WidgetUtil::SetActive(m_btnYueKa->sceneObject(), !bought);
    ShopUi::SetText(m_textLv.get(), std::to_string(m_zhanLingData->Level()));
    const int32_t need = m_zhanLingData->UpNeedScore();
    const int32_t now = m_zhanLingData->NowScore();
    // A score of 50 out of 200 gives 0.25, so a bar 400 wide is drawn 100 wide. A need of 0, which
    // would divide by zero, and a score above the need both give a full bar.
    const float ratio = need != 0 && now <= need ? static_cast<float>(now) / static_cast<float>(need) : 1.0f;
    if (m_imgProgress) m_imgProgress->SetSizeDelta({m_maxProgressW * ratio, m_imgProgress->sizeDelta().y});
    ShopUi::SetText(m_textPorgress.get(), std::to_string(now) + "/" + std::to_string(need));
    ShopUi::SetText(m_textPrivilege.get(), m_zhanLingData->GetPrivilegeDesc());
    ShopUi::SetText(m_textPrivilegeTitle.get(), m_zhanLingData->GetPrivilegeTitle());
    RefreshTime();
    RefreshGetAllBtn();
    const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(m_zhanLingData->GetGoodId());
    // Without the goods the price, the lock and the recommendation stay as they were; everything
    // above has already been updated.
    if (goods == nullptr) return;
    ShopUi::SetText(m_textBuyValue.get(), TextConfigMgr::Instance().GetText(kTextPrice, goods->Price));
    WidgetUtil::SetActive(m_goBigIconLock.get(), !bought);
    RefreshRecommend();
}

// Same contract as on the staged page: null for an index outside the copies, otherwise a row
// filled from the copy at that index.
Engine::LoopListViewItem* TongXingZhenTimePage::BuildRow(int index) {
    if (index < 0 || index >= static_cast<int>(m_cacheCfgs.size())) return nullptr;
    TongXingZhengLevelNewItem* row = m_list.Make(m_tfLevelItem.get(), index);
    if (row == nullptr) return nullptr;
    row->SetData(m_zhanLingData, m_cacheCfgs[static_cast<size_t>(index)].get(), m_scrollReward.get(), false);
    return row->LoopItem();
}

void TongXingZhenTimePage::RefreshGetAllBtn() {
    if (m_zhanLingData == nullptr) return;
    PassGetAllLook(m_btnGetAll.get(), m_imgGetAll, m_goCanGet.get(), m_goCantGet.get(), m_zhanLingData->IsCanGainAnyPrize(), m_zhanLingData->IsBuy());
}

void TongXingZhenTimePage::OnClickGetAll() {
    // With no record or nothing to claim the click has no effect, and unlike the staged page no
    // tip appears.
    if (m_zhanLingData && m_zhanLingData->IsCanGainAnyPrize())
        TongXingZhengNetMgr::Instance().ZhanLingTimeGainPrizeReq(m_zhanLingData->ActivityType(), 0, 0, 1);
}

// Works like the staged page's version, but asks the record by level alone, since there is no
// stage to narrow the search.
void TongXingZhenTimePage::RefreshRecommend() {
    Engine::SceneObject* node = m_imgRecommendNode ? m_imgRecommendNode->sceneObject() : nullptr;
    if (m_cacheCfgs.empty() || m_zhanLingData == nullptr) return WidgetUtil::SetActive(node, false);
    const int count = static_cast<int>(m_cacheCfgs.size());
    const int index = PassRightEdgeIndex(m_list.View(), count, m_maxShowNum);
    WidgetUtil::SetActive(node, true);
    const net::CSSpecConfigEntry* cfg = m_zhanLingData->GetRecommendZhanLingCfg(static_cast<int32_t>(m_cacheCfgs[static_cast<size_t>(index)]->SpecLevel));
    if (cfg == nullptr) return WidgetUtil::SetActive(node, false);
    if (HasShowable(cfg->SuperBootyList.BootyList) && m_RecommendItem) m_RecommendItem->SetData(m_zhanLingData, cfg, nullptr, true);
    HideWhenLastRowShown(node, m_list, count, m_scrollRectPos);
}

}  // namespace KyvGame
