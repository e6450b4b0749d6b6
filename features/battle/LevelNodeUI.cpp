/*
 * Drives the battle screen's day strip, elite star tasks, life icons and score from session,
 * config and player data. For the strip, OnCreate loads the chapter's levels and builds the nodes,
 * RefreshLevelNode works out through Layout which stage each node shows, and ShowLevelNodeUI then
 * plays the step to the current day. That order matters: ShowLevelNodeUI reads the progress,
 * movement flag, delay and stage that RefreshLevelNode stored. ActiveLevelNodeUI toggles the same
 * strip by hand without moving it. The task rows are bound once in Init and redrawn on each star
 * mission event, while the life and score nodes just draw the values they are given.
 */
#include "features/battle/LevelNodeUI.h"

#include <algorithm>
#include <string>

#include "battle/player/BattlePlayer.h"
#include "battle/player/BattleStarMissionMgr.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/DailyChallengeConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Chapter.h"
#include "config/schema/DailyEliteChallenge.h"
#include "config/schema/Param.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/StringFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "features/battle/BattleUiUtil.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame {

using BattleUi::SetText;

namespace {

constexpr const char* kContent = "m_goScrollView/Viewport/Content/";
// Has no trailing slash, unlike kContent, because this path is also looked up itself as
// m_goLevelTips; child names joined to it start with a slash.
constexpr const char* kTips = "m_goScrollView/Viewport/Content/m_sliderLevelProgress/Fill Area/Fill/m_goLevelTips";

std::string At(const char* base, const std::string& rest) { return std::string(base) + rest; }

}  // namespace

// ---- one stage node

void ItemNodeLevel::ScriptGenerator() {
    m_imgBox = FindChildComponent<Engine::Image>("m_imgBox");
    m_textNum = FindChildComponent<Engine::Text>("m_textNum");
    m_goReward = BattleUi::ObjectOf(FindChild("m_goReward"));
    m_imgStageBox = FindChildComponent<Engine::Image>("m_goReward/m_imgStageBox");
}

// The node keeps no flag for being current: RefreshItem scales the box to 1.2 for the current
// stage and 1.0 otherwise, and this reads that scale back. A change to those scales must keep the
// current one above 1 and the other at or below it.
bool ItemNodeLevel::IsCurrent() const { return m_imgBox && m_imgBox->transform() && m_imgBox->transform()->localScale().x > 1.0f; }

void ItemNodeLevel::RefreshItem(const std::string& format, int32_t stage, const ResDef::LevelBaseConfig* level, bool isCurrent,
                                const ResDef::ChapterConfig* chapter) {
    // Without a level or a chapter the node keeps its former icon, scale and number. The chapter
    // serves only as this guard; nothing is read from it.
    if (level == nullptr || chapter == nullptr) return;
    if (m_imgBox && m_imgBox->transform()) {
        const float scale = isCurrent ? 1.2f : 1.0f;
        m_imgBox->transform()->SetLocalScale({scale, scale, scale});
        UICommonCfg::SetSprite(m_imgBox, std::string(level->LevelIcon));
        // Must follow SetSprite, since the native size is that of the sprite the image holds.
        m_imgBox->SetNativeSize();
    }
    SetStageTextNum(format, stage);
}

void ItemNodeLevel::SetStageTextNum(const std::string& format, int32_t stage) {
    m_stage = stage;
    SetText(m_textNum, StringFormat::Format(format, stage));
}

