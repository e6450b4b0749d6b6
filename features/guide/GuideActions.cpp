/*
 * Turns a guide node's configuration into a step object and runs it against the guide overlay, the
 * window manager, the event system and the battle hooks. Constructors only parse the node's
 * parameters, logging bad ones, so touching the screen is left to OnStart, which Start calls once
 * the step is active. From there a step ends in one of two ways: Finish reports success through
 * the callback, while BreakCurrent stops the running guide held by GuideDataMgr. Steps that wait
 * hand out callbacks and listeners capturing the action itself, so these must be dropped or
 * harmless once the step is over.
 */
#include "features/guide/GuideActions.h"

#include <cctype>
#include <charconv>

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/LocalizationManager.h"
#include "engine/Time.h"
#include "engine/ui/Layout.h"
#include "features/guide/GuideDelayAction.h"
#include "features/guide/GuideEngine.h"
#include "features/guide/GuideHooks.h"
#include "features/guide/GuideTools.h"
#include "features/guide/GuideUI.h"
#include "features/guide/GuideUtil.h"
#include "features/guide/GuideWidgets.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// Negative input and NaN give 0, because the comparison fails for both; fractions are cut off, so
// 12.7 becomes 12. Casting a negative float straight to an unsigned type would be undefined.
uint32_t ToUint(float v) { return v > 0 ? static_cast<uint32_t>(v) : 0; }

GuideDataMgr& Guides() { return GuideDataMgr::Instance(); }

}  // namespace

// ---- base

std::unique_ptr<GuideAction> GuideAction::CreateAction(const Config& config, const TargetLookup& targets) {
    // A missing config counts as kind 0 and falls through to the pass-through step. The
    // constructors with parameters dereference the config, so null must not reach them.
    const uint32_t kind = config ? config->EventType : 0;
    switch (kind) {
    case 1: return std::make_unique<GuideBattlePauseAction>(config);
    case 2: return std::make_unique<GuideNarrateAction>(config);
    case 3: return std::make_unique<GuideClickUIAction>(config, targets);
    case 4: return std::make_unique<GuideBubbleAction>(config, targets);
    case 5: return std::make_unique<GuideFrameAction>(config, targets);
    case 6: return std::make_unique<GuideWaitAction>(config);
    case 7: return std::make_unique<GuideWaitCreatWindowAction>(config);
    case 8: return std::make_unique<GuideClearMainUIAction>(config);
    case 9: return std::make_unique<GuideWaitWindowCloseAction>(config);
    case 10: return std::make_unique<GuideWaitBattleFinishAction>(config);
    case 11: return std::make_unique<GuideBattleClickAttckMonsterAction>(config);
    case 12: return std::make_unique<GuideBattleClickDropItemAction>(config);
    default:
        // The pass-through carries a fresh, all-zero node of its own: not even the node's id.
        return std::make_unique<GuideDonothingAction>(std::make_shared<ResDef::GuideNodeConfig>());
    }
}

GuideAction::~GuideAction() = default;

