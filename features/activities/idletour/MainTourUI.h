#pragma once

// The idle tour window: the booty piled up since the tour's start, the hourly yields, the elapsed
// time up to the cap, the quick tour with its daily count and the advert road to one.

#include <cstdint>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class RectTransform;
}

namespace KyvGame {

class RedNoteIcon;
class RewardItem;
class UIActorWidget;

class MainTourUI : public UIWindow {
public:
    static constexpr int32_t kTextMaxTime = 21042576;
    static constexpr int32_t kTextElapsed = 21041029;
    static constexpr int32_t kTextQuickCount = 21042789;
    static constexpr int32_t kTextNoQuick = 21042767;
    static constexpr int32_t kTextNoStamina = 21041025;
    static constexpr int32_t kTextNothingToDraw = 21041026;
    static constexpr int32_t kTextNoAdvert = 21042694;
    static constexpr int32_t kAdQuickTour = 3;
    static constexpr int32_t kPrivilegeHangTime = 3;
    static constexpr int32_t kPrivilegeQuickCount = 9;
    static constexpr int32_t kPrivilegeStmaBuy = 6;
    static constexpr uint32_t kModelId = 1000001;
    // Played when the walk's timer starts, and on every later refresh.
    static constexpr int32_t kSoundWalkStart = 250;
    static constexpr int32_t kSoundRefresh = 251;
    static constexpr float kBgPassSeconds = 10.0f;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    // The background moves one pass after another while walking.
    void OnUpdate() override;

    void RefreshTourInfo();
    void RefreshQuickTourCnt();
    void RefreshAD();
    void OnClickTour();
    void OnClickReceive();
    void OnClickAd();

    // The count shown beside the quick-tour label and whether a quick tour is possible.
    struct QuickCount {
        int32_t shown = 0;
        int32_t max = 0;
        bool canQuickTour = false;
    };
    static QuickCount CountQuickTours(int32_t dailyMax, int32_t used, int32_t extra);

    int32_t Elapsed() const { return m_time; }
    int32_t TimeMax() const { return m_timeMax; }
    bool Walking() const { return m_time < m_timeMax; }
    bool HasTimer() const { return !GameTimer::IsNull(m_tourTimer); }
    const std::vector<RewardItem*>& Rewards() const { return m_rewards; }
    RedNoteIcon* ReceiveRedNote() const { return m_receiveRedNote; }
    UIActorWidget* Model() const { return m_modelWidget; }
    // The animation last asked of the model ("walk", "idle"; empty before one).
    const std::string& ModelAnim() const { return m_modelAnim; }
    // The last interface sound played (0 before one).
    int32_t SoundId() const { return m_soundId; }
    bool BackgroundMoving() const { return m_bgPassRunning; }

    Engine::Ref<Engine::Image> m_imgBg1, m_imgBg2, m_imgIconOne, m_imgIconTwo, m_imgIconThree, m_imgCostIcon;
    Engine::Ref<Engine::Transform> m_tfModelNode, m_rectItemRoot, m_rectBtn, m_tfTourRedNode, m_tfReceiveRedNode;
    Engine::Ref<Engine::Button> m_btnClose, m_btnAd, m_btnTour, m_btnReceive, m_btnInfo, m_btnCloseTip;
    Engine::Ref<Engine::Text> m_textGuajiMaxTime, m_textTime, m_textOne, m_textTwo, m_textThree, m_textAdTime, m_textTour, m_textConsume;
    Engine::Ref<Engine::SceneObject> m_goOne, m_goTwo, m_goThree, m_scrollReward, m_itemReward, m_goNoReward, m_goTip;

private:
    void ShowElapsed();
    void Tick();
    void SetModelAnim();
    void MoveBackground(float t);
    void StopBgPass();
    void PlaySound(int32_t soundId);
    void StopSound();

    RedNoteIcon* m_receiveRedNote = nullptr;
    int32_t m_quickTourTiLi = 5;
    int32_t m_timeMax = 0;
    int32_t m_time = 0;
    bool m_isCanQuickTour = false;
    GameTimerHandle m_tourTimer;
    std::vector<RewardItem*> m_rewards;
    UIActorWidget* m_modelWidget = nullptr;
    std::string m_modelAnim;
    Engine::RectTransform* m_bg1 = nullptr;
    Engine::RectTransform* m_bg2 = nullptr;
    Engine::Vector2 m_bg2Start{0, 0};
    uint64_t m_bgTween = 0;
    bool m_bgPassRunning = false;
    int32_t m_soundId = 0;
    uint32_t m_soundHandle = 0;
};

}  // namespace KyvGame
