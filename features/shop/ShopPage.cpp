/*
 * Runs the shop window: it binds the pages whose gates are open, builds the tabs, then keeps the
 * current page, its bubble and the red dots in step. A jump leaves a page type and a group type in
 * the switcher's shared data, and the recharge page takes them when it is shown. That page draws
 * its packs from ShopDataMgr; without a goods table it asks the server and waits for a data event
 * to redraw. The switcher exists only if both the tab node and the page node were found, so later
 * code tests it before use.
 */
#include "features/shop/ShopPage.h"

#include <algorithm>
#include <string>

#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Shop.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/QuickBuyUI.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopGroups.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopMainSalePage.h"
#include "features/shop/ShopScorePages.h"
#include "features/shop/ShopUtil.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

// The pointer form of any_cast gives null for an empty value or another type, so both read as 0
// instead of throwing. The type must be exactly int32_t, hence the int32_t{0} written back in
// OnPageShowed.
int32_t ShareInt(const std::any& value) {
    if (const int32_t* v = std::any_cast<int32_t>(&value)) return *v;
    return 0;
}

}  // namespace

// ---- recharge page

void ShopRechargeSubPage::ScriptGenerator() {
    m_rectGroupRoot = FindChild("m_rectGroupRoot");
    m_scrollRect = OwnComponent<Engine::ScrollRect>();
}

// OnShopDataChange drops the target group after redrawing, since the wait for data is over; the
// charge handler redraws but leaves the target alone. Power and currency changes re-sort without
// refilling the packs.
void ShopRechargeSubPage::RegisterEvent() {
    AddUIEvent(IShopLogicEvent_Event::OnShopDataChange(), [this] {
        RefreshDiamond();
        RefreshSort();
        m_targetGroupType = 0;
    });
    AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange(), [this] {
        RefreshDiamond();
        RefreshSort();
    });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerPowerChange(), [this](int32_t, int32_t) { RefreshSort(); });
    AddUIEvent(IShopLogicEvent_Event::OnNotifyShopCurrency(), this, &ShopRechargeSubPage::RefreshSort);
}

void ShopRechargeSubPage::OnCreate() {
    // The callback holds a raw this, so it also carries a weak token and does nothing once the
    // page is gone. The loop ticks once a second until OnDestroy resets it.
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    m_gameTimer = ScopedGameTimer(timers, timers.CreateLoopTimer("ShopMainSaleSubPage", 1.0f, [this, alive] {
        if (!alive.expired()) OnTimer();
    }));
}

void ShopRechargeSubPage::OnDestroy() {
    m_gameTimer.Reset();
    m_onceGameTimer.Reset();
}

void ShopRechargeSubPage::OnTimer() {
    for (auto& [type, groups] : m_dicAllGroup)
        for (ShopGroupItemBase* g : groups) g->OnTimer();
}

void ShopRechargeSubPage::OnPageShowed(int, int) {
    // A jump onto this page hands a group type, once.
    const int32_t jumpPage = ShareInt(ShareData1());
    const int32_t jumpGroup = ShareInt(ShareData2());
    // The values are taken only when the jump names this page and a group other than 0, then
    // zeroed so the next showing does not repeat it. Page 6 with group 3 sets the target to 3;
    // page 6 with group 0 changes nothing and stays in the shared data.
    if (jumpPage == static_cast<int32_t>(ShopSubPageType::Recharge) && jumpGroup != 0) {
        m_targetGroupType = jumpGroup;
        SetShareData1(int32_t{0});
        SetShareData2(int32_t{0});
    }
    if (!ShopDataMgr::Instance().CheckGoodsData()) {
        MakeDataDirty();
    } else {
        RefreshDiamond();
        RefreshSort();
        m_targetGroupType = 0;
    }
    // The shop's red dots compare the target gifts against this mark.
    ShopSaveData& save = ClientSaveData::Instance().GetSaveData<ShopSaveData>();
    // Without the hook the mark is 0. It is saved before the event goes out, so a listener that
    // reads the mark finds the new value.
    save.MaxClickTime = ShopHooks::GetMaxReachTime ? ShopHooks::GetMaxReachTime() : 0;
    save.Save();
    if (auto* shop = GameEvent::Get<IShopLogicEvent>()) shop->OnMainSalePageClickTimeChange();
}

// A pending timer means a request is already on its way, so repeated calls before it fires send
// one. The callback empties the handle before asking, which lets a later call ask again if no
// table has come.
void ShopRechargeSubPage::MakeDataDirty() {
    // The goods table first: asked once, on the next frame; its answer refreshes the page.
    if (!m_onceGameTimer.IsNull()) return;
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    m_onceGameTimer = ScopedGameTimer(timers, timers.CreateOnceFrameTimer("ShopMainPageOnce.", [this, alive] {
        if (alive.expired()) return;
        // The timer has fired: forget it without destroying it from inside its own action.
        m_onceGameTimer = ScopedGameTimer();
        ShopDataMgr::Instance().ReqUpdateGoodsInfoFromSrv();
    }));
}

