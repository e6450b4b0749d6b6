#pragma once

// The treasure tip (skill, descriptions, battle / out-of-battle / manual buttons) and the treasure
// skill tip, in its detail face (star descriptions) or its skill-card face.

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class ScrollRect;
}  // namespace Engine

namespace ResDef {
class FaBaoNewBaseConfig;
class FaBaoNewUpStarConfig;
}  // namespace ResDef

namespace KyvGame {

class BattleSelectSkillUIItem;
class FaBaoHeadItem;
class GongFaItem;
class RedNoteIcon;
class StarItemGroup;

class FaBaoTipsUI : public UIWindow {
public:
    static constexpr uint32_t kSoundBattle = 526, kSoundUnBattle = 527;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }

    void Init(const ResDef::FaBaoNewBaseConfig* cfg);
    void SetBtnState(bool isOpen);
    void OnClickBattleBtn();
    void OnClickUnBattleBtn();
    void OnClickBuildBtn();
    const ResDef::FaBaoNewUpStarConfig* UpStarCfg() const { return m_upStarCfg; }

    Engine::Ref<Engine::Image> m_imgQuality;
    Engine::Ref<Engine::Transform> m_tfFaBaoItem, m_tfFaBaoText, m_tfRedBattle;
    Engine::Ref<Engine::Text> m_textFaBaoName, m_textType, m_textScore, m_textFaBaoSkill;
    Engine::Ref<Engine::SceneObject> m_goBtns;
    Engine::Ref<Engine::Button> m_btnBuild, m_btnBattle, m_btnUnBattle;

private:
    uint32_t SkillProfession() const;

    const ResDef::FaBaoNewBaseConfig* m_cfg = nullptr;
    const ResDef::FaBaoNewUpStarConfig* m_upStarCfg = nullptr;
    GongFaItem* m_gongFaItem = nullptr;
    RedNoteIcon* m_redNoteIcon = nullptr;
};

enum class FaBaoSkillTipeShowType : int32_t { Skill = 1, Detail = 2 };

class FaBaoSkillTipsUIItem : public UIEventItem<FaBaoSkillTipsUIItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const ResDef::FaBaoNewUpStarConfig* upStarCfg);
    // Whether the line's star is reached (the description is in force).
    bool InForce() const { return m_inForce; }
    StarItemGroup* Stars() const { return m_starItemGroup; }

    Engine::Ref<Engine::SceneObject> m_goSkillDamgeType, m_goStar;
    Engine::Ref<Engine::Image> m_imgSkillDamgeType;
    Engine::Ref<Engine::Text> m_textSkillDamgeType, m_textSkillDesc;
    Engine::Ref<Engine::Transform> m_tfStarNode, m_tfText;

private:
    StarItemGroup* m_starItemGroup = nullptr;
    bool m_inForce = false;
};

class FaBaoSkillTipsUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    void Init(const ResDef::FaBaoNewBaseConfig* cfg, FaBaoSkillTipeShowType showType);
    void Init(uint32_t gongfaID);
    const std::vector<FaBaoSkillTipsUIItem*>& Lines() const { return m_skillDescItems; }
    // The scroll position the detail face set last.
    float ScrollPosition() const { return m_scrollPos; }
    // (n - p) / n for n lines with the current star on line k (p = k + 1, or 0 for none or the first).
    static float ScrollPositionOf(size_t lines, int currentIndex);

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_tfHighLevelContent, m_tfSkill, m_tfSkillDescNode, m_tfBaseLevelContent;
    Engine::Ref<Engine::Image> m_imgSkillBg, m_imgAttricon;
    Engine::Ref<Engine::SceneObject> m_goHeroskill, m_itemSkillDesc;
    Engine::Ref<Engine::Text> m_textSkilName, m_textSkilTypeDes;
    Engine::Ref<Engine::ScrollRect> m_scrollSkillContent;
    // The detail background, whose tweens end with the window.
    Engine::Ref<Engine::RectTransform> m_tfImgBg;

private:
    void InitHighLevelContent(const ResDef::FaBaoNewBaseConfig* cfg);
    void InitBaseLevelContent(uint32_t faBaoID);
    void ShowSkillCard(uint32_t gongfaID);

    FaBaoHeadItem* m_skillItem = nullptr;
    std::vector<FaBaoSkillTipsUIItem*> m_skillDescItems;
    BattleSelectSkillUIItem* m_gongfaItem = nullptr;
    // Kept for the window's callers; the window itself never sets it.
    const ResDef::FaBaoNewUpStarConfig* upStarCfg = nullptr;
    float m_scrollPos = 1.0f;
};

namespace FaBaoUi {
// The other player's entry while another player's hero page is open, else the player's own.
bool OtherPlayerView();
}  // namespace FaBaoUi

}  // namespace KyvGame
