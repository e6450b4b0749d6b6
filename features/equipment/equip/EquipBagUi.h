/*
 * Holds the state and widget bindings of the equipment window, its position selectors and its bag
 * page. The window tracks a profession, a position and a tab; the profession leads to the shown
 * hero, and a selector reports a click by passing itself to a callback of the same shape as
 * SelectPos. The page switcher is owned by the window, while the model, star row and currency bar
 * are plain pointers that start out null. The bag page keeps its item list beside the id of the
 * item worth marking, and each row draws a slice of that list. Sorting and marking are static, so
 * they need no page instance.
 */
#pragma once

// The equipment window of one profession: the line-up hero with previous and next, the four position
// selectors and the bag, enhancement and tempering tabs of the selected position; and its bag page.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/equipment/equip/EquipBagShareParam.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSEquipOneKeyUpPosLevelRes;
}
namespace ResDef {
class HeroBaseConfig;
}

namespace KyvGame {

// Names are enough here because the classes below hold and return these only as pointers; code
// that calls their members must include the real headers.
class CurrencyDisplayBlock;
class EquipItem;
class HeroDetailAreaItemCurrency;
class RedNoteIcon;
class StarItemGroup;
class UIActorWidget;

class EquipSelecterItem : public UIWindowWidget {
public:
    static constexpr uint32_t kEffectUpLvl = 275;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // The hero row has no field to live in: the selector has room only for the level and the
    // profession as numbers. A change of hero or level therefore needs a new call, or the selector
    // goes on working with the old values.
    void SetData(const ResDef::HeroBaseConfig* heroCfg, int32_t equipPosType, std::function<void(EquipSelecterItem*)> onClick,
                 uint32_t heroLevel);
    void SetSelect(bool isSelect);
    bool Selected() const;
    void ShowUpLvlEffect();
    void BindRedNoteIcon(const std::shared_ptr<RedNoteBaseItem>& node, int32_t note);
    void OnClickIcon();
    int32_t PosType = 0;
    // Null until the icon widget has been created, so check it before use.
    EquipItem* Icon() const { return m_equipItem; }
    int32_t EffectPlays() const { return m_effectPlays; }

    Engine::Ref<Engine::Image> m_imgSelected;
    Engine::Ref<Engine::Transform> m_tfEffect;
    Engine::Ref<Engine::Transform> m_tfEquipItem;
    Engine::Ref<Engine::Button> m_btnClick;

private:
    // Empty until one is assigned, and calling an empty std::function throws, so a click handler
    // has to test it first.
    std::function<void(EquipSelecterItem*)> m_ClickAction;
    EquipItem* m_equipItem = nullptr;
    uint32_t m_heroLevel = 0;
    int32_t m_profession = 0;
    UIEffectPtr m_goEffect;
    int32_t m_effectPlays = 0;
};

class EquipBagUi : public UIWindow {
public:
    static constexpr int32_t kPosLockedText = 21042912;

    // Opens the window (or reuses it) and fills it.
    static void Open(int32_t profession, EquipTabType tab, int32_t posType);

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    // The page travels as a plain number here, the numeric value of an EquipTabType, as the
    // default of m_targetPage shows; Open takes the enum itself.
    void Init(int32_t profession, int32_t trgetPage, int32_t posType);
    void OnSwitchPage(int32_t oldTab, int32_t newTab);
    void RefreshSelectHeroDetail();
    void OnClickPreHero();
    void OnClickNextHero();
    void SelectPos(EquipSelecterItem* item);

    int32_t Profession() const { return m_nowSelectoProfession; }
    int32_t CurPosType() const { return m_curPosType; }
    int32_t TargetPage() const { return m_targetPage; }
    // Returns a reference to the member, so what the caller sees changes when the window moves to
    // another hero. Copy the pointer to keep hold of one hero across a switch.
    const HeroDataEntryPtr& ShownHero() const { return m_dataEntry; }
    UIActorWidget* ActorModel() const { return m_ActorModel; }
    StarItemGroup* StarRow() const { return m_starItemGroup; }
    const std::vector<EquipSelecterItem*>& Selectors() const { return m_equipList; }
    // Lends the switcher without giving up ownership: the result is null before it is created and
    // dangles once the window is gone, so callers must not delete or store it.
    SwitchPageMgr* Switcher() const { return m_switchPageMgr.get(); }
    int32_t PageRefreshes() const { return m_pageRefreshes; }
    CurrencyDisplayBlock* CurrencyBar() const { return m_topCurrencyBar; }
    const std::vector<HeroDetailAreaItemCurrency*>& Currencies() const { return m_currencies; }

