#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIListWidgets.h"

namespace ResDef {
class HeroStarUpCostEntryCfg;
class HeroStarGrowUpConfig;
class SkillLvUpConfig;
}  // namespace ResDef

namespace KyvGame {

class HeroItem;
class HeroSpSkillIconItem;

// The material slot kinds of a cost entry.
enum class HeroCostMtType : uint32_t { COST_NONE = 0, COST_SELF = 1, COST_THOMOLOGY = 2, COST_NOPROFESSION = 3, COST_ITEM = 4 };

// What one cost entry asks and what has been picked for it: hero numbers, and item ids (one per unit).
struct HeroStarUpGridInfo {
    HeroStarUpGridInfo(int32_t index, const ResDef::HeroStarUpCostEntryCfg& entry);

    int32_t Index = 0;
    HeroCostMtType Type = HeroCostMtType::COST_NONE;
    uint32_t Star = 0;
    uint32_t Grading = 0;
    uint32_t CostCnt = 0;
    std::array<uint32_t, 2> ReplaceItemIDList{};
    std::vector<uint32_t> HeroNoList;
    std::vector<uint32_t> ItemIdList;

    // What is still to pick (0 once complete).
    uint32_t LeftCount() const;
};

// One material slot: the kind's icon (the grown hero, any hero or the item) and picked / needed. The
// material pick window opens through its owner.
class HeroStarLvUpMtItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void RefreshItem(const HeroDataEntryPtr& hero, const HeroStarUpGridInfo& grid, const ResDef::HeroStarGrowUpConfig* growCfg);
    void SetOnClick(std::function<void(int32_t gridIndex)> onClick) { m_onClick = std::move(onClick); }

    Engine::Ref<Engine::Transform> m_tfHero;
    Engine::Ref<Engine::Image> m_imgItem;
    Engine::Ref<Engine::Text> m_textNum;
    Engine::Ref<Engine::Button> m_btnClick;

private:
    HeroItem* m_heroItem = nullptr;
    int32_t m_gridIndex = 0;
    std::function<void(int32_t)> m_onClick;
};

// A skill slot of the detail screens: the skill's icon and name, gray until unlocked, with the Sp
// stage badge for the special skill.
class DetailSkillItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    // skillIndex 0 to 3: the skill types 1, 2, 3 and 4.
    void RefreshData(const HeroDataEntryPtr& hero, int32_t skillIndex, bool isGray, bool isShowName, bool isShowSpBadge);
    void HideTips() { m_tipsOn = false; }
    bool TipsOn() const { return m_tipsOn; }
    const ResDef::SkillLvUpConfig* Skill() const { return m_skill; }

    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Transform> m_tfSpSkillIcon;

private:
    HeroSpSkillIconItem* m_spBadge = nullptr;
    const ResDef::SkillLvUpConfig* m_skill = nullptr;
    bool m_tipsOn = true;
};

}  // namespace KyvGame
