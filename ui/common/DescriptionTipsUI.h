#pragma once

// The windows that explain a skill when the player taps its icon:
//   DescriptionTipsUI: the general tips (icon, name, type, buff block, the unlock condition, and the
//     stars still to reach for an awakening skill); also a world-boss skill and the bare tips of a
//     gameplay skill in battle.
//   DescriptionArousalTipsUI: one row per star-up step of an awakening skill.
//   DescriptionGeniusTipsUI: one row per star-up step of a talent.
//   DescriptionSpGeniusTipsUI: one row per stage of the hero's special skill.
// GamePlaySkillItem is the icon of a gameplay skill picked in battle.
//
// The hero screens pass the hero as a SkillTipHero (the roster's entry belongs to the hero feature):
//
//   DescriptionTips::OpenBySkillType(hero, skillCfg);

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/schema/GameEnums.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/WorldBoss.h"
#include "engine/Math.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Image;
class Text;
class LayoutElement;
}  // namespace Engine

namespace KyvGame {

class StarItemGroup;

// What the tips read of one owned hero.
struct SkillTipHero {
    uint32_t HeroID = 0;
    uint32_t HeroLv = 0;
    uint32_t Star = 0;
    uint32_t HeroSpSkillLv = 0;
    int32_t Grading = 0;
};

// What the tips need of the hero and world-boss features.
struct DescriptionTipsHooks {
    // The special skill icon of a stage (made under root on first use, then filled).
    static inline std::function<void(UIWindowBase& row, Engine::Transform* root, const SkillTipHero& hero, uint32_t stage)>
        showSpSkillIcon;
    // The world boss window is open; its skills are all deselected when the tips close.
    static inline std::function<void()> deselectWorldBossSkills;
    static void Reset() {
        showSpSkillIcon = nullptr;
        deselectWorldBossSkills = nullptr;
    }
};

class DescSkillUnlockLvItem : public UIEventItem<DescSkillUnlockLvItem> {
public:
    static constexpr int32_t kHeadText = 21042804;
    void ScriptGenerator() override;
    void Init(const SkillTipHero& entry, const ResDef::SkillLvUpConfig* curCfg);
    void Init(const ResDef::WorldBossSkill& skill);

    Engine::SceneObject* m_goSkillDamgeType = nullptr;
    Engine::Image* m_imgSkillDamgeType = nullptr;
    Engine::Text* m_textSkillDamgeType = nullptr;
    Engine::Transform* m_tfText = nullptr;
    Engine::Text* m_textSkillDesc = nullptr;
};

class DescriptionTipsUI : public UIWindow {
public:
    static constexpr size_t DEFAULT_DESC_LENGTH = 15;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    void RefreshDesc(const SkillTipHero& entry, Engine::Vector3 itemPos, const ResDef::SkillLvUpConfig* skillCfg);
    void RefreshArousal(const SkillTipHero& entry, const ResDef::SkillLvUpConfig* skillCfg);
    void RefreshWorldBossDesc(const ResDef::WorldBossSkill& skill);
    void SetDescManually(const std::string& desc);
    void SetSkillNameManually(const std::string& skillName);
    void SetDescTipsYPos(float y);

    const std::vector<DescSkillUnlockLvItem*>& Rows() const { return m_skillDescItems; }
    StarItemGroup* Stars() const { return m_starItemGroup; }

