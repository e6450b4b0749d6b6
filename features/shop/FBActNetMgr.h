#pragma once

// The social-page activity: sharing, liking and inviting on the game's page of an outside social
// network. The platform's report turns into task states; the client tells the server a task is done
// and claims each task's reward from it.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventOwner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "core/util/CSMsgResult.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "session/datacenter/DataCenterModule.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

enum class FBActType : int32_t { All = 0, Share = 1, ThumbUp = 2, Invite = 3 };
enum class FBActStatus : int32_t { UnFinished = 0, UnCollected = 1, HaveCollected = 2 };

struct FBActBean {
    FBActType Type = FBActType::All;
    FBActStatus Status = FBActStatus::UnFinished;
};

class FBActNetMgr : public DataCenterModule<FBActNetMgr>, public EventOwner {
public:
    static constexpr int kOpDone = 1;
    static constexpr int kOpClaim = 2;

    void Init() override;
    // The beans go, so the next role starts without the first one's task states.
    void OnRoleLogout() override { m_FBActBeanDic.clear(); m_order.clear(); }
    bool HoldsRoleData() const override { return !m_FBActBeanDic.empty(); }

    void HandleFBActListCfg(CSMsgResult result, const net::CSPkg* pkg);
    void HandleFBActData(CSMsgResult result, const net::CSPkg* pkg);
    void OnFBShareAndThumbUpAction(const std::string& text);
    void UpdateFBActData(const std::string& text);
    void ReqFBActStatus(int32_t opType, int32_t op);

    std::vector<net::CSBootyAwardItem*> GetFBActAwardListByType(int32_t type) const;
    FBActBean GetFBActBeanByType(int32_t type) const;
    std::vector<FBActBean> GetFBActBeanList() const;
    bool HaveRedNode() const;
    bool IsFBActOpen() const { return m_isFBActOpen; }
    // Reward lists by task type (1 share, 2 like, 3 invite).
    const std::map<int32_t, std::vector<std::unique_ptr<net::CSBootyAwardItem>>>& FBActListAwardDic() const { return m_FBActListAwardDic; }
    // The beans by task type, in the order they were stored.
    std::vector<std::pair<int32_t, FBActBean>> FBActBeanDic() const;

private:
    void StoreBean(int32_t key, FBActBean bean);

    std::map<int32_t, std::vector<std::unique_ptr<net::CSBootyAwardItem>>> m_FBActListAwardDic;
    bool m_isFBActOpen = false;
    std::map<int32_t, FBActBean> m_FBActBeanDic;
    std::vector<int32_t> m_order;  // insertion order of the beans
    uint64_t m_callbackToken = 0;
};

class RewardItemEx;

// One task row: title, banner, rewards, and the action or claim button.
class FBActItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextShare = 20480001;
    static constexpr int32_t kTextInvited = 20480002;
    static constexpr int32_t kTextThumbUp = 20480003;
    static constexpr int32_t kTextAlreadyGet = 20480004;
    static constexpr int32_t kTextGet = 20480005;

    void ScriptGenerator() override;
    void OnInit(const FBActBean& bean);
    void SetAward();
    void SetButton();
    void OnClickAction();
    void OnClickClaim();

    Engine::Ref<Engine::Text> m_textTitle, m_textGet;
    Engine::Ref<Engine::Image> m_imgBanner, m_imgIcon;
    Engine::Ref<Engine::Button> m_btnAction, m_btnGet;
    Engine::Ref<Engine::Transform> m_tfAwardNode;
    Engine::Ref<Engine::SceneObject> m_goRewardItem;

private:
    int32_t m_type = 0;
    bool m_isGetAward = false;
    std::vector<RewardItemEx*> m_rewards;
};

class FBActUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void SetItem();
    FBActItem* Row(int32_t type) const { return type >= 1 && type <= 3 ? m_rows[static_cast<size_t>(type - 1)] : nullptr; }

    Engine::Ref<Engine::Button> m_btnClose;

private:
    std::array<FBActItem*, 3> m_rows{};
};

}  // namespace KyvGame
