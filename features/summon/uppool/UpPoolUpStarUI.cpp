/*
 * Runs the star-up reward page: a recycled list with one row per configured tier, each holding a
 * free reward, paid rewards and a buy button. OnCreate starts the countdown, then RefreshView
 * takes config and progress from UpPoolDataMgr and refills the list, whose callback CreateItem
 * fills a row with SetCfg followed by SetData. Claiming and buying only send requests; the marks
 * change when the UpdateHeroUpStarData event runs RefreshView again. Rows and icons keep raw
 * pointers into the config, so RefreshView fetches it anew before it touches the list.
 */
#include "features/summon/uppool/UpPoolUpStarUI.h"

#include <algorithm>
#include <string>

#include "config/mgr/ActivityExtraCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/EventActivity.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/summon/uppool/UpPoolDataMgr.h"
#include "features/summon/uppool/UpPoolNetMgr.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/Shop.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

constexpr uint8_t kUpStarCheckJieJi = static_cast<uint8_t>(ResDef::HeroUpStarActType::HERO_UP_STAR_ACT_JIEJI);
constexpr int32_t kBootyHero = 5;

// CheckType picks which field holds the tier's requirement: with HeroJieJi 3 and StarLevel 5, a
// JIEJI tier needs 3 and any other tier needs 5. The result is compared directly with the activity
// data's Level.
uint32_t Threshold(const net::CSHeroUpStarActAwardCfgEntry& e) { return e.CheckType == kUpStarCheckJieJi ? e.HeroJieJi : e.StarLevel; }

Engine::SceneObject* UpStarObject(UIWindowBase& w, const std::string& path) { return ShopUi::ObjectOf(w.FindChild(path)); }

// The transmitted count and the container size can differ, so the smaller one bounds every index:
// a count of 12 over 10 slots gives 10.
int Count(uint32_t cnt, size_t size) { return static_cast<int>(std::min<size_t>(cnt, size)); }

}  // namespace

// ---- one reward icon

void UpStarRewardItem::ScriptGenerator() {
    m_tfBackEffect = FindChild("m_tfBackEffect");
    m_tfReward = FindChild("m_tfReward");
    m_imgItemMask = UpStarObject(*this, "m_imgItemMask");
    m_imgLock = UpStarObject(*this, "m_imgLock");
    m_imgGet = UpStarObject(*this, "m_imgGet");
    m_tfTopEffect = FindChild("m_tfTopEffect");
}

void UpStarRewardItem::OnCreate() {
    if (m_tfReward) m_itemReward = CreateWidgetByType<RewardItem>(m_tfReward.get(), true);
    if (m_tfBackEffect) CreateUIEffect(kEffectBack, m_tfBackEffect.get(), nullptr);
    if (m_tfTopEffect) CreateUIEffect(kEffectTop, m_tfTopEffect.get(), nullptr);
}

// The fields are stored before the early return, and the click handler captures only this icon.
// OnItemClick reads the fields at click time, so an icon reused for another tier acts on the
// values of its latest SetCfg.
void UpStarRewardItem::SetCfg(const net::CSBootyAwardItem* award, const net::CSNotifyHeroUpStarActCfg* cfg, uint32_t level, bool isFree) {
    m_awardData = award;
    m_upStarActCfg = cfg;
    m_level = level;
    m_isFree = isFree;
    if (m_itemReward == nullptr || award == nullptr) return;
    m_itemReward->InitItem(award, false, true);
    m_itemReward->BindClickEvent([this](UILoopItemWidget*) { OnItemClick(); });
}

// The two flags give three usual looks: not reached shows lock and mask, reached but not taken
// shows both effects, and taken shows mask and got mark without effects.
void UpStarRewardItem::SetData(bool reached, bool got) {
    m_isActivate = reached;
    m_isGet = got;
    WidgetUtil::SetActive(m_imgLock.get(), !reached);
    WidgetUtil::SetActive(m_imgItemMask.get(), !reached || got);
    WidgetUtil::SetActive(m_tfBackEffect.get(), reached && !got);
    WidgetUtil::SetActive(m_tfTopEffect.get(), reached && !got);
    WidgetUtil::SetActive(m_imgGet.get(), got);
}

