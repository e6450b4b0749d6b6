#pragma once

// The tip bubble over a tapped hero of the battle team (its skill, or its awakening skill) or over a
// technique picked during the battle, placed above or below the tapped item.

#include <cstdint>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace BattleCore {
class HeroEntity;
}

namespace KyvGame {

class BattleHeroTipsUi : public UIWindow {
public:
    static constexpr int32_t kTextHeroProfession = 21042627;
    static constexpr int32_t kTextTechniqueProfession = 21042626;
    static constexpr int32_t kTextQualityThree = 21042958;
    static constexpr const char* kAwakeBg = "com_tips_daojudikuang6";
    static constexpr const char* kTechniqueBg = "com_tips_daojudikuang5";
    static constexpr float kGap = 15;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
    void ScriptGenerator() override;

    void Init(float posX, float posY, float posZ, float deltaY, const BattleCore::HeroEntity* heroEntity);
    // The same for the battle hero's id, star and level.
    void Init(float posX, float posY, float posZ, float deltaY, uint32_t heroId, uint32_t heroStar, uint32_t heroLv);
    void InitEquip(float posX, float posY, float posZ, float deltaY, uint32_t bindId);
    // The technique's description: a quality 3 technique gets its caption line and, with a
    // predecessor, the predecessor's description and an empty line before.
    static std::string TechniqueDesc(uint32_t bindId);
    // The vertical move off the tapped item: down from the upper half, up from the lower.
    static float PlacementOffset(float anchoredY, float deltaY, float height);

    Engine::Transform* m_tfRoot = nullptr;
    Engine::Image* m_imgBg = nullptr;
    Engine::SceneObject* m_goSkill = nullptr;
    Engine::Image* m_imgSkillIcon = nullptr;
    Engine::Text* m_textSkillName = nullptr;
    Engine::Text* m_textHeroName = nullptr;
    Engine::SceneObject* m_goSkillDesc = nullptr;
    Engine::Text* m_textSkillDesc = nullptr;
    Engine::SceneObject* m_goEquip = nullptr;
    Engine::Image* m_imgEquipQuality = nullptr;
    Engine::Image* m_imgEquipIcon = nullptr;
    Engine::Text* m_textEquipName = nullptr;
    Engine::SceneObject* m_goEquipDesc = nullptr;
    Engine::Text* m_textEquipDesc = nullptr;
    Engine::SceneObject* m_goAllProfession = nullptr;
    Engine::Image* m_imgProfession = nullptr;
    Engine::Text* m_textProfession = nullptr;

private:
    void ShowHeroSide();
    void Place(float posX, float posY, float posZ, float deltaY);
};

}  // namespace KyvGame
