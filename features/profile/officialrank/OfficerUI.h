/*
 * Declares the widgets and two windows that show a player's official rank. OfficerUI draws a strip
 * of ranks, and picking one refills the attributes, tasks, pass rewards and bottom area for that
 * rank, which need not be the rank the player holds. OfficerUpUI lists the attribute changes
 * between the previous and the new rank. Both windows embed an OfficerPassBlock, which is bound to
 * scene objects first and then filled for a rank id. Config rows are held as raw const pointers
 * that these classes have no code to free.
 */
#pragma once

// The official rank windows: the ladder strip with the selected rank's attributes, up-reward, tasks,
// promotion cost and promotion button; and the popup after a promotion comparing the old and the new
// rank.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/schema/Head.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/profile/officialrank/OfficerDataMgr.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace Engine {
class Slider;
}  // namespace Engine

namespace KyvGame {

class RedNoteDynamicItem;
class RedNoteIcon;
class RewardItem;

// One row of the attribute list, already formatted as text. A reward that is plain text puts its
// whole wording in Name, for example "天赋点+5" as the third row of rank 2.
struct OfficerAttrData {
    std::string Name;
    std::string Value;
    std::string ItemIconName;
};

// The red-dot node of a rank (under red note 1) and of one of its tasks.
std::shared_ptr<RedNoteDynamicItem> OfficerRankNode(uint32_t guanZhiId);
std::shared_ptr<RedNoteDynamicItem> OfficerTaskNode(uint32_t guanZhiId, uint32_t taskSubId);

// The three battle-pass rewards of a rank (free, first and second paid) with their marks.
struct OfficerPassBlock {
    Engine::Ref<Engine::SceneObject> m_goAwardInfo, m_goUpgradeAward2;
    Engine::Ref<Engine::Transform> m_tfNormalAward, m_tfUpgradeAward, m_tfUpgradeAward2;
    // Red marks a claimable reward, HadGet a claimed one and Lock one out of reach. With the pass
    // level reached but the stage not bought, the free reward shows Red and both paid ones show
    // Lock; buying the stage turns the first paid Lock into Red on the next fill. A rank with no
    // level row locks the rewards and hides the second paid one.
    Engine::Ref<Engine::SceneObject> m_goNormalRed, m_goUpgradeRed, m_goUpgrade2Red;
    Engine::Ref<Engine::SceneObject> m_goNormalHadGet, m_goUpgradeHadGet, m_goUpgrade2HadGet;
    Engine::Ref<Engine::SceneObject> m_goNormalLock, m_goUpgradeLock, m_goUpgrade2Lock;
    // Null until the rewards are first made, so check before use.
    RewardItem* m_normalAwardItem = nullptr;
    RewardItem* m_upgradeAwardItem = nullptr;
    RewardItem* m_upgradeAwardItem2 = nullptr;
    // Plain dots under the three red anchors, made with the rewards.
    RedNoteIcon* m_normalRedIcon = nullptr;
    // Made once and kept: a refill reuses the same icon, so the anchor still has one child
    // afterwards.
    RedNoteIcon* m_upgradeRedIcon = nullptr;
    RedNoteIcon* m_upgrade2RedIcon = nullptr;

    // Binds the block under `root` ("normalAward", `paid` and "m_goUpgradeAward2" below it).
    void Bind(UIWindowBase& owner, const std::string& root, const std::string& paid, bool withMarks);
    // Fills the rewards of the level row; false (block hidden) without pass data. `onClick` opens the pass.
    std::optional<OfficerPassInfo> Fill(UIWindowBase& owner, uint32_t guanZhiId, const std::function<void()>& onClick);
};

class OfficerTitleInfoItem : public UIWindowWidget {
public:
    static constexpr float kFirstLineWidth = 650;
    // The current rank's item is wider than the others by 36.2. That extra width shifts the strip
    // target: half of it, 18.1, for the current rank and the full 36.2 for the rank after it.
    static constexpr float kCurrentWidth = 248.2f;
    static constexpr float kOtherWidth = 212;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetValue(const ResDef::GuanZhiConfig* config, int32_t index, int32_t curIndex);
    void ShowSelected(bool show);

