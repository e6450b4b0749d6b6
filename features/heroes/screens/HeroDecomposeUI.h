/*
 * Declares the decompose window together with the list row and the hero cell it is built from. The
 * window owns the selection and hands each cell two callbacks, one that asks whether a hero may be
 * picked and one that reports a change, so a cell needs to know nothing of the window. Row and
 * window share one row size, which keeps the translation between list position and cell the same
 * on both sides.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class HeroItem;
class RewardItem;

// One candidate of the decomposition list.
class HeroDecomposeHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    // pickFunc takes the hero number and whether to show tips, and answers whether picking is
    // allowed. pickAct takes the hero number and the state after the click.
    void InitHero(const HeroDataEntryPtr& entry, bool picked, std::function<bool(uint32_t, bool)> pickFunc,
                  std::function<void(uint32_t, bool)> pickAct);
    // Changes only the look and the stored flag and calls neither callback, so refilling a row
    // does not feed back into the window's pick list.
    void SetPicked(bool picked);
    bool IsPicked() const { return m_isPicked; }
    void OnClickToPick();
    const HeroDataEntryPtr& CurEntry() const { return m_curEntry; }

    Engine::Ref<Engine::Transform> m_tfHeroNode;
    Engine::Ref<Engine::SceneObject> m_goInFightPlan;
    Engine::Ref<Engine::SceneObject> m_goGongMingOrInTask;
    Engine::Ref<Engine::Button> m_btnCurItem;

private:
    // Created when the cell is bound, and null if its node is missing, hence the checks before
    // each use.
    HeroItem* m_itemHero = nullptr;
    HeroDataEntryPtr m_curEntry;
    bool m_isPicked = false;
    std::function<bool(uint32_t, bool)> m_pickFunc;
    std::function<void(uint32_t, bool)> m_pickAct;
};

// A list row of four candidates.
class HeroDecomposeHeroItemGroup : public UILoopItemWidget {
public:
    // Changing this also changes how many cells each row creates and how the window maps positions
    // to rows.
    static constexpr int m_countInGroup = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Null for an index outside the row.
    HeroDecomposeHeroItem* GetItem(int index) const;
    void ShowItem(int index);
    void HideItem(int index);

    Engine::Ref<Engine::Transform> m_tfHero;
    Engine::Ref<Engine::SceneObject> m_itemHeroMat;
    std::vector<HeroDecomposeHeroItem*> m_heroPickItems;
};

// Spare heroes into currency: the candidates, up to 256 picks by hand or at one press, the preview
// of what they give back, and the auto-decompose setting the card draw sends.
class HeroDecomposeUI : public UIWindow {
public:
    // Enforced separately when asking, when adding a pick, at the one-press selection and before
    // sending.
    static constexpr int m_maxSelectNum = 256;
    static constexpr int m_countInGroup = HeroDecomposeHeroItemGroup::m_countInGroup;
    static constexpr int32_t kAutoOnText = 21042691;
    static constexpr int32_t kAutoOffText = 21042692;
    static constexpr int32_t kShopScoreTab = 2;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    // False once the limit is reached, even for a hero already picked; the cell allows unpicking
    // by itself.
    bool IsCurCanPick(uint32_t heroNo, bool showTips) const;
    void ItemAfterPick(uint32_t heroNo, bool picked);
    void OnClickOneKeyBtn();
    void OnClickCanDecomposeBtn();
    void OnClickChangeAutoBtn();
    void OnClickShopBtn();
    // Updates buttons, texts and the preview, but not the cells in the list; those need Redraw.
    void RefreshUI();

    const std::vector<HeroDataEntryPtr>& Candidates() const { return m_allHeroList; }
    const std::vector<uint32_t>& Picked() const { return m_tmpPickedHeroNo; }
    // The preview: id and amount in the order the ids were first added.
    const std::vector<std::pair<uint32_t, uint32_t>>& Preview() const { return m_dic; }
    // Icon number i shows entry number i of Preview().
    const std::vector<RewardItem*>& PreviewIcons() const { return m_rewardItems; }
    // The shown cell of a candidate position, or null.
    HeroDecomposeHeroItem* CellAt(int position) const;

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Button> m_btnChangeAuto;
    Engine::Ref<Engine::SceneObject> m_goIsAuto;
    Engine::Ref<Engine::Text> m_textAuto;
    Engine::Ref<Engine::Transform> m_scrollHeroRect;
    Engine::Ref<Engine::SceneObject> m_itemHeroGroup;
    Engine::Ref<Engine::SceneObject> m_goNotSelect;
    Engine::Ref<Engine::SceneObject> m_tfScrollView;
    Engine::Ref<Engine::Transform> m_tfRewardNode;
    Engine::Ref<Engine::Button> m_btnOneKey;
    // This button and the next take turns: one is active with at least one pick, the other with
    // none.
    Engine::Ref<Engine::Button> m_btnCanDecompose;
    Engine::Ref<Engine::Button> m_btnCanNotDecompose;
    Engine::Ref<Engine::Button> m_btnShop;
    Engine::Ref<Engine::SceneObject> m_goNoHero;

private:
    // Null when the row starts beyond the last candidate.
    Engine::LoopListViewItem* BuildRow(int row);
    void Redraw();
    void ReloadCandidates();
    void RefreshMaterial();
    void ComputeMaterial();
    std::vector<uint32_t> GetCanSelectList() const;
    void Add(uint32_t id, uint32_t amount);

    std::vector<HeroDataEntryPtr> m_allHeroList;
    // Hero numbers in the order they were picked; the request sends them in the same order.
    std::vector<uint32_t> m_tmpPickedHeroNo;
    // Pairs in a vector, not a map, because the order of first appearance is the order of the
    // icons.
    std::vector<std::pair<uint32_t, uint32_t>> m_dic;
    std::vector<RewardItem*> m_rewardItems;
    // Null until OnCreate, and for good if the scroll node is missing; Redraw and CellAt check for
    // that.
    UIRecycleListViewWidget<HeroDecomposeHeroItemGroup>* m_list = nullptr;
};

}  // namespace KyvGame
