/*
 * Two windows and one row widget present state owned by WelfareDataMgr. Both windows fill
 * themselves in OnCreate and repeat that refresh on data events, so they hold little beyond bound
 * nodes, icon lists and short-lived flags. NoviceOnlineAwardUI owns a row per configured task and
 * passes each its config entry; the row looks up the matching progress itself.
 */
#pragma once

// The store review window (a review prompt through the platform, the server told four seconds later,
// then the one-time reward) and the novice online-reward window (the chain of online-time rewards
// with a countdown to the next unlock).

#include <cstdint>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSNoviceOnlineRewardActCfgEntry;
}

namespace KyvGame {

class RewardItem;

class StoreReviewsActPage : public UIWindow {
public:
    static constexpr int32_t kTextReviewed = 20390003;
    static constexpr int32_t kTextGoReview = 20950001;
    static constexpr int32_t kTextTaken = 20370015;
    static constexpr float kCommentedDelay = 4.0f;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    // Fills the page from data already received, since events only report later changes.
    void OnCreate() override { RefreshPage(); }
    void RefreshPage();
    void OnClickGoToReviewBtn();
    void OnClickCloseBtn() { Close(); }
    bool IsPingLunIng() const { return m_isPingLunIng; }

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfRdNode;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<Engine::Button> m_btnGoToReview, m_btnClose;
    Engine::Ref<Engine::Text> m_textReview;

private:
    std::vector<RewardItem*> m_rewardItemList;
    // True from a prompt request until the next refresh, which sets it to the server's reviewed
    // flag.
    bool m_isPingLunIng = false;
};

// One task's row: its first award as an icon, plus a mark while it can be claimed.
class NoviceOnlineAwardItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void InitItem(const net::CSNoviceOnlineRewardActCfgEntry& entry);
    void OnClickReward();
    bool CanGet() const { return m_canGet; }
    bool HadGet() const { return m_hadGet; }
    RewardItem* Icon() const { return m_rewardItem; }

    Engine::Ref<Engine::SceneObject> m_tfReward, m_goCanGet;

private:
    RewardItem* m_rewardItem = nullptr;
    // Borrowed from the data centre's config list. A new config push frees the old entries, and
    // the event it raises makes RefreshAll bind the rows again.
    const net::CSNoviceOnlineRewardActCfgEntry* m_entry = nullptr;
    bool m_canGet = false;
    bool m_hadGet = false;
};

class NoviceOnlineAwardUI : public UIWindow {
public:
    static constexpr int32_t kTextNextTime = 20810001;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override { RefreshAll(); }
    void OnDestroy() override;
    void RefreshAll();
    void UpdateTime();
    const std::vector<NoviceOnlineAwardItem*>& Items() const { return m_itemList; }
    float RecoverTime() const { return m_recoverTime; }
    bool TimerRunning() const { return !GameTimer::IsNull(m_gameTimer); }

    Engine::Ref<Engine::Transform> m_rectShopItemRoot;
    Engine::Ref<Engine::SceneObject> m_itemAwardTemp, m_goTime;
    Engine::Ref<Engine::Text> m_textNextTime;

private:
    void SetTimeText();
    void ShowTime();

    std::vector<NoviceOnlineAwardItem*> m_itemList;
    // Null whenever no countdown runs; SetTimeText relies on this to decide whether to create a
    // timer.
    GameTimerHandle m_gameTimer;
    bool m_inited = false;
    // Seconds left to the next unlock; set from the server's figures, then lowered by one per
    // tick.
    float m_recoverTime = 0;
};

}  // namespace KyvGame
