/*
 * Shows the server-open ranking event: a window of cards, one per configured ranking with its
 * current leader, and a detail window with the podium, the player's own place, the award tiers and
 * a target task. Setting up a card or the detail window asks the server for the ranking; the
 * answer is read from the shared ranking cache when the rank-changed event arrives. Entries that
 * must outlive a call are copied out of the welfare data. Event handlers do nothing until SetValue
 * has stored an entry, so an early event finds nothing to draw. Both windows stop their countdown
 * on destroy.
 */
#include "features/activities/openrank/OpenRankUI.h"

#include <algorithm>
#include <string>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/PlayerLevel.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/UIUtil.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/social/ranking/PlayerRankData.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

// These ids pick how a podium place writes its score in OpenRankPlayerInfoItem::Refresh. A ranking
// with another id still gets its players and heads, but its score text stays empty.
constexpr uint32_t kRankChapter = 301;
constexpr uint32_t kRankLevel = 302;
constexpr uint32_t kRankFight = 303;
constexpr uint32_t kRankWorldBoss = 304;

const ResDef::RankConfig* RankCfg(uint32_t id) { return RankConfigMgr::Instance().GetRankCfgById(id); }

net::CSRankIDCommonList RankType(uint32_t id) { return static_cast<net::CSRankIDCommonList>(id); }

Engine::RectTransform* Rect(Engine::Transform* t) { return t ? Engine::RectTransform::Of(t) : nullptr; }

void Place(Engine::Transform* t, Engine::Vector2 at) {
    if (Engine::RectTransform* r = Rect(t)) r->SetAnchoredPosition(at);
}

void SetSprite(Engine::Image* image, const std::string& name) {
    if (image) UICommonCfg::SetSprite(image, name);
}

// The red dot of one ranking: the event node's child for the ranking's activity.
void BindRankRedNote(RedNoteIcon* icon, int32_t activityID) {
    // Without an icon or an event node nothing is bound and the icon keeps its earlier state. The
    // card and the detail window pass the same activity id, so both ask the event node for the
    // same child.
    if (icon == nullptr) return;
    std::shared_ptr<RedNoteItem> node = WelfareDataMgr::Instance().OpenRankActivityNoteItem();
    if (node == nullptr) return;
    icon->Bind(node->GetDynamicChild(static_cast<uint64_t>(activityID), "RedNoteDynamicItem"), RedNoteType::All);
}

// Reward icons of a list under `parent`, each at `scale`.
template <class Owner>
void ShowBooty(Owner& owner, std::vector<RewardItem*>& icons, const net::CSBootyAwardList& list, Engine::Transform* parent, float scale) {
    // The count comes with the message and is held to the array's size, so a count of 12 over 10
    // slots shows 10 icons and a negative count shows none.
    const int n = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
    owner.template AdjustIconNum<RewardItem>(&icons, n, parent);
    // Both bounds are checked: the icon list may be shorter than n, and icons past n have no award
    // to read.
    for (size_t i = 0; i < icons.size() && static_cast<int>(i) < n; ++i) {
        if (icons[i] == nullptr) continue;
        icons[i]->InitItem(&list.AwardItem[i], true, true);
        if (icons[i]->transform()) icons[i]->transform()->SetLocalScale({scale, scale, scale});
    }
}

void RequestRankOf(uint32_t type) {
    // The number of places to ask for comes from the config, so a ranking without config sends no
    // request. Nothing is returned here: callers draw from the cache and redraw on
    // OnPlayerRankChanged.
    if (const ResDef::RankConfig* cfg = RankCfg(type)) PlayerRankNetMgr::Instance().PlayerRankReq(RankType(type), cfg->MaxShow, nullptr, false);
}

// The first player of a ranking; null while the ranking has none with base data.
const net::CSRoleBaseShowData* LeaderOf(uint32_t type) {
    // The result points into the cached ranking, not to a copy. Use it at once and don't keep it,
    // because a new answer or a cleared cache can replace the entry.
    const RankList& list = PlayerRankDataMgr::Instance().GetCurTypeRankList(RankType(type));
    return !list.empty() && list.front() && list.front()->BaseDataCnt > 0 ? &list.front()->BaseDataList[0] : nullptr;
}

// Without a player the default head: the head values of nobody would keep the last player's portrait.
// The head widget made or reused under `parent`, or null.
UIWindowWidget* ShowHead(UIWindowBase& owner, Engine::Transform* parent, const net::CSRoleBaseShowData* base) {
    if (parent == nullptr) return nullptr;
    // The head drawing is reached through hooks that may be unset; the result is then null and
    // callers keep working without a head.
    if (base == nullptr) return ProfileHooks::showNullHead ? ProfileHooks::showNullHead(owner, parent) : nullptr;
    return ProfileHooks::showRoleHead ? ProfileHooks::showRoleHead(owner, parent, *base) : nullptr;
}

}  // namespace

// ---- countdown

