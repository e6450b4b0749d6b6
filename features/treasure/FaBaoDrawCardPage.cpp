/*
 * Runs the treasure draw tab and the window that lists the draw odds. ScriptGenerator looks up the
 * template children, BindMemberProperty attaches red dots and click handlers to them, and OnCreate
 * then calls Init, which takes the first open draw pool and fills in the costs, icons and tips.
 * The pool pointer stored there is what a later draw click sends on through FaBaoDraw::Request;
 * the page itself does not handle the result. The two toggles live in the client save data:
 * UpdateToggle reads them and the change handlers write them. Ad state is kept apart in
 * RefreshBoxInfo, so that an ad data event can refresh it alone.
 */
#include "features/treasure/FaBaoDrawCardPage.h"

#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Item.h"
#include "config/schema/Treasure.h"
#include "core/events/schema/LogicEvents.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/Layout.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/treasure/FaBaoDrawWindows.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/TreasureHooks.h"
#include "session/player/ActorHelper.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// The one pool type whose tip text gets the ensure count formatted into it; see SetMustGetTips.
constexpr uint8_t kPoolTypeUp = 5;

// Forces the layout now, after a text or sprite inside the block has changed its size, so that the
// block is not drawn once with the old arrangement.
void DrawPageRebuild(Engine::Transform* t) {
    if (Engine::RectTransform* r = Engine::RectTransform::Of(t)) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

// An item without a config row gives an empty icon name, so callers can pass the result straight
// on without a check.
std::string ItemIcon(uint32_t itemId) {
    const ItemConfigData* cfg = ItemConfigDataMgr::Instance().GetItemConfig(itemId);
    return cfg ? cfg->IconName() : std::string();
}

}  // namespace

// The helper lambdas all prefix root, so their paths are relative to m_rectContainer; only
// m_rectContainer itself and m_rectCurrency are looked up from the top. The paths have to match
// the template's hierarchy exactly. The rest of the page tests these references before using them,
// so a child that is not found turns its feature off and does not stop the page.
void FaBaoDrawCardPage::ScriptGenerator() {
    const std::string root = "m_rectContainer/";
    auto tf = [&](const char* p) { return FindChild(root + p); };
    auto img = [&](const char* p) { return FindChildComponent<Engine::Image>(root + p); };
    auto txt = [&](const char* p) { return FindChildComponent<Engine::Text>(root + p); };
    auto btn = [&](const char* p) { return FindChildComponent<Engine::Button>(root + p); };
    auto go = [&](const char* p) { return HeroUi::ObjectAt(*this, root + p); };
    m_imgBooty = img("m_imgBooty");
    m_goMustGetGg = go("typeRoot/m_goMustGetGg");
    m_tfDescText = tf("typeRoot/m_goMustGetGg/m_tfDescText");
    m_textQian = txt("typeRoot/m_goMustGetGg/m_tfDescText/m_textQian");
    m_imgQuality = img("typeRoot/m_goMustGetGg/m_tfDescText/m_imgQuality");
    m_textHou = txt("typeRoot/m_goMustGetGg/m_tfDescText/m_textHou");
    m_btnTips = btn("typeRoot/m_goMustGetGg/m_tfDescText/m_textHou/m_btnTips");
    m_btnSingleDraw = btn("btnNode/m_btnSingleDraw");
    m_goSingleCost = go("btnNode/m_goSingleCost");
    m_imgSingleCost = img("btnNode/m_goSingleCost/m_imgSingleCost");
    m_textSingleCost = txt("btnNode/m_goSingleCost/m_textSingleCost");
    m_btnTenDraw = btn("btnNode/m_btnTenDraw");
    m_tfTenRed = tf("btnNode/m_btnTenDraw/m_tfTenRed");
    m_rectTenCost = tf("btnNode/m_rectTenCost");
    m_imgTenCost = img("btnNode/m_rectTenCost/m_imgTenCost");
    m_textTenCost = txt("btnNode/m_rectTenCost/m_textTenCost");
    m_textVal = txt("btnNode/goCostItemCnt/m_textVal");
    m_imgCostItemIcon = img("btnNode/goCostItemCnt/m_imgCostItemIcon");
    m_btnCanBuy = btn("btnNode/goCostItemCnt/m_btnCanBuy");
    m_btnAdDraw = btn("btnNode/m_btnAdDraw");
    m_tfAdRedNode = tf("btnNode/m_btnAdDraw/m_tfAdRedNode");
    m_textAdTimes = txt("btnNode/m_btnAdDraw/m_textAdTimes");
    m_goAdCd = go("btnNode/m_btnAdDraw/m_goAdCd");
    m_textAdCd = txt("btnNode/m_btnAdDraw/m_goAdCd/m_textAdCd");
    m_toggleSkipAnimation = FindChildComponent<Engine::Toggle>(root + "m_toggleSkipAnimation");
    m_toggleNoRed = FindChildComponent<Engine::Toggle>(root + "m_toggleNoRed");
    m_tfCurrency = tf("m_tfCurrency");
    m_rectContainer = FindChild("m_rectContainer");
    m_imgBg = img("m_imgBg");
    m_imgCard1 = img("CardImg/m_imgCard1");
    m_imgCard2 = img("CardImg/m_imgCard2");
    m_imgCard3 = img("CardImg/m_imgCard3");
    m_imgCard4 = img("CardImg/m_imgCard4");
    m_imgSingleDraw = img("btnNode/m_btnSingleDraw/m_imgSingleDraw");
    m_imgFreeDraw = img("btnNode/m_btnSingleDraw/m_imgFreeDraw");
    m_tfFreeRedNode = tf("btnNode/m_btnSingleDraw/m_tfFreeRedNode");
    m_goSingleFreeCD = go("btnNode/m_goSingleFreeCD");
    m_textCD = txt("btnNode/m_goSingleFreeCD/m_textCD");
    m_imgText = img("btnNode/m_btnTenDraw/m_imgText");
    m_rectCurrency = FindChild("m_rectCurrency");
}

