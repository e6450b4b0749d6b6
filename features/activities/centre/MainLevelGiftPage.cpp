// The main-level gift page: one tab per shown gift, the selected gift's boss model, rewards and price,
// bought through the shop's charge path.
#include <algorithm>
#include <string>

#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Model.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/RectTransform.h"
#include "features/activities/centre/ActCenterPages.h"
#include "features/activities/centre/MainLevelGiftDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {
MainLevelGiftDataMgr& Gifts() { return MainLevelGiftDataMgr::Instance(); }
// Looks the gift up afresh on each call and gives null for an unknown id, so callers test the
// result before reading a field.
const net::CSChapterGiftConfigEntry* GiftCfg(uint32_t giftId) {
    const MainLevelGiftData* gift = Gifts().FindDataByGiftId(giftId);
    return gift ? gift->GetMainLvGiftCfg() : nullptr;
}
}  // namespace

// RefreshTab runs this again on its tabs with whichever gift now stands at that index. The name is
// therefore written even when the config is missing: an empty one replaces the last gift's.
void MainLevelGiftTabItem::Init(uint32_t giftId) {
    m_giftId = giftId;
    const net::CSChapterGiftConfigEntry* cfg = GiftCfg(giftId);
    UpdateTabName(cfg ? cfg->GiftName : std::string(), true);
}

// Binds the fields to nodes by path. The strings have to match the node names letter for letter,
// m_textComfirm included.
void MainLevelGiftPage::ScriptGenerator() {
    const std::string c = "m_rectContainer/";
    m_rectTabContent = FindChild(c + "imgTabBg/m_scrollTab/Viewport/m_rectTabContent");
    m_itemTab = ShopUi::ObjectOf(FindChild(c + "imgTabBg/m_scrollTab/Viewport/m_rectTabContent/m_itemTab"));
    m_goModel = FindChild(c + "content/m_goModel");
    m_textModelName = FindChildComponent<Engine::Text>(c + "content/SceneObject/m_textModelName");
    m_textDesc = FindChildComponent<Engine::Text>(c + "content/image/m_textDesc");
    m_textPercent = FindChildComponent<Engine::Text>(c + "content/percent/m_textPercent");
    m_textTitle = FindChildComponent<Engine::Text>(c + "content/title/m_textTitle");
    m_tfPrize = FindChild(c + "content/m_scrollView/ViewPort/m_tfPrize");
    m_btnConfirm = FindChildComponent<Engine::Button>(c + "content/m_btnConfirm");
    m_textComfirm = FindChildComponent<Engine::Text>(c + "content/m_btnConfirm/m_textComfirm");
    // This node is the pattern handed to AdjustIconNum in RefreshTab and stands for no gift, so it
    // stays hidden.
    WidgetUtil::SetActive(m_itemTab.get(), false);
    // The listener reads the selected gift when clicked, so one binding serves later selections
    // too.
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirmBtn(); });
}

void MainLevelGiftPage::RegisterEvent() { AddUIEvent(IWelfareUI_Event::OnMainLevelGiftDataUpdate(), this, &MainLevelGiftPage::OnUpdateData); }

void MainLevelGiftPage::OnCreate() {
    // The model widget and its callback come before the first selection, because
    // ChangeSelectGiftId leads to UpdateModel in RefreshUI, and the first model needs the idle
    // callback as well.
    if (m_goModel) m_ActorModel = CreateWidgetByType<UIActorWidget>(m_goModel.get(), true);
    // Each boss model stands idle once it has been made.
    if (m_ActorModel) m_ActorModel->SetModelCreateCallBack([this] {
            if (m_ActorModel) m_ActorModel->UpdateDisplaySkeletonAnim("idle", true, false);
        });
    const std::vector<uint32_t> shown = Gifts().GetAllShowGiftIds();
    // The page opens on the last shown gift: with 3, 5 and 8 shown, 8 is selected. With none
    // shown, neither tabs nor details are filled here.
    if (!shown.empty()) ChangeSelectGiftId(shown.back());
    ShopUi::SetText(m_textDesc.get(), TextConfigMgr::Instance().GetText(kTextDesc));
}

void MainLevelGiftPage::OnPageShowed(int oldShowType, int newShowType) {
    ChildPageBase::OnPageShowed(oldShowType, newShowType);
    ForceUpdataActorModelLayer();
}

// Uses the same order, 5, that RefreshUI sets after changing the model; keep the two equal.
void MainLevelGiftPage::ForceUpdataActorModelLayer() {
    if (m_ActorModel) m_ActorModel->SetSortingOrder(5);
}

// The id is stored first because RefreshTab compares each tab with it and RefreshUI reads its
// config. The red note goes out on automatic selection too, so opening the page clears it for the
// last gift without a tap.
void MainLevelGiftPage::ChangeSelectGiftId(uint32_t giftId) {
    m_nowSelectGiftId = giftId;
    Gifts().HideRed(giftId);
    RefreshTab();
    RefreshUI();
}

