/*
 * Picks the tips window by the skill's type and fills it when it has been created. Because that
 * happens later, the hero is first reduced to a small value copy which the callback carries along.
 */
#include "features/heroes/screens/HeroSkillTips.h"

#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

constexpr uint32_t kGenius = 2;
constexpr uint32_t kArousal = 3;
constexpr uint32_t kSpGenius = 4;

}  // namespace

SkillTipHero ToSkillTipHero(const HeroDataEntry& hero) {
    const ResDef::HeroBaseConfig* base = hero.BaseCfg();
    // A hero without a config row gets grading 0 instead of failing.
    return SkillTipHero{hero.HeroId, hero.HeroLv, hero.Star, hero.HeroSpSkillLv, base ? static_cast<int32_t>(base->Grading) : 0};
}

void OpenHeroSkillTips(const HeroDataEntry& hero, Engine::Vector3 itemPos, const ResDef::SkillLvUpConfig* skill) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr || skill == nullptr) return;
    const SkillTipHero tip = ToSkillTipHero(hero);
    const Engine::Vector3 pos{itemPos.x, itemPos.y + 0.5f, itemPos.z};
    switch (skill->SkillType) {
        case kSpGenius:
            // tip and pos are captured by value, so the callback does not depend on the hero entry
            // still existing. skill stays a pointer, so its config row must live until the window
            // opens.
            mgr->ShowWindowAsync<DescriptionSpGeniusTipsUI>([tip, pos, skill](DescriptionSpGeniusTipsUI* w) {
                if (w) w->RefreshDesc(tip, pos, skill, 0);
            }, false, false);
            break;
        case kGenius:
            mgr->ShowWindowAsync<DescriptionGeniusTipsUI>([tip, pos, skill](DescriptionGeniusTipsUI* w) {
                if (w) w->RefreshDesc(tip, pos, skill, 0);
            }, false, false);
            break;
        case kArousal:
            // This window takes no position, unlike the other three.
            mgr->ShowWindowAsync<DescriptionArousalTipsUI>([tip, skill](DescriptionArousalTipsUI* w) {
                if (w) w->RefreshDesc(tip, skill);
            }, false, false);
            break;
        default:
            mgr->ShowWindowAsync<DescriptionTipsUI>([tip, pos, skill](DescriptionTipsUI* w) {
                if (w) w->RefreshDesc(tip, pos, skill);
            }, false, false);
            break;
    }
}

}  // namespace KyvGame
