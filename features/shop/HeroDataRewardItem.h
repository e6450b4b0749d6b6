#pragma once

// A reward card: a hero card for an item that stands for a hero, else the item's reward icon, with a
// mask, a grey state and the card's own appearing animation, whose event 1 tells the owner once.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/SceneObject.h"
#include "protocol/schema/Result.h"
#include "ui/framework/UIListWidgets.h"

namespace Engine {
class Animator;
class ScrollRect;
}  // namespace Engine

namespace KyvGame {

class AnimEventBehaviour;
class HeroItem;
class RewardItem;

class HeroDataRewardItem : public UIEventItem<HeroDataRewardItem> {
public:
    // The item function that makes an item a hero card.
    static constexpr int32_t kFuncHero = 5;
    static constexpr int32_t kRareQuality = 4;
    static constexpr const char* kCommonAnim = "ui_kapai_huode1_anim";
    static constexpr const char* kRareAnim = "ui_kapai_huode2_anim";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    void InitItem(const net::CSBootyAwardItem& award, bool needShowData, Engine::ScrollRect* scroll);
    void ShowCommNum(bool show);
    void SetGray(bool gray);
    void ShowMask(bool show);
    void EnableDefaultAni(bool enable);
    void SetAnimSpeed(float speed);
    // Called once, at the animation's event 1.
    void SetAnimCallback(std::function<void()> callback) { m_animCallbck1 = std::move(callback); }
    void OnAnimEvent(int32_t eventId);

    bool IsHero() const { return m_isHero; }
    HeroItem* Hero() const { return m_heroItem; }
    RewardItem* Reward() const { return m_rewardItem; }

    Engine::Ref<Engine::SceneObject> m_goHeroRoot, m_itemHero, m_goMaskHero;
    Engine::Ref<Engine::SceneObject> m_goItemRoot, m_itemReward, m_goMaskComm;

private:
    net::CSBootyAwardItem m_awardItem;
    HeroItem* m_heroItem = nullptr;
    RewardItem* m_rewardItem = nullptr;
    bool m_isHero = false;
    bool m_needShowData = false;
    Engine::ScrollRect* m_scrollRect = nullptr;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<AnimEventBehaviour> m_animEvents;
    std::function<void()> m_animCallbck1;
};

}  // namespace KyvGame
