#pragma once

// The treasure manual: one treasure at a time with paging, its fight value and fusion button, and the
// detail, level-up and star-up tabs. The attribute pairs of the three tabs are laid out by one rule.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class FaBaoNewBaseConfig;
class FaBaoNewUpQualityConfig;
class FaBaoNewUpStarConfig;
class ItemCostEntry;
}  // namespace ResDef

namespace KyvGame {

class CostItem;
class CurrencyDisplayBlock;
class FaBaoHeadItem;
class FaBaoItem;
class GongFaItem;
class RedNoteIcon;
class RewardItem;
class StarItemGroup;

struct FaBaoMiJiUIParam {
    uint32_t ShowFaBaoId = 0;
};

enum class FaBaoMiJiUISubPageType : int32_t { None = 0, Detail = 1, UpLevel = 2, UpStar = 3 };

// Where a treasure is obtained (its base row's GetWay).
enum class FaBaoGetWay : uint8_t { BootyPool = 1, Activity = 2 };

namespace FaBaoUi {
// An attribute value as the manual shows it: rounded, halves to even.
std::string WholeValue(float value);
// The number of pair widgets for a level row's attribute array: ceil(n / 2) of the filled entries.
int AttrPairCount(const ResDef::FaBaoNewUpQualityConfig& row);
}  // namespace FaBaoUi

// One attribute of the detail tab: name, icon and the value at the entry's own level and star.
class FaBaoMiJiDetailAttrItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void RefreshData(uint32_t faBaoId, int32_t dataType, bool isOtherPlayer);

    Engine::Ref<Engine::Image> m_imgAttrIcon;
    Engine::Ref<Engine::Text> m_textArrName, m_textArrNowValue;
};

// What the growth tabs' attribute items share: the value now and, behind an arrow, after the step.
class FaBaoMiJiGrowthAttrItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;

    Engine::Ref<Engine::Image> m_imgAttrIcon;
    Engine::Ref<Engine::Text> m_textArrName, m_textArrNowValue, m_textArrNewValue;
    Engine::Ref<Engine::SceneObject> m_goArrow;

protected:
    // Shows the item when the type is valid, with its name and icon; false when it is not.
    bool ShowName(int32_t dataType);
    // The type's value now and one star (or one level) on; none where the collection lacks it.
    static std::pair<std::optional<float>, std::optional<float>> NowAndNext(uint32_t faBaoId, int32_t dataType, bool nextStar);
};

class FaBaoMiJiStarUpAttrItem : public FaBaoMiJiGrowthAttrItem {
public:
    void UpdateData(uint32_t faBaoId, int32_t dataType);
};

class FaBaoMiJiLevelUpAttrItem : public FaBaoMiJiGrowthAttrItem {
public:
    void UpdateData(uint32_t faBaoId, int32_t dataType);
};

// A pair of attribute items made from the pair's own item template.
template <class Item>
class FaBaoMiJiAttrPair : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    const std::vector<Item*>& Items() const { return m_attrList; }

    Engine::Ref<Engine::Transform> m_tfAttr;
    Engine::Ref<Engine::SceneObject> m_itemAttr;

protected:
    std::vector<Item*> m_attrList;
};

class FaBaoMiJiDetailAttrGroupItem : public FaBaoMiJiAttrPair<FaBaoMiJiDetailAttrItem> {
public:
    void UpdateData(uint32_t faBaoId, int32_t dataType1, int32_t dataType2, bool isOtherPlayer);
};

class FaBaoMiJiStarUpItemAttrGroup : public FaBaoMiJiAttrPair<FaBaoMiJiStarUpAttrItem> {
public:
    void UpdateData(uint32_t faBaoId, int32_t dataType1, int32_t dataType2);
};

class FaBaoMiJiLevelUpItemAttrGroup : public FaBaoMiJiAttrPair<FaBaoMiJiLevelUpAttrItem> {
public:
    void UpdateData(uint32_t faBaoId, int32_t dataType1, int32_t dataType2);
};

class FaBaoMiJiUI : public UIWindow {
public:
    static constexpr int32_t kTextNotActive = 21042964;
    static constexpr uint32_t kEffect1 = 323, kEffect2 = 324;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    bool IsFullScreen() const override { return true; }