// Plays the box effect on a 0.1 s timer: setIconAct runs on the second tick (0.2 s), and the fifth
// tick (0.5 s) removes the effect and ends the timer. A new call first drops the running timer, so
// an earlier setIconAct that has not run yet is lost.
void ItemNodeLevel::SetRotateFlyStarEffect(bool isOn, std::function<void()> setIconAct) {
    m_openBoxTimer.Reset();
    if (m_tfStageBox) {
        m_effectOpenBox = CreateUIEffect(kEffectOpenBox, m_tfStageBox, nullptr);
        if (m_effectOpenBox) {
            m_effectOpenBox->SetLocalPosition({0, 0, 0});
            m_effectOpenBox->SetActive(isOn);
            m_effectOpenBox->AddUIEffectSortingLayer(1);
        }
    }
    // Adds up over calls that come before the effect ends; the timer's last tick puts it back to
    // 0.
    m_delayTime += 0.5f;
    // Both values live on the heap because the callback is not mutable and has to carry them from
    // tick to tick.
    auto elapsed = std::make_shared<float>(0.0f);
    auto called = std::make_shared<bool>(false);
    GameTimerMgr& timers = GameTimerMgr::Instance();
    // The callback captures this, so it checks the token before it touches any member, in case the
    // node has gone.
    std::weak_ptr<const void> alive = LivenessToken();
    m_openBoxTimer = ScopedGameTimer(timers, timers.CreateUnscaleLoopTimer("ClimbTowerOpenBoxEff", 0.1f, [this, alive, elapsed, called, setIconAct] {
        if (alive.expired()) return;
        *elapsed += 0.1f;
        // The small tolerance keeps float rounding in the summed 0.1 steps from pushing the call
        // to the next tick. While there is no parent window, called stays false and each later
        // tick tries again, until the timer ends at 0.5 s.
        if (!*called && *elapsed >= 0.2f - 1e-4f && m_parentUI != nullptr) {
            *called = true;
            if (setIconAct) setIconAct();
        }
        if (*elapsed < 0.5f - 1e-4f) return;
        if (m_effectOpenBox) DestroyUIEffect(m_effectOpenBox);
        m_effectOpenBox.reset();
        m_delayTime = 0;
        // The loop timer does not end by itself; this stops it, as the last step of the callback.
        m_openBoxTimer.Reset();
    }));
}

void ItemNodeLevel::OnDestroy() {
    m_openBoxTimer.Reset();
    if (m_effectOpenBox) DestroyUIEffect(m_effectOpenBox);
    m_effectOpenBox.reset();
}

// ---- the stage strip

void LevelNodeUI::ScriptGenerator() {
    m_goScrollView = BattleUi::ObjectOf(FindChild("m_goScrollView"));
    m_sliderLevelProgress = FindChildComponent<Engine::Slider>(At(kContent, "m_sliderLevelProgress"));
    m_goLevelTips = BattleUi::ObjectOf(FindChild(kTips));
    m_imgBox = FindChildComponent<Engine::Image>(At(kTips, "/m_imgBox"));
    m_textLevelNum = FindChildComponent<Engine::Text>(At(kTips, "/m_textLevelNum"));
    m_tfLevelNode = FindChild(At(kContent, "m_tfLevelNode"));
    m_itemLevel = BattleUi::ObjectOf(FindChild(At(kContent, "m_tfLevelNode/m_itemLevel")));
    m_goEndPoint = BattleUi::ObjectOf(FindChild("m_goEndPoint"));
    m_imgEndPoint = FindChildComponent<Engine::Image>("m_goEndPoint/m_imgEndPoint");
    m_textEndPoint = FindChildComponent<Engine::Text>("m_goEndPoint/m_textEndPoint");
    m_canvasGroup = OwnComponent<Engine::CanvasGroup>();
}

std::string LevelNodeUI::DayText(int32_t stage) const { return StringFormat::Format(m_daystr, stage); }

// Stages count from 1 and the list from 0, so stage 1 is entry 0. Stage 0, negative stages and
// stages past the list give null, which callers use to leave a node or frame unchanged.
const ResDef::LevelBaseConfig* LevelNodeUI::LevelOfStage(int32_t stage) const {
    return stage >= 1 && stage <= static_cast<int32_t>(m_LevelListcfg.size()) ? m_LevelListcfg[static_cast<size_t>(stage - 1)] : nullptr;
}