void MainLevelGiftPage::RefreshTab() {
    const std::vector<uint32_t> shown = Gifts().GetAllShowGiftIds();
    AdjustIconNum<MainLevelGiftTabItem>(&m_tabItems, static_cast<int>(shown.size()), m_rectTabContent.get(), m_itemTab.get());
    std::shared_ptr<RedNoteItem> root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedMainLevelGiftPage);
    for (size_t i = 0; i < shown.size() && i < m_tabItems.size(); ++i) {
        MainLevelGiftTabItem* tab = m_tabItems[i];
        if (tab == nullptr) continue;
        tab->ClickSoundName = 5;
        tab->Init(shown[i]);
        const uint32_t id = shown[i];
        // The handler holds the gift id by value and not the index, which may belong to another
        // gift after the list changes.
        tab->BindClickEvent([this, id](SwitchTabItem*) { ChangeSelectGiftId(id); });
        // The red note child is keyed by the gift id, the same key HideRed is given.
        if (root) tab->SetRedNoteItem(root->GetDynamicChild(id, "RedNoteDynamicItem"));
        tab->SetState(id == m_nowSelectGiftId);
    }
    // Runs once, so later refreshes leave the player's scroll position alone. The layout is
    // rebuilt before its width is read: a width of 900 puts the content at x = -900, towards the
    // last tab.
    if (!m_isInited && m_rectTabContent) {
        m_isInited = true;
        ShopUi::RebuildLayout(m_rectTabContent.get());
        if (auto* rect = Engine::RectTransform::Of(m_rectTabContent.get())) rect->SetAnchoredPosition({-rect->sizeDelta().x, 0});
    }
}

// Fills the page in stages. Without a config nothing changes; without the goods entry the title
// and rewards are new, while price, discount and model stay as they were.
void MainLevelGiftPage::RefreshUI() {
    const net::CSChapterGiftConfigEntry* cfg = GiftCfg(m_nowSelectGiftId);
    if (cfg == nullptr) return;
    ShopUi::SetText(m_textTitle.get(), cfg->GiftName);
    // The count comes with the data, so it is held to the array: in an array of 10, a count of 12
    // gives 10 and -1 gives 0.
    const int n = std::clamp<int>(cfg->BootyAwardList.AwardItemCnt, 0, static_cast<int>(cfg->BootyAwardList.AwardItem.size()));
    AdjustIconNum<RewardItem>(&m_rewardItems, n, m_tfPrize.get());
    for (int i = 0; i < n && i < static_cast<int>(m_rewardItems.size()); ++i)
        if (m_rewardItems[static_cast<size_t>(i)]) m_rewardItems[static_cast<size_t>(i)]->InitItem(&cfg->BootyAwardList.AwardItem[static_cast<size_t>(i)], true, true);
    const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(cfg->GoodsID);
    if (goods == nullptr) return;
    ShopUi::SetText(m_textComfirm.get(), TextConfigMgr::Instance().GetText(kTextPrice, goods->Price));
    ShopUi::SetText(m_textPercent.get(), StringFormat::Format("{0}%", goods->DiscountRate));
    if (const ResDef::ModelConfig* model = ModelConfigMgr::Instance().GetModelCfg(cfg->bossID)) {
        ShopUi::SetText(m_textModelName.get(), model->ModelName);
        if (m_ActorModel) {
            m_ActorModel->UpdateModel(UIActorModelType::Hero, model->ModelID, true);
            m_ActorModel->SetSortingOrder(5);
        }
    }
    if (m_goModel) {
        // A negative x scale mirrors the model: IsTurn 1 with ImgScale 1.2 gives (-1.2, 1.2, 1.2).
        const float x = cfg->IsTurn == 1 ? -cfg->ImgScale : cfg->ImgScale;
        m_goModel->SetLocalScale({x, cfg->ImgScale, cfg->ImgScale});
        m_goModel->SetLocalPosition({cfg->ModelHorOffset, cfg->ModelVerOffset, 0});
    }
}

// Only sends the charge request; the page itself changes later, through OnUpdateData.
void MainLevelGiftPage::OnClickConfirmBtn() {
    const net::CSChapterGiftConfigEntry* cfg = GiftCfg(m_nowSelectGiftId);
    if (cfg) ShopNetMgr::Instance().ChargeCheckReq(cfg->GoodsID);
}

void MainLevelGiftPage::OnUpdateData() {
    // Zero means there is no gift to move to, and the selection stays. Another id is selected just
    // as a tap would, red note included.
    const uint32_t next = Gifts().GetNextShowGiftIds(m_nowSelectGiftId);
    if (next != 0) ChangeSelectGiftId(next);
}

}  // namespace KyvGame
