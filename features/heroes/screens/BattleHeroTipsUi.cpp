/*
 * Fills and places a battle tip that has two faces: a hero with its skill, or a technique with its
 * icon and description. ScriptGenerator() looks up the widgets and has to run before either face
 * is shown. Each face first switches its own parts on and the other's off, then fills texts and
 * sprites from the configs, and finally calls Place(), which needs the filled content to measure
 * the background.
 */
#include "features/heroes/screens/BattleHeroTipsUi.h"

#include <algorithm>
#include <string>

#include "battle/player/HeroEntity.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Skill.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

namespace {

// Lets a path that was not found end as a null object instead of a null dereference.
Engine::SceneObject* ObjectOf(Engine::Transform* t) { return t ? t->sceneObject() : nullptr; }

}  // namespace

// The paths mirror the prefab's hierarchy, so renaming or moving a node there means changing its
// string here.
void BattleHeroTipsUi::ScriptGenerator() {
    m_tfRoot = FindChild("m_tfRoot");
    m_imgBg = FindChildComponent<Engine::Image>("m_tfRoot/m_imgBg");
    m_goSkill = ObjectOf(FindChild("m_tfRoot/m_imgBg/m_goSkill"));
    m_imgSkillIcon = FindChildComponent<Engine::Image>("m_tfRoot/m_imgBg/m_goSkill/m_imgSkillIcon");
    m_textSkillName = FindChildComponent<Engine::Text>("m_tfRoot/m_imgBg/m_goSkill/m_textSkillName");
    m_textHeroName = FindChildComponent<Engine::Text>("m_tfRoot/m_imgBg/m_goSkill/m_textHeroName");
    m_goSkillDesc = ObjectOf(FindChild("m_tfRoot/m_imgBg/m_goSkillDesc"));
    m_textSkillDesc = FindChildComponent<Engine::Text>("m_tfRoot/m_imgBg/m_goSkillDesc/m_textSkillDesc");
    m_goEquip = ObjectOf(FindChild("m_tfRoot/m_imgBg/m_goEquip"));
    m_imgEquipQuality = FindChildComponent<Engine::Image>("m_tfRoot/m_imgBg/m_goEquip/m_imgEquipQuality");
    m_imgEquipIcon = FindChildComponent<Engine::Image>("m_tfRoot/m_imgBg/m_goEquip/m_imgEquipQuality/m_imgEquipIcon");
    m_textEquipName = FindChildComponent<Engine::Text>("m_tfRoot/m_imgBg/m_goEquip/m_textEquipName");
    m_goEquipDesc = ObjectOf(FindChild("m_tfRoot/m_imgBg/m_goEquipDesc"));
    m_textEquipDesc = FindChildComponent<Engine::Text>("m_tfRoot/m_imgBg/m_goEquipDesc/m_textEquipDesc");
    m_goAllProfession = ObjectOf(FindChild("m_tfRoot/m_imgBg/m_goProfession/m_goAllProfession"));
    m_imgProfession = FindChildComponent<Engine::Image>("m_tfRoot/m_imgBg/m_goProfession/m_imgProfession");
    m_textProfession = FindChildComponent<Engine::Text>("m_tfRoot/m_imgBg/m_goProfession/m_textProfession");
}

// Without an entity only the hero face is switched on; nothing is filled and the tip is not moved.
void BattleHeroTipsUi::Init(float posX, float posY, float posZ, float deltaY, const BattleCore::HeroEntity* heroEntity) {
    if (heroEntity == nullptr) {
        ShowHeroSide();
        return;
    }
    // The level is signed in the entity and unsigned in the config lookup, so a negative one is
    // raised to 0 rather than wrapping to a huge number.
    Init(posX, posY, posZ, deltaY, heroEntity->ActorConfigId(), heroEntity->HeroStar,
         static_cast<uint32_t>(std::max(heroEntity->HeroLv, 0)));
}

void BattleHeroTipsUi::ShowHeroSide() {
    HeroUi::SetActive(m_goSkill, true);
    HeroUi::SetActive(m_goSkillDesc, true);
    HeroUi::SetActive(m_goEquip, false);
    HeroUi::SetActive(m_goEquipDesc, false);
    HeroUi::SetActive(m_goAllProfession, false);
    HeroUi::SetText(m_textProfession, TextConfigMgr::Instance().GetText(kTextHeroProfession));
}

void BattleHeroTipsUi::Init(float posX, float posY, float posZ, float deltaY, uint32_t id, uint32_t heroStar,
                            uint32_t heroLv) {
    ShowHeroSide();
    HeroConfigMgr& heroes = HeroConfigMgr::Instance();
    const ResDef::HeroBaseConfig* base = heroes.GetHeroBaseConfig(id);
    const ResDef::HeroCompositeInfoCfg* composite = heroes.GetHeroCompositeCfg(id, heroStar, heroLv);
    // Returns with the hero face on but its content and position unchanged.
    if (composite == nullptr) return;
    uint32_t skillType = 1;
    // A wake icon in the config for this star and level marks the awakened form, which has its own
    // background and shows the skill of type 3 instead of type 1.
    if (!composite->WakeIcon.empty()) {
        HeroUi::SetSprite(m_imgBg, kAwakeBg);
        skillType = 3;
    }
    const ResDef::SkillLvUpConfig* skill = heroes.GetUnlockSkillInfoBySkillType(id, skillType);
    if (base == nullptr) return;
    if (skill) {
        HeroUi::SetText(m_textSkillName, skill->SkillName);
        HeroUi::SetText(m_textSkillDesc, skill->SkillDesc);
        HeroUi::SetSprite(m_imgSkillIcon, skill->SkillIconName);
    }
    HeroUi::SetText(m_textHeroName, base->Name);
    HeroUi::SetSprite(m_imgProfession, UICommonCfg::GetHeroProfessionIcon(base->ProfessionID));
    Place(posX, posY, posZ, deltaY);
}

