/*
 * Draws the ranking window with its rows, podium and tabs, and the friend ranking of the mini-game
 * platform. A tap on a tab raises ShowPlayerRankUI; the controller opens the window and calls
 * Init, which requests the type unless its own entry is already stored. The answer comes back as
 * OnPlayerRankChanged, on which RankPageUI rebuilds the list from the fourth rank on and
 * PlayerRankUI refills the podium and the own row. Rows are reused between players and types, so
 * their Refresh has to hide or clear what the last entry left. The friend ranking is drawn by the
 * platform into a rectangle that WXPlayerRankUI works out when it is created, once the
 * authorisation answers 0.
 */
#include "features/social/ranking/RankWindows.h"

#include <algorithm>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/ClimbTowerCfgMgr.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/CoreHooks.h"
#include "core/services/UIUtil.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/screens/HeroItem.h"
#include "features/heroes/screens/HeroPlanHeroItem.h"
#include "features/social/SocialUi.h"
#include "platform/minigame/MiniGameLib.h"
#include "protocol/schema/PlayerRank.h"
#include "protocol/schema/Rank.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/PlayerDetailUI.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

using namespace SocialUi;
using net::CSRankIDCommonList;

namespace {

constexpr int32_t kTextTitle = 21042969;
constexpr int32_t kTextTitleZhanQu = 21042970;
constexpr int32_t kTextZhanQuOn = 21042968;
constexpr int32_t kTextZhanQuOff = 21042967;
constexpr int32_t kTextStoryNum = 21041447;
constexpr int32_t kTipOwnHead = 21042772;
constexpr int32_t kTextWXFriendRank = 20280015;
// Damage below this is written digit by digit, from it on through Units: 99999 stays "99999",
// 100000 is shortened.
constexpr uint64_t kUnitsFrom = 100000;
// Shared by the podium, the list's start position and the indexes CreateItem leaves out, so the
// three must change together, along with kEntryOfPlace.
constexpr int kPodiumPlaces = 3;

int32_t Id(CSRankIDCommonList t) { return static_cast<int32_t>(t); }
bool In(CSRankIDCommonList t, std::initializer_list<int32_t> ids) { return std::find(ids.begin(), ids.end(), Id(t)) != ids.end(); }
// Both ends count: 211 and 215 are hero-class ranks. They show a hero in place of the head and
// have their own texts.
bool IsHeroClassRank(CSRankIDCommonList t) { return Id(t) >= 211 && Id(t) <= 215; }

std::string Units(uint64_t v) { return TextConfigMgr::Instance().Numdispose(v, "{0:0.00}", false); }

// Gives 0 for a type without a config row, which Reload takes as no room for an empty row.
int32_t MaxShowOf(CSRankIDCommonList type) {
    const ResDef::RankConfig* cfg = RankConfigMgr::Instance().GetRankCfgById(static_cast<uint32_t>(type));
    return cfg ? cfg->MaxShow : 0;
}

IPlayerRankUI* RankEvents() { return GameEvent::Get<IPlayerRankUI>(); }

}  // namespace

// ---- rows

std::string RankUIItem::P(const std::string& path) const {
    // A list row keeps its nodes below m_imgBigBg under their plain names, so a prefix is enough.
    if (!IsTop()) return "m_imgBigBg/" + path;
    // "m_goRankInfo/m_imgRankNum" becomes "m_goRankInfoTop/m_imgRankNumTop".
    std::string out;
    size_t start = 0;
    while (start <= path.size()) {
        // At the last part find gives npos, which min turns into the path's length; start then
        // becomes length + 1 and ends the loop. "a/b" gives "aTop" from 0 to 1, then "bTop" from 2
        // to 3, and stops at 4.
        const size_t end = std::min(path.find('/', start), path.size());
        if (!out.empty()) out += '/';
        out += path.substr(start, end - start) + "Top";
        start = end + 1;
    }
    return out;
}

void RankUIItem::ScriptGenerator() {
    // The top form has no big background, no line and no server id, so these members are null
    // there.
    m_imgBigBg = IsTop() ? nullptr : FindChild("m_imgBigBg");
    m_imgBg = FindChild(IsTop() ? "m_imgBgTop" : "m_imgBigBg/m_imgBg");
    m_goLine = IsTop() ? nullptr : FindChild("m_imgBigBg/m_goLine");
    m_goRankInfo = FindChild(P("m_goRankInfo"));
    m_imgRankNum = FindChildComponent<Engine::Image>(P("m_goRankInfo/m_imgRankNum"));
    m_textRankNum = FindChildComponent<Engine::Text>(P("m_goRankInfo/m_imgRankNum/m_textRankNum"));
    m_goNoRank = FindChild(P("m_goRankInfo/m_goNoRank"));
    m_goPlayerInfo = FindChild(P("m_goPlayerInfo"));
    m_tfPlayerIcon = FindChild(P("m_goPlayerInfo/m_tfPlayerIcon"));
    m_btnHead = FindChildComponent<Engine::Button>(P("m_goPlayerInfo/m_tfPlayerIcon"));
    m_textPlayerName = FindChildComponent<Engine::Text>(P("m_goPlayerInfo/m_textPlayerName"));
    m_goParamInfo = FindChild(P("m_goParamInfo"));
    const auto param = [this](const std::string& child) { return P("m_goParamInfo/" + child); };
    m_goFightValue = FindChild(param("m_goFightValue"));
    m_textFightVal = FindChildComponent<Engine::Text>(param("m_goFightValue/m_textFightVal"));
    m_textUpValue = FindChildComponent<Engine::Text>(param("m_textUpValue"));
    m_textMidValue = FindChildComponent<Engine::Text>(param("m_textMidValue"));
    m_textDailyValue = FindChildComponent<Engine::Text>(param("m_textDailyValue"));
    m_textOfficer = FindChildComponent<Engine::Text>(param("m_textOfficer"));
    m_textLowValue = FindChildComponent<Engine::Text>(param("m_textLowValue"));
    m_textTeamFight = FindChildComponent<Engine::Text>(param("m_textTeamFight"));
    m_textTeamHeroName = FindChildComponent<Engine::Text>(param("m_textTeamHeroName"));
    m_textTeamPlayerName = FindChildComponent<Engine::Text>(param("m_textTeamPlayerName"));
    m_tfHeroRoot = FindChild(param("m_tfHeroRoot"));
    if (Engine::Transform* t = FindChild(param("m_tfHeroRoot/m_itemHero"))) m_itemHero = t->sceneObject();
    // This item is the pattern SetHeroes passes to AdjustIconNum, not a hero to be shown itself.
    SetShown(m_itemHero.get(), false);
    m_goDamageRoot = FindChild(param("m_goDamageRoot"));
    m_textDamageValue = FindChildComponent<Engine::Text>(param("m_goDamageRoot/m_textDamageValue"));
    m_goCbTwrValue = FindChild(param("m_goCbTwrValue"));
    m_textCbChp = FindChildComponent<Engine::Text>(param("m_goCbTwrValue/m_textCbChp"));
    m_textCbStage = FindChildComponent<Engine::Text>(param("m_goCbTwrValue/m_textCbStage"));
    m_goEliteStar = FindChild(param("m_goEliteStar"));
    m_textEliteStar = FindChildComponent<Engine::Text>(param("m_goEliteStar/m_textEliteStar"));
    m_textServerId = IsTop() ? nullptr : FindChildComponent<Engine::Text>("m_imgBigBg/m_goParamInfo/m_textServerId");
    m_goPlayerTip = FindChild(P("m_goPlayerTip"));
    m_tfNullIcon = FindChild(P("m_goPlayerTip/m_tfNullIcon"));
}

