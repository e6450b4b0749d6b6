/*
 * Holds the reward lists and task states of the activity and draws them as task rows. Server
 * packets and the platform's text report both write into the same state map through StoreBean, and
 * each then raises a refresh event. An open FBActUI answers by reading the manager again and
 * refilling its rows. Clicks go back out either to the platform library or to the server,
 * depending on the task's state and the area.
 */
#include "features/shop/FBActNetMgr.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/BaseConfigInfo.h"
#include "core/util/JsonText.h"
#include "core/util/StackTrace.h"
#include "core/util/WukUtil.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "platform/CrashReport.h"
#include "platform/DWukLib.h"
#include "platform/SDKCallback.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

using net::netMacros;
using WukGame::BaseConfigInfo;
using WukGame::LocalAreaType;

namespace {

constexpr int kReportMaxDepth = 8;

void RaiseFBRefresh() {
    if (auto* e = GameEvent::Get<IFBActUI>()) e->RefreshFBActUI();
}

// One pair of the report: none when the pair is absent; throws on a type that is not a number.
std::optional<FBActBean> ReadPair(const nlohmann::json& report, const char* typeKey, const char* statusKey) {
    // Half a pair counts as no pair: a type without its status is skipped quietly and does not
    // throw.
    if (!report.contains(typeKey) || !report.contains(statusKey)) return std::nullopt;
    const nlohmann::json& type = report.at(typeKey);
    // The type is expected as text, such as "1", and the status below as a JSON integer. A bare
    // number for the type throws just as unreadable text does.
    const std::optional<int32_t> value = type.is_string() ? ParseDecimal(type.get<std::string>()) : std::nullopt;
    if (!value) throw std::runtime_error(std::string(typeKey) + " is not a number");
    const nlohmann::json& status = report.at(statusKey);
    if (!status.is_number_integer()) throw std::runtime_error(std::string(statusKey) + " is not an integer");
    return FBActBean{static_cast<FBActType>(*value), static_cast<FBActStatus>(status.get<int32_t>())};
}

}  // namespace

void FBActNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_SHARE_ACT_CONFIG, CSMsgDelegate::Method(this, &FBActNetMgr::HandleFBActListCfg));
    client.RegCmdHandle(netMacros::CS_CMD_FB_ACT_DATA, CSMsgDelegate::Method(this, &FBActNetMgr::HandleFBActData));
    // Zero means not yet subscribed, so running Init again does not add a second callback that
    // would handle each report twice.
    if (m_callbackToken == 0)
        m_callbackToken = WukGame::SDKCallback::FBShareAndThumbUpAction.Add([this](const std::string& text) { OnFBShareAndThumbUpAction(text); });
}

void FBActNetMgr::HandleFBActListCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSShareActConfig")) return;
    const net::CSShareActConfig* cfg = pkg->Body ? pkg->Body->ShareActConfig() : nullptr;
    if (cfg == nullptr) return;
    m_isFBActOpen = cfg->IsOpen == 1;
    // Cleared first, so a task whose rewards are missing from the new configuration does not keep
    // its old ones. This also frees the items behind pointers handed out earlier by
    // GetFBActAwardListByType.
    m_FBActListAwardDic.clear();
    auto store = [this](int32_t type, const net::CSBootyAwardList& list) {
        // A negative count becomes 0 and one beyond the list is cut to its size, so the loop stays
        // inside the array.
        const size_t n = std::min<size_t>(static_cast<size_t>(std::max(list.AwardItemCnt, 0)), list.AwardItem.size());
        // A task without rewards gets no map entry; the getter returns an empty list for it.
        if (n == 0) return;
        auto& items = m_FBActListAwardDic[type];
        for (size_t i = 0; i < n; ++i) {
            auto copy = std::make_unique<net::CSBootyAwardItem>();
            list.AwardItem[i].CopyTo(*copy);
            items.push_back(std::move(copy));
        }
    };
    // The keys are the FBActType values, by which the rows later ask for their rewards.
    store(1, cfg->ShareBooty);
    store(2, cfg->DianZanBooty);
    store(3, cfg->InviteBooty);
    RaiseFBRefresh();
}