    void Init(uint32_t fabaoId, bool isAll, bool isOtherPlayer);
    void PreOrNextFaBao(int addIndex);
    void PlayEffect();
    bool FaBaoNoActive();
    void RefreshPage();
    const ResDef::FaBaoNewBaseConfig* Selected() const { return m_selectFaBaoCfg; }
    const std::vector<const ResDef::FaBaoNewBaseConfig*>& List() const { return m_fabaoList; }
    SwitchPageMgr* Pages() const { return m_switchPageMgr.get(); }
    bool IsOtherPlayer() const { return m_isOtherPlayer; }

    Engine::Ref<Engine::Transform> m_rectRoot, m_tfEffect, m_tfSkillBigIcon, m_tfPageNode, m_rectTabBG, m_rectTab, m_rectCurrency;
    Engine::Ref<Engine::Text> m_textTitle, m_textFightValue;
    Engine::Ref<Engine::Button> m_btnPreOne, m_btnNextOne, m_btnRongHui, m_btnClose;
    Engine::Ref<Engine::SceneObject> m_goFightValue, m_itemSwitchTab;

private:
    void ChangeShowFabao();
    void RefreshSelectIcon();

    CurrencyDisplayBlock* m_currencyDisplayBlock = nullptr;
    bool m_isOtherPlayer = false;
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    FaBaoItem* m_selectItem = nullptr;
    int m_nowSelectIndex = -1;
    const ResDef::FaBaoNewBaseConfig* m_selectFaBaoCfg = nullptr;
    uint32_t m_curProfession = 0;
    std::vector<const ResDef::FaBaoNewBaseConfig*> m_fabaoList;
};

// What the three tabs share: the shown treasure from the window's parameter and its attribute pairs.
class FaBaoMiJiPageBase : public ChildPageBase {
public:
    void OnPageShowed(int, int) override { RefreshPageByUIParams(); }
    void RefreshCurrentChildPage() override { RefreshPageByUIParams(); }
    virtual void RefreshPage() = 0;

    Engine::Ref<Engine::Text> m_textDesc;
    Engine::Ref<Engine::Transform> m_tfAttr;
    Engine::Ref<Engine::SceneObject> m_itemAttrGroup;

protected:
    void BindAttrList();
    void RefreshPageByUIParams();
    // The entry the page shows: the current player's, or on the detail tab another player's.
    virtual FaBaoEntryPtr SelectEntry() const;
    // One pair widget per two filled attributes; each pair is handed the types at its two positions.
    template <class Group, class Fill>
    void ShowAttrPairs(std::vector<Group*>& groups, const ResDef::FaBaoNewUpQualityConfig& row, const Fill& fill);

    uint32_t m_selectFabaoId = 0;
    const ResDef::FaBaoNewBaseConfig* m_selectFaBaoCfg = nullptr;
    FaBaoEntryPtr m_selectFaBaoData;
};

class FaBaoMiJiDetailPage : public FaBaoMiJiPageBase {
public:
    static constexpr int32_t kTextTitle = 21042975, kTextWayPool = 21042973, kTextWayActivity = 21042974;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RefreshPage() override;
    void OnClickGo();
    void OnClickActive();
    const std::vector<FaBaoMiJiDetailAttrGroupItem*>& AttrGroups() const { return m_baseAttrList; }
    // The skill icons, null until first shown.
    GongFaItem* SelfStageIcon() const { return m_selfStageSkillIcon; }
    GongFaItem* PreStageIcon() const { return m_preStageSkillIcon; }
    GongFaItem* NowStageIcon() const { return m_nowStageSkillIcon; }