std::string GuideAction::Upper(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Visibility has three outcomes. A missing target row breaks the guide, a hidden target with a
// message breaks it too, and a hidden target with an empty message finishes the step as passed
// over. The message serves only as that switch and is not logged here. After false the caller must
// return at once, since the step or the guide may already be over.
bool GuideAction::TargetShown(const GuideTarget& target, const std::string& param) {
    if (!target.found) {
        BreakCurrent();
        return false;
    }
    std::string message;
    if (GuideTools::CheckTargetVisible(param, target.windowName, target.path, message)) return true;
    if (message.empty()) {
        Finish();
    } else {
        BreakCurrent();
    }
    return false;
}

// A null row leaves found false, which TargetShown later turns into a break; building the action
// itself does not fail.
GuideTarget GuideTarget::Of(const ResDef::GuideUITargetConfig* row) {
    GuideTarget t;
    if (row == nullptr) return t;
    t.found = true;
    t.windowName = row->TargetWindowName;
    t.path = row->TargetCompPath;
    return t;
}

void GuideAction::BreakCurrent() {
    if (GuideInfo* current = Guides().Current) current->Break();
}

void GuideAction::Start() {
    GuideInfo* current = Guides().Current;
    if (current == nullptr) return;
    // Set before anything else runs, because several kinds call Finish from inside OnStart and
    // Finish ignores an inactive action.
    m_active = true;
    const bool registered = AddListener(IGuideLogic_Event::GuidanceException(),
                                        EventListener::Callable(this, [this](std::string message) { OnException(message); }));
    if (!registered) {
        // The log names the active node, or the guide itself when there is no node.
        const GuideNodeInfo* node = current->ActiveNode();
        DLogger::Error("引导事件注册失败：{0}", node ? node->NodeID() : current->m_guideID);
        BreakCurrent();
        return;
    }
    OnStart();
}

// The flag drops before the callback runs, so a second Finish, for instance from a late tap or
// timer, does nothing and the guide advances once per start. The callback comes last, after the
// listeners are gone, and no member is touched after it.
void GuideAction::Finish() {
    if (!m_active) return;
    OnFinish();
    m_active = false;
    ClearEvents();
    if (m_finish) m_finish();
}

// Unlike Finish this never calls the finish callback, so the guide does not advance. It also runs
// on an action that is not active, so an OnAbort override must cope with a step that never
// started.
void GuideAction::Abort() {
    m_active = false;
    ClearEvents();
    OnAbort();
}

void GuideAction::OnException(const std::string&) { BreakCurrent(); }

void GuideAction::LogErr(const std::string& message) const {
    DLogger::Error("引导{0}:{1}", m_config ? m_config->NodeID : 0u, message);
}

// Surplus parts are ignored here; callers that need an exact count check it themselves. A part
// that fails to parse becomes 0 and the result is still true, reported only through partFailed.
// That flag is set but never cleared, so the caller must start it at false.
bool GuideAction::SplitNumbers(const std::string& text, size_t count, float* out, bool* partFailed) const {
    const std::vector<std::string_view> parts = GuideUtil::SplitComma(text);
    if (parts.size() < count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!GuideUtil::ParseWhole(parts[i], out[i])) {
            out[i] = 0;
            if (partFailed) *partFailed = true;
        }
    }
    return true;
}

GuideUI* GuideAction::MaskedGuideUI(const std::string& param) {
    GuideUI* ui = GuideTools::GetGuideUI();
    if (ui == nullptr) {
        BreakCurrent();
        return nullptr;
    }
    ui->SetDark(Has(param, 'D'));
    ui->SetEventMask(true);
    return ui;
}

bool GuideAction::SplitPair(const std::string& text, std::string_view param, std::string_view what,
                            Engine::Vector2& out) const {
    float v[2] = {0, 0};
    bool failed = false;
    // Comparing the first and last comma rejects a third part: in "1,2,3" they sit at 1 and 3, in
    // "1,2" both at 1. By contrast "12,x" is accepted as (12, 0) with an error logged.
    if (!SplitNumbers(text, 2, v, &failed) || text.find(',') != text.rfind(',')) {
        LogErr("{0}{1}解析失败,格式为X，Y", param, what);
        return false;
    }
    if (failed) LogErr("{0}解析失败!", param);
    out = {v[0], v[1]};
    return true;
}

// ---- 1: battle pause

GuideBattlePauseAction::GuideBattlePauseAction(Config config) : GuideAction(std::move(config)) {
    // Parameter 0 pauses and any other value resumes. The value is read through m_config because
    // the constructor's argument has already been moved into the base.
    m_pause = m_config->EventParam == 0;
}

void GuideBattlePauseAction::OnStart() {
    // Outside a battle, or while one is being quit, there is nothing to pause, so the guide breaks
    // instead of leaving the pause flag set.
    if (!GuideUtil::Ask(GuideHooks::IsInBattle) || GuideUtil::Ask(GuideHooks::IsQuitBattle)) {
        BreakCurrent();
        return;
    }
    if (GuideHooks::PauseGame) GuideHooks::PauseGame(m_pause);
    Guides().m_isBattlePause = m_pause;
    Finish();
}

// ---- 2: narration

