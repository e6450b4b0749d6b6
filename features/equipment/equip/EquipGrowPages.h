/*
 * Declares two pages that grow one equipment position and a window that presents the answer to a
 * tempering request. Each page keeps its own state: an optional share parameter, the position
 * entry, a pointer to a config row and the cost list, next to the widgets that show them. The
 * inline accessors hand out this stored state without computing anything, so a result is only as
 * fresh as the page's last update. The window stands apart from the pages and is opened through
 * its static Show. The controller in EquipMasterUI.cpp also looks for it and holds back the master
 * level popup while it exists.
 */
#pragma once

// The growth tabs of the equipment window: slot enhancement and tempering of the selected position,
// and the window that shows a tempering success.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/equipment/equip/EquipBagShareParam.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace net {
// Forward declarations are enough here because the header uses these types only through pointers,
// references and a shared_ptr. Code that reads their fields needs the full definitions.
class CSEquipPosUpCuiLianLevelRes;
}
namespace ResDef {
class EquipExtraAttrConfig;
class EquipPosCuiLianConfig;
class EquipPosLevelConfig;
}  // namespace ResDef

namespace KyvGame {

class EquipAttrUpItem;
class EquipItem;
class EquipUpCurrencyItem;
class RedNoteIcon;
class RewardItemEx;

// Works with a single attribute row, where the tempering page keeps a list of them. No destructor
// is declared, so the raw widget and config pointers below are not deleted by destroying the page.
class EquipUpPosLevelPage : public ChildPageBase {
public:
    static constexpr int32_t kTabText = 21042745;
    static constexpr int32_t kLevelLowText = 9122;
    // EquipCuiLianPage defines a constant of the same name and value. The two are independent, so
    // a new text id has to be set in both places if the tabs are to stay alike.
    static constexpr int32_t kMaxText = 21042747;
    static constexpr int32_t kCapText = 21042938;
    static constexpr uint32_t kSoundGrowSuc = 431;
    static constexpr uint32_t kEffectUp = 275;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshCurrentChildPage() override;

    void OnClickUpLevelBtn();
    void OnClickOneKeyUpBtn();
    void OnClickEquipMasterBtn();
    // Reads a cached flag that starts as false, so before the page has been filled a false result
    // does not prove that a further level exists.
    bool IsMaxLevel() const { return m_isMaxLevel; }
    // Returns a reference to the page's own list. A caller that needs the costs beyond the next
    // refresh, or beyond the page's lifetime, should take a copy.
    const std::vector<EquipCost>& UpCurrencyList() const { return m_UpCurrencyList; }
    // Null until the row has been created, so callers have to check it.
    EquipAttrUpItem* AttrItem() const { return m_equipUpAttrItem; }

    Engine::Ref<Engine::Image> m_imgBg;
    Engine::Ref<Engine::Transform> m_tfEquipItem;
    Engine::Ref<Engine::Transform> m_tfEquipEffect;
    Engine::Ref<Engine::SceneObject> m_goLevelBg;
    Engine::Ref<Engine::Text> m_textLevelTips;
    Engine::Ref<Engine::Text> m_textOldLevel;
    Engine::Ref<Engine::SceneObject> m_goArrow;
    Engine::Ref<Engine::Text> m_textNewLevel;
    Engine::Ref<Engine::Button> m_btnRule;
    Engine::Ref<Engine::Transform> m_tfUpAttrContent;
    Engine::Ref<Engine::SceneObject> m_itemAttrUp;
    Engine::Ref<Engine::SceneObject> m_goNullTips;
    Engine::Ref<Engine::Text> m_textTips;
    Engine::Ref<Engine::Button> m_btnEquipMaster;
    Engine::Ref<Engine::SceneObject> m_goBtns;
    Engine::Ref<Engine::Button> m_btnUpLevel;
    Engine::Ref<Engine::Transform> m_tfUpCurrencyContent;
    Engine::Ref<Engine::Transform> m_tfUpRed;
    Engine::Ref<Engine::Button> m_btnOneKeyUp;
    Engine::Ref<Engine::Transform> m_tfOneKeyUpCurrencyContent;
    Engine::Ref<Engine::SceneObject> m_goTips;
    Engine::Ref<Engine::Button> m_btnCloseTips;
    Engine::Ref<Engine::Transform> m_rectTipsBG;

private:
    void FillNullData();
    void AfterGrowEquipSuc();

    // Empty means that no parameter has been stored yet, which is different from holding one with
    // default values.
    std::optional<EquipBagShareParam> m_bagShareParam;
    EquipPosEntryPtr m_equipPosData;
    // Positions are walked from 1 in EquipMasterUI::Progress, so the initial 0 names no position.
    int32_t m_posType = 0;
    int32_t m_profession = 0;
    // Points at a const row that the page cannot modify; null stands for no row.
    const ResDef::EquipPosLevelConfig* m_upCfg = nullptr;
    bool m_isMaxLevel = false;
    std::vector<EquipCost> m_UpCurrencyList;
    std::vector<EquipUpCurrencyItem*> m_listUpCurrencyItem;
    EquipItem* m_equipUpItem = nullptr;
    EquipAttrUpItem* m_equipUpAttrItem = nullptr;
    RedNoteIcon* m_upRedNoteIcon = nullptr;
};

class EquipCuiLianPage : public ChildPageBase {
public:
    static constexpr int32_t kTabText = 21042746;
    static constexpr int32_t kMaxText = 21042747;
    static constexpr int32_t kLevelLowText = 9123;
    static constexpr int32_t kCapText = 21042982;
    static constexpr int32_t kRateText = 21042750;
    static constexpr int32_t kMaxBtnText = 21042551;
    static constexpr int32_t kBreakBtnText = 21042810;
    // An attempt can end either way, so there is one effect for each result, each with its own
    // anchor transform below.
    static constexpr uint32_t kEffectSuc = 277;
    static constexpr uint32_t kEffectFail = 276;
    static constexpr int32_t kGold = 2;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshCurrentChildPage() override;