void OpenRankCountdown::Start(Engine::Text* text, float seconds, std::function<void()> onEnd) {
    // The fields are set before Write because Write may already call onEnd: with 0 or fewer
    // seconds the ended text and the callback come at once, inside Start, and no timer is made.
    m_text = text;
    m_onEnd = std::move(onEnd);
    m_recoverTime = seconds;
    Write();
    // A timer that is already running is kept and simply counts the new time down, so a restart
    // doesn't tick twice a second. The timer's callback holds this object, so the owner must call
    // Stop before the countdown or its text goes away.
    if (m_recoverTime > 0 && !Running()) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer(kTimerName, 1.0f, [this] { Tick(); });
}

void OpenRankCountdown::Stop() {
    // With no timer running this only resets the handle, so the windows can call it on destroy
    // whether or not the countdown ever started.
    if (Running()) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_gameTimer = {};
}

void OpenRankCountdown::Tick() {
    if (!m_inited) return Stop();
    // Time is counted by ticks and not read from the server clock again. From 2.5 seconds the
    // ticks leave 1.5, 0.5 and -0.5, and the third one ends the countdown.
    m_recoverTime -= 1;
    // Write comes before the check so that the tick that reaches zero still shows the ended text
    // and runs onEnd; stopping right after keeps later ticks from running it again.
    Write();
    if (m_recoverTime <= 0) Stop();
}

void OpenRankCountdown::Write() {
    TextConfigMgr& t = TextConfigMgr::Instance();
    if (m_recoverTime <= 0) {
        ShopUi::SetText(m_text, t.GetText(kTextEnded));
        if (m_onEnd) m_onEnd();
        return;
    }
    const std::string left = TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : ");
    ShopUi::SetText(m_text, t.GetText(kTextTimeLeft, StringFormat::Format("<color=#80FE8C>{0}</color>", left)));
}

// ---- card

void OpenRankActivityTabItem::ScriptGenerator() {
    // The paths must match the prefab's node tree. Later code checks these fields for null, so a
    // missing node costs its part of the card and not the whole card.
    m_btnMain = FindChildComponent<Engine::Button>("m_btnMain");
    m_imgTitle = FindChildComponent<Engine::Image>("m_btnMain/m_imgTitle");
    m_tfPlayerHead = FindChild("m_btnMain/m_tfPlayerHead");
    m_btnHead = FindChildComponent<Engine::Button>("m_btnMain/m_tfPlayerHead");
    m_textPlayerName = FindChildComponent<Engine::Text>("m_btnMain/playerInfo/m_textPlayerName");
    m_tfRedNote = FindChild("m_btnMain/m_tfRedNote");
    m_goHaveFinish = ShopUi::ObjectOf(FindChild("m_btnMain/m_goHaveFinish"));
    if (m_btnMain) m_btnMain->onClick.AddListener([this] { OnClickCard(); });
    if (m_btnHead) m_btnHead->onClick.AddListener([this] { OnClickCard(); });
}

void OpenRankActivityTabItem::RegisterEvent() {
    // The handler isn't told which ranking changed, so a card rereads its own leader after an
    // answer for any ranking.
    AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged(), this, &OpenRankActivityTabItem::RefreshLeader);
    AddUIEvent(IWelfareUI_Event::OnCloseOpenRankDetailUI(), this, &OpenRankActivityTabItem::OnCloseDetail);
}

void OpenRankActivityTabItem::OnCreate() { m_redNote = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get(), true); }

void OpenRankActivityTabItem::RequestRank() const {
    if (m_curEntry) RequestRankOf(m_curEntry->MapRankID);
}

void OpenRankActivityTabItem::SetValue(const net::CSNotifyActRankEntry& entry, bool changePos, const net::CSNotifyActOpenRankEntry* uiCfg) {
    RequestRankOf(entry.MapRankID);
    if (uiCfg) m_tipText = uiCfg->RankTitle;
    // A new object is made on each call instead of overwriting the old one, because a detail
    // window that is still loading may hold the earlier entry. It has to be filled before
    // RefreshLeader, which returns early without it.
    m_curEntry = std::make_shared<net::CSNotifyActRankEntry>();
    entry.CopyTo(*m_curEntry);
    BindRankRedNote(m_redNote, entry.ActivityID);
    SetSprite(m_imgTitle.get(), entry.InName);
    RefreshLeader();
    // Cards alternate between two heights and keep the x they have: the cards at index 1, 3 and so
    // on take kOddCardY, the others kEvenCardY.
    if (Engine::RectTransform* r = m_btnMain ? Rect(m_btnMain->transform()) : nullptr)
        r->SetAnchoredPosition({r->anchoredPosition().x, changePos ? kOddCardY : kEvenCardY});
    WidgetUtil::SetActive(m_goHaveFinish.get(), !ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(entry.ActivityType)));
}