GuideNarrateAction::GuideNarrateAction(Config config) : GuideAction(std::move(config)) {
    m_npcModelID = m_config->EventParam;
    m_param = Upper(m_config->EventParam2);
    m_content = m_config->EventParam3;
    m_soundID = m_config->EventParam5;
    if (m_content.empty()) LogErr("解说文本为空!");
    const std::string& size = m_config->EventParam4;
    if (size.empty()) return;
    // An empty size keeps the default 400 by 100 box. Once a size is given the defaults are
    // dropped, so a malformed one leaves 0 by 0, and "320,-5" gives 320 by 0.
    m_width = 0;
    m_height = 0;
    Engine::Vector2 v;
    if (!SplitPair(size, "参数4", "坐标", v)) return;
    m_width = ToUint(v.x);
    m_height = ToUint(v.y);
}

void GuideNarrateAction::OnStart() {
    GuideUI* ui = MaskedGuideUI(m_param);
    if (ui == nullptr) return;
    ui->ShowNarrateWidget(m_width, m_height, m_content, m_param, m_npcModelID, [this] {
        GuideTools::CloseGuideWidgets();
        Finish();
    });
    // The earlier narration is stopped before this node's sound starts; the other way round the
    // stop would hit the new sound. Sound 0 plays nothing.
    if (Has(m_param, 'B')) Guides().StopNarrateSound();
    if (m_soundID != 0) Guides().PlayNarrateSound(static_cast<uint32_t>(m_soundID));
    // With 'C' the guide moves on at once instead of waiting for the box's callback.
    if (Has(m_param, 'C')) Finish();
}

// ---- 3: click a control

GuideClickUIAction::GuideClickUIAction(Config config, const TargetLookup& targets) : GuideAction(std::move(config)) {
    m_target = GuideTarget::Of(targets ? targets(m_config->EventParam) : nullptr);
    m_param = Upper(m_config->EventParam2);
    const std::string& offset = m_config->EventParam4;
    // The result can be ignored: on failure the offset keeps its default and SplitPair has already
    // logged the fault.
    if (!offset.empty()) SplitPair(offset, "参数4", "偏移", m_offset);
}

void GuideClickUIAction::OnStart() {
    if (!TargetShown(m_target, m_param)) return;
    GuideInfo* current = Guides().Current;
    GuideUI* ui = GuideTools::GetGuideUI();
    if (ui == nullptr || current == nullptr) {
        BreakCurrent();
        return;
    }
    ui->SetDark(Has(m_param, 'D'));
    // Touches outside the control are masked only in a guide the player is forced through.
    ui->SetEventMask(current->Forcible());
    if (!current->Forcible()) {
        // Leaving the highlighted window ends a guide the player may walk away from.
        AddListener(IGuideLogic_Event::OnCloseWindow(), EventListener::Callable(this, [this](std::string name) {
                        if (m_active && name == m_target.windowName) BreakCurrent();
                    }));
    }
    ui->ShowClickUIWidget(m_target.windowName, m_target.path, m_param, m_offset, [this] { return ClickCheck(); });
    // The active flag is read again because the step may have ended during the call above, and a
    // finished step must not put up a frame. With 'K' a tap on the frame ends the step just as the
    // control's own tap does.
    if (m_active && Has(m_param, 'K')) {
        ui->ShowFrameWidget(m_target.windowName, m_target.path, m_param, {}, {}, [this] {
            GuideTools::CloseGuideWidgets();
            Finish();
        });
    }
}

// Returns false for a tap that arrives after the step ended, true for the one that finishes it.
// The listeners go before the widgets are closed, so an event raised by the closing cannot break a
// guide whose step has just succeeded. Finish clears them again, which is harmless.
bool GuideClickUIAction::ClickCheck() {
    if (!m_active) return false;
    ClearEvents();
    GuideTools::CloseGuideWidgets();
    Finish();
    return true;
}

// ---- 4: bubble

GuideBubbleAction::GuideBubbleAction(Config config, const TargetLookup& targets) : GuideAction(std::move(config)) {
    m_param = Upper(m_config->EventParam2);
    m_target = GuideTarget::Of(targets ? targets(m_config->EventParam) : nullptr);
    const std::string& layout = m_config->EventParam3;
    if (!layout.empty()) {
        float v[4] = {0, 0, 0, 0};
        bool failed = false;
        m_bubbleWidth = 0;
        m_bubbleWidthNotCn = 0;
        // "300,260,10,-5" gives the two widths 300 and 260 and the offset (10, -5). With fewer
        // than four parts both widths stay 0, while a fifth part would be ignored.
        if (!SplitNumbers(layout, 4, v, &failed)) {
            LogErr("参数3坐标解析失败,格式为X，Y,Z,W");
        } else {
            if (failed) LogErr("参数3解析失败!");
            m_bubbleWidth = ToUint(v[0]);
            m_bubbleWidthNotCn = ToUint(v[1]);
            m_posOffect = {v[2], v[3]};
        }
    }
    const std::string& text = m_config->EventParam4;
    if (text.empty()) {
        LogErr("气泡文本ID为空!");
        return;
    }
    int32_t id = 0;
    auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number: "120a" parses as 120 but stops before the end, so it is
    // rejected and the text id stays 0.
    if (ec != std::errc() || at != text.data() + text.size()) {
        LogErr("参数4解析失败!");
        return;
    }
    m_textId = id;
}

