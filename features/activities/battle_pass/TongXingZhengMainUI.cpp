/*
 * Builds the tabbed pass window, the month-card page inside it, and the entry points that open
 * these windows and their buy dialogs from UI events. On creation the window makes a tab for each
 * page type whose checks pass, then opens a requested page or the first one created. The
 * month-card page keeps no progress of its own: it rereads TongXingZhengDataMgr on change events,
 * and its buttons only send requests or open dialogs. Window opening is asynchronous, so values
 * are handed over in callbacks that run once the window exists.
 */
#include "features/activities/battle_pass/TongXingZhengMainUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/EventActivity.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "features/activities/battle_pass/TongXingZhenBuyDialogUI.h"
#include "features/activities/battle_pass/TongXingZhenNewPage.h"
#include "features/activities/battle_pass/TongXingZhengNetMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/MonthCardTrack.h"
#include "protocol/schema/Result.h"
#include "protocol/schema/Shop.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

Engine::SceneObject* TiLiObject(UIWindowBase& w, const std::string& path) { return ShopUi::ObjectOf(w.FindChild(path)); }

// With no hook installed the function counts as open, so tabs are then decided by the other checks
// alone.
bool TiLiFuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

constexpr int32_t kGoldAndDiamondMask = 24;

// Opens the buy dialog of a track set up by its opener.
void OpenBuyDialog(int32_t pageType, int32_t stage, bool showBuyBtn) {
    // The arguments are captured by value because the callback can run after this function has
    // returned. The three fields are written before the two Init calls, so that the dialog is
    // built for this track and stage and not for its defaults.
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<TongXingZhenBuyDialogUI>([pageType, stage, showBuyBtn](TongXingZhenBuyDialogUI* w) {
            if (w == nullptr) return;
            w->m_type = pageType;
            w->m_stage = stage;
            w->m_isShowBuyBtn = showBuyBtn;
            w->InitImgAndTitle();
            w->InitPrizeArea();
        });
}

// Adapts the event's enum argument to the int32_t that ShowDialogUI takes, so it can be registered
// directly as a listener.
void OpenZhanLingDialog(ResDef::ActivityType type) { ZhanLingUIController::ShowDialogUI(static_cast<int32_t>(type)); }

}  // namespace

// Gives other source files access to OpenBuyDialog, which has internal linkage here.
void OpenPassBuyDialog(int32_t pageType, int32_t stage, bool showBuyBtn) { OpenBuyDialog(pageType, stage, showBuyBtn); }

void OpenPassBuyLvUI(int32_t activityType) {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<TongXingZhenBuyLvUI>([activityType](TongXingZhenBuyLvUI* w) {
            if (w) w->Init(activityType);
        });
}

// ---- stamina pass page

