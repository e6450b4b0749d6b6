/*
 * Shows one card per challenge entry in a scrolling row and runs a countdown on timed ones.
 * RefreshChallenge sorts the entry list, adjusts the number of cards and hands each its entry; it
 * runs on creation and on events about function opening and challenge data. SetCfg copies the
 * entry and its time record into the card, then derives rewards, red point, open state and timer
 * from those copies, so later ticks and clicks don't reach back into the source list. A one-second
 * loop timer calls UpdateTime until the end time passes, when StopTimer puts the daily window text
 * back.
 */
#include "features/main/ChallengePage.h"

#include <algorithm>

#include "config/mgr/ChallengeConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Layout.h"
#include "features/main/MainScreenHooks.h"
#include "protocol/schema/ChallengeTower.h"

namespace KyvGame {

namespace {

using MainUi::SetActive;

enum CardChapterType : int32_t { kWorldBoss = 2, kReplica = 3, kClimbTower = 4, kElite = 5, kDaily = 6 };

// Takes a count of seconds: 45000 is 12 hours and 30 minutes.
std::string HourMin(int32_t seconds) { return TimeUtil::GetFormatTime(seconds, FormatTimeType::HourMinType, " : "); }

}  // namespace

// ---- card

void ChallengrItem::ScriptGenerator() {
    const std::string c = "m_btnClick/m_tfContent/";
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
    m_imgChallengeBg = FindChildComponent<Engine::Image>("m_btnClick/m_imgChallengeBg");
    m_tfContent = FindChild("m_btnClick/m_tfContent");
    m_imgTitle = FindChildComponent<Engine::Image>(c + "m_imgTitle");
    m_btnTips = FindChildComponent<Engine::Button>(c + "m_btnTips");
    m_imgTips = FindChildComponent<Engine::Image>(c + "m_imgTips");
    m_textAllDayTime = FindChildComponent<Engine::Text>(c + "m_textAllDayTime");
    m_tfTipsTextNode = FindChild(c + "m_tfTipsTextNode");
    m_textNoOpenTips = FindChildComponent<Engine::Text>(c + "m_tfTipsTextNode/m_textNoOpenTips");
    m_tfOpenTimerNode = FindChild(c + "m_tfTipsTextNode/m_tfOpenTimerNode");
    m_textOpenTimeTitle = FindChildComponent<Engine::Text>(c + "m_tfTipsTextNode/m_tfOpenTimerNode/m_textOpenTimeTitle");
    m_textOpenTime = FindChildComponent<Engine::Text>(c + "m_tfTipsTextNode/m_tfOpenTimerNode/m_textOpenTime");
    m_tfFrequencyNode = FindChild(c + "m_tfTipsTextNode/m_tfFrequencyNode");
    m_textFrequencyTitle = FindChildComponent<Engine::Text>(c + "m_tfTipsTextNode/m_tfFrequencyNode/m_textFrequencyTitle");
    m_textFrequency = FindChildComponent<Engine::Text>(c + "m_tfTipsTextNode/m_tfFrequencyNode/m_textFrequency");
    m_tfResTipsTextNode = FindChild(c + "m_tfResTipsTextNode");
    m_textResetTips = FindChildComponent<Engine::Text>(c + "m_tfResTipsTextNode/m_textResetTips");
    m_tfRewardContent = FindChild("m_btnClick/m_tfRewardContent");
    m_imgNoOpen = FindChildComponent<Engine::Image>("m_btnClick/m_imgNoOpen");
    m_tfRedNode = FindChild("m_tfRedNode");
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { OnClickClickBtn(); });
    if (m_btnTips) m_btnTips->onClick.AddListener([this] { OnClickTipsBtn(); });
}

void ChallengrItem::BindMemberProperty() {
    // Attach needs the red node that ScriptGenerator has looked up. The dot starts hidden, until
    // SetCfg binds it to a note or sets it directly.
    m_redNote.Attach(*this, m_tfRedNode.get());
    SetRedNodeActive(false);
}

void ChallengrItem::OnDestroy() { StopTimer(); }

void ChallengrItem::SetRedNodeActive(bool active) { m_redNote.ShowRedNode(active); }

void ChallengrItem::BindRedNoteItem(RedNoteNotify node) { m_redNote.Bind(node); }

void ChallengrItem::ChangeTextColor(int32_t chapterType) {
    if (m_cfg && m_styleCfg == nullptr) m_styleCfg = ChallengeConfigMgr::Instance().GetChallengeStyleCfgByType(chapterType);
}