// The step never waits for its bubble: it finishes right after creating it, and also when the
// window or the target cannot be found. Closing the bubble is therefore not this action's task.
void GuideBubbleAction::OnStart() {
    if (!TargetShown(m_target, m_param)) return;
    UIManager* mgr = UISys::Mgr();
    UIWindow* window = mgr ? mgr->GetUIWindowByType(m_target.windowName) : nullptr;
    Engine::Transform* target = window ? window->FindChild(m_target.path) : nullptr;
    GuideBubble* bubble = window && target ? window->CreateWidgetByType<GuideBubble>(target, true) : nullptr;
    if (bubble != nullptr) {
        Engine::Vector2 position;
        Engine::SceneObject* root = bubble->gameObject();
        if (root && root->GetComponent<Engine::VerticalLayoutGroup>() != nullptr) {
            // The first match in the order U, R, L wins, and without any of them the direction
            // stays Up. The configured offset is added to a 20 unit nudge, so (10, -5) with 'U'
            // becomes (10, -25).
            if (Has(m_param, 'U')) {
                m_direction = BubbleDirection::Down;
                position = m_posOffect + Engine::Vector2{0, -20};
            } else if (Has(m_param, 'R')) {
                m_direction = BubbleDirection::Right;
                position = m_posOffect + Engine::Vector2{20, 0};
            } else if (Has(m_param, 'L')) {
                m_direction = BubbleDirection::Left;
                position = m_posOffect + Engine::Vector2{-20, 0};
            } else {
                position = m_posOffect + Engine::Vector2{0, 20};
            }
        }
        const bool english =
            LocalizationManager::Instance().CurrentLanguageType() == LocalizationManager::ResLanguageType::RES_LANGUAGE_TYPE_EN;
        const uint32_t width = english ? m_bubbleWidth : m_bubbleWidthNotCn;
        if (Has(m_param, 'A')) bubble->SetAutoDestory(true);
        bubble->SetValue(m_textId, m_direction, position, width, Has(m_param, 'S'), target->localScale());
    }
    Finish();
}

// ---- 5: frame

GuideFrameAction::GuideFrameAction(Config config, const TargetLookup& targets) : GuideAction(std::move(config)) {
    m_target = GuideTarget::Of(targets ? targets(m_config->EventParam) : nullptr);
    m_param = Upper(m_config->EventParam2);
    const std::string& size = m_config->EventParam3;
    if (!size.empty()) SplitPair(size, "参数3", "偏移", m_sizeOffset);
    const std::string& pos = m_config->EventParam4;
    if (!pos.empty()) {
        float v[2] = {0, 0};
        bool failed = false;
        // Stricter than the size above: "10,x" is refused as a whole here and leaves the position
        // offset at its default, while the size would become (10, 0). The empty message logs just
        // the node's id prefix.
        if (!SplitNumbers(pos, 2, v, &failed) || failed || pos.find(',') != pos.rfind(',')) {
            LogErr(std::string());
        } else {
            m_posOffset = {v[0], v[1]};
        }
    }
}

void GuideFrameAction::OnStart() {
    if (!TargetShown(m_target, m_param)) return;
    GuideUI* ui = MaskedGuideUI(m_param);
    if (ui == nullptr) return;
    ui->ShowFrameWidget(m_target.windowName, m_target.path, m_param, m_posOffset, m_sizeOffset, [this] {
        GuideTools::CloseGuideWidgets();
        Finish();
    });
    if (Has(m_param, 'C')) Finish();
}

// ---- 6: wait

