/*
 * Fills the grid of elite chapters, the strip of star rewards and the single-chapter window from
 * config, the player's chapter records and the shared EliteChallengeDataMgr. OnCreate first
 * settles which star total to show, then fills both lists, whose build callbacks turn an index
 * into a bound widget. A chapter matching UpStarChapterID lights its stars by timer and hands a
 * position to the overview by event; the landing there switches to the new total and clears the
 * id. A click leads from the grid to the chapter window and on to the start window, which sends
 * the battle request.
 */
#include "features/stages/EliteChallengeUI.h"

#include <algorithm>
#include <string>

#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/ChallengeConfigMgr.h"
#include "config/mgr/DailyChallengeConfigMgr.h"
#include "config/mgr/ShopConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/Chapter.h"
#include "config/schema/DailyEliteChallenge.h"
#include "config/schema/Misc.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/DEngineUtil.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Tween.h"
#include "features/shop/ShopUtil.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/ChapterStartUI.h"
#include "features/stages/EliteChallengeDataMgr.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

namespace {

constexpr int32_t kEliteNormal = static_cast<int32_t>(ResDef::LevelDifficultType::DifficultNormal);
// A bit mask, not a count: 7 is 1 + 2 + 4, the bits of goals 0, 1 and 2. The three-star filter
// compares StarMask with it, so a chapter with mask 3 (two goals met) stays in the filtered list
// and one with mask 7 drops out.
constexpr int32_t kThreeStars = 7;
constexpr const char* kSpriteGoalDone = "jytz_icon_bzxx001";
constexpr const char* kSpriteGoalOpen = "jytz_icon_tzxx002";

// The chapter's normal-difficulty star mask; 0 without a record.
int32_t StarMask(int32_t chapterId) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const ChapterInfo* info = player ? player->GetChapterInfoByIdType(chapterId, kEliteNormal) : nullptr;
    return info ? info->BattleStar : 0;
}

// Without player data no chapter counts as open. The grid's lock state and the arrows of the
// chapter window both ask here, so the two agree on what can be entered.
bool CanFight(int32_t chapterId) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return player != nullptr && player->CanChallengeChapter(LevelCfgMgr::Instance().GetChapterCfg(chapterId));
}

// The number comes from the elite config and the name from the chapter config, so number 3 with
// the name "Ruins" reads "3.Ruins". The grid cell and the chapter window share this so that their
// titles match.
std::string ChapterTitle(int32_t chapterId, const ResDef::ChapterConfig& chapter) {
    return std::to_string(EliteChallengeConfigMgr::Instance().GetChapterNumByChapterID(chapterId)) + "." + chapter.Name;
}

// Takes the handle by reference and empties it, so a second cancel does nothing and the IsNull
// tests elsewhere see an idle timer. Destroying the timer alone would leave a stale handle in the
// field.
void CancelTimer(GameTimerHandle& timer) {
    if (!GameTimer::IsNull(timer)) GameTimerMgr::Instance().DestroyTimer(timer);
    timer = {};
}

}  // namespace

// ---- one chapter

void EliteChallengeChapterItem::ScriptGenerator() {
    // Children are looked up by name, so renaming an object in the layout needs the same change
    // here. BindMemberProperty works on these results and therefore has to run afterwards.
    m_imgChapterIcon = FindChildComponent<Engine::Image>("m_imgChapterIcon");
    m_textChapterName = FindChildComponent<Engine::Text>("m_textChapterName");
    m_goStar = FindChild("m_goStar");
    m_goLock = WidgetUtil::ObjectAt(*this, "m_goLock");
    m_imgMask = FindChildComponent<Engine::Image>("m_imgMask");
    m_imgPass = FindChildComponent<Engine::Image>("m_imgPass");
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
}

// Collects the star objects in child order. The position in m_starList decides which mask bit a
// star stands for, so the order of the children under m_goStar has to follow the order of the star
// goals in the config.
void EliteChallengeChapterItem::BindMemberProperty() {
    m_starList.clear();
    if (m_goStar)
        for (int i = 0; i < m_goStar->childCount(); ++i) {
            Engine::Transform* t = m_goStar->GetChild(i);
            if (t == nullptr) continue;
            m_starList.push_back(t->sceneObject());
            auto* layer = WukGame::DEngineUtil::AddBehaviour<WukGame::UIEffectSortingLayer>(t->sceneObject());
            if (layer != nullptr) layer->m_sortOrder = 0;
        }
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { OnClickChapter(); });
}

bool EliteChallengeChapterItem::StarEffectPlaying() const {
    return !GameTimer::IsNull(m_showEffectLT1) || !GameTimer::IsNull(m_showEffectLT2);
}

// The delayed calls hold this widget or its star objects by raw pointer. OnDestroy runs this so
// that none fires on a dead widget, and RefreshConfig runs it so that a recycled cell does not
// play the previous chapter's effect. The hit list is emptied as well, since ShowStarEffect only
// appends to it.
void EliteChallengeChapterItem::CancelDelayedCalls() {
    CancelTimer(m_showEffectLT1);
    CancelTimer(m_showEffectLT2);
    for (GameTimerHandle& t : m_starHits) CancelTimer(t);
    m_starHits.clear();
}

