/*
 * Shows a window of ranking activities, with one tab per open activity and two bottom tabs that
 * switch between reward bands and the player ranking. A tab click copies the chosen entry into
 * m_curShowActEntry; UpdateRankPage then requests its ranking and fills the page that
 * m_isShowAward selects. A change of ranking data runs UpdateRankPage again through an event. Band
 * and row widgets share RankLook for their medal or plain style. ScriptGenerator must run before
 * BindMemberProperty and OnCreate, which use the nodes it finds. A one-second timer counts
 * m_recoverTime down between tab changes.
 */
#include "features/activities/centre/ActRankUI.h"

#include <algorithm>
#include <string>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/PlayerLevel.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/social/ranking/PlayerRankData.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

constexpr int32_t kTextNoAward = 20750009;
constexpr int32_t kTextUnranked = 20750008;
// The four medal arrays are parallel and indexed by rank - 1, so they must keep the same length
// and order.
constexpr int32_t kTextMedal[] = {20750010, 20750011, 20750012};
// These are text ids, not colour values: RankLook fetches the text and passes it to ParseColor, so
// the configured text has to be a colour string.
constexpr int32_t kTextMedalColour[] = {20750013, 20750014, 20750015};
constexpr const char* kMedalIcon[] = {"kfcb_icon_01", "kfcb_icon_02", "kfcb_icon_03"};
constexpr const char* kMedalBg[] = {"kfcb_pmdk_01", "kfcb_pmdk_02", "kfcb_pmdk_03"};
// These ids are compared with an entry's RankID, not its MapRankID. They choose how a row reads
// SpecParam and which column heading ShowRankPage sets.
constexpr uint32_t kRankChapter = 301;
constexpr uint32_t kRankLevel = 302;
constexpr uint32_t kRankWorldBoss = 304;

const ResDef::RankConfig* RankCfg(uint32_t id) { return RankConfigMgr::Instance().GetRankCfgById(id); }

// A plain cast without a range check: an id outside the named enumerators keeps its number.
net::CSRankIDCommonList RankType(uint32_t id) { return static_cast<net::CSRankIDCommonList>(id); }

void SetNativeSprite(Engine::Image* image, const std::string& name) {
    if (image) WukGame::UISpriteHelper::Instance().SetSprite(image, name, true);
}

// The band shows the plain ranks' outline in black; the row switches it off.
enum class PlainOutline { Black, Off };

// Rank 1 to 3 wear medals; the others the plain look.
void RankLook(Engine::Image* icon, Engine::Text* text, Engine::Outline* outline, Engine::Image* bg, int32_t rank, bool own,
              const std::string& plainText, PlainOutline plainOutline) {
    // Widgets are filled again with other ranks, so both branches set icon, text, font size and
    // background anew. A property set in one branch alone would linger from the rank shown before.
    TextConfigMgr& t = TextConfigMgr::Instance();
    if (rank >= 1 && rank <= 3) {
        const size_t i = static_cast<size_t>(rank - 1);
        SetNativeSprite(icon, kMedalIcon[i]);
        ShopUi::SetText(text, t.GetText(kTextMedal[i]));
        if (text) text->SetFontSize(40);
        if (outline) {
            // The enable is needed because a plain row may have switched this outline off on an
            // earlier fill.
            outline->SetEnabled(true);
            outline->SetEffectColor(UICommonCfg::ParseColor(t.GetText(kTextMedalColour[i])));
        }
        ShopUi::SetSprite(bg, kMedalBg[i]);
    } else {
        SetNativeSprite(icon, "phb_icon_04");
        ShopUi::SetText(text, plainText);
        if (text) text->SetFontSize(30);
        if (outline && plainOutline == PlainOutline::Off) outline->SetEnabled(false);
        if (outline && plainOutline == PlainOutline::Black) outline->SetEffectColor(Engine::Color(0, 0, 0, 1));
        ShopUi::SetSprite(bg, "kfcb_pmdk_04");
    }
    // Must come last, as it replaces the background chosen above. The player's own entry at rank 2
    // keeps the medal icon and text but gets the own-entry background.
    if (own) ShopUi::SetSprite(bg, "kfcb_pmdk_05");
}

