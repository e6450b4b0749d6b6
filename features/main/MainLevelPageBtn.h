#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/schema/Param.h"
#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/main/MainUiUtil.h"
#include "ui/framework/UIListWidgets.h"

namespace ResDef {
class FuncOpenConfig;
}

namespace KyvGame {

// What the main level page needs of its entry buttons.
class IMainLevelPageBtn {
public:
    virtual ~IMainLevelPageBtn() = default;
    virtual void CheckFuncOpen() = 0;
};

// The base of the main level page's entry buttons: the function's icon and name, a red point, a
// countdown text, and the member's own rule of when it shows.
class MainLevelPageBtnBase : public UIEventItem<MainLevelPageBtnBase>, public IMainLevelPageBtn {
public:
    static constexpr int32_t kRedPointEffect = 4;

    ResDef::FuncType FType() const { return m_fType; }
    uint32_t FTypeKey() const { return static_cast<uint32_t>(m_fType); }

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    void CheckFuncOpen() override {}
    virtual void Init(ResDef::FuncType type);
    virtual void InitIcon();
    virtual void InitIcon(const std::string& spriteName);
    virtual void InitName();
    virtual void InitName(const std::string& name);
    virtual void InitLowerEffect() {}
    virtual void InitUpperEffect() {}
    virtual void InitRedPoint();
    virtual void InitEffect() {}
    virtual void OnClick(MainLevelPageBtnBase*) {}
    virtual void RefreshRedPoint() {}
    virtual void InitTime(int32_t time, const std::string& tag);
    virtual void EndTimeShow();

    void SetRedPoint(bool show);
    bool RedPointShown() const;
    // Shows or hides the button's object.
    void SetVisible(bool visible);
    bool IsVisible() const;
    int32_t TimeLeft() const { return m_time; }
    bool TimerRunning() const { return !GameTimer::IsNull(m_gameTimer); }
    const MainRedDot& Badge() const { return m_badge; }

    Engine::Ref<Engine::Image> m_imgBg;
    Engine::Ref<Engine::Transform> m_tfLowerEffect;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textLv;
    Engine::Ref<Engine::Transform> m_tfUpperEffect;
    Engine::Ref<Engine::Transform> m_tfRedPoint;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textTime;

protected:
    // Pattern 1: the badge under the red point follows a node's whole subtree; most entries show the
    // dot alone, without the count.
    void InitBadge(RedNoteNotify node, bool showCount = false);
    void InitBadge(const std::shared_ptr<RedNoteBaseItem>& item, bool showCount = false);
    // Pattern 3: the badge's dot always on; the red point's visibility decides.
    void InitPlainBadge();
    void StopTimer();
    // Frees the three effect slots (the destroy steps of the members that replace the base's).
    void FreeEffects();

    ResDef::FuncType m_fType = ResDef::FuncType::FUNC_TYPE_NONE;
    const ResDef::FuncOpenConfig* m_cfg = nullptr;
    Engine::Ref<Engine::SceneObject> m_goRedPoint;
    UIEffectPtr m_lowerEffect;
    UIEffectPtr m_upperEffect;
    UIEffectPtr m_redPointEffect;
    MainRedDot m_badge;
    int32_t m_time = 0;
    GameTimerHandle m_gameTimer;

private:
    void StartTimer(int32_t time, const std::string& tag);
    void UpdateLeftTime();
    void UpdateLeftTimeShow();
};

// The countdown's text: total hours, minutes and seconds, two digits at least, joined by ":".
std::string MainLevelBtnTimeText(int32_t seconds);

// Entry buttons other features build (the rate-up summon entries): the page makes them from its
// column's template by name, in its order, when their feature has entered a maker.
class MainLevelPageBtnMakers {
public:
    using Maker = std::function<MainLevelPageBtnBase*(UIWindowBase& page, Engine::SceneObject* tmpl, Engine::Transform* parent)>;
    static void Register(std::string_view name, Maker maker);
    static void Clear();
    static MainLevelPageBtnBase* Make(std::string_view name, UIWindowBase& page, Engine::SceneObject* tmpl,
                                      Engine::Transform* parent);
};

}  // namespace KyvGame