void ChallengrItem::RebuildLayout(Engine::Transform* node) {
    if (auto* rect = node ? Engine::RectTransform::Of(node) : nullptr) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

std::string ChallengrItem::DailyWindowText() const {
    return m_cfg ? MainUi::Text(kTextOpenTime, HourMin(m_cfg->StartTime), HourMin(m_cfg->EndTime)) : std::string();
}

// Runs again on reused cards at each refresh, so it sets nodes both on and off instead of relying
// on the layout's defaults. A null entry turns the card into a placeholder with a stock background
// and hidden content; m_cfg is then empty, and the click handlers and UpdateTime do nothing.
void ChallengrItem::SetCfg(const net::CSChallengeActivityEntry* entry) {
    if (entry == nullptr) {
        m_cfg.reset();
        MainUi::SetSprite(m_imgChallengeBg.get(), "wfdt_img_01");
        SetActive(m_tfContent.get(), false);
        return;
    }
    if (!m_cfg) m_cfg = std::make_unique<net::CSChallengeActivityEntry>();
    entry->CopyTo(*m_cfg);
    MainUi::SetSprite(m_imgTitle.get(), m_cfg->TitleImage);
    SetActive(m_tfContent.get(), true);

    // Rewards: the award counts are zeroed on the card's own copy, so the challenge data keeps them.
    const int32_t awardCnt = std::clamp<int32_t>(m_cfg->BootyList.AwardItemCnt, 0,
                                                 static_cast<int32_t>(m_cfg->BootyList.AwardItem.size()));
    // The clamp keeps a count from the data within the array: -1 gives no icons, and 9 with room
    // for 5 gives 5.
    AdjustIconNum<RewardItem>(&m_itemList, awardCnt, m_tfRewardContent.get(), nullptr);
    for (int32_t i = 0; i < awardCnt && i < static_cast<int32_t>(m_itemList.size()); ++i) {
        net::CSBootyAwardItem& award = m_cfg->BootyList.AwardItem[static_cast<size_t>(i)];
        award.AwardItemCnt = 0;
        RewardItem* icon = m_itemList[static_cast<size_t>(i)];
        if (icon == nullptr) continue;
        icon->InitItem(static_cast<uint32_t>(award.AwardItemID), 0, award.AwardItemType, /*bindClickEvent*/ true,
                       /*showQualityBoxEffect*/ true, /*showBadgeRefreshEffect*/ false);
        icon->ActiveNum(false);
        MainUi::SetScale(icon->transform(), 0.55f);
    }
    if (auto* layout = ComponentOf<Engine::HorizontalLayoutGroup>(m_tfRewardContent)) {
        Engine::RectOffset padding = layout->padding();
        // Four or more icons start 29 units further left. With fewer the padding goes back to 0,
        // which matters because the card is reused.
        padding.left = awardCnt >= 4 ? -29 : 0;
        layout->SetPadding(padding);
    }
    RebuildLayout(m_tfRewardContent.get());

    const net::CSNotifyChallengeActTimeEntry* time =
        MainScreenHooks::GetChallengeTimeDataByID ? MainScreenHooks::GetChallengeTimeDataByID(m_cfg->ChallengeID) : nullptr;
    if (time != nullptr) {
        if (!m_TimeData) m_TimeData = std::make_unique<net::CSNotifyChallengeActTimeEntry>();
        time->CopyTo(*m_TimeData);
    } else {
        m_TimeData.reset();
    }
    MainUi::SetSprite(m_imgChallengeBg.get(), m_cfg->Bg);

    // A StartTime of 0 stands for no daily window, so the time node is hidden.
    const bool window = m_cfg->StartTime != 0;
    SetActive(m_tfOpenTimerNode.get(), window);
    SetActive(m_textAllDayTime.get(), false);
    if (window) MainUi::SetText(m_textOpenTime.get(), DailyWindowText());
    RebuildLayout(m_tfOpenTimerNode.get());

    int64_t attempts = 0;
    // The modes feed their red point in different ways. World boss binds to a note and also writes
    // the note's value from a check made here; elite sets the dot directly, without a note;
    // replica, tower and daily only bind. World boss and elite alone fetch an attempt count, so
    // the other types keep 0.
    switch (m_cfg->ChapterType) {
        case kWorldBoss:
            attempts = MainUi::Count(MainCount::WorldBossChallengeNum);
            BindRedNoteItem(RedNoteNotify::RedGameWorldBoss);
            RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedGameWorldBoss, MainUi::Check(MainCheck::WorldBossRed));
            break;
        case kReplica: BindRedNoteItem(RedNoteNotify::RedResLevel); break;
        case kClimbTower: BindRedNoteItem(RedNoteNotify::RedClimbTowerReward); break;
        case kElite:
            attempts = MainUi::Count(MainCount::EliteChallengeNum);
            SetRedNodeActive(MainUi::Check(MainCheck::EliteChallengeRed));
            break;
        case kDaily: BindRedNoteItem(RedNoteNotify::RedGameDailyChallenge); break;
        default: break;
    }
    ChangeTextColor(m_cfg->ChapterType);

    // Open needs an unlocked function, a time record, and either no timed period or time left in
    // it. OpenTime 0 with LeftTime 0 is open, OpenTime 500 with LeftTime 0 is closed, and a
    // missing record counts as closed.
    m_isOpen = MainUi::FuncOpen(m_cfg->SysOpenID, false) && m_TimeData && (m_TimeData->OpenTime == 0 || m_TimeData->LeftTime > 0);
    SetActive(m_imgNoOpen.get(), !m_isOpen);
    if (!m_isOpen) MainUi::SetSprite(m_imgNoOpen.get(), m_cfg->UnlockImage);
    SetActive(m_tfTipsTextNode.get(), false);
    SetActive(m_tfResTipsTextNode.get(), false);

    // Replica cards count down in m_textResetTips and leave here, so the attempt and no-open texts
    // below aren't touched. Their countdown doesn't depend on m_isOpen.
    if (m_cfg->ChapterType == kReplica) {
        SetActive(m_textAllDayTime.get(), false);
        if (m_TimeData && m_TimeData->OpenTime >= 1) {
            m_recoverTime = static_cast<float>(static_cast<int64_t>(m_TimeData->EndTime) - TimeUtil::GetServerSeconds());
            UpdateTime(true);
            StartTimer();
        }
        return;
    }
    if (m_isOpen) {
        MainUi::SetText(m_textFrequency.get(), MainUi::Text(kTextFrequency, attempts));
        if (m_TimeData && m_TimeData->OpenTime > 0) {
            m_recoverTime = static_cast<float>(static_cast<int64_t>(m_TimeData->EndTime) - TimeUtil::GetServerSeconds());
            UpdateTime(true);
            StartTimer();
        }
    }
    SetActive(m_tfFrequencyNode.get(), m_isOpen);
    SetActive(m_textNoOpenTips.get(), !m_isOpen);
    RebuildLayout(m_tfFrequencyNode.get());
}