void OpenRankActivityTabItem::RefreshLeader() {
    if (!m_curEntry) return;
    const net::CSRoleBaseShowData* base = LeaderOf(m_curEntry->MapRankID);
    if (base == nullptr) {
        // Until the ranking has a leader the name line shows the event's RankTitle. If no event
        // art was given to SetValue, the earlier tip text stays.
        ShopUi::SetText(m_textPlayerName.get(), m_tipText);
    } else if (m_textPlayerName) {
        m_textPlayerName->SetPlainText(base->RoleName);
    }
    UIWindowWidget* head = ShowHead(*this, m_tfPlayerHead.get(), base);
    // The head's own button takes the tap over it: its click is the card's.
    if (m_playHeadItem == nullptr && head != nullptr) {
        // The head is drawn on every refresh but its click is bound only the first time a head
        // exists; binding it each time would stack listeners and open the detail window several
        // times per tap.
        m_playHeadItem = head;
        if (ProfileHooks::bindHeadClick) ProfileHooks::bindHeadClick(*this, m_tfPlayerHead.get(), [this] { OnClickCard(); });
    }
}

void OpenRankActivityTabItem::OnCloseDetail() {
    // Only a card that still has no leader asks again after the detail window closes; one with a
    // leader already cached sends nothing.
    if (!m_curEntry || LeaderOf(m_curEntry->MapRankID) != nullptr) return;
    RequestRank();
}

void OpenRankActivityTabItem::OnClickCard() {
    if (!m_curEntry) return;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The window loads asynchronously, so the callback shares ownership of the entry: the card may
    // get a new entry or be destroyed before the window is ready. The raw pointer is enough for
    // SetValue, which copies the entry.
    std::shared_ptr<net::CSNotifyActRankEntry> entry = m_curEntry;
    mgr->ShowFullWindowAsync<OpenRankDetailUI>([entry](OpenRankDetailUI* w) {
        if (w) w->SetValue(entry.get());
    });
}

// ---- event window

void OpenRankActivityUI::ScriptGenerator() {
    m_imgBG = FindChildComponent<Engine::Image>("m_imgBG");
    m_btnClose = FindChildComponent<Engine::Button>("Title/m_btnClose");
    m_imgTitle = FindChildComponent<Engine::Image>("Title/m_imgTitle");
    m_btnRule = FindChildComponent<Engine::Button>("Title/m_btnRule");
    m_textTimeLeft = FindChildComponent<Engine::Text>("Title/leftTime/m_textTimeLeft");
    m_itemTab = ShopUi::ObjectOf(FindChild("m_itemTab"));
    m_rectContent = FindChild("m_rectContent");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    if (m_btnRule) m_btnRule->onClick.AddListener([this] { OnClickRule(); });
}

void OpenRankActivityUI::RegisterEvent() { AddUIEvent(ICommUI_Event::OnActivityOpenChg(), this, &OpenRankActivityUI::UpdateActTypeTab); }

void OpenRankActivityUI::OnCreate() {
    // This node is the template that the cards are made from, so it stays hidden itself.
    WidgetUtil::SetActive(m_itemTab.get(), false);
    // SetTime comes first because it loads the event's art entry, whose RankTitle the cards
    // created by UpdateActTypeTab use as their tip text.
    SetTime();
    UpdateActTypeTab();
}

void OpenRankActivityUI::OnDestroy() { m_countdown.Stop(); }

void OpenRankActivityUI::SetTime() {
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(kEventActivityType));
    // Without an entry for the event the title art and the countdown stay untouched, and the rule
    // button does nothing because m_curOpenRankUICfg remains null.
    if (entry == nullptr) return;
    if (const net::CSNotifyActOpenRankEntry* art = WelfareDataMgr::Instance().GetOpenRankUICfg(entry->ActivityID)) {
        m_curOpenRankUICfg = std::make_unique<net::CSNotifyActOpenRankEntry>();
        art->CopyTo(*m_curOpenRankUICfg);
        SetSprite(m_imgBG.get(), art->ActivityBg);
        SetSprite(m_imgTitle.get(), art->ActivityTitle);
    }
    m_countdown.SetInited(true);
    // The subtraction is done in signed 64 bits, so an end time already past gives a negative
    // number and the ended text. An end of 1000 at server time 1090 gives -90 and not a huge
    // unsigned value.
    m_countdown.Start(m_textTimeLeft.get(), static_cast<float>(static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds()), nullptr);
}