    std::function<void(int32_t)> m_clickCB;
    std::function<void()> m_clearFrames;
    // Stays hidden for a rank the player has not reached, so no item shows it before the first
    // rank push.
    Engine::Ref<Engine::Transform> m_rectXian;
    // The first button is shown on the item of the current rank. Before any rank is known, no item
    // shows it.
    Engine::Ref<Engine::Button> m_btnCurOfficer, m_btnOtherOfficer;
    Engine::Ref<Engine::Text> m_textCurOfficerName, m_textOtherOfficerName;
    Engine::Ref<Engine::SceneObject> m_goBigSelected, m_goNormalSelected;
    Engine::Ref<Engine::Transform> m_tfRedNode;

private:
    void OnClick();

    int32_t m_index = 0;
    const ResDef::GuanZhiConfig* m_guanZhiConfig = nullptr;
    bool m_isTasking = false;
    float m_xianX = 0;
    float cursizeDeltaY = 0;  // the item's height in the layout
    HeroRedDot m_redNoteIcon;
};

class OfficerTaskItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetValue(const ResDef::GuanZhiTaskConfig* config, uint32_t guanZhiId);

    Engine::Ref<Engine::Transform> m_tfIcon, m_tfRedNode;
    // For a rank above the current one the not-open text shows and the go-to button is hidden,
    // while progress still reads as a count such as "0/5".
    Engine::Ref<Engine::Text> m_textDesc, m_textNoOpen, m_textProgress;
    Engine::Ref<Engine::Button> m_btnGet, m_btnGoto;
    Engine::Ref<WukGame::WukImage> m_dimgAlreadyGet;
    Engine::Ref<Engine::Slider> m_sliderTask;

private:
    const ResDef::GuanZhiTaskConfig* m_taskConfig = nullptr;
    RewardItem* m_awardItem = nullptr;
    HeroRedDot m_redNoteIcon;
};

class OfficerAttrItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetValue(const OfficerAttrData& data);
    Engine::Ref<Engine::Text> m_textName, m_textValue, m_textItemValue;
    Engine::Ref<Engine::SceneObject> m_goNormalInfo, m_goItemInfo;
    Engine::Ref<WukGame::WukImage> m_dimgItemIcon;
};

class OfficerUI : public UIWindow {
public:
    static constexpr int32_t kTextTitle = 21042796;
    static constexpr int32_t kTextNoPromotion = 21042664;
    // Strip offset per index, before the width correction. With the current rank at index 1, index
    // 0 gives 0, index 1 gives -203.6055 - 18.1 = -221.7055, and index 2 gives -407.211 - 36.2 =
    // -443.411.
    static constexpr float kStripStep = -203.6055f;

    static constexpr float kStripSeconds = 0.2f;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void SetValue();
    // Takes a strip index, not a rank id: index 1 selects rank 2. Clicking again on the selected
    // index still refills the pass block, which picks up a stage bought meanwhile.
    void ClickTitleInfo(int32_t index);
    void SetAllTitleFrame(bool show);
    void OnClickUpOfficerBtn();
    // Where the strip moves for a selected index.
    float StripTarget(int32_t index) const;

    const std::vector<OfficerTitleInfoItem*>& Titles() const { return m_titleInfoItemList; }
    // A reference to the live list, which is refilled when the rank changes, so don't keep
    // iterators or item pointers across a push.
    const std::vector<OfficerTaskItem*>& Tasks() const { return m_taskItemList; }
    const std::vector<OfficerAttrData>& AttrRows() const { return m_resAttrDataList; }
    const ResDef::GuanZhiConfig* Selected() const { return m_curShowGuanZhiConfig; }
    const OfficerPassBlock& Pass() const { return m_pass; }
    const RedNoteIcon* UpOfficerRedIcon() const { return m_upOfficerRedIcon; }