    Engine::Image* m_imgBigBg = nullptr;
    Engine::Button* m_btnClose = nullptr;
    Engine::RectTransform* m_rectDesc = nullptr;
    Engine::RectTransform* m_rectImgBg = nullptr;
    Engine::Image* m_imgSkillBg = nullptr;
    Engine::SceneObject* m_goHeroskill = nullptr;
    Engine::Image* m_imgMask = nullptr;
    Engine::Image* m_imgIcon = nullptr;
    Engine::SceneObject* m_goUnlock = nullptr;
    Engine::Image* m_imgBg = nullptr;
    Engine::Text* m_textSkilName = nullptr;
    Engine::Text* m_textSkilTypeDes = nullptr;
    Engine::SceneObject* m_goArousal = nullptr;
    Engine::SceneObject* m_goStar = nullptr;
    Engine::Transform* m_tfStarNode = nullptr;
    Engine::Transform* m_tfSkillDescNode = nullptr;
    Engine::SceneObject* m_itemSkillDesc = nullptr;
    Engine::SceneObject* m_goBuffTitle = nullptr;
    Engine::SceneObject* m_goSkillDamgeType = nullptr;
    Engine::Image* m_imgBuffIcon = nullptr;
    Engine::Text* m_textBuffName = nullptr;
    Engine::Text* m_textBuffDes = nullptr;
    Engine::LayoutElement* m_lyelTxtBuffDesc = nullptr;

private:
    StarItemGroup* m_starItemGroup = nullptr;
    std::vector<DescSkillUnlockLvItem*> m_skillDescItems;
};

class DescriptionArousalSkillItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RefreshSkill(const SkillTipHero& entry, const ResDef::HeroStarGrowUpConfig* step);

    Engine::Transform* m_tfSkillDamgeType = nullptr;
    Engine::Text* m_textSkillName = nullptr;
    Engine::SceneObject* m_goStar = nullptr;
    Engine::Transform* m_tfStarNode = nullptr;
    Engine::Transform* m_tfText = nullptr;
    Engine::Text* m_textSkillDesc = nullptr;
    StarItemGroup* m_starItemGroup = nullptr;
};

class DescriptionArousalTipsUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    void RefreshDesc(const SkillTipHero& entry, const ResDef::SkillLvUpConfig* skillCfg);
    const std::vector<DescriptionArousalSkillItem*>& Rows() const { return m_skillList; }

    Engine::Button* m_btnClose = nullptr;
    Engine::RectTransform* m_rectDesc = nullptr;
    Engine::RectTransform* m_rectImgBg = nullptr;
    Engine::Image* m_imgSkillBg = nullptr;
    Engine::Image* m_imgMask = nullptr;
    Engine::Image* m_imgIcon = nullptr;
    Engine::Image* m_imgBg = nullptr;
    Engine::Text* m_textSkilName = nullptr;
    Engine::Transform* m_tfSkillDescNode = nullptr;
    Engine::SceneObject* m_itemSkillDesc = nullptr;

private:
    std::vector<DescriptionArousalSkillItem*> m_skillList;
};

class DescGeniusSkillUnlockLvItem : public UIEventItem<DescGeniusSkillUnlockLvItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const SkillTipHero& entry, const ResDef::HeroStarGrowUpConfig* step);

    Engine::SceneObject* m_goSkillDamgeType = nullptr;
    Engine::Image* m_imgSkillDamgeType = nullptr;
    Engine::Text* m_textSkillDamgeType = nullptr;
    Engine::SceneObject* m_goStar = nullptr;
    Engine::Transform* m_tfStarNode = nullptr;
    Engine::Transform* m_tfText = nullptr;
    Engine::Text* m_textSkillDesc = nullptr;
    StarItemGroup* m_starItemGroup = nullptr;
};

// The card the talent tips share: the skill's face over its grading background, and the rows under it.
class DescSkillCardTipsUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    Engine::Button* m_btnClose = nullptr;
    Engine::Transform* m_tfContent = nullptr;
    Engine::Image* m_imgSkillBg = nullptr;
    Engine::Text* m_textSkilName = nullptr;
    Engine::Text* m_textSkilTypeDes = nullptr;
    Engine::Image* m_imgMask = nullptr;
    Engine::Image* m_imgIcon = nullptr;
    Engine::Image* m_imgBg = nullptr;
    Engine::SceneObject* m_goSkillContentHeightAuto = nullptr;
    Engine::Transform* m_tfSkillDescNodeHeightAuto = nullptr;