// Binds the cell to a chapter. Cells are recycled by the list, so this runs again on the same
// object for other chapters while scrolling and must replace title, icon, timers and star state.
void EliteChallengeChapterItem::RefreshConfig(const ResDef::EliteChallengeConfig* config) {
    if (config == nullptr) return;
    m_config = config;
    m_chapterConfig = LevelCfgMgr::Instance().GetChapterCfg(config->ChapterID);
    if (m_chapterConfig == nullptr) return;
    ShopUi::SetText(m_textChapterName.get(), ChapterTitle(config->ChapterID, *m_chapterConfig));
    ShopUi::SetSprite(m_imgChapterIcon.get(), m_chapterConfig->IconName);
    CancelDelayedCalls();
    // The chapter whose stars rose takes the delayed path and leaves before RefreshStar and
    // SetState; ShowStarEffect brings the cell to its final state instead. The overview sets
    // UpStarChapterID to 0 when the star lands, after which the same chapter is drawn directly.
    if (EliteChallengeDataMgr::Instance().UpStarChapterID == config->ChapterID) {
        const int32_t chapterId = config->ChapterID;
        // The chapter id is captured by value and the mask is read only when the timer fires, so
        // the effect shows the record as it stands at that moment.
        m_showEffectLT1 = GameTimerMgr::Instance().CreateOnceTimer("EliteChallengeDelayShowEffect", StartShowStarTime,
                                                                   [this, chapterId] { ShowStarEffect(StarMask(chapterId)); });
        return;
    }
    SetState(RefreshStar(StarMask(config->ChapterID)));
}

// Tests bit i for star i. Mask 5 with three star objects shows stars 0 and 2, hides star 1 and
// returns 2; mask 0 hides them all and returns 0. The result feeds SetState, which works on the
// count alone.
int32_t EliteChallengeChapterItem::RefreshStar(int32_t mask) {
    int32_t shown = 0;
    for (size_t i = 0; i < m_starList.size(); ++i) {
        const bool on = (mask & (1 << i)) != 0;
        WidgetUtil::SetActive(m_starList[i], on);
        shown += on ? 1 : 0;
    }
    return shown;
}

// Derives the three overlays from the star count and the player's access. With 3 stars the mask
// and the pass mark show; with 1 star and access no overlay shows; with 1 star and no access the
// mask and the lock show. A perfect chapter stays clickable without asking CanFight, so it never
// carries the lock.
void EliteChallengeChapterItem::SetState(int32_t count) {
    const bool perfect = count > 2;
    const bool open = !perfect && m_chapterConfig != nullptr && CanFight(m_chapterConfig->ChapterID);
    WidgetUtil::SetActive(m_imgMask.get(), perfect || !open);
    WidgetUtil::SetActive(m_imgPass.get(), perfect);
    WidgetUtil::SetActive(m_goLock.get(), !perfect && !open);
    m_canChallenge = perfect || open;
}

void EliteChallengeChapterItem::OnClickChapter() {
    if (m_config == nullptr) return;
    if (m_canChallenge) {
        // The window opens asynchronously, and by then this cell may be bound to another chapter
        // or be gone. The callback therefore holds the config pointer of the clicked chapter and
        // not the widget.
        const ResDef::EliteChallengeConfig* config = m_config;
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowFullWindowAsync<EliteChallengeChapterUI>([config](EliteChallengeChapterUI* w) {
                if (w == nullptr) return;
                w->RefreshConfig(config);
                w->SetChallengeNum();
            });
        return;
    }
    if (m_chapterConfig == nullptr) return;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // A locked chapter explains itself with the first unmet condition only. Zero entries are empty
    // slots, and one pass on normal difficulty is enough to meet a condition. With conditions 0, 4
    // and 7, where 4 was passed once and 7 never, the tip names chapter 7. Without player data the
    // first nonzero entry counts as unmet.
    for (int32_t e : m_chapterConfig->UnlockChapterCondition) {
        if (e == 0) continue;
        const ChapterInfo* info = player ? player->GetChapterInfoByIdType(e, kEliteNormal) : nullptr;
        if (info != nullptr && info->PassCount >= 1) continue;
        if (const ResDef::ChapterConfig* missing = LevelCfgMgr::Instance().GetChapterCfg(e)) ShopUi::ShowTipText(kTextLocked, missing->ChapterNum);
        return;
    }
}

