#pragma once

// The login reward popup: seven days of the login-reward data (four and two small days, the last day
// big) and one button that claims what is claimable; its controller opens it on the show event.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSLoginAwardCfgEntry;
}

namespace KyvGame {

class RewardItem;

// The controls of one day, small or big (the big one's names carry "Last").
struct LoginRewardDayControls {
    Engine::Ref<Engine::Image> m_imgBG, m_imgRecv, m_imgBGGray;
    Engine::Ref<Engine::Text> m_textDay, m_textDayNum, m_textItemDesc, m_textRecv, m_textItemName;
    Engine::Ref<Engine::Transform> m_itemNode;
};

class LoginRewardItem : public UIWindowWidget {
public:
    static constexpr std::array<const char*, 3> kBGImgs = {"hd_dlzj_jlbk_3", "hd_dlzj_jlbk_2", "hd_dlzj_jlbk_1"};
    void ScriptGenerator() override;
    void InitItem(const net::CSLoginAwardCfgEntry& entry, int index);
    void Refresh(int index);
    LoginRewardDayControls c;

private:
    std::vector<RewardItem*> m_rewards;
};

class LoginRewardUI : public UIWindow {
public:
    static constexpr std::array<const char*, 3> kBGImgs = {"hd_dlzj_jlbk_6", "hd_dlzj_jlbk_5", "hd_dlzj_jlbk_4"};
    static constexpr int32_t kTextNothing = 20460001;

    ModalType GetModalType() const override { return ModalType::NormalType; }
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void InitWindow();
    void RefreshItemState();
    void OnClickRecvBtn();
    const std::vector<LoginRewardItem*>& TopItems() const { return m_topItemList; }
    const std::vector<LoginRewardItem*>& BottomItems() const { return m_bottomItemList; }

    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Transform> m_goTopLayOutGroup, m_goBottomLayOutGroup;
    Engine::Ref<Engine::SceneObject> m_goItem, m_goLastItem;
    Engine::Ref<Engine::Button> m_btnRecv, m_btnClose;
    LoginRewardDayControls last;

private:
    int LastIndex() const;
    std::vector<LoginRewardItem*> m_topItemList;
    std::vector<LoginRewardItem*> m_bottomItemList;
    std::vector<RewardItem*> m_lastRewards;
};

class LoginRewardUIController : public IUiController {
public:
    void RegUIMessage() override;
    static void ShowLoginRewardUI();
};

}  // namespace KyvGame
