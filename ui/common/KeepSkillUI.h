#pragma once

// After a battle the server may let the player keep one of its gameplay skills: this popup rolls a
// strip of skill icons past a centre mark when the player presses start, ending on the kept skill,
// whose description shows. Its destruction tells the main screen's unlock queue to go on.

#include <cstdint>
#include <vector>

#include "ui/framework/UIWindow.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace KyvGame {

class GamePlaySkillItem;

class KeepSkillUI : public UIWindow {
public:
    static constexpr int32_t kRangeParam = 154;
    static constexpr int32_t kSpeedParam = 155;
    static constexpr float m_maxScale = 1.15f;
    static constexpr float m_minScale = 0.9f;
    static constexpr int32_t m_selectIndex = 32;

    static void Open();

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    bool IsFixedUI() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnClickStartBtn();
    void OnClickCloseBtn() { Close(); }

    const std::vector<GamePlaySkillItem*>& Strip() const { return m_curskillList; }
    bool Rolling() const { return m_startRoll; }
    float ScaleRange() const { return m_scaleRange; }

    Engine::Animator* m_rectContainerAnim = nullptr;
    Engine::SceneObject* m_imgClose = nullptr;
    Engine::RectTransform* m_rectContainer = nullptr;
    Engine::Button* m_btnStart = nullptr;
    Engine::Text* m_textItem = nullptr;
    Engine::Transform* m_tfskillContent = nullptr;
    Engine::Transform* m_tfcurskillItem = nullptr;
    Engine::Text* m_textCloseTips = nullptr;
    Engine::Text* m_textSkillTips = nullptr;

private:
    float CentreX() const;

    std::vector<GamePlaySkillItem*> m_curskillList;
    bool m_startRoll = false;
    int32_t m_starIndex = 4;
    float m_scaleRange = 0.8f;
    float m_scaleSpeed = 15;
};

}  // namespace KyvGame