GuideWaitAction::GuideWaitAction(Config config) : GuideAction(std::move(config)) {
    m_wait = m_config->EventParam;
    m_param = Upper(m_config->EventParam2);
}

void GuideWaitAction::OnStart() {
    const bool frames = Has(m_param, 'F');
    // A wait in milliseconds runs on game time and would not end while that stands still, so the
    // guide breaks rather than hang. A wait in frames is still allowed.
    if (Engine::Time::timeScale() <= 0 && !frames) {
        BreakCurrent();
        return;
    }
    if (GuideUI* ui = GuideTools::GetGuideUI()) {
        ui->SetEventMask(true);
        ui->SetDark(Has(m_param, 'D'));
    }
    // A delay left from an earlier start is cancelled first, or it could finish this run too
    // early.
    if (m_delay) m_delay->Abort();
    // A parameter of 1500 means 1.5 seconds, or 1500 frames with 'F'.
    const float delay = frames ? static_cast<float>(m_wait) : static_cast<float>(m_wait) / 1000.0f;
    m_delay = GuideDelayAction::Instance().DelayCallback([this] { Finish(); }, delay, frames);
}

void GuideWaitAction::OnAbort() {
    // The pending callback captures this action, so it must not stay scheduled after an abort.
    if (m_delay) m_delay->Abort();
}

// ---- 7: wait for a window

GuideWaitCreatWindowAction::GuideWaitCreatWindowAction(Config config) : GuideAction(std::move(config)) {
    m_windowName = m_config->EventParam3;
    m_otherWindowName = m_config->EventParam4;
}

// A window that exists but is still loading, destroyed or inactive does not count as open. The
// sorting order is written only when the result is true. An empty name is never open, which makes
// the second window optional.
bool GuideWaitCreatWindowAction::IsOpen(const std::string& name, int& sortingOrder) const {
    if (name.empty()) return false;
    UIManager* mgr = UISys::Mgr();
    UIWindow* window = mgr ? mgr->GetUIWindowByType(name) : nullptr;
    if (window == nullptr || window->IsDestroyed() || window->IsInLoading() || window->gameObject() == nullptr ||
        !window->gameObject()->activeInHierarchy())
        return false;
    sortingOrder = window->SortingOrder();
    return true;
}

void GuideWaitCreatWindowAction::OnStart() {
    if (m_windowName.empty()) {
        BreakCurrent();
        return;
    }
    GuideUI* ui = GuideTools::GetGuideUI();
    if (ui) ui->SetEventMask(true);
    int order = 0;
    if (IsOpen(m_windowName, order) || IsOpen(m_otherWindowName, order)) {
        // The overlay stays above the window it waited for.
        if (ui && order != 0 && order >= ui->SortingOrder()) ui->SetSortingOrder(order + 1);
        Finish();
        return;
    }
    // The event's name is enough to finish; IsOpen is not asked again. The timeout is cancelled
    // first so that it cannot fire for a step that is done.
    AddListener(ICommUI_Event::RemoveAsyncWaitRecord(), EventListener::Callable(this, [this](std::string name) {
                    if (!m_active || (name != m_windowName && name != m_otherWindowName)) return;
                    if (m_timeout) m_timeout->Abort();
                    Finish();
                }));
    if (m_timeout) m_timeout->Abort();
    m_timeout = GuideDelayAction::Instance().DelayCallback(
        [this] {
            // A last look before giving up: the window may have opened without the event above
            // having named it. Otherwise the guide breaks, but only if this step is still the
            // active one.
            int seen = 0;
            if (IsOpen(m_windowName, seen) || IsOpen(m_otherWindowName, seen)) {
                Finish();
            } else if (m_active && Guides().Current != nullptr) {
                BreakCurrent();
            }
        },
        3.0f, false);
}

void GuideWaitCreatWindowAction::OnAbort() {
    if (m_timeout) m_timeout->Abort();
}

// ---- 8: clear the main screen

void GuideClearMainUIAction::OnStart() {
    if (UIManager* mgr = UISys::Mgr()) mgr->ClearMainUI();
    // Reached without a window manager as well, so this kind cannot hold up the guide.
    Finish();
}

// ---- 9: wait for a window to close

GuideWaitWindowCloseAction::GuideWaitWindowCloseAction(Config config) : GuideAction(std::move(config)) {
    m_param = m_config->EventParam2;
    m_windowName = m_config->EventParam3;
    // Only logged here; at the start an empty name is treated like a window that is not open.
    if (m_windowName.empty()) LogErr("参数3不能为空!");
}