void OpenRankActivityUI::UpdateActTypeTab() {
    // Copies: the next notification replaces the welfare data's entries.
    std::vector<std::unique_ptr<net::CSNotifyActRankEntry>> entries;
    const WelfareDataMgr::ActRankCfgDict& cfgs = WelfareDataMgr::Instance().DictActRankCfg();
    for (uint32_t type : cfgs.Keys()) {
        const auto& entry = cfgs[type];
        if (!entry) continue;
        entries.push_back(std::make_unique<net::CSNotifyActRankEntry>());
        entry->CopyTo(*entries.back());
    }
    // The sort is stable, so rankings with the same RankSort stay in the order of the dictionary's
    // keys and don't swap places between refreshes.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a->RankSort < b->RankSort; });
    AdjustIconNum<OpenRankActivityTabItem>(&m_tablist, static_cast<int>(entries.size()), m_rectContent.get(), m_itemTab.get());
    for (size_t i = 0; i < entries.size() && i < m_tablist.size(); ++i) {
        OpenRankActivityTabItem* card = m_tablist[i];
        if (card == nullptr) continue;
        const bool known = RankCfg(entries[i]->MapRankID) != nullptr;
        if (!known) DLogger::Warning("server-open ranking " + std::to_string(entries[i]->ActivityID) + " names rank type " + std::to_string(entries[i]->MapRankID) + " without config");
        // A ranking without config keeps its slot but is hidden, and it still counts for the
        // alternation: if the second of three is unknown, the third has index 2 and takes the even
        // height.
        WidgetUtil::SetActive(card->gameObject(), known);
        // This runs again on each OnActivityOpenChg, and every known card then sends a new request
        // for its ranking.
        if (known) card->SetValue(*entries[i], i % 2 == 1, m_curOpenRankUICfg.get());
    }
    ShopUi::RebuildLayout(m_rectContent.get());
}

void OpenRankActivityUI::OnClickRule() {
    if (!m_curOpenRankUICfg) return;
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowCommRuleUI(m_curOpenRankUICfg->ActivityRule);
}

// ---- podium place

void OpenRankPlayerInfoItem::ScriptGenerator() {
    m_imgBG = FindChildComponent<Engine::Image>("m_imgBG");
    m_rectNum = FindChild("m_rectNum");
    m_imgNum = FindChildComponent<Engine::Image>("m_rectNum/m_imgNum");
    m_textNum = FindChildComponent<Engine::Text>("m_rectNum/m_textNum");
    m_rectPlayerHeadItem = FindChild("m_rectPlayerHeadItem");
    m_btnHead = FindChildComponent<Engine::Button>("m_rectPlayerHeadItem");
    m_rectPlayInfo = FindChild("m_rectPlayInfo");
    m_textPlayerName = FindChildComponent<Engine::Text>("m_rectPlayInfo/m_textPlayerName");
    m_textFightVal = FindChildComponent<Engine::Text>("m_rectPlayInfo/m_textFightVal");
}

// The rank counts from 1, and null data means the place is empty. Places are reused, so each call
// must set both the filled and the empty look in full.
void OpenRankPlayerInfoItem::Refresh(net::CSRankIDCommonList type, int32_t rank, const net::CSPlayerRankData* data) {
    m_curRankType = type;
    struct Layout {
        Engine::Vector2 num, info, head;
    };
    // One row per rank, in the order number, info, head. Rank 2 uses row 1: number at (4.8, -9),
    // info at (0, 3.22), head at (0, 37.1). A rank outside 1 to 3 leaves the positions as they
    // are.
    static constexpr Layout kLayouts[] = {{{0, 0}, {0, 0}, {0, 37.1f}}, {{4.8f, -9}, {0, 3.22f}, {0, 37.1f}}, {{7.4f, -17.7f}, {0, -10.8f}, {8.2f, 25.3f}}};
    if (rank >= 1 && rank <= 3) {
        const Layout& l = kLayouts[rank - 1];
        Place(m_rectNum.get(), l.num);
        Place(m_rectPlayInfo.get(), l.info);
        Place(m_rectPlayerHeadItem.get(), l.head);
    }
    // At the pictures' own sizes, once they have loaded.
    if (m_imgBG) WukGame::UISpriteHelper::Instance().SetSprite(m_imgBG.get(), UICommonCfg::GetRankTopBg(rank), true);
    if (m_imgNum) WukGame::UISpriteHelper::Instance().SetSprite(m_imgNum.get(), UICommonCfg::GetRankIcon(rank), true);
    ShopUi::SetText(m_textNum.get(), std::to_string(rank));
    if (m_textNum) WukGame::DUIUitl::SetWukOutlineColor(m_textNum->transform(), UICommonCfg::GetRankOutlineColor(rank));
    // Cleared before the empty-place return, so a tap on an empty place can't open the details of
    // the player who stood there before.
    m_curPlayerdata.reset();
    if (data == nullptr || data->BaseDataCnt < 1) {
        ShopUi::SetText(m_textPlayerName.get(), TextConfigMgr::Instance().GetText(kTextEmptyPlace));
        WidgetUtil::SetActive(m_textFightVal.get(), false);
        UIWindowWidget* head = ShowHead(*this, m_rectPlayerHeadItem.get(), nullptr);
        if (m_playHeadItem == nullptr) m_playHeadItem = head;
        return;
    }
    m_curPlayerdata = std::make_shared<net::CSPlayerRankData>();
    // Kept as a copy for OnClickHead, which runs much later, when the cached ranking may have been
    // replaced.
    data->CopyTo(*m_curPlayerdata);
    const net::CSRoleBaseShowData& base = data->BaseDataList[0];
    UIWindowWidget* head = ShowHead(*this, m_rectPlayerHeadItem.get(), &base);
    // A head first made for an empty place keeps no click; one made here answers it.
    if (m_playHeadItem == nullptr && head != nullptr) {
        m_playHeadItem = head;
        if (m_btnHead) m_btnHead->onClick.AddListener([this] { OnClickHead(); });
        // The head's own button takes the tap over it.
        if (ProfileHooks::bindHeadClick) ProfileHooks::bindHeadClick(*this, m_rectPlayerHeadItem.get(), [this] { OnClickHead(); });
    }
    WidgetUtil::SetActive(m_textFightVal.get(), true);
    ShopUi::SetText(m_textFightVal.get(), std::string());
    if (m_textPlayerName) m_textPlayerName->SetPlainText(base.RoleName);
    const int n = data->SpecParamCnt;
    // SpecParam is read only as far as its count says. The branches below check the count as well,
    // so a missing parameter leaves the score empty instead of showing 0.
    const uint64_t p0 = n > 0 ? data->SpecParam[0] : 0;
    const uint64_t p1 = n > 1 ? data->SpecParam[1] : 0;
    TextConfigMgr& t = TextConfigMgr::Instance();
    std::string value;
    const auto id = static_cast<uint32_t>(type);
    // The first parameter is the chapter id and the last digit of the second is the stage: a
    // chapter with ChapterNum 4 and a second parameter of 1013 reads 4-3. An unknown chapter
    // leaves the text empty.
    if (id == kRankChapter && n >= 2) {
        if (const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(static_cast<int32_t>(static_cast<uint32_t>(p0))))
            value = StringFormat::Format("{0}-{1}", chapter->ChapterNum, static_cast<uint32_t>(p1) % 10);
    } else if (id == kRankLevel && n >= 1) {
        value = StringFormat::Format("{0}级", p0);
    } else if (id == kRankFight && n >= 1) {
        value = t.Numdispose(static_cast<uint64_t>(static_cast<uint32_t>(p0)), "{0:0.00}");
    } else if (id == kRankWorldBoss && n >= 1) {
        // Values below 100000 are written in full, so 99999 appears digit by digit; from 100000 on
        // Numdispose formats them.
        value = p0 < 100000 ? std::to_string(p0) : t.Numdispose(p0);
    }
    ShopUi::SetText(m_textFightVal.get(), value);
}

