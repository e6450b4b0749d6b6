/*
 * Plays the kept-skill popup one look at a time, as a small state machine driven by repeated calls
 * to Step. Each call reads what the popup currently shows and either presses start, waits for the
 * roll, or taps it closed. One static State carries the window id and the two timestamps between
 * calls, so Reset must run before an independent run.
 */
#include "app/KeptSkillPlay.h"

#include "app/PlayerTop.h"
#include "app/RunClock.h"
#include "config/schema/GamePlaySkill.h"
#include "core/util/StringFormat.h"
#include "engine/Debug.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/common/KeepSkillUI.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

struct State {
    uint32_t window = 0;  // the popup's window id the player acts on
    // In RunClock seconds; -1 means the press or the tap has not happened yet.
    double startedAt = -1, closedAt = -1;
};

State& S() {
    static State state;
    return state;
}

bool Shown(const Engine::Component* c) { return c && c->sceneObject() && c->sceneObject()->activeInHierarchy(); }

}  // namespace

void KeptSkillPlay::Reset() { S() = State{}; }

bool KeptSkillPlay::Step(std::string& stuck) {
    UIManager* mgr = UISys::Mgr();
    auto* popup = mgr ? dynamic_cast<KeepSkillUI*>(PlayerTopWindow(mgr)) : nullptr;
    if (popup == nullptr || !popup->IsCreated()) return false;
    State& s = S();
    // A different window id means a new popup, so times from the previous one must not count
    // towards its limits.
    if (s.window != popup->WindowId()) s = State{popup->WindowId()};
    // Once tapped, the popup is only watched, so it is never tapped twice while closing.
    if (s.closedAt >= 0) {
        if (RunClock::Seconds() - s.closedAt > kCloseSeconds) stuck = "the kept-skill popup did not close after its tap";
        return true;
    }
    if (Shown(popup->m_btnStart)) {
        Engine::Debug::Log(StringFormat::Format("player: the kept-skill popup shows \"{0}\"; press start",
                                                popup->m_textSkillTips ? popup->m_textSkillTips->text() : std::string()));
        s.startedAt = RunClock::Seconds();
        popup->m_btnStart->onClick.Invoke();
        return true;
    }
    // No button and no hint means the roll is under way; its limit applies only if start was
    // pressed here.
    if (!Shown(popup->m_textCloseTips)) {
        if (s.startedAt >= 0 && RunClock::Seconds() - s.startedAt > kRollSeconds)
            stuck = StringFormat::Format("the kept-skill roll did not end within {0} s", static_cast<int>(kRollSeconds));
        return true;
    }
    // The close hint asks for a tap on the blank: the window's backdrop takes it now that the blocker is gone.
    Engine::Button* backdrop = popup->ModalCloseBtn();
    // Used only for the log: 0 stands for an index beyond the strip or a slot without a config.
    const int kept = popup->Strip().size() > KeepSkillUI::m_selectIndex && popup->Strip()[KeepSkillUI::m_selectIndex]->Cfg()
                         ? static_cast<int>(popup->Strip()[KeepSkillUI::m_selectIndex]->Cfg()->GongFaID)
                         : 0;
    Engine::Debug::Log(StringFormat::Format("player: the roll stopped on kept skill {0} after {1:F1} s; tap beside the popup \"{2}\"", kept,
                                            s.startedAt >= 0 ? RunClock::Seconds() - s.startedAt : 0.0,
                                            popup->m_textCloseTips ? popup->m_textCloseTips->text() : std::string()));
    // Set before the tap, so the next look takes the waiting branch above.
    s.closedAt = RunClock::Seconds();
    // A backdrop that is missing, disabled or hidden cannot take a tap, so the popup's own close
    // handler is called instead.
    if (backdrop != nullptr && backdrop->enabled() && Shown(backdrop)) {
        backdrop->onClick.Invoke();
    } else {
        popup->OnClickCloseBtn();
    }
    return true;
}

}  // namespace KyvGame