void GuideWaitWindowCloseAction::OnStart() {
    UIManager* mgr = UISys::Mgr();
    UIWindow* window = mgr && !m_windowName.empty() ? mgr->GetUIWindowByType(m_windowName) : nullptr;
    const bool open = window && window->IsCreated() && window->gameObject() && window->gameObject()->activeInHierarchy();
    if (!open) {
        // The window is already closed or was never open. With 'E' that counts as done, without it
        // the guide breaks.
        if (Has(m_param, 'E')) {
            Finish();
        } else {
            BreakCurrent();
        }
        return;
    }
    if (GuideUI* ui = GuideTools::GetGuideUI()) {
        // The mask must be off, because the player has to reach the window to close it.
        ui->SetEventMask(false);
        ui->SetDark(Has(m_param, 'D'));
    }
    AddListener(IGuideLogic_Event::OnCloseWindow(), EventListener::Callable(this, [this](std::string name) {
                    if (name == m_windowName) Finish();
                }));
}

// ---- 10: wait for the battle's end

void GuideWaitBattleFinishAction::OnStart() {
    if (GuideUI* ui = GuideTools::GetGuideUI()) ui->SetEventMask(false);
    // With no battle running there may be no further load to wait for, so the step ends now.
    if (!GuideUtil::Ask(GuideHooks::IsInBattle)) {
        Finish();
        return;
    }
    // The first load to finish from here on ends the wait; the battle state is not asked again.
    AddListener(ICommUI_Event::OnLoadFinish(), EventListener::Callable(this, [this] { Finish(); }));
}

// ---- 11, 12: battle clicks

GuideBattleClickAction::GuideBattleClickAction(Config config) : GuideAction(std::move(config)) {
    m_param = Upper(m_config->EventParam2);
    const std::string& offset = m_config->EventParam3;
    if (!offset.empty()) SplitPair(offset, "参数3", "偏移", m_offset);
    const std::string& radius = m_config->EventParam4;
    if (!radius.empty()) {
        // An empty text keeps the default radius 1, while one that does not parse leaves 0.
        m_radius = 0;
        if (!GuideUtil::ParseWhole(radius, m_radius)) {
            m_radius = 0;
            LogErr(std::string());
        }
    }
}

// Shared by both battle click kinds. The tap resumes the battle and clears the shared pause flag
// before finishing, so a pause made by an earlier kind 1 step does not outlast the tap that
// answers it.
void GuideBattleClickAction::ShowAt(Engine::Vector3 position) {
    GuideUI* ui = MaskedGuideUI(m_param);
    if (ui == nullptr) return;
    ui->ShowBattleClickWidget(Has(m_param, 'F'), Has(m_param, 'L'), position, m_offset, m_radius, [this] {
        if (GuideHooks::PauseGame) GuideHooks::PauseGame(false);
        Guides().m_isBattlePause = false;
        GuideTools::CloseGuideWidgets();
        Finish();
    });
}

void GuideBattleClickAttckMonsterAction::OnStart() {
    // An unset hook is treated like an empty battlefield: there is nothing to point at and the
    // guide breaks.
    std::optional<Engine::Vector3> monster = GuideHooks::FirstMonsterPosition ? GuideHooks::FirstMonsterPosition() : std::nullopt;
    if (!monster) {
        BreakCurrent();
        return;
    }
    ShowAt(*monster);
}

GuideBattleClickDropItemAction::GuideBattleClickDropItemAction(Config config) : GuideBattleClickAction(std::move(config)) {
    m_itemID = m_config->EventParam;
}

void GuideBattleClickDropItemAction::OnStart() {
    std::optional<Engine::Vector3> drop = GuideHooks::DropItemPosition ? GuideHooks::DropItemPosition(m_itemID) : std::nullopt;
    if (!drop) {
        BreakCurrent();
        return;
    }
    // The drop gets its radius before the widget appears, and both use the same value, so the
    // pointer and the drop agree on the tap area.
    if (GuideHooks::SetDropItemRadius) GuideHooks::SetDropItemRadius(m_itemID, m_radius);
    ShowAt(*drop);
}

}  // namespace KyvGame