// Only quality 3 gets more than its plain description: a quality text goes on the line above, and
// if a preceding skill is found, its description comes first with a blank line between. The result
// then reads "pre", empty line, "quality text", "own text". An unknown id gives an empty string.
std::string BattleHeroTipsUi::TechniqueDesc(uint32_t bindId) {
    GamePlaySkillCfgMgr& skills = GamePlaySkillCfgMgr::Instance();
    const ResDef::GamePlayGongFaCfg* cfg = skills.GetGongFaCfg(bindId);
    if (cfg == nullptr) return {};
    std::string desc = cfg->GongFaDesc;
    if (cfg->GongFaQuality != 3) return desc;
    desc = TextConfigMgr::Instance().GetText(kTextQualityThree) + "\n" + desc;
    // The preceding skill is optional: a missing random config or an unknown PreSkill just leaves
    // that part out.
    const ResDef::SkillRandomConfig* random = skills.GetSkillRandomConfig(1, static_cast<uint32_t>(cfg->GongFaID));
    const ResDef::GamePlayGongFaCfg* pre = random ? skills.GetGongFaCfg(random->PreSkill) : nullptr;
    if (pre) desc = std::string(pre->GongFaDesc) + "\n\n" + desc;
    return desc;
}

// The face is switched before the config lookup, so an unknown id still shows the technique face,
// but without new content and without being moved.
void BattleHeroTipsUi::InitEquip(float posX, float posY, float posZ, float deltaY, uint32_t bindId) {
    HeroUi::SetActive(m_goSkill, false);
    HeroUi::SetActive(m_goSkillDesc, false);
    HeroUi::SetActive(m_goEquip, true);
    HeroUi::SetActive(m_goEquipDesc, true);
    HeroUi::SetSprite(m_imgBg, kTechniqueBg);
    HeroUi::SetText(m_textProfession, TextConfigMgr::Instance().GetText(kTextTechniqueProfession));
    const ResDef::GamePlayGongFaCfg* cfg = GamePlaySkillCfgMgr::Instance().GetGongFaCfg(bindId);
    if (cfg == nullptr) return;
    HeroUi::SetText(m_textEquipName, cfg->GongFaName);
    HeroUi::SetText(m_textEquipDesc, TechniqueDesc(bindId));
    // Profession 0 means the technique suits everyone; the marker for that and the single
    // profession icon exclude each other.
    const bool everyone = cfg->GongFaProfession == 0;
    HeroUi::SetActive(m_goAllProfession, everyone);
    HeroUi::SetActive(m_imgProfession, !everyone);
    if (!everyone) HeroUi::SetSprite(m_imgProfession, UICommonCfg::GetHeroProfessionIcon(static_cast<uint32_t>(cfg->GongFaProfession)));
    HeroUi::SetSprite(m_imgEquipQuality, UICommonCfg::GetItemQualityImgName(cfg->GongFaQuality));
    HeroUi::SetSprite(m_imgEquipIcon, cfg->GongFaIcon);
    Place(posX, posY, posZ, deltaY);
}

// Moves the tip from the target's centre past half of each height plus the gap: with deltaY 100
// and height 200 that is 150 plus kGap. An anchored y of 0 or more goes down and a negative one
// goes up, so the tip opens towards the middle.
float BattleHeroTipsUi::PlacementOffset(float anchoredY, float deltaY, float height) {
    const float distance = deltaY / 2 + height / 2 + kGap;
    return anchoredY >= 0 ? -distance : distance;
}

// Starts on the given world position and then shifts in anchored space, as the offset is in layout
// units. Call it after the texts are set, since they can change the background's height.
void BattleHeroTipsUi::Place(float posX, float posY, float posZ, float deltaY) {
    Engine::RectTransform* bg = m_imgBg ? Engine::RectTransform::Of(m_imgBg->transform()) : nullptr;
    // Forces the layout now; otherwise the height read below would still be that of the previous
    // content.
    if (bg) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(bg);
    Engine::RectTransform* root = Engine::RectTransform::Of(m_tfRoot);
    if (root == nullptr) return;
    root->SetPosition(Engine::Vector3{posX, posY, posZ});
    // Brings the rect up to date with the world position just set, before the anchored position is
    // read back from it.
    root->Sync();
    Engine::Vector2 anchored = root->anchoredPosition();
    // Without a background the height counts as 0, leaving half of deltaY plus the gap as the
    // distance.
    const float height = bg ? bg->rect().height : 0;
    anchored.y += PlacementOffset(anchored.y, deltaY, height);
    root->SetAnchoredPosition(anchored);
}

}  // namespace KyvGame