void RankUIItem::BindMemberProperty() { SocialUi::Bind(m_btnHead.get(), [this] { OnCliCkHead(); }); }

void RankUIItem::RegisterEvent() {
    // The top form does not follow the state change; it has no m_textServerId either.
    if (!IsTop()) AddUIEvent(IPlayerRankUI_Event::OnRankStateChange(), this, &RankUIItem::RefreshRankState);
}

// Fills the row for one entry. rank counts from 1, and a value below 1 means unranked; data may be
// null for a free place. Background and rank are set before the check for an empty entry, so a
// free place still shows its number.
void RankUIItem::Refresh(CSRankIDCommonList type, const net::CSPlayerRankData* data, int32_t rank, bool isSelf) {
    SetShown(m_imgBigBg.get(), true);
    SetShown(m_goLine.get(), !isSelf);
    m_kingRankListType = type;
    m_isSelf = isSelf;
    if (data) {
        // The row keeps its own copy, because a later tap on the head reads it, possibly after the
        // store has been cleared.
        m_curPlayerdata = std::make_shared<net::CSPlayerRankData>();
        data->CopyTo(*m_curPlayerdata);
    } else {
        m_curPlayerdata.reset();
    }
    SetShown(m_imgBg.get(), true);
    if (IsTop() && m_imgBg) UICommonCfg::SetSprite(ComponentOf<Engine::Image>(m_imgBg), UICommonCfg::GetRankTopBg(rank));
    // The note for unranked players belongs to the own row: rank 0 there shows the note and hides
    // the number, while rank 4 does the opposite.
    SetShown(m_goNoRank.get(), rank < 1 && isSelf);
    SetShown(m_imgRankNum.get(), rank > 0);
    if (rank > 0) {
        if (m_imgRankNum) WukGame::UISpriteHelper::Instance().SetSprite(m_imgRankNum.get(), UICommonCfg::GetRankIcon(rank), true);
        SetText(m_textRankNum.get(), std::to_string(rank));
        if (IsTop() && m_textRankNum) WukGame::DUIUitl::SetOutlineColor(m_textRankNum->transform(), UICommonCfg::GetRankOutlineColor(rank));
    }
    const bool empty = m_curPlayerdata == nullptr;
    SetNullEntry(empty);
    if (empty) return;
    SetPlayerInfo();
    SetParamInfo();
    // Has to come after SetParamInfo: it hides again some nodes that SetParamInfo shows by type,
    // such as m_tfHeroRoot.
    SetValues();
}

void RankUIItem::SetNullEntry(bool empty) {
    SetShown(m_goParamInfo.get(), !empty);
    SetShown(m_goPlayerInfo.get(), !empty);
    SetShown(m_goPlayerTip.get(), empty);
    // Runs for filled rows as well; there the icon's parent m_goPlayerTip is already hidden. A
    // null result leaves the widget kept from before in place.
    if (ProfileHooks::showNullHead && m_tfNullIcon) {
        if (UIWindowWidget* head = ProfileHooks::showNullHead(*this, m_tfNullIcon.get())) m_nullHeadItem = head;
    }
    if (!IsTop() && m_tfNullIcon) m_tfNullIcon->SetLocalScale({0.5f, 0.5f, 0.5f});
}

void RankUIItem::ShowHead(bool show) {
    if (!m_tfPlayerIcon) return;
    // The hero item is a child of the same icon node as the head. It is left out here because
    // SetPlayerInfo switches it separately; otherwise hiding the head would hide the hero too.
    Engine::Transform* hero = m_playerHeroItem ? m_playerHeroItem->transform() : nullptr;
    for (int i = 0; i < m_tfPlayerIcon->childCount(); ++i)
        if (Engine::Transform* child = m_tfPlayerIcon->GetChild(i); child != hero) child->sceneObject()->SetActive(show);
}

