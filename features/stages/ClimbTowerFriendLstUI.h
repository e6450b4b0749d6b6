#pragma once

// The friends standing on one tower floor: a small pop-up listing their heads, names and official
// titles; a tap on a head opens that player's detail.

#include <cstdint>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/stages/StagesHooks.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class CommonPopUpWindowBG;

class ClimbTowerFriendItem : public UILoopItemWidget {
public:
    static constexpr float kHeadScale = 0.67f;

    void ScriptGenerator() override;
    void InitItem(const ClimbTowerFriend& contactsData);

    Engine::Ref<Engine::Transform> m_tfPlayerHead;
    Engine::Ref<Engine::Text> m_textOfficer, m_textName;

private:
    void OnClickHead();

    ClimbTowerFriend m_friend;
    bool m_bound = false;
};

class ClimbTowerFriendLstUI : public UIWindow {
public:
    static constexpr int32_t kTextFloor = 21041447;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void InitUI(int32_t levelID);

    const std::vector<ClimbTowerFriend>& Friends() const { return m_reachLst; }
    // The row shown for a friend index; none while it is scrolled out.
    ClimbTowerFriendItem* ItemAt(int index) const;
    UIRecycleListViewWidget<ClimbTowerFriendItem>* RecycleList() const { return m_recycleListViewWidget; }
    CommonPopUpWindowBG* PopBG() const { return m_commonPopBG; }

    Engine::Ref<Engine::Transform> m_tfCommonBg, m_tfContent;
    Engine::Ref<Engine::SceneObject> m_goScrollFriend, m_itemFriend;

private:
    Engine::LoopListViewItem* OnGetItemByIndex(int index);

    CommonPopUpWindowBG* m_commonPopBG = nullptr;
    UIRecycleListViewWidget<ClimbTowerFriendItem>* m_recycleListViewWidget = nullptr;
    std::vector<ClimbTowerFriend> m_reachLst;
};

}  // namespace KyvGame