void TiLiTongXingZhengPage::ScriptGenerator() {
    // Paths are relative to the window root and must match the prefab's node names exactly.
    // Lookups that find nothing leave a null member, which is why each button is tested before a
    // listener is added.
    const std::string c = "m_rectContainer/";
    m_textDesc = FindChildComponent<Engine::Text>(c + "m_imgtopBg/SceneObject/m_textDesc");
    m_textLv = FindChildComponent<Engine::Text>(c + "m_imgtopBg/levelNode/level/m_textLv");
    m_imgProgress = dynamic_cast<Engine::RectTransform*>(FindChild(c + "m_imgtopBg/levelNode/imgProgressBkg/m_imgProgress"));
    m_textPorgress = FindChildComponent<Engine::Text>(c + "m_imgtopBg/levelNode/imgProgressBkg/m_textPorgress");
    m_btnBuyLv = FindChildComponent<Engine::Button>(c + "m_imgtopBg/m_btnBuyLv");
    m_goBigIconLock = TiLiObject(*this, c + "bg/typeNode/YueKa/m_goBigIconLock");
    m_scrollReward = FindChildComponent<Engine::ScrollRect>(c + "bg/m_scrollReward");
    m_itemLevelTemp = TiLiObject(*this, c + "bg/m_scrollReward/Viewport/rewarRoot/m_itemLevelTemp");
    m_tfRecommendNode = FindChild(c + "bg/m_tfRecommendNode");
    m_textTimeLeft = FindChildComponent<Engine::Text>(c + "time/m_textTimeLeft");
    m_btnRule = FindChildComponent<Engine::Button>(c + "time/m_btnRule");
    m_btnYueKa = FindChildComponent<Engine::Button>(c + "m_btnYueKa");
    m_textBuyValue = FindChildComponent<Engine::Text>(c + "m_btnYueKa/m_textBuyValue");
    m_btnGetAll = FindChildComponent<Engine::Button>(c + "m_btnGetAll");
    m_goCanGet = TiLiObject(*this, c + "m_btnGetAll/m_goCanGet");
    m_goCantGet = TiLiObject(*this, c + "m_btnGetAll/m_goCantGet");
    m_btnGainBox = FindChildComponent<Engine::Button>(c + "m_btnGainBox");
    m_tfGainBoxRed = FindChild(c + "m_btnGainBox/m_tfGainBoxRed");
    m_goMaxScoreBox = TiLiObject(*this, c + "m_goMaxScoreBox");
    m_textPrivilege = FindChildComponent<Engine::Text>(c + "m_goMaxScoreBox/m_textPrivilege");
    // This node sits beside m_rectContainer, not under it, so the shared prefix is left out.
    m_rectCurrency = FindChild("m_rectCurrency");
    if (m_btnBuyLv) m_btnBuyLv->onClick.AddListener([] { OpenPassBuyLvUI(PassAct::kYueKa); });
    if (m_btnRule) m_btnRule->onClick.AddListener([] {
            if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommRuleUI(TextConfigMgr::Instance().GetText(kTextRule));
        });
    // The month card is addressed by page type alone; stage 0 is a filler here, as it is in
    // OnClickGainBox and ShowDialogUI.
    if (m_btnYueKa) m_btnYueKa->onClick.AddListener([] { OpenBuyDialog(static_cast<int32_t>(TongXingZhengPageType::TiLiTongXingZhengPage), 0, true); });
    if (m_btnGetAll) m_btnGetAll->onClick.AddListener([] { TongXingZhengNetMgr::Instance().ReqGetAllAward(); });
    if (m_btnGainBox) m_btnGainBox->onClick.AddListener([this] { OnClickGainBox(); });
}

void TiLiTongXingZhengPage::BindMemberProperty() {
    // The full bar width has to be read before the first RefreshUI, which overwrites sizeDelta
    // with a scaled width. Read later, a partly filled bar would become the new maximum.
    if (m_imgProgress) m_maxProgressW = m_imgProgress->sizeDelta().x;
    m_list.Bind(*this, m_scrollReward.get());
    // The recommended item depends on which row is at the right edge, so it is worked out again on
    // every scroll. The scroll position itself is ignored because RefreshRecommend asks the list
    // view.
    if (m_scrollReward) m_scrollReward->onValueChanged.AddListener([this](Engine::Vector2) { RefreshRecommend(); });
    if (m_rectCurrency) {
        m_topCurrencyBar = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get(), true);
        if (m_topCurrencyBar) m_topCurrencyBar->SetShowType(kGoldAndDiamondMask);
    }
}

void TiLiTongXingZhengPage::RegisterEvent() {
    // Data changes refresh with false, so the list is not moved to another row while the player is
    // looking at it.
    AddUIEvent(IYueKaLogic_Event::OnTXZDataChange(), [this] { RefreshUI(false); });
    AddUIEvent(IPrivilegeLogic_Event::OnPrivilegeDataChange(), [this] { RefreshUI(false); });
}