void RankUIItem::SetPlayerInfo() {
    const net::CSPlayerRankData& d = *m_curPlayerdata;
    if (d.BaseDataCnt < 1) return;
    const net::CSRoleBaseShowData& base = d.BaseDataList[0];
    SetShown(m_textServerId.get(), m_isBenFu != 0);
    if (m_isBenFu != 0) SetText(m_textServerId.get(), std::to_string(base.SvrID) + "服");
    if (m_textPlayerName) m_textPlayerName->SetPlainText(base.RoleName);
    if (IsHeroClassRank(m_kingRankListType)) {
        // The hero-class ranks show the ranked hero in place of the head.
        const uint32_t heroId = d.SpecParamCnt >= 2 ? static_cast<uint32_t>(d.SpecParam[1] & 0xFFFFFFFFu) : 0;
        // Made on the first hero-class entry and then reused; for other types it is hidden, not
        // destroyed. The hero id is the low 32 bits of the second parameter, or 0 when the entry
        // has fewer than two.
        if (m_playerHeroItem == nullptr && m_tfPlayerIcon) m_playerHeroItem = CreateWidgetByType<HeroPlanHeroItem>(m_tfPlayerIcon.get(), true);
        if (m_playerHeroItem) {
            // An earlier refresh for another type may have hidden it.
            m_playerHeroItem->Show(true);
            m_playerHeroItem->RefreshRankData(heroId, false);
        }
        // Comes after the hero item is made, so that ShowHead can recognise it among the children
        // and leave it visible.
        ShowHead(false);
    } else {
        if (m_playerHeroItem) m_playerHeroItem->Show(false);
        UIWindowWidget* head = ProfileHooks::showRoleHead ? ProfileHooks::showRoleHead(*this, m_tfPlayerIcon.get(), base) : nullptr;
        // The hook runs at every refresh with the new player's data, but the tap is bound just
        // once, with the first widget it returns. The bound function reads m_curPlayerdata when
        // tapped, so it follows the row's current player.
        if (m_playerHeadItem == nullptr && head != nullptr) {
            m_playerHeadItem = head;
            // The head's own button lies over the row's and takes the tap.
            if (ProfileHooks::bindHeadClick) ProfileHooks::bindHeadClick(*this, m_tfPlayerIcon.get(), [this] { OnCliCkHead(); });
        }
        ShowHead(true);
    }
    // A reused row must not keep the previous player's rank.
    if (!ProfileHooks::showOfficerTitle || !ProfileHooks::showOfficerTitle(m_textOfficer.get(), base.GuanZhiID)) SetText(m_textOfficer.get(), std::string());
    if (m_textTeamPlayerName) m_textTeamPlayerName->SetPlainText(base.RoleName);
}

// Chooses the visible nodes by type alone, except for 206 and 207, which also need a parameter. A
// 206 entry without parameters hides its stage node, while a 202 entry without them keeps the
// fight node, with the text SetValues has emptied.
void RankUIItem::SetParamInfo() {
    const CSRankIDCommonList t = m_kingRankListType;
    const bool hasParam = m_curPlayerdata->SpecParamCnt >= 1;
    const bool hero = IsHeroClassRank(t);
    SetShown(m_goFightValue.get(), In(t, {202, 209, 303}));
    SetShown(m_goCbTwrValue.get(), Id(t) == 206 && hasParam);
    SetShown(m_goEliteStar.get(), Id(t) == 207 && hasParam);
    SetShown(m_textMidValue.get(), In(t, {204, 302}));
    SetShown(m_textDailyValue.get(), Id(t) == 205);
    SetShown(m_textUpValue.get(), In(t, {201, 301}));
    SetShown(m_textLowValue.get(), In(t, {201, 301}));
    for (Engine::Text* text : {m_textTeamFight.get(), m_textTeamHeroName.get(), m_textTeamPlayerName.get()}) SetShown(text, hero);
    // Hero-class rows carry the player's name in m_textTeamPlayerName, so the usual name and the
    // officer title make way.
    SetShown(m_textOfficer.get(), !hero);
    SetShown(m_textPlayerName.get(), !hero);
    SetShown(m_tfHeroRoot.get(), In(t, {203, 304}));
    SetShown(m_goDamageRoot.get(), In(t, {203, 304}));
}

void RankUIHeroItem::BindMemberProperty() { m_heroItem = CreateWidgetByType<HeroItem>(transform(), true); }

void RankUIHeroItem::InitItem(uint32_t heroID) {
    if (m_heroItem) m_heroItem->RefreshData(heroID, false, true, false, true, 0);
}

