/*
 * Drives the page of one summon tab, together with the line-up buttons and draw-count reward items
 * inside it. RefreshCurBoxInfo is the centre: it reads the current pool's config row and server
 * entry, redraws the page from them, then starts the countdowns and updates the red notes. Init, a
 * line-up click and the bag, shop and advert events lead into it, with m_bootyPoolID as the shared
 * key for what is shown. Two timers rewrite the countdown texts from stored end times, and the
 * cool-down timer calls back into the redraw once the free draw is due.
 */
#include "features/summon/draw/DrawCardPageItem.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/DrawCardConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "config/schema/Model.h"
#include "config/schema/Param.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/NumericCast.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/ShopPage.h"
#include "features/shop/ShopUtil.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/summon/draw/DrawCardHelper.h"
#include "features/summon/draw/DrawCardMainUI.h"
#include "features/summon/draw/DrawCardNetMgr.h"
#include "features/summon/draw/DrawCardSmallUI.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/CardDraw.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/SkillVideoPlayUI.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// These four numbers are child keys under the tab's red-note node, so NoteNode, the icon bindings
// and RefreshRedNote must agree on them.
constexpr int kNoteFree = 1;
constexpr int kNoteTen = 2;
constexpr int kNoteAd = 3;
constexpr int kNotePay = 4;
constexpr int32_t kShowMaskFriend = 65600;
constexpr int32_t kShowMaskDiamond = 80;
// Anchored Y given to the guarantee line when the closing countdown is showing; its x is kept.
constexpr float kMustGetShiftedY = -111.5f;

Engine::SceneObject* PageObject(const UIWindowBase& w, std::string_view path) { return WidgetUtil::ObjectAt(w, path); }

// Reads 0 while no player data exists, so cost texts and the paid note treat that as an empty
// balance.
uint32_t PlayerMoney(int32_t currency) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return player ? player->GetMoney(currency) : 0;
}

// Returns an empty name for id 0 or an item without config, which SetSpriteNative then ignores.
std::string ItemIcon(uint32_t itemId) {
    const ResDef::GoodsConfig* goods = itemId ? ItemConfigMgr::Instance().GetGoodsConfig(itemId) : nullptr;
    return goods ? goods->IconName_Man : std::string();
}

// The size follows the sprite once it has loaded.
void SetSpriteNative(Engine::Image* image, const std::string& sprite) {
    // An empty name leaves the current sprite in place instead of loading nothing.
    if (image != nullptr && !sprite.empty()) WukGame::UISpriteHelper::Instance().SetSprite(image, sprite, true);
}

// The advert config's pool (its first booty parameter), 0 without config.
uint32_t AdPool(int32_t adType) {
    const net::CSAdConfigDataEntry* cfg = AdDataMgr::Instance().GetAdConfigDataEntry(adType);
    // The sign is tested before the cast, because a negative parameter would otherwise wrap to a
    // huge pool id.
    return cfg && cfg->BootyParam[0] > 0 ? static_cast<uint32_t>(cfg->BootyParam[0]) : 0;
}

// Splits at '+' and keeps empty parts, so the result has at least one element: "a+b" gives {"a",
// "b"}, "a+" gives {"a", ""} and an empty text gives {""}.
std::vector<std::string> SplitPlus(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find('+', start);
        // Without a further '+', the rest of the text becomes the last part and the loop ends just
        // below.
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

}  // namespace

// ---- line-up choice

void LineUpItem::ScriptGenerator() {
    m_goSelect = WidgetUtil::ObjectAt(*this, "m_goSelect");
    m_imgProfession = FindChildComponent<Engine::Image>("m_imgProfession");
    m_textProfession = FindChildComponent<Engine::Text>("m_imgProfession/m_textProfession");
}

// The sub-tab id doubles as the hero profession id: it picks both the icon and the name row. The
// pool id is only stored here, for the page to read back through PoolID() on a click.
void LineUpItem::Init(int32_t subTabID, uint32_t poolID) {
    m_subTabID = subTabID;
    m_poolID = poolID;
    ShopUi::SetSprite(m_imgProfession.get(), UICommonCfg::GetHeroProfessionIcon(static_cast<uint32_t>(subTabID)));
    for (const auto& row : HeroConfigMgr::Instance().GetHeroProfessionConfigs()) {
        // The first matching row wins; with no match the name text stays as it was.
        if (row && static_cast<int32_t>(row->ProfessionID) == subTabID) {
            ShopUi::SetText(m_textProfession.get(), row->ProfessionName);
            break;
        }
    }
}

void LineUpItem::SetSelect(bool select) { WidgetUtil::SetActive(m_goSelect.get(), select); }

// ---- draw-count reward

void AccumulateBootyItem::ScriptGenerator() {
    m_tfBootyItem = FindChild("m_tfBootyItem");
    m_btnAwardIcon = FindChildComponent<Engine::Button>("m_btnAwardIcon");
    m_tfCanGetBooty = FindChild("m_tfCanGetBooty");
    m_goHaveGet = WidgetUtil::ObjectAt(*this, "m_goHaveGet");
    m_imgProgress = FindChildComponent<Engine::Image>("m_imgProgress");
    m_textTargetCnt = FindChildComponent<Engine::Text>("m_textTargetCnt");
}

void AccumulateBootyItem::BindMemberProperty() {
    // The listener stays attached for good; OnClickAward decides from m_canGetBooty whether a
    // click counts.
    if (m_btnAwardIcon) m_btnAwardIcon->onClick.AddListener([this] { OnClickAward(); });
}

void AccumulateBootyItem::OnCreate() {
    // The null test keeps a second call from stacking another reward widget on the same node.
    if (m_tfBootyItem && m_rewardItem == nullptr) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfBootyItem.get(), true);
}

