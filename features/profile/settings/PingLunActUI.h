#pragma once

// The store-review activity window: the review reward, the store's review prompt and the claim a few
// seconds later, on the global routine runner so that it outlives the window.

#include <vector>

#include "core/events/EventOwner.h"
#include "engine/Routine.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class RewardItemEx;

class PingLunActUI : public UIWindow {
public:
    static constexpr float kClaimDelayTw = 1.0f;
    static constexpr float kClaimDelay = 5.0f;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    // Lays the reward list, the button and the text out for this platform, then refreshes.
    void Init();
    void Refresh();
    void SetAward();
    void OnClickCloseBtn() { Close(); }
    void OnClickToPingLunBtn();
    // Seconds before the claim: shorter in the TW area.
    static float ClaimDelay();
    static Engine::Routine StartGetAward();

    Engine::SceneObject* m_goScrollView = nullptr;
    Engine::Transform* m_tfRewardRoot = nullptr;
    Engine::SceneObject* m_itemReward = nullptr;
    Engine::Button* m_btnToPingLun = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Transform* m_tfText = nullptr;
    std::vector<RewardItemEx*> m_awardItem;
};

// Opens the store-review, account-binding and social-page windows when they are asked for.
class SpringGameActUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
};

}  // namespace KyvGame