void LevelNodeUI::OnCreate() {
    m_delayAnimTime = 0.5f;
    BattleSys& session = BattleSys::Instance();
    const ResDef::LevelBaseConfig* running = session.DataMgr().LevelBaseCfg();
    // With no running level the chapter is 0, and the lookups below may then find nothing; the
    // code after them copes with an empty list and a null chapter.
    m_ChapterID = running ? running->ChapterID : 0;
    m_LevelListcfg.clear();
    if (const auto* levels = LevelCfgMgr::Instance().GetLevelCfgs(m_ChapterID))
        for (const auto& row : *levels) m_LevelListcfg.push_back(row.get());
    m_ChapterCfg = LevelCfgMgr::Instance().GetChapterCfg(m_ChapterID);
    m_daystr = BattleUi::Txt(kTextDay);
    m_daysIndicatesProgressTime = ParamConfigMgr::Instance().GetFloatParam(ResDef::FuncIdDef::DaysIndicatesProgressTime);
    // Needs m_daystr, so the text is loaded first; DayText and the nodes below use it too.
    SetLevelNumVal(m_daystr, session.DataMgr().GetCurStage());
    if (m_ChapterCfg) {
        // The end marker is of use only when the chapter has more stages than the strip has nodes.
        WidgetUtil::SetActive(m_goEndPoint, m_ChapterCfg->StageCount > kLevelNodeNum);
        SetText(m_textEndPoint, DayText(m_ChapterCfg->StageCount));
    }
    WidgetUtil::SetActive(m_itemLevel, false);
    if (m_tfLevelNode) AdjustIconNum(&ItemNodeLevels, kLevelNodeNum, m_tfLevelNode, m_itemLevel);
    for (size_t i = 0; i < ItemNodeLevels.size(); ++i) {
        ItemNodeLevel* node = ItemNodeLevels[i];
        if (node == nullptr) continue;
        node->SetParentUI(m_curParentUI);
        // The first layout is simply stages 1, 2, 3 and so on, with the second node enlarged,
        // until RefreshLevelNode applies the real stage. Nodes past the end of a short chapter get
        // a null level and stay as they are.
        node->RefreshItem(m_daystr, static_cast<int32_t>(i) + 1, i < m_LevelListcfg.size() ? m_LevelListcfg[i] : nullptr, i == 1, m_ChapterCfg);
    }
}

void LevelNodeUI::SetLevelNumVal(const std::string& format, int32_t stage) { SetText(m_textLevelNum, StringFormat::Format(format, stage)); }

void LevelNodeUI::SetLevelNumVal(const std::string& text) { SetText(m_textLevelNum, text); }

void LevelNodeUI::RefreshLevelNode() {
    m_delayAnimTime = 0.5f;
    m_curStage = BattleSys::Instance().DataMgr().GetCurStage();
    // Shows the day before the current one; ShowLevelNodeUI changes it to the current day when its
    // slider movement ends.
    SetLevelNumVal(m_daystr, m_curStage - 1);
    const int32_t stageCount = m_ChapterCfg ? m_ChapterCfg->StageCount : 0;
    // The stored movement flag and progress go in and come back, so the result depends on earlier
    // refreshes as well as on the stage. Without a chapter the count is 0, which takes the
    // end-of-chapter branch and yields only stages below 1, so no node is redrawn.
    const LevelNodeLayout layout = Layout(stageCount, m_curStage, m_canMove, m_progressvalue);
    m_canMove = layout.canMove;
    m_progressvalue = layout.progress;
    WidgetUtil::SetActive(m_goEndPoint, layout.endPointShown);
    if (LevelOfStage(m_curStage) != nullptr) {
        // On the last stage the boss text replaces the previous day's number at once, without
        // waiting for the slider.
        const bool last = m_curStage == stageCount;
        UICommonCfg::SetSprite(m_imgBox, last ? "jn_bossframe_day" : "jn_frame_day");
        if (last) SetLevelNumVal(BattleUi::Txt(kTextBossDay));
    }
    for (size_t i = 0; i < ItemNodeLevels.size() && i < layout.stages.size(); ++i) {
        ItemNodeLevel* node = ItemNodeLevels[i];
        if (node == nullptr) continue;
        // Only the first node's delay counts; while the strip still moves, that node holds the
        // stage before the current one. The sum sets both how long the fade-in takes and when the
        // slider starts.
        if (i == 0) m_delayAnimTime += node->TotalDelayTime();
        const ResDef::LevelBaseConfig* level = LevelOfStage(layout.stages[i]);
        // A stage outside the chapter's levels leaves its node as it was.
        if (level) node->RefreshItem(m_daystr, layout.stages[i], level, static_cast<int32_t>(i) == layout.currentNode, m_ChapterCfg);
    }
}