// Measures progress inside the stretch between the previous reward and this one. With last 10 and
// target 30, 15 draws give (15 - 10) / (30 - 10) = 0.25, 10 draws give 0 and 30 give 1. The two
// early returns leave only last < have < target, so the divisor is positive even if a config
// repeats a count.
float AccumulateBootyItem::Progress(int32_t have, int32_t last, int32_t target) {
    if (have <= last) return 0;
    if (have >= target) return 1;
    return static_cast<float>(have - last) / static_cast<float>(target - last);
}

// Fills one reward from its config and the player's draw count. The pool id and count stored here
// are the key that OnClickAward sends and RefreshState compares. The item ends in one of three
// states: not reached, claimable, or claimed.
void AccumulateBootyItem::SetVaule(uint32_t curPoolID, const net::CSChouKaCntRewardConfig* data, int32_t haveDrawCnt,
                                   int32_t lastTargetCnt, bool haveGetBooty) {
    // Without a reward config the whole item is hidden and its stored key is left alone.
    if (data == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    ShopUi::SetText(m_textTargetCnt.get(), std::to_string(data->Cnt));
    m_curPoolID = curPoolID;
    m_accumelateCnt = data->Cnt;
    if (m_imgProgress) m_imgProgress->SetFillAmount(Progress(haveDrawCnt, lastTargetCnt, data->Cnt));
    // The item shows the first award of the list; an empty list leaves the reward widget as it
    // was.
    if (m_rewardItem && data->BootyAwardList.AwardItemCnt > 0) m_rewardItem->InitItem(&data->BootyAwardList.AwardItem[0], true, true);
    if (!haveGetBooty) {
        // Reaching the count exactly is enough: 30 draws for a target of 30 makes the reward
        // claimable.
        m_canGetBooty = haveDrawCnt >= data->Cnt;
        WidgetUtil::SetActive(m_tfCanGetBooty.get(), m_canGetBooty);
        WidgetUtil::SetActive(m_btnAwardIcon.get(), m_canGetBooty);
        // The effect is created the first time the reward becomes claimable and then kept, so
        // repeated refreshes don't pile up copies.
        if (m_canGetBooty && !m_getBootyEffect) m_getBootyEffect = CreateUIEffect(kEffectClaimable, m_tfCanGetBooty.get(), nullptr);
        WidgetUtil::SetActive(m_goHaveGet.get(), false);
    } else {
        WidgetUtil::SetActive(m_goHaveGet.get(), true);
        WidgetUtil::SetActive(m_tfCanGetBooty.get(), false);
        // Clearing the flag is what stops OnClickAward from sending another request for a claimed
        // reward.
        m_canGetBooty = false;
    }
}

// Switches a reward to its claimed look without a full SetVaule. Pool and count must both match,
// so a caller may offer the same pair to a whole list of items and just the right one reacts.
void AccumulateBootyItem::RefreshState(uint32_t poolID, int32_t cnt) {
    if (poolID != m_curPoolID || cnt != m_accumelateCnt) return;
    WidgetUtil::SetActive(m_goHaveGet.get(), true);
    WidgetUtil::SetActive(m_tfCanGetBooty.get(), false);
    m_canGetBooty = false;
}

void AccumulateBootyItem::OnClickAward() {
    // The reward is named to the server by its pool and its draw count, not by its position in the
    // list.
    if (m_canGetBooty) DrawCardNetMgr::Instance().GetDrawCardAccumulateBootyReq(m_curPoolID, m_accumelateCnt);
}

// ---- page

void DrawCardPageItem::ScriptGenerator() {
    // The paths follow the layout's node tree from the page's root, so renaming or moving a node
    // there means changing its path here.
    m_imgBg = FindChildComponent<Engine::Image>("m_imgBg");
    m_imgBooty = FindChildComponent<Engine::Image>("m_imgBooty");
    m_goModel = PageObject(*this, "m_goModel");
    m_rectCurrency = FindChild("m_rectCurrency");
    m_imgTitle = FindChildComponent<Engine::Image>("typeRoot/m_imgTitle");
    m_goMustGetGg = PageObject(*this, "typeRoot/m_goMustGetGg");
    m_tfDescText = FindChild("typeRoot/m_goMustGetGg/m_tfDescText");
    m_textQian = FindChildComponent<Engine::Text>("typeRoot/m_goMustGetGg/m_tfDescText/m_textQian");
    m_imgQuality = FindChildComponent<Engine::Image>("typeRoot/m_goMustGetGg/m_tfDescText/m_imgQuality");
    m_textHou = FindChildComponent<Engine::Text>("typeRoot/m_goMustGetGg/m_tfDescText/m_textHou");
    m_btnTips = FindChildComponent<Engine::Button>("typeRoot/m_goMustGetGg/m_tfDescText/m_textHou/m_btnTips");
    m_goLeftTime = PageObject(*this, "typeRoot/m_goLeftTime");
    m_textLeftTime = FindChildComponent<Engine::Text>("typeRoot/m_goLeftTime/m_textLeftTime");
    m_goLineUp = PageObject(*this, "typeRoot/m_goLineUp");
    m_rectTips = FindChild("typeRoot/m_goLineUp/m_rectTips");
    m_btnInfo = FindChildComponent<Engine::Button>("typeRoot/m_goLineUp/m_rectTips/m_btnInfo");
    m_tfLineUp = FindChild("typeRoot/m_goLineUp/m_tfLineUp");
    m_itemLineUpItem = FindChild("typeRoot/m_goLineUp/m_tfLineUp/m_itemLineUpItem");
    m_goUpPoolAccumulateAward = PageObject(*this, "typeRoot/m_goUpPoolAccumulateAward");
    m_textAccumulateCnt = FindChildComponent<Engine::Text>("typeRoot/m_goUpPoolAccumulateAward/cnt/m_textAccumulateCnt");
    m_tfAccumulateContent = FindChild("typeRoot/m_goUpPoolAccumulateAward/Scroll View/Viewport/m_tfAccumulateContent");
    m_itemAccumulateBooty = FindChild("typeRoot/m_goUpPoolAccumulateAward/Scroll View/Viewport/m_tfAccumulateContent/m_itemAccumulateBooty");
    m_btnVideo = FindChildComponent<Engine::Button>("typeRoot/m_btnVideo");
    m_btnSingleDraw = FindChildComponent<Engine::Button>("btnNode/m_btnSingleDraw");
    m_imgSingleDraw = FindChildComponent<Engine::Image>("btnNode/m_btnSingleDraw/m_imgSingleDraw");
    m_imgFreeDraw = FindChildComponent<Engine::Image>("btnNode/m_btnSingleDraw/m_imgFreeDraw");
    m_tfFreeRedNode = FindChild("btnNode/m_btnSingleDraw/m_tfFreeRedNode");
    m_goSingleCost = PageObject(*this, "btnNode/m_goSingleCost");
    m_imgSingleCost = FindChildComponent<Engine::Image>("btnNode/m_goSingleCost/m_imgSingleCost");
    m_textSingleCost = FindChildComponent<Engine::Text>("btnNode/m_goSingleCost/m_textSingleCost");
    m_goSingleFreeCD = PageObject(*this, "btnNode/m_goSingleFreeCD");
    m_textCD = FindChildComponent<Engine::Text>("btnNode/m_goSingleFreeCD/m_textCD");
    m_btnTenDraw = FindChildComponent<Engine::Button>("btnNode/m_btnTenDraw");
    m_imgText = FindChildComponent<Engine::Image>("btnNode/m_btnTenDraw/m_imgText");
    m_tfTenRed = FindChild("btnNode/m_btnTenDraw/m_tfTenRed");
    m_rectTenCost = FindChild("btnNode/m_rectTenCost");
    m_imgTenCost = FindChildComponent<Engine::Image>("btnNode/m_rectTenCost/m_imgTenCost");
    m_textTenCost = FindChildComponent<Engine::Text>("btnNode/m_rectTenCost/m_textTenCost");
    m_textVal = FindChildComponent<Engine::Text>("btnNode/goCostItemCnt/m_textVal");
    m_imgCostItemIcon = FindChildComponent<Engine::Image>("btnNode/goCostItemCnt/m_imgCostItemIcon");
    m_btnCanBuy = FindChildComponent<Engine::Button>("btnNode/goCostItemCnt/m_btnCanBuy");
    m_btnAdDraw = FindChildComponent<Engine::Button>("btnNode/m_btnAdDraw");
    m_tfAdRedNode = FindChild("btnNode/m_btnAdDraw/m_tfAdRedNode");
    m_textAdTimes = FindChildComponent<Engine::Text>("btnNode/m_btnAdDraw/m_textAdTimes");
    m_goAdCd = PageObject(*this, "btnNode/m_btnAdDraw/m_goAdCd");
    m_textAdCd = FindChildComponent<Engine::Text>("btnNode/m_btnAdDraw/m_goAdCd/m_textAdCd");
    m_btnPayDrawCard = FindChildComponent<Engine::Button>("btnNode/m_btnPayDrawCard");
    m_textSocre = FindChildComponent<Engine::Text>("btnNode/m_btnPayDrawCard/m_textSocre");
    m_tfPayDrawRedNote = FindChild("btnNode/m_btnPayDrawCard/m_tfPayDrawRedNote");
    m_btnHeroScore = FindChildComponent<Engine::Button>("btnNode/m_btnHeroScore");
    m_textHeroScoreShopName = FindChildComponent<Engine::Text>("btnNode/m_btnHeroScore/m_textHeroScoreShopName");
    m_textHeroSocre = FindChildComponent<Engine::Text>("btnNode/m_btnHeroScore/m_textHeroSocre");
    m_tfHeroScoreRedNote = FindChild("btnNode/m_btnHeroScore/m_tfHeroScoreRedNote");
    // The child widgets need their host nodes, so they are created after the lookups. A missing
    // host leaves the widget pointer null, which the refresh code tests before use.
    if (m_tfFreeRedNode) m_freeRedNote = CreateWidgetByType<RedNoteIcon>(m_tfFreeRedNode.get(), true);
    if (m_tfTenRed) m_tenRedNote = CreateWidgetByType<RedNoteIcon>(m_tfTenRed.get(), true);
    if (m_tfAdRedNode) m_AdRedNote = CreateWidgetByType<RedNoteIcon>(m_tfAdRedNode.get(), true);
    if (m_tfPayDrawRedNote) m_payDrawRedNote = CreateWidgetByType<RedNoteIcon>(m_tfPayDrawRedNote.get(), true);
    if (m_rectCurrency) m_topCurrencyBar = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get(), true);
}

