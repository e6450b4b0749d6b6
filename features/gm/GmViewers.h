#pragma once

// The developer viewers the console opens: the player's bag by tab, and every goods row of the table
// with a search and a grant by GM line.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <functional>

#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "session/player/GoodsInfo.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class GoodsConfig;
}

namespace KyvGame {

class GMBagUIItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void UpdateUI(const GoodsInfo& goods);

    Engine::Ref<Engine::Text> m_textName, m_textId;
    uint32_t m_itemId = 0;
};

// One row of four bag items.
class GMBagEquipItemGroup : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    GMBagUIItem* GetItem(int i) const;
    void ShowItem(int i);
    void HideItem(int i);
    int Count = 0;

private:
    std::vector<GMBagUIItem*> m_bagItemList;
};

class GMEquipPageTapItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(BagSystemTapType type, std::function<void(BagSystemTapType)> onClick);
    void UpdateChoose(BagSystemTapType chosen);

    Engine::Ref<Engine::SceneObject> m_goChoose;
    Engine::Ref<Engine::Text> m_textTap;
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
    const std::vector<GMBagEquipItemGroup*>& Rows() const { return m_rows; }
    BagSystemTapType CurTap() const { return m_curTapType; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnclearbag;
    Engine::Ref<Engine::Transform> m_tfItemRoot, m_tfTapParent;
    Engine::Ref<Engine::SceneObject> m_itemGroup, m_itemTap;
    Engine::Ref<Engine::Text> m_text;

private:
    std::vector<GMEquipPageTapItem*> m_tapItems;
    std::vector<GMBagEquipItemGroup*> m_rows;
    std::vector<GoodsInfoPtr> m_allGoodsInfos;
    BagSystemTapType m_curTapType = BagSystemTapType::Prop;
};

class GMGoodsUIItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void UpdateUI(const ResDef::GoodsConfig& cfg);
    void OnClickGetBtn();
    // The GM line road.
    static void ExcuteGM(const std::string& line);

    const ResDef::GoodsConfig* m_cfg = nullptr;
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
    const std::vector<GMGoodsUIItem*>& Items() const { return m_items; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnSearch;
    Engine::Ref<Engine::SceneObject> m_itemGood;
    Engine::Ref<Engine::Transform> m_tfItemRoot;
    Engine::Ref<Engine::InputField> m_inputField;

private:
    std::vector<const ResDef::GoodsConfig*> m_dataCache;
    std::vector<GMGoodsUIItem*> m_items;
};

}  // namespace KyvGame