    Engine::Ref<Engine::Button> m_btnPreview, m_btnGo, m_btnActive;
    Engine::Ref<Engine::Text> m_textPreview, m_textSkillDesc, m_textGoWay;
    Engine::Ref<Engine::SceneObject> m_goHasPreStage, m_goOneStage, m_goBtn;
    Engine::Ref<Engine::Transform> m_tfPreStageIcon, m_tfNowStageIcon, m_tfSelfStageIcon, m_tfActiveRed;

private:
    FaBaoEntryPtr SelectEntry() const override;
    void RefreshSkillStages();
    GongFaItem* m_selfStageSkillIcon = nullptr;
    GongFaItem* m_preStageSkillIcon = nullptr;
    GongFaItem* m_nowStageSkillIcon = nullptr;
    RedNoteIcon* m_activeRed = nullptr;
    std::vector<FaBaoMiJiDetailAttrGroupItem*> m_baseAttrList;
};

class FaBaoMiJiStarUpPage : public FaBaoMiJiPageBase {
public:
    static constexpr const char* kTextShort = "材料不足";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void RefreshPage() override;
    void OnClickStarUpBtn();
    const std::vector<RewardItem*>& CostItems() const { return m_costItemList; }
    const std::vector<FaBaoMiJiStarUpItemAttrGroup*>& AttrGroups() const { return m_attrList; }

    Engine::Ref<Engine::SceneObject> m_goUpStarDesc, m_goNoMaxStarList, m_goMaxStarList, m_goNoMaxStar, m_goNoAcitve, m_goMaxStar;
    Engine::Ref<Engine::Transform> m_tfSkillStarIcon, m_tfStarOld, m_rectArrow, m_tfStarNew, m_tfMaxStarList, m_tfCostItem, m_tfStarUpRed;
    Engine::Ref<Engine::Text> m_textSkillDesc, m_textUpStarTips, m_textSuiPianNum;
    Engine::Ref<Engine::Button> m_btnStarUp;

private:
    int64_t OwnedChips() const;
    FaBaoHeadItem* m_selfSkillIcon = nullptr;
    std::vector<RewardItem*> m_costItemList;
    StarItemGroup* m_starBeforeUpItemList = nullptr;
    StarItemGroup* m_starAfterUpItemList = nullptr;
    StarItemGroup* m_starMaxItemList = nullptr;
    RedNoteIcon* m_starUpRed = nullptr;
    const ResDef::FaBaoNewUpStarConfig* m_curStarCfg = nullptr;
    const ResDef::FaBaoNewUpStarConfig* m_nextStarCfg = nullptr;
    std::vector<FaBaoMiJiStarUpItemAttrGroup*> m_attrList;
};

class FaBaoMiJiLevelUpCostItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const ResDef::ItemCostEntry& costEntry);

    Engine::Ref<Engine::Transform> m_tfItem;
    Engine::Ref<Engine::Text> m_textCostNum;

private:
    RewardItem* m_costItem = nullptr;
};

class FaBaoMiJiUpLvPage : public FaBaoMiJiPageBase {
public:
    static constexpr int32_t kTextLastLevel = 21042976, kTextStarShort = 21042977;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void RefreshPage() override;
    void RefreshCostMaterial();
    void RefreshCostCoin();
    void OnClickUpLevelBtn();
    const std::vector<FaBaoMiJiLevelUpCostItem*>& Materials() const { return m_costMaterialItems; }
    const std::vector<CostItem*>& Coins() const { return m_curCostList; }
    const std::vector<FaBaoMiJiLevelUpItemAttrGroup*>& AttrGroups() const { return m_attrList; }

    Engine::Ref<Engine::Transform> m_tfSkillStarIcon, m_tfCostItem, m_tfCostCoin, m_tfUpRed;
    Engine::Ref<Engine::Text> m_textSkillDesc, m_textMaxLevel;
    Engine::Ref<Engine::SceneObject> m_goNoMaxLevel, m_itemCost, m_goNoAcitve, m_goMaxLevel;
    Engine::Ref<Engine::Button> m_btnUpLevel;

private:
    FaBaoHeadItem* m_selfSkillIcon = nullptr;
    RedNoteIcon* m_levelUpRed = nullptr;
    std::vector<FaBaoMiJiLevelUpCostItem*> m_costMaterialItems;
    std::vector<CostItem*> m_curCostList;
    std::vector<FaBaoMiJiLevelUpItemAttrGroup*> m_attrList;
    const ResDef::FaBaoNewUpQualityConfig* m_faBaoLvCfg = nullptr;
};

}  // namespace KyvGame