void OpenRankPlayerInfoItem::OnClickHead() {
    if (m_curPlayerdata == nullptr || m_curPlayerdata->BaseDataCnt < 1) return;
    const net::CSRoleBaseShowData& base = m_curPlayerdata->BaseDataList[0];
    const PlayerData* me = DataCenterSys::Instance().CurPlayerData();
    // The player's own head only shows a tip. If the local player data isn't there, the comparison
    // is skipped and the detail view opens.
    if (me != nullptr && me->roleid == base.RoleID) return ShopUi::ShowTipText(kTextOwnHead);
    if (auto* e = GameEvent::Get<IChatUI>()) e->ShowPlayerDetail(base.RoleID, base.RoleName);
}

// ---- award tier

void OpenRankAwardItem::ScriptGenerator() {
    m_imgBG = FindChildComponent<Engine::Image>("m_imgBG");
    m_imgRank = FindChildComponent<Engine::Image>("m_imgRank");
    m_textRank = FindChildComponent<Engine::Text>("m_textRank");
    m_tfContent = FindChild("Booty/Viewport/m_tfContent");
}

void OpenRankAwardItem::SetValue(int32_t index, const net::CSActRankBootyEntry* entry) {
    if (entry == nullptr) return;
    static constexpr const char* kBg[] = {"txfyb_liebiao_bg1", "txfyb_liebiao_bg2", "txfyb_liebiao_bg3", "txfyb_liebiao_bg4"};
    // Rows 1 to 3 have their own backgrounds and all others share the last one: index 2 takes
    // kBg[1], index 7 takes kBg[3].
    SetSprite(m_imgBG.get(), kBg[index >= 1 && index <= 3 ? index - 1 : 3]);
    if (index == 1 && m_textRank) Place(m_textRank->transform(), {67, 5.5f});
    // MaxRank is the better place and so the smaller number. A tier of only place 2 shows the
    // medal picture for 2, while a tier with MaxRank 4 and MinRank 10 reads 4-10.
    const bool medal = entry->MinRank == entry->MaxRank && entry->MaxRank <= 3;
    WidgetUtil::SetActive(m_imgRank.get(), medal);
    if (medal) {
        SetSprite(m_imgRank.get(), UICommonCfg::GetRankIcon(entry->MaxRank));
        ShopUi::SetText(m_textRank.get(), std::to_string(entry->MaxRank));
    } else {
        ShopUi::SetText(m_textRank.get(), StringFormat::Format("{0}-{1}", entry->MaxRank, entry->MinRank));
    }
    if (entry->BootyAwardList.AwardItemCnt > 0) ShowBooty(*this, m_bootyPreviewList, entry->BootyAwardList, m_tfContent.get(), 0.6f);
}

// ---- detail window