// Plays the rise in place of RefreshStar. The overlays are cleared first so that the stars are
// seen appearing on an open cell, and the cell stays clickable until SetState at the end decides
// the lasting state.
void EliteChallengeChapterItem::ShowStarEffect(int32_t mask) {
    WidgetUtil::SetActive(m_imgMask.get(), false);
    WidgetUtil::SetActive(m_imgPass.get(), false);
    WidgetUtil::SetActive(m_goLock.get(), false);
    m_canChallenge = true;
    float d = StartShowStarTime;
    int32_t n = 0;
    for (size_t i = 0; i < m_starList.size(); ++i) {
        if ((mask & (1 << i)) == 0) {
            WidgetUtil::SetActive(m_starList[i], false);
            continue;
        }
        // Only lit stars advance the delay, so an unlit one leaves no gap. With mask 7 the stars
        // appear at 0.26, 0.32 and 0.38 after this call; with mask 5 stars 0 and 2 appear at 0.26
        // and 0.32.
        d += NextStarShowTime;
        ++n;
        Engine::SceneObject* star = m_starList[i];
        m_starHits.push_back(GameTimerMgr::Instance().CreateOnceTimer("EliteChallengeStarHit", d, [star] { WidgetUtil::SetActive(star, true); }));
    }
    // Runs after the last star: for mask 7 at 0.38 + 0.13 = 0.51. The flight is started before
    // SetState puts the mask and pass mark back. With mask 0 the count is 0, the index is -1 and
    // ShowFlyEffect returns without sending anything.
    m_showEffectLT2 = GameTimerMgr::Instance().CreateOnceTimer("EliteChallengeFlyStar", d + WaitFlyStarTime, [this, n] {
        ShowFlyEffect(n - 1);
        SetState(n);
    });
}

void EliteChallengeChapterItem::ShowFlyEffect(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_starList.size() || m_starList[static_cast<size_t>(index)] == nullptr) return;
    const Engine::Vector3 start = m_starList[static_cast<size_t>(index)]->transform()->position();
    // The cell knows only the event interface, not the overview. The window subscribes to this
    // event in RegisterEvent and owns the flying star, so the flight goes on even if this cell is
    // recycled meanwhile.
    if (auto* ev = GameEvent::Get<IEliteChallengeUI>()) ev->ShowUpStarEffect(start, 0.0f);
}

void EliteChallengeChapterRowItem::ScriptGenerator() {
    m_leftItem = CreateWidget<EliteChallengeChapterItem>("m_itemLeftChapter");
    m_rightItem = CreateWidget<EliteChallengeChapterItem>("m_itemRightChapter");
}

// ---- one cumulative-star reward

void EliteChallengeBootyItem::ScriptGenerator() {
    m_textStarCount = FindChildComponent<Engine::Text>("m_textStarCount");
    m_imgLock = FindChildComponent<Engine::Image>("m_imgLock");
    m_goGotBooty = WidgetUtil::ObjectAt(*this, "m_goGotBooty");
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_tfRedPoint = FindChild("m_tfRedPoint");
    m_rewardItem = CreateWidget<RewardItem>("m_itemReward");
}

void EliteChallengeBootyItem::BindMemberProperty() {
    if (m_btnGet) {
        // The graphic is needed to switch raycasts along with the button: while the reward cannot
        // be claimed, it takes no touches. The component on the button's own object serves when no
        // target graphic is set. Both start switched off and wait for the first RefreshData.
        m_graphicGet = m_btnGet->targetGraphic();
        if (m_graphicGet == nullptr) m_graphicGet = ComponentOf<Engine::Graphic>(m_btnGet);
        m_btnGet->onClick.AddListener([this] { OnClickGet(); });
        m_btnGet->SetInteractable(false);
    }
    if (m_graphicGet) m_graphicGet->SetRaycastTarget(false);
}

// Sets what depends on config alone; RefreshData adds the player's progress and needs m_config
// from here. A reward may consist of several booty rows, but the icon shows just the first, and
// with no rows it is left as it was.
void EliteChallengeBootyItem::RefreshConfig(const ResDef::EliteChallengeBootyCfg* cfg, int index) {
    if (cfg == nullptr) return;
    m_config = cfg;
    m_index = index;
    ShopUi::SetText(m_textStarCount.get(), std::to_string(cfg->CumuStar));
    const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(cfg->BootyID);
    if (m_rewardItem != nullptr && rows && !rows->empty()) m_rewardItem->InitItem(rows->front(), true, true);
}

// Sorts the reward into locked, claimable or taken. With a threshold of 30, a total of 28 shows
// the lock; 30 with no award entry, or with AwardTime 0, shows the red point and enables the
// button; 30 with a nonzero AwardTime shows the taken mark. Until the challenge data has arrived,
// the reward counts as not reached.
void EliteChallengeBootyItem::RefreshData(int32_t totalStarCount) {
    if (m_config == nullptr) return;
    const EliteChallengeDataMgr& data = EliteChallengeDataMgr::Instance();
    const bool reached = data.EliteChallengeData != nullptr && totalStarCount >= m_config->CumuStar;
    const net::CSECCumuStartAwardEntry* award = data.FindAward(m_config->CumuStar);
    const bool got = reached && award != nullptr && award->AwardTime != 0;
    m_canGet = reached && !got;
    WidgetUtil::SetActive(m_imgLock.get(), !reached);
    WidgetUtil::SetActive(m_goGotBooty.get(), got);
    WidgetUtil::SetActive(m_tfRedPoint.get(), m_canGet);
    // The effect is created the first time the reward becomes claimable and then kept, so repeated
    // refreshes do not stack further copies. Hiding m_tfRedPoint is what takes the point away.
    if (m_canGet && !m_effRedPoint) m_effRedPoint = CreateUIEffect(kEffectRedPoint, m_tfRedPoint.get(), nullptr);
    if (m_btnGet) m_btnGet->SetInteractable(m_canGet);
    if (m_graphicGet) m_graphicGet->SetRaycastTarget(m_canGet);
}