void UpStarRewardItem::OnItemClick() {
    // Only a free icon that is reached and not yet taken sends a claim, with the tier's threshold
    // as the level that names it. Paid icons, and free ones in any other state, go on to the item
    // click below.
    if (m_isFree && m_isActivate && !m_isGet && m_upStarActCfg != nullptr)
        return UpPoolNetMgr::Instance().SendHeroUpStarActRecvReq(m_upStarActCfg->ActivityType, m_upStarActCfg->ActivityID, m_level);
    if (m_awardData != nullptr) BootyHelper::ClickItemFunc(nullptr, m_awardData, 0);
}

// ---- one tier

void UpStarItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("imgHeroInfoBg/m_textTitle");
    m_tfHeroItem = FindChild("imgHeroInfoBg/m_tfHeroItem");
    m_imgRewardBg = FindChildComponent<Engine::Image>("m_imgRewardBg");
    m_textUpStarGift = FindChildComponent<Engine::Text>("m_imgRewardBg/m_textUpStarGift");
    m_sliderProgress = FindChildComponent<Engine::Slider>("m_imgRewardBg/m_sliderProgress");
    m_textProgress = FindChildComponent<Engine::Text>("m_imgRewardBg/m_sliderProgress/m_textProgress");
    m_tfFreeReward = FindChild("m_imgRewardBg/m_tfFreeReward");
    m_itemUpStarReward = UpStarObject(*this, "m_imgRewardBg/m_tfFreeReward/m_itemUpStarReward");
    m_tfGiftReward = FindChild("m_imgRewardBg/m_tfGiftReward");
    m_btnBuy = FindChildComponent<Engine::Button>("m_imgRewardBg/m_btnBuy");
    m_textPrice = FindChildComponent<Engine::Text>("m_imgRewardBg/m_btnBuy/m_textPrice");
    // This object is only a template: the free icon and the paid icons are both built from it,
    // under different parents, so it stays hidden itself.
    WidgetUtil::SetActive(m_itemUpStarReward.get(), false);
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
}

// The free icon and the hero icon are made once per row and refilled on reuse; the paid icons vary
// in number and are adjusted in SetCfg instead.
void UpStarItem::OnCreate() {
    if (m_itemUpStarReward && m_tfFreeReward)
        m_freeRewardItem = CreateWidgetByTemplate<UpStarRewardItem>(m_itemUpStarReward.get(), m_tfFreeReward.get(), true);
    if (m_tfHeroItem) m_heroItem = CreateWidgetByType<HeroItem>(m_tfHeroItem.get(), true);
}

