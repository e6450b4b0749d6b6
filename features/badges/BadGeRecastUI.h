/*
 * Declares a badge recast window and the widget that shows one offered pair of skills. The window
 * takes its badge through either SetValue overload and holds the chosen scheme as an index, which
 * starts at -1 and goes back to -1 after a successful recast. The badge record and the recast
 * offers are held through shared pointers, while widgets and config rows are plain pointers this
 * class does not own through them.
 */
#pragma once

// The badge recast window: the badge, its skills or the two offered schemes, the lucky-recast
// countdown, the cost, and the recast (continue) and keep buttons.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/badges/BadgeDataMgr.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class HuiZhangConfig;
class HuiZhangSkillConfig;
}  // namespace ResDef

namespace net {
class CSHuiZhangDetail;
}

namespace KyvGame {

class BadgeSkillPreviewItem;
class CommonPopUpWindowBG;
class CostItem;
class RewardItemEx;

// One cost or yield line: 1 an item, 2 a currency.
struct BadgeCostLine {
    // A line left at its defaults counts as an item, so a currency line has to set ItemType to 2
    // itself.
    int32_t RewardID = 0;
    int32_t Num = 0;
    int32_t ItemType = 1;
};

class BadgeRecastSkillItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextTitle = 21042868;

    void ScriptGenerator() override;
    void OnCreate() override;
    // The callback is taken by value, so the widget can keep its own copy in m_selectCB after the
    // call returns.
    void UpdateItem(const std::array<int32_t, 2>& skillIds, int32_t index, bool isNew, std::function<void(int32_t)> selectCB, bool isKeep,
                    bool isContinue);
    void UpdateSelectStates(int32_t choice);
    // Hands out the widget's own list, not a copy, so a later change to the list shows through the
    // reference.
    const std::vector<BadgeSkillPreviewItem*>& Skills() const { return m_itemList; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::SceneObject> m_goCurBadGe, m_goNew, m_goYellow, m_goSelect, m_itemSkill;
    Engine::Ref<Engine::Transform> m_tfSkills, m_tfEffectRoot;
    Engine::Ref<Engine::Button> m_btnSelect;

private:
    int32_t m_curIndex = 0;
    std::function<void(int32_t)> m_selectCB;
    std::vector<const ResDef::HuiZhangSkillConfig*> m_skillCfgLst;
    std::vector<BadgeSkillPreviewItem*> m_itemList;
    UIEffectPtr m_effectBadgeRefresh;
};

class BadGeRecastUI : public UIWindow {
public:
    static constexpr int32_t kTextPreview = 21042875;
    static constexpr int32_t kTextTitle = 21042886;
    static constexpr int32_t kTextRecast = 21042870;
    static constexpr int32_t kTextContinue = 21042884;
    static constexpr int32_t kTextLuckyIn = 21042883;
    static constexpr int32_t kTextChooseFirst = 21042885;
    static constexpr int32_t kTextRuleContent = 21042880;
    static constexpr size_t MAX_COST_NUM = 2;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    void SetValue(BadgeParamPtr badge);
    // The gid is a separate argument here just as in BadgeDataMgr::CopyDataToBadgeParam, which
    // builds a BadgeParam from the same message type.
    void SetValue(const net::CSHuiZhangDetail* detail, uint32_t gid);
    void RefreshUI();
    void OnClickContinue();
    void OnClickKeep();
    void SelectScheme(int32_t index);

    int32_t SelectIndex() const { return m_selectIndex; }
    const std::vector<BadgeRecastSkillItem*>& Schemes() const { return m_recastSkillItemLst; }
    const std::vector<BadgeCostLine>& CostLines() const { return m_costDataLst; }
    RewardItemEx* Icon() const { return m_badgeItem; }
    CommonPopUpWindowBG* Popup() const { return m_popup; }

    Engine::Ref<Engine::Transform> m_tfCommon, m_tfAttachSkill, m_tfCostInfo, m_tfReward;
    Engine::Ref<Engine::SceneObject> m_itemSkill, m_goTipsBg, m_goRule;
    Engine::Ref<Engine::Button> m_btnInfo, m_btnSkillPreView, m_btnContinue, m_btnKeep;
    Engine::Ref<Engine::Text> m_textTips, m_textSkillPreview, m_textContinue;

private:
    void OpenBadgeTips();
    // Drops the earlier choice, since an index picked among the old offers would otherwise still
    // point at one of the new ones.
    void OnRecastSuccess() { m_selectIndex = -1; }
    void UpdateSkills();
    void UpdateLuckyTips();
    void UpdateBtns();

    BadgeParamPtr m_badgeParam;
    const ResDef::HuiZhangConfig* m_curBadgeCfg = nullptr;
    BadgeRecastDataPtr m_recastData;
    // -1 is no valid position in a vector, so it must be ruled out before the value is used as an
    // index.
    int32_t m_selectIndex = -1;
    bool m_isKeep = false;
    bool m_isContinue = false;
    RewardItemEx* m_badgeItem = nullptr;
    CommonPopUpWindowBG* m_popup = nullptr;
    std::vector<BadgeRecastSkillItem*> m_recastSkillItemLst;
    std::vector<const ResDef::HuiZhangSkillConfig*> m_skillCfgLst;
    std::vector<BadgeCostLine> m_costDataLst;
    std::vector<CostItem*> m_curCostList;
};

}  // namespace KyvGame