void RankUIItem::SetHeroes() {
    const net::CSPlayerRankData& d = *m_curPlayerdata;
    const net::CSShowHeroData* heroes = d.BaseDataCnt >= 1 ? &d.BaseDataList[0].HeroData : nullptr;
    // Held to 0 to 5 whatever the entry says: a HeroCnt of 7 gives 5. An entry without base data
    // gives 0, which still goes to AdjustIconNum so that the item list follows the new entry.
    const int count = heroes ? std::clamp(static_cast<int>(heroes->HeroCnt), 0, 5) : 0;
    if (!m_tfHeroRoot) return;
    AdjustIconNum(&m_heroItemList, count, m_tfHeroRoot.get(), m_itemHero.get());
    for (int i = 0; i < count && i < static_cast<int>(m_heroItemList.size()); ++i)
        if (m_heroItemList[static_cast<size_t>(i)]) m_heroItemList[static_cast<size_t>(i)]->InitItem(static_cast<uint32_t>(heroes->HeroList[static_cast<size_t>(i)].HeroID));
    if (auto* rect = Engine::RectTransform::Of(m_tfHeroRoot.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// Writes the texts for the entry's type. All value texts are emptied first and then filled where
// the parameters suffice, so a missing parameter or config row leaves a blank and not an old
// value.
void RankUIItem::SetValues() {
    const net::CSPlayerRankData& d = *m_curPlayerdata;
    // The count is held to the array's size. A parameter beyond it reads as 0, and the checks on n
    // below keep that 0 from being shown as a real value.
    const int32_t n = std::clamp(d.SpecParamCnt, 0, static_cast<int32_t>(d.SpecParam.size()));
    const uint64_t p0 = n >= 1 ? d.SpecParam[0] : 0;
    const uint64_t p1 = n >= 2 ? d.SpecParam[1] : 0;
    // Some parameters are used by their low 32 bits alone; the mask drops the upper half before
    // the value becomes an id or a number.
    const auto low = [](uint64_t v) { return static_cast<uint32_t>(v & 0xFFFFFFFFu); };
    const CSRankIDCommonList t = m_kingRankListType;
    // Rows are reused: a value this entry's kind hides or cannot fill must not show the previous entry's.
    for (Engine::Text* text : {m_textFightVal.get(), m_textUpValue.get(), m_textMidValue.get(), m_textDamageValue.get(), m_textCbChp.get(),
                               m_textEliteStar.get(), m_textDailyValue.get(), m_textTeamFight.get(), m_textTeamHeroName.get()})
        SetText(text, std::string());
    if (In(t, {202, 303, 209}) && n >= 1) SetText(m_textFightVal.get(), Units(low(p0)));
    if (In(t, {201, 301}) && n >= 2) {
        if (const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(static_cast<int32_t>(low(p0)))) {
            // The stage is the last decimal digit of the second parameter: with ChapterNum 12 and
            // a parameter of 1205, 1205 % 10 is 5 and the text is "12-5".
            SetText(m_textUpValue.get(), std::to_string(chapter->ChapterNum) + "-" + std::to_string(low(p1) % 10));
            // SetParamInfo showed this text for 201 and 301; it gives way once there is a progress
            // to show and stays when the chapter is not found.
            SetShown(m_textLowValue.get(), false);
        } else {
            DLogger::Warning("rank row: no chapter {0}, its progress is not shown", low(p0));
        }
    }
    if (In(t, {204, 302}) && n >= 1) SetText(m_textMidValue.get(), std::to_string(p0) + "级");
    if (In(t, {203, 304})) {
        // Unlike the other kinds, a damage row without parameters shows "0" and not a blank.
        SetText(m_textDamageValue.get(), n == 0 ? std::string("0") : p0 < kUnitsFrom ? std::to_string(p0) : Units(p0));
        SetHeroes();
        // The heroes are filled in but kept out of view; this undoes the SetShown of SetParamInfo.
        SetShown(m_tfHeroRoot.get(), false);
    }
    if (Id(t) == 206 && n >= 1) {
        if (const ResDef::ClimbTowerConfig* tower = ClimbTowerCfgMgr::Instance().GetClimbTowerConfig(static_cast<int32_t>(p0)))
            SetText(m_textCbChp.get(), tower->TowerName + TextConfigMgr::Instance().GetText(kTextStoryNum, tower->StoryNum));
        else
            DLogger::Warning("rank row: no tower level {0}, its stage is not shown", p0);
    }
    if (Id(t) == 207 && n >= 1) SetText(m_textEliteStar.get(), std::to_string(p0));
    if (Id(t) == 205 && n >= 1) SetText(m_textDailyValue.get(), std::to_string(low(p0)));
    // Both parameters are needed: the first is the fight value, the low half of the second the
    // hero id.
    if (IsHeroClassRank(t) && n >= 2) {
        SetText(m_textTeamFight.get(), Units(p0));
        if (const ResDef::HeroBaseConfig* heroCfg = HeroConfigMgr::Instance().GetHeroBaseConfig(low(p1)))
            SetText(m_textTeamHeroName.get(), "[" + heroCfg->Name + "]");
        else
            DLogger::Warning("rank row: no hero {0}, its name is not shown", low(p1));
    }
}

void RankUIItem::OnCliCkHead() {
    // Free places have no player to show, and hero-class rows do not open the details.
    if (!m_curPlayerdata || m_curPlayerdata->BaseDataCnt < 1 || IsHeroClassRank(m_kingRankListType)) return;
    const net::CSRoleBaseShowData& base = m_curPlayerdata->BaseDataList[0];
    const PlayerData* self = DataCenterSys::Instance().CurPlayerData();
    // A row counts as the player's own by its flag or by its role id, so the own entry in the
    // ranked list gives the tip as well. Without current player data, a row lacking the flag is
    // treated as another player's.
    if (!m_isSelf && (self == nullptr || base.RoleID != self->roleid)) {
        if (auto* e = GameEvent::Get<IChatUI>()) e->ShowPlayerDetail(base.RoleID, base.RoleName);
        return;
    }
    CoreHooks::ShowTip(T(kTipOwnHead));
}

// ---- the list page

void RankPageUI::ScriptGenerator() {
    m_tfContent = FindChild("Viewport/m_tfContent");
    if (Engine::Transform* t = FindChild("Viewport/m_tfContent/m_itemRank")) m_itemRank = t->sceneObject();
    SetShown(m_itemRank.get(), false);
}

void RankPageUI::BindMemberProperty() {
    // Rows made 300 past each end of the view and kept to 400; room after the last row, so that a short
    // list can still bring its fourth item to the top.
    Engine::LoopListViewInitParam params{.createDistanceStart = 300, .createDistanceEnd = 300, .recycleDistanceStart = 400,
                                         .recycleDistanceEnd = 400, .itemDefaultWithPaddingSize = 20, .smoothDumpRate = 0.3f,
                                         .snapFinishThreshold = 0.01f, .snapVecThreshold = 145};
    Engine::ScrollRect* scroll = OwnComponent<Engine::ScrollRect>();
    if (scroll && scroll->viewRect()) params.extraContentSize = scroll->viewRect()->rect().height;
    m_recycleListViewWidget = SocialUi::CreateRecycleList<RankUIItem>(*this, transform(), [this](Engine::LoopListView* view, int index) {
        return CreateItem(view, index);
    }, params);
}

void RankPageUI::RegisterEvent() { AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged(), this, &RankPageUI::Reload); }

void RankPageUI::Refresh(CSRankIDCommonList rankID) {
    // The same type again needs no work, since new data arrives through OnPlayerRankChanged, which
    // calls Reload directly. m_loaded lets the first call through even if the type equals the
    // member's starting value.
    if (m_loaded && rankID == m_kingRankListType) return;
    m_kingRankListType = rankID;
    Reload();
}

void RankPageUI::Reload() {
    m_loaded = true;
    const RankList& list = PlayerRankDataMgr::Instance().GetCurTypeRankList(m_kingRankListType);
    const int size = static_cast<int>(list.size());
    // A list shorter than MaxShow gets one free place after its end. With MaxShow 50, 15 entries
    // give 16 items and the last shows rank 16 as free; 50 entries give 50 items and no free
    // place.
    const bool emptyRow = size < MaxShowOf(m_kingRankListType);
    m_itemCount = size + (emptyRow ? 1 : 0);
    // m_itemCount must be set before this, because CreateItem checks its index against it.
    SocialUi::ResetRecycleList(m_recycleListViewWidget, m_itemCount);
    // Ranks 1 to 3 are on the podium: the list starts at the fourth.
    if (size >= kPodiumPlaces && m_recycleListViewWidget && m_recycleListViewWidget->LoopRectView())
        m_recycleListViewWidget->LoopRectView()->MovePanelToItemIndex(kPodiumPlaces);
}

Engine::LoopListViewItem* RankPageUI::CreateItem(Engine::LoopListView*, int index) {
    // The first three indexes give no row because the podium shows them. A list of 2 with a free
    // place has 3 items, so it yields no rows at all.
    if (index < kPodiumPlaces || index >= m_itemCount) return nullptr;
    RankUIItem* row = SocialUi::PooledRow(m_recycleListViewWidget, m_itemRank.get(), index);
    if (row == nullptr) return nullptr;
    const RankList& list = PlayerRankDataMgr::Instance().GetCurTypeRankList(m_kingRankListType);
    // The list is read afresh for every row. If the store was cleared since Reload, the index lies
    // past the end and the row is drawn as a free place.
    const bool emptyRow = index >= static_cast<int>(list.size());
    // The index counts from 0 and the rank from 1, so the first row, index 3, shows rank 4.
    row->Refresh(m_kingRankListType, emptyRow ? nullptr : list[static_cast<size_t>(index)].get(), index + 1, false);
    return row->LoopItem();
}

// ---- tabs

void RankTypeItem::ScriptGenerator() {
    m_textNoSelectText = FindChildComponent<Engine::Text>("NoSelectNode/m_textNoSelectText");
    m_textSelectText = FindChildComponent<Engine::Text>("SelectNode/m_textSelectText");
    m_vlaySubTab = FindChild("m_vlaySubTab");
    if (Engine::Transform* t = FindChild("m_vlaySubTab/m_itemSubTab")) m_itemSubTab = t->sceneObject();
    m_imgArrow = FindChildComponent<Engine::Image>("m_imgArrow");
    m_selectNode = FindChild("SelectNode");
    m_noSelectNode = FindChild("NoSelectNode");
}

void RankTypeItem::BindMemberProperty() {
    ClickSoundName = kClickSound;
    BindClickEvent([](RankTypeItem* tab) { tab->OnClickTab(); });
    m_btnTab = OwnComponent<Engine::Button>();
}

void RankTypeItem::OnCreate() {
    // Taken before any SetState enlarges the tab. SetState adds to this height and not to the
    // current one, so repeated calls do not make the tab grow.
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(transform())) m_tabHeight = rect->sizeDelta().y;
    // The sub tab a tap on this tab opens, until the player picks another; the pick is then
    // remembered here.
    m_subRankID = kFirstSubRank;
    SetShown(m_itemSubTab.get(), false);
}

void RankTypeItem::UpdateItem(const ResDef::RankConfig& row, bool showActivity) {
    SetText(m_textNoSelectText.get(), row.RankName);
    SetText(m_textSelectText.get(), row.RankName);
    m_RankId = row.RankID;
    m_showActivityRank = showActivity;
    // A tab without sub ranks gets an empty sub tab list, and OnClickTab then sends the tab's own
    // id.
    const std::vector<const ResDef::RankConfig*> subs = RankConfigMgr::Instance().GetSubRankCfgById(row.RankID);
    AdjustIconNum(&m_subTabList, static_cast<int>(subs.size()), m_vlaySubTab.get(), m_itemSubTab.get());
    for (size_t i = 0; i < m_subTabList.size() && i < subs.size(); ++i) {
        SwitchTabItem* tab = m_subTabList[i];
        if (tab == nullptr) continue;
        SetShown(tab->gameObject(), true);
        tab->UpdateTabName(subs[i]->RankName, true);
        tab->SetState(subs[i]->RankID == m_subRankID);
        // Copied into the click handler, which runs long after this loop and its config list are
        // gone.
        const uint32_t id = subs[i]->RankID;
        tab->BindClickEvent([this, id](SwitchTabItem*) { OnClickSubTab(id); }, id);
    }
    SetShown(m_imgArrow.get(), !subs.empty());
}

// Opens or closes the tab. Its height is set by hand to make room for the sub tabs, and the
// layouts are rebuilt from the inside out.
void RankTypeItem::SetState(bool select) {
    m_isSelect = select;
    SetShown(m_selectNode.get(), select);
    SetShown(m_noSelectNode.get(), !select);
    SetShown(m_vlaySubTab.get(), select);
    Engine::RectTransform* self = Engine::RectTransform::Of(transform());
    Engine::RectTransform* subs = m_vlaySubTab ? Engine::RectTransform::Of(m_vlaySubTab.get()) : nullptr;
    // The sub tabs are laid out first, because their preferred height is read just below and would
    // otherwise come from the old layout.
    if (subs) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(subs);
    if (self) {
        // For a tab 80 high with sub tabs of 120, opening gives 80 + 120 + 10 = 210, and closing
        // gives 80 again.
        const float extra = select ? (subs ? Engine::LayoutUtility::GetPreferredHeight(subs) : 0) + 10 : 0;
        self->SetSizeDelta({self->sizeDelta().x, m_tabHeight + extra});
    }
    if (m_imgArrow) UICommonCfg::SetSprite(m_imgArrow.get(), select ? "ph_tux_jiant_xia" : "ph_tux_jiant_shang");
    // The parent lays out its tabs again, so that the ones beside this tab make room for the new
    // height.
    if (Engine::RectTransform* parent = self ? Engine::RectTransform::Of(self->parent()) : nullptr) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

void RankTypeItem::OnClickTab() {
    SetState(true);
    // A tab with sub tabs opens the remembered sub rank, one without opens its own rank.
    SendRankEvent(m_subTabList.empty() ? m_RankId : m_subRankID);
}

void RankTypeItem::OnClickSubTab(uint32_t rankId) {
    m_subRankID = rankId;
    SendRankEvent(rankId);
}

void RankTypeItem::SendRankEvent(uint32_t rankID) {
    IPlayerRankUI* e = RankEvents();
    if (e == nullptr) return;
    // Sends the tab's own type and the chosen one apart: the first marks the tab, the second picks
    // the list. For a tab without sub ranks both are the same number. The two events after it
    // redraw the list, podium and tabs.
    e->ShowPlayerRankUI(static_cast<CSRankIDCommonList>(m_RankId), static_cast<CSRankIDCommonList>(rankID), m_showActivityRank, true);
    e->OnPlayerRankChanged();
    e->OnPlayerRankTabClick();
}

// ---- the window

void PlayerRankUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("Bg/m_btnClose");
    m_btnZhanQu = FindChildComponent<Engine::Button>("Bg/m_btnZhanQu");
    m_textZhanQu = FindChildComponent<Engine::Text>("Bg/m_btnZhanQu/m_textZhanQu");
    m_textTitle = FindChildComponent<Engine::Text>("ImgTitle/m_textTitle");
    m_rectInfoPanel = FindChild("m_rectInfoPanel");
    if (Engine::Transform* t = FindChild("m_rectInfoPanel/m_tfScrollViewRoot/m_itemRankPageUI")) m_itemRankPageUI = t->sceneObject();
    m_tfSwitchParent = FindChild("Tab/m_scrollTab/Viewport/m_tfSwitchParent");
    if (Engine::Transform* t = FindChild("Tab/m_scrollTab/Viewport/m_tfSwitchParent/m_itemTab")) m_itemTab = t->sceneObject();
    m_tfTopContent = FindChild("m_tfTopContent");
    if (Engine::Transform* t = FindChild("m_tfTopContent/m_itemRankTop")) m_itemRankTop = t->sceneObject();
    m_itemSelfInfo = FindChild("m_itemSelfInfo");
}

void PlayerRankUI::BindMemberProperty() {
    SocialUi::Bind(m_btnClose.get(), [this] { Close(); });
    SocialUi::Bind(m_btnZhanQu.get(), [this] { OnClickZhanQu(); });
    // The page is made after this call, so the check on m_rankPage lets RefreshCurSelectTab set
    // the title and button without a list.
    SwitchTab(RankGameType::WorldRank);
    if (m_itemRankPageUI) m_rankPage = CreateWidget<RankPageUI>(m_itemRankPageUI.get(), true);
    UpdateTabItem(false, false);
}

void PlayerRankUI::RegisterEvent() {
    AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChanged(), this, &PlayerRankUI::Refresh);
    // Reads m_showActivityRank when the event comes, so it uses the value Init set last.
    AddUIEvent(IPlayerRankUI_Event::OnPlayerRankTabClick(), [this] { UpdateTabItem(false, m_showActivityRank); });
}