void DrawCardPageItem::BindMemberProperty() {
    // Shared by the info and tips buttons. The pool id is copied at click time, since the window
    // opens asynchronously and the page may have switched pool, or be gone, by the time the
    // callback runs.
    auto openTips = [this] {
        const uint32_t pool = m_bootyPoolID;
        if (UISys::Mgr()) UISys::Mgr()->ShowWindowAsync<DrawCardTipsUI>([pool](DrawCardTipsUI* w) {
            if (w) w->Init(pool);
        }, false, true);
    };
    // The lambda reads m_bootyPoolID when clicked, not when bound, so the draw goes to the pool
    // last chosen in the line-up. The flag tells a single draw (false) from a multi draw (true).
    if (m_btnSingleDraw) m_btnSingleDraw->onClick.AddListener([this] { DrawCardHelper::DrawCardReq(m_bootyPoolID, false); });
    if (m_btnTenDraw) m_btnTenDraw->onClick.AddListener([this] { DrawCardHelper::DrawCardReq(m_bootyPoolID, true); });
    if (m_btnAdDraw) m_btnAdDraw->onClick.AddListener([this] { OnClickAdDraw(); });
    if (m_btnInfo) m_btnInfo->onClick.AddListener(openTips);
    if (m_btnTips) m_btnTips->onClick.AddListener(openTips);
    if (m_btnPayDrawCard) m_btnPayDrawCard->onClick.AddListener([] {
        if (UISys::Mgr()) UISys::Mgr()->ShowWindowAsync<DrawCardPayUI>(nullptr, false, true);
    });
    if (m_btnHeroScore) m_btnHeroScore->onClick.AddListener([] {
        // The hook is optional: when none is installed the shop counts as open. When one refuses,
        // the click ends here.
        if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kFuncMainShop, true)) return;
        if (UISys::Mgr()) UISys::Mgr()->ShowWindowAsync<ShopPage>([](ShopPage* w) {
            if (w) w->OpenTab(kShopTabDrawCardScore);
        }, false, true);
    });
    if (m_btnCanBuy) m_btnCanBuy->onClick.AddListener([this] {
        // m_cacheBoxCfg is null until a refresh has found a config row, so an early click does
        // nothing.
        if (m_cacheBoxCfg == nullptr || UISys::Mgr() == nullptr) return;
        const uint32_t item = m_cacheBoxCfg->CostItemID;
        // The owned count is taken now and captured by value, which keeps the callback free of any
        // use of the page.
        const int32_t owned = ActorHelper::GetItemCountByItemId(item);
        UISys::Mgr()->ShowWindowAsync<GetItemTipsUI>([item, owned](GetItemTipsUI* w) {
            if (w) w->Initdata(item, owned, nullptr);
        }, false, true);
    });
    if (m_btnVideo) m_btnVideo->onClick.AddListener([this] {
        // A video id of 0 means the pool has no preview; RefreshCurBoxInfo hides the button on the
        // same test.
        if (m_cacheBoxCfg == nullptr || m_cacheBoxCfg->PreviewSkillVideoID == 0 || UISys::Mgr() == nullptr) return;
        const int32_t video = m_cacheBoxCfg->PreviewSkillVideoID;
        UISys::Mgr()->ShowWindowAsync<SkillVideoPlayUI>([video](SkillVideoPlayUI* w) {
            if (w) w->TryPlayVideo(video);
        }, false, true);
    });
}

