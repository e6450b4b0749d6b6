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
#include "ui/framework/UIWindow.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/kit/WukText.h"

namespace WukGame {
class UIEffectSortingLayer;
}

namespace KyvGame {

class RewardItem;

// One reward of the popup: the common reward icon (frame, count, effects) under the popup's entry, its
// name in the hero-box colour of its quality with the quality's outline.
class GetRewardItem : public UIWindowWidget {
public:
    struct InitArgs {
        bool bindClickEvent = true;
        bool showQualityBoxEffect = true;
        bool showEquipBoxEffect = true;
        bool isUpHeroStar = false;
        bool isShowEquipData = true;
        bool isSeven = false;
        bool isFirstRefresh = false;
        bool showBadgeRefreshEffect = false;
        int skillCount = 0;
    };

    void BindMemberProperty() override;
    void InitItem(const BootyBaseShowData& data, const InitArgs& args);
    void EnableDefaultAni(bool enable);

    const BootyBaseShowData& Data() const { return m_data; }
    // The icon under this entry; null until the first fill.
    RewardItem* Icon() const { return m_icon; }

    Engine::Animator* m_animator = nullptr;
    // The name as shown: coloured by quality, with the quality's outline.
    std::string m_nameText;
    Engine::Color m_nameOutline;

private:
    BootyBaseShowData m_data;
    RewardItem* m_icon = nullptr;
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

    // The name colouring (the common configuration's, by default) and the UI sound of the audio layer.
    static std::function<std::string(int32_t quality, const std::string& name)> colorName;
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
    Engine::RectTransform* m_btnCloseRT = nullptr;
};

}  // namespace KyvGame