// Fills everything that depends on config alone. It has to run before SetData, which marks the
// icons created here and may replace the price written here with the bought text.
void UpStarItem::SetCfg(const net::CSNotifyHeroUpStarActCfg* cfg, const net::CSHeroUpStarActAwardCfgEntry* entry) {
    if (cfg == nullptr || entry == nullptr) return;
    m_cfg = entry;
    m_heroId = cfg->HeroID;
    const uint32_t level = Threshold(*entry);
    // The item count is signed, so it is raised to 0 before the cast. A count of -1 would
    // otherwise become 4294967295 and Count would return the full container size.
    const int freeCount = Count(static_cast<uint32_t>(std::max(entry->FreeBootyAwardList.AwardItemCnt, 0)), entry->FreeBootyAwardList.AwardItem.size());
    if (m_freeRewardItem) {
        // Only the first free award is shown; a tier without one hides the icon, which a reused
        // row may have had visible for its previous tier.
        WidgetUtil::SetActive(m_freeRewardItem->gameObject(), freeCount > 0);
        if (freeCount > 0) m_freeRewardItem->SetCfg(&entry->FreeBootyAwardList.AwardItem[0], cfg, level, true);
    }
    const int paidCount = Count(static_cast<uint32_t>(std::max(entry->PayBootyAwardList.AwardItemCnt, 0)), entry->PayBootyAwardList.AwardItem.size());
    AdjustIconNum<UpStarRewardItem>(&m_items, paidCount, m_tfGiftReward.get(), m_itemUpStarReward.get());
    // The loop is bounded by both counts and tests each slot, so it does not rely on AdjustIconNum
    // having left exactly paidCount usable icons.
    for (int i = 0; i < paidCount && i < static_cast<int>(m_items.size()); ++i)
        if (m_items[static_cast<size_t>(i)]) m_items[static_cast<size_t>(i)]->SetCfg(&entry->PayBootyAwardList.AwardItem[static_cast<size_t>(i)], cfg, level, false);
    // The lookup result is kept for OnClickBuyBtn, where null turns a purchase into the no-goods
    // tip.
    m_goodsInfo = ShopDataMgr::Instance().GetGoodInfo(entry->GoodID);
    if (m_goodsInfo) ShopUi::SetText(m_textPrice.get(), TextConfigMgr::Instance().GetText(kTextPrice, m_goodsInfo->Price));
    const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(cfg->HeroID);
    if (hero == nullptr) return;
    int32_t star = 0;
    int32_t stage = 0;
    // A JIEJI tier shows the hero at its grading's initial star plus a stage, while a star tier
    // shows the star itself. InitStar 3 with HeroJieJi 2 gives star 3 and stage 2; StarLevel 6
    // gives star 6 and stage 0, which skips SetSpState below.
    if (entry->CheckType == kUpStarCheckJieJi) {
        const ResDef::HeroGradingConfig* grading = HeroConfigMgr::Instance().GetHeroGradingConfig(hero->Grading);
        star = grading ? static_cast<int32_t>(grading->InitStar) : 0;
        ShopUi::SetText(m_textTitle.get(), TextConfigMgr::Instance().GetText(kTextRank, UICommonCfg::GetSpSkillNameByStage(static_cast<int>(entry->HeroJieJi), false)));
        stage = static_cast<int32_t>(entry->HeroJieJi);
    } else {
        star = static_cast<int32_t>(entry->StarLevel);
        ShopUi::SetText(m_textTitle.get(), TextConfigMgr::Instance().GetText(kTextStar, entry->StarLevel));
    }
    if (m_heroItem) {
        m_heroItem->RefreshData(cfg->HeroID, star, std::string(), true, 1.0f, hero->Grading);
        if (stage != 0) m_heroItem->SetSpState(stage);
    }
    ShopUi::SetText(m_textUpStarGift.get(), TextConfigMgr::Instance().GetText(entry->CheckType == kUpStarCheckJieJi ? kTextRankGift : kTextStarGift));
    // The background comes from the first tier's resource row, whichever tier this row shows, so
    // all rows share the same art.
    if (cfg->BootyCnt > 0)
        if (const ResDef::StarUpRewardResConfig* row = ActivityExtraCfgMgr::Instance().GetStarUpRewardActResCfg(cfg->BootyList[0].ActResrcID))
            ShopUi::SetSprite(m_imgRewardBg.get(), row->ActDangWeiDescBgImg);
}

void UpStarItem::SetData(bool reached, const net::CSHeroUpStarActAwardEntry* state, uint32_t level) {
    if (state == nullptr) return;
    m_isAct = reached;
    if (m_freeRewardItem) m_freeRewardItem->SetData(reached, state->FreeBootyReceived == 1);
    // A single flag covers the whole paid pack, so all paid icons change together, while the free
    // icon follows its own flag.
    const bool bought = state->PayBootyReceived == 1;
    for (UpStarRewardItem* item : m_items)
        if (item) item->SetData(reached, bought);
    // This overwrites the price that SetCfg has just written, which is why the two calls cannot be
    // swapped.
    if (bought) ShopUi::SetText(m_textPrice.get(), TextConfigMgr::Instance().GetText(kTextBought));
    if (m_btnBuy) UICommonCfg::SetBtnGrayFormat(m_btnBuy->sceneObject(), bought || !reached);
    // The slider is level against the tier's own level, full when that is 0.
    const float part = state->Level == 0 ? 1.0f : std::clamp(static_cast<float>(level) / static_cast<float>(state->Level), 0.0f, 1.0f);
    if (m_sliderProgress) m_sliderProgress->SetValue(part);
    // The text is not clamped as the slider is: level 3 on a tier of 5 gives 0.6 and "3/5", while
    // level 7 gives a full slider and "7/5".
    ShopUi::SetText(m_textProgress.get(), StringFormat::Format("{0}/{1}", level, state->Level));
}