void TiLiTongXingZhengPage::OnCreate() {
    // Unscaled time keeps the countdown running when the game's time scale is changed. The
    // callback captures this, so OnDestroy must stop the timer.
    m_gameTimer = GameTimerMgr::Instance().CreateUnscaleLoopTimer("TongXingZhengUI", 1.0f, [this] { RefreshTime(); });
    if (m_itemLevelTemp && m_tfRecommendNode)
        m_RecommendItem = CreateWidgetByTemplate<TongXingZhengLevelItem>(m_itemLevelTemp.get(), m_tfRecommendNode.get(), true);
    // Must come before any RefreshRecommend that has rows, since m_maxShowNum goes into finding
    // the right-edge row.
    CalMaxShowNum();
    RefreshRecommend();
    RefreshUI(true);
    if (m_tfGainBoxRed) {
        m_redExtrlBox = CreateWidgetByType<RedNoteIcon>(m_tfGainBoxRed.get(), true);
        // The box icon follows the node reached from the RedZhanLing root by key 63 (the month
        // card) and then key 47. Code that sets this dot has to use the same two keys in the same
        // order.
        std::shared_ptr<RedNoteItem> root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedZhanLing);
        if (m_redExtrlBox && root)
            m_redExtrlBox->Bind(root->GetDynamicChild(PassAct::kYueKa, "RedNoteDynamicItem")->GetDynamicChild(47, "RedNoteDynamicItem"), RedNoteType::All);
    }
    ShopUi::SetText(m_textDesc.get(), TextConfigMgr::Instance().GetText(kTextDesc));
    RefreshBuyYueKaBtn();
    CommonWidgetHooks::PlayUISound(kSoundHuoDong);
    // If the goods entry is not available, the price label keeps the text it already has.
    if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetYueKaGoodsInfo())
        ShopUi::SetText(m_textBuyValue.get(), TextConfigMgr::Instance().GetText(kTextPrice, goods->Price));
}

void TiLiTongXingZhengPage::OnDestroy() {
    // The timer's callback points at this page, so it must not outlive it. The handle is cleared
    // afterwards so that it cannot be used again.
    if (!GameTimer::IsNull(m_gameTimer)) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_gameTimer = {};
}

// Redraws everything that depends on month-card data. With focusFirstCanGet set, the list also
// goes to the first claimable row.
void TiLiTongXingZhengPage::RefreshUI(bool focusFirstCanGet) {
    RefreshTime();
    RefreshRecommend();
    const TongXingZhengDataMgr& mgr = TongXingZhengDataMgr::Instance();
    const int32_t lv = mgr.GetSelfYueKaLv();
    ShopUi::SetText(m_textLv.get(), std::to_string(lv));
    WidgetUtil::SetActive(m_goBigIconLock.get(), !mgr.HaveBuyYueKa());
    // Both stay 0 when the current level has no config; m_isMaxLv then keeps its last value and
    // the bar is drawn full.
    int64_t cur = 0;
    int64_t target = 0;
    if (const net::CSYueKaConfigEntry* cfg = mgr.GetYueKaLevelCfg(lv)) {
        // A level is the last one if no config follows it or if it needs no score to advance. With
        // configs for levels 1 to 5, level 5 finds no level 6, so the bar switches from level
        // score to progress towards the next extra box.
        if (mgr.GetYueKaLevelCfg(lv + 1) != nullptr && cfg->UpNeedScore != 0) {
            m_isMaxLv = false;
            cur = mgr.GetYueKaScore();
            target = cfg->UpNeedScore;
        } else {
            m_isMaxLv = true;
            cur = mgr.GetYueKaMaxWinScore();
            target = mgr.GetYueKaLvMaxTargetScore();
        }
    }
    WidgetUtil::SetActive(m_goMaxScoreBox.get(), true);
    // Numbers are shown below the top level, and at the top level while boxes remain. With 3 of 3
    // boxes received, the fixed text replaces them.
    if (!m_isMaxLv || mgr.ExtraBoxRecvdCnt() < mgr.ExtraBoxMaxCnt())
        ShopUi::SetText(m_textPorgress.get(), std::to_string(cur) + "/" + std::to_string(target));
    else
        ShopUi::SetText(m_textPorgress.get(), TextConfigMgr::Instance().GetText(kTextBoxesUsed));
    if (m_btnBuyLv) WidgetUtil::SetActive(m_btnBuyLv->sceneObject(), !m_isMaxLv);
    // Testing target first avoids a division by zero, and a score above the target gives a full
    // bar instead of one wider than its frame. For example, 30 of 120 gives 0.25, so a 400-wide
    // bar is drawn 100 wide.
    const float ratio = target != 0 && cur <= target ? static_cast<float>(cur) / static_cast<float>(target) : 1.0f;
    if (m_imgProgress) m_imgProgress->SetSizeDelta({m_maxProgressW * ratio, m_imgProgress->sizeDelta().y});
    WidgetUtil::SetActive(m_itemLevelTemp.get(), false);
    // Has to run before m_list.Refresh, because the row count and the pointers BuildRow hands to
    // the rows both come from m_cacheCfgs.
    PassKeepCopies(mgr.GetYueKaLvCfgList(), m_cacheCfgs);
    int focus = -1;
    if (focusFirstCanGet) {
        // GetFirstCanGet returns -1 when nothing can be claimed; the list then goes to the
        // player's own level. Rows count from 0 and levels from 1, so level 4 means row 3, and
        // level 0 is held at row 0.
        focus = mgr.GetFirstCanGet();
        if (focus == -1) focus = std::max(0, lv - 1);
    }
    m_list.Refresh(static_cast<int>(m_cacheCfgs.size()), [this](int index) { return BuildRow(index); }, focus);
    if (m_btnGainBox) WidgetUtil::SetActive(m_btnGainBox->sceneObject(), mgr.GetYueKaLvMaxBoxCnt() != 0);
    RefreshGetAllBtn();
}