Engine::Outline* OutlineOf(Engine::Text* text) {
    return UIWindowBase::ComponentOf<Engine::Outline>(text);
}

}  // namespace

// ---- reward band

void ActRankPageAwardItem::ScriptGenerator() {
    // m_imgBG and m_textNoAward lie outside m_goHaveAward, so they can still show when InitItem
    // hides that node.
    m_imgBG = FindChildComponent<Engine::Image>("m_imgBG");
    m_goSelfTitle = ShopUi::ObjectOf(FindChild("m_goSelfTitle"));
    m_goHaveAward = ShopUi::ObjectOf(FindChild("m_goHaveAward"));
    m_imgRank = FindChildComponent<Engine::Image>("m_goHaveAward/m_imgRank");
    m_textRank = FindChildComponent<Engine::Text>("m_goHaveAward/m_textRank");
    m_tfAwardNode = FindChild("m_goHaveAward/m_tfAwardNode");
    m_textNoAward = FindChildComponent<Engine::Text>("m_textNoAward");
    // Depends on m_textRank, so it has to follow that lookup.
    m_rankTextOutline = OutlineOf(m_textRank.get());
}

// Serves two uses. List rows pass a band with rank -1 and show the band's range; the player's own
// row passes the real rank, or 0 without one, and a null band when no reward applies.
void ActRankPageAwardItem::InitItem(const net::CSActRankBootyEntry* band, int32_t rank) {
    WidgetUtil::SetActive(m_goHaveAward.get(), band != nullptr);
    WidgetUtil::SetActive(m_textNoAward.get(), band == nullptr);
    // The own title also shows without a band, since a null band is passed just for the player's
    // own row.
    WidgetUtil::SetActive(m_goSelfTitle.get(), rank > 0 || band == nullptr);
    // MinRank is the numerically larger end of a band and MaxRank the smaller. A band with MinRank
    // 10 and MaxRank 4 calls SetRankRange(10, 4, false) and reads "4+".
    if (band != nullptr && rank < 1)
        SetRankRange(band->MinRank, band->MaxRank, false);
    else
        SetRankRange(rank, rank, true);
    // Leaves after SetRankRange, not before it: the rank nodes are hidden by now, but the
    // own-entry background was still needed.
    if (band == nullptr) return ShopUi::SetText(m_textNoAward.get(), TextConfigMgr::Instance().GetText(kTextNoAward));
    const net::CSBootyAwardList& list = band->BootyAwardList;
    // The count comes with the message, so it is held between 0 and the array's size. A count of
    // 12 for an array of 10 would give 10 icons instead of reading past the end.
    const int n = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
    AdjustIconNum<RewardItem>(&m_itemList, n, m_tfAwardNode.get());
    // Bounded by the icon list as well, in case it holds fewer widgets than were asked for.
    for (int i = 0; i < n && i < static_cast<int>(m_itemList.size()); ++i)
        if (m_itemList[static_cast<size_t>(i)]) m_itemList[static_cast<size_t>(i)]->InitItem(&list.AwardItem[static_cast<size_t>(i)], true, true);
}

// The medal is chosen by first, the text by both values. Equal values give the bare number, as for
// (7, 7) "7"; for ranks 1 to 3 the medal text replaces the plain one.
void ActRankPageAwardItem::SetRankRange(int32_t first, int32_t second, bool own) {
    const std::string plain = first == second ? StringFormat::Format("{0}", first) : StringFormat::Format("{0}+", second);
    RankLook(m_imgRank.get(), m_textRank.get(), m_rankTextOutline.get(), m_imgBG.get(), first, own, plain, PlainOutline::Black);
}

// ---- ranking row