protected:
    static constexpr const char* kCard = "m_tfContent/m_imgSkillBg/";
    // The skill's name and the hero's grading background.
    void ShowHead(const SkillTipHero& entry, const ResDef::SkillLvUpConfig& skillCfg);
    // The skill's frame and icon, then the card laid out again around its rows.
    void ShowLook(const ResDef::SkillLvUpConfig& skillCfg);
    void PopCard();
};

class DescriptionGeniusTipsUI : public DescSkillCardTipsUI {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    void RefreshDesc(const SkillTipHero& entry, Engine::Vector3 itemPos, const ResDef::SkillLvUpConfig* skillCfg,
                     int32_t showStage);
    const std::vector<DescGeniusSkillUnlockLvItem*>& Rows() const { return m_skillDescItems; }

    Engine::SceneObject* m_goSkillContent = nullptr;
    Engine::Transform* m_tfSkillDescNode = nullptr;
    Engine::SceneObject* m_itemSkillDesc = nullptr;

private:
    std::vector<DescGeniusSkillUnlockLvItem*> m_skillDescItems;
};

class DescSpGeniusSkillUnlockLvItem : public UIEventItem<DescSpGeniusSkillUnlockLvItem> {
public:
    void ScriptGenerator() override;
    void RefreshData(const SkillTipHero& entry, const ResDef::SPHeroConfig* config, bool isShowLine);

    Engine::Transform* m_tfSkillIcon = nullptr;
    Engine::Text* m_textDesc = nullptr;
    Engine::SceneObject* m_goLine = nullptr;
};

class DescriptionSpGeniusTipsUI : public DescSkillCardTipsUI {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    // Stage 0 lists every stage after the first.
    void RefreshDesc(const SkillTipHero& entry, Engine::Vector3 itemPos, const ResDef::SkillLvUpConfig* skillCfg,
                     uint32_t stage);
    const std::vector<DescSpGeniusSkillUnlockLvItem*>& Rows() const { return m_skillDescItems; }

    Engine::SceneObject* m_itemDesc = nullptr;

private:
    std::vector<DescSpGeniusSkillUnlockLvItem*> m_skillDescItems;
};

class GamePlaySkillItem : public UILoopItemWidget {
public:
    static constexpr const char* SPECIAL_FRAME = "jn_frame_skill_c_y";

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void RefreshData(uint32_t skillId);
    void RefreshData(uint32_t skillId, int32_t count, bool iscircle);
    void RefreshData(const ResDef::GamePlayGongFaCfg* cfg, int32_t count, bool iscircle);
    void RefreshDataForSpecial(uint32_t skillId);
    void SetSpecificDescAndDescVal(std::string desc) { m_extraDesc = std::move(desc); }
    void SetSpecificSkillName(std::string skillName) { m_extraSkillName = std::move(skillName); }
    void SetDescTipsYPos(float y) { m_descYPos = y; }
    void ShowDescTipsUI();

    const ResDef::GamePlayGongFaCfg* Cfg() const { return m_gpSkillCfg; }

    Engine::Image* m_imgmask = nullptr;
    Engine::Image* m_imgIccn = nullptr;
    Engine::Image* m_imgKuang = nullptr;
    Engine::Text* m_textLevel = nullptr;
    Engine::Button* m_button = nullptr;

private:
    void FillLook(const ResDef::GamePlayGongFaCfg& cfg);

    const ResDef::GamePlayGongFaCfg* m_gpSkillCfg = nullptr;
    bool m_iscircle = false;
    bool m_isCanShowTips = true;
    std::string m_extraDesc;
    std::string m_extraSkillName;
    float m_descYPos = 0;
};

// The opener of the hero screens: by the skill's type the special talent, talent, awakening or
// general tips.
struct DescriptionTips {
    static void OpenBySkillType(const SkillTipHero& hero, const ResDef::SkillLvUpConfig* skillCfg);
};

}  // namespace KyvGame
