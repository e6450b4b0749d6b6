#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "config/schema/Hero.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIListWidgets.h"

namespace ResDef {
class HeroStarGrowUpConfig;
class SkillLvUpConfig;
}  // namespace ResDef

namespace KyvGame {

class HeroItem;
class HeroSpSkillIconItem;
class PlayerData;
class RedNoteIcon;
class RewardItem;

// The material slot kinds of a cost entry.
enum class HeroCostMtType : uint32_t { COST_NONE = 0, COST_SELF = 1, COST_THOMOLOGY = 2, COST_NOPROFESSION = 3, COST_ITEM = 4 };

// What one cost entry asks and what has been picked for it: hero numbers, and item ids (one per unit).
struct HeroStarUpGridInfo {
    HeroStarUpGridInfo(int32_t gridIndex, const ResDef::HeroStarUpCostEntryCfg& costCfg);

    // A copy of the entry: the grid may outlive a reload of the tables.
    ResDef::HeroStarUpCostEntryCfg m_costCfg;
    int32_t m_gridIndex = 0;
    std::vector<uint32_t> m_selectHeroNoList;
    std::vector<uint32_t> m_selectItemIDList;

    const ResDef::HeroStarUpCostEntryCfg& CostCfg() const { return m_costCfg; }
    int32_t GridIndex() const { return m_gridIndex; }
    const std::vector<uint32_t>& SelectHeroNoList() const { return m_selectHeroNoList; }
    const std::vector<uint32_t>& SelectItemIDList() const { return m_selectItemIDList; }
    HeroCostMtType CostType() const { return static_cast<HeroCostMtType>(m_costCfg.Type); }
    size_t GetSelectHeroCount() const { return m_selectHeroNoList.size(); }
    size_t GetSelectItemCount() const { return m_selectItemIDList.size(); }
    uint32_t GetSelectCount() const { return static_cast<uint32_t>(m_selectHeroNoList.size() + m_selectItemIDList.size()); }
    uint32_t GetMaxSelectCount() const { return m_costCfg.CostCnt; }
    // What is still to pick (0 once complete).
    uint32_t GetLeftSelectCount() const;
    bool IsEnough() const { return GetLeftSelectCount() == 0; }
    // False when the grid is already complete.
    bool AddHeroNo(uint32_t heroNo);
    bool AddItem(uint32_t itemId);
    void RemoveSelectedHero(uint32_t heroNo);
    void RemoveSelectItem(uint32_t itemId);
    bool IsHeroSelected(uint32_t heroNo) const;
    bool IsItemSelected(uint32_t itemId) const;
    std::map<uint32_t, uint32_t> GetSelectItemIdCount() const;
    void AddRangeHeroListAndItemList(const std::vector<uint32_t>& heroes, const std::vector<uint32_t>& items);
};

using HeroStarUpGridPtr = std::shared_ptr<HeroStarUpGridInfo>;

// What the grids other than `gridIndex` hold: their hero numbers in grid order, and their item units.
std::vector<uint32_t> OtherGridsHeroNos(const std::vector<HeroStarUpGridPtr>& grids, int gridIndex);
std::map<uint32_t, uint32_t> OtherGridsItemUnits(const std::vector<HeroStarUpGridPtr>& grids, int gridIndex);

// The page or window whose grids a material slot shows: the choices of its other grids.
class HeroMaterialOwner {
public:
    virtual ~HeroMaterialOwner() = default;
    virtual std::vector<uint32_t> GetCurTypeNeedFilterHeroMts(int gridIndex) const = 0;
    virtual std::map<uint32_t, uint32_t> GetCurTypeNeedFilterItemId(int gridIndex) const = 0;
};

class HeroStarUpPage;
class HeroStarUpStageUI;
class HeroSpUpdatePage;

// One material slot: the kind's icon (the grown hero, any hero or the item) and picked / needed. With
// an owner it lists the candidates and opens the material pick window on a press.
class HeroStarLvUpMtItem : public UIEventItem<HeroStarLvUpMtItem> {
public:
    static constexpr int32_t kSelfNameText = 21041410;
    static constexpr int32_t kSameProfessionNameText = 21042677;
    static constexpr int32_t kAnyHeroNameText = 21042676;
    static constexpr std::string_view kGreenColor = "129434";
    // The frame the slot's template carries; nothing redraws it.
    static constexpr std::string_view DEFAULT_BG_FRAME{};

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    // The bound grid redraws; any other grid comes without a pick list and changes nothing.
    void RefreshItem(const HeroDataEntryPtr& hero, const HeroStarUpGridInfo& grid, const ResDef::HeroStarGrowUpConfig* growCfg);
    // The owner's grid: binds its pick list; candidates against the owner's other grids; a press opens
    // the pick window.
    void RefreshItem(const HeroDataEntryPtr& hero, const HeroStarUpGridPtr& grid, const ResDef::HeroStarGrowUpConfig* growCfg);
    // Exactly one owner is set; the last call wins.
    void SetItemParentUI(const HeroStarUpPage* page);
    void SetItemParentUI(const HeroStarUpStageUI* stage);
    void SetItemParentUI(const HeroSpUpdatePage* spPage);
    void SetCostTextNumColorIsGreen(bool green) { m_costTextNumColorisGreen = green; }
    void SetItemScale(float scale);
    void SetOnClick(std::function<void(int32_t gridIndex)> onClick) { m_onClick = std::move(onClick); }
    void OnItemClick();
    void ClearTheList();