void PlayerRankUI::OnCreate() {
    // Old data must go before Init asks for a ranking: HandRankData sends nothing for a type whose
    // own entry is stored, and the window would open with the old list.
    PlayerRankDataMgr::Instance().ClearALLRank();
    SetShown(m_itemTab.get(), false);
    PlayTabSound();
}

void PlayerRankUI::OnDestroy() { PlayerRankDataMgr::Instance().ClearALLRank(); }

// The members are set first because UpdateTabItem marks the tab by m_curTabType, and the answer to
// the request is drawn for m_kingRankListType.
void PlayerRankUI::Init(CSRankIDCommonList type, CSRankIDCommonList subType, bool showActivityRank) {
    m_kingRankListType = subType;
    m_curTabType = type;
    m_showActivityRank = showActivityRank;
    UpdateTabItem(false, showActivityRank);
    HandRankData(subType, false);
}

void PlayerRankUI::UpdateTabItem(bool isWechat, bool showActivityRank) {
    std::vector<const ResDef::RankConfig*> rows = RankConfigMgr::Instance().GetShowRankCfgList(showActivityRank, isWechat);
    // Stable, so rows with the same RankSort keep the order the config manager gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->RankSort < b->RankSort; });
    m_rankIDArray.clear();
    // Rows with a parent are left out here; the tab of their parent fetches them in UpdateItem.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(m_rankIDArray), [](const auto* r) { return r->ParentID == 0; });
    AdjustIconNum(&m_rankTypeItem, static_cast<int>(m_rankIDArray.size()), m_tfSwitchParent.get(), m_itemTab.get());
    for (size_t i = 0; i < m_rankTypeItem.size() && i < m_rankIDArray.size(); ++i) {
        RankTypeItem* tab = m_rankTypeItem[i];
        if (tab == nullptr) continue;
        SetShown(tab->gameObject(), true);
        // Must run before SetState, which measures the sub tabs that UpdateItem creates.
        tab->UpdateItem(*m_rankIDArray[i], showActivityRank);
        tab->SetState(static_cast<int32_t>(m_rankIDArray[i]->RankID) == Id(m_curTabType));
    }
}