void ChallengrItem::SetTimeText() {
    UpdateTime(true);
    StartTimer();
}

// Does nothing while a timer runs, so repeated SetCfg calls don't stack timers; the running one
// picks up the new copies at its next tick. The callback holds a raw this, so it checks the weak
// token first and a tick after the card has gone doesn't touch it.
void ChallengrItem::StartTimer() {
    if (!GameTimer::IsNull(m_gameTimer)) return;
    std::weak_ptr<const void> alive = LivenessToken();
    m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("ChallengrItemTime", 1.0f, [this, alive] {
        if (!alive.expired()) OnUpdateTime();
    });
}

// Works out the time left from the server clock on each tick instead of counting down, so late
// ticks don't add up to an error. With EndTime 1000 at server second 940 it shows 60 seconds.
// Without a time record it drops the timer and leaves the texts alone.
void ChallengrItem::UpdateTime(bool isAutoClose) {
    if (!m_cfg) return;
    if (!m_TimeData) {
        GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
        // StartTimer creates a new timer only when the handle is null, so it is cleared whenever
        // the timer is destroyed.
        m_gameTimer = {};
        return;
    }
    const int64_t remaining = static_cast<int64_t>(m_TimeData->EndTime) - TimeUtil::GetServerSeconds();
    m_recoverTime = static_cast<float>(remaining);
    if (remaining > 0) {
        const std::string left = TimeUtil::GetFormatTime(static_cast<double>(remaining), FormatTimeType::HourMinSecType, " : ");
        if (m_cfg->ChapterType == kReplica) {
            MainUi::SetText(m_textResetTips.get(), MainUi::Text(kTextResetTips, left));
        } else {
            MainUi::SetText(m_textOpenTime.get(), left);
        }
    } else if (isAutoClose) {
        StopTimer();
    }
}

// Does more than end the timer: it gives the card its resting look, with the daily window text in
// place of the countdown, the attempts hidden and the no-open text shown.
void ChallengrItem::StopTimer() {
    if (!m_cfg) return;
    SetActive(m_tfOpenTimerNode.get(), true);
    SetActive(m_textAllDayTime.get(), false);
    MainUi::SetText(m_textOpenTime.get(), DailyWindowText());
    SetActive(m_tfFrequencyNode.get(), false);
    SetActive(m_textNoOpenTips.get(), true);
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_gameTimer = {};
    RebuildLayout(m_tfOpenTimerNode.get());
}

