/*
 * Declares the three atlas windows and the two item widgets that the gallery and the step window
 * repeat in their lists. ScriptGenerator fills the node references, BindMemberProperty attaches
 * the buttons, and the refresh methods then push data into those nodes. The gallery and the step
 * window listen for record changes, while the bonus list fills itself once. Hero and profession
 * rows are held as raw pointers borrowed from the tables, so these types never delete them.
 */
#pragma once

// The picture atlas windows: the gallery of hero portraits by profession, the activate or raise
// confirmation of one hero and the list of the atlas bonus.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace ResDef {
class HeroBaseConfig;
class HeroProfessionConfig;
}  // namespace ResDef

namespace KyvGame {

class CommonAttrItem;
class IUIRoutine;
class StarItemGroup;
class SwitchTabItem;

// One portrait slot of the gallery. It belongs to a position in the strip and not to a hero:
// RefreshData gives it another one after a tab switch.
class HeroPlanDrawAtlasLiHuiItem : public UIEventItem<HeroPlanDrawAtlasLiHuiItem> {
public:
    static constexpr int32_t kTextCanActive = 20920008;
    static constexpr int32_t kTextCanUp = 20920009;
    static constexpr uint32_t kMarkerEffect = 229;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RefreshData(const ResDef::HeroBaseConfig* heroCfg);
    // Null until the first RefreshData with a hero; after that it is the last hero given, even if
    // the item is no longer active.
    const ResDef::HeroBaseConfig* Hero() const { return m_heroCfg; }

    Engine::Ref<Engine::Text> m_textName, m_textCanStarUp;
    Engine::Ref<Engine::Image> m_imgLiHui;
    Engine::Ref<Engine::SceneObject> m_goCanStarUP;
    Engine::Ref<Engine::Transform> m_tfEffect, m_tfStar;
    Engine::Ref<Engine::Button> m_btnLiHui;

private:
    const ResDef::HeroBaseConfig* m_heroCfg = nullptr;
    // Made on the first refresh and reused by later ones, as is the marker's effect below.
    StarItemGroup* m_starItemGroup = nullptr;
    WukGame::UIEffectGoPtr m_activiedEffect;
};

class HeroDrawAtlasUI : public UIWindow {
public:
    static constexpr uint32_t kSoundTab = 274;
    // Seconds between opening the gallery and its first jump; later jumps wait a single update.
    static constexpr float kFirstJumpDelay = 0.3f;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void OnClickSwitchRaceTab(uint32_t professionID);
    // Redraws the portraits and sets each tab's dot from the current record, keeping the selected
    // tab.
    void UpdatePage();
    uint32_t CurProfession() const { return m_CurProfessionType; }
    const std::vector<SwitchTabItem*>& Tabs() const { return m_professionList; }
    const std::vector<HeroPlanDrawAtlasLiHuiItem*>& Items() const { return m_liHuiItemList; }
    // The tab icon of a profession; empty for an unknown one.
    static const char* ProfessionIcon(uint32_t professionID);

    Engine::Ref<Engine::Button> m_btnClose, m_btnAllAttr;
    Engine::Ref<Engine::Transform> m_tfTab, m_tfContent, m_tfViewport;
    Engine::Ref<Engine::SceneObject> m_itemTab, m_itemLiHui;
    Engine::Ref<Engine::ScrollRect> m_scrollView;

private:
    void RefreshLiHui(bool isCreate);
    void JumpTo(size_t index);

    // Index i means the same profession in this list and in the next one, so the two must be
    // filled together.
    std::vector<SwitchTabItem*> m_professionList;
    std::vector<const ResDef::HeroProfessionConfig*> m_heroProfessionsCfg;
    // 0 stands for not chosen yet while OnCreate looks for a tab, so no profession may use it as
    // its id.
    uint32_t m_CurProfessionType = 0;
    // Item i of m_liHuiItemList shows hero i of this list, and the jump index counts in the same
    // order.
    std::vector<const ResDef::HeroBaseConfig*> m_liHuiList;
    std::vector<HeroPlanDrawAtlasLiHuiItem*> m_liHuiItemList;
    // The pending or last jump, kept so that the next refresh can cancel it.
    std::shared_ptr<IUIRoutine> m_jump;
};

// One attribute line of the step window, with the value before and after. In the max form only the
// before value is visible.
class HeroDrawAtlasAttrChangeItem : public UIEventItem<HeroDrawAtlasAttrChangeItem> {
public:
    void ScriptGenerator() override;
    void RefreshData(int16_t dataType, float oldValue, float newValue, bool isMax, bool showBG);

    Engine::Ref<Engine::SceneObject> m_goBg, m_goArrow;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName, m_textBefore, m_textAfter;
};

// The step window knows its hero only through Init, which the opener calls from the asynchronous
// open callback. Refresh can then run any number of times for the same hero.
class HeroDrawAtlasSureUI : public UIWindow {
public:
    static constexpr int32_t kTextActive = 20920006;
    static constexpr int32_t kTextUpStar = 20920007;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void Init(const ResDef::HeroBaseConfig* heroCfg);
    void Refresh();
    void OnClickUpBtn();
    bool IsMax() const { return isMax; }
    const std::vector<HeroDrawAtlasAttrChangeItem*>& Rows() const { return m_attrItemList; }

    Engine::Ref<Engine::Image> m_imgLiHui;
    Engine::Ref<Engine::Text> m_textName, m_textHeroUp, m_textNoHeroUp;
    Engine::Ref<Engine::SceneObject> m_goMax, m_goArrow, m_itemAttr;
    Engine::Ref<Engine::Button> m_btnHeroUp, m_btnNoHeroUp, m_btnClose;
    Engine::Ref<Engine::Transform> m_tfStarBefore, m_tfStarAfter, m_tfAttr;

    // Null until Init has run, so a window that already exists may not have its hero yet.
    const ResDef::HeroBaseConfig* m_heroCfg = nullptr;

private:
    // Each holds at most one star group; they are vectors because AdjustIconNum works on a list.
    std::vector<StarItemGroup*> m_starBeforeUpItemList, m_starAfterUpItemList;
    std::vector<HeroDrawAtlasAttrChangeItem*> m_attrItemList;
    // Worked out in Refresh and used there for the arrow, the buttons and the form of every
    // attribute line.
    bool isMax = false;
};

class HeroDrawAtlasAllAttrUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    const std::vector<CommonAttrItem*>& Rows() const { return m_attrItemList; }

    Engine::Ref<Engine::Transform> m_tfAttr;
    Engine::Ref<Engine::SceneObject> m_itemAttr, m_goEmpty;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    // One item per bonus record, in the order the manager returns them; with no records the empty
    // node is shown instead.
    std::vector<CommonAttrItem*> m_attrItemList;
};

}  // namespace KyvGame