// Sends the threshold as the key of the reward. Nothing is marked as taken here; the state changes
// when RefreshData next finds an award entry with a nonzero AwardTime.
void EliteChallengeBootyItem::OnClickGet() {
    if (m_config != nullptr && m_canGet) EliteChallengeNetMgr::Instance().AwardECCumuStarReq(m_config->CumuStar);
}

// ---- the overview

void EliteChallengeUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_toggleFilterThreeStar = FindChildComponent<Engine::Toggle>("m_toggleFilterThreeStar");
    m_btnAddChallengeCount = FindChildComponent<Engine::Button>("m_btnAddChallengeCount");
    m_textChallengeCount = FindChildComponent<Engine::Text>("m_textChallengeCount");
    m_scrollChapter = FindChild("m_scrollChapter");
    m_itemChapterRow = WidgetUtil::ObjectAt(*this, "m_scrollChapter/Viewport/m_tfChapterContent/m_itemChapterRow");
    m_btnRank = FindChildComponent<Engine::Button>("m_btnRank");
    m_scrollBooty = FindChild("m_scrollBooty");
    m_itemScrollReward = WidgetUtil::ObjectAt(*this, "m_scrollBooty/Viewport/m_tfBootyContent/m_itemScrollReward");
    m_textTotalStar = FindChildComponent<Engine::Text>("m_textTotalStar");
    m_goStarImg = WidgetUtil::ObjectAt(*this, "m_goStarImg");
    m_goFlyStarNode = WidgetUtil::ObjectAt(*this, "m_goFlyStarNode");
}

// Prepares the lists and listeners but shows no data yet. The row and reward objects are templates
// that CreateItem works from, so they are hidden themselves.
void EliteChallengeUI::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemChapterRow.get(), false);
    WidgetUtil::SetActive(m_itemScrollReward.get(), false);
    WidgetUtil::SetActive(m_goFlyStarNode.get(), false);
    m_playerData = DataCenterSys::Instance().CurPlayerData();
    if (m_scrollChapter) {
        m_rowRecycleListViewWidget = CreateWidget<UIRecycleListViewWidget<EliteChallengeChapterRowItem>>(m_scrollChapter->sceneObject());
        if (Engine::LoopListView* view = m_rowRecycleListViewWidget ? m_rowRecycleListViewWidget->LoopRectView() : nullptr) {
            Engine::LoopListViewInitParam params;
            params.itemPadding = kRowSpacing;
            // The list starts with 0 items, so nothing is built until RefreshRowList sets a count.
            // By then m_rowConfigList is filled, which BuildRow depends on.
            view->InitListView(0, [this](Engine::LoopListView*, int row) { return BuildRow(row); }, params);
        }
    }
    if (m_scrollBooty) {
        m_bootyRecycleListViewWidget = CreateWidget<UIRecycleListViewWidget<EliteChallengeBootyItem>>(m_scrollBooty->sceneObject());
        if (Engine::LoopListView* view = m_bootyRecycleListViewWidget ? m_bootyRecycleListViewWidget->LoopRectView() : nullptr) {
            Engine::LoopListViewInitParam params;
            params.itemPadding = kBootySpacing;
            view->InitListView(0, [this](Engine::LoopListView*, int index) { return BuildBooty(index); }, params);
        }
    }
    if (m_toggleFilterThreeStar) {
        // The toggle is reset before the listener is added and without notifying, so opening the
        // window always starts unfiltered. A change before OnCreate has finished is only stored,
        // since the first fill reads the flag anyway.
        m_toggleFilterThreeStar->SetIsOnWithoutNotify(false);
        m_isFilterThreeStar = m_toggleFilterThreeStar->isOn();
        m_toggleFilterThreeStar->onValueChanged.AddListener([this](bool on) {
            m_isFilterThreeStar = on;
            if (m_inited) RefreshRowList();
        });
    }
    if (m_btnAddChallengeCount) m_btnAddChallengeCount->onClick.AddListener([] { ShowBuyDialog(); });
    if (m_btnRank)
        m_btnRank->onClick.AddListener([] {
            const auto rank = static_cast<net::CSRankIDCommonList>(kRankElite);
            if (auto* ev = GameEvent::Get<IPlayerRankUI>()) ev->ShowPlayerRankUI(rank, rank, false, true);
        });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void EliteChallengeUI::RegisterEvent() {
    AddUIEvent(IEliteChallengeUI_Event::OnEliteChallengeDataUpdate(), this, &EliteChallengeUI::RefreshData);
    AddUIEvent(IEliteChallengeUI_Event::ShowUpStarEffect(), this, &EliteChallengeUI::ShowUpStarEffect);
}

// The order matters. The flag decides whether the old or the new total is shown, so it is read
// before RefreshTotalChapterStarCount overwrites OldTotalStarCnt. The reward strip needs that
// total both to build its items and to pick its opening position. m_inited comes last, because the
// refresh methods use it to tell the first fill from later ones.
void EliteChallengeUI::OnCreate() {
    m_bPlayUpStarEffect = EliteChallengeDataMgr::Instance().HasTotalStarChange();
    RefreshTotalChapterStarCount();
    RefreshRowList();
    RefreshBootyList();
    RefreshData();
    m_inited = true;
}