Engine::LoopListViewItem* TiLiTongXingZhengPage::BuildRow(int index) {
    // The list calls this by index, so an index outside the current copies yields no row instead
    // of reading past the vector.
    if (index < 0 || index >= static_cast<int>(m_cacheCfgs.size())) return nullptr;
    TongXingZhengLevelItem* row = m_list.Make(m_itemLevelTemp.get(), index);
    if (row == nullptr) return nullptr;
    row->SetData(m_cacheCfgs[static_cast<size_t>(index)].get(), m_scrollReward.get(), false);
    return row->LoopItem();
}

void TiLiTongXingZhengPage::RefreshTime() {
    // The unsigned end time is widened to a signed type before subtracting, so an end that has
    // passed gives a negative number and not a huge one. An end of 1000 at server time 1010 gives
    // -10, which is shown as 0.
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(TongXingZhengDataMgr::Instance().GetEndTime()) - TimeUtil::GetServerSeconds());
    ShopUi::SetText(m_textTimeLeft.get(), TextConfigMgr::Instance().GetText(
                                              kTextTimeLeft, TimeUtil::GetFormatTime(static_cast<double>(left), FormatTimeType::DayHourMinSecType, " : ")));
}

void TiLiTongXingZhengPage::RefreshGetAllBtn() {
    const TongXingZhengDataMgr& mgr = TongXingZhengDataMgr::Instance();
    PassGetAllLook(m_btnGetAll.get(), ComponentOf<Engine::Image>(m_btnGetAll), m_goCanGet.get(), m_goCantGet.get(), mgr.HaveAward(), mgr.HaveBuyYueKa());
}

void TiLiTongXingZhengPage::RefreshBuyYueKaBtn() {
    // The button needs both the config switch at 1 and a month card not yet bought. ShowBuyYueKaUI
    // tests the same switch.
    const bool show = ParamConfigMgr::Instance().GetIntParam(kParamOpenYueKaBuy) == 1 && !TongXingZhengDataMgr::Instance().HaveBuyYueKa();
    if (m_btnYueKa) WidgetUtil::SetActive(m_btnYueKa->sceneObject(), show);
}

void TiLiTongXingZhengPage::CalMaxShowNum() {
    auto* view = m_scrollReward ? dynamic_cast<Engine::RectTransform*>(m_scrollReward->transform()) : nullptr;
    auto* row = m_itemLevelTemp ? dynamic_cast<Engine::RectTransform*>(m_itemLevelTemp->transform()) : nullptr;
    // Rounds up so that a partly visible row counts: a view 1000 wide with rows 300 wide gives 4.
    // The width test prevents a division by zero; if it fails, m_maxShowNum keeps its earlier
    // value.
    if (view && row && row->sizeDelta().x > 0) m_maxShowNum = static_cast<int>(std::ceil(view->sizeDelta().x / row->sizeDelta().x));
}