// Uses the references that ScriptGenerator fills, so it has to run after it. The icon widgets are
// created even when the tab's red item is missing; they then simply stay unbound.
void FaBaoDrawCardPage::BindMemberProperty() {
    std::shared_ptr<RedNoteBaseItem> tab = FaBaoNewDataMgr::GetFaBaoMiTabRed(FaBaoSubPageType::XunJingLou);
    if (m_tfAdRedNode) m_adRedIcon = CreateWidgetByType<RedNoteIcon>(m_tfAdRedNode.get());
    if (m_tfTenRed) m_tenRedIcon = CreateWidgetByType<RedNoteIcon>(m_tfTenRed.get());
    if (tab && m_adRedIcon) m_adRedIcon->Bind(tab->GetDynamicChild(FaBaoNewDataMgr::kRedAd, "RedNoteDynamicItem"), RedNoteType::All);
    if (tab && m_tenRedIcon) m_tenRedIcon->Bind(tab->GetDynamicChild(FaBaoNewDataMgr::kRedMulti, "RedNoteDynamicItem"), RedNoteType::All);
    // Both draw buttons share one handler: false asks for the single draw, true for the multiple
    // one.
    if (m_btnSingleDraw) m_btnSingleDraw->onClick.AddListener([this] { OnClickDraw(false); });
    if (m_btnTenDraw) m_btnTenDraw->onClick.AddListener([this] { OnClickDraw(true); });
    if (m_btnAdDraw) m_btnAdDraw->onClick.AddListener([this] { OnClickAdDraw(); });
    if (m_btnTips) m_btnTips->onClick.AddListener([] {
            if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<FaBaoProbabilityUI>();
        });
    if (m_toggleSkipAnimation) m_toggleSkipAnimation->onValueChanged.AddListener([this](bool on) { OnToggleSkipAnimationChange(on); });
    if (m_toggleNoRed) m_toggleNoRed->onValueChanged.AddListener([this](bool on) { OnToggleNoRedChange(on); });
}

// Ad data changes rerun only the ad part of the page; the costs and the item count written by Init
// are not touched by this event.
void FaBaoDrawCardPage::RegisterEvent() { AddUIEvent(IADLogic_Event::OnADDataChange(), this, &FaBaoDrawCardPage::RefreshBoxInfo); }

// The currency block has to exist before Init runs, because Init registers the pool's cost item
// with it.
void FaBaoDrawCardPage::OnCreate() {
    if (m_tfCurrency) m_currencyDisplayBlock = CreateWidgetByType<CurrencyDisplayBlock>(m_tfCurrency.get());
    Init();
}