// The callbacks of both timers capture this window, and the tween moves one of its objects, so all
// three have to end with it.
void EliteChallengeUI::OnDestroy() {
    CancelTimer(m_delayFly);
    CancelTimer(m_flyDone);
    if (m_goFlyStarNode) Engine::Tweens::KillAll(m_goFlyStarNode->transform());
}

bool EliteChallengeUI::UpStarEffectPlaying() const {
    if (!GameTimer::IsNull(m_delayFly) || !GameTimer::IsNull(m_flyDone)) return true;
    for (const EliteChallengeChapterRowItem* row : Rows()) {
        if (row == nullptr) continue;
        if ((row->m_leftItem && row->m_leftItem->StarEffectPlaying()) || (row->m_rightItem && row->m_rightItem->StarEffectPlaying()))
            return true;
    }
    return false;
}

// Runs on each data update, at the end of OnCreate and when the flying star lands. It updates
// shown rewards and the attempt line in place and does not rebuild the chapter rows.
void EliteChallengeUI::RefreshData() {
    EliteChallengeDataMgr& data = EliteChallengeDataMgr::Instance();
    if (!data.EliteChallengeData) return;
    // Skipped during OnCreate, which has just taken the total. While a rise is to be played, a
    // second call would find OldTotalStarCnt already overwritten and show the new total before the
    // star has landed.
    if (m_inited) RefreshTotalChapterStarCount();
    for (EliteChallengeBootyItem* item : Booties())
        if (item != nullptr) item->RefreshData(m_totalStarCount);
    data.SetChallengeNum(m_textChallengeCount.get());
}

// While a rise is pending the old total is shown, and the stored old value is moved forward at
// once so that the next opening does not count the same stars as new. With 12 before and 15 now,
// the first call shows 12 and stores 15; after the landing clears the flag, the next call shows
// 15.
void EliteChallengeUI::RefreshTotalChapterStarCount() {
    EliteChallengeDataMgr& data = EliteChallengeDataMgr::Instance();
    if (m_bPlayUpStarEffect) {
        m_totalStarCount = data.OldTotalStarCnt;
        data.OldTotalStarCnt = data.TotalStarCnt;
    } else {
        m_totalStarCount = data.TotalStarCnt;
    }
    ShopUi::SetText(m_textTotalStar.get(), std::to_string(m_totalStarCount));
}

// Counts rows up to the first one whose left chapter is locked. With five chapters the left ones
// are at 0, 2 and 4: if all three are unlocked there are 3 rows, and if the one at 4 is locked
// there are 2. Right chapters are not tested, as BuildRow hides those on its own.
int EliteChallengeUI::RowCount() const {
    const EliteChallengeDataMgr& data = EliteChallengeDataMgr::Instance();
    int rows = 0;
    for (size_t left = 0; left < m_rowConfigList.size(); left += EliteChallengeChapterRowItem::COUNT_IN_ROW, ++rows)
        if (!data.CheckUnlockCondition(m_rowConfigList[left])) break;
    return rows;
}

// Goes from shown index to list item to widget, as the widgets are registered under the item id
// and not under the row number. Rows scrolled out of view are not included.
std::vector<EliteChallengeChapterRowItem*> EliteChallengeUI::Rows() const {
    std::vector<EliteChallengeChapterRowItem*> rows;
    Engine::LoopListView* view = m_rowRecycleListViewWidget ? m_rowRecycleListViewWidget->LoopRectView() : nullptr;
    if (view == nullptr) return rows;
    for (int index : view->ShownItemIndexes())
        if (Engine::LoopListViewItem* shown = view->GetShownItemByItemIndex(index))
            if (EliteChallengeChapterRowItem* row = m_rowRecycleListViewWidget->GetItem(shown->ItemId())) rows.push_back(row);
    return rows;
}

std::vector<EliteChallengeBootyItem*> EliteChallengeUI::Booties() const {
    std::vector<EliteChallengeBootyItem*> items;
    Engine::LoopListView* view = m_bootyRecycleListViewWidget ? m_bootyRecycleListViewWidget->LoopRectView() : nullptr;
    if (view == nullptr) return items;
    for (int index : view->ShownItemIndexes())
        if (Engine::LoopListViewItem* shown = view->GetShownItemByItemIndex(index))
            if (EliteChallengeBootyItem* item = m_bootyRecycleListViewWidget->GetItem(shown->ItemId())) items.push_back(item);
    return items;
}

