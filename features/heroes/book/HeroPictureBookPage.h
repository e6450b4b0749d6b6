#pragma once

// The picture book's collection list: every hero with collection rows, grouped by grading (highest
// first) and filtered by the hero attribute, each with its first-collection reward button; a hero
// opens the detail window in list mode. A child page ready for a window to host it.

#include <cstdint>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/kit/UIClipEffectMgr.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace ResDef {
class AttrDataConfig;
}  // namespace ResDef

namespace KyvGame {

class HeroPlanPageItem;

// One attribute filter tab (or the all tab, without a row).
class HeroPictureBookAttrTab : public UIEventItem<HeroPictureBookAttrTab> {
public:
    void ScriptGenerator() override;
    void SetOn(bool on);
    bool IsOn() const { return m_on; }
    const ResDef::AttrDataConfig* Row = nullptr;

    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::SceneObject> m_goOn;

private:
    bool m_on = false;
};

class HeroPictureBookItem : public UIEventItem<HeroPictureBookItem> {
public:
    static constexpr uint32_t kRedPointEffect = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void InitItem(uint32_t heroID, int32_t quality, int32_t attrID);
    // The red point's effect is clipped to the list's viewport.
    void SetScroll(Engine::ScrollRect* scrollRect);
    void OnClickItem();
    uint32_t HeroId() const { return m_heroId; }
    const HeroDataEntryPtr& Entry() const { return m_heroDataEntry; }
    bool HasRedPointEffect() const { return m_redPointEffect != nullptr; }
    WukGame::UIEffectWidget* EffectWidget() const { return m_activeEffWidget; }

    Engine::Ref<Engine::Transform> m_tfHero;
    Engine::Ref<Engine::SceneObject> m_goNotCollect, m_goRed;
    Engine::Ref<Engine::Button> m_btnReward;

private:
    uint32_t m_heroId = 0;
    int32_t m_curQuality = 0;
    int32_t m_attrID = 0;
    HeroDataEntryPtr m_heroDataEntry;
    HeroPlanPageItem* m_heroItem = nullptr;
    WukGame::UIEffectWidget* m_activeEffWidget = nullptr;
    UIEffectPtr m_redPointEffect;
};

class HeroPictureBookQualityGroup : public UIEventItem<HeroPictureBookQualityGroup> {
public:
    static constexpr int32_t kTextTitle = 20920001;
    static constexpr int32_t kTextColourBase = 20940000;

    void ScriptGenerator() override;
    void UpdateGroup(int32_t quality, int32_t attrID);
    void SetScroll(Engine::ScrollRect* scrollRect);
    int32_t Quality() const { return m_quality; }
    const std::vector<HeroPictureBookItem*>& Items() const { return m_items; }

    Engine::Ref<Engine::Image> m_imgTitleBg;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Transform> m_tfItemRoot;
    Engine::Ref<Engine::SceneObject> m_itemHero;

private:
    int32_t m_quality = 0;
    std::vector<HeroPictureBookItem*> m_items;
};

class HeroPictureBookPage : public ChildPageBase {
public:
    static constexpr int kTabClickSound = 5;
    static constexpr float kLayoutDelay = 0.1f;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;

    void RefreshPage();
    void OnClickTab(HeroPictureBookAttrTab* tab);
    // The gradings shown for a filter, highest first: those of heroes with collection rows.
    static std::vector<int32_t> ShownQualities(int32_t attrID);

    int32_t CurAttrType() const { return m_curAttrType; }
    const std::vector<HeroPictureBookAttrTab*>& AttrTabs() const { return m_attrTabItemList; }
    HeroPictureBookAttrTab* AllTab() const { return m_switchAll; }
    const std::vector<HeroPictureBookQualityGroup*>& Groups() const { return m_groupItemList; }

    Engine::Ref<Engine::Transform> m_tfTab, m_tfContent;
    Engine::Ref<Engine::ScrollRect> m_scrollView;
    Engine::Ref<Engine::SceneObject> m_itemTab, m_itemGroup, m_goAll;

private:
    void InitRaceTabNode();

    int32_t m_curAttrType = 0;
    std::vector<int32_t> m_curShowQualityList;
    std::vector<HeroPictureBookAttrTab*> m_attrTabItemList;
    HeroPictureBookAttrTab* m_switchAll = nullptr;
    std::vector<HeroPictureBookQualityGroup*> m_groupItemList;
    ScopedGameTimer m_layoutTimer;
};

}  // namespace KyvGame