// Picks the stages of the nodes and the slider's start. With 20 stages and five nodes, stage 16
// gives 15 to 19 with node 1 current, and the progress passes through unchanged. Stage 17 gives 20
// < 21: the nodes become 16 to 20, the progress 1 and the end marker hides. Stage 18 keeps the
// same nodes with progress 2, so from here the slider advances instead of the strip.
LevelNodeLayout LevelNodeUI::Layout(int32_t stageCount, int32_t curStage, bool canMove, float progress) {
    LevelNodeLayout out;
    out.canMove = canMove;
    out.progress = progress;
    int32_t start = curStage;
    if (stageCount < curStage + 4) {
        // The five nodes would pass the chapter's end: the strip stops for good.
        out.progress = static_cast<float>(curStage + 4 - stageCount);
        out.canMove = false;
        out.endPointShown = false;
        start = stageCount - kLevelNodeNum;
    }
    // While moving, the list starts one stage before the current one. Once stopped, start is
    // stageCount less the node count, so the +1 makes the last node land exactly on stageCount.
    for (int32_t i = 0; i < kLevelNodeNum; ++i) out.stages.push_back(out.canMove ? start + i - 1 : start + i + 1);
    // Node -1 matches no index, so a stopped strip enlarges none of its nodes.
    out.currentNode = out.canMove ? 1 : -1;
    return out;
}

void LevelNodeUI::SetScrollX(float x) {
    auto* rect = m_goScrollView ? dynamic_cast<Engine::RectTransform*>(m_goScrollView->transform()) : nullptr;
    if (rect == nullptr) return;
    Engine::Vector2 p = rect->anchoredPosition();
    p.x = x;
    rect->SetAnchoredPosition(p);
}

// Fades the strip in, moves it one day and fades it out. With the usual 0.5 s delay, the fade-in
// ends at 0.5 s, the slider runs from 0.5 to 1.3 s, and the fade-out runs from 2.0 to 2.5 s before
// the strip hides. Without a canvas group the slider still moves, but nothing here hides the strip
// afterwards.
void LevelNodeUI::ShowLevelNodeUI(UIWindowBase* host) {
    m_curParentUI = host;
    // The slider tween is tied to the transform and the fades to the canvas group, so both targets
    // must be cleared, or an older run could hide the strip in the middle of this one.
    Engine::Tweens::KillAll(transform());
    if (m_canvasGroup) Engine::Tweens::KillAll(m_canvasGroup);
    Show(true);
    if (m_canvasGroup) m_canvasGroup->SetAlpha(0);
    if (m_sliderLevelProgress) m_sliderLevelProgress->SetValue(m_progressvalue);
    // A moving strip starts shifted by kMoveScrollX and slides to 0, which brings the new stages
    // into place; a stopped one stays at 0.
    SetScrollX(m_canMove ? kMoveScrollX : 0);
    std::weak_ptr<const void> alive = LivenessToken();
    if (m_canvasGroup) {
        Engine::Tweens::Fade(m_canvasGroup, 1, m_delayAnimTime).SetUpdate(true).OnComplete([this, alive] {
            if (alive.expired() || m_canvasGroup == nullptr) return;
            m_canvasGroup->SetAlpha(1);
            Engine::Tweens::Fade(m_canvasGroup, 0, 0.5f).SetDelay(1.5f).SetUpdate(true).OnComplete([this, alive] {
                if (!alive.expired()) Show(false);
            });
        });
    }
    Engine::Tweens::Float(transform(), 0, 1, 0.8f, [this, alive](float v) {
        if (alive.expired() || v <= 0) return;
        // Adds to the stored start value without changing it, so the slider ends exactly one above
        // m_progressvalue. Showing again without a refresh replays the same step.
        if (m_sliderLevelProgress) m_sliderLevelProgress->SetValue(m_progressvalue + v);
        if (m_canMove) SetScrollX(kMoveScrollX - kMoveScrollX * v);
    }).SetDelay(m_delayAnimTime).SetUpdate(true).OnComplete([this, alive] {
        if (alive.expired()) return;
        if (m_ChapterCfg && m_curStage == m_ChapterCfg->StageCount) {
            SetLevelNumVal(BattleUi::Txt(kTextBossDay));
        } else {
            SetLevelNumVal(m_daystr, m_curStage);
        }
        // Drops any extra effect delay, so a later show without a refresh uses the plain 0.5 s.
        m_delayAnimTime = 0.5f;
    });
}