// Keeps m_order and the map holding the same keys, each once. Storing a key again replaces the
// bean but leaves its place: storing 1, 3, 1 gives the order 1, 3. The list getters rely on this,
// because at() throws on a key missing from the map.
void FBActNetMgr::StoreBean(int32_t key, FBActBean bean) {
    if (!m_FBActBeanDic.contains(key)) m_order.push_back(key);
    m_FBActBeanDic[key] = bean;
}

void FBActNetMgr::HandleFBActData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSFbActData")) return;
    const net::CSFbActData* data = pkg->Body ? pkg->Body->FbActData() : nullptr;
    if (data == nullptr) return;
    // There the states come from the platform's report only.
    if (BaseConfigInfo::LocalAreaType == LocalAreaType::TW) return;
    // The packet replaces the whole set, so both containers are emptied together; a key left in
    // m_order alone would make the list getters throw.
    m_FBActBeanDic.clear();
    m_order.clear();
    StoreBean(1, {FBActType::Share, static_cast<FBActStatus>(data->ShareState)});
    // VN gets the invite task and the other areas here get the like task, so the packet yields two
    // beans: 1 and 3, or 1 and 2.
    if (BaseConfigInfo::LocalAreaType == LocalAreaType::VN) {
        StoreBean(3, {FBActType::Invite, static_cast<FBActStatus>(data->InviteState)});
    } else {
        StoreBean(2, {FBActType::ThumbUp, static_cast<FBActStatus>(data->DianZanState)});
    }
    RaiseFBRefresh();
}

void FBActNetMgr::OnFBShareAndThumbUpAction(const std::string& text) {
    UpdateFBActData(text);
    // Raised even when the report was bad, since pairs read before the failure have already been
    // stored.
    RaiseFBRefresh();
}

// Catches parse and type errors itself, so a malformed report does not throw into the platform
// callback. Unlike HandleFBActData it does not clear the map: a task missing from the report keeps
// its earlier state.
void FBActNetMgr::UpdateFBActData(const std::string& text) {
    std::string failure;
    try {
        std::string error;
        std::optional<nlohmann::json> report = ParseJsonText(text, error, kReportMaxDepth);
        if (!report || !report->is_object()) {
            DLogger::Error("parse json failed: {0}", text);
            throw std::runtime_error(error.empty() ? "not a JSON object" : error);
        }
        struct Pair {
            const char* typeKey;
            const char* statusKey;
            int32_t key;
        };
        // The map key comes from this table, not from the type value in the report. A report with
        // ShareType "1" and ShareStatus 1 stores bean 1 and then sends the server kOpDone for task
        // 1.
        for (const Pair& p : {Pair{"ShareType", "ShareStatus", 1}, Pair{"ThumbUpType", "ThumbUpStatus", 2}, Pair{"InvitedType", "InvitedStatus", 3}}) {
            std::optional<FBActBean> bean = ReadPair(*report, p.typeKey, p.statusKey);
            if (!bean) continue;
            StoreBean(p.key, *bean);
            // UnCollected means done but not yet rewarded, so the server is told. For invites this
            // happens in VN alone, while share and like are told in any area that sends a report.
            const bool tell = bean->Status == FBActStatus::UnCollected && (p.key != 3 || BaseConfigInfo::LocalAreaType == LocalAreaType::VN);
            if (tell) ReqFBActStatus(p.key, kOpDone);
        }
        return;
    } catch (const std::exception& e) {
        // Copied because the exception object ends with the handler, while the text is needed for
        // the log below.
        failure = e.what();
    }
    // Reached through the catch alone, as the success path returns inside the try.
    DLogger::Warning("解析从SDK服务器获取的活动数据:{0}", text + " " + failure);
    WukGame::DCrashReport::ReportException("UpdateFBActData", text, CurrentStackTrace());
}

// Serves both steps of a task: op is kOpDone to announce it as done, or kOpClaim to ask for its
// reward. Both values are narrowed to one byte for the packet.
void FBActNetMgr::ReqFBActStatus(int32_t opType, int32_t op) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FB_ACT_OP_REQ);
    if (!pkg) return;
    pkg->Body->FbActOpReq()->OpType = static_cast<uint8_t>(opType);
    pkg->Body->FbActOpReq()->Op = static_cast<uint8_t>(op);
    // The answer just shows a result tip and changes no bean. The row's state moves on when the
    // next activity packet or platform report is handled.
    ShopNet::Send(*pkg, netMacros::CS_CMD_FB_ACT_OP_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (WukUtil::CheckHaveError(result, res, "CSFbActOpRes")) return;
        if (const auto* body = res->Body ? res->Body->FbActOpRes() : nullptr) ShowResultTip(body->Result);
    });
}