// Previews a later level's super reward next to the list. The level at the view's right edge is
// passed to GetRecommendLevelCfg, which picks the config to show.
void TiLiTongXingZhengPage::RefreshRecommend() {
    Engine::SceneObject* node = m_tfRecommendNode ? m_tfRecommendNode->sceneObject() : nullptr;
    // Hidden while no rows are copied, as on the first call from OnCreate. This also protects the
    // element access below, which needs at least one row.
    if (m_cacheCfgs.empty()) return WidgetUtil::SetActive(node, false);
    const int index = PassRightEdgeIndex(m_list.View(), static_cast<int>(m_cacheCfgs.size()), m_maxShowNum);
    WidgetUtil::SetActive(node, true);
    const net::CSYueKaConfigEntry* cfg =
        TongXingZhengDataMgr::Instance().GetRecommendLevelCfg(static_cast<int32_t>(m_cacheCfgs[static_cast<size_t>(index)]->YueKaLevel));
    if (cfg == nullptr) return WidgetUtil::SetActive(node, false);
    const net::CSBootyAwardList& super = cfg->SuperBootyList.BootyList;
    bool showable = false;
    // AwardItemCnt comes from the message, so it is capped by the real array size. One displayable
    // item is enough to end the search; with none, the item is not given new data.
    for (int i = 0; i < std::min<int>(super.AwardItemCnt, static_cast<int>(super.AwardItem.size())) && !showable; ++i)
        showable = BootyHelper::GetBaseShowData(super.AwardItem[static_cast<size_t>(i)]) != nullptr;
    if (showable && m_RecommendItem) m_RecommendItem->SetData(cfg, nullptr, true);
    // Shown only while at least three rows lie beyond the view's right edge.
    if (index >= static_cast<int>(m_cacheCfgs.size()) - 3) WidgetUtil::SetActive(node, false);
}

void TiLiTongXingZhengPage::OnClickGainBox() {
    const TongXingZhengDataMgr& mgr = TongXingZhengDataMgr::Instance();
    // The purchase test comes first, so a player without the card is led to the buy dialog whether
    // or not a box is waiting.
    if (!mgr.HaveBuyYueKa()) return OpenBuyDialog(static_cast<int32_t>(TongXingZhengPageType::TiLiTongXingZhengPage), 0, true);
    // RefreshUI hides the button at a count of 0, so this covers a count that changed without a
    // redraw.
    if (mgr.GetYueKaLvMaxBoxCnt() == 0) return ShopUi::ShowTipText(kTextNoBox);
    TongXingZhengNetMgr::Instance().ReqGetAward(mgr.GetSelfYueKaLv(), YueKaAward::kLevelMaxBox);
}

// ---- the window

void TongXingZhengMainUI::ScriptGenerator() {
    const std::string tabs = "m_rectContent/TopContent/m_scrollTab/m_rectTabViewpoint/m_rectTabContent";
    m_rectTabContent = FindChild(tabs);
    m_itemTab = TiLiObject(*this, tabs + "/m_itemTab");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContent/TopContent/Title/m_btnClose");
    m_tfActivityNodeContent = FindChild("m_rectContent/m_tfActivityNodeContent");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void TongXingZhengMainUI::RegisterEvent() { AddUIEvent(IYueKaLogic_Event::OnZhanLingDataChange(), this, &TongXingZhengMainUI::OnZhanLingDataChange); }

void TongXingZhengMainUI::OnCreate() {
    WidgetUtil::SetActive(m_itemTab.get(), false);
    // Has to exist before the loop below, as CreateTabByType adds its pages and tabs to it.
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_rectTabContent.get(), m_tfActivityNodeContent.get(), this);
    // Covers the page types between None and Max. A new page type needs this bound raised as well,
    // or it gets no tab.
    for (int32_t type = 1; type <= 6; ++type) CreateTabByType(type);
    // Moves only the tab's place on screen; m_curShowTypes keeps numeric order. With types 1, 3
    // and 5 open, the strip reads 1, 5, 3 and page 1 is still opened first.
    if (SwitchTabItem* tili = m_switchPageMgr->GetTabById(static_cast<int>(TongXingZhengPageType::TiLiTongXingZhengPage)))
        if (tili->transform()) tili->transform()->SetAsLastSibling();
    if (!m_curShowTypes.empty()) {
        int32_t first = m_curShowTypes.front();
        // A page asked for through SwitchPage before the tabs existed wins over the first one. If
        // it has no tab, the first page opens and the request stays stored.
        if (m_targetPageType != 0 && m_switchPageMgr->GetTabById(m_targetPageType) != nullptr) {
            first = m_targetPageType;
            m_targetPageType = 0;
        }
        m_switchPageMgr->SwichPage(first);
    }
    CommonWidgetHooks::PlayUISound(kSoundHuoDong);
}