// A second call while the strip is visible hides it at once. Otherwise it fades in over 0.5 s,
// stays for the configured time and fades out; without a canvas group it stays until it is toggled
// again. Slider, scroll and day text are left as they were.
void LevelNodeUI::ActiveLevelNodeUI() {
    Engine::Tweens::KillAll(transform());
    if (m_canvasGroup) Engine::Tweens::KillAll(m_canvasGroup);
    if (Visible() && gameObject() && gameObject()->activeSelf()) {
        Show(false);
        return;
    }
    Show(true);
    if (m_canvasGroup == nullptr) return;
    m_canvasGroup->SetAlpha(0);
    std::weak_ptr<const void> alive = LivenessToken();
    Engine::Tweens::Fade(m_canvasGroup, 1, 0.5f).SetUpdate(true).OnComplete([this, alive] {
        if (alive.expired() || m_canvasGroup == nullptr) return;
        Engine::Tweens::Fade(m_canvasGroup, 0, 0.5f).SetDelay(m_daysIndicatesProgressTime).SetUpdate(true).OnComplete([this, alive] {
            if (!alive.expired()) Show(false);
        });
    });
}

void LevelNodeUI::OnDestroy() {
    // The tween callbacks capture this, so they are stopped along with the widget.
    Engine::Tweens::KillAll(transform());
    if (m_canvasGroup) Engine::Tweens::KillAll(m_canvasGroup);
}

// ---- elite star tasks

void EliteItem::ScriptGenerator() {
    m_imgstaricon = FindChildComponent<Engine::Image>("m_imgstaricon");
    m_textDes = FindChildComponent<Engine::Text>("m_textDes");
}

// Keeps borrowed pointers to the config entry and the player for later refreshes. The index is the
// row's place in the entry list and, with the entry's type, finds its mission data.
void EliteItem::Init(const ResDef::EliteChallengeStarEntry* entry, BattleCore::BattlePlayer* player, int32_t index) {
    m_eliteCfg = entry;
    m_player = player;
    m_index = index;
    if (entry) SetText(m_textDes, std::string(entry->ShortDesc));
}

// The progress joins the description with no space, inside the colour tag: "Win" with 2 of 5 gives
// "Win(2/5)", green when finished and white otherwise.
std::string EliteItem::FormatTask(const std::string& shortDesc, bool showProgress, int32_t current, int32_t target, bool finished) {
    std::string text = shortDesc;
    if (showProgress) text += StringFormat::Format("({0}/{1})", current, target);
    return StringFormat::Format(finished ? "<color=#00FF34>{0}</color>" : "<color=#FFFFFF>{0}</color>", text);
}

void EliteItem::RefreshItem() {
    // With any of these absent the row keeps the plain description that Init gave it.
    if (m_eliteCfg == nullptr || m_player == nullptr || m_player->StarMissionDataMgr() == nullptr) return;
    const BattleCore::StarMissionData* task = m_player->StarMissionDataMgr()->GetStarMissionIsFin(
        static_cast<BattleCore::StarMissionType>(m_eliteCfg->Type), m_index);
    const bool finished = task && task->isFin != 0;
    // A task with no mission data yet counts as unfinished and shows 0/0 if its progress is
    // displayed.
    SetText(m_textDes, FormatTask(std::string(m_eliteCfg->ShortDesc), m_eliteCfg->ShowProgress == 1, task ? task->starParam3 : 0,
                                  task ? task->starParam1 : 0, finished));
    // The text is rewritten on every refresh because the counters move, but the icon changes only
    // when the finished state does.
    if (finished == m_isFin) return;
    m_isFin = finished;
    UICommonCfg::SetSprite(m_imgstaricon, finished ? "jytz_icon_tzxx001" : "jytz_icon_tzxx002");
}