void DrawCardPageItem::RegisterEvent() {
    // Bag contents feed the ticket count and the multi-draw note, so a bag change redraws the
    // whole page.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &DrawCardPageItem::RefreshCurBoxInfo);
    AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange(), this, &DrawCardPageItem::RefreshCurBoxInfo);
    AddUIEvent(IADLogic_Event::OnADDataChange(), [this] {
        RefreshCurBoxInfo();
        RefreshRedNote();
    });
    AddUIEvent(IDrawCardUI_Event::OnDrawCardRes(), this, &DrawCardPageItem::RefreshRedNote);
    // Both event arguments are dropped: UpdateCurrency reads the balance afresh, whichever
    // currency changed.
    AddUIEvent(IActorLogicEvent_Event::OnPlayerOtherCurrencyChange(), [this](ResDef::CurrencyType, uint32_t) { UpdateCurrency(); });
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroScoreChange(), this, &DrawCardPageItem::RefreshHeroScore);
}

void DrawCardPageItem::OnDestroy() {
    // The timers are stopped first so that no tick reaches the page while it is being taken down.
    m_Timer.Reset();
    m_gameTimer.Reset();
    if (m_ActorModel) m_ActorModel->SetModelIdleAnim();
}

// Sets the page up for a pool; with isInit false it does nothing. If the tab holds several pools,
// the last step selects the first line-up item, so the page ends on that item's pool rather than
// on boxID. For example, Init(12, true) on a tab listing pools 11 and 12 finishes on 11.
void DrawCardPageItem::Init(uint32_t boxID, bool isInit) {
    if (!isInit) return;
    m_bootyPoolID = boxID;
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(boxID);
    if (row) m_tabID = row->TabID;
    // This first refresh serves tabs with a single pool; tabs with a line-up refresh again through
    // the selection below.
    RefreshCurBoxInfo();
    if (row && m_topCurrencyBar) {
        m_topCurrencyBar->AddGoodsType(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOODS_FIRST, static_cast<int32_t>(row->CostItemID), true,
                                       row->BootyPoolType);
        // The currency bar's mask depends on the pool type alone: Friend pools get one mask and
        // the other types share the second.
        m_topCurrencyBar->SetShowType(PoolTypeOf(*row) == DrawCardPoolType::Friend ? kShowMaskFriend : kShowMaskDiamond);
    }
    const auto sameTab = DrawCardConfigMgr::Instance().GetSameTabBootyPoolConfigList(m_bootyPoolID);
    // A choice makes sense from two pools on; a tab with one pool skips the line-up.
    if (sameTab.size() >= 2) {
        WidgetUtil::SetActive(m_goLineUp.get(), true);
        // The template node is hidden because it serves just as the pattern that AdjustIconNum
        // receives for the real items.
        WidgetUtil::SetActive(m_itemLineUpItem.get(), false);
        AdjustIconNum<LineUpItem>(&m_lineUpItemList, static_cast<int>(sameTab.size()), m_tfLineUp.get(),
                                  m_itemLineUpItem ? m_itemLineUpItem->sceneObject() : nullptr);
        // Bounded by both lists, so a list longer or shorter than the pool count can't be read
        // past its end.
        for (size_t i = 0; i < m_lineUpItemList.size() && i < sameTab.size(); ++i) {
            LineUpItem* item = m_lineUpItemList[i];
            if (item == nullptr) continue;
            item->Init(sameTab[i]->TabSubID, sameTab[i]->BootyPoolID);
            item->BindClickEvent([this](LineUpItem* it) { OnClickLineUpItemItem(it); });
        }
        // Goes through the click handler so that pool id, page content and selection mark change
        // together.
        if (!m_lineUpItemList.empty()) OnClickLineUpItemItem(m_lineUpItemList.front());
    }
    ShopUi::RebuildLayout(m_rectTips.get());
}