void ActRankPageRankItem::ScriptGenerator() {
    m_imgBG = FindChildComponent<Engine::Image>("m_imgBG");
    m_goHaveRank = ShopUi::ObjectOf(FindChild("m_goHaveRank"));
    m_imgRank = FindChildComponent<Engine::Image>("m_goHaveRank/m_imgRank");
    m_textRank = FindChildComponent<Engine::Text>("m_goHaveRank/m_textRank");
    m_goSelfTitle = ShopUi::ObjectOf(FindChild("m_goHaveRank/m_goSelfTitle"));
    m_tfHeadNode = FindChild("m_goHaveRank/m_tfHeadNode");
    // The button sits on the same node that holds the head, so m_tfHeadNode serves as both parent
    // and click area.
    m_btnHead = FindChildComponent<Engine::Button>("m_goHaveRank/m_tfHeadNode");
    m_textName = FindChildComponent<Engine::Text>("m_goHaveRank/m_textName");
    m_rectInfo = FindChild("m_goHaveRank/m_rectInfo");
    m_textInfo = FindChildComponent<Engine::Text>("m_goHaveRank/m_rectInfo/m_textInfo");
    m_textRankInfo = FindChildComponent<Engine::Text>("m_goHaveRank/m_rectInfo/m_textRankInfo");
    m_goNoRank = ShopUi::ObjectOf(FindChild("m_goNoRank"));
    m_rankTextOutline = OutlineOf(m_textRank.get());
    // Bound once here, not on each fill. The handler reads m_isSelf and m_curPlayerdata at click
    // time, so it follows whatever player the row shows then.
    if (m_btnHead) m_btnHead->onClick.AddListener([this] { OnCliCkHead(); });
}

// Fills one row. Null data means there is no player to show: the no-rank node appears and the rest
// is skipped, though the background is still set through SetRankRange.
void ActRankPageRankItem::UpdateUI(uint32_t rankId, const net::CSPlayerRankData* data, int32_t rank, bool own) {
    m_isSelf = own;
    // Dropped before anything else, so that a reused row without data can't open the details of
    // the player it showed earlier.
    m_curPlayerdata.reset();
    if (data) {
        // The row keeps its own copy for OnCliCkHead, because a click can come long after this
        // call and must not depend on the caller's pointer.
        m_curPlayerdata = std::make_shared<net::CSPlayerRankData>();
        data->CopyTo(*m_curPlayerdata);
    }
    WidgetUtil::SetActive(m_goHaveRank.get(), data != nullptr);
    WidgetUtil::SetActive(m_goNoRank.get(), data == nullptr);
    SetRankRange(rank, own);
    WidgetUtil::SetActive(m_goSelfTitle.get(), own);
    // Everything below reads data, so this return has to stay ahead of it.
    if (data == nullptr) return;
    if (data->BaseDataCnt > 0) {
        const net::CSRoleBaseShowData& base = data->BaseDataList[0];
        if (ProfileHooks::showRoleHead) ProfileHooks::showRoleHead(*this, m_tfHeadNode.get(), base);
        if (m_textName) m_textName->SetPlainText(base.RoleName);
    }
    // The parameters are optional: a missing one counts as 0, and SpecParamCnt is checked before
    // each read. Their meaning depends on rankId, as the branches below show.
    const uint64_t p0 = data->SpecParamCnt > 0 ? data->SpecParam[0] : 0;
    const uint64_t p1 = data->SpecParamCnt > 1 ? data->SpecParam[1] : 0;
    if (rankId == kRankWorldBoss) {
        ShopUi::SetText(m_textInfo.get(), std::to_string(p0));
        WidgetUtil::SetActive(m_textRankInfo.get(), false);
    } else if (rankId == kRankLevel) {
        ShopUi::SetText(m_textInfo.get(), StringFormat::Format("Lv.{0}", p0));
        WidgetUtil::SetActive(m_textRankInfo.get(), false);
    } else if (rankId == kRankChapter) {
        // p0 is the chapter id here; the casts keep its low 32 bits. A chapter with number 3 and
        // name "Dawn" reads "3.Dawn".
        if (const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(static_cast<int32_t>(static_cast<uint32_t>(p0))))
            ShopUi::SetText(m_textInfo.get(), StringFormat::Format("{0}.{1}", chapter->ChapterNum, std::string(chapter->Name)));
        // Switched on again explicitly, because the other two branches hide this text and a widget
        // may pass from one ranking to another.
        WidgetUtil::SetActive(m_textRankInfo.get(), true);
        ShopUi::SetText(m_textRankInfo.get(), TextConfigMgr::Instance().GetText(20280007, p1));
    }
    // Runs after the texts are set and shown or hidden, since both change the space the layout has
    // to share out.
    ShopUi::RebuildLayout(m_rectInfo.get());
}