bool TongXingZhengMainUI::CheckPageOpen(int32_t funcType, int32_t activityType) {
    // The month card has no level-pass record, so it skips the prize and activity tests and relies
    // on its own open state.
    if (funcType == PassFunc::kYueKa) return TiLiFuncOpen(funcType) && TongXingZhengDataMgr::Instance().IsYueKaOpen();
    return PassHasPrize(activityType) && TiLiFuncOpen(funcType) && ActivityDataMgr::Instance().IsActivtyOpen(activityType);
}

bool TongXingZhengMainUI::PassHasPrize(int32_t activityType) {
    // Passing false keeps this query from creating an empty record. A pass without a record counts
    // as having prizes, so its tab is not dropped just because no data is held for it here.
    ZhanLingData* pass = TongXingZhengDataMgr::Instance().GetZhanLingData(activityType, false);
    return pass == nullptr || pass->IsAnyStageHasPrize();
}

void TongXingZhengMainUI::CreateTabByType(int32_t pageType) {
    const auto page = static_cast<TongXingZhengPageType>(pageType);
    const int32_t func = TongXingZhengTypeHelper::GetFuncType(page);
    const int32_t act = TongXingZhengTypeHelper::GetActivityType(page);
    // Function type 0 and activity type kMax are treated as a page with no mapping, which gets no
    // tab.
    if (func == 0 || act == PassAct::kMax || !CheckPageOpen(func, act)) return;
    const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(func));
    if (cfg == nullptr) return;
    // The order decides the page class: the month card first, then passes known to the time-pass
    // manager, and the level-pass page for the rest.
    if (page == TongXingZhengPageType::TiLiTongXingZhengPage)
        m_switchPageMgr->BindChildPage<TiLiTongXingZhengPage>(pageType, cfg->FuncName);
    else if (ZhanLingTimeTypeDataMgr::Instance().IsTimeZhanLingType(page))
        m_switchPageMgr->BindChildPage<TongXingZhenTimePage>(pageType, cfg->FuncName);
    else
        m_switchPageMgr->BindChildPage<TongXingZhenNewPage>(pageType, cfg->FuncName);
    m_switchPageMgr->CreateSingleTab<TongXingZhengTabItem>(pageType, m_itemTab.get(), false);
    m_switchPageMgr->SetTabIcon(pageType, cfg->FuncIcon + "_light", cfg->FuncIcon + "_an");
    // The tab's dot is tied to the child node keyed by its activity type, one step below the
    // shared root.
    if (std::shared_ptr<RedNoteItem> root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedZhanLing))
        m_switchPageMgr->SetTabNofityType(pageType, root->GetDynamicChild(static_cast<uint64_t>(act), "RedNoteDynamicItem"));
    // Recorded only once the tab exists, so OnCreate can open the first entry without checking it.
    m_curShowTypes.push_back(pageType);
}

void TongXingZhengMainUI::SwitchPage(int32_t type) {
    // Stored before the test so that a call made before OnCreate is not lost; OnCreate picks it
    // up. It is cleared as soon as the switch happens.
    m_targetPageType = type;
    if (m_switchPageMgr && m_switchPageMgr->GetTabById(type) != nullptr) {
        m_switchPageMgr->SwichPage(type);
        m_targetPageType = 0;
    }
}