// Does nothing until SetData has marked the tier as reached. The row is not changed here; its
// bought state comes only from the activity data on a later refresh.
void UpStarItem::OnClickBuyBtn() {
    if (!m_isAct || m_cfg == nullptr) return;
    if (m_goodsInfo) return ShopNetMgr::Instance().ChargeCheckReq(m_cfg->GoodID);
    ShopUi::ShowTipText(kTextNoGoods, m_cfg->GoodID);
}

// ---- page

void UpPoolUpStarUI::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_imgBg = FindChildComponent<Engine::Image>("m_rectContainer/m_imgBg");
    m_imgHeroIcon = FindChildComponent<Engine::Image>("m_rectContainer/m_imgHeroIcon");
    m_imgTitle = FindChildComponent<Engine::Image>("m_rectContainer/m_imgTitle");
    m_btnHelp = FindChildComponent<Engine::Button>("m_rectContainer/m_imgTitle/m_btnHelp");
    m_textSubtitle = FindChildComponent<Engine::Text>("m_rectContainer/imgH2/m_textSubtitle");
    m_btnPreview = FindChildComponent<Engine::Button>("m_rectContainer/m_btnPreview");
    m_imgQuality = FindChildComponent<Engine::Image>("m_rectContainer/NameBg/m_imgQuality");
    m_textName = FindChildComponent<Engine::Text>("m_rectContainer/NameBg/m_textName");
    m_imgProfession = FindChildComponent<Engine::Image>("m_rectContainer/NameBg/m_imgProfession");
    m_textActiveTime = FindChildComponent<Engine::Text>("m_rectContainer/time/m_textActiveTime");
    m_scrollReward = FindChildComponent<Engine::ScrollRect>("m_rectContainer/m_scrollReward");
    m_itemUpStar = UpStarObject(*this, "m_rectContainer/m_scrollReward/Viewport/Content/m_itemUpStar");
    WidgetUtil::SetActive(m_itemUpStar.get(), false);
    if (m_btnHelp) m_btnHelp->onClick.AddListener([this] { OnClickHelpBtn(); });
    if (m_btnPreview) m_btnPreview->onClick.AddListener([this] { OnClickPreviewBtn(); });
}

void UpPoolUpStarUI::BindMemberProperty() {
    if (!m_scrollReward) return;
    m_loopScrollWidget = CreateWidget<UIRecycleListViewWidget<UpStarItem>>(m_scrollReward->sceneObject());
    // The list starts with 0 items, so the callback has no index to serve until RefreshView has
    // read the config and set the real count.
    if (m_loopScrollWidget && m_loopScrollWidget->LoopRectView())
        m_loopScrollWidget->LoopRectView()->InitListView(0, [this](Engine::LoopListView*, int index) { return CreateItem(index); });
}

void UpPoolUpStarUI::RegisterEvent() { AddUIEvent(IUpPoolUI_Event::UpdateHeroUpStarData(), this, &UpPoolUpStarUI::RefreshView); }

