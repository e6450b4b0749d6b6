/*
 * Declares the star-up tab of the hero detail area together with the small widgets that show
 * attribute changes and skills on it. The page holds one list of material grids and is itself the
 * HeroMaterialOwner that can be asked which heroes and items a given grid must leave out. Config
 * rows are held as plain pointers that nothing here frees, while the hero entry and the grids are
 * shared pointers. The widget pointers and both button flags start out null or false, so the
 * accessors can return those values before the page is set up and refreshed.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/screens/HeroStarUpMaterial.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace net {
// An incomplete type is enough here because the page holds it in a shared_ptr, which takes its
// deleter when the object is made. A unique_ptr member would need the full type wherever the page
// is destroyed.
class CSBootyAwardList;
}
namespace ResDef {
// These config classes appear below only as pointers and references, so code that reads their
// fields has to include the schema header itself.
class AttrDataConfig;
class HeroStarGrowUpConfig;
class SkillLvUpConfig;
}  // namespace ResDef

namespace KyvGame {

class RedNoteIcon;

class CostItem;
class HeroStarUpStageItem;
class StarItemGroup;

// One sub-row of an attribute-change row: a name and a value.
class HeroStarDescAttrSubItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    Engine::Ref<Engine::Text> m_textAttrName;
    Engine::Ref<Engine::Text> m_textAttrValue;
};

// An attribute-change row: two sub-rows, or one text.
class HeroStarAttrDescItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Both layouts and every sub-row hidden.
    void ResetAll();
    void ShowSub(size_t index, const std::string& text);
    void ShowOne(const std::string& text);

    // A SceneObject in spite of the m_tf prefix, which marks Transform refs in the page below;
    // code that needs the transform has to ask this object for it.
    Engine::Ref<Engine::SceneObject> m_tfDoubleAttr;
    Engine::Ref<Engine::SceneObject> m_goOneAttr;
    Engine::Ref<Engine::Text> m_textAttrDesc;
    // The vector holds plain pointers, so clearing it forgets the rows without destroying them.
    std::vector<HeroStarDescAttrSubItem*> m_subItems;
};

// The skill the next star unlocks or improves.
class HeroStarUpSkillItem : public UIEventItem<HeroStarUpSkillItem> {
public:
    static constexpr int32_t kSkillLvText = 21041362;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Takes the growth row by reference, so a caller has to rule out a failed config lookup, which
    // yields null, before it calls this.
    void RefreshData(const HeroDataEntryPtr& entry, const ResDef::HeroStarGrowUpConfig& cfg);
    // Null until a skill row has been set, so check the result before reading from it.
    const ResDef::SkillLvUpConfig* SkillInfo() const { return m_skillinfo; }
    // Starts as true: an item that has not been refreshed yet reports an empty current config.
    bool IsCurCfgEmpty() const { return m_isCurCfgEmpty; }
    void OnClickSkill();

    Engine::Ref<Engine::Button> m_btnSkill;
    Engine::Ref<Engine::Image> m_imgMask;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Image> m_imgBg;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textSkillDesc;
    Engine::Ref<Engine::SceneObject> m_goLevelChange;
    Engine::Ref<Engine::Text> m_textAttrNowLv;
    Engine::Ref<Engine::Text> m_textAttrNewLv;
    Engine::Ref<Engine::SceneObject> m_goStarArrowImg;

private:
    HeroDataEntryPtr m_entry;
    const ResDef::SkillLvUpConfig* m_skillinfo = nullptr;
    bool m_isCurCfgEmpty = true;
};

// The star-up tab of the detail area: current and next star, what the next star changes, its skill,
// the material slots and the star-up button.
class HeroStarUpPage : public ChildPageBase, public HeroMaterialOwner {
public:
    static constexpr int32_t kTabText = 21041360;
    static constexpr int32_t kMaxStarBtnText = 21041375;
    static constexpr int32_t kMaxStarTip = 21041372;
    // The same text ids as kMaterialShort and kCostShort in SendGridStarUp, which has its own
    // copies. Change them together, or the same shortage will show different texts.
    static constexpr int32_t kMaterialShortTip = 21041373;
    static constexpr int32_t kCostShortTip = 21041374;
    static constexpr int32_t kBeginAttrText = 21042739;
    static constexpr int32_t kLevelCapText = 21042737;
    static constexpr int32_t kGrowAttrText = 21042738;
    // Matches HeroStarUpStageItem::m_maxStepItemNum, which is also 4 and makes the row number its
    // steps 1 to 4. If one changes, the other has to follow.
    static constexpr uint32_t kStarUpStageNum = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshCurrentChildPage() override;

    void UpdatePage();
    void OnClickStarUpBtn();
    // Const, so asking whether the star-up is possible cannot replace the grid list or change the
    // page's flags.
    bool IsEnoughStarUp() const;

    std::vector<uint32_t> GetMaterialPickHeroNoList(int gridIndex) const;
    // gridIndex names the grid that asks. HeroStarUpStageUI answers the same two questions for its
    // own grids, so a material slot can work with either owner through HeroMaterialOwner.
    std::vector<uint32_t> GetCurTypeNeedFilterHeroMts(int gridIndex) const override;
    std::map<uint32_t, uint32_t> GetCurTypeNeedFilterItemId(int gridIndex) const override;

    // Returns a reference to the page's own pointer, which follows the page when it moves to
    // another hero. Copy the pointer to keep one hero across an asynchronous call.
    const HeroDataEntryPtr& Hero() const { return m_curHeroData; }
    const PlayerData* BoundPlayer() const { return m_pd; }
    // The live list, not a copy: ClearGrids empties it, which ends any iterator or element
    // reference into it. A copied HeroStarUpGridPtr stays valid.
    const std::vector<HeroStarUpGridPtr>& Grids() const { return m_pickGridInfo; }
    const std::vector<HeroStarLvUpMtItem*>& Slots() const { return m_starLvUpMts; }
    RedNoteIcon* StarUpRedIcon() const { return m_redStarUpNoteIcon; }
    const std::vector<HeroStarAttrDescItem*>& AttrRows() const { return m_starLvUpDescs; }
    const std::vector<HeroStarUpSkillItem*>& SkillItems() const { return m_starLvUpSkills; }
    bool IsShowStage() const { return m_isShowStage; }
    bool IsValidBtn() const { return m_isValidBtnClick; }
    StarItemGroup* CurStars() const { return m_starCurItemGroup; }
    StarItemGroup* NextStars() const { return m_starNextItemGroup; }
    // This and the other widget accessors return null until the widget has been created.
    CostItem* Cost() const { return m_costItem; }
    HeroStarUpStageItem* StageRow() const { return m_heroStarUpStageItem; }
    const std::vector<Engine::Ref<Engine::Transform>>& SkillNodes() const { return m_tfSkillNodes; }
    const std::vector<const ResDef::AttrDataConfig*>& BaseAttrList() const { return m_baseAttrList; }

    Engine::Ref<Engine::SceneObject> m_goNoMaxStar;
    Engine::Ref<Engine::SceneObject> m_goMaxStar;
    Engine::Ref<Engine::Transform> m_tfCurStar;
    Engine::Ref<Engine::SceneObject> m_goArrow;
    Engine::Ref<Engine::Transform> m_tfNextStar;
    Engine::Ref<Engine::Transform> m_rectCost;
    Engine::Ref<Engine::Button> m_btnStarUp;
    Engine::Ref<Engine::Text> m_textStarUp;
    Engine::Ref<Engine::SceneObject> m_goRedNode;
    Engine::Ref<Engine::SceneObject> m_goAttrData;
    Engine::Ref<Engine::Transform> m_tfAttrContent;
    Engine::Ref<Engine::SceneObject> m_itemAttrDesc;
    Engine::Ref<Engine::Transform> m_tfMaterial;
    Engine::Ref<Engine::SceneObject> m_goStage;
    Engine::Ref<Engine::SceneObject> m_goStageHint;
    Engine::Ref<Engine::SceneObject> m_goSkill;
    Engine::Ref<Engine::Transform> m_tfSkillGroup;

private:
    // Drops the page's share of the grids. A grid object lives on for as long as someone else
    // still holds its pointer.
    void ClearGrids() { m_pickGridInfo.clear(); }
    void RefreshNoMaxStar();
    void ResetPickUpList(const ResDef::HeroStarGrowUpConfig& nextCfg);
    void RefreshMaterialItems(const ResDef::HeroStarGrowUpConfig& nextCfg);
    // Takes the grid by non-const reference, so whatever it picks goes into the very object that
    // other holders of this grid also see.
    void AutoFillSelf(HeroStarUpGridInfo& grid);
    void RefreshAttrRows();
    void RefreshSkillItems();
    void OnStarUpSuccessUIPop(uint32_t sentStar);

    // The player data current when the page was made.
    const PlayerData* m_pd = nullptr;
    // A shared pointer, so the entry stays alive while the page shows it even if the roster moves
    // on to another object for the same hero.
    HeroDataEntryPtr m_curHeroData;
    std::vector<HeroStarAttrDescItem*> m_starLvUpDescs;
    std::vector<HeroStarLvUpMtItem*> m_starLvUpMts;
    std::vector<HeroStarUpSkillItem*> m_starLvUpSkills;
    std::vector<Engine::Ref<Engine::Transform>> m_tfSkillNodes;
    std::vector<HeroStarUpGridPtr> m_pickGridInfo;
    // False at the start, so IsValidBtn reports the button as not usable until a refresh has
    // decided otherwise.
    bool m_isValidBtnClick = false;
    bool m_isShowStage = false;
    CostItem* m_costItem = nullptr;
    HeroStarUpStageItem* m_heroStarUpStageItem = nullptr;
    RedNoteIcon* m_redStarUpNoteIcon = nullptr;
    StarItemGroup* m_starCurItemGroup = nullptr;
    StarItemGroup* m_starNextItemGroup = nullptr;
    // Both lists point at config rows owned elsewhere; clearing them frees no row.
    std::vector<const ResDef::AttrDataConfig*> m_baseAttrList;
    std::vector<const ResDef::HeroStarGrowUpConfig*> m_tmpUnlockSkillCfg;
    // Answers outlive pages: a late one finds the page gone.
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
    // The answer's awards when they come before the result window exists.
    std::shared_ptr<net::CSBootyAwardList> m_pendingAwards;
};

}  // namespace KyvGame
