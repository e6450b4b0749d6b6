#pragma once

#include "engine/Math.h"

namespace ResDef {
class SkillLvUpConfig;
}

namespace KyvGame {

class HeroDataEntry;
struct SkillTipHero;

// What the tips windows read of an owned hero.
SkillTipHero ToSkillTipHero(const HeroDataEntry& hero);

// Opens the tips window of a hero's skill by its skill type (talent, awakening, special, plain) and
// fills it once it exists; the item's position is raised by 0.5 so the tip sits over it.
void OpenHeroSkillTips(const HeroDataEntry& hero, Engine::Vector3 itemPos, const ResDef::SkillLvUpConfig* skill);

}  // namespace KyvGame
