#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class GetGoodsWayConfig;
}

namespace KyvGame {

// The screens a jump opens belong to the features; each enters its opener here by the target's name.
// An opener gets the jump's parameter list ([jump type, p1, p2, ...]) and does what the target asks
// (open the window, then e.g. switch its tab), calling onOpened once the window is created. The names:
// "GameMainUI.JumpPage" (page p1), "SelectChapterPage", "HeroMainUI", "ResLevelUI" (page p1),
// "DanYaoPage", "OfficerUI", "DailyChallengeUI", "EquipDecomposeUI" (badge tab when p1 is 1, else the
// equipment tab; jump 9 asks for the equipment tab), "ChatUI" (local
// world channel), "WorldBossUI", "AssistFightPage", "TalentPage", "ClimbTowerUI", "MainTourUI",
// "DrawCardMainUI", "DailyActCenterUI" (gift page, gift kind p1).
// How a jump asks its window to come up: with the pop tween (the usual way), full (no tween, no waiting
// overlay) or behind the waiting overlay without the tween.
enum class UIJumpOpenStyle { Pop, Full, WaitNoTween };

class UIJumpTargets {
public:
    using Opener = std::function<void(std::span<const uint32_t> params, std::function<void()> onOpened)>;
    static void Register(std::string_view name, Opener opener);
    static void Unregister(std::string_view name);
    static bool Contains(std::string_view name);
    // Runs the target's opener; a target not built yet opens the stand-in window named after it.
    static void Open(std::string_view name, std::span<const uint32_t> params, std::function<void()> onOpened = nullptr,
                     UIJumpOpenStyle style = UIJumpOpenStyle::Pop);
    // The style the running Open asks for; openers show their window through ShowWindow, which follows it.
    static UIJumpOpenStyle CurrentStyle();
    template <class W>
    static void ShowWindow(std::function<void(W*)> onCreated);
    // A target that opens the window of type W; the jump's parameters are not used.
    template <class W>
    static void RegisterWindow(std::string_view name);
};

template <class W>
void UIJumpTargets::ShowWindow(std::function<void(W*)> onCreated) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    switch (CurrentStyle()) {
        case UIJumpOpenStyle::Full: mgr->ShowFullWindowAsync<W>(std::move(onCreated)); break;
        case UIJumpOpenStyle::WaitNoTween: mgr->ShowWindowAsync<W>(std::move(onCreated), true, false); break;
        case UIJumpOpenStyle::Pop: mgr->ShowWindowAsync<W>(std::move(onCreated)); break;
    }
}

template <class W>
void UIJumpTargets::RegisterWindow(std::string_view name) {
    Register(name, [](std::span<const uint32_t>, std::function<void()> onOpened) {
        ShowWindow<W>([onOpened](W* window) {
            if (window != nullptr && onOpened) onOpened();
        });
    });
}

// What the jumps ask of the unlocks and the activities; app/ installs them. Without them every feature
// counts as open and no activity as running.
struct UIJumpHooks {
    static inline std::function<bool(uint32_t funcType, bool showTips)> CheckFuncOpen;
    static inline std::function<bool(int32_t activityType)> IsActivityOpen;
    static void Reset() {
        CheckFuncOpen = nullptr;
        IsActivityOpen = nullptr;
    }
};

// Shown in place of a screen this program does not have yet.
class UIJumpStandInUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void SetTarget(const std::string& name);
    const std::string& Target() const { return m_target; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    std::string m_target;
};

// Go-to buttons: a way of getting goods names a jump type and its parameters; each jump type opens its
// target screen after checking the target's feature is open.
class UIJumpMgr {
public:
    using ActionJump = std::function<void(std::span<const uint32_t> params)>;

    static UIJumpMgr& Instance();

    bool JumpUI(uint32_t jumpID);
    void JumpUIWithDelay(uint32_t jumpID, float delay);
    void JumpPageUI(uint32_t jumpID, uint32_t pageID, float delay);
    void JumpWithoutID(std::span<const uint32_t> arrJumParams);
    static bool CheckFuncValid(const ResDef::GetGoodsWayConfig* config);
    void CancelTimer();
    bool HasPendingJump() const { return !GameTimer::IsNull(m_delayJumpTimer); }
    // Runs the action of the list's first entry; nothing for a type without one.
    void RunAction(std::span<const uint32_t> params);

private:
    UIJumpMgr();
    static bool IsMainUIOpen();
    static bool FuncOpen(uint32_t funcType, bool showTips);
    static void JumpGift(std::span<const uint32_t> params);

    std::map<uint32_t, ActionJump> m_dicUIJumpAction;
    GameTimerHandle m_delayJumpTimer;
};

}  // namespace KyvGame