// Makes the item's pool the current one. m_bootyPoolID has to change before the refresh, which
// reads it to find the config and server data. A cool-down timer already running is kept: its
// ticks use the ready times that the refresh has just replaced.
void DrawCardPageItem::OnClickLineUpItemItem(LineUpItem* item) {
    if (item == nullptr) return;
    m_bootyPoolID = item->PoolID();
    RefreshCurBoxInfo();
    for (LineUpItem* it : m_lineUpItemList)
        if (it) it->SetSelect(it == item);
}

// Finds one of the tab's note nodes by number, named for example "DrawCardPageNote2" for the multi
// draw. The nodes belong to the tab, not the pool, so the pools of one line-up share them and the
// notes reflect the selected pool. Returns null when the tab has no node.
std::shared_ptr<RedNoteBaseItem> DrawCardPageItem::NoteNode(int child) const {
    std::shared_ptr<RedNoteBaseItem> tab = DrawCardTabNode(m_tabID);
    return tab ? tab->GetDynamicChild(static_cast<uint64_t>(child), "DrawCardPageNote" + std::to_string(child)) : nullptr;
}

bool DrawCardPageItem::Note(int child) const {
    std::shared_ptr<RedNoteBaseItem> node = NoteNode(child);
    return node && node->SelfNote();
}