// A rank below 1 hides the icon and shows the unranked text; rank 12 shows "12" in the plain look.
// PlainOutline::Off clears an outline left over from a medal.
void ActRankPageRankItem::SetRankRange(int32_t rank, bool own) {
    WidgetUtil::SetActive(m_imgRank.get(), rank > 0);
    RankLook(m_imgRank.get(), m_textRank.get(), m_rankTextOutline.get(), m_imgBG.get(), rank, own,
             rank < 1 ? TextConfigMgr::Instance().GetText(kTextUnranked) : std::to_string(rank), PlainOutline::Off);
}

void ActRankPageRankItem::OnCliCkHead() {
    // The player's own row opens nothing, and neither does a row without a player or base data.
    // The count check guards the read of element 0 below.
    if (m_isSelf || m_curPlayerdata == nullptr || m_curPlayerdata->BaseDataCnt < 1) return;
    const net::CSRoleBaseShowData& base = m_curPlayerdata->BaseDataList[0];
    if (auto* e = GameEvent::Get<IChatUI>()) e->ShowPlayerDetail(base.RoleID, base.RoleName);
}

// ---- the window

void ActRankUI::ScriptGenerator() {
    const std::string top = "RectContainer/top/";
    const std::string bottom = "RectContainer/Bottom/";
    m_imgTitle = FindChildComponent<Engine::Image>(top + "m_imgTitle");
    m_textTimeLeft = FindChildComponent<Engine::Text>(top + "time/m_textTimeLeft");
    m_rectRankTabNode = FindChild(top + "RankTabScroll/Viewport/m_rectRankTabNode");
    // The templates lie inside the very containers that receive their copies.
    m_itemRankTab = ShopUi::ObjectOf(FindChild(top + "RankTabScroll/Viewport/m_rectRankTabNode/m_itemRankTab"));
    m_goAwardNode = ShopUi::ObjectOf(FindChild(bottom + "m_goAwardNode"));
    m_tfContent = FindChild(bottom + "m_goAwardNode/m_scrollReward/Viewport/m_tfContent");
    m_itemAward = ShopUi::ObjectOf(FindChild(bottom + "m_goAwardNode/m_scrollReward/Viewport/m_tfContent/m_itemAward"));
    m_tfSelfAwardNode = FindChild(bottom + "m_goAwardNode/m_tfSelfAwardNode");
    m_scrollReward = FindChildComponent<Engine::ScrollRect>(bottom + "m_goAwardNode/m_scrollReward");
    m_goRankNode = ShopUi::ObjectOf(FindChild(bottom + "m_goRankNode"));
    m_scroll_Rank = FindChildComponent<Engine::ScrollRect>(bottom + "m_goRankNode/m_scroll_Rank");
    m_tfContentRank = FindChild(bottom + "m_goRankNode/m_scroll_Rank/Viewport/m_tfContentRank");
    m_itemRank = ShopUi::ObjectOf(FindChild(bottom + "m_goRankNode/m_scroll_Rank/Viewport/m_tfContentRank/m_itemRank"));
    m_tfSelfRankNode = FindChild(bottom + "m_goRankNode/m_tfSelfRankNode");
    m_textRankInfoTag = FindChildComponent<Engine::Text>(bottom + "m_goRankNode/Title/m_textRankInfoTag");
    m_tfTabNode = FindChild(bottom + "m_tfTabNode");
    m_itemBottomTab = ShopUi::ObjectOf(FindChild(bottom + "m_tfTabNode/m_itemBottomTab"));
    m_btnClose = FindChildComponent<Engine::Button>(bottom + "m_btnClose");
    // Hidden because a template would otherwise appear as an extra, unfilled entry beside its
    // copies. The objects must stay alive, as widgets are still made from them later.
    for (Engine::SceneObject* t : {m_itemRankTab.get(), m_itemAward.get(), m_itemRank.get(), m_itemBottomTab.get()}) WidgetUtil::SetActive(t, false);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void ActRankUI::BindMemberProperty() {
    // The real count comes whenever the ranking page shows.
    if (m_scroll_Rank == nullptr) return;
    // Rows are recycled as the list scrolls, so the callback may be asked for any index at any
    // time after this. It reads m_playerRankDatas and m_curShowActEntry, which are still unset
    // here; GetListItemByIndex returns null in that case.
    m_recycleListViewWidget = CreateWidget<UIRecycleListViewWidget<ActRankPageRankItem>>(m_scroll_Rank->sceneObject());
    if (Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr)
        view->InitListView(kUnboundItemCount, [this](Engine::LoopListView*, int index) { return GetListItemByIndex(index); });
}

void ActRankUI::RegisterEvent() {
    AddUIEvent(ICommUI_Event::OnActivityOpenChg(), this, &ActRankUI::UpdateActTypeTab);
    // This is how data that arrives after the request reaches the page: UpdateRankPage runs again
    // and reads the data manager.
    AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged(), this, &ActRankUI::UpdateRankPage);
}

