#pragma once

// Small widgets of the plan page family that other screens take up: a selectable hero cell for
// choosing heroes to decompose with its four-cell row, the locked card of a hero the player does not
// own, the card's animation switches and the decomposition rules window.

#include <cstdint>
#include <vector>

#include "engine/media/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class HeroItem;

class HeroPlanPageDecomposeHeroItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextTitle = 20010029;
    static constexpr int32_t kTextContent = 20180031;
    static constexpr int32_t kTextCancel = 20010002;
    static constexpr int32_t kTextConfirm = 20010001;
    static constexpr int32_t kTextShowOnce = 20010063;

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void RefreshData(const HeroDataEntryPtr& entry);
    void SetPick(bool pick);
    void RevertSelectState();
    void ResetState();
    bool GetCurSelectState() const { return m_isSelect; }
    HeroDataEntryPtr GetHeroDataEntry() const { return m_entry; }
    int32_t GetAttrID() const;
    uint32_t GetHeroNO() const { return m_entry ? m_entry->HeroNO : 0; }
    uint32_t GetHeroID() const { return m_entry ? m_entry->HeroId : 0; }
    uint32_t GetLevel() const { return m_entry ? m_entry->HeroLv : 1; }
    ColorQuality GetQuality() const { return m_entry ? m_entry->Quality : ColorQuality::None; }
    uint32_t GetStarLevel() const { return m_entry ? m_entry->Star : 0; }
    bool CheckHasStarGrowUp() const { return m_entry && m_entry->CheckHasStarGrowUp(); }
    // A selected or below-purple cell asks its owner to flip at once; an unselected purple or better
    // one asks the player first.
    void OnClickClickBtn();
    HeroItem* Icon() const { return m_heroItem; }

    Engine::Ref<Engine::Button> m_btnClick;
    Engine::Ref<Engine::Transform> m_itemHero;
    Engine::Ref<Engine::SceneObject> m_goSelectMask;

private:
    HeroDataEntryPtr m_entry;
    bool m_isSelect = false;
    bool m_isActive = true;
    HeroItem* m_heroItem = nullptr;
};

// A row of decompose cells, one on every child node of the row.
class HeroPlanPageDecomposeHeroItemRowList : public UILoopItemWidget {
public:
    static constexpr int ROW_ITEM_COUNT = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    HeroPlanPageDecomposeHeroItem* GetItem(int i) const;
    int Count() const { return static_cast<int>(m_itemList.size()); }

    Engine::Ref<Engine::SceneObject> m_itemDecomposeHero;

private:
    std::vector<HeroPlanPageDecomposeHeroItem*> m_itemList;
};

// The greyed card of a hero the player does not own, with the first line of its unlock text.
class HeroPlanPageNoActiveItem : public UIEventItem<HeroPlanPageNoActiveItem> {
public:
    void ScriptGenerator() override;
    void UpdateItem(uint32_t heroId);

    Engine::Ref<Engine::SceneObject> m_goRaycastBox, m_goLock;
    Engine::Ref<Engine::Transform> m_tfAnim, m_tfkuangDecorate;
    Engine::Ref<Engine::Image> m_imgBtnBg, m_imgBG, m_imgIcon, m_imgKpkuang, m_imgAttricon, m_imglockicon;
    Engine::Ref<Engine::Text> m_textLockTip;
};

struct HeroPlanPageItemAnimParamDefine {
    static int ShowPlanItem();
    static int ShowBoxItem();
    static int BShake();
};

class HeroPlanPageItemAnim : public UIWindowWidget {
public:
    void BindMemberProperty() override;
    void PlayShake(bool on);
    void ShowPlanItem();
    void ShowBoxItem();
    void ResetItemAnim();
    void EnabledAnim(bool on);
    Engine::Animator* Controller() const { return m_animator.get(); }

private:
    Engine::Ref<Engine::Animator> m_animator;
};

// The rules of decomposition; its text comes from the template.
class HeroDecomposeRuleUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    Engine::Ref<Engine::Button> m_btnBGClose, m_btnClose;
    Engine::Ref<Engine::Transform> m_rectContainer;
    Engine::Ref<Engine::Text> m_textTitle;
};

}  // namespace KyvGame