// Uses find, not operator[], so asking never adds an empty list. The unchecked cast holds because
// RefreshDiamond puts no other type under kGroupDiamond.
ShopGroupDiamondUI* ShopRechargeSubPage::Group() const {
    auto it = m_dicAllGroup.find(kGroupDiamond);
    return it == m_dicAllGroup.end() || it->second.empty() ? nullptr : static_cast<ShopGroupDiamondUI*>(it->second.front());
}

const std::vector<ShopDiamondItemGroupWidget*>& ShopRechargeSubPage::Rows() const {
    static const std::vector<ShopDiamondItemGroupWidget*> kNone;
    const ShopGroupDiamondUI* group = Group();
    return group ? group->Rows() : kNone;
}

// Creates the group at the first non-empty pack list and refills the same widget afterwards. An
// empty list hides the group without destroying it, so a later catalogue can show it again. If
// creation fails, Group() returns null and the refresh ends.
void ShopRechargeSubPage::RefreshDiamond() {
    const std::vector<DiamondGoodsData*> packs = ShopDataMgr::Instance().GetCurDiamondGoodsDatas();
    std::vector<ShopGroupItemBase*>& groups = GetGroupListSafely(kGroupDiamond);
    if (packs.empty()) {
        for (ShopGroupItemBase* g : groups) g->Show(false);
        return;
    }
    if (groups.empty()) {
        if (auto* g = CreateWidgetByType<ShopGroupDiamondUI>(m_rectGroupRoot.get(), true)) groups.push_back(g);
    }
    ShopGroupDiamondUI* group = Group();
    if (group == nullptr) return;
    group->Show(true);
    group->UpdateUI(packs);
}

void ShopRechargeSubPage::RefreshSort() { SortShopGroups(m_dicAllGroup, {kGroupDiamond}, m_rectGroupRoot.get()); }

void ShopRechargeSubPage::CenterOn(int32_t groupType) {
    if (groupType != 0) m_targetGroupType = groupType;
    if (!ShopDataMgr::Instance().CheckGoodsData()) {
        MakeDataDirty();
        return;
    }
    RefreshDiamond();
    RefreshSort();
    m_targetGroupType = 0;
}

Engine::RectTransform* ShopRechargeSubPage::RectOf(Engine::Transform* t) {
    if (t == nullptr) return nullptr;
    // The slot fills the upper 32 bits and the generation the lower: slot 3, generation 2 gives
    // 0x0000000300000002. A slot used again under a new generation gets its own entry.
    const uint64_t key = (static_cast<uint64_t>(t->handleSlot()) << 32) | t->handleGeneration();
    Engine::Ref<Engine::RectTransform>& cached = m_rectCache[key];
    if (cached == nullptr) cached = Engine::RectTransform::Of(t);
    return cached.get();
}

void ShopRechargeSubPage::JustCenterOnChild(int32_t groupType) {
    if (groupType == 0) return;
    auto it = m_dicAllGroup.find(groupType);
    if (it == m_dicAllGroup.end() || it->second.empty() || it->second.front() == nullptr) return;
    Engine::Transform* group = it->second.front()->transform();
    Engine::RectTransform* root = RectOf(m_rectGroupRoot.get());
    if (group == nullptr || root == nullptr || group->parent() != root) return;
    // The offset is the summed height of the siblings before the group: blocks of 120 and 80 give
    // 200. If the content is 150 taller than the view, 200 is cut to 150; if it is no taller than
    // the view, nothing is cut.
    float y = 0;
    for (int i = 0; i < group->GetSiblingIndex(); ++i)
        if (Engine::RectTransform* child = RectOf(root->GetChild(i))) y += child->rect().height;
    Engine::RectTransform* view = m_scrollRect ? m_scrollRect->viewRect() : nullptr;
    const float limit = root->rect().height - (view ? view->rect().height : 0.0f);
    if (limit > 0 && y > limit) y = limit;
    m_tempV2 = Engine::Vector2(root->sizeDelta().x, y);
    root->SetAnchoredPosition(m_tempV2);
    if (m_scrollRect) m_scrollRect->StopMovement();
}

// ---- window