void OpenRankDetailUI::ScriptGenerator() {
    m_imgBG = FindChildComponent<Engine::Image>("m_imgBG");
    m_btnClose = FindChildComponent<Engine::Button>("Title/m_btnClose");
    m_imgTitle = FindChildComponent<Engine::Image>("Title/m_imgTitle");
    m_textTimeLeft = FindChildComponent<Engine::Text>("Title/leftTime/m_textTimeLeft");
    m_rectRankInfo = FindChild("m_rectRankInfo");
    m_btnGoRankUI = FindChildComponent<Engine::Button>("m_rectRankInfo/m_btnGoRankUI");
    m_itemPlayerRankInfo = ShopUi::ObjectOf(FindChild("m_rectRankInfo/m_itemPlayerRankInfo"));
    m_tfRankOne = FindChild("m_rectRankInfo/m_tfRankOne");
    m_tfRankTwo = FindChild("m_rectRankInfo/m_tfRankTwo");
    m_tfRankThree = FindChild("m_rectRankInfo/m_tfRankThree");
    m_textRank = FindChildComponent<Engine::Text>("m_rectSelfRankInfo/m_textRank");
    m_textNoRank = FindChildComponent<Engine::Text>("m_rectSelfRankInfo/m_textNoRank");
    m_goSelfAward = ShopUi::ObjectOf(FindChild("m_rectSelfRankInfo/m_goSelfAward"));
    m_tfAward = FindChild("m_rectSelfRankInfo/m_goSelfAward/Award/Viewport/m_tfAward");
    m_goNoAward = ShopUi::ObjectOf(FindChild("m_rectSelfRankInfo/m_goNoAward"));
    m_itemRankAward = ShopUi::ObjectOf(FindChild("m_rectAward/RankAward/m_itemRankAward"));
    m_tfRankBooty = FindChild("m_rectAward/RankAward/scrollView/Viewport/m_tfRankBooty");
    const std::string target = "m_rectAward/TargetAward/Title/Award/";
    m_textTarget = FindChildComponent<Engine::Text>(target + "m_textTarget");
    m_tfContent = FindChild(target + "Award/Viewport/m_tfContent");
    m_goProgress = ShopUi::ObjectOf(FindChild(target + "m_goProgress"));
    m_rectProgress = FindChild(target + "m_goProgress/m_rectProgress");
    m_textProgress = FindChildComponent<Engine::Text>(target + "m_goProgress/m_textProgress");
    m_btnGO = FindChildComponent<Engine::Button>(target + "m_btnGO");
    m_btnGetBooty = FindChildComponent<Engine::Button>(target + "m_btnGetBooty");
    m_goHaveComplete = ShopUi::ObjectOf(FindChild(target + "m_goHaveComplete"));
    m_goHaveFinish = ShopUi::ObjectOf(FindChild(target + "m_goHaveFinish"));
    m_tfRedNote = FindChild(target + "m_tfRedNote");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickClose(); });
    if (m_btnGoRankUI) m_btnGoRankUI->onClick.AddListener([this] { OnClickGoRankUI(); });
    if (m_btnGO) m_btnGO->onClick.AddListener([this] { OnClickGo(); });
    if (m_btnGetBooty) m_btnGetBooty->onClick.AddListener([this] { OnClickGetBooty(); });
}

void OpenRankDetailUI::RegisterEvent() {
    AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged(), this, &OpenRankDetailUI::Refresh);
    AddUIEvent(IWelfareUI_Event::UpdataOpenRankTaskData(), this, &OpenRankDetailUI::RefreshTarget);
    AddUIEvent(IWorldBossUI_Event::OnCloseWorldBossUI(), this, &OpenRankDetailUI::OnCloseWorldBoss);
}

void OpenRankDetailUI::OnCreate() {
    WidgetUtil::SetActive(m_itemPlayerRankInfo.get(), false);
    WidgetUtil::SetActive(m_itemRankAward.get(), false);
    AdjustIconNum<OpenRankPlayerInfoItem>(&m_topPlayerInfoList, m_showPlayerCnt, m_rectRankInfo.get(), m_itemPlayerRankInfo.get());
    // The order must be first, second, third: item i is later filled with rank i + 1 by
    // RefreshPodium. The places stay hidden until then, so the window doesn't open with unfilled
    // ones.
    Engine::Transform* podium[] = {m_tfRankOne.get(), m_tfRankTwo.get(), m_tfRankThree.get()};
    for (size_t i = 0; i < m_topPlayerInfoList.size() && i < 3; ++i) {
        OpenRankPlayerInfoItem* place = m_topPlayerInfoList[i];
        if (place == nullptr || place->transform() == nullptr) continue;
        if (podium[i]) place->transform()->SetParent(podium[i], false);
        WidgetUtil::SetActive(place->gameObject(), false);
        Place(place->transform(), {0, 0});
    }
    m_redNote = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get(), true);
}

void OpenRankDetailUI::OnDestroy() { m_countdown.Stop(); }