void FaBaoDrawCardPage::Init() {
    const std::vector<const ResDef::BootyPoolConfig*> pools =
        TreasureHooks::OpenDrawPools ? TreasureHooks::OpenDrawPools() : std::vector<const ResDef::BootyPoolConfig*>{};
    // With the hook unset, no open pool or a null first entry, the page keeps its template look
    // and m_poolCfg is not set. SetMustGetTips and OnClickDraw test for that null, so a click on a
    // draw button then does nothing.
    if (pools.empty() || pools.front() == nullptr) return;
    // Only the first open pool is shown, whatever else the hook returns. The pointer is kept and
    // not copied, so the config row has to live as long as the page uses it.
    m_poolCfg = pools.front();
    if (m_currencyDisplayBlock) {
        m_currencyDisplayBlock->AddGoodsType(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOODS_FIRST, static_cast<int32_t>(m_poolCfg->CostItemID), true,
                                             m_poolCfg->BootyPoolType);
        m_currencyDisplayBlock->SetShowType(kShowMask);
    }
    HeroUi::SetSprite(m_imgBooty.get(), m_poolCfg->ShowImage, true);
    RefreshBoxInfo();
    const std::string icon = ItemIcon(m_poolCfg->CostItemID);
    HeroUi::SetSprite(m_imgSingleCost.get(), icon, true);
    // Entry 0 of ChouKaInfoList belongs to the single draw and entry 1 to the multiple draw, the
    // same split BoundDrawCnt relies on. A Cnt of 10 in entry 1 shows as "x10" under the second
    // button.
    HeroUi::SetText(m_textSingleCost.get(), "x" + std::to_string(m_poolCfg->ChouKaInfoList[0].Cnt));
    // The rebuild follows both the sprite and the text, since each of them can change the width of
    // the cost block. The same order holds for the second button below.
    DrawPageRebuild(m_goSingleCost ? m_goSingleCost->transform() : nullptr);
    HeroUi::SetSprite(m_imgTenCost.get(), icon, true);
    HeroUi::SetText(m_textTenCost.get(), "x" + std::to_string(m_poolCfg->ChouKaInfoList[1].Cnt));
    DrawPageRebuild(m_rectTenCost.get());
    HeroUi::SetText(m_textVal.get(), "x" + std::to_string(ActorHelper::GetItemCountByItemId(m_poolCfg->CostItemID)));
    HeroUi::SetSprite(m_imgCostItemIcon.get(), icon);
    SetMustGetTips();
    UpdateToggle();
}

// Runs from Init and again on each ad data event, so it sets the visibility of the button both
// ways instead of assuming a starting state.
void FaBaoDrawCardPage::RefreshBoxInfo() {
    const int32_t ad = FaBaoNewDataMgr::kAdTypeFaBao;
    // An unset hook counts as "cannot watch", which hides the ad button. The count hooks further
    // down fall back to 0 in the same manner.
    const bool canWatch = TreasureHooks::IsCanWatchAD && TreasureHooks::IsCanWatchAD(ad);
    HeroUi::SetActive(m_btnAdDraw.get(), canWatch);
    HeroUi::SetActive(m_goAdCd.get(), false);
    // The count text sits inside the button just hidden, so there is no need to fill it.
    if (!canWatch) return;
    const int32_t left = TreasureHooks::AdCanWatchNum ? TreasureHooks::AdCanWatchNum(ad) : 0;
    const int32_t most = TreasureHooks::AdMaxWatchNum ? TreasureHooks::AdMaxWatchNum(ad) : 0;
    HeroUi::SetText(m_textAdTimes.get(), G::R(kTextAdTimes, left, most));
}

// WindowText carries the words before and after the quality icon, joined by '+': "a+b" puts "a" in
// m_textQian and "b" in m_textHou. With any other number of parts both labels keep the text they
// had.
void FaBaoDrawCardPage::SetMustGetTips() {
    if (m_poolCfg == nullptr) return;
    const std::vector<std::string> parts = HeroUi::Split(m_poolCfg->WindowText, '+');
    if (parts.size() == 2) {
        std::optional<uint32_t> ensure = TreasureHooks::PoolEnsureCnt ? TreasureHooks::PoolEnsureCnt(m_poolCfg->BootyPoolID) : std::nullopt;
        // The first part is treated as a format string only when the pool has the matching type
        // and the hook supplied a count; otherwise it is shown as written.
        if (ensure && m_poolCfg->BootyPoolType == kPoolTypeUp)
            HeroUi::SetText(m_textQian.get(), StringFormat::Format(parts[0], *ensure));
        else
            HeroUi::SetText(m_textQian.get(), parts[0]);
        HeroUi::SetText(m_textHou.get(), parts[1]);
    }
    // Visibility depends on WindowText being non-empty, not on the split having worked.
    HeroUi::SetActive(m_goMustGetGg.get(), !m_poolCfg->WindowText.empty());
    if (m_poolCfg->MustGetIcon.empty()) {
        HeroUi::SetActive(m_imgQuality.get(), false);
    } else {
        HeroUi::SetActive(m_imgQuality.get(), true);
        HeroUi::SetSprite(m_imgQuality.get(), m_poolCfg->MustGetIcon, true);
    }
    // Comes last, because the two labels and the icon between them all change the width of the
    // row.
    DrawPageRebuild(m_tfDescText.get());
}