void UpPoolUpStarUI::OnCreate() {
    // The type is set first because the entry check, the countdown and the config and data lookups
    // all use it as their key.
    m_activeType = UpPoolAct::kHeroUpStar;
    // An ended activity shows the end text, not a wrapped count.
    if (ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(m_activeType)) == nullptr)
        ShopUi::SetText(m_textActiveTime.get(), "");
    m_countdown.Start(m_textActiveTime.get(), static_cast<int32_t>(m_activeType), "NewServerRevelryUITimer");
    m_config = UpPoolDataMgr::Instance().GetHeroUpStarActCfgByType(m_activeType);
    Engine::SceneObject* scroll = m_scrollReward ? m_scrollReward->sceneObject() : nullptr;
    if (m_config == nullptr) {
        WidgetUtil::SetActive(scroll, false);
        m_inited = true;
        return;
    }
    WidgetUtil::SetActive(scroll, true);
    // m_inited is still false here, so this first refresh also looks for a tier to jump to. Once
    // the flag is set, refreshes caused by the update event skip the jump.
    RefreshView();
    const ResDef::StarUpRewardResConfig* row =
        m_config->BootyCnt > 0 ? ActivityExtraCfgMgr::Instance().GetStarUpRewardActResCfg(m_config->BootyList[0].ActResrcID) : nullptr;
    if (row == nullptr) {
        m_inited = true;
        return;
    }
    // The page's name, profession and quality follow the resource row's HeroID, while the list
    // rows and the preview button use the activity config's HeroID. Both must name the same hero
    // for the page to be consistent.
    const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(row->HeroID);
    if (hero == nullptr) return;
    ShopUi::SetText(m_textName.get(), hero->Name);
    ShopUi::SetSprite(m_imgProfession.get(), UICommonCfg::GetHeroProfessionIcon(hero->ProfessionID));
    ShopUi::SetSprite(m_imgQuality.get(), UICommonCfg::GetHeroGradingIcon(static_cast<int>(hero->Grading), true));
    // An empty picture path leaves the sprite that is already on the image.
    if (m_imgHeroIcon && !row->HeroPicture.empty()) WukGame::UISpriteHelper::Instance().SetSprite(m_imgHeroIcon.get(), row->HeroPicture, true);
    ShopUi::SetSprite(m_imgBg.get(), row->ActBgImgPath);
    ShopUi::SetSprite(m_imgTitle.get(), row->ActTitleImgPath);
    ShopUi::SetText(m_textSubtitle.get(), row->TextTitle);
    m_inited = true;
}

// The countdown was given a raw pointer to this page's text, so its timer must not outlive the
// page.
void UpPoolUpStarUI::OnDestroy() { m_countdown.StopTimer(); }

// Serves both the first fill and every update event. Missing config ends it before the list is
// touched; missing data does not, and CreateItem then passes a null state and level 0.
void UpPoolUpStarUI::RefreshView() {
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    m_config = mgr.GetHeroUpStarActCfgByType(m_activeType);
    m_data = mgr.GetHeroUpStarActDataByType(m_activeType);
    if (m_config == nullptr) return;
    if (m_loopScrollWidget && m_loopScrollWidget->LoopRectView()) {
        m_loopScrollWidget->LoopRectView()->SetListItemCount(Count(m_config->BootyCnt, m_config->BootyList.size()), true);
        // A claim or purchase changes a tier's state but not the number of tiers, so the visible
        // rows are refreshed explicitly as well as counted.
        m_loopScrollWidget->LoopRectView()->RefreshAllShownItem();
    }
    // Set after the first fill, during which CreateItem simply appends rows, and before the jump,
    // so that rows created by the jump are placed by comparing indexes.
    m_initedLoopList = true;
    if (!m_inited) JumpToLastestCanGetReward();
}

Engine::LoopListViewItem* UpPoolUpStarUI::CreateItem(int index) {
    if (index < 0 || m_config == nullptr || index >= Count(m_config->BootyCnt, m_config->BootyList.size()) || m_loopScrollWidget == nullptr)
        return nullptr;
    // The widget may be a reused row that still shows another tier, so its index, config and state
    // are all written again, in that order.
    UpStarItem* row = m_loopScrollWidget->CreateItem(m_itemUpStar.get());
    if (row == nullptr) return nullptr;
    row->UpdateItem(index);
    const net::CSHeroUpStarActAwardCfgEntry& entry = m_config->BootyList[static_cast<size_t>(index)];
    row->SetCfg(m_config, &entry);
    const bool reached = m_data != nullptr && m_data->Level >= Threshold(entry);
    // State is matched to config by position, so both lists must keep the same tier order. A
    // shorter state list gives null for the remaining tiers.
    const net::CSHeroUpStarActAwardEntry* state =
        m_data != nullptr && index < Count(m_data->BootyCnt, m_data->BootyList.size()) ? &m_data->BootyList[static_cast<size_t>(index)] : nullptr;
    row->SetData(reached, state, m_data != nullptr ? m_data->Level : 0);
    if (Engine::Transform* t = row->transform()) {
        // Keeps sibling order in step with tier order while scrolling. If the last row created was
        // 4, row 5 goes to the end and row 3 to the front; creating row 4 again leaves its place
        // alone.
        if (m_initedLoopList && index > m_lastCreateIndex) t->SetAsLastSibling();
        else if (m_initedLoopList && index < m_lastCreateIndex) t->SetAsFirstSibling();
        else if (!m_initedLoopList) t->SetAsLastSibling();
    }
    if (m_initedLoopList) m_lastCreateIndex = index;
    return row->LoopItem();
}

