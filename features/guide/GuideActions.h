#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "config/schema/Guide.h"
#include "core/events/EventSet.h"
#include "core/util/FormatArg.h"
#include "core/util/StringFormat.h"
#include "engine/Math.h"

namespace KyvGame {

class DelayAction;
struct GuideTarget;
class GuideUI;

enum class BubbleDirection { Up = 0, Down = 1, Right = 2, Left = 3 };

// What one guide step does: pause the battle, narrate, point at a control and wait for its tap, show
// a bubble, frame an area, wait, wait for a window, close windows, wait for the battle's end, point at
// a monster or a drop. An action starts one frame after its node runs and calls its finish callback
// when done; every listener it registered goes when it finishes or aborts.
class GuideAction : public EventSet {
public:
    using Config = std::shared_ptr<const ResDef::GuideNodeConfig>;
    using TargetLookup = std::function<const ResDef::GuideUITargetConfig*(uint32_t targetId)>;
    // The action of the node's EventType; any other kind passes at once. The UI kinds look their
    // target up now.
    static std::unique_ptr<GuideAction> CreateAction(const Config& config, const TargetLookup& targets);

    explicit GuideAction(Config config) : m_config(std::move(config)) {}
    ~GuideAction() override;

    // Nothing without a running guide; otherwise active, listening for widget failures, then the
    // kind's own start.
    void Start();
    // Only while active: the kind's finish, the listeners go, then the finish callback.
    void Finish();
    void Abort();
    // Breaks the running guide (the message itself is not shown).
    void OnException(const std::string& message);
    template <class... A>
    void OnException(std::string_view format, const A&... args) {
        OnException(StringFormat::Format(format, args...));
    }
    // "引导{NodeID}:{message}" at the error level, for bad node parameters.
    void LogErr(const std::string& message) const;
    template <class... A>
        requires(sizeof...(A) > 0)
    void LogErr(std::string_view format, const A&... args) const {
        LogErr(StringFormat::Format(format, args...));
    }
    void SetFinishCallback(std::function<void()> callback) { m_finish = std::move(callback); }

    bool Active() const { return m_active; }
    const ResDef::GuideNodeConfig& NodeConfig() const { return *m_config; }
    // The flag letters of the node, upper-cased once where the kind reads them so.
    static std::string Upper(const std::string& text);
    static bool Has(const std::string& param, char letter) { return param.find(letter) != std::string::npos; }

protected:
    virtual void OnStart() = 0;
    virtual void OnFinish() {}
    virtual void OnAbort() {}
    // Breaks the running guide when there is one.
    static void BreakCurrent();
    // The guide overlay, darkened by the 'D' flag of `param` and catching touches; without an overlay
    // the running guide breaks and this is null.
    static GuideUI* MaskedGuideUI(const std::string& param);
    // True when the step may show itself on its target; otherwise the guide broke (no target, or a
    // target that must be shown is not) or the step finished (a hidden target it may pass over).
    bool TargetShown(const GuideTarget& target, const std::string& param);
    // Parses "a,b" (or more parts) numbers; false when the text does not split into `count` parts,
    // a part that does not parse counting as 0.
    bool SplitNumbers(const std::string& text, size_t count, float* out, bool* partFailed = nullptr) const;
    // Exactly "X,Y" into `out`, false (and `out` untouched) otherwise; both faults are logged under
    // the parameter's name (`param`, e.g. "参数3") and what it holds (`what`, e.g. "偏移").
    bool SplitPair(const std::string& text, std::string_view param, std::string_view what, Engine::Vector2& out) const;

