#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Selectable.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

class HeroItemGroup;
class HeroPage;

// The hero list of the hero page: the roster in list order as rows of icons and the selected hero;
// picking a hero opens its detail. The list's filters, model, plan heads and buttons beyond the
// resonance entry come with the plan page's own build.
class HeroPlanPage : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void RefreshList();
    void ShowOrHidePageBtn(bool isShow);
    void ForceUpdataActorModelLayer() {}
    void JumpToHero(uint32_t heroId);
    // Picks the hero: the detail opens and the selection is announced.
    void SelectHero(const HeroDataEntryPtr& hero);
    void OnClickGongMingBtn();
    // The reset window for the selected hero, with whether it is a resonance hero.
    void OnClickDecomposeNewBtn();
    bool IsGongMingHero(const HeroDataEntry& hero) const;

    const HeroDataEntryPtr& SelectedHero() const { return m_dataEntry; }
    const std::vector<HeroItemGroup*>& Rows() const { return m_rows; }

    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::Button> m_btnGongMing;
    Engine::Ref<Engine::Transform> m_tfPageBtn;
    Engine::Ref<Engine::Button> m_btnDecomposeNew;
    Engine::Ref<Engine::Button> m_btnZhenRong;

private:
    void OnHeroClicked(HeroDataEntry* entry);
    void RefreshResetBtn();

    std::vector<HeroItemGroup*> m_rows;
    std::vector<HeroDataEntryPtr> m_heroes;
    HeroDataEntryPtr m_dataEntry;
};

}  // namespace KyvGame