// Redraws the page for m_bootyPoolID and can be called repeatedly. The config row is required;
// without it the method returns and the page keeps its old content. The server entry may be null,
// in which case the reward strip is hidden and no free cool-down is shown. Several steps near the
// end depend on earlier ones: the ad type, the ready times and the countdown row must be set
// before they are used.
void DrawCardPageItem::RefreshCurBoxInfo() {
    DrawCardDataMgr& data = DrawCardDataMgr::Instance();
    const net::CSChouKaBootyPoolEntry* entry = data.GetBootyPoolData(m_bootyPoolID);
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(m_bootyPoolID);
    if (row == nullptr) return;
    m_cacheBoxCfg = row;
    m_tabID = row->TabID;
    // The icons are bound again at each refresh because m_tabID, which NoteNode uses, has just
    // been taken from the row.
    if (m_freeRedNote) m_freeRedNote->Bind(NoteNode(kNoteFree), RedNoteType::Note);
    if (m_tenRedNote) m_tenRedNote->Bind(NoteNode(kNoteTen), RedNoteType::Note);
    if (m_AdRedNote) m_AdRedNote->Bind(NoteNode(kNoteAd), RedNoteType::Note);
    WidgetUtil::SetActive(m_btnVideo.get(), row->PreviewSkillVideoID != 0);
    ShopUi::SetSprite(m_imgText.get(), PoolTypeOf(*row) == DrawCardPoolType::LineUp ? "zm_txt_shici01" : "zm_txt_shici");
    if (PoolTypeOf(*row) == DrawCardPoolType::Advanced) {
        if (const ResDef::BootyPoolConfig* pay = DrawCardConfigMgr::Instance().GetPayDrawCardConfig()) {
            ShopUi::SetText(m_textSocre.get(), std::to_string(PlayerMoney(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_TIANXIBAOJUAN))) + "/" + std::to_string(pay->CostCurrentyCnt));
            if (m_payDrawRedNote) m_payDrawRedNote->Bind(NoteNode(kNotePay), RedNoteType::Note);
            // Once set, this stays true and lets RefreshRedNote update the paid note; pages that
            // never show an Advanced pool with a paid config leave that note alone.
            m_payBound = true;
            WidgetUtil::SetActive(m_btnPayDrawCard.get(), true);
        }
    }
    // Draw-count rewards, listed last to first.
    const auto* rewards = data.GetChouKaCntBootyNotifyByPoolID(m_bootyPoolID);
    // The strip needs server progress, a non-empty reward list and a rate-up pool; if one is
    // missing it is hidden.
    if (entry && rewards && !rewards->empty() && PoolTypeOf(*row) == DrawCardPoolType::Up) {
        ShopUi::SetText(m_textAccumulateCnt.get(), std::to_string(entry->ChouKaCnt));
        WidgetUtil::SetActive(m_goUpPoolAccumulateAward.get(), true);
        WidgetUtil::SetActive(m_itemAccumulateBooty.get(), false);
        AdjustIconNum<AccumulateBootyItem>(&m_accumulateBootyItemList, static_cast<int>(rewards->size()), m_tfAccumulateContent.get(),
                                           m_itemAccumulateBooty ? m_itemAccumulateBooty->sceneObject() : nullptr);
        // The server's count is limited to the size of the list it describes, so a negative or too
        // large value can't lead the loop below outside the list.
        const int32_t claimedCount = std::clamp<int32_t>(entry->ChouKaBootyCount, 0, static_cast<int32_t>(entry->ChouKaBootyList.size()));
        for (size_t i = 0; i < rewards->size() && i < m_accumulateBootyItemList.size(); ++i) {
            const net::CSChouKaCntRewardConfig& reward = *(*rewards)[i];
            bool claimed = false;
            for (int32_t k = 0; k < claimedCount; ++k) {
                const net::CSChouKaBootyEntry& b = entry->ChouKaBootyList[static_cast<size_t>(k)];
                // A reward counts as claimed when an entry has the same draw count and a non-zero
                // time; an entry with time 0 doesn't count.
                if (b.ChouKaCnt == reward.Cnt && b.BootyTime != 0) claimed = true;
            }
            AccumulateBootyItem* item = m_accumulateBootyItemList[i];
            if (item == nullptr) continue;
            // The previous reward's count is where this bar starts. With rewards at 10 and 30 and
            // 20 draws made, the first bar is full and the second is (20 - 10) / (30 - 10) = 0.5
            // full.
            item->SetVaule(m_bootyPoolID, &reward, entry->ChouKaCnt, i == 0 ? 0 : (*rewards)[i - 1]->Cnt, claimed);
            // Moving each item to the front in turn reverses the order: rewards 10, 30, 50 end up
            // as 50, 30, 10.
            item->transform()->SetAsFirstSibling();
        }
    } else {
        WidgetUtil::SetActive(m_goUpPoolAccumulateAward.get(), false);
    }
    WidgetUtil::SetActive(m_btnHeroScore.get(), PoolTypeOf(*row) == DrawCardPoolType::LineUp);
    if (PoolTypeOf(*row) == DrawCardPoolType::LineUp) RefreshHeroScore();
    ShopUi::SetSprite(m_imgBg.get(), row->ImageBg);
    // The model, or the picture without one.
    const ResDef::ModelConfig* model = row->ShowModelID ? ModelConfigMgr::Instance().GetModelCfg(row->ShowModelID) : nullptr;
    // A model row without a detail file is treated like no model at all, so the picture is shown
    // in both cases.
    if (model == nullptr || model->ModelDetailFile.empty()) {
        WidgetUtil::SetActive(m_imgBooty.get(), true);
        SetSpriteNative(m_imgBooty.get(), row->ShowImage);
        WidgetUtil::SetActive(m_goModel.get(), false);
    } else {
        WidgetUtil::SetActive(m_imgBooty.get(), false);
        WidgetUtil::SetActive(m_goModel.get(), true);
        // The actor widget is created on first need and reused; later pools just swap the model in
        // it.
        if (m_ActorModel == nullptr && m_goModel) m_ActorModel = CreateWidgetByType<UIActorWidget>(m_goModel->transform(), true);
        if (m_ActorModel) {
            m_ActorModel->UpdateModel(UIActorModelType::Hero, row->ShowModelID, true);
            // A negative x scale mirrors the model: with ModelScale 1.5 and the turn flag set, the
            // scale becomes (-1.5, 1.5, 1.5).
            const float sx = model->IsOutHorTurn == 1 ? -row->ModelScale : row->ModelScale;
            if (m_goModel) m_goModel->transform()->SetLocalScale({sx, row->ModelScale, row->ModelScale});
            // The offset applies to rect transforms, the kind that has an anchored position;
            // another transform or a missing node skips it.
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_goModel ? m_goModel->transform() : nullptr))
                rect->SetAnchoredPosition({row->ModelOffset_X, row->ModelOffset_Y});
        }
    }
    WidgetUtil::SetActive(m_imgTitle.get(), !row->ImageTitle.empty());
    if (!row->ImageTitle.empty()) SetSpriteNative(m_imgTitle.get(), row->ImageTitle);
    // The guarantee line, its first half counting the rate-up pool's guarantee.
    const std::vector<std::string> halves = SplitPlus(row->WindowText);
    // The text must have exactly one '+', with the quality icon standing between the halves;
    // otherwise both text fields keep what they had.
    if (halves.size() == 2) {
        std::string first = halves[0];
        // For a rate-up pool the first half is a format string that receives the server's
        // EnsureCnt, so it needs the entry; other pools show it as written.
        if (PoolTypeOf(*row) == DrawCardPoolType::Up && entry) first = StringFormat::Format(first, entry->EnsureCnt);
        ShopUi::SetText(m_textQian.get(), first);
        ShopUi::SetText(m_textHou.get(), halves[1]);
    }
    WidgetUtil::SetActive(m_goMustGetGg.get(), !row->WindowText.empty());
    WidgetUtil::SetActive(m_imgQuality.get(), !row->MustGetIcon.empty());
    if (!row->MustGetIcon.empty()) ShopUi::SetSprite(m_imgQuality.get(), row->MustGetIcon);
    // The layout is rebuilt after the texts and the icon are set, since their widths decide how
    // the line is arranged.
    ShopUi::RebuildLayout(m_tfDescText.get());
    // Adverts.
    AdDataMgr& ads = AdDataMgr::Instance();
    bool watchable = false;
    // Finds the advert whose configured pool is this one. The normal advert is tested first, so it
    // wins if both name the same pool; RefreshRedNote follows the same order.
    if (AdPool(DrawCardDataMgr::kAdTypeNormalHero) == m_bootyPoolID) {
        m_adType = DrawCardDataMgr::kAdTypeNormalHero;
        watchable = ads.IsCanWatchAD(m_adType, false);
    } else if (AdPool(DrawCardDataMgr::kAdTypeSeniorHero) == m_bootyPoolID) {
        m_adType = DrawCardDataMgr::kAdTypeSeniorHero;
        watchable = ads.IsCanWatchAD(m_adType, false);
    } else {
        // Type 0 stands for no advert, and OnClickAdDraw does nothing with it.
        m_adType = 0;
    }
    const bool isFree = data.IsBootyPoolFree(m_bootyPoolID);
    WidgetUtil::SetActive(m_imgFreeDraw.get(), isFree);
    WidgetUtil::SetActive(m_imgSingleDraw.get(), !isFree);
    WidgetUtil::SetActive(m_btnAdDraw.get(), watchable);
    const int64_t now = TimeUtil::GetServerSeconds();
    // The sum passes through uint32_t before widening, so its top bit isn't taken for a sign.
    // Without a server entry the ready time is 0, which counts as long past.
    m_freeReadyAt = entry ? static_cast<int64_t>(static_cast<uint32_t>(entry->LastFreeTime + row->FreeRefreshInterval)) : 0;
    // An interval of 0 means no cool-down. With a last free draw at 1000 and an interval of 300,
    // the pool is cooling at 1299 and no longer at 1300.
    const bool freeCooling = entry && row->FreeRefreshInterval != 0 && now < m_freeReadyAt;
    bool adCooling = false;
    // Cleared first so that the ready time of a previously shown pool's advert doesn't carry over.
    m_adReadyAt = 0;
    if (m_adType != 0 && ads.CanShowAd(m_adType)) {
        const net::CSAdTypeDataEntry* watch = ads.GetAdData(m_adType);
        const net::CSAdConfigDataEntry* cfg = ads.GetAdConfigDataEntry(m_adType);
        if (watch && cfg) {
            // Worked out like the free draw's ready time: last watch plus reset time, compared
            // with the server clock.
            m_adReadyAt = static_cast<int64_t>(watch->LastWatchTime) + static_cast<int64_t>(cfg->ResetTime);
            adCooling = now < m_adReadyAt;
        }
    }
    if (watchable)
        ShopUi::SetText(m_textAdTimes.get(),
                        TextConfigMgr::Instance().GetText(kTextAdTimes, ads.GetAdCanWatchNum(m_adType), ads.GetAdMaxWatchNum(m_adType)));
    WidgetUtil::SetActive(m_goSingleFreeCD.get(), freeCooling);
    WidgetUtil::SetActive(m_goAdCd.get(), adCooling);
    // One timer serves both cool-downs, so it is started when either is running.
    if (freeCooling || adCooling) StartCoolDown();
    const std::string ticketIcon = ItemIcon(row->CostItemID);
    // A free draw shows "x0" and leaves the cost icon as it is; otherwise the icon and the
    // single-draw cost come from the config.
    if (isFree) {
        ShopUi::SetText(m_textSingleCost.get(), "x0");
    } else {
        SetSpriteNative(m_imgSingleCost.get(), ticketIcon);
        ShopUi::SetText(m_textSingleCost.get(), "x" + std::to_string(row->ChouKaInfoList[0].Cnt));
    }
    SetSpriteNative(m_imgTenCost.get(), ticketIcon);
    // Element 0 of ChouKaInfoList is the single draw and element 1 the multi draw, so the row must
    // hold both.
    ShopUi::SetText(m_textTenCost.get(), "x" + std::to_string(row->ChouKaInfoList[1].Cnt));
    ShopUi::RebuildLayout(m_rectTenCost.get());
    ShopUi::SetText(m_textVal.get(), "x" + std::to_string(ActorHelper::GetItemCountByItemId(row->CostItemID)));
    ShopUi::SetSprite(m_imgCostItemIcon.get(), ticketIcon);
    UpdateCurrency();
    StartCloseCountdown();
    // This has to follow StartCloseCountdown, which decides whether the time row is active.
    if (m_goLeftTime && m_goLeftTime->activeSelf() && m_goMustGetGg) {
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_goMustGetGg->transform()))
            rect->SetAnchoredPosition({rect->anchoredPosition().x, kMustGetShiftedY});
    }
    // Comes last because the notes use m_cacheBoxCfg and m_payBound as set above.
    RefreshRedNote();
}