// Leaves the current page once its level pass has no prizes left. The month card and time passes
// are exempt, and other tabs are not examined.
void TongXingZhengMainUI::OnZhanLingDataChange() {
    if (!m_switchPageMgr) return;
    const int32_t cur = m_switchPageMgr->GetCurShowType();
    const auto page = static_cast<TongXingZhengPageType>(cur);
    if (page == TongXingZhengPageType::TiLiTongXingZhengPage || ZhanLingTimeTypeDataMgr::Instance().IsTimeZhanLingType(page)) return;
    if (PassHasPrize(TongXingZhengTypeHelper::GetActivityType(page))) return;
    // The tab is only hidden, not removed, and its type stays in m_curShowTypes.
    if (SwitchTabItem* tab = m_switchPageMgr->GetTabById(cur)) WidgetUtil::SetActive(tab->gameObject(), false);
    SwitchPage(GetCanSelectTab());
}

// Tries the types below the month card, which are 1 and 2, and otherwise returns the month card's
// 3. Types 4 to 6 are never chosen. Whether the tab exists is left to SwitchPage, which stays on
// the current page if it does not.
int32_t TongXingZhengMainUI::GetCanSelectTab() {
    for (int32_t type = 1; type < static_cast<int32_t>(TongXingZhengPageType::TiLiTongXingZhengPage); ++type) {
        const auto page = static_cast<TongXingZhengPageType>(type);
        if (ZhanLingTimeTypeDataMgr::Instance().IsTimeZhanLingType(page)) return type;
        const int32_t act = TongXingZhengTypeHelper::GetActivityType(page);
        if (act != PassAct::kMax && PassHasPrize(act)) return type;
    }
    return static_cast<int32_t>(TongXingZhengPageType::TiLiTongXingZhengPage);
}

// ---- controllers

void TongXingZhengUIController::RegUIMessage() {
    // The listeners are static functions, so no window or controller object has to stay alive for
    // them.
    GameEvent::AddListener(IYueKaUI_Event::ShowYueKaMainUI(), &TongXingZhengUIController::ShowYueKaMainUI);
    GameEvent::AddListener(IYueKaUI_Event::ShowBuyYueKaUI(), &TongXingZhengUIController::ShowBuyYueKaUI);
    GameEvent::AddListener(IYueKaUI_Event::ShowYueKaExtraBoxUI(), &TongXingZhengUIController::ShowYueKaExtraBoxUI);
}

void TongXingZhengUIController::ShowYueKaMainUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowFullWindowAsync<TongXingZhengMainUI>();
}

void TongXingZhengUIController::ShowBuyYueKaUI() {
    // With the config switch at anything but 1 the request is dropped without a message.
    if (ParamConfigMgr::Instance().GetIntParam(TiLiTongXingZhengPage::kParamOpenYueKaBuy) != 1) return;
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<BuyTongXingZhengUI>();
}

void TongXingZhengUIController::ShowYueKaExtraBoxUI() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<TongXingZhengBoxUI>();
}

void ZhanLingUIController::RegUIMessage() {
    GameEvent::AddListener(IYueKaLogic_Event::OnOpenZhanLingDialog(), &OpenZhanLingDialog);
}

// Finds which kind of pass owns the activity type and opens its buy dialog without the buy button.
// Time passes are asked first, then the month card, then the level passes.
void ZhanLingUIController::ShowDialogUI(int32_t activityType) {
    const int32_t uiType = static_cast<int32_t>(TongXingZhengTypeHelper::GetUITypeByActivity(activityType));
    if (ZhanLingTimeTypeDataMgr::Instance().GetZhanLingData(activityType, false) != nullptr) return OpenBuyDialog(uiType, 0, false);
    if (activityType == PassAct::kYueKa) return OpenBuyDialog(static_cast<int32_t>(TongXingZhengPageType::TiLiTongXingZhengPage), 0, false);
    // Only a level pass hands over a real stage, the one it is currently in. The lookup does not
    // create a record, so an unknown type falls through to the close event.
    if (ZhanLingData* pass = TongXingZhengDataMgr::Instance().GetZhanLingData(activityType, false)) return OpenBuyDialog(uiType, pass->CurStage(), false);
    // Nothing opens: the popup queue must not wait for a close that never comes.
    if (auto* e = GameEvent::Get<IYueKaLogic>()) e->OnZhanLingDialogClose();
}

}  // namespace KyvGame