// Sends the saved flags through the same handlers a click uses, so opening the page also writes
// the flags back and refreshes the red dot. Any flag value above 0 counts as on and is stored
// again as 1.
void FaBaoDrawCardPage::UpdateToggle() {
    const ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    const bool skip = save.FaBaoDrawCard_SkipAnimation > 0;
    const bool noRed = save.FaBaoDrawCard_NoRed > 0;
    OnToggleSkipAnimationChange(skip);
    OnToggleNoRedChange(noRed);
}

void FaBaoDrawCardPage::OnToggleSkipAnimationChange(bool isOn) {
    // Setting the toggle without notifying matters because this handler is itself the
    // onValueChanged listener; a notifying set from UpdateToggle would call it a second time.
    if (m_toggleSkipAnimation) m_toggleSkipAnimation->SetIsOnWithoutNotify(isOn);
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.FaBaoDrawCard_SkipAnimation = isOn ? 1 : 0;
    save.Save();
}

void FaBaoDrawCardPage::OnToggleNoRedChange(bool isOn) {
    if (m_toggleNoRed) m_toggleNoRed->SetIsOnWithoutNotify(isOn);
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.FaBaoDrawCard_NoRed = isOn ? 1 : 0;
    save.Save();
    // Follows the write to the save data, so that a red dot computed from the flag sees the new
    // value and not the old one.
    FaBaoNewDataMgr::Instance().UpdateXunJingLouRed();
}

void FaBaoDrawCardPage::OnClickDraw(bool multi) {
    // A pool id of 0 is treated like having no pool, and no request is made.
    if (m_poolCfg == nullptr || m_poolCfg->BootyPoolID == 0) return;
    FaBaoDraw::Request(m_poolCfg->BootyPoolID, multi);
}

void FaBaoDrawCardPage::OnClickAdDraw() {
    if (TreasureHooks::ShowAd) TreasureHooks::ShowAd(FaBaoNewDataMgr::kAdTypeFaBao, kAdExtra);
}

void FaBaoProbabilityItem::ScriptGenerator() {
    m_goBg = HeroUi::ObjectAt(*this, "m_goBg");
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    m_textProbability = FindChildComponent<Engine::Text>("m_textProbability");
}

// With a null row the widget keeps whatever it showed before.
void FaBaoProbabilityItem::RefreshData(const ResDef::FaBaoNewProbabilityShowConfig* cfg, bool isShowBg) {
    if (cfg == nullptr) return;
    HeroUi::SetActive(m_goBg.get(), isShowBg);
    HeroUi::SetText(m_textDesc.get(), cfg->Name);
    HeroUi::SetText(m_textProbability.get(), cfg->ProbabilityName);
}

void FaBaoProbabilityUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("Image/m_btnClose");
    m_tfProbability = FindChild("Image/scrollView/ViewPort/m_tfProbability");
    m_itemProbability = HeroUi::ObjectAt(*this, "Image/scrollView/ViewPort/m_tfProbability/m_itemProbability");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// The row template is hidden first because it only serves as the source for the copies; one row is
// then created per odds entry.
void FaBaoProbabilityUI::OnCreate() {
    HeroUi::SetActive(m_itemProbability.get(), false);
    const auto& rows = FaBaoNewConfigMgr::Instance().ProbabilityConfigs();
    AdjustIconNum(&m_probabilityItems, static_cast<int>(rows.size()), m_tfProbability.get(), m_itemProbability.get());
    // Both sizes bound the loop, so neither list is read past its end if the counts differ. The
    // background goes to rows 1, 3, 5 and so on, which stripes the list starting with a plain row.
    for (size_t i = 0; i < m_probabilityItems.size() && i < rows.size(); ++i)
        if (m_probabilityItems[i]) m_probabilityItems[i]->RefreshData(rows[i].get(), i % 2 == 1);
}

}  // namespace KyvGame