void PlayerRankUI::SwitchTab(RankGameType tabType) {
    if (tabType == m_curSelecTabType) return;
    if (tabType == RankGameType::WorldRank) {
        m_curSelecTabType = tabType;
        RefreshCurSelectTab();
        return;
    }
    // The friend ranking is a window of its own, so m_curSelecTabType stays as it is and the same
    // choice can be made again.
    if (RankConfigMgr::Instance().CheckRankIsOpen(Id(m_kingRankListType), true))
        if (IPlayerRankUI* e = RankEvents()) e->ShowWXPlayerRankUI(m_kingRankListType);
}

void PlayerRankUI::HandRankData(CSRankIDCommonList type, bool IsCross) {
    // Asks by the own entry and not by the list, as every accepted answer stores the own entry.
    // This also keeps repeated taps on a tab from sending new requests once an answer is there.
    if (PlayerRankDataMgr::Instance().CheckIsHandResByType(type)) return;
    if (RankConfigMgr::Instance().GetRankCfgById(static_cast<uint32_t>(type)) == nullptr) return;
    // The null callback sends the answer to the store and drops a callback left by an earlier
    // request. The number asked for is the type's MaxShow.
    PlayerRankNetMgr::Instance().PlayerRankReq(type, MaxShowOf(type), nullptr, IsCross);
}