// Writes the paid pool's progress as balance/cost, such as 30/100, and hides the button if no paid
// pool is configured. The notes are refreshed too, as the paid note depends on the same balance.
void DrawCardPageItem::UpdateCurrency() {
    if (const ResDef::BootyPoolConfig* pay = DrawCardConfigMgr::Instance().GetPayDrawCardConfig())
        ShopUi::SetText(m_textSocre.get(), std::to_string(PlayerMoney(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_TIANXIBAOJUAN))) + "/" + std::to_string(pay->CostCurrentyCnt));
    else
        WidgetUtil::SetActive(m_btnPayDrawCard.get(), false);
    RefreshRedNote();
}

// Recomputes the four notes for the current pool and stores them in the tab's nodes. It reads live
// data rather than the page's cached state, so events can call it without a full redraw. A missing
// node is skipped.
void DrawCardPageItem::RefreshRedNote() {
    if (m_cacheBoxCfg == nullptr) return;
    // NoRed mutes the free, multi-draw and paid notes; the advert note is set from its own check
    // alone.
    const bool noRed = DrawCardDataMgr::NoRed();
    AdDataMgr& ads = AdDataMgr::Instance();
    bool ad = false;
    if (AdPool(DrawCardDataMgr::kAdTypeNormalHero) == m_bootyPoolID)
        ad = ads.IsCanWatchAD(DrawCardDataMgr::kAdTypeNormalHero, false);
    else if (AdPool(DrawCardDataMgr::kAdTypeSeniorHero) == m_bootyPoolID)
        ad = ads.IsCanWatchAD(DrawCardDataMgr::kAdTypeSeniorHero, false);
    if (auto n = NoteNode(kNoteAd)) n->SelfNote(ad);
    if (auto n = NoteNode(kNoteFree)) n->SelfNote(DrawCardDataMgr::Instance().IsBootyPoolFree(m_bootyPoolID) && !noRed);
    const int32_t owned = ActorHelper::GetItemCountByItemId(m_cacheBoxCfg->CostItemID);
    // The comparison below is strict, so a LineUp pool lights the note from 5 tickets and other
    // pools from 10.
    const int32_t above = PoolTypeOf(*m_cacheBoxCfg) == DrawCardPoolType::LineUp ? 4 : 9;
    if (auto n = NoteNode(kNoteTen)) n->SelfNote(owned > above && !noRed);
    if (m_payBound) {
        const ResDef::BootyPoolConfig* pay = DrawCardConfigMgr::Instance().GetPayDrawCardConfig();
        // The null test on pay comes before its fields are read. Balance and cost are widened to
        // int64_t so that a signed and an unsigned value compare by their true size.
        const bool on = !noRed && pay && DrawCardDataMgr::Instance().isPoolOpen(pay->BootyPoolID) &&
                        static_cast<int64_t>(PlayerMoney(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_TIANXIBAOJUAN))) >= static_cast<int64_t>(pay->CostCurrentyCnt);
        if (auto n = NoteNode(kNotePay)) n->SelfNote(on);
    }
}

