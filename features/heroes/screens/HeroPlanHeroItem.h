#pragma once

// The small hero head of a fight-plan slot: one per profession on the plan page, and the two heads of
// the plan change confirmation. A plan slot shows its profession's plan hero and keeps its last look
// when the profession has none.

#include <cstdint>
#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

class HeroSpSkillIconItem;
class StarItemGroup;
class RedNoteIcon;

class HeroPlanHeroItem : public UIWindowWidget {
public:
    using AfterClick = std::function<void(const HeroDataEntryPtr& hero)>;
    static constexpr float kStarSpacingX = -10;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    void InitProfess(uint32_t professionId, bool isEquip, AfterClick afterClick, bool isShowSelectImg);
    // The plan hero of the slot's profession, and its red dot.
    void UpdateProfessData();
    void OnHeroDetailTabChg(bool isEquip);
    void RefreshUI();
    void RefreshData(const HeroDataEntryPtr& entry);
    void RefreshData(uint32_t heroId, bool bBigItem);
    // As the former, without level and grading (the ranking items).
    void RefreshRankData(uint32_t heroId, bool bBigItem);
    void SetColorQuality(uint32_t starLv, bool bBigItem);
    void RefreshStar(uint32_t star);
    void RefreshSpState(const HeroDataEntryPtr& entry);
    // The hero's own red note, or the equipment note of its profession while the equipment tab is on.
    void SetActiveRedPoint(const HeroDataEntryPtr& entry);
    void RefreshSelectState(const HeroDataEntry* entry);
    void OnClick();

    uint32_t ProfessionId() const { return m_professionId; }
    const HeroDataEntryPtr& Hero() const { return m_nowSelectHero; }
    bool SelectShown() const;

    Engine::Image* m_imgRange = nullptr;
    Engine::Image* m_imgMask = nullptr;
    Engine::SceneObject* m_goSelected = nullptr;
    Engine::Image* m_imgIccn = nullptr;
    Engine::Image* m_imgAttr = nullptr;
    Engine::Text* m_textlevel = nullptr;
    Engine::Image* m_imgGrading = nullptr;
    Engine::Button* m_btnClick = nullptr;
    Engine::Transform* m_tfStarNode = nullptr;
    Engine::Transform* m_tfHeroRed = nullptr;
    Engine::Transform* m_tfSpSkillIcon = nullptr;

private:
    void RefreshCurrent();

    uint32_t m_professionId = 0;
    HeroDataEntryPtr m_nowSelectHero;
    AfterClick m_afterClick;
    bool m_isShowSelectImg = false;
    bool m_isEquip = false;
    uint32_t m_selectHeroNo = 0;
    RedNoteIcon* m_redStarUpNoteIcon = nullptr;
    StarItemGroup* m_starItemGroup = nullptr;
    HeroSpSkillIconItem* m_spSkillIconItem = nullptr;
};

}  // namespace KyvGame