// The pointers stay owned by the manager and last until the next configuration packet, so callers
// should use them at once and not keep them. An unknown type gives an empty list.
std::vector<net::CSBootyAwardItem*> FBActNetMgr::GetFBActAwardListByType(int32_t type) const {
    std::vector<net::CSBootyAwardItem*> out;
    auto it = m_FBActListAwardDic.find(type);
    if (it != m_FBActListAwardDic.end())
        for (const auto& item : it->second) out.push_back(item.get());
    return out;
}

FBActBean FBActNetMgr::GetFBActBeanByType(int32_t type) const {
    auto it = m_FBActBeanDic.find(type);
    // A type without a bean reads as All and UnFinished, so callers need no separate test for a
    // missing task.
    return it == m_FBActBeanDic.end() ? FBActBean{} : it->second;
}

std::vector<FBActBean> FBActNetMgr::GetFBActBeanList() const {
    std::vector<FBActBean> out;
    for (int32_t key : m_order) out.push_back(m_FBActBeanDic.at(key));
    return out;
}

std::vector<std::pair<int32_t, FBActBean>> FBActNetMgr::FBActBeanDic() const {
    std::vector<std::pair<int32_t, FBActBean>> out;
    for (int32_t key : m_order) out.emplace_back(key, m_FBActBeanDic.at(key));
    return out;
}

bool FBActNetMgr::HaveRedNode() const {
    // The mark is lit while share or like is unfinished or waiting to be claimed. Invites do not
    // count: with share collected and an invite uncollected, the result is false.
    for (const auto& [key, bean] : m_FBActBeanDic)
        if ((key == 1 || key == 2) && (bean.Status == FBActStatus::UnFinished || bean.Status == FBActStatus::UnCollected)) return true;
    return false;
}

// ---- window

void FBActItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_imgBanner = FindChildComponent<Engine::Image>("m_imgBanner");
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_tfAwardNode = FindChild("m_tfAwardNode");
    m_goRewardItem = ShopUi::ObjectOf(FindChild("m_tfAwardNode/m_goRewardItem"));
    // This object is the pattern that SetAward passes to AdjustIconNum, so it is hidden itself.
    if (m_goRewardItem) m_goRewardItem->SetActive(false);
    m_btnAction = FindChildComponent<Engine::Button>("m_btnAction");
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_textGet = FindChildComponent<Engine::Text>("m_btnGet/m_textGet");
    if (m_btnAction) m_btnAction->onClick.AddListener([this] { OnClickAction(); });
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickClaim(); });
}

void FBActItem::OnInit(const FBActBean& bean) {
    // Set before SetAward and SetButton run, because both look up their data in the manager by
    // this type.
    m_type = static_cast<int32_t>(bean.Type);
    TextConfigMgr& texts = TextConfigMgr::Instance();
    const bool collected = bean.Status == FBActStatus::HaveCollected;
    struct Look {
        int32_t title;
        int32_t get;
        const char* banner;
        const char* icon;
    };
    Look look{0, 0, "", ""};
    switch (m_type) {
        case 1: look = {kTextShare, kTextGet, "fb_banner_fenxiang", "fb_icon_fenxiang"}; break;
        case 2: look = {kTextThumbUp, collected ? kTextAlreadyGet : kTextGet, "fb_banner_dianzang", "fb_icon_zang"}; break;
        case 3: look = {kTextInvited, collected ? kTextAlreadyGet : kTextGet, "fb_banner_yaoqing", "fb_icon_yaoqing"}; break;
        default: break;
    }
    // A text id of 0 stands for no text, so an unknown type gets an empty title without a lookup.
    ShopUi::SetText(m_textTitle.get(), look.title != 0 ? texts.GetText(look.title) : std::string());
    ShopUi::SetText(m_textGet.get(), look.get != 0 ? texts.GetText(look.get) : std::string());
    ShopUi::SetSprite(m_imgBanner.get(), look.banner);
    ShopUi::SetSprite(m_imgIcon.get(), look.icon);
    SetAward();
    SetButton();
}

