#pragma once

// The popup of a new player level: the old and new level and the rewards that came with it, with the
// level-up sound. Its destruction tells the main screen's unlock queue to go on.

#include <cstdint>
#include <vector>

#include "ui/framework/UIWindow.h"

namespace Engine {
class Text;
}

namespace WukGame {
class WukImage;
}

namespace KyvGame {

class RewardItemEx;

class LevelUpUI : public UIWindow {
public:
    static constexpr uint32_t kLevelUpSound = 284;

    // Opens the window (pop tween) and fills it with the two levels.
    static void Open(uint32_t oldLv, uint32_t newLv);

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    void InitUI(uint32_t oldLv, uint32_t newLv);
    void ClearAllEffect();
    const std::vector<RewardItemEx*>& Items() const { return m_items; }

    Engine::Transform* m_tfEffectParent1 = nullptr;
    Engine::Transform* m_tfEffectParent4 = nullptr;
    WukGame::WukImage* m_dimgTiltle = nullptr;
    Engine::Text* m_textLvlPre = nullptr;
    Engine::Text* m_textLvlNew = nullptr;
    Engine::Transform* m_tfUnlock = nullptr;
    Engine::Transform* m_tfReward = nullptr;
    Engine::SceneObject* m_itemReward = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::Transform* m_tfEffectParent2 = nullptr;
    Engine::Transform* m_tfEffectParent3 = nullptr;

private:
    std::vector<RewardItemEx*> m_items;
    UIEffectPtr m_effect_1, m_effect_2, m_effect_3, m_effect_4;
};

}  // namespace KyvGame