void PlayerRankUI::RefreshCurSelectTab() {
    SetShown(m_rectInfoPanel.get(), true);
    if (m_rankPage) m_rankPage->Refresh(m_kingRankListType);
    // The plain title comes first, as types without the button return early below; the war zone
    // state replaces it at the end.
    SetText(m_textTitle.get(), G::R(kTextTitle));
    // The button needs both the open function and a type that has this ranking.
    const bool zhanQu = CallConfigHook(ConfigHooks::CheckFuncOpen, false, kFuncRankZhanQu, false) &&
                        RankConfigMgr::Instance().CheckRankIsZhanQu(Id(m_kingRankListType));
    SetShown(m_btnZhanQu.get(), zhanQu);
    if (!zhanQu) return;
    const bool warZone = m_nowRankState == 1;
    SetText(m_textZhanQu.get(), G::R(warZone ? kTextZhanQuOn : kTextZhanQuOff));
    SetText(m_textTitle.get(), G::R(warZone ? kTextTitleZhanQu : kTextTitle));
}

void PlayerRankUI::Refresh() {
    RefreshCurSelectTab();
    SetShown(m_itemRankTop.get(), false);
    PlayerRankDataMgr& data = PlayerRankDataMgr::Instance();
    // Copies the list of shared pointers, so the podium's entries live on even if the store is
    // cleared or its list cut.
    m_playerRankDatas = data.GetCurTypeRankList(m_kingRankListType);
    const RankList& list = m_playerRankDatas;
    AdjustIconNum(&m_ranktopThreeItems, kPodiumPlaces, m_tfTopContent.get(), m_itemRankTop.get());
    // The middle place is the first; the sides the second and the third.
    constexpr int kEntryOfPlace[kPodiumPlaces] = {1, 0, 2};
    for (int place = 0; place < kPodiumPlaces && place < static_cast<int>(m_ranktopThreeItems.size()); ++place) {
        RankUITopItem* top = m_ranktopThreeItems[static_cast<size_t>(place)];
        if (top == nullptr) continue;
        SetShown(top->gameObject(), true);
        const int entry = kEntryOfPlace[place];
        // Place 1 is the middle one and holds the first rank, so it is drawn a tenth larger.
        if (place == 1 && top->transform()) top->transform()->SetLocalScale({1.1f, 1.1f, 1.0f});
        // A place without an entry gets null but keeps its number: with two entries, place 2 asks
        // for entry 2, which is past the end, and shows rank 3 as free.
        top->Refresh(m_kingRankListType, entry < static_cast<int>(list.size()) ? list[static_cast<size_t>(entry)].get() : nullptr, entry + 1, false);
    }
    // Made on the first refresh and used again after that.
    if (m_selfItem == nullptr && m_itemSelfInfo) m_selfItem = CreateWidget<RankUIItem>(m_itemSelfInfo->sceneObject(), true);
    if (m_selfItem == nullptr) return;
    const net::CSSelfInfo* own = data.GetCurTypeSelfInfo(m_kingRankListType);
    m_selfData.reset();
    if (own) {
        // A copy of its own, because the next answer for the type replaces the stored object.
        m_selfData = std::make_shared<net::CSSelfInfo>();
        own->CopyTo(*m_selfData);
    }
    // Before an answer has come, the row gets null and rank 0, which RankUIItem draws as unranked
    // and without a player.
    m_selfItem->Refresh(m_kingRankListType, m_selfData ? &m_selfData->PlayerRankData : nullptr, m_selfData ? m_selfData->Ranking : 0, true);
}

void PlayerRankUI::OnClickZhanQu() {
    // Both states use the same rank type as key. Without clearing, HandRankData would find the own
    // entry and send nothing, and the old state's list would stay.
    PlayerRankDataMgr::Instance().ClearALLRank();
    // Switched before the events and the request, which all carry the new state: 1 asks with
    // IsCross, 0 without.
    m_nowRankState = m_nowRankState == 0 ? 1 : 0;
    IPlayerRankUI* e = RankEvents();
    if (e) e->OnRankStateChange(m_nowRankState);
    HandRankData(m_kingRankListType, m_nowRankState == 1);
    if (e) e->OnPlayerRankTabClick();
}

// ---- the mini-game friend ranking

void WXPlayerRankUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("Bg/m_btnClose");
    m_tfTabNode = FindChild("tabScrollView/Viewport/m_tfTabNode");
    if (Engine::Transform* t = FindChild("tabScrollView/Viewport/m_tfTabNode/m_itemSwitchTab")) m_itemSwitchTab = t->sceneObject();
    m_goWXRankBg = FindChild("m_goWXRankBg");
    m_goWXRank = FindChild("m_goWXRank");
    m_goAuthTip = FindChild("m_goWXRank/m_goAuthTip");
    m_btnRepeatAuth = FindChildComponent<Engine::Button>("m_goWXRank/m_btnRepeatAuth");
    m_text = FindChildComponent<Engine::Text>("m_goWXRank/m_btnRepeatAuth/m_text");
    m_textScoreValue = FindChildComponent<Engine::Text>("InfoBar/m_textScoreValue");
    m_itemSelfInfo = FindChild("m_itemSelfInfo");
}

void WXPlayerRankUI::BindMemberProperty() {
    // The same node as m_goWXRank: OnCreate measures it, and the platform draws into this image's
    // texture.
    m_rawimgWXRank = FindChildComponent<Engine::RawImage>("m_goWXRank");
    if (m_itemSwitchTab) m_tab = CreateWidget<SwitchTabItem>(m_itemSwitchTab.get(), true);
    SocialUi::Bind(m_btnClose.get(), [this] {
        // The platform's drawing is not part of the window, so it is hidden explicitly before the
        // window closes.
        WebGLMiniGame::MiniGameLib::HideOpenData();
        Close();
    });
    SocialUi::Bind(m_btnRepeatAuth.get(), [this] {
        // The platform answers in a later frame, when the window may be gone.
        WebGLMiniGame::MiniGameLib::GetPrivacySetting([this, alive = LivenessToken()](int32_t code) {
            // Checked before any member is used. The inner callback checks again, because it comes
            // later still.
            if (alive.expired()) return;
            // 0 goes straight on to the friend data, 1 asks the player for consent first and goes
            // on only if it is given; for any other code nothing happens.
            if (code == 0) return GetFriendCloudAuthGuid();
            if (code == 1)
                WebGLMiniGame::MiniGameLib::RequirePrivacyAuthorize([this, alive](bool ok) {
                    if (ok && !alive.expired()) GetFriendCloudAuthGuid();
                });
        });
    });
}