void ShopPage::ScriptGenerator() {
    m_goRightDown = ShopUi::ObjectOf(FindChild("m_goRightDown"));
    m_goQiPao = ShopUi::ObjectOf(FindChild("m_goRightDown/m_goQiPao"));
    m_textShopDesc = FindChildComponent<Engine::Text>("m_goRightDown/m_goQiPao/m_textShopDesc");
    m_tfRoot = FindChild("m_tfRoot");
    m_tfSubPageNode = FindChild("m_tfRoot/m_tfSubPageNode");
    m_tfTabNode = FindChild("m_tfRoot/m_tfTabNode");
    m_itemTabTemp = ShopUi::ObjectOf(FindChild("m_tfRoot/m_tfTabNode/m_itemTabTemp"));
    m_btnClose = FindChildComponent<Engine::Button>("TopLeft/m_btnClose");
}

// The order matters: the bound pages decide the starting page, the tabs are created with that
// page's id, and the icons are set on tabs that must already exist.
void ShopPage::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
    if (!m_tfTabNode || !m_tfSubPageNode) return;
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfTabNode.get(), m_tfSubPageNode.get(), this);
    m_switchPageMgr->AddSwitchAction([this](int oldId, int newId) { OnSwitchAction(oldId, newId); });
    m_switchPageMgr->BindChildPage<ShopRechargeSubPage>(static_cast<int>(ShopSubPageType::Recharge), kTextRechargeTab);
    m_openPageType.push_back(ShopSubPageType::Recharge);
    RefreshOtherTabs();
    // On a wider window the bubble moves left, at most 80 units.
    if (auto* root = dynamic_cast<Engine::RectTransform*>(transform()); root != nullptr && m_goRightDown) {
        if (auto* corner = dynamic_cast<Engine::RectTransform*>(m_goRightDown->transform())) {
            // At width 1374 the bubble moves 40; at 1500 it moves 80, not 166.
            const float shift = std::min(root->rect().width - kDesignWidth, 80.0f);
            Engine::Vector2 at = corner->anchoredPosition();
            at.x -= shift;
            corner->SetAnchoredPosition(at);
        }
    }
    const bool hasShop = std::find(m_openPageType.begin(), m_openPageType.end(), ShopSubPageType::Shop) != m_openPageType.end();
    m_curPageType = hasShop ? ShopSubPageType::Shop : ShopSubPageType::Recharge;
    if (m_itemTabTemp) m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(m_curPageType), m_itemTabTemp.get(), true, true);
    m_switchPageMgr->SortTabs();
    for (ShopSubPageType type : m_openPageType) {
        const auto [selected, notSelected] = TabIcons(type);
        if (selected != nullptr) m_switchPageMgr->SetTabIcon(static_cast<int>(type), selected, notSelected);
    }
    // OnSwitchAction ignores an id equal to m_curPageType, so the starting page needs this direct
    // call.
    OnSwitchCurPageType();
    RefreshRed();
    if (ShopHooks::PlayUISound) ShopHooks::PlayUISound(kSoundShop);
}

void ShopPage::RegisterEvent() {
    AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange(), this, &ShopPage::RefreshRed);
    AddUIEvent(IShopLogicEvent_Event::OnMainSalePageClickTimeChange(), this, &ShopPage::RefreshRed);
    AddUIEvent(IShopLogicEvent_Event::OnClickTargetGiftPage(), this, &ShopPage::RefreshRed);
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &ShopPage::RefreshRed);
    AddUIEvent(IWelfareUI_Event::TargetGiftDataChange(), this, &ShopPage::RefreshRed);
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [this](const std::shared_ptr<FuncOpenTypeList>& list) {
        // The opening of another gate alone is ignored. Once past this check, RefreshOtherTabs
        // tests all its gates afresh, so an event naming the exchange shop can also bind, say, the
        // score page.
        if (!list || !(list->ContainsKey(kGateDailyShop) || list->ContainsKey(kGateExchangeShop))) return;
        RefreshOtherTabs();
        RefreshRed();
    });
}

// In the sc_icon pairs the selected icon has the even number; DrawCardScore is the other way
// round, with 01 selected. The null pair tells BindMemberProperty to set no icon.
std::pair<const char*, const char*> ShopPage::TabIcons(ShopSubPageType type) {
    switch (type) {
        case ShopSubPageType::Shop: return {"sc_icon_tubiao2", "sc_icon_tubiao1"};
        case ShopSubPageType::Score: return {"sc_icon_tubiao8", "sc_icon_tubiao7"};
        case ShopSubPageType::BossScore: return {"sc_icon_tubiao6", "sc_icon_tubiao5"};
        case ShopSubPageType::Skin: return {"sc_icon_tubiao10", "sc_icon_tubiao9"};
        case ShopSubPageType::DrawCardScore: return {"dhsd_img_01", "dhsd_img_02"};
        case ShopSubPageType::Recharge: return {"sc_icon_tubiao4", "sc_icon_tubiao3"};
        case ShopSubPageType::None: break;
    }
    return {nullptr, nullptr};
}