void DrawCardPageItem::RefreshHeroScore() {
    ShopUi::SetText(m_textHeroScoreShopName.get(), TextConfigMgr::Instance().GetText(kTextHeroScoreShop));
    // The parameter arrives as a float and is made a whole number so the text reads like 30/100.
    const auto need = TruncToInt<uint32_t>(ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::HeroScoreExchangeNeed));
    ShopUi::SetText(m_textHeroSocre.get(), std::to_string(PlayerMoney(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_HERO_SCORE))) + "/" + std::to_string(need));
}

// Derives both remaining times from the stored ready times and the server clock, floored at 0. A
// draw ready at 1300 shows 10 seconds at 1290 and 0 at 1310. The timer callback relies on
// m_leftTime being updated here.
void DrawCardPageItem::WriteCoolDown() {
    const int64_t now = TimeUtil::GetServerSeconds();
    m_leftTime = static_cast<int32_t>(std::max<int64_t>(m_freeReadyAt - now, 0));
    m_leftAdCd = static_cast<int32_t>(std::max<int64_t>(m_adReadyAt - now, 0));
    ShopUi::SetText(m_textCD.get(), TimeUtil::GetFormatTime(m_leftTime, FormatTimeType::DayHourMinSecType, ":"));
    ShopUi::SetText(m_textAdCd.get(), TimeUtil::GetFormatTime(m_leftAdCd, FormatTimeType::DayHourMinSecType, ":"));
}

void DrawCardPageItem::StartCoolDown() {
    // Written at once, because the first tick comes a second later and the text would show an old
    // value until then.
    WriteCoolDown();
    // A running timer is kept; it reads the member ready times, so it picks up new values without
    // a restart.
    if (!m_Timer.IsNull()) return;
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // Both counts are read from the running server clock at each tick, so time in the background counts.
    m_Timer = ScopedGameTimer(timers, timers.CreateUnscaleLoopTimer("DrawCardMainUI" + std::to_string(m_bootyPoolID), 1.0f, [this, alive] {
        // The weak token tells whether the page still exists; it must be tested before anything is
        // read through this.
        if (alive.expired()) return;
        WriteCoolDown();
        // The free draw coming due redraws the page, whatever the advert's cool-down; the redraw restarts
        // the timer while the advert still cools down.
        if (m_leftTime < 1) {
            // The reset has to come before the redraw: StartCoolDown returns early while m_Timer
            // is set, so the other order would leave no timer running for the advert.
            m_Timer.Reset();
            RefreshCurBoxInfo();
        }
    }));
}

void DrawCardPageItem::WriteCloseCountdown() {
    // Floored at 0, so a pool past its end shows zero time instead of a negative one.
    const int64_t left = std::max<int64_t>(static_cast<int64_t>(m_endTime) - TimeUtil::GetServerSeconds(), 0);
    ShopUi::SetText(m_textLeftTime.get(), TextConfigMgr::Instance().GetText(kTextLeftTime) + " " +
                                               TimeUtil::GetFormatTime(static_cast<double>(left), FormatTimeType::DayHourMinType, " : "));
}

// Shows the time until the pool closes, or hides the row for a pool without an end time. It runs
// at each refresh, so a line-up switch between a limited and an unlimited pool sets the row and
// the timer to match.
void DrawCardPageItem::StartCloseCountdown() {
    m_endTime = DrawCardDataMgr::Instance().GetBootyPoolEndTime(m_bootyPoolID);
    // An end time of 0 means the pool has no closing time, so the timer is dropped along with the
    // row.
    if (m_endTime == 0) {
        WidgetUtil::SetActive(m_goLeftTime.get(), false);
        m_gameTimer.Reset();
        return;
    }
    m_inited = true;
    // The text is written before the row is shown, so no stale time appears.
    WriteCloseCountdown();
    WidgetUtil::SetActive(m_goLeftTime.get(), true);
    // Ticks read m_endTime, so an existing timer simply carries on with the new pool's value.
    if (!m_gameTimer.IsNull()) return;
    std::weak_ptr<const void> alive = LivenessToken();
    GameTimerMgr& timers = GameTimerMgr::Instance();
    m_gameTimer = ScopedGameTimer(timers, timers.CreateLoopTimer("DrawCard_" + std::to_string(m_bootyPoolID), 1.0f, [this, alive] {
        if (!alive.expired()) WriteCloseCountdown();
    }));
}

// Starts the advert that pays for a draw. The roster is checked beforehand, so a player with no
// room for another hero gets the notice instead of watching an advert first.
void DrawCardPageItem::OnClickAdDraw() {
    if (m_adType == 0) return;
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    // Equal counts as full: 200 heroes with 200 places stops here. Without a roster the check is
    // skipped and the advert goes ahead.
    if (roster && static_cast<int64_t>(roster->GetHeroAllCnt()) >= roster->BagSize()) {
        DrawCardNetMgr::ShowHeroFullTips();
        return;
    }
    nlohmann::ordered_json extra;
    // The type is stored as a string, so type 3 is passed on as {"Extra":"3"}.
    extra["Extra"] = std::to_string(m_adType);
    AdDataMgr::Instance().ShowAd(m_adType, extra.dump(), false);
}

}  // namespace KyvGame