void ActRankUI::OnCreate() {
    // Has to precede OnClickActTab below, which sends the first ranking request and reads from the
    // same manager.
    PlayerRankDataMgr::Instance().ClearALLRank();
    // Set before the first page is drawn, because UpdateRankPage chooses the page by this flag.
    m_isShowAward = true;
    m_showAwardTabItem = CreateWidgetByTemplate<SwitchTabItem>(m_itemBottomTab.get(), m_tfTabNode.get(), true);
    if (m_showAwardTabItem) {
        m_showAwardTabItem->UpdateTabName(TextConfigMgr::Instance().GetText(kTextAwardTab), true);
        m_showAwardTabItem->BindClickEvent([this](SwitchTabItem*) { OnClickShowAward(); });
    }
    m_showRankTabItem = CreateWidgetByTemplate<SwitchTabItem>(m_itemBottomTab.get(), m_tfTabNode.get(), true);
    if (m_showRankTabItem) {
        m_showRankTabItem->UpdateTabName(TextConfigMgr::Instance().GetText(kTextRankTab), true);
        m_showRankTabItem->BindClickEvent([this](SwitchTabItem*) { OnClickShowRank(); });
    }
    m_selfRankItem = CreateWidgetByTemplate<ActRankPageRankItem>(m_itemRank.get(), m_tfSelfRankNode.get(), true);
    m_selfAwardItem = CreateWidgetByTemplate<ActRankPageAwardItem>(m_itemAward.get(), m_tfSelfAwardNode.get(), true);
    // Builds m_tabEntries, from which the next line takes the first tab. With no open activity the
    // list is empty, no entry is chosen and UpdateRankPage does nothing.
    UpdateActTypeTab();
    if (!m_tabEntries.empty()) OnClickActTab(*m_tabEntries.front());
    UpdateBottomTabShow();
    // OnClickActTab may already have started the timer through UpdateLastTime; the check prevents
    // a second one, which would count two seconds for each one that passes.
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("DailyRechargePageTimer", 1.0f, [this] { UpdateTime(); });
}

// The timer's callback holds this window's pointer, so the timer must not outlive it.
void ActRankUI::OnDestroy() { StopTimer(); }

void ActRankUI::StopTimer() {
    if (!GameTimer::IsNull(m_gameTimer)) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    // The handle is emptied because UpdateLastTime and OnCreate start a timer just when it is
    // null.
    m_gameTimer = {};
}

