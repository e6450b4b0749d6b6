/*
 * Declares three nested widgets that share state through pointers and small index fields. The page
 * owns the filter, the selected hero and the scroll routine, and reads its groups' cards through
 * Cards() to find rewards and scroll targets. Cards never call the page: they raise events it
 * listens to. Config rows are held as plain pointers, so they must stay alive as long as the cards
 * show them.
 */
#pragma once

// The hero main window's picture-book tab: every hero of the collections grouped by grading (top
// grading first) and filterable by profession, the uncollected greyed, the first-collection reward
// claimed from the card, and the selected hero's panel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace ResDef {
class HeroBaseConfig;
class HeroGradingConfig;
}  // namespace ResDef

namespace KyvGame {

class DetailSkillItem;
class IUIRoutine;
class RedNoteIcon;
class StarItemGroup;
class UIActorWidget;

// One hero's card. It stays blank and ignores clicks until RefreshData gives it a config row.
class HeroIllustratedbookPageItem : public UIEventItem<HeroIllustratedbookPageItem> {
public:
    static constexpr const char* kAwardTint = "575454";

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void RefreshData(const ResDef::HeroBaseConfig* heroCfg, uint32_t initStar);
    void OnClickItem();
    void SetSelectHero(uint32_t heroID);
    // The card picture: the model's card image.
    void RefreshPicture();
    bool CanGetAward() const { return canGetAward; }
    const ResDef::HeroBaseConfig* Hero() const { return m_heroCfg; }

    Engine::Ref<Engine::Image> m_imgBg, m_imgProfession, m_imgIcon, m_imgGrading;
    Engine::Ref<Engine::Transform> m_tfStar, m_tfRedNote;
    Engine::Ref<Engine::SceneObject> m_goGetAward, m_goSelect;
    Engine::Ref<Engine::Text> m_textAwardNum;

private:
    const ResDef::HeroBaseConfig* m_heroCfg = nullptr;
    // The last hero announced to this card, not necessarily its own; 0 before the first selection
    // event.
    uint32_t m_selectHeroID = 0;
    bool canGetAward = false;
    StarItemGroup* m_starItemGroup = nullptr;
    RedNoteIcon* m_heroRedNoteIcon = nullptr;
};

// The cards of one grading. The page creates it once and refills it on each filter change.
class HeroIllustratedBookItemGroup : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void RefreshData(std::vector<const ResDef::HeroBaseConfig*> heroes, const ResDef::HeroGradingConfig& gradingConfig);
    uint32_t Grading() const { return m_grading; }
    const std::vector<HeroIllustratedbookPageItem*>& Cards() const { return m_listItem; }
    // Index into Cards() of the claimable card, written by the page's GetSelectHeroID. It is not
    // reset when the search finds none, so it counts only together with the page's
    // m_hasRedNoteGroupIndex.
    int m_hasRedNoteIndex = -1;

    Engine::Ref<Engine::Image> m_imgGrading;
    Engine::Ref<Engine::Transform> m_tfItems;
    Engine::Ref<Engine::SceneObject> m_itemHero;

private:
    uint32_t m_grading = 0;
    std::vector<HeroIllustratedbookPageItem*> m_listItem;
};

// Requires RegisterEvent before OnCreate, since the first selection is delivered as an event.
class HeroIllustratedBookPage : public ChildPageBase {
public:
    static constexpr const char* kDefaultBg = "yx_bg_1";
    static constexpr int32_t kTextCv = 21042800;
    static constexpr int32_t kCurrencyMask = 16;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void OnDestroy() override;

    // Rebuilds the groups for one profession, 0 meaning all. It changes neither the selection nor
    // the scroll position; callers do that themselves.
    void RrfreshHeroList(uint32_t professiontType);
    // Returns 0 when no reward is pending, and overwrites the red-note indexes on each call.
    uint32_t GetSelectHeroID();
    void SelectHero();
    void RefreshHeroInfo(uint32_t heroID);
    void OnClickSwitchRaceTab(uint32_t professionID);
    uint32_t JumpedHeroId() const { return m_jumpedHeroId; }
    uint32_t SelectedHero() const { return m_selectedHero; }
    uint32_t Filter() const { return m_ProfessionType; }
    const std::string& BgName() const { return m_imgHeroBgStr; }
    // The shown groups, top first.
    std::vector<HeroIllustratedBookItemGroup*> ShownGroups() const;
    const std::vector<DetailSkillItem*>& Skills() const { return m_curskillList; }
    UIActorWidget* ActorModel() const { return m_ActorModel; }

    Engine::Ref<Engine::Transform> m_tfGroupRoot, m_tfViewport, m_tfTab, m_tfSkill, m_tfHeroStar, m_goModel, m_rectCurrency;
    Engine::Ref<Engine::SceneObject> m_itemGroup, m_itemTab;
    Engine::Ref<Engine::ScrollRect> m_scrollView;
    Engine::Ref<Engine::Image> m_imgHeroBg, m_imgGrading, m_imgProfession, m_imgStatic;
    Engine::Ref<Engine::Text> m_textName, m_textCV, m_textPositioning, m_textCount;
    Engine::Ref<Engine::Button> m_btnHero;
    SwitchTabItem* m_switchAll = nullptr;

private:
    void RefreshModel(const ResDef::HeroBaseConfig& base);
    void RefreshCurSKill(const ResDef::HeroBaseConfig& base);
    void MoveToTargetHero();
    void MoveToApointedHero(HeroIllustratedbookPageItem* card);
    void MoveToTarget(HeroIllustratedbookPageItem* card);
    void RefreshCurHeroStar(const ResDef::HeroBaseConfig& base);

    // Parallel to the grading table, hidden groups included, so an index here is a table row and
    // not a display position.
    std::vector<HeroIllustratedBookItemGroup*> m_itemGroupList;
    std::vector<SwitchTabItem*> m_raceabList;
    int m_firstIndex = 0;
    // Index into m_itemGroupList, or -1 when no shown card is claimable.
    int m_hasRedNoteGroupIndex = -1;
    uint32_t m_ProfessionType = 0;
    // Name of the background last applied. It starts as the default, so a first hero with that
    // background sets no sprite.
    std::string m_imgHeroBgStr = kDefaultBg;
    HeroDataEntryPtr m_curHeroEntry;
    // Star and level the skill slots are drawn with, belonging to the hero selected last.
    uint32_t m_curMaxStar = 0;
    uint32_t m_curMaxHeroLv = 0;
    uint32_t m_selectedHero = 0;
    // Hero of the last jump, 0 until one arrives; kept even if no config row or card matches it.
    uint32_t m_jumpedHeroId = 0;
    StarItemGroup* m_curHeroStarItemList = nullptr;
    std::vector<DetailSkillItem*> m_curskillList;
    UIActorWidget* m_ActorModel = nullptr;
    // Set while a delayed scroll is waiting; the routine clears it when it finishes.
    std::shared_ptr<IUIRoutine> m_moveRoutine;
};

}  // namespace KyvGame
