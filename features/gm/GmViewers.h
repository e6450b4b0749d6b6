#pragma once

// The developer viewers the console opens: the player's bag by tab, and every goods row of the table
// with a search and a grant by GM line. Both lists recycle their rows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <functional>

#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "session/player/GoodsInfo.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class GoodsConfig;
}

namespace KyvGame {

class RewardItem;

// The booty type of goods, which both viewers show.
inline constexpr int32_t kGmBootyTypeGoods = 1;

class GMBagUIItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void UpdateUI(const GoodsInfoPtr& goods);

    RewardItem* m_rewardItem = nullptr;
    GoodsInfoPtr m_cfg;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<Engine::Text> m_textName, m_textId;
};

// One row of four bag items.
class GMBagEquipItemGroup : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    GMBagUIItem* GetItem(int i) const;
    void ShowItem(int i);
    void HideItem(int i);
    int Count = 0;

private:
    std::vector<GMBagUIItem*> m_bagItemList;
};

class GMEquipPageTapItem : public UIEventItem<GMEquipPageTapItem> {
public:
    void ScriptGenerator() override;
    void Init(BagSystemTapType type);
    void UpdateChoose(BagSystemTapType chosen);

    Engine::Ref<Engine::SceneObject> m_goChoose;
    Engine::Ref<Engine::Text> m_textTap;
    // The label's outline, when the template has one: on for the chosen tab only.
    Engine::Ref<Engine::Outline> m_outline;
    BagSystemTapType m_tapType = BagSystemTapType::Prop;
};

class GMBagUI : public UIWindow {
public:
    static constexpr int COUNT_IN_GROUP = 4;
    static constexpr int kTapCount = 5;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;

    void ShowAllInfo();
    void ShowTaps();
    void ShowChooseTapTypeItems(BagSystemTapType tab);
    void ClearBag();
    // The row of four goods at a list index; none past the goods.
    Engine::LoopListViewItem* GetListItemByIndex(int index);
    // The rows the list shows now, in item order.
    std::vector<GMBagEquipItemGroup*> Rows() const;
    UIRecycleListViewWidget<GMBagEquipItemGroup>* List() const { return m_recycleListViewWidget; }
    const std::vector<GMEquipPageTapItem*>& Taps() const { return m_tapItems; }
    BagSystemTapType CurTap() const { return m_curTapType; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnclearbag;
    Engine::Ref<Engine::Transform> m_scrollEquip, m_tfItemRoot, m_tfTapParent;
    Engine::Ref<Engine::SceneObject> m_itemGroup, m_itemTap;
    Engine::Ref<Engine::Text> m_text;

private:
    std::vector<GMEquipPageTapItem*> m_tapItems;
    std::vector<GoodsInfoPtr> m_allGoodsInfos;
    UIRecycleListViewWidget<GMBagEquipItemGroup>* m_recycleListViewWidget = nullptr;
    BagSystemTapType m_curTapType = BagSystemTapType::Prop;
};

class GMGoodsUIItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void UpdateUI(const ResDef::GoodsConfig& cfg);
    void OnClickGetBtn();
    // The GM line road.
    static void ExcuteGM(const std::string& line);

    RewardItem* m_rewardItem = nullptr;
    const ResDef::GoodsConfig* m_cfg = nullptr;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<Engine::Text> m_textName, m_textDesc, m_textId;
    Engine::Ref<Engine::InputField> m_inputField;
    Engine::Ref<Engine::Button> m_btnGet;
};

class GMGoodsUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;

    void Search(const std::string& key);
    // The goods rows a key keeps, in table order.
    static std::vector<const ResDef::GoodsConfig*> Filter(const std::vector<const ResDef::GoodsConfig*>& all,
                                                          const std::string& key);
    Engine::LoopListViewItem* GetListItemByIndex(int index);
    // The rows the list shows now, in item order.
    std::vector<GMGoodsUIItem*> Items() const;
    UIRecycleListViewWidget<GMGoodsUIItem>* List() const { return m_recycleListViewWidget; }
    int GoodsCount() const { return static_cast<int>(m_dataCache.size()); }

    Engine::Ref<Engine::Button> m_btnClose, m_btnSearch;
    Engine::Ref<Engine::Transform> m_goScrollRect, m_tfItemRoot;
    Engine::Ref<Engine::SceneObject> m_itemGood;
    Engine::Ref<Engine::InputField> m_inputField;

private:
    std::vector<const ResDef::GoodsConfig*> m_dataCache;
    UIRecycleListViewWidget<GMGoodsUIItem>* m_recycleListViewWidget = nullptr;
};

}  // namespace KyvGame
