#pragma once

// Another player's hero, read-only: portrait, grading, name, positioning, stars, profession, fight
// value, the three headline attributes of its public record, its skills, and the treasures,
// equipment and badge of its profession, as that player built it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "protocol/schema/HeroData.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

class OtherPlayerData;

namespace KyvGame {

class DetailSkillItem;
class HeroDetailPageItemGroupAttr;
class StarItemGroup;
class UIActorWidget;

class PlayerHeroDetailPage : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;

    void RefreshPage(HeroDataEntryPtr heroData, const net::CSPublicHeroAttrData& heroAttrData);
    // The attribute info window on the public record and the hero.
    void OnClickRuleBtn();
    // Opens the window on hero `heroIndex` of the player's shown line-up: its roster entry and the
    // public attribute record of the same slot. Nothing without the player's roster or that slot.
    static void Open(const OtherPlayerData& player, size_t heroIndex);
    // The model id shown for the hero: its worn skin's model, else the model config's.
    static uint32_t ShownModelId(const HeroDataEntry& hero, uint32_t modelId);
    // The skill index each skill widget shows: with three or more skills widgets 1 and 2 swap.
    static std::vector<int32_t> SkillOrder(uint32_t skillCount);

    const HeroDataEntryPtr& Hero() const { return m_heroData; }
    const std::vector<std::unique_ptr<net::CSPublicAttrImpactData>>& BaseAttrs() const { return m_baseAttrList; }
    const std::vector<HeroDetailPageItemGroupAttr*>& AttrGroups() const { return m_curAttrList; }
    const std::vector<DetailSkillItem*>& Skills() const { return m_curskillList; }
    UIActorWidget* ActorModel() const { return m_ActorModel; }

    Engine::Ref<Engine::Image> m_imgHeroBigImg, m_imgGrading, m_imgProfession, m_imgStatic;
    Engine::Ref<Engine::Text> m_textName, m_textPositioning, m_textFightValue;
    Engine::Ref<Engine::Transform> m_tfStarNode, m_rectCurAttr, m_tfSkillContent, m_goModel;
    Engine::Ref<Engine::Transform> m_tfMiJiContent, m_tfEquipContent, m_tfBadgeNode;
    Engine::Ref<Engine::SceneObject> m_itemGroupAttr;
    Engine::Ref<Engine::Button> m_btnClose, m_btnRule;

private:
    HeroDataEntryPtr m_heroData;
    std::vector<std::unique_ptr<net::CSPublicAttrImpactData>> m_baseAttrList;
    std::shared_ptr<net::CSPublicHeroAttrData> m_attrRecord;
    std::vector<HeroDetailPageItemGroupAttr*> m_curAttrList;
    std::vector<DetailSkillItem*> m_curskillList;
    StarItemGroup* m_starItemGroup = nullptr;
    UIActorWidget* m_ActorModel = nullptr;
};

// A plan-list cell for another player's hero; no screen lists one yet.
class OtherPlayerHeroPlanPageItem : public UIEventItem<OtherPlayerHeroPlanPageItem> {
public:
    static constexpr int32_t kTextLevel = 20180008;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void UpdateItem(HeroDataEntryPtr entry, bool bfightPlan, bool bBigItem);
    const HeroDataEntryPtr& GetHeroDataEntry() const { return m_heroData; }
    void InitScroll(Engine::ScrollRect* scroll) {
        if (m_scroll == nullptr) m_scroll = scroll;
    }
    void OnClickFightBtn();
    void OnClickFightBtnForGuide() { OnClickFightBtn(); }
    void SetShowDK() {}
    void ShowRaycastBox() {}

    bool CurrentClick = false;
    bool m_isInWorldBossPlan = false;
    UIWindowWidget* parentItem = nullptr;

    Engine::Ref<Engine::Image> m_imgBG, m_imgIcon, m_imgKpkuang, m_imgAttricon;
    Engine::Ref<Engine::Text> m_textLv, m_textHeroName;
    Engine::Ref<Engine::Transform> m_tfStarNode;
    Engine::Ref<Engine::Button> m_btnHeroInfo, m_btnLvUp, m_btnFight;

private:
    HeroDataEntryPtr m_heroData;
    bool m_bfightPlan = false;
    Engine::ScrollRect* m_scroll = nullptr;
};

}  // namespace KyvGame
