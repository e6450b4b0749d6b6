/*
 * Declares the window family for linking a Sp hero with a partner. HeroLinkUI lists candidates in
 * rows of HeroLinkHeroGroup cells and hands the chosen hero number to a callback. The other
 * windows build on HeroLinkPairUI, which holds the two hero cards; HeroLinkChangeUI adds the
 * now/after table to it, and the confirm and result windows share that table, while the cancel
 * window needs only the cards. HeroUIControll opens the result window and calls its Init with hero
 * numbers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
// Named only through pointers here, so a forward declaration is enough and the schema header stays
// out of this one.
class AttrDataConfig;
}

namespace KyvGame {

class HeroItem;
class HeroPlanPageItem;
class StarItemGroup;

// One pickable partner.
class HeroLinkHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Refresh(const HeroDataEntryPtr& hero, bool picked, std::function<void(uint32_t)> afterClick);
    // This is a reference to the item's own member, so copy the pointer if the hero must outlast
    // the item or its next change of content.
    const HeroDataEntryPtr& Hero() const { return m_heroData; }

    Engine::Ref<Engine::Transform> m_tfHeroNode;
    Engine::Ref<Engine::SceneObject> m_goSelected;
    Engine::Ref<Engine::Button> m_btnCurItem;

private:
    // Stays null until the hero widget has been made.
    HeroItem* m_itemHero = nullptr;
    HeroDataEntryPtr m_heroData;
    std::function<void(uint32_t)> m_afterClick;
};

// A list row of four partners.
class HeroLinkHeroGroup : public UILoopItemWidget {
public:
    // Turns a candidate count into rows: nine partners take three rows (4 + 4 + 1), which leaves
    // three cells of the last row without a hero.
    static constexpr int m_countInGroup = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    HeroLinkHeroItem* GetItem(int index) const;
    void ShowItem(int index);
    void HideItem(int index);

    Engine::Ref<Engine::Transform> m_tfHero;
    Engine::Ref<Engine::SceneObject> m_itemHeroMat;
    std::vector<HeroLinkHeroItem*> m_heroPickItems;
};

// One row of a change table: stars, level or an attribute, now and after.
class HeroLinkAttrChangeItem : public UIWindowWidget {
public:
    static constexpr int32_t kStarText = 21042841;
    static constexpr int32_t kLevelText = 20280008;

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void RefreshStarChange(uint32_t nowValue, uint32_t newValue);
    void RefreshLevelChange(uint32_t nowValue, uint32_t newValue);
    // Attribute values are floats, while the star and level rows take unsigned whole numbers.
    void RefreshAttr(int32_t attrId, float nowValue, float newValue);
    void ShowBg();
    void HideBg();

    Engine::Ref<Engine::SceneObject> m_goBg;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::SceneObject> m_goNormalValue;
    Engine::Ref<Engine::Text> m_textNowValue;
    Engine::Ref<Engine::Text> m_textNewValue;
    Engine::Ref<Engine::SceneObject> m_goStarValue;
    Engine::Ref<Engine::Transform> m_tfNowStar;
    Engine::Ref<Engine::Transform> m_tfNewStar;
    Engine::Ref<Engine::Image> m_imgArrow;
    // Both star getters give null until the groups have been created, so check before use.
    StarItemGroup* NowStars() const { return m_nowStars; }
    StarItemGroup* NewStars() const { return m_newStars; }

private:
    StarItemGroup* m_nowStars = nullptr;
    StarItemGroup* m_newStars = nullptr;
};

// Picks the partner of an Sp hero among the heroes that can be linked.
class HeroLinkUI : public UIWindow {
public:
    static constexpr int32_t kPickedTip = 21042862;
    static constexpr int32_t kNonePickedTip = 21042863;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;

    void Init(const HeroDataEntryPtr& spHero, std::function<void(uint32_t)> afterConfirm);
    void OnPick(uint32_t heroNo);
    void OnClickConfirm();
    uint32_t Picked() const { return m_nowSelectHeroNo; }
    // Refers to the window's own list; do not keep the reference after the window is gone.
    const std::vector<HeroDataEntryPtr>& Candidates() const { return m_canSelectList; }
    UIRecycleListViewWidget<HeroLinkHeroGroup>* List() const { return m_list; }

    Engine::Ref<Engine::Transform> m_tfSpHero;
    Engine::Ref<Engine::Transform> m_scrollHeroRect;
    Engine::Ref<Engine::SceneObject> m_itemHeroGroup;
    Engine::Ref<Engine::Button> m_btnConfirm;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    Engine::LoopListViewItem* BuildRow(int row);
    void Redraw();

    HeroDataEntryPtr m_spHero;
    // Held for as long as the window keeps it, so whatever the callback captures must still be
    // alive when the confirm comes.
    std::function<void(uint32_t)> m_afterConfirm;
    HeroPlanPageItem* m_spHeroShowItem = nullptr;
    std::vector<HeroDataEntryPtr> m_canSelectList;
    // Starts at 0, and Picked() returns it as it is, so callers have to be ready for 0.
    uint32_t m_nowSelectHeroNo = 0;
    UIRecycleListViewWidget<HeroLinkHeroGroup>* m_list = nullptr;
    bool m_listReady = false;
};

// The attribute rows of the change tables: the panel's basic attributes.
std::vector<const ResDef::AttrDataConfig*> HeroLinkAttrRows();

// A hero beside its link partner, each on a card that takes no press.
class HeroLinkPairUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;

    Engine::Ref<Engine::Transform> m_tfSpHero;
    Engine::Ref<Engine::Transform> m_tfTargetHero;
    Engine::Ref<Engine::Button> m_btnClose;

protected:
    // The heroes and cards are protected because this base has no Init: each derived window takes
    // its own arguments and fills these from them.
    HeroDataEntryPtr m_spHero;
    HeroDataEntryPtr m_targetHero;
    HeroPlanPageItem* m_spHeroShow = nullptr;
    HeroPlanPageItem* m_targerHeroShow = nullptr;
};

// The pair with the table of what a link changes: stars, level, then the panel's basic attributes.
class HeroLinkChangeUI : public HeroLinkPairUI {
public:
    // C++ does not chain overrides: the base's lookups run only if this version calls them. The
    // same goes for every further ScriptGenerator and OnCreate down this family.
    void ScriptGenerator() override;
    void OnCreate() override;
    const std::vector<HeroLinkAttrChangeItem*>& Rows() const { return m_attrShowItemList; }

    Engine::Ref<Engine::Transform> m_tfAttrChange;
    Engine::Ref<Engine::SceneObject> m_itemAttrData;

protected:
    // Shows both cards and the rows from the now values to the new ones.
    void ShowChange(uint32_t nowStar, uint32_t newStar, uint32_t nowLv, uint32_t newLv, const HeroActorAttrData& now,
                    const HeroActorAttrData& after);

    // Lives in the shared base, so the confirm window and the result window each have one for the
    // "after" side.
    ActorAttrImpactMgr m_afterLinkAttrMgr{"afterLinkAttrMgr"};

private:
    // Holds pointers, not copies, so the config rows must outlive the window.
    std::vector<const ResDef::AttrDataConfig*> m_baseAttrList;
    std::vector<HeroLinkAttrChangeItem*> m_attrShowItemList;
};

// Confirms a link with the table of what changes; stays open until the link succeeded.
class HeroSureLinkUI : public HeroLinkChangeUI {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    void Init(const HeroDataEntryPtr& spHero, const HeroDataEntryPtr& targetHero);
    void OnClickConfirm();

    Engine::Ref<Engine::Button> m_btnConfirm;

private:
    void OnHeroLinkSuc();
};

// Confirms breaking a link.
class HeroTryCancelLinkUI : public HeroLinkPairUI {
public:
    static constexpr int32_t kContentText = 21042836;

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    // Takes no partner, unlike HeroSureLinkUI::Init, which gets both heroes from its caller.
    void Init(const HeroDataEntryPtr& spHero);
    void OnClickConfirm();

    Engine::Ref<Engine::Text> m_textContent;
    Engine::Ref<Engine::Button> m_btnConfirm;
};

// What a link (or its cancel) changed.
class HeroLinkResultUI : public HeroLinkChangeUI {
public:
    static constexpr uint32_t kSoundUpSuccess = 429;

    void ScriptGenerator() override;
    void OnCreate() override;

    // Takes hero numbers rather than entries because the window opens asynchronously: the caller
    // captures them by value and holds no pointer to hero data while it loads. The flag tells a
    // cancelled link from a new one.
    void Init(uint32_t spHeroNo, uint32_t targerHeroNo, bool isCancelLink);

    Engine::Ref<Engine::Image> m_imgTitle;

private:
    // The "before" side of the table has its own manager next to the inherited "after" one, so the
    // two sets of attributes do not mix.
    ActorAttrImpactMgr m_beforeLinkAttrMgr{"beforeLinkAttrMgr"};
};

}  // namespace KyvGame