    void OnClickCuiLianBtn();
    void OnClickEquipMasterBtn();
    bool IsMaxLevel() const { return m_isMaxLevel; }
    // The chance of the next attempt: SuccessRatio + FailAddRatio x failures, within 0 and 1.
    static float SuccessRate(const ResDef::EquipPosCuiLianConfig& row, int32_t failCnt);
    // Exposes the live list, so adding or removing rows invalidates iterators that a caller still
    // holds.
    const std::vector<EquipAttrUpItem*>& AttrItems() const { return m_equipUpAttrItems; }

    Engine::Ref<Engine::Image> m_imgBg;
    Engine::Ref<Engine::Transform> m_tfEquipItem;
    Engine::Ref<Engine::Transform> m_tfEffectSucCuiLian;
    Engine::Ref<Engine::Transform> m_tfEffectFailedCuiLian;
    Engine::Ref<Engine::SceneObject> m_goLevelBg;
    Engine::Ref<Engine::Text> m_textLevelTips;
    Engine::Ref<Engine::Image> m_imgLevelBg;
    Engine::Ref<Engine::Text> m_textOldLevel;
    Engine::Ref<Engine::SceneObject> m_goArrow;
    Engine::Ref<Engine::Image> m_imgNewLevelBg;
    Engine::Ref<Engine::Text> m_textNewLevel;
    Engine::Ref<Engine::Button> m_btnRule;
    Engine::Ref<Engine::Transform> m_rectAttrBg;
    Engine::Ref<Engine::Transform> m_tfUpAttrContent;
    Engine::Ref<Engine::SceneObject> m_itemAttrUp;
    Engine::Ref<Engine::SceneObject> m_goNullTextTips;
    Engine::Ref<Engine::SceneObject> m_goNoTips;
    Engine::Ref<Engine::Button> m_btnEquipMaster;
    Engine::Ref<Engine::Transform> m_tfCostItem;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<Engine::Button> m_btnCuiLian;
    Engine::Ref<Engine::Text> m_textBtn;
    Engine::Ref<Engine::Transform> m_tfRedCuiLian;
    Engine::Ref<Engine::Transform> m_tfCurrencyContent;
    Engine::Ref<Engine::Text> m_textRate;
    Engine::Ref<Engine::SceneObject> m_goTips;
    Engine::Ref<Engine::Button> m_btnCloseTips;
    Engine::Ref<Engine::Transform> m_rectTipsBG;

private:
    void FillNullData();
    void ShowNoTips(bool show);
    // Serves both results. By the rule at SuccessRate, a ratio of 0.2 with 0.05 per failure gives
    // 0.35 after three failures; after seventeen the sum is 1.05 and is held at 1.
    void AfterCuiLian(bool success);
    void LayoutRows(size_t rows);

    std::optional<EquipBagShareParam> m_bagShareParam;
    EquipPosEntryPtr m_equipPosData;
    int32_t m_posType = 0;
    int32_t m_profession = 0;
    const ResDef::EquipPosCuiLianConfig* m_cuiLianCfg = nullptr;
    bool m_isMaxLevel = false;
    std::vector<EquipCost> m_cuiLianCurrencyList;
    std::vector<EquipAttrUpItem*> m_equipUpAttrItems;
    std::vector<EquipUpCurrencyItem*> m_listCurrencyItem;
    std::vector<RewardItemEx*> m_rewardItemList;
    EquipItem* m_equipUpItem = nullptr;
    RedNoteIcon* m_cuiLianRed = nullptr;
    // These three heights start at 0, which is no real layout size, so code that sizes the page
    // from them has to run after they have been recorded.
    float m_originalAttrBgHeight = 0;
    float m_originalLevelBgHeight = 0;
    float m_originalTipsHeight = 0;
};

// The tempering success: the old and new bonus levels and each extra attribute before and after.
class EquipCuiLianTipsUI : public UIWindow {
public:
    static constexpr uint32_t kSoundUpSuccess = 429;

    // Opens the window and hands it the answer once created.
    static void Show(const std::shared_ptr<net::CSEquipPosUpCuiLianLevelRes>& res);

    // Overrides the window's modal type; the two pages are child pages and have no such setting.
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    // Borrows the answer for the length of the call. Show takes a shared_ptr instead, because the
    // answer has to stay alive until the window has been created.
    void Init(const net::CSEquipPosUpCuiLianLevelRes& res);
    const std::vector<EquipAttrUpItem*>& AttrItems() const { return m_attrItems; }

    Engine::Ref<WukGame::WukImage> m_dimgTitle;
    Engine::Ref<Engine::Text> m_textOldBonuses;
    Engine::Ref<Engine::Text> m_textNewBonuses;
    Engine::Ref<Engine::Transform> m_tfAttrContent;
    Engine::Ref<Engine::SceneObject> m_itemAttrUp;

private:
    std::vector<EquipAttrUpItem*> m_attrItems;
};

// The extra attribute rows of a worn item (the first ExtraAttrCnt ids that have rows), profession-bound
// lines first, the item's order kept among equals.
std::vector<const ResDef::EquipExtraAttrConfig*> WornExtraAttrs(const net::CSEquipEntry& item, int32_t extraAttrCnt);

}  // namespace KyvGame