    std::function<void()> m_finish;
    bool m_active = false;
    Config m_config;
};

// Kind 1: pauses or resumes the battle.
class GuideBattlePauseAction final : public GuideAction {
public:
    explicit GuideBattlePauseAction(Config config);
    bool m_pause = false;

protected:
    void OnStart() override;
};

// Kind 2: the narration box.
class GuideNarrateAction final : public GuideAction {
public:
    explicit GuideNarrateAction(Config config);
    uint32_t m_npcModelID = 0;
    std::string m_param;
    std::string m_content;
    uint32_t m_width = 400;
    uint32_t m_height = 100;
    int32_t m_soundID = 0;

protected:
    void OnStart() override;
};

// The target of the UI kinds, looked up once when the action is built.
struct GuideTarget {
    bool found = false;
    std::string windowName;
    std::string path;
    static GuideTarget Of(const ResDef::GuideUITargetConfig* row);
};

// Kind 3: the copy of a control over it, with the cursor; finishes on its tap.
class GuideClickUIAction final : public GuideAction {
public:
    GuideClickUIAction(Config config, const TargetLookup& targets);
    GuideTarget m_target;
    std::string m_param;
    Engine::Vector2 m_offset;

protected:
    void OnStart() override;
    void OnAbort() override {}
    // The copy's finish condition: finishes the action while it is active.
    bool ClickCheck();
};

// Kind 4: a bubble beside the target, in the target's window.
class GuideBubbleAction final : public GuideAction {
public:
    GuideBubbleAction(Config config, const TargetLookup& targets);
    std::string m_param;
    GuideTarget m_target;
    uint32_t m_bubbleWidth = 322;
    uint32_t m_bubbleWidthNotCn = 322;
    Engine::Vector2 m_posOffect;
    int32_t m_textId = 0;
    BubbleDirection m_direction = BubbleDirection::Up;

protected:
    void OnStart() override;
};

// Kind 5: a frame over the target; finishes on a tap of the catcher.
class GuideFrameAction final : public GuideAction {
public:
    GuideFrameAction(Config config, const TargetLookup& targets);
    GuideTarget m_target;
    std::string m_param;
    Engine::Vector2 m_sizeOffset;
    Engine::Vector2 m_posOffset;

protected:
    void OnStart() override;
};

// Kind 6: a wait in frames or game milliseconds.
class GuideWaitAction final : public GuideAction {
public:
    explicit GuideWaitAction(Config config);
    uint32_t m_wait = 0;
    std::string m_param;

protected:
    void OnStart() override;
    void OnAbort() override;
    std::shared_ptr<DelayAction> m_delay;
};

// Kind 7: waits until one of two windows is open, at most 3 seconds of game time.
class GuideWaitCreatWindowAction final : public GuideAction {
public:
    explicit GuideWaitCreatWindowAction(Config config);
    std::string m_windowName;
    std::string m_otherWindowName;

protected:
    void OnStart() override;
    void OnAbort() override;
    bool IsOpen(const std::string& name, int& sortingOrder) const;
    std::shared_ptr<DelayAction> m_timeout;
};

// Kind 8: closes every window but the main screen and the overlay.
class GuideClearMainUIAction final : public GuideAction {
public:
    using GuideAction::GuideAction;

protected:
    void OnStart() override;
};

// Kind 9: waits until a window closes, the screen free to use.
class GuideWaitWindowCloseAction final : public GuideAction {
public:
    explicit GuideWaitWindowCloseAction(Config config);
    std::string m_param;
    std::string m_windowName;

protected:
    void OnStart() override;
};

// Kind 10: waits until the battle has been left.
class GuideWaitBattleFinishAction final : public GuideAction {
public:
    using GuideAction::GuideAction;

protected:
    void OnStart() override;
};

// Kinds 11 and 12: a tap at a monster or a drop on the battle ground.
class GuideBattleClickAction : public GuideAction {
public:
    explicit GuideBattleClickAction(Config config);
    std::string m_param;
    Engine::Vector2 m_offset;
    float m_radius = 1;

protected:
    void ShowAt(Engine::Vector3 position);
};

class GuideBattleClickAttckMonsterAction final : public GuideBattleClickAction {
public:
    using GuideBattleClickAction::GuideBattleClickAction;

protected:
    void OnStart() override;
};

class GuideBattleClickDropItemAction final : public GuideBattleClickAction {
public:
    explicit GuideBattleClickDropItemAction(Config config);
    uint32_t m_itemID = 0;

protected:
    void OnStart() override;
};

// Any other kind: passes at once.
class GuideDonothingAction final : public GuideAction {
public:
    using GuideAction::GuideAction;

protected:
    void OnStart() override { Finish(); }
};

}  // namespace KyvGame
