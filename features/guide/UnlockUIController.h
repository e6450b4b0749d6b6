#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/app/RoutineMgr.h"
#include "core/events/EventOwner.h"

namespace KyvGame {

class UnlockUIController;

// One kind of greeting the unlock queue shows on the main screen: it opens its window and waits for
// it to close, or ends at once with nothing to show.
class UnlockProgress : public EventOwner {
public:
    virtual ~UnlockProgress() = default;
    virtual void Init() {}
    virtual void OnRoleLogout() {}
    virtual void OnRoleLogin() {}
    virtual void StartProgress() {}

protected:
    // Hands the step back to the controller, which moves on when this is the running step.
    void EndProgress();
    void RequestReCheck();
};

// The kept skill of the last battle.
class ShowKeppSkillProgress : public UnlockProgress {
public:
    void Init() override;
    void StartProgress() override;
};

// The notices of newly opened functions that ask for an open hint, one after another.
class UnlockFuncProgress : public UnlockProgress {
public:
    void Init() override;
    void OnRoleLogout() override { m_waitToShowQueue.clear(); }
    void StartProgress() override;
    std::deque<int32_t> m_waitToShowQueue;

private:
    void ShowNext();
};

// A change of the current unlocked chapter after login, each step with its own record of it.
class UnlockChapterProgressBase : public UnlockProgress {
public:
    void Init() override;
    void OnRoleLogout() override;
    bool m_needShowUnlockUI = false;
    int32_t m_lastMaxUnlockChapterId = -1;

protected:
    void OnLevelDataChange();
};

// The heroes the new chapter unlocks.
class UnlockChapterHeroProgress : public UnlockChapterProgressBase {
public:
    void Init() override;
    void StartProgress() override;
};

// The chapter's skills: opens nothing.
class UnlockChapterSkillProgress : public UnlockChapterProgressBase {
public:
    void Init() override;
    void StartProgress() override;
};

// The level-up window, spanning every level since the last one shown.
class ShowLvUpProgress : public UnlockProgress {
public:
    void Init() override;
    void OnRoleLogin() override;
    void OnRoleLogout() override { m_canShowUpUI = false; }
    void StartProgress() override;
    bool m_canShowUpUI = false;
    uint32_t m_previousLevel = 0;
};

// The first-charge offer.
class ShowFirstChargeProgress : public UnlockProgress {
public:
    void Init() override;
    void OnRoleLogout() override { m_waitingClose = false; }
    void StartProgress() override;
    bool m_waitingClose = false;
};

// The target gifts waiting to be shown.
class TargetGiftProgress : public UnlockProgress {
public:
    void Init() override;
    void StartProgress() override;
};

// The idle-reward hint, once per login after the configured hours of idle tour.
class ShowGuaJiTipProgress : public UnlockProgress {
public:
    void Init() override;
    void OnRoleLogout() override { m_showed = false; }
    void StartProgress() override;
    bool m_showed = false;
    float m_limitTime = 0;
};

// A battle-pass dialog that is due; it waits while the officer window is open.
class ZhanLingProgress : public UnlockProgress {
public:
    void Init() override;
    void OnRoleLogout() override { m_isWaiting = false; }
    void StartProgress() override;
    bool m_isWaiting = false;
};

// A guide that waits for its turn in the queue.
class GuideProgress : public UnlockProgress {
public:
    void Init() override;
    void OnRoleLogout() override { m_curTriggerGuideID = 0; }
    void StartProgress() override;
    uint32_t m_curTriggerGuideID = 0;
};

// Shows the greetings that follow a return to the main screen one at a time, in a fixed order, and
// only while the main screen is up.
class UnlockUIController : public BaseLogicSys<UnlockUIController>, public EventOwner {
public:
    static constexpr std::string_view kSysName = "UnlockUIController";
    // Seconds of game time between a dirty mark and its pass.
    static constexpr float kDelayCheck = 0.5f;

    UnlockUIController();
    ~UnlockUIController() override;

    bool OnInit() override;
    void OnUpdate() override;
    void OnRoleLogin() override;
    void OnRoleLogout() override;

    void Check();
    void MakeDrity() { m_drity = true; }
    static bool InMainUI();
    void OnProgressEnd(UnlockProgress* progress);

    bool IsInProgress() const { return m_isInProgress; }
    int32_t Index() const { return m_idx; }
    bool NeedReCheck() const { return m_bNeedReCheck; }
    bool Dirty() const { return m_drity; }
    bool CheckPending() const { return m_isChcek; }
    UnlockProgress& Step(size_t index) { return *m_unlockProgresses.at(index); }
    size_t StepCount() const { return m_unlockProgresses.size(); }
    // Runs the steps' Init again after the event bus was reset (tests).
    void ResetForTests();

private:
    int32_t m_idx = 0;
    std::vector<std::unique_ptr<UnlockProgress>> m_unlockProgresses;
    bool m_isInProgress = false;
    bool m_bNeedReCheck = false;
    bool m_drity = false;
    bool m_isChcek = false;
    GameRoutine m_delayCheck;
};

}  // namespace KyvGame
