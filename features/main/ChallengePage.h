/*
 * Declares the challenge page and the card widget it fills, with the state a card keeps between
 * refreshes. The page holds the list of cards and passes each its entry through SetCfg. The card
 * then works from its own copies of the entry and time record: the timer, the click handlers and
 * the accessors all read state that SetCfg or a later tick has set.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/main/MainUiUtil.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/UIWindow.h"

#include "protocol/schema/ChallengeTower.h"

namespace ResDef {
class ChallengeStyleCfg;
}

namespace KyvGame {

// A challenge mode's card: art, rewards, daily window, attempts, red point and countdown.
class ChallengrItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextOpenTime = 21041347;
    static constexpr int32_t kTextFrequency = 21041348;
    static constexpr int32_t kTextResetTips = 21042536;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    void SetCfg(const net::CSChallengeActivityEntry* entry);
    void SetRedNodeActive(bool active);
    void BindRedNoteItem(RedNoteNotify node);
    void ChangeTextColor(int32_t chapterType);
    void SetTimeText();
    // isAutoClose decides whether a countdown found at zero or below also calls StopTimer; the
    // calls from the card itself pass true.
    void UpdateTime(bool isAutoClose);
    void StartTimer();
    void StopTimer();
    void OnUpdateTime() { UpdateTime(true); }
    void OnClickClickBtn();
    void OnClickTipsBtn();

    bool IsOpen() const { return m_isOpen; }
    bool TimerRunning() const { return !GameTimer::IsNull(m_gameTimer); }
    float RecoverTime() const { return m_recoverTime; }
    // Null until SetCfg gets an entry, and again after a null one. A refresh overwrites the same
    // object, and the award counts in it are zeroed.
    const net::CSChallengeActivityEntry* Cfg() const { return m_cfg.get(); }
    const std::vector<RewardItem*>& Rewards() const { return m_itemList; }
    const MainRedDot& RedNote() const { return m_redNote; }

    Engine::Ref<Engine::Button> m_btnClick;
    Engine::Ref<Engine::Image> m_imgChallengeBg;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::Image> m_imgTitle;
    Engine::Ref<Engine::Button> m_btnTips;
    Engine::Ref<Engine::Image> m_imgTips;
    Engine::Ref<Engine::Text> m_textAllDayTime;
    Engine::Ref<Engine::Transform> m_tfTipsTextNode;
    Engine::Ref<Engine::Text> m_textNoOpenTips;
    Engine::Ref<Engine::Transform> m_tfOpenTimerNode;
    Engine::Ref<Engine::Text> m_textOpenTimeTitle;
    Engine::Ref<Engine::Text> m_textOpenTime;
    Engine::Ref<Engine::Transform> m_tfFrequencyNode;
    Engine::Ref<Engine::Text> m_textFrequencyTitle;
    Engine::Ref<Engine::Text> m_textFrequency;
    Engine::Ref<Engine::Transform> m_tfResTipsTextNode;
    Engine::Ref<Engine::Text> m_textResetTips;
    Engine::Ref<Engine::Transform> m_tfRewardContent;
    Engine::Ref<Engine::Image> m_imgNoOpen;
    Engine::Ref<Engine::Transform> m_tfRedNode;

private:
    std::string DailyWindowText() const;
    void RebuildLayout(Engine::Transform* node);

    // Seconds left when last worked out; zero or negative once the end time has passed.
    float m_recoverTime = 0;
    // A null handle means that no timer runs. StartTimer and TimerRunning rely on this, so code
    // that destroys the timer must clear the handle too.
    GameTimerHandle m_gameTimer;
    // Copies: the challenge data may replace its records at any push.
    std::unique_ptr<net::CSNotifyChallengeActTimeEntry> m_TimeData;
    std::unique_ptr<net::CSChallengeActivityEntry> m_cfg;
    const ResDef::ChallengeStyleCfg* m_styleCfg = nullptr;
    MainRedDot m_redNote;
    std::vector<RewardItem*> m_itemList;
    bool m_isOpen = false;
};

// The challenge hub: one card per challenge mode the server announces, ordered by its sorting id.
class ChallengePage : public UIWindow {
public:
    static constexpr uint32_t kSoundPlayMod = 254;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void RefreshChallenge();
    void CenterOn(int) {}
    const std::vector<ChallengrItem*>& Items() const { return m_itemList; }

    Engine::Ref<Engine::Transform> m_tfRoot;
    Engine::Ref<Engine::ScrollRect> m_scrollItem;
    Engine::Ref<Engine::RectTransform> m_rectGroupRoot;
    Engine::Ref<Engine::SceneObject> m_goNoOpen;
    Engine::Ref<Engine::SceneObject> m_itemChallengr;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    // Cards are reused across refreshes, so the same slot can show a different mode once the
    // entries change or sort differently.
    std::vector<ChallengrItem*> m_itemList;
    // Parent of the card row, looked up in OnCreate before the first refresh. Its width is the
    // visible width that decides the row's pivot.
    Engine::Ref<Engine::RectTransform> m_groupParentRT;
};

}  // namespace KyvGame
