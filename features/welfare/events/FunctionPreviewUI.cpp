/*
 * Shows the announced functions as a list of items, each with its reward and its state. The window
 * fetches the preview rows once on creation, then sorts them and hands them to the items in
 * RefreshInfo, which runs again on every change of the function-open data. An item holds no state
 * of its own beyond its row: Init derives the received, open and built states anew each time. A
 * click only sends the request, and the display changes with the next refresh.
 */
#include "features/welfare/events/FunctionPreviewUI.h"

#include <algorithm>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/FuncOpenCfgMgr.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/RedNoteMgr.h"
#include "features/guide/FuncOpenMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/FashionRankGuide.h"
#include "protocol/schema/catalogue.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

using net::netMacros;

namespace {

// An unset hook counts as open, so previews then show no function as locked.
bool PreviewFuncOpen(uint32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(static_cast<int32_t>(func), false); }

}  // namespace

// A missing entry and an entry with award time 0 both mean not taken. The sort and the items share
// this test, so order and display agree.
bool FunctionPreviewUI::IsReceived(const ResDef::FuncOpenConfig& cfg) {
    const net::CSFuncOpenEntry* entry = FuncOpenMgr::Instance().GetFuncOpenData(cfg.FuncID);
    return entry != nullptr && entry->AwardTime != 0;
}

// ---- item

void FunctionPreviewItem::ScriptGenerator() {
    m_imgFunction = FindChildComponent<Engine::Image>("m_imgFunction");
    m_textFunction = FindChildComponent<Engine::Text>("m_textFunction");
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_goAward = ShopUi::ObjectOf(FindChild("m_goAward"));
    m_tfAwardNode = FindChild("m_goAward/m_tfAwardNode");
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_tfRedPoint = FindChild("m_btnGet/m_tfRedPoint");
    m_goReceived = ShopUi::ObjectOf(FindChild("m_goReceived"));
    m_textOpenTip = FindChildComponent<Engine::Text>("m_textOpenTip");
    m_goDeveloping = ShopUi::ObjectOf(FindChild("m_goDeveloping"));
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
}

void FunctionPreviewItem::OnCreate() {
    // The null test keeps a second icon from being made. Without a red-point node the icon stays
    // null, which Init allows for.
    if (m_redIcon == nullptr && m_tfRedPoint) m_redIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedPoint.get());
}

// Runs again on the same item at each refresh, possibly with another row, so everything shown has
// to be set here in both directions. A null row leaves the item as it was.
void FunctionPreviewItem::Init(const ResDef::FuncOpenConfig* cfg) {
    if (cfg == nullptr) return;
    m_funcOpenCfg = cfg;
    ShopUi::SetText(m_textTitle.get(), cfg->YugaoDesc);
    ShopUi::SetSprite(m_imgFunction.get(), cfg->FuncOpenIcon);
    ShopUi::SetText(m_textFunction.get(), cfg->FuncName);
    // Binds to the child note keyed by this row's FuncID, so an item that gets another row in a
    // refresh follows that row's note instead.
    if (m_redIcon)
        m_redIcon->Bind(RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::FunctionPreview)->GetDynamicChild(cfg->FuncID, "RedNoteDynamicItem"),
                        RedNoteType::All);
    // Stays empty when the booty id is not found; the icon count is then set to 0, so rewards of a
    // previous row do not remain.
    std::vector<const ResDef::BootyConfig*> rows;
    if (auto found = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<int32_t>(cfg->YugaoBootyID))) rows = *found;
    AdjustIconNum<RewardItem>(&m_rewardItems, static_cast<int>(rows.size()), m_tfAwardNode.get(), nullptr);
    for (size_t i = 0; i < rows.size() && i < m_rewardItems.size(); ++i)
        if (RewardItem* item = m_rewardItems[i]) {
            item->InitItem(rows[i], true, true);
            if (Engine::Transform* t = item->transform()) t->SetLocalScale({0.6f, 0.6f, 0.6f});
        }
    // For a built function, the button needs it open and not taken, the received mark needs it
    // taken, and the tip needs it closed. Taken and closed together show both mark and tip. An
    // unbuilt function shows only the developing mark of these and hides the award.
    const bool received = FunctionPreviewUI::IsReceived(*cfg);
    const bool open = PreviewFuncOpen(cfg->FuncID);
    const bool built = cfg->IsBuild != 0;
    WidgetUtil::SetActive(m_btnGet.get(), !received && open && built);
    WidgetUtil::SetActive(m_goReceived.get(), received && built);
    ShopUi::SetText(m_textOpenTip.get(), cfg->NotOpenTipsDesc);
    WidgetUtil::SetActive(m_textOpenTip.get(), built && !open);
    WidgetUtil::SetActive(m_goDeveloping.get(), !built);
    WidgetUtil::SetActive(m_goAward.get(), built);
    // Has to come after the sprite set from FuncOpenIcon above, as it replaces that picture.
    if (!built) ShopUi::SetSprite(m_imgFunction.get(), kDevelopingSprite);
}

void FunctionPreviewItem::OnClickGetBtn() {
    // The row is null until Init has run with a valid one, and a click then sends nothing.
    if (m_funcOpenCfg) WelfareNetMgr::Instance().FuncOpenBootyReq(static_cast<int32_t>(m_funcOpenCfg->FuncID));
}

// ---- window

void FunctionPreviewUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_tfItemNode = FindChild("m_tfItemNode");
    m_itemFunctionPreview = ShopUi::ObjectOf(FindChild("m_tfItemNode/m_itemFunctionPreview"));
    // This object is the template the items are made from in RefreshInfo, so it is hidden to keep
    // it from showing as an entry.
    WidgetUtil::SetActive(m_itemFunctionPreview.get(), false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void FunctionPreviewUI::RegisterEvent() {
    // The list of changed functions is ignored: any change can alter both order and states, so the
    // whole list is refreshed.
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [this](const std::shared_ptr<FuncOpenTypeList>&) { RefreshInfo(); });
}

void FunctionPreviewUI::OnCreate() {
    // The rows are fetched only here; later refreshes reorder this same list.
    m_funcOpenCfgList = FuncOpenCfgMgr::Instance().GetFuncOpenPrevivwCfgs();
    RefreshInfo();
}

// Rewards not yet taken first, then by preview order; stable over the table order.
void FunctionPreviewUI::RefreshInfo() {
    std::stable_sort(m_funcOpenCfgList.begin(), m_funcOpenCfgList.end(), [](const ResDef::FuncOpenConfig* a, const ResDef::FuncOpenConfig* b) {
        const bool ra = IsReceived(*a), rb = IsReceived(*b);
        // Differing states decide before the sort value is looked at. For A taken with sort 1, B
        // untaken with 3 and C untaken with 2, the order becomes C, B, A.
        if (ra != rb) return !ra;
        return a->YugaoSort < b->YugaoSort;
    });
    AdjustIconNum<FunctionPreviewItem>(&m_functionPreviewItems, static_cast<int>(m_funcOpenCfgList.size()), m_tfItemNode.get(),
                                       m_itemFunctionPreview.get());
    // Items are matched to rows by position, so after a reward is taken an item may show a
    // different function than before.
    for (size_t i = 0; i < m_funcOpenCfgList.size() && i < m_functionPreviewItems.size(); ++i)
        if (m_functionPreviewItems[i]) m_functionPreviewItems[i]->Init(m_funcOpenCfgList[i]);
}

}  // namespace KyvGame