    const std::vector<HeroDataEntryPtr>& Candidates() const { return m_curHeroMtList; }
    HeroCostMtType CurCostType() const { return m_curCostType; }
    const ResDef::HeroStarUpCostEntryCfg& CostEntryCfg() const { return m_costEntryCfg; }
    const std::vector<uint32_t>* PickedList() const { return m_gridInfo.expired() ? nullptr : m_pickedList; }
    const ResDef::HeroStarGrowUpConfig* StarLvUpCfg() const { return m_starLvUpCfg; }
    bool IsHaveMtToStarUp() const { return m_isHaveMtToStarUp; }
    const PlayerData* BoundPlayer() const { return m_pd; }
    HeroItem* Icon() const { return m_heroItem; }

    RewardItem* ItemIcon() const { return m_rewardItem; }
    RedNoteIcon* ItemRedDot() const { return m_itemRedDot; }

    Engine::Ref<Engine::Transform> m_tfHeroNode;
    Engine::Ref<Engine::SceneObject> m_goRewardNode;
    Engine::Ref<Engine::Transform> m_tfRewardNode;
    Engine::Ref<Engine::SceneObject> m_tfItemRedNode;
    Engine::Ref<Engine::SceneObject> m_imgNoSelect;
    Engine::Ref<Engine::SceneObject> m_goAdd;
    Engine::Ref<Engine::Text> m_textCostNumInfo;
    Engine::Ref<Engine::Transform> m_rectHeroNameBG;
    Engine::Ref<Engine::Text> m_textHeroName;
    Engine::Ref<Engine::Button> m_btnCurItem;

private:
    void Redraw(const HeroDataEntryPtr& hero, const HeroStarUpGridInfo& grid, const ResDef::HeroStarGrowUpConfig* growCfg);
    void RefreshBasicInfo(const HeroDataEntryPtr& hero, const HeroStarUpGridInfo& grid);

    HeroItem* m_heroItem = nullptr;
    RewardItem* m_rewardItem = nullptr;
    RedNoteIcon* m_itemRedDot = nullptr;
    int32_t m_gridIndex = 0;
    std::function<void(int32_t)> m_onClick;
    const HeroStarUpPage* m_heroStarUpPage = nullptr;
    const HeroStarUpStageUI* m_heroStarUpStageUI = nullptr;
    const HeroSpUpdatePage* m_heroSpUpdatePage = nullptr;
    // The set owner, for its other grids' choices.
    const HeroMaterialOwner* m_owner = nullptr;
    std::weak_ptr<HeroStarUpGridInfo> m_gridInfo;
    HeroDataEntryPtr m_curStarUpHeroEntry;
    // The player data current when the slot was bound; never read through once another role is current.
    const PlayerData* m_pd = nullptr;
    HeroCostMtType m_curCostType = HeroCostMtType::COST_NONE;
    ResDef::HeroStarUpCostEntryCfg m_costEntryCfg;
    // The grid's hero list while the slot shows it; dropped with the candidates.
    const std::vector<uint32_t>* m_pickedList = nullptr;
    const ResDef::HeroStarGrowUpConfig* m_starLvUpCfg = nullptr;
    std::vector<HeroDataEntryPtr> m_curHeroMtList;
    std::map<uint32_t, uint32_t> m_selectItemList;
    bool m_isHaveMtToStarUp = false;
    bool m_costTextNumColorisGreen = false;
};

// A skill slot of the detail screens: frame, icon and mask of the skill's type, the skill level for
// talents and awakenings, gray while locked, with the Sp stage badge for the special skill.
class DetailSkillItem : public UIEventItem<DetailSkillItem> {
public:
    static constexpr int kClickSound = 4;
    static constexpr float kSpBadgeScale = 0.6f;
    static constexpr const char* kLevelFormat = "<color=#81FF9C>{0}</color>/{1}";

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    // skillIndex 0 to 3: the skill types 1, 2, 3 and 4.
    void RefreshData(const HeroDataEntryPtr& hero, int32_t skillIndex, bool graySkill, bool showName, bool isShowSpIcon);
    void HideTips() { m_tipsOn = false; }
    // The skill's tips window, unless the tips are off.
    void ShowDescTipsUI();
    bool TipsOn() const { return m_tipsOn; }
    const ResDef::SkillLvUpConfig* Skill() const { return m_skill; }
    bool Locked() const { return m_locked; }
    bool Grayed() const { return m_grayed; }
    HeroSpSkillIconItem* SpBadge() const { return m_spBadge; }

    Engine::Ref<Engine::Image> m_imgBg;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Image> m_imgMask;
    Engine::Ref<Engine::SceneObject> m_goLock;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textLv;
    Engine::Ref<Engine::Transform> m_tfSpSkillIcon;

private:
    HeroSpSkillIconItem* m_spBadge = nullptr;
    HeroDataEntryPtr m_hero;
    const ResDef::SkillLvUpConfig* m_skill = nullptr;
    bool m_tipsOn = true;
    bool m_locked = false;
    bool m_grayed = false;
};

}  // namespace KyvGame
