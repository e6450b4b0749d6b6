/*
 * Passes dialogs and progress to a view and supplies the view for a client without UI. ShowConfirm
 * stores the content and callbacks and hands the dialog to the view through OnDialogChanged. The
 * headless view keeps a pointer to the dialog and a press time, and a later Update calls
 * OnConfirm, which runs the stored callback. A dialog must therefore outlive its pending press,
 * and without calls to Update nothing is pressed.
 */
#include "startup/release/StartupUI.h"

#include "core/util/StringFormat.h"

#include "engine/Debug.h"
#include <utility>

#include "engine/Time.h"
#include "startup/release/StartupText.h"

namespace WukGame {

namespace {

void SetIfNotEmpty(std::string& label, StartupTextDefine id) {
    std::string text = StartupTextConfigMgr::Instance().GetText(id);
    if (!text.empty()) label = text;
}

}  // namespace

ReleaseConfirmBehaviour::ReleaseConfirmBehaviour(IStartupScreenView* view) : m_view(view) {
    SetIfNotEmpty(m_confirmLabel, StartupTextDefine::ID_STARTUP_OK);
    SetIfNotEmpty(m_cancelLabel, StartupTextDefine::ID_STARTUP_CANCEL);
    SetIfNotEmpty(m_titleText, StartupTextDefine::ID_STARTUP_TIPS);
}

void ReleaseConfirmBehaviour::Changed() {
    if (m_view) m_view->OnDialogChanged(*this);
}

// Calling this on an open dialog replaces its content and callbacks and counts as another opening.
void ReleaseConfirmBehaviour::ShowConfirm(std::string content, bool showCancel, Action confirmAction, Action cancelAction) {
    m_shown = true;
    ++m_showCount;
    m_contentText = std::move(content);
    m_goCancelBtn = showCancel;
    m_confirmAction = std::move(confirmAction);
    m_cancelAction = std::move(cancelAction);
    Changed();
}

void ReleaseConfirmBehaviour::OnConfirm() {
    // A press on a hidden dialog is ignored, so one opening runs at most one callback.
    if (!m_shown) return;
    m_shown = false;
    Changed();
    // Runs a copy because the callback may call ShowConfirm, which assigns m_confirmAction;
    // without the copy, that would replace the function while it is executing.
    Action action = m_confirmAction;
    if (action) action();
}

void ReleaseConfirmBehaviour::OnCancel() {
    if (!m_shown || !m_goCancelBtn) return;
    m_shown = false;
    Changed();
    Action action = m_cancelAction;
    if (action) action();
}

ReleaseConfirmBehaviourIos::ReleaseConfirmBehaviourIos(IStartupScreenView* view) : m_view(view) {
    SetIfNotEmpty(m_confirmLabel, StartupTextDefine::ID_STARTUP_OK);
    SetIfNotEmpty(m_helpLabel, StartupTextDefine::ID_STARTUP_HELP);
    SetIfNotEmpty(m_titleText, StartupTextDefine::ID_STARTUP_TIPS);
}

void ReleaseConfirmBehaviourIos::ShowConfirm(std::string content, Action confirmAction, Action helpAction) {
    m_shown = true;
    m_contentText = std::move(content);
    m_confirmAction = std::move(confirmAction);
    m_helpAction = std::move(helpAction);
    if (m_view) m_view->OnDialogChanged(*this);
}

void ReleaseConfirmBehaviourIos::OnConfirm() {
    // Pressing does not clear m_shown, so every further press runs the action again.
    Action action = m_confirmAction;
    if (m_shown && action) action();
}

void ReleaseConfirmBehaviourIos::OnHelp() {
    Action action = m_helpAction;
    if (m_shown && action) action();
}

std::pair<uint32_t, uint32_t> ProgressValues(double value, double maxValue) {
    constexpr double kLimit = 4294967295.0;
    auto clamp = [](double v) {
        // Written as a negated comparison so that NaN also gives 0, like zero and negative values.
        if (!(v > 0)) return uint32_t{0};
        // The limit is tested before the cast, since converting a double outside the range of
        // uint32_t is undefined.
        return v >= kLimit ? UINT32_MAX : static_cast<uint32_t>(v);
    };
    if (maxValue > kLimit) {
        // Both numbers shrink by the same factor, which keeps their ratio: 4294967295 of
        // 8589934590 has scale 0.5 and becomes 2147483647 of 4294967295.
        const double scale = kLimit / maxValue;
        value *= scale;
        maxValue = kLimit;
    }
    return {clamp(value), clamp(maxValue)};
}

// ---- HeadlessStartupView ----

namespace {
// A label the dialog leaves to the layout, as the log shows it.
std::string LogLabel(const std::string& label, const char* layout) { return label.empty() ? layout : label; }
}  // namespace

void HeadlessStartupView::SetTitle(const std::string& text) {
    if (text == m_titleText) return;
    m_titleText = text;
}

void HeadlessStartupView::SetProgress(uint32_t value, uint32_t maxValue) {
    // A different total counts as a new run, so its quarters are logged from the start.
    if (maxValue != m_max) m_loggedQuarter = -1;
    m_value = value;
    m_max = maxValue;
    m_progressVisible = true;
    // A line at each quarter, so a long download shows it is moving without a line per step.
    if (maxValue == 0) return;
    // Widened to 64 bits because value * 4 overflows 32 bits from 1073741824 on. 30 of 100 gives
    // 120 / 100 = quarter 1; a zero total has already returned, so the division is defined.
    const int quarter = static_cast<int>(static_cast<uint64_t>(value) * 4 / maxValue);
    if (quarter <= m_loggedQuarter) return;
    m_loggedQuarter = quarter;
    Engine::Debug::Log(KyvGame::StringFormat::Format("start-up progress: {0}% ({1} of {2})",
                                                     static_cast<uint64_t>(value) * 100 / maxValue, value, maxValue));
}

bool HeadlessStartupView::CountPress(const std::string& content) {
    // Counts by text, not by dialog object, and both kinds of dialog share the counter. With
    // maxPresses 3, the fourth showing in a row of one text calls giveUp; a different text in
    // between starts again at 1.
    m_samePresses = content == m_lastPressed ? m_samePresses + 1 : 1;
    m_lastPressed = content;
    if (maxPresses <= 0 || m_samePresses <= maxPresses) return true;
    Engine::Debug::LogError(KyvGame::StringFormat::Format("start-up dialog: not pressed again after {0} tries: {1}",
                                                          maxPresses, content));
    if (giveUp) giveUp(content);
    return false;
}

void HeadlessStartupView::OnDialogChanged(ReleaseConfirmBehaviour& dialog) {
    if (!dialog.isShown()) {
        // Closing one dialog must not drop the pending press of another.
        if (m_pending == &dialog) m_pending = nullptr;
        return;
    }
    Engine::Debug::Log("start-up dialog: " + dialog.content() + " [" + LogLabel(dialog.confirmLabel(), "OK") +
                       (dialog.cancelShown() ? "|" + LogLabel(dialog.cancelLabel(), "Cancel") : std::string()) + "]");
    m_pending = &dialog;
    // Both kinds of dialog share this time, so a newly shown one also delays a press still
    // waiting.
    m_pressAt = Engine::Time::realtimeSinceStartupAsDouble() + pressDelay;
}

void HeadlessStartupView::OnDialogChanged(ReleaseConfirmBehaviourIos& dialog) {
    Engine::Debug::Log("start-up dialog: " + dialog.content() + " [" + LogLabel(dialog.confirmLabel(), "OK") + "|" +
                       LogLabel(dialog.helpLabel(), "Help") + "]");
    m_pendingIos = &dialog;
    m_pressAt = Engine::Time::realtimeSinceStartupAsDouble() + pressDelay;
}

void HeadlessStartupView::Update() {
    if (!autoPress || Engine::Time::realtimeSinceStartupAsDouble() < m_pressAt) return;
    // The pointer is cleared before OnConfirm because the callback may reopen the same dialog and
    // set m_pending anew; clearing it afterwards would lose that press. At most one dialog is
    // pressed per call, this kind first.
    if (ReleaseConfirmBehaviour* d = std::exchange(m_pending, nullptr)) {
        if (!CountPress(d->content())) return;
        Engine::Debug::Log("start-up dialog: pressing " + LogLabel(d->confirmLabel(), "OK"));
        d->OnConfirm();
    } else if (ReleaseConfirmBehaviourIos* i = std::exchange(m_pendingIos, nullptr)) {
        if (!CountPress(i->content())) return;
        Engine::Debug::Log("start-up dialog: pressing OK");
        i->OnConfirm();
    }
}

}  // namespace WukGame