// Called by the list for a row that comes into view; a null result means there is nothing to show
// at that index. Row 2 takes the configs at 4 and 5.
Engine::LoopListViewItem* EliteChallengeUI::BuildRow(int row) {
    const EliteChallengeDataMgr& data = EliteChallengeDataMgr::Instance();
    const auto left = static_cast<size_t>(row) * EliteChallengeChapterRowItem::COUNT_IN_ROW;
    // A negative row wraps to a huge unsigned value in left, which is harmless because row < 0 is
    // tested before left is used as an index.
    if (row < 0 || m_rowConfigList.empty() || m_playerData == nullptr || left >= m_rowConfigList.size() ||
        !data.CheckUnlockCondition(m_rowConfigList[left]) || m_rowRecycleListViewWidget == nullptr || !m_itemChapterRow)
        return nullptr;
    EliteChallengeChapterRowItem* item = m_rowRecycleListViewWidget->CreateItem(m_itemChapterRow.get());
    if (item == nullptr) return nullptr;
    item->UpdateItem(row);
    if (item->m_leftItem) item->m_leftItem->RefreshConfig(m_rowConfigList[left]);
    const bool right = left + 1 < m_rowConfigList.size() && data.CheckUnlockCondition(m_rowConfigList[left + 1]);
    if (item->m_rightItem) {
        // The right cell is switched on or off at every build, since a recycled row may come from
        // a pair with a different right half. It is hidden for an odd last chapter and for a
        // locked one.
        WidgetUtil::SetActive(item->m_rightItem->gameObject(), right);
        if (right) item->m_rightItem->RefreshConfig(m_rowConfigList[left + 1]);
    }
    return item->LoopItem();
}

void EliteChallengeUI::RefreshRowList() {
    // The filter erases from the window's own vector of pointers, so the configs themselves stay
    // untouched. Removing chapters closes the gaps, which means that rows are paired anew: without
    // the chapter at 1, the one at 2 moves to the right cell of row 0.
    m_rowConfigList = EliteChallengeConfigMgr::Instance().GetEliteChallengeConfigListDeep();
    if (m_isFilterThreeStar)
        std::erase_if(m_rowConfigList, [](const ResDef::EliteChallengeConfig* c) { return StarMask(c->ChapterID) >= kThreeStars; });
    const int count = m_playerData ? RowCount() : 0;
    Engine::LoopListView* view = m_rowRecycleListViewWidget ? m_rowRecycleListViewWidget->LoopRectView() : nullptr;
    if (view == nullptr) return;
    // The count has to be set before the visible items are refreshed, because the list shrinks
    // when the filter goes on and BuildRow is asked again for the shown indexes.
    view->SetListItemCount(count, true);
    view->RefreshAllShownItem();
    // Scrolling to a chapter belongs to the opening only. Without this return, each click on the
    // filter would jump back to the chapter last fought.
    if (m_inited) return;
    // The first fill opens at the row of the chapter last fought.
    const int32_t last = EliteChallengeDataMgr::Instance().LastBattleChapterID;
    m_firstRow = 0;
    // An id of 0 means no battle yet and leaves the grid at row 0, as does a chapter missing from
    // the list. A chapter at position 5 gives row 5 / 2 = 2.
    for (size_t i = 0; last != 0 && i < m_rowConfigList.size(); ++i)
        if (m_rowConfigList[i]->ChapterID == last) m_firstRow = static_cast<int>(i) / EliteChallengeChapterRowItem::COUNT_IN_ROW;
    view->MovePanelToItemIndex(m_firstRow);
}

// Picks the first reward that is either still out of reach or reached but unclaimed, relying on
// the thresholds rising along the list. With thresholds 10, 20 and 30 and a total of 25, the
// result is 1 if only the first was claimed and 2 if the first two were. When everything is
// claimed, the strip opens at 0.
int EliteChallengeUI::GetDefaultBootyIndex() const {
    const EliteChallengeDataMgr& data = EliteChallengeDataMgr::Instance();
    if (!data.EliteChallengeData) return 0;
    for (size_t i = 0; i < m_bootyConfigList.size(); ++i) {
        const ResDef::EliteChallengeBootyCfg* cfg = m_bootyConfigList[i];
        if (cfg->CumuStar > m_totalStarCount) return static_cast<int>(i);
        const net::CSECCumuStartAwardEntry* award = data.FindAward(cfg->CumuStar);
        if (award == nullptr || award->AwardTime == 0) return static_cast<int>(i);
    }
    return 0;
}

void EliteChallengeUI::RefreshBootyList() {
    std::vector<const ResDef::EliteChallengeBootyCfg*> list = EliteChallengeDataMgr::SortedBootyList();
    // An empty result keeps the list and the strip as they are.
    if (list.empty()) return;
    m_bootyConfigList = std::move(list);
    Engine::LoopListView* view = m_bootyRecycleListViewWidget ? m_bootyRecycleListViewWidget->LoopRectView() : nullptr;
    if (view == nullptr) return;
    view->SetListItemCount(static_cast<int>(m_bootyConfigList.size()), true);
    view->RefreshAllShownItem();
    if (m_inited) return;
    m_firstBooty = GetDefaultBootyIndex();
    view->MovePanelToItemIndex(m_firstBooty);
}

Engine::LoopListViewItem* EliteChallengeUI::BuildBooty(int index) {
    if (index < 0 || index >= static_cast<int>(m_bootyConfigList.size()) || m_bootyRecycleListViewWidget == nullptr || !m_itemScrollReward)
        return nullptr;
    EliteChallengeBootyItem* item = m_bootyRecycleListViewWidget->CreateItem(m_itemScrollReward.get());
    if (item == nullptr) return nullptr;
    item->UpdateItem(index);
    item->RefreshConfig(m_bootyConfigList[static_cast<size_t>(index)], index);
    // Items scrolled in later have missed earlier updates, so each build applies the current total
    // as well. During a rise this is still the old total, so a reward just reached opens up only
    // with the landing.
    item->RefreshData(m_totalStarCount);
    return item->LoopItem();
}

