#pragma once

// The reward popup shown after answers that award items, its item widget, the rule window and the
// shared popup frame that feature dialogs embed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/media/Animation.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/Result.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/UIWindow.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/kit/WukText.h"

namespace WukGame {
class UIEffectSortingLayer;
}

namespace KyvGame {

// One reward of the popup: the common reward icon of recycling lists, with the appear animation on its
// own root.
class GetRewardItem : public RewardItemEx {
public:
    void BindMemberProperty() override;
    // Enables the root's animation when there is one.
    void EnableDefaultAni(bool enable);

    // The root's animation (the icon's own default animation is RewardItem::m_animator on "animeNode").
    Engine::Animator* m_animator = nullptr;
};

class GetRewardUI : public UIWindow {
public:
    // One award item expands to at most this many records (one per hero or equipment unit).
    static constexpr int32_t kMaxUnitsPerItem = 100;
    static constexpr uint32_t kAudioGongXiHuoDe = 202;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnSortingOrderChg() override;

    virtual bool NeedAudio() const { return true; }
    // bShowExp is not read: every award item is listed.
    void Init(const net::CSBootyAwardList* awardList, bool bShowExp);
    void InitStarUpHero(const net::CSBootyAwardList* awardList);
    void Init(std::vector<std::unique_ptr<BootyBaseShowData>> dataList);

    const std::vector<std::unique_ptr<BootyBaseShowData>>& List() const { return m_list; }
    const std::vector<GetRewardItem*>& Items() const { return m_rewardItem; }
    int NowAppearIndex() const { return m_nowAppearIndex; }

    // The UI sound of the audio layer.
    static std::function<void(uint32_t audioId)> playUISound;

    bool m_isUpHeroStar = false;
    float m_scaleTime = 0.1f;
    float m_itemAppearTime = 0.05f;

    Engine::Transform* m_tfEffectBg = nullptr;
    Engine::Transform* m_rectBg = nullptr;
    Engine::Transform* m_tfEffectNode = nullptr;
    Engine::Transform* m_tfEffectKuang = nullptr;
    Engine::Transform* m_tfEffectTitle = nullptr;
    Engine::Transform* m_tfScrollView = nullptr;
    Engine::Transform* m_tfRewardNode = nullptr;
    Engine::SceneObject* m_itemReward = nullptr;

private:
    void AfterCD();
    void RefreshItem();
    void StopTimers();

    GameTimerHandle m_gameTimer;
    GameTimerHandle m_gameItemAppearTimer;
    std::vector<GetRewardItem*> m_rewardItem;
    WukGame::UIEffectSortingLayer* m_goEffectBgSortingLayer = nullptr;
    WukGame::UIEffectSortingLayer* m_goEffectFrontSortingLayer = nullptr;
    WukGame::UIEffectSortingLayer* m_goEffectTitleSortingLayer = nullptr;
    WukGame::UIEffectSortingLayer* m_goEffectKuangSortingLayer = nullptr;
    std::vector<std::unique_ptr<BootyBaseShowData>> m_list;
    int m_nowAppearIndex = 0;
};

class CommonRuleUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void InitContent(const std::string& title, const std::string& content);

    Engine::Text* m_textTitle = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Transform* m_tfContentScrollView = nullptr;
    Engine::Text* m_textContent = nullptr;
};

enum class CommonPopWindowType { Small = 0, Middle = 1, Big = 2 };

class CommonPopUpWindowBG : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(int32_t titleTextId, std::function<void()> closeAction, CommonPopWindowType windowType,
              bool playAudio);
    void Init(const std::string& title, std::function<void()> closeAction, CommonPopWindowType windowType,
              bool playAudio);
    void UpdatePopWindowType(CommonPopWindowType windowType);
    void SetTitle(int32_t textId);
    void SetTitle(const std::string& title);
    void BindRuleClickAction(std::function<void()> ruleClickEvent);
    void BindCloseAction(std::function<void()> closeAction);

    WukGame::WukImage* m_dimgBg = nullptr;
    Engine::RectTransform* m_rectTitle = nullptr;
    Engine::Text* m_textTitle = nullptr;
    Engine::Button* m_btnRule = nullptr;
    Engine::Button* m_btnClose = nullptr;
    bool m_playAudio = true;
    // The title's and the close button's anchored positions of the frame size shown.
    Engine::Vector3 m_titlePos{0, 0, 0};
    Engine::Vector3 m_closeBtnPos{0, 0, 0};
    Engine::RectTransform* m_btnCloseRT = nullptr;
};

}  // namespace KyvGame
