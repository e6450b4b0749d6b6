#pragma once

// A boss's speech bubbles: each trigger of its monster config shows a weighted line next to it on the
// UI layer, fading in with a sound, staying for the talk's battle time, fading out, then the next.

#include <cstdint>
#include <string>
#include <vector>

#include "battle_client/actors/ActorCmpt.h"
#include "core/app/GameTimer.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ResDef {
class BubbleTalkConfig;
class BubbleWeightConfig;
}  // namespace ResDef

namespace KyvGame {

class DialogTips : public ActorCmptOf<DialogTips> {
public:
    static constexpr std::string_view kCmptName = "KyvGame.DialogTips";
    static constexpr const char* m_rootResPath = "UI/DialogTipRoot";
    static constexpr const char* m_dialogResPath = "UI/DialogTip";

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    static Engine::Transform* RootTrans();
    // The index of the drawn row, -1 when the weights sum to nothing.
    int GetWeightIdx(const std::vector<const ResDef::BubbleWeightConfig*>& weights);

    const std::vector<int32_t>& BubbleList() const { return m_bubbleList; }
    int CurrentIndex() const { return m_currentIndex; }
    const ResDef::BubbleTalkConfig* TalkCfg() const { return m_talkCfg; }
    Engine::Text* TextDialog() const { return m_textDialog.get(); }
    Engine::SceneObject* DialogObject() const { return m_dialogObject.get(); }
    bool FadingIn() const { return m_fadeInTweenId != 0; }
    bool FadingOut() const { return m_fadeOutTweenId != 0; }
    // Sets the trigger list (tests and actors without a monster config).
    void SetBubbleList(std::vector<int32_t> list) { m_bubbleList = std::move(list); }
    void SetTalkGroup();

private:
    void InitComponent();
    void GetBubbleGroup();
    void StartBubble(float delayTime);
    void OnStartFadeInTween();
    void OnStartFadeOutTween();
    void ApplyAlpha(float alpha);
    void UpdateDialogPosition();

    std::vector<int32_t> m_bubbleList;
    int m_currentIndex = -1;
    Engine::Ref<Engine::Transform> m_rootTrans;
    Engine::Ref<Engine::SceneObject> m_dialogObject;
    Engine::Ref<Engine::RectTransform> m_dialogRect;
    bool m_visible = false;
    Engine::Ref<Engine::Text> m_textDialog;
    Engine::Ref<Engine::Image> m_bubbleBg;
    float m_startTime = 0;
    const ResDef::BubbleTalkConfig* m_talkCfg = nullptr;
    float m_tweenFadeInTime = 1;
    float m_tweenFadeOutTime = 1;
    // The running fades' tween ids; 0 when none runs.
    uint64_t m_fadeInTweenId = 0;
    uint64_t m_fadeOutTweenId = 0;
    float m_offsetZ = 2;
    float m_offsetX = 1.5f;
    bool m_isRotate = false;
    Engine::Vector3 m_tmpVec;
    GameTimerHandle m_delayTimer;
    Engine::Color m_color;
    // The running weight sums of the last draw.
    std::vector<int> m_tmpList;
};

}  // namespace KyvGame