// Rebuilds the tabs from the configured rankings whose activity is open. It runs at creation, when
// an activity opens or closes, and when UpdateLastTime no longer finds the shown activity.
void ActRankUI::UpdateActTypeTab() {
    std::vector<const net::CSNotifyActRankEntry*> open;
    const WelfareDataMgr::ActRankCfgDict& cfgs = WelfareDataMgr::Instance().DictActRankCfg();
    for (uint32_t type : cfgs.Keys())
        if (const auto& entry = cfgs[type]; entry && ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(entry->ActivityType))) open.push_back(entry.get());
    // Lower RankSort comes first. The stable sort keeps entries with equal values in the order of
    // the dictionary's keys, so tabs don't swap places between rebuilds of the same data.
    std::stable_sort(open.begin(), open.end(), [](const auto* a, const auto* b) { return a->RankSort < b->RankSort; });
    m_tabEntries.clear();
    for (const auto* e : open) {
        // Each copy lives in its own allocation, so its address stays valid while the vector
        // grows. The click handlers below rely on that.
        m_tabEntries.push_back(std::make_unique<net::CSNotifyActRankEntry>());
        e->CopyTo(*m_tabEntries.back());
    }
    AdjustIconNum<SwitchTabItem>(&m_actTypeTabList, static_cast<int>(m_tabEntries.size()), m_rectRankTabNode.get(), m_itemRankTab.get());
    for (size_t i = 0; i < m_tabEntries.size() && i < m_actTypeTabList.size(); ++i) {
        SwitchTabItem* tab = m_actTypeTabList[i];
        if (tab == nullptr) continue;
        const ResDef::RankConfig* cfg = RankCfg(m_tabEntries[i]->MapRankID);
        // A tab without a rank config is hidden, not removed, which keeps tab i matched to
        // m_tabEntries[i] here and in UpdateTabShow.
        WidgetUtil::SetActive(tab->gameObject(), cfg != nullptr);
        if (cfg == nullptr) continue;
        tab->UpdateTabName(cfg->RankName, true);
        const net::CSNotifyActRankEntry* entry = m_tabEntries[i].get();
        // The captured pointer is valid until the next rebuild clears m_tabEntries; that rebuild
        // then binds new handlers to the new entries.
        tab->BindClickEvent([this, entry](SwitchTabItem*) { OnClickActTab(*entry); });
    }
    ShopUi::RebuildLayout(m_rectRankTabNode.get());
    UpdateTabShow();
}

void ActRankUI::OnClickActTab(const net::CSNotifyActRankEntry& entry) {
    // A click on the tab already shown changes nothing. ActivityType is compared, not the address,
    // because m_curShowActEntry is a separate copy and rebuilt tabs have new entries.
    if (m_curShowActEntry && m_curShowActEntry->ActivityType == entry.ActivityType) return;
    m_curShowActEntry = std::make_unique<net::CSNotifyActRankEntry>();
    // The copy keeps the selection alive when the tabs are rebuilt.
    entry.CopyTo(*m_curShowActEntry);
    UpdateRankPage();
    UpdateTabShow();
    // Stays last: if the activity is gone, UpdateLastTime rebuilds the tabs, which frees the
    // object that entry refers to. Nothing after this call may read entry.
    UpdateLastTime();
}

void ActRankUI::UpdateTabShow() {
    for (size_t i = 0; i < m_tabEntries.size() && i < m_actTypeTabList.size(); ++i)
        if (m_actTypeTabList[i]) m_actTypeTabList[i]->SetState(m_curShowActEntry && m_tabEntries[i]->ActivityType == m_curShowActEntry->ActivityType);
}

void ActRankUI::OnClickShowAward() {
    // The flag is set first, since both calls below read it.
    m_isShowAward = true;
    UpdateBottomTabShow();
    UpdateRankPage();
}

void ActRankUI::OnClickShowRank() {
    m_isShowAward = false;
    UpdateBottomTabShow();
    UpdateRankPage();
}