void OpenRankDetailUI::SetValue(const net::CSNotifyActRankEntry* entry) {
    if (entry == nullptr) return Close();
    entry->CopyTo(*m_curRankEntry);
    m_hasEntry = true;
    m_curRankType = RankType(entry->MapRankID);
    // The countdown starts only once per window; a second SetValue leaves it running.
    if (!m_countdown.Inited()) {
        const auto activity = static_cast<int32_t>(entry->ActivityType);
        const net::CSActivityOpenEntry* open =
            ActivityDataMgr::Instance().IsActivtyOpen(activity) ? ActivityDataMgr::Instance().GetActivityEntry(activity) : nullptr;
        if (open) {
            m_countdown.SetInited(true);
            // If the end has already passed, SetFinished runs inside this call. Refresh at the end
            // of SetValue then reaches the same state again, because RefreshTarget checks the
            // remaining time.
            m_countdown.Start(m_textTimeLeft.get(), static_cast<float>(static_cast<int64_t>(open->EndTime) - TimeUtil::GetServerSeconds()),
                              [this] { SetFinished(); });
        } else {
            ShopUi::SetText(m_textTimeLeft.get(), TextConfigMgr::Instance().GetText(OpenRankCountdown::kTextEnded));
        }
    }
    RequestUnlessAnswered();
    SetSprite(m_imgTitle.get(), entry->ActName);
    SetSprite(m_imgBG.get(), entry->FenweiName);
    ShopUi::SetText(m_textNoRank.get(), entry->NoRankTitle);
    BindRankRedNote(m_redNote, entry->ActivityID);
    const std::vector<const net::CSActRankBootyEntry*> tiers = WelfareDataMgr::Instance().GetActRankBootyList(entry->ActivityID);
    AdjustIconNum<OpenRankAwardItem>(&m_rankAwardList, static_cast<int>(tiers.size()), m_tfRankBooty.get(), m_itemRankAward.get());
    for (size_t i = 0; i < tiers.size() && i < m_rankAwardList.size(); ++i)
        if (m_rankAwardList[i]) m_rankAwardList[i]->SetValue(static_cast<int32_t>(i) + 1, tiers[i]);
    // Draws at once from whatever is cached, so the window isn't blank while a request is under
    // way; the answer calls Refresh again.
    Refresh();
}

void OpenRankDetailUI::RequestUnlessAnswered() const {
    // Unlike the cards, which ask each time they are set, this window asks only when the cache has
    // no answer for the ranking yet.
    if (!m_hasEntry || PlayerRankDataMgr::Instance().CheckIsHandResByType(m_curRankType)) return;
    RequestRankOf(static_cast<uint32_t>(m_curRankType));
}

void OpenRankDetailUI::OnCloseWorldBoss() { RequestUnlessAnswered(); }

void OpenRankDetailUI::Refresh() {
    if (!m_hasEntry) return;
    RefreshPodium();
    RefreshSelf();
    RefreshTarget();
}

void OpenRankDetailUI::RefreshPodium() {
    const RankList& list = PlayerRankDataMgr::Instance().GetCurTypeRankList(m_curRankType);
    for (size_t i = 0; i < m_topPlayerInfoList.size(); ++i) {
        OpenRankPlayerInfoItem* place = m_topPlayerInfoList[i];
        if (place == nullptr) continue;
        WidgetUtil::SetActive(place->gameObject(), true);
        // A ranking shorter than the podium passes null for the rest: with one player, places 2
        // and 3 are drawn as empty.
        place->Refresh(m_curRankType, static_cast<int32_t>(i) + 1, i < list.size() ? list[i].get() : nullptr);
    }
}

void OpenRankDetailUI::RefreshSelf() {
    const net::CSSelfInfo* self = PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(m_curRankType);
    // No own info yet is shown like being unranked: the no-rank text and no award.
    if (self == nullptr) {
        WidgetUtil::SetActive(m_textNoRank.get(), true);
        WidgetUtil::SetActive(m_textRank.get(), false);
        WidgetUtil::SetActive(m_goSelfAward.get(), false);
        WidgetUtil::SetActive(m_goNoAward.get(), true);
        return;
    }
    const int32_t ranking = self->Ranking;
    // A ranking of 0 means the player isn't placed.
    WidgetUtil::SetActive(m_textNoRank.get(), ranking == 0);
    WidgetUtil::SetActive(m_textRank.get(), ranking != 0);
    ShopUi::SetText(m_textRank.get(), std::to_string(ranking));
    // The last tier that holds the place wins.
    const net::CSActRankBootyEntry* own = nullptr;
    // A tier holds the places from MaxRank to MinRank, both included, so place 7 falls into the
    // tier 4 to 10. A tier without award items counts as no award below.
    for (const net::CSActRankBootyEntry* tier : WelfareDataMgr::Instance().GetActRankBootyList(m_curRankEntry->ActivityID))
        if (tier && tier->MaxRank <= ranking && ranking <= tier->MinRank) own = tier;
    const bool award = own != nullptr && own->BootyAwardList.AwardItemCnt > 0;
    WidgetUtil::SetActive(m_goSelfAward.get(), award);
    WidgetUtil::SetActive(m_goNoAward.get(), !award);
    if (award) ShowBooty(*this, m_selfBootyPreviewList, own->BootyAwardList, m_tfAward.get(), 0.7f);
}

