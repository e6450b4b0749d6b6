/*
 * Declares the one-key star-up window, its plan rows with their material icons, and the window
 * that shows the result. Plans are held by shared pointer, so a row and the window work on the
 * same object. Child widgets are kept as plain pointers that these classes never delete.
 * ScriptGenerator has to run before BindMemberProperty, which uses the nodes it found.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace net {
// Forward declaration is enough here, because the answer is only passed by shared pointer.
class CSHeroOneKeyStarUpRes;
}

namespace KyvGame {

class HeroItem;
class HeroOneKeyStarUpData;

// One material kind of a plan: the hero and how many copies go.
class HeroOneKeyStarUpHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(uint32_t heroId, uint32_t count);

    Engine::Ref<Engine::Transform> m_tfHero;
    Engine::Ref<Engine::Text> m_textUseNum;

private:
    // Stays null if the m_tfHero node is missing; Init checks for that.
    HeroItem* m_hero = nullptr;
};

// One plan: the hero now and after, its material and the selection toggle.
class OneClickStarUpItem : public UILoopItemWidget {
public:
    // The smallest number of material kinds at which the row scrolls.
    static constexpr int m_needScorllNum = 4;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const std::shared_ptr<HeroOneKeyStarUpData>& data, std::function<void()> refreshMain);
    // Redraws the whole row from m_data; called on Init and after each toggle.
    void RefreshUI();
    void OnClickSelectBtn();

    const std::vector<HeroOneKeyStarUpHeroItem*>& Materials() const { return m_heroUseList; }
    HeroItem* NextStarHero() const { return m_nextStarHero; }

    Engine::Ref<Engine::Transform> m_tfNowStarHero;
    Engine::Ref<Engine::Transform> m_tfNextStarHero;
    Engine::Ref<Engine::Transform> m_tfMaterialHeroItem;
    Engine::Ref<Engine::SceneObject> m_itemHero;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Button> m_btnSelect;
    Engine::Ref<Engine::SceneObject> m_goSelected;

private:
    std::shared_ptr<HeroOneKeyStarUpData> m_data;
    // Called after a toggle so that the window can update its button; may be empty.
    std::function<void()> m_refreshMain;
    HeroItem* m_nowStarHero = nullptr;
    HeroItem* m_nextStarHero = nullptr;
    std::vector<HeroOneKeyStarUpHeroItem*> m_heroUseList;
};

// The one-key star-up: the roster's plans, each selectable, sent together.
class HeroOneClickStarUpUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshUI();
    void OnClickStarUpBtn();

    const std::vector<std::shared_ptr<HeroOneKeyStarUpData>>& Plans() const { return m_heroList; }
    // Null when no row for that plan index exists at the moment.
    OneClickStarUpItem* RowAt(int index) const;
    bool ButtonGrey() const { return m_buttonGrey; }

    Engine::Ref<Engine::Transform> m_scrollStarUpNode;
    Engine::Ref<Engine::SceneObject> m_itemStarUp;
    Engine::Ref<Engine::Button> m_btnStarUp;
    Engine::Ref<Engine::Transform> m_hlayCostInfo;
    Engine::Ref<Engine::SceneObject> m_goEmptyTips;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    Engine::LoopListViewItem* BuildRow(int index);

    // Filled once in OnCreate; the index of a plan here is the index of its row.
    std::vector<std::shared_ptr<HeroOneKeyStarUpData>> m_heroList;
    // Null until OnCreate, and also after it if the scroll node is missing, so its users check it.
    UIRecycleListViewWidget<OneClickStarUpItem>* m_list = nullptr;
    // True when no plan is selected. It drives the grey look only; the press is checked
    // separately.
    bool m_buttonGrey = false;
};

// The heroes a one-key star-up raised.
class OneClickStarUpCongratUI : public UIWindow {
public:
    static constexpr uint32_t kSysSoundJueSeShengXing = 317;
    static constexpr float kFewHeroesY = -70;
    static constexpr float kModalAlpha = 0.3f;
    // Largest number of heroes that still gets the fixed height kFewHeroesY.
    static constexpr size_t kFewHeroes = 5;

    ModalType GetModalType() const override { return ModalType::UndertintHaveClose; }
    void ScriptGenerator() override;
    void OnCreate() override;
    // Only forgets the pointers; the icons themselves are not deleted here.
    void OnDestroy() override { m_heroItems.clear(); }
    // The answer's list holds hero ids.
    void Init(const std::shared_ptr<net::CSHeroOneKeyStarUpRes>& res);

    const std::vector<HeroItem*>& HeroItems() const { return m_heroItems; }

    Engine::Ref<Engine::Transform> m_tfScrollView;
    Engine::Ref<Engine::Transform> m_tfRewardNode;

private:
    std::vector<HeroItem*> m_heroItems;
};

}  // namespace KyvGame