    Engine::Ref<Engine::Transform> m_rectHero;
    Engine::Ref<Engine::Transform> m_goModel;
    Engine::Ref<Engine::SceneObject> m_goTopLayer;
    Engine::Ref<Engine::Transform> m_tfStarNode;
    Engine::Ref<Engine::Image> m_imgGrading;
    Engine::Ref<Engine::Text> m_textSelectHeroName;
    Engine::Ref<Engine::Text> m_textProfession;
    Engine::Ref<Engine::Image> m_imgTypeicon;
    Engine::Ref<Engine::Transform> m_rectDragHero;
    Engine::Ref<Engine::SceneObject> m_goChangeHeroBtn;
    Engine::Ref<Engine::Button> m_btnPreHero;
    Engine::Ref<Engine::Button> m_btnNextHero;
    Engine::Ref<Engine::Transform> m_tfEquipContent;
    Engine::Ref<Engine::SceneObject> m_itemEquipSelecter;
    Engine::Ref<Engine::Transform> m_tfPage;
    Engine::Ref<Engine::Transform> m_rectTabContent;
    Engine::Ref<Engine::SceneObject> m_itemSwitchTab;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_rectCurrency;
    Engine::Ref<Engine::SceneObject> m_itemCurrency;

private:
    void ShowProfession(int32_t profession);
    // One profession back (-1) or on (1), wrapping 1..5, to the next that has a line-up hero.
    void StepProfession(int32_t dir);
    void InitActorModel(const HeroDataEntryPtr& entry);
    void RefreshEquipList();
    void RebuildShareParam();
    void BindTabReds();
    void OnOneKeyUp(const std::shared_ptr<net::CSEquipOneKeyUpPosLevelRes>& res);
    const ResDef::HeroBaseConfig* HeroCfg() const;
    uint32_t HeroLevel() const;

    // The defaults are the first profession of the 1..5 ring and position 1, which the config
    // manager's log names call Weapon. Both count from 1, so subtract one before using either as a
    // vector index.
    int32_t m_nowSelectoProfession = 1;
    int32_t m_curPosType = 1;
    int32_t m_targetPage = static_cast<int32_t>(EquipTabType::Enhance);
    HeroDataEntryPtr m_dataEntry;
    std::vector<EquipSelecterItem*> m_equipList;
    // Does not own its target. Clear or reassign it whenever the selectors are rebuilt, or it will
    // point at a destroyed widget.
    EquipSelecterItem* m_curSelectEquip = nullptr;
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    UIActorWidget* m_ActorModel = nullptr;
    StarItemGroup* m_starItemGroup = nullptr;
    CurrencyDisplayBlock* m_topCurrencyBar = nullptr;
    std::vector<HeroDetailAreaItemCurrency*> m_currencies;
    int32_t m_pageRefreshes = 0;
};

// One row of up to four bag items.
class BagEquipGroupItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    // Takes the whole bag list plus the row's bounds instead of a copied slice, so the indices
    // refer to the full list. The gid is passed down so that the row can tell which of its items
    // is the marked one.
    void SetValue(const std::vector<EquipEntryPtr>& equipList, int32_t realIdx, int32_t endIdx, uint32_t maxFightValGid);
    const std::vector<EquipItem*>& Items() const { return m_itemList; }

    Engine::Ref<Engine::Transform> m_tfContent;

private:
    std::vector<EquipItem*> m_itemList;
};

class EquipBagPage : public ChildPageBase {
public:
    static constexpr int32_t kTabText = 21042744;
    static constexpr int32_t kNoEquipText = 21042743;
    // Items per row, so the row count has to round up: 9 items need three rows of 4, 4 and 1, and
    // row 2 starts at item 8.
    static constexpr int32_t m_equipGroupCount = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshCurrentChildPage() override;

    void OnClickWear();
    void OnClickDecompose();
    void OnClickMaster();
    const std::vector<EquipEntryPtr>& EquipList() const { return m_equipList; }
    uint32_t MarkedGid() const { return m_maxFightEquipGid; }
    int RowCount() const;
    // The bag order: higher level first, then higher rating; rowless items last.
    static void SortBag(std::vector<EquipEntryPtr>& list);
    // The item that beats the worn one: the first of the best rated, none when rated 0 or the worn one is as good.
    static uint32_t MarkedItem(const std::vector<EquipEntryPtr>& list, const EquipPosEntryPtr& worn);

    Engine::Ref<Engine::Text> m_textProfession;
    Engine::Ref<Engine::Image> m_imgProfessionIcon;
    Engine::Ref<Engine::Transform> m_scrollEquip;
    Engine::Ref<Engine::Transform> m_tfBagGroupContent;
    Engine::Ref<Engine::SceneObject> m_itemBagEquipGroup;
    Engine::Ref<Engine::Button> m_btnEquipMaster;
    Engine::Ref<Engine::Text> m_textTips;
    Engine::Ref<Engine::Button> m_btnDecompose;
    Engine::Ref<Engine::Button> m_btnWear;
    Engine::Ref<Engine::Transform> m_tfWeariRedNote;
    Engine::Ref<Engine::SceneObject> m_goNoEquip;

private:
    Engine::LoopListViewItem* BuildRow(int index);

    // Has no value until the page has been handed its parameters, so test it before reading the
    // profession or position from it.
    std::optional<EquipBagShareParam> m_bagShareParam;
    std::vector<EquipEntryPtr> m_equipList;
    // Derived from the list and the worn item, so it must be worked out again when either changes;
    // it starts at 0, with nothing marked.
    uint32_t m_maxFightEquipGid = 0;
    UIRecycleListViewWidget<BagEquipGroupItem>* m_list = nullptr;
    RedNoteIcon* m_oneKeyWearRedItem = nullptr;
};

}  // namespace KyvGame
