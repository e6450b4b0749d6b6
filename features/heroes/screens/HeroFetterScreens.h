/*
 * Holds the state and scene references behind the fetter page, its cards and the level-up window
 * with its rows. Node references are public and filled by ScriptGenerator, so they are empty
 * before it runs and can stay empty if a node is not found. Data set through methods is private,
 * and child widgets are kept as raw pointers that these classes do not delete. Text constants are
 * ids resolved through G::R at the time of display.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroFetterDataMgr.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// The classes below hold only pointers to these types, so declarations are enough; the full type
// is needed where a widget is created or used.
class CommonAttrItem;
class HeroFetterEffectItem;
class HeroFetterItem;
class HeroFetterLvUpHeroItem;
class HeroPlanPageItem;
class RewardItem;

// The fetter page: the fetter cards and the rule tip. No host window shows it yet.
class HeroFetterPage : public ChildPageBase {
public:
    static constexpr int32_t kRuleTipText = 20180019;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    // Each press flips the rule tip between shown and hidden.
    void OnClickRuleBtn();
    const std::vector<HeroFetterItem*>& FetterItems() const { return m_heroFetterItemList; }
    const std::vector<CommonAttrItem*>& AttrItems() const { return m_attrItemList; }

    Engine::Ref<Engine::Transform> m_tfAttrRoot;
    Engine::Ref<Engine::SceneObject> m_itemAttrTemp;
    Engine::Ref<Engine::Button> m_btnRule;
    Engine::Ref<Engine::Transform> m_rectContentNode;
    // Card template, kept hidden from OnCreate on.
    Engine::Ref<Engine::SceneObject> m_itemHeroFetter;
    Engine::Ref<Engine::SceneObject> m_goOutsideAttrTip;
    // The inner node of the rule tip, whose layout is rebuilt on each toggle; not to be confused
    // with m_rectContentNode, which contains the card template.
    Engine::Ref<Engine::Transform> m_rectContent;
    Engine::Ref<Engine::Text> m_textContent;

private:
    // The cards and the total attribute rows; filled once a fetter table says what they show.
    std::vector<HeroFetterItem*> m_heroFetterItemList;
    std::vector<CommonAttrItem*> m_attrItemList;
};

// One fetter card.
class HeroFetterItem : public UIWindowWidget {
public:
    // Takes the fetter's name as its argument.
    static constexpr int32_t kNotLockTip = 20180021;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    // Replaces the whole state of the card, so data from an earlier call does not linger when an
    // empty optional is passed.
    void SetData(const std::optional<HeroFetterData>& data, std::string fetterName);
    // What the card's owner runs for the card; nothing sets it until a host window shows the cards.
    void SetAction(std::function<void(HeroFetterItem*)> action) { m_action = std::move(action); }
    const std::vector<CommonAttrItem*>& AttrItems() const { return m_attrItemList; }
    const std::vector<HeroPlanPageItem*>& HeroItems() const { return m_heroItemList; }

    Engine::Ref<Engine::Text> m_textTitleDec;
    Engine::Ref<Engine::Transform> m_tfHeroContent;
    // Hero card template under m_tfHeroContent, hidden in OnCreate.
    Engine::Ref<Engine::SceneObject> m_itemHeroPlanPageItem;
    Engine::Ref<Engine::Button> m_btnLevelup;
    Engine::Ref<Engine::SceneObject> m_goLVRed;
    Engine::Ref<Engine::Image> m_imgMoneyIcon;
    Engine::Ref<Engine::Text> m_textMoneyNum;
    Engine::Ref<Engine::Image> m_imgItemIcon;
    Engine::Ref<Engine::Text> m_textItemNum;
    Engine::Ref<Engine::SceneObject> m_goReward;
    Engine::Ref<Engine::Button> m_btnReward;
    Engine::Ref<Engine::Button> m_btnActivate;
    // A press only shows the kNotLockTip message and leaves the card's state alone.
    Engine::Ref<Engine::Button> m_btnNotActivate;
    Engine::Ref<Engine::Transform> m_tfRed;
    Engine::Ref<Engine::Transform> m_tfAttrDecRoot;
    Engine::Ref<Engine::SceneObject> m_itemAttrDesc;

private:
    // The level-up button checks this before opening the window.
    std::optional<HeroFetterData> m_cacheData;
    std::string m_fetterName;
    uint32_t m_fetterType = 0;
    uint32_t m_fetterLv = 1;
    // True exactly when m_cacheData holds a value; SetData sets both, so change them together.
    bool m_isActivated = false;
    // Starts zeroed, and GetHeroList, which takes the same array type, treats 0 as an empty slot.
    std::array<uint32_t, 5> m_heroIDs{};
    // Empty until SetAction is called; calling an empty std::function throws, so test it first.
    std::function<void(HeroFetterItem*)> m_action;
    std::vector<CommonAttrItem*> m_attrItemList;
    std::vector<HeroPlanPageItem*> m_heroItemList;
};

// One level condition: the hero's card and the level it must reach.
class HeroFetterLvUpHeroItem : public UIWindowWidget {
public:
    // This and kNotEnoughText each wrap the finished kTargetLevelText phrase, which itself takes
    // the level number.
    static constexpr int32_t kEnoughText = 20180022;
    static constexpr int32_t kNotEnoughText = 20180023;
    static constexpr int32_t kTargetLevelText = 20180024;

    void ScriptGenerator() override;
    // May be called repeatedly on one row. isMaxLv drops the level text and leaves just the hero
    // card.
    void Init(uint32_t heroId, uint32_t targetLv, bool isMaxLv);
    // Null until an Init call has found both the main roster and the m_itemHero node.
    HeroPlanPageItem* Card() const { return m_card; }

    Engine::Ref<Engine::SceneObject> m_itemHero;
    Engine::Ref<Engine::Text> m_textTargetLv;

private:
    HeroPlanPageItem* m_card = nullptr;
};

// One effect row of the level-up window.
class HeroFetterEffectItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    Engine::Ref<Engine::SceneObject> m_goBg;
    Engine::Ref<Engine::Text> m_textEffectDesc;
    Engine::Ref<Engine::SceneObject> m_goHave;
};

// The fetter level-up window; without a fetter table it fills nothing.
class HeroFetterLvUpUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void Init(const HeroFetterData&) {}
    void Refresh() {}
    // The non-zero ids in order.
    const std::vector<uint32_t>& GetHeroList(const std::array<uint32_t, 5>& heroIds);
    const std::vector<HeroFetterEffectItem*>& EffectItems() const { return m_attrDecItemList; }
    const std::vector<HeroFetterLvUpHeroItem*>& ConditionItems() const { return m_heroItemList; }

    Engine::Ref<Engine::Text> m_textFetterName;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::SceneObject> m_goLevelUp;
    Engine::Ref<Engine::Text> m_textCurLv;
    Engine::Ref<Engine::Text> m_textNextLv;
    Engine::Ref<Engine::ScrollRect> m_scrollEffect;
    Engine::Ref<Engine::Transform> m_tfEffectRoot;
    Engine::Ref<Engine::SceneObject> m_itemEffectTemp;
    Engine::Ref<Engine::Transform> m_tfConditionRoot;
    Engine::Ref<Engine::SceneObject> m_itemConditionTemp;
    Engine::Ref<Engine::SceneObject> m_goCostRoot;
    Engine::Ref<Engine::Transform> m_tfCostItemRoot;
    // Its transform is used for m_costItem in BindMemberProperty, so the node has to be resolved
    // by then.
    Engine::Ref<Engine::SceneObject> m_itemCostTemp;
    Engine::Ref<Engine::Image> m_imgCurrencyIcon;
    Engine::Ref<Engine::Text> m_textCurrecnyNum;
    Engine::Ref<Engine::Button> m_btnLvUp;
    Engine::Ref<Engine::SceneObject> m_goLVRed;
    Engine::Ref<Engine::SceneObject> m_goMaxLv;

private:
    // The effect and condition rows; filled once a fetter table says what they show.
    std::vector<HeroFetterEffectItem*> m_attrDecItemList;
    std::vector<HeroFetterLvUpHeroItem*> m_heroItemList;
    // Stays null when the cost template node is not found.
    RewardItem* m_costItem = nullptr;
    // Height of one effect row, read from the template in BindMemberProperty; 0 if it could not be
    // read.
    float m_effectItemY = 0;
    // Backs the reference returned by GetHeroList; being a member, it outlives the call and reuses
    // its storage.
    std::vector<uint32_t> m_ids;
};

}  // namespace KyvGame