// Answers the event from a chapter cell. A new request replaces one still waiting, and the
// position is copied into the callback because the reference may not outlive this call.
void EliteChallengeUI::ShowUpStarEffect(const Engine::Vector3& startPos, float interval) {
    CancelTimer(m_delayFly);
    m_delayFly = GameTimerMgr::Instance().CreateOnceTimer("EliteChallengeUpStar", interval, [this, startPos] { StartShowUpStarEffect(startPos); });
}

void EliteChallengeUI::StartShowUpStarEffect(const Engine::Vector3& startPos) {
    if (m_goFlyStarNode) {
        m_goFlyStarNode->transform()->SetPosition(startPos);
        m_goFlyStarNode->SetActive(true);
    }
    // A flight started during another one takes over: the earlier landing is dropped here and its
    // tween is killed below, so the star is not hidden halfway through the new flight.
    CancelTimer(m_flyDone);
    // The star moves to the counter over the flight; the landing closes the rise.
    if (m_goFlyStarNode && m_goStarImg) {
        Engine::Tweens::KillAll(m_goFlyStarNode->transform());
        Engine::Tweens::Move(m_goFlyStarNode->transform(), m_goStarImg->transform()->position(), StarFlyEffectTime);
    }
    // The landing is a timer of its own with the length of the tween, so it also comes when the
    // star or the counter image is missing from the layout. The total would otherwise stay at the
    // old value.
    m_flyDone = GameTimerMgr::Instance().CreateOnceTimer("EliteChallengeStarLand", StarFlyEffectTime, [this] {
        if (m_goFlyStarNode) {
            // Places the star exactly on the counter, whichever of tween and timer finishes first.
            if (m_goStarImg) m_goFlyStarNode->transform()->SetPosition(m_goStarImg->transform()->position());
            m_goFlyStarNode->SetActive(false);
        }
        // The flag must fall before RefreshData, which then takes the new total and updates the
        // rewards with it. Clearing the chapter id lets cells built from now on draw that
        // chapter's stars directly.
        m_bPlayUpStarEffect = false;
        RefreshData();
        EliteChallengeDataMgr::Instance().UpStarChapterID = 0;
    });
}

void EliteChallengeUI::ShowBuyDialog() {
    const net::CSChallengeActivityEntry* entry = ChallengeDataMgr::Instance().GetChallengeActCfgsBySysOpenID(EliteChallengeDataMgr::kFuncElite);
    if (entry == nullptr) return;
    const int32_t bought = EliteChallengeDataMgr::Instance().GetEliteChallengeBuyCount();
    // Passes the purchases made and those left: with a maximum of 5 and 2 bought, 3 remain.
    // Without an activity entry there is no limit to show, so no dialog opens.
    EliteChapterStartUI::ShowBuyDialog(*entry, bought, entry->BuyMaxNum - bought, nullptr);
}

// ---- one chapter's window

void EliteChallengeChapterGoalItem::ScriptGenerator() {
    m_imgStar = FindChildComponent<Engine::Image>("m_imgStar");
    m_textGoalDesc = FindChildComponent<Engine::Text>("m_textGoalDesc");
}

// The flag says whether this goal's star bit is set and chooses between the done and open sprites.
// A null entry only blanks the text.
void EliteChallengeChapterGoalItem::Init(const ResDef::EliteChallengeStarEntry* entry, bool isEligible) {
    if (entry == nullptr) {
        if (m_textGoalDesc) m_textGoalDesc->SetText("");
        return;
    }
    ShopUi::SetSprite(m_imgStar.get(), isEligible ? kSpriteGoalDone : kSpriteGoalOpen);
    ShopUi::SetText(m_textGoalDesc.get(), entry->Desc);
}

void EliteChallengeChapterUI::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_imgChapterIcon = FindChildComponent<Engine::Image>("m_imgChapterIcon");
    m_btnLeft = FindChildComponent<Engine::Button>("m_btnLeft");
    m_btnRight = FindChildComponent<Engine::Button>("m_btnRight");
    m_tfStarContent = FindChild("m_tfStarContent");
    m_btnAddChallengeCount = FindChildComponent<Engine::Button>("m_btnAddChallengeCount");
    m_textChallengeCount = FindChildComponent<Engine::Text>("m_textChallengeCount");
    m_tfGoalLayout = FindChild("m_tfGoalLayout");
    m_itemGoal = WidgetUtil::ObjectAt(*this, "m_tfGoalLayout/m_itemGoal");
    m_btnChallenge = FindChildComponent<Engine::Button>("m_btnChallenge");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
}