void OpenRankDetailUI::RefreshTarget() {
    if (!m_hasEntry) return;
    const net::CSNotifyActRankTaskEntry* task = WelfareDataMgr::Instance().GetOpenRankCurTask(m_curRankEntry->ActivityID);
    if (task == nullptr) return;
    // The copy is what the go and claim buttons use later, for its JumpPage and TaskID. With no
    // current task the function returns earlier and the previous copy stays.
    m_targetTaskCfg = std::make_unique<net::CSNotifyActRankTaskEntry>();
    task->CopyTo(*m_targetTaskCfg);
    ShopUi::SetText(m_textTarget.get(), task->TaskDesc);
    if (task->BootyAwardList.AwardItemCnt > 0) ShowBooty(*this, m_targetBootyPreviewList, task->BootyAwardList, m_tfContent.get(), 0.6f);
    // The end of the event outranks the task's progress, so this comes before the buttons are
    // chosen: after the end neither go nor claim is offered.
    if (m_countdown.RecoverTime() <= 0) return SetFinished();
    const net::CSActRankTaskEntry* progress = WelfareDataMgr::Instance().GetOpenRankTaskData(static_cast<uint32_t>(task->TaskID));
    if (progress == nullptr) return;
    // Three states follow: unfinished shows the go button and the bar, finished but not drawn
    // shows the claim button and the bar, drawn shows only the completed mark.
    const bool complete = progress->CompleteTime != 0;
    const bool drawn = complete && progress->HaveDrawn != 0;
    WidgetUtil::SetActive(m_goHaveComplete.get(), drawn);
    WidgetUtil::SetActive(m_btnGetBooty.get(), complete && !drawn);
    WidgetUtil::SetActive(m_btnGO.get(), !complete);
    WidgetUtil::SetActive(m_goProgress.get(), !drawn);
    if (drawn) return;
    TextConfigMgr& t = TextConfigMgr::Instance();
    // A finished task shows its full target whatever Progress says. Unfinished with Progress 30 of
    // 50, the bar gets 0.6 of m_maxProgressWidth and the text shows both numbers.
    const int32_t shown = complete ? progress->ProgressMax : progress->Progress;
    // A zero target counts as reached rather than dividing by it.
    const float part = complete || progress->ProgressMax <= 0 ? 1.0f
                                                               : std::clamp(static_cast<float>(progress->Progress) / static_cast<float>(progress->ProgressMax), 0.0f, 1.0f);
    if (Engine::RectTransform* bar = Rect(m_rectProgress.get())) bar->SetSizeDelta({m_maxProgressWidth * part, bar->sizeDelta().y});
    ShopUi::SetText(m_textProgress.get(), t.Numdispose(shown, "{0:0.00}") + "/" + t.Numdispose(progress->ProgressMax, "{0:0.00}"));
}

void OpenRankDetailUI::SetFinished() {
    // Runs when the countdown ends and again on each later RefreshTarget. Nothing in this window
    // hides the finished mark again, so the state lasts until the window closes.
    WidgetUtil::SetActive(m_goHaveFinish.get(), true);
    WidgetUtil::SetActive(m_goHaveComplete.get(), false);
    WidgetUtil::SetActive(m_goProgress.get(), false);
    WidgetUtil::SetActive(m_btnGetBooty.get(), false);
    WidgetUtil::SetActive(m_btnGO.get(), false);
}

void OpenRankDetailUI::OnClickClose() {
    Close();
    // The event makes cards without a leader ask for their ranking again. It is sent only from the
    // close button, not when SetValue closes the window for a null entry.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnCloseOpenRankDetailUI();
}

void OpenRankDetailUI::OnClickGoRankUI() {
    if (!m_hasEntry) return;
    // With the hook unset the ranking function counts as open.
    if (ConfigHooks::CheckFuncOpen && !ConfigHooks::CheckFuncOpen(kFuncRank, true)) return;
    if (auto* e = GameEvent::Get<IPlayerRankUI>()) e->ShowPlayerRankUI(m_curRankType, m_curRankType, true, true);
}

void OpenRankDetailUI::OnClickGo() {
    if (m_targetTaskCfg) UIJumpMgr::Instance().JumpUI(static_cast<uint32_t>(m_targetTaskCfg->JumpPage));
}

void OpenRankDetailUI::OnClickGetBooty() {
    // Only the request is sent here. The claim button changes when UpdataOpenRankTaskData arrives
    // and RefreshTarget reads the new task state.
    if (m_targetTaskCfg) WelfareNetMgr::GetOpenRankTaskRewardReq(static_cast<uint32_t>(m_targetTaskCfg->TaskID));
}

}  // namespace KyvGame