void ActRankUI::UpdateBottomTabShow() {
    WidgetUtil::SetActive(m_goAwardNode.get(), m_isShowAward);
    WidgetUtil::SetActive(m_goRankNode.get(), !m_isShowAward);
    if (m_showAwardTabItem) m_showAwardTabItem->SetState(m_isShowAward);
    if (m_showRankTabItem) m_showRankTabItem->SetState(!m_isShowAward);
}

void ActRankUI::UpdateRankPage() {
    // Reached from the bottom tabs and from the ranking event too, possibly before any activity is
    // chosen. ShowAwardPage and ShowRankPage rely on this check and use the entry without one of
    // their own.
    if (!m_curShowActEntry) return;
    const net::CSNotifyActRankEntry& e = *m_curShowActEntry;
    const char* title = e.ActivityType == 38 ? "kfcb_title_03" : e.ActivityType == 45 ? "kfcb_title_04" : e.ActivityType == 39 ? "kfcb_title_01" : "";
    SetNativeSprite(m_imgTitle.get(), title);
    // Each RankID is requested once per window. Without this record, a ranking change would lead
    // back here through the event and send yet another request.
    if (std::find(m_reqRankIDList.begin(), m_reqRankIDList.end(), e.RankID) == m_reqRankIDList.end()) {
        // Two ids are in play: MapRankID finds the config with the list length, RankID names the
        // ranking to fetch.
        if (const ResDef::RankConfig* cfg = RankCfg(e.MapRankID)) PlayerRankNetMgr::Instance().PlayerRankReq(RankType(e.RankID), cfg->MaxShow, nullptr, false);
        m_reqRankIDList.push_back(e.RankID);
    }
    if (m_isShowAward)
        ShowAwardPage();
    else
        ShowRankPage();
}

void ActRankUI::ShowAwardPage() {
    const net::CSNotifyActRankEntry& e = *m_curShowActEntry;
    const net::CSSelfInfo* self = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(RankType(e.RankID));
    // Without own data the rank is 0, which lies outside any band that starts at rank 1 or later.
    const int32_t rank = self ? self->Ranking : 0;
    const std::vector<const net::CSActRankBootyEntry*> bands = WelfareDataMgr::Instance().GetActRankBootyList(e.ActivityID);
    AdjustIconNum<ActRankPageAwardItem>(&m_awardItemList, static_cast<int>(bands.size()), m_tfContent.get(), m_itemAward.get());
    const net::CSActRankBootyEntry* own = nullptr;
    for (size_t i = 0; i < bands.size(); ++i) {
        // Rank -1 marks a list row, so InitItem shows the band's range and no own title.
        if (i < m_awardItemList.size() && m_awardItemList[i]) m_awardItemList[i]->InitItem(bands[i], -1);
        // The last matching band wins.
        if (bands[i] && bands[i]->MaxRank <= rank && rank <= bands[i]->MinRank) own = bands[i];
    }
    // Given the actual rank, so the own row reads "7" where the list shows "4+" for the same band.
    // With no match, own stays null and the row shows the no-award text.
    if (m_selfAwardItem) m_selfAwardItem->InitItem(own, rank);
}

void ActRankUI::ShowRankPage() {
    const net::CSNotifyActRankEntry& e = *m_curShowActEntry;
    TextConfigMgr& t = TextConfigMgr::Instance();
    const int32_t tag = e.RankID == kRankWorldBoss ? 20280013 : e.RankID == kRankLevel ? 20280008 : e.RankID == kRankChapter ? 20280003 : 20280004;
    ShopUi::SetText(m_textRankInfoTag.get(), t.GetText(tag));
    // Kept in a member because the list view asks for rows later, while scrolling, long after this
    // method has returned.
    m_playerRankDatas = PlayerRankDataMgr::Instance().GetCurTypeRankList(RankType(e.RankID));
    const int count = static_cast<int>(m_playerRankDatas->size());
    const ResDef::RankConfig* cfg = RankCfg(e.MapRankID);
    // A closing row without a player while the list is short of its length.
    const bool closing = cfg != nullptr && count < cfg->MaxShow;
    if (Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr) {
        // With 20 players and a MaxShow of 100 the list gets 21 rows, index 20 being the closing
        // one. With 100 players it gets exactly 100.
        view->SetListItemCount(count + (closing ? 1 : 0), true);
        // The players can change while the count stays the same, so the rows in view are filled
        // again as well.
        view->RefreshAllShownItem();
    }
    const net::CSSelfInfo* self = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(RankType(e.RankID));
    // Null data puts the own row in its no-rank state; the widget copies what it needs from self.
    if (m_selfRankItem) m_selfRankItem->UpdateUI(e.RankID, self ? &self->PlayerRankData : nullptr, self ? self->Ranking : 0, true);
}