void FBActItem::SetAward() {
    const std::vector<net::CSBootyAwardItem*> awards = FBActNetMgr::Instance().GetFBActAwardListByType(m_type);
    AdjustIconNum<RewardItemEx>(&m_rewards, static_cast<int>(awards.size()), m_tfAwardNode.get(), m_goRewardItem.get());
    // Bounded by both sizes, so a shortfall or surplus of reward widgets cannot run past either
    // list.
    for (size_t i = 0; i < m_rewards.size() && i < awards.size(); ++i) {
        const net::CSBootyAwardItem& award = *awards[i];
        m_rewards[i]->InitItem(awards[i], false);
        // The award's fields, not a pointer: the next configuration replaces the list.
        const int32_t type = award.AwardItemType, id = award.AwardItemID, count = award.AwardItemCnt;
        m_rewards[i]->SetCallBack([type, id, count](RewardItemEx*) {
            net::CSBootyAwardItem item;
            item.AwardItemType = type;
            item.AwardItemID = id;
            item.AwardItemCnt = count;
            BootyHelper::ClickItemFunc(nullptr, &item, 0);
        });
    }
}

void FBActItem::SetButton() {
    // The status is read from the manager by type and not from the bean given to OnInit.
    const FBActStatus status = FBActNetMgr::Instance().GetFBActBeanByType(m_type).Status;
    m_isGetAward = status == FBActStatus::HaveCollected;
    // Exactly one of the two buttons is on. UnCollected and HaveCollected show the claim button;
    // UnFinished, or any other number such as 3, shows the action button.
    const bool claimable = status == FBActStatus::UnCollected || status == FBActStatus::HaveCollected;
    WidgetUtil::SetActive(m_btnGet.get(), claimable);
    WidgetUtil::SetActive(m_btnAction.get(), !claimable);
    // A collected reward greys the claim button; its click then does nothing.
    if (m_btnGet) WukGame::UISpriteHelper::SetGray(m_btnGet->sceneObject(), m_isGetAward);
}

void FBActItem::OnClickAction() { WukGame::DWukLib::ReqSpringGameFBAct(m_type, false); }

void FBActItem::OnClickClaim() {
    if (m_isGetAward) return;
    // In TW the task states come from the platform, so the claim goes there too, with true in
    // place of the action click's false. Elsewhere the server is asked.
    if (BaseConfigInfo::LocalAreaType == LocalAreaType::TW) {
        WukGame::DWukLib::ReqSpringGameFBAct(m_type, true);
    } else {
        FBActNetMgr::Instance().ReqFBActStatus(m_type, FBActNetMgr::kOpClaim);
    }
}

void FBActUI::ScriptGenerator() { m_btnClose = FindChildComponent<Engine::Button>("bg/m_btnClose"); }

void FBActUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// The same SetItem that fills the window at creation runs on each refresh, so it must be
// repeatable.
void FBActUI::RegisterEvent() { AddUIEvent(IFBActUI_Event::RefreshFBActUI(), this, &FBActUI::SetItem); }

void FBActUI::OnCreate() {
    // The slot is the task type minus one, as Row expects: share 1 in slot 0, like 2 in slot 1,
    // invite 3 in slot 2.
    m_rows[0] = CreateWidget<FBActItem>("bg/m_itemShare");
    m_rows[1] = CreateWidget<FBActItem>("bg/m_itemLike");
    m_rows[2] = CreateWidget<FBActItem>("bg/m_itemInvite");
    SetItem();
}

void FBActUI::SetItem() {
    // All rows are hidden first, so a task without a bean stays hidden. With beans 1 and 3, the
    // like row does not show.
    for (FBActItem* row : m_rows)
        if (row != nullptr) row->Show(false);
    for (const FBActBean& bean : FBActNetMgr::Instance().GetFBActBeanList()) {
        FBActItem* row = Row(static_cast<int32_t>(bean.Type));
        // Covers a type outside 1 to 3 as well as a row whose widget was not created.
        if (row == nullptr) continue;
        row->Show(true);
        row->OnInit(bean);
    }
}

}  // namespace KyvGame