void EliteChallengeInfoUI::ScriptGenerator() {
    m_tfEliteNode = FindChild("m_tfEliteNode");
    m_itemElite = BattleUi::ObjectOf(FindChild("m_tfEliteNode/m_itemElite"));
}

// Redraws the existing rows only; the config and the player are not looked up again, so a change
// of either needs Init.
void EliteChallengeInfoUI::RegisterEvent() { AddUIEvent(IBattleLogicEvent_Event::OnRefreshStarMission(), [this] { RefreshTask(); }); }

void EliteChallengeInfoUI::Init() {
    WidgetUtil::SetActive(m_itemElite, false);
    const ResDef::LevelBaseConfig* running = BattleSys::Instance().DataMgr().LevelBaseCfg();
    m_player = BattleCoreSys::Instance().GetCurBattlePlayer();
    m_eliteconfig = running ? EliteChallengeConfigMgr::Instance().GetEliteChallengeConfig(running->ChapterID) : nullptr;
    const int rows = m_eliteconfig ? static_cast<int>(m_eliteconfig->StarEntryList.size()) : 0;
    if (m_tfEliteNode) AdjustIconNum(&m_eliteItemList, rows, m_tfEliteNode, m_itemElite);
    // Indexes the entries by the row count, so it relies on AdjustIconNum leaving no more rows
    // than there are entries. The rows point into StarEntryList, which must therefore stay in
    // place while they live.
    for (size_t i = 0; i < m_eliteItemList.size() && m_eliteconfig; ++i)
        if (m_eliteItemList[i]) m_eliteItemList[i]->Init(&m_eliteconfig->StarEntryList[i], m_player, static_cast<int32_t>(i));
    RefreshTask();
}

void EliteChallengeInfoUI::RefreshTask() {
    for (EliteItem* row : m_eliteItemList)
        if (row) row->RefreshItem();
}

// ---- life icons and score

void HpItem::ScriptGenerator() { m_imgHp = OwnComponent<Engine::Image>(); }

void HpItem::SetSprite(const std::string& name, bool nativeSize) {
    UICommonCfg::SetSprite(m_imgHp, name);
    if (nativeSize && m_imgHp) m_imgHp->SetNativeSize();
}

void PlayerHpNode::ScriptGenerator() {
    m_rectHlayDefaultHp = FindChild("m_rectHlayDefaultHp");
    m_imgDefault = BattleUi::ObjectOf(FindChild("m_rectHlayDefaultHp/m_imgDefault"));
    m_rectHlayCurHp = FindChild("m_rectHlayCurHp");
    m_imgCur = BattleUi::ObjectOf(FindChild("m_rectHlayCurHp/m_imgCur"));
}

// Draws max background icons and current filled ones, clamped to 0..max: 7 of 5 fills five and -1
// of 5 fills none. A negative max shows no icons in either row.
void PlayerHpNode::SetHp(int32_t current, int32_t max) {
    WidgetUtil::SetActive(m_imgCur, false);
    WidgetUtil::SetActive(m_imgDefault, false);
    const int32_t shown = std::max(0, std::min(current, max));
    if (m_rectHlayCurHp) AdjustIconNum(&m_curItems, shown, m_rectHlayCurHp, m_imgCur);
    if (m_rectHlayDefaultHp) AdjustIconNum(&m_defaultItems, std::max(0, max), m_rectHlayDefaultHp, m_imgDefault);
}

void PlayerScoreNode::ScriptGenerator() { m_textScore = FindChildComponent<Engine::Text>("m_textScore"); }

// Only the current value is coloured: yellow below the maximum, red once it reaches or passes it.
// So 3/10 is yellow, while 10/10 and also 0/0 are red.
std::string PlayerScoreNode::Format(int32_t current, int32_t max) {
    return StringFormat::Format(current < max ? "<color=#FFE759>{0}</color>/{1}" : "<color=#FF3E3E>{0}</color>/{1}", current, max);
}

void PlayerScoreNode::SetValue(int32_t current, int32_t max) { SetText(m_textScore, Format(current, max)); }

}  // namespace KyvGame