void WXPlayerRankUI::OnCreate() {
    Engine::RectTransform* self = Engine::RectTransform::Of(transform());
    Engine::RectTransform* image = m_goWXRank ? Engine::RectTransform::Of(m_goWXRank.get()) : nullptr;
    if (self && image) {
        const float W = self->rect().width, H = self->rect().height;
        const Engine::Vector2 p = image->anchoredPosition();
        const float w = image->rect().width, h = image->rect().height;
        // Guards the divisions below; without a size the ratios keep their earlier values.
        if (W > 0 && H > 0) {
            // Turns the image's corners into fractions of the window, from the centre-based
            // position to one counted from the top left. In a window of 1000 by 2000, an image at
            // (-400, 800) sized 800 by 1200 gives X1 = 100/1000 = 0.1, Y1 = 200/2000 = 0.1, X2 =
            // 900/1000 = 0.9 and Y2 = 1400/2000 = 0.7.
            m_ratioX1 = (W / 2 + p.x) / W;
            m_ratioY1 = (H / 2 - p.y) / H;
            m_ratioX2 = (W / 2 + p.x + w) / W;
            m_ratioY2 = (H / 2 - p.y + h) / H;
        }
    }
    if (m_tab) {
        m_tab->UpdateTabName(T(kTextWXFriendRank), true);
        m_tab->SetRedNote(false);
    }
}

// Covers the ways of closing that do not go through the close button.
void WXPlayerRankUI::OnDestroy() { WebGLMiniGame::MiniGameLib::HideOpenData(); }

void WXPlayerRankUI::Init(CSRankIDCommonList type) {
    m_kingRankListType = type;
    // Must be set before the authorisation is asked for, because OnAuth posts this text to the
    // platform.
    m_currRankTypeStr = std::to_string(Id(type));
    SetTextScoreValue();
    GetFriendCloudAuth();
}

void WXPlayerRankUI::Refresh() {
    SetTextScoreValue();
    GetFriendCloudAuth();
}

void WXPlayerRankUI::SetTextScoreValue() {
    // The text for types without a case of their own, such as 205.
    int32_t id = 20280004;
    switch (Id(m_kingRankListType)) {
        case 201: id = 20280003; break;
        case 202: id = 20280009; break;
        case 203: id = 20280016; break;
        case 204: id = 20280008; break;
        case 206: id = 20280012; break;
        case 207: id = 20280013; break;
        case 209: id = 20280010; break;
        default: break;
    }
    SetText(m_textScoreValue.get(), T(id));
}

void WXPlayerRankUI::GetFriendCloudAuth() {
    // The answer may come after the window is gone, so the token is tested before OnAuth touches a
    // member.
    WebGLMiniGame::MiniGameLib::GetFriendCloudAuth([this, alive = LivenessToken()](int32_t code) {
        if (!alive.expired()) OnAuth(code);
    });
}

// The way taken from the repeat button, once the privacy setting allows it; its answer ends in
// OnAuth like the first attempt's.
void WXPlayerRankUI::GetFriendCloudAuthGuid() {
    WebGLMiniGame::MiniGameLib::GetFriendCloudAuthGuid([this, alive = LivenessToken()](int32_t code) {
        if (!alive.expired()) OnAuth(code);
    });
}

// 0 shows the ranking, a positive code shows the hint and the button to try again, and a negative
// one shows none of them.
void WXPlayerRankUI::OnAuth(int32_t code) {
    // The platform needs a texture to draw into, so without one nothing is sent, even when the
    // code is 0.
    if (code == 0 && m_rawimgWXRank && m_rawimgWXRank->texture()) {
        WebGLMiniGame::MiniGameLib::ShowOpenData(m_rawimgWXRank->texture(), m_ratioX1, m_ratioY1, m_ratioX2, m_ratioY2);
        WebGLMiniGame::MiniGameLib::PostMessage(m_currRankTypeStr);
    }
    if (m_rawimgWXRank) m_rawimgWXRank->SetEnabled(code == 0);
    SetShown(m_btnRepeatAuth.get(), code > 0);
    SetShown(m_goAuthTip.get(), code > 0);
}

// ---- controller

void PlayerRankUIController::RegUIMessage() {
    GameEvent::AddListener(IPlayerRankUI_Event::ShowPlayerRankUI(),
                           EventListener::Callable(this, [](CSRankIDCommonList type, CSRankIDCommonList subType, bool showActivityRank, bool) {
                               UIManager* mgr = UISys::Mgr();
                               if (mgr == nullptr) return;
                               // The window opens later, so the handler copies the types and the
                               // flag instead of referring to the event's arguments.
                               mgr->ShowWindowAsync<PlayerRankUI>([type, subType, showActivityRank](PlayerRankUI* ui) {
                                   // The window pointer is tested, as opening may end without one;
                                   // Init runs here because it needs the finished window.
                                   if (ui) ui->Init(type, subType, showActivityRank);
                               }, false, true);
                           }));
    GameEvent::AddListener(IPlayerRankUI_Event::ShowWXPlayerRankUI(), EventListener::Callable(this, [](CSRankIDCommonList type) {
                               UIManager* mgr = UISys::Mgr();
                               if (mgr == nullptr) return;
                               mgr->ShowWindowAsync<WXPlayerRankUI>([type](WXPlayerRankUI* ui) {
                                   if (ui) ui->Init(type);
                               }, false, true);
                           }));
}

}  // namespace KyvGame