// Moving the panel can create rows out of scrolling order, which the comparison in CreateItem
// cannot sort out, so the siblings are reordered once the move is done.
void UpPoolUpStarUI::JumpTo(int index) {
    m_jumpedTo = index;
    if (m_loopScrollWidget && m_loopScrollWidget->LoopRectView()) m_loopScrollWidget->LoopRectView()->MovePanelToItemIndex(index, 0);
    SortItemHierarchy();
}

// Looks for a reached tier whose free reward is still open, and failing that for a reached one
// whose paid pack is not bought. With level 5 and thresholds 3, 4, 5 and 6, free rewards taken on
// the first two lead to index 2. If all three are taken and only index 0 is bought, the fallback
// is index 1.
void UpPoolUpStarUI::JumpToLastestCanGetReward() {
    if (m_config == nullptr || m_data == nullptr || m_config->BootyCnt == 0) return;
    int fallback = 0;
    const int n = Count(m_config->BootyCnt, m_config->BootyList.size());
    for (int i = 0; i < n; ++i) {
        const net::CSHeroUpStarActAwardCfgEntry& entry = m_config->BootyList[static_cast<size_t>(i)];
        if (m_data->Level < Threshold(entry)) continue;
        const net::CSHeroUpStarActAwardEntry* state =
            i < Count(m_data->BootyCnt, m_data->BootyList.size()) ? &m_data->BootyList[static_cast<size_t>(i)] : nullptr;
        // A reached tier with no state record does not enter this branch and counts as unclaimed.
        if (state != nullptr && state->FreeBootyReceived == 1) {
            if (state->PayBootyReceived != 1 && fallback == 0) fallback = i;
            continue;
        }
        // Index 0 needs no move, but the return still ends the search, so a claimable first tier
        // wins over any later one.
        if (i != 0) JumpTo(i);
        return;
    }
    if (fallback != 0) JumpTo(fallback);
}

void UpPoolUpStarUI::SortItemHierarchy() {
    if (m_loopScrollWidget == nullptr) return;
    // Sorts a copy, leaving the widget's own list in its order.
    std::vector<UpStarItem*> rows = m_loopScrollWidget->GetItemList();
    std::stable_sort(rows.begin(), rows.end(), [](UpStarItem* a, UpStarItem* b) { return a->Index() < b->Index(); });
    // Walking from the highest index down and putting each row in front leaves the lowest first:
    // 4, then 3, then 2 ends as 2, 3, 4.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if ((*it)->transform()) (*it)->transform()->SetAsFirstSibling();
    // Only the rows shown now count: an index left from an earlier, recycled row must not survive.
    m_lastCreateIndex = 0;
    // With rows 3 to 6 visible the mark becomes 6, so CreateItem then puts row 7 at the end and
    // row 2 at the front.
    for (UpStarItem* row : rows)
        if (row->gameObject() && row->gameObject()->activeSelf()) m_lastCreateIndex = std::max(m_lastCreateIndex, row->Index());
}

// Returns null for a tier that is not on screen, since only shown tiers have a list item to look
// up.
UpStarItem* UpPoolUpStarUI::RowOf(int index) const {
    if (m_loopScrollWidget == nullptr || m_loopScrollWidget->LoopRectView() == nullptr) return nullptr;
    Engine::LoopListViewItem* item = m_loopScrollWidget->LoopRectView()->GetShownItemByItemIndex(index);
    return item ? m_loopScrollWidget->CreateItem(item) : nullptr;
}

void UpPoolUpStarUI::OnClickHelpBtn() {
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommRuleUI(TextConfigMgr::Instance().GetText(kTextHelp));
}

void UpPoolUpStarUI::OnClickPreviewBtn() {
    if (m_config == nullptr) return;
    // The local smart pointer keeps the built data alive for the duration of the call; when no
    // data comes back for the hero, the click does nothing.
    if (auto data = BootyHelper::GetShowDataByBootyItemType(kBootyHero, static_cast<int32_t>(m_config->HeroID))) BootyHelper::CommonClickFunc(data.get(), 0);
}

}  // namespace KyvGame