// The list view's callback for one row. It returns null for a negative index or while the data,
// the entry or the widget is still unset.
Engine::LoopListViewItem* ActRankUI::GetListItemByIndex(int index) {
    if (index < 0 || !m_playerRankDatas || !m_curShowActEntry || m_recycleListViewWidget == nullptr) return nullptr;
    ActRankPageRankItem* row = m_recycleListViewWidget->CreateItem(m_itemRank.get());
    if (row == nullptr) return nullptr;
    row->UpdateItem(index);
    const uint32_t rankId = m_curShowActEntry->RankID;
    // The place comes from the position in the list: index 0 is rank 1 and gets the first medal.
    // An index at or past the end is the closing row, drawn without a player but with the
    // own-entry background.
    if (index < static_cast<int>(m_playerRankDatas->size()))
        row->UpdateUI(rankId, (*m_playerRankDatas)[static_cast<size_t>(index)].get(), index + 1, false);
    else
        row->UpdateUI(rankId, nullptr, 0, true);
    return row->LoopItem();
}

std::vector<ActRankPageRankItem*> ActRankUI::RankRows() const {
    std::vector<ActRankPageRankItem*> rows;
    Engine::LoopListView* view = m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr;
    if (view == nullptr) return rows;
    // Walks just the indexes the view reports as shown, so the result covers the rows on screen
    // and not the whole ranking.
    for (int index : view->ShownItemIndexes())
        if (ActRankPageRankItem* row = m_recycleListViewWidget->CreateItem(view->GetShownItemByItemIndex(index))) rows.push_back(row);
    return rows;
}

void ActRankUI::UpdateLastTime() {
    if (!m_curShowActEntry) return;
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(m_curShowActEntry->ActivityType));
    if (entry == nullptr) return UpdateActTypeTab();
    // Signed, so a passed end gives a negative value: an EndTime of 1000 at server second 940
    // leaves 60, at 1010 it leaves -10.
    m_recoverTime = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
    TextConfigMgr& t = TextConfigMgr::Instance();
    // Returns before the timer is started. One still running from another activity stops itself on
    // its next tick, as m_recoverTime is no longer positive.
    if (m_recoverTime <= 0) return ShopUi::SetText(m_textTimeLeft.get(), t.GetText(kTextEnded));
    ShopUi::SetText(m_textTimeLeft.get(),
                    t.GetText(kTextTimeLeft, TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : ")));
    // A timer stopped at another activity's end runs again for this one.
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("DailyRechargePageTimer", 1.0f, [this] { UpdateTime(); });
}

// Counts down locally and does not ask for the server time again; choosing another activity sets
// m_recoverTime afresh.
void ActRankUI::UpdateTime() {
    m_recoverTime -= 1;
    TextConfigMgr& t = TextConfigMgr::Instance();
    // From 2, the first tick shows 1 second left, and the second reaches 0, stops the timer and
    // shows the ended text.
    if (m_recoverTime <= 0) {
        StopTimer();
        ShopUi::SetText(m_textTimeLeft.get(), t.GetText(kTextEnded));
        return;
    }
    ShopUi::SetText(m_textTimeLeft.get(),
                    t.GetText(kTextTimeLeft, TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : ")));
}

}  // namespace KyvGame