// Runs at start-up and again when a gate opens. It only adds: a page stays listed after its gate
// closes, and the add helper keeps repeats out. Tabs are made in BindMemberProperty, so a page
// bound later has none and is reached through OnJumpMainShop or OpenTab.
void ShopPage::RefreshOtherTabs() {
    // The pages behind their gates; the skin page comes from the owner of the skin cards.
    if (!m_switchPageMgr) return;
    auto open = [](int32_t gate) { return ShopFuncOpen(gate); };
    auto add = [this](ShopSubPageType type) {
        if (std::find(m_openPageType.begin(), m_openPageType.end(), type) == m_openPageType.end()) m_openPageType.push_back(type);
    };
    if (open(kGateDailyShop)) {
        m_switchPageMgr->BindChildPage<ShopMainSaleSubPage>(static_cast<int>(ShopSubPageType::Shop), kTextShopTab);
        add(ShopSubPageType::Shop);
    }
    if (open(kGateHeroDecompose)) {
        m_switchPageMgr->BindChildPage<ShopScoreExchangeSubPage>(static_cast<int>(ShopSubPageType::Score), kTextScoreTab);
        add(ShopSubPageType::Score);
    }
    if (open(kGateWorldBoss)) {
        m_switchPageMgr->BindChildPage<ShopBossScoreExchangeSubPage>(static_cast<int>(ShopSubPageType::BossScore), kTextBossScoreTab);
        add(ShopSubPageType::BossScore);
    }
    if (open(kGateFashionShop) && ShopHooks::BindSkinShopPage) {
        ShopHooks::BindSkinShopPage(*m_switchPageMgr, static_cast<int>(ShopSubPageType::Skin), kTextSkinTab);
        add(ShopSubPageType::Skin);
    }
    if (open(kGateDrawCardScore)) {
        m_switchPageMgr->BindChildPage<ShopDrawCardScoreExchangeSubPage>(static_cast<int>(ShopSubPageType::DrawCardScore),
                                                                         kTextDrawCardScoreTab);
        add(ShopSubPageType::DrawCardScore);
    }
}

void ShopPage::OnSwitchAction(int, int newId) {
    // Ends the circle: OnSwitchCurPageType calls SwichPage itself, and a switch reported back for
    // the page already current stops here.
    if (newId == static_cast<int>(m_curPageType)) return;
    m_curPageType = static_cast<ShopSubPageType>(newId);
    OnSwitchCurPageType();
}

void ShopPage::OnSwitchCurPageType() {
    if (m_switchPageMgr) m_switchPageMgr->SwichPage(static_cast<int>(m_curPageType));
    const ResDef::ShopTypeConfig* cfg = ShopConfigMgr::Instance().GetShopTypeConfig(static_cast<int32_t>(m_curPageType));
    const bool bubble = cfg != nullptr && !std::string(cfg->ShopDesc).empty();
    WidgetUtil::SetActive(m_goQiPao.get(), bubble);
    if (bubble && m_textShopDesc) m_textShopDesc->SetText(cfg->ShopDesc);
}

void ShopPage::OnJumpMainShop(ShopSubPageType pageType, int32_t shopGroupType) {
    if (pageType == ShopSubPageType::None ||
        std::find(m_openPageType.begin(), m_openPageType.end(), pageType) == m_openPageType.end())
        return;
    // The shared values go in before the switch because the page reads them as it is shown. A
    // negative group means no target: -5 is stored as 0.
    if (m_switchPageMgr) {
        m_switchPageMgr->SetShareParam(0, static_cast<int32_t>(pageType));
        m_switchPageMgr->SetShareParam(1, std::max(shopGroupType, 0));
    }
    m_curPageType = pageType;
    OnSwitchCurPageType();
}

// Leaves m_curPageType alone; it changes when the switcher reports the switch to OnSwitchAction.
// An id with no bound page is ignored.
void ShopPage::OpenTab(int32_t tabType) {
    if (m_switchPageMgr && m_switchPageMgr->ContainsChildPage(tabType)) m_switchPageMgr->SwichPage(tabType);
}

void ShopPage::RefreshRed() {
    // The shop window never shows a tab red dot.
    if (!m_switchPageMgr) return;
    m_switchPageMgr->SetTabRedNode(static_cast<int>(ShopSubPageType::Recharge), false);
    m_switchPageMgr->SetTabRedNode(static_cast<int>(ShopSubPageType::Shop), false);
    if (m_switchPageMgr->ContainsChildPage(static_cast<int>(ShopSubPageType::Score)))
        m_switchPageMgr->SetTabRedNode(static_cast<int>(ShopSubPageType::Score), false);
}

}  // namespace KyvGame