    Engine::Ref<Engine::Transform> m_tfCommonBg, m_tfAttrList, m_rectTitleInfoContent, m_tfTaskList, m_tfMaterial,
        m_tfUpOfficerBtnRedNote;
    // The bottom block and the end block exclude each other: holding and selecting the last rank
    // swaps the former for the latter. Both stay hidden while no rank is known, whatever is
    // selected.
    Engine::Ref<Engine::SceneObject> m_itemOfficerAttr, m_itemOfficerTitleInfo, m_itemOfficerTask, m_goAwardInfo,
        m_goTaskingDownInfo, m_goMaterial, m_goAllUnlock;
    Engine::Ref<Engine::Button> m_btnUpOfficer, m_btnNoUpOfficer, m_btnClose;
    Engine::Ref<Engine::Text> m_textTitle;

private:
    void RefreshBottom();
    void RefreshMaterial();
    void RefreshAttrInfo();
    void RefreshTaskListInfo();
    void ScrollTitleToMiddle(int32_t index);
    void RefreshZhanLing();
    void ShowZhanling();

    // Zero until the first rank push, and zero matches no row of the rank table, so lookups by it
    // must allow for no result.
    uint32_t m_curGuanZhiID = 0;
    const ResDef::GuanZhiConfig* m_curGuanZhiConfig = nullptr;
    // No value is a different state from an empty list; test for it before reading.
    std::optional<std::vector<const ResDef::GuanZhiTaskConfig*>> m_curGuanZhiTaskConfigList;
    std::vector<const ResDef::GuanZhiConfig*> m_guanZhiConfigList;
    int32_t m_curIndex = 0;
    int32_t m_shownIndex = 0;
    // The rank picked on the strip, which can differ from the current one: with rank 1 held, a
    // click on index 1 makes this rank 2.
    const ResDef::GuanZhiConfig* m_curShowGuanZhiConfig = nullptr;
    std::vector<OfficerTitleInfoItem*> m_titleInfoItemList;
    std::vector<OfficerAttrItem*> m_attrItemList;
    std::vector<OfficerTaskItem*> m_taskItemList;
    std::vector<OfficerAttrData> m_resAttrDataList;
    RewardItem* m_materialAwardItem = nullptr;
    // The promotion button's plain dot.
    RedNoteIcon* m_upOfficerRedIcon = nullptr;
    OfficerPassBlock m_pass;
    // Separates the first placement from later ones, which tween: right after a later click the
    // strip is still at its old x.
    bool m_isFirstScroll = true;
    Engine::TweenHandle m_tweenId;
};

class OfficerAttrUpInfoItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    // The index picks the background: even rows show it and odd ones don't, so the first row has
    // one.
    void SetValue(const CommonAttrInfo& attrInfo, int32_t index);
    Engine::Ref<Engine::SceneObject> m_goBg, m_goNormal, m_goOtherValue, m_goItemInfo;
    Engine::Ref<Engine::Text> m_textAttrName, m_textCurValue, m_textNextValue, m_textOtherValue, m_textItemCount;
    Engine::Ref<WukGame::WukImage> m_dimgItem;
};

class OfficerUpUI : public UIWindow {
public:
    static constexpr int32_t kTextTalentPoints = 21042797;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void OnCreate() override;

    const std::vector<CommonAttrInfo>& AttrRows() const { return m_attrDataList; }
    const std::vector<OfficerAttrUpInfoItem*>& RowItems() const { return m_attrUpInfoItemList; }
    const OfficerPassBlock& Pass() const { return m_pass; }

    Engine::Ref<Engine::Text> m_textCurOfficerName, m_textNextOfficerName;
    // The row template stays a child here, so with no rows drawn the child count is 1, not 0.
    Engine::Ref<Engine::Transform> m_tfAttrInfoList;
    Engine::Ref<Engine::SceneObject> m_itemOfficerAttrUpInfo, m_goAwardInfo;

private:
    // False after the error line of a missing goods row: the rest stays unfilled.
    bool FillRows();
    void ShowZhanling();

    OfficerPassBlock m_pass;
    // The two ids form the compared pair. After pushes of rank 2 and then 3, the first row reads
    // 150 to 200.
    uint32_t m_lastGuanZhiId = 0;
    uint32_t m_curGuanZhiId = 0;
    const ResDef::GuanZhiConfig* m_lastGuanZhiConfig = nullptr;
    const ResDef::GuanZhiConfig* m_curGuanZhiConfig = nullptr;
    // After a missing goods row this holds no item-type entry, and no row is drawn from it.
    std::vector<CommonAttrInfo> m_attrDataList;
    std::vector<OfficerAttrUpInfoItem*> m_attrUpInfoItemList;
};

}  // namespace KyvGame