void EliteChallengeChapterUI::BindMemberProperty() {
    // One loop binds both arrows, with -1 for left and 1 for right captured by value. The
    // neighbour is looked up at the click, so the step starts from the chapter shown at that
    // moment.
    for (auto [button, step] : {std::pair{m_btnLeft.get(), -1}, std::pair{m_btnRight.get(), 1}})
        if (button) button->onClick.AddListener([this, step] {
            if (const ResDef::EliteChallengeConfig* next = Neighbour(step)) RefreshConfig(next);
        });
    if (m_btnAddChallengeCount) m_btnAddChallengeCount->onClick.AddListener([] { EliteChallengeUI::ShowBuyDialog(); });
    if (m_btnChallenge) m_btnChallenge->onClick.AddListener([this] { OnClickChallenge(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void EliteChallengeChapterUI::RegisterEvent() { AddUIEvent(IEliteChallengeUI_Event::OnEliteChallengeDataUpdate(), this, &EliteChallengeChapterUI::SetChallengeNum); }

void EliteChallengeChapterUI::OnCreate() { WidgetUtil::SetActive(m_itemGoal.get(), false); }

// Neighbours are found by id, one below or above the current one, so a gap in the ids ends the row
// of arrows. The chapter must exist, be unlocked and be open to fight; both the arrows' visibility
// and their clicks use this test.
const ResDef::EliteChallengeConfig* EliteChallengeChapterUI::Neighbour(int32_t step) const {
    if (m_config == nullptr) return nullptr;
    const ResDef::EliteChallengeConfig* next = EliteChallengeConfigMgr::Instance().GetEliteChallengeConfig(m_config->ChapterID + step);
    if (next == nullptr || !EliteChallengeDataMgr::Instance().CheckUnlockCondition(next) || !CanFight(next->ChapterID)) return nullptr;
    return next;
}

void EliteChallengeChapterUI::RefreshConfig(const ResDef::EliteChallengeConfig* config) {
    if (config == nullptr) return;
    m_config = config;
    const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(config->ChapterID);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // Without chapter, elite config or player there is nothing to fill in, and the attempt line
    // falls back to 0.
    if (chapter == nullptr || EliteChallengeConfigMgr::Instance().GetEliteChallengeConfig(config->ChapterID) == nullptr || player == nullptr) {
        ShopUi::SetText(m_textChallengeCount.get(), TextConfigMgr::Instance().GetText(kTextAttempts, 0));
        return;
    }
    ShopUi::SetText(m_textTitle.get(), ChapterTitle(config->ChapterID, *chapter));
    ShopUi::SetSprite(m_imgChapterIcon.get(), chapter->IconName);
    const int32_t stars = player->GetChapterBattleStarCount(config->ChapterID, kEliteNormal);
    // Fills stars from the left by count: 2 lights the children 0 and 1, whichever goals earned
    // them. The goal lines below go by bit instead, so a BattleStar of 5 marks goals 0 and 2 as
    // done.
    if (m_tfStarContent)
        for (int i = 0; i < m_tfStarContent->childCount(); ++i) WidgetUtil::SetActive(m_tfStarContent->GetChild(i), i < stars);
    if (const ChapterInfo* info = player->GetChapterInfoByIdType(config->ChapterID, kEliteNormal)) {
        const int goals = static_cast<int>(config->StarEntryList.size());
        // Brings the number of goal lines to that of the config, as chapters can differ in it when
        // the arrows change the chapter. The loop is bounded by the widget list too, so it never
        // reads past it.
        AdjustIconNum<EliteChallengeChapterGoalItem>(&m_goalList, goals, m_tfGoalLayout.get(), m_itemGoal.get());
        for (int i = 0; i < goals && static_cast<size_t>(i) < m_goalList.size(); ++i)
            if (m_goalList[static_cast<size_t>(i)]) m_goalList[static_cast<size_t>(i)]->Init(&config->StarEntryList[static_cast<size_t>(i)], (info->BattleStar & (1 << i)) != 0);
    }
    SetChallengeNum();
    // The arrows are judged last and depend on m_config having been set above; with the previous
    // chapter still in place they would describe its neighbours.
    WidgetUtil::SetActive(m_btnRight.get(), Neighbour(1) != nullptr);
    WidgetUtil::SetActive(m_btnLeft.get(), Neighbour(-1) != nullptr);
}

void EliteChallengeChapterUI::SetChallengeNum() { EliteChallengeDataMgr::Instance().SetChallengeNum(m_textChallengeCount.get()); }

// The start window's own start button is left without an action; from here it shows the chapter's
// star goals and starts the chapter once an attempt is left (the buy dialog first when none is).
void EliteChallengeChapterUI::OnClickChallenge() {
    if (m_config == nullptr) return;
    const int32_t chapterId = m_config->ChapterID;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The callback may run after this window has moved on, so it carries the chapter id and not
    // the window.
    mgr->ShowWindowAsync<EliteChapterStartUI>([chapterId](EliteChapterStartUI* w) {
        if (w == nullptr) return;
        w->SetData(chapterId, kEliteNormal);
        w->RefreshGoalData(chapterId, kEliteNormal);
        if (w->m_btnStart)
            w->m_btnStart->onClick.AddListener([w, chapterId] {
                w->CheckChallengeNum([chapterId] {
                    // Remembered before the request goes out, so that the overview opens at this
                    // chapter's row next time. It is set only once the attempt check lets the
                    // start through.
                    EliteChallengeDataMgr::Instance().LastBattleChapterID = chapterId;
                    BattleNetMgr::Instance().StartChapterReq(chapterId, kEliteNormal);
                });
            });
    }, false, true);
}

}  // namespace KyvGame