void ChallengrItem::OnClickClickBtn() {
    if (!m_cfg) return;
    if (auto* e = GameEvent::Get<ICommUI>()) e->OnShowChallenge(static_cast<ResDef::ChapterType>(m_cfg->ChapterType));
}

void ChallengrItem::OnClickTipsBtn() {
    if (!m_cfg) return;
    const int32_t type = m_cfg->ChapterType;
    // The rule window opens for these three types only; a press on another card's tips button is
    // ignored.
    if (type != kWorldBoss && type != kReplica && type != kElite) return;
    const std::array<uint32_t, 2> params = {0, static_cast<uint32_t>(m_cfg->ChallengeID)};
    MainUi::OpenFeature("ChallengeBattleRuleUI", params);
}

// ---- hub

void ChallengePage::ScriptGenerator() {
    m_tfRoot = FindChild("m_tfRoot");
    m_scrollItem = FindChildComponent<Engine::ScrollRect>("m_tfRoot/m_scrollItem");
    m_rectGroupRoot = FindChildComponent<Engine::RectTransform>("m_tfRoot/m_scrollItem/Viewport/m_rectGroupRoot");
    if (Engine::Transform* t = FindChild("m_tfRoot/m_scrollItem/Viewport/m_rectGroupRoot/m_goNoOpen")) m_goNoOpen = t->sceneObject();
    if (Engine::Transform* t = FindChild("m_tfRoot/m_scrollItem/Viewport/m_rectGroupRoot/m_itemChallengr"))
        m_itemChallengr = t->sceneObject();
    m_btnClose = FindChildComponent<Engine::Button>("Title/m_btnClose");
}

void ChallengePage::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    MainUi::SetActive(m_itemChallengr.get(), false);
}

void ChallengePage::RegisterEvent() {
    AddUIEvent(IFuncOpenLogic_Event::OnFuncOpenDataChange(), [this](const std::shared_ptr<FuncOpenTypeList>&) { RefreshChallenge(); });
    for (int32_t id : {IBattleUI_Event::OnPlayerChallengeDataUpdate(), IClimbTowerUI_Event::RefreshClimbTowerUI(),
                       IEliteChallengeUI_Event::OnEliteChallengeDataUpdate(), IWorldBossUI_Event::OnPlayerWorldBossDataUpdate()})
        AddUIEvent(id, this, &ChallengePage::RefreshChallenge);
}

void ChallengePage::OnCreate() {
    if (m_rectGroupRoot && m_rectGroupRoot->parent()) m_groupParentRT = Engine::RectTransform::Of(m_rectGroupRoot->parent());
    RefreshChallenge();
    MainUi::PlayUISound(kSoundPlayMod);
}

void ChallengePage::RefreshChallenge() {
    std::vector<const net::CSChallengeActivityEntry*>* entries =
        MainScreenHooks::GetChallengeActivityEntries ? MainScreenHooks::GetChallengeActivityEntries() : nullptr;
    if (entries != nullptr) {
        // The data's own list is sorted, so its other readers see the hub's order too.
        std::stable_sort(entries->begin(), entries->end(), [](const auto* a, const auto* b) {
            // Null entries sort behind the real ones and two nulls compare as equal, which keeps
            // this a strict weak ordering.
            if (a == nullptr || b == nullptr) return a != nullptr;
            return a->SortingID < b->SortingID;
        });
        // With the nulls at the end, the number of real entries is also the length of the usable
        // front part: 3 entries and 2 nulls fill cards 0 to 2.
        const auto count = static_cast<int>(std::count_if(entries->begin(), entries->end(), [](const auto* e) { return e != nullptr; }));
        AdjustIconNum<ChallengrItem>(&m_itemList, count, m_rectGroupRoot.get(), m_itemChallengr.get());
        for (size_t i = 0; i < static_cast<size_t>(count) && i < m_itemList.size(); ++i)
            if (m_itemList[i]) m_itemList[i]->SetCfg((*entries)[i]);
    }
    if (m_goNoOpen) m_goNoOpen->transform()->SetAsLastSibling();
    if (!m_rectGroupRoot) return;
    // The width read next is only right after this rebuild, as the number of cards may just have
    // changed.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_rectGroupRoot.get());
    const float width = m_rectGroupRoot->rect().width;
    const float view = m_groupParentRT ? m_groupParentRT->rect().width : 0;
    // A row wider than the view takes a left pivot, a narrower one is centred. With a view of
    // 1000, a width of 1200 gives x 0 and 800 gives 0.5. Without a known parent the view counts as
    // 0, so a row of any width takes the left pivot.
    m_rectGroupRoot->SetPivot(width > view ? Engine::Vector2{0, 1} : Engine::Vector2{0.5f, 1});
}

}  // namespace KyvGame
