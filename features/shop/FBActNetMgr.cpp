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
#include "platform/SDKCallback.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/SessionNetUtil.h"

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
    if (!report.contains(typeKey) || !report.contains(statusKey)) return std::nullopt;
    const nlohmann::json& type = report.at(typeKey);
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
    if (m_callbackToken == 0)
        m_callbackToken = WukGame::SDKCallback::FBShareAndThumbUpAction.Add([this](const std::string& text) { OnFBShareAndThumbUpAction(text); });
}

void FBActNetMgr::HandleFBActListCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSShareActConfig")) return;
    const net::CSShareActConfig* cfg = pkg->Body ? pkg->Body->ShareActConfig() : nullptr;
    if (cfg == nullptr) return;
    m_isFBActOpen = cfg->IsOpen == 1;
    m_FBActListAwardDic.clear();
    auto store = [this](int32_t type, const net::CSBootyAwardList& list) {
        const size_t n = std::min<size_t>(static_cast<size_t>(std::max(list.AwardItemCnt, 0)), list.AwardItem.size());
        if (n == 0) return;
        auto& items = m_FBActListAwardDic[type];
        for (size_t i = 0; i < n; ++i) {
            auto copy = std::make_unique<net::CSBootyAwardItem>();
            list.AwardItem[i].CopyTo(*copy);
            items.push_back(std::move(copy));
        }
    };
    store(1, cfg->ShareBooty);
    store(2, cfg->DianZanBooty);
    store(3, cfg->InviteBooty);
    RaiseFBRefresh();
}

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
    m_FBActBeanDic.clear();
    m_order.clear();
    StoreBean(1, {FBActType::Share, static_cast<FBActStatus>(data->ShareState)});
    if (BaseConfigInfo::LocalAreaType == LocalAreaType::VN) {
        StoreBean(3, {FBActType::Invite, static_cast<FBActStatus>(data->InviteState)});
    } else {
        StoreBean(2, {FBActType::ThumbUp, static_cast<FBActStatus>(data->DianZanState)});
    }
    RaiseFBRefresh();
}

void FBActNetMgr::OnFBShareAndThumbUpAction(const std::string& text) {
    UpdateFBActData(text);
    RaiseFBRefresh();
}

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
        for (const Pair& p : {Pair{"ShareType", "ShareStatus", 1}, Pair{"ThumbUpType", "ThumbUpStatus", 2}, Pair{"InvitedType", "InvitedStatus", 3}}) {
            std::optional<FBActBean> bean = ReadPair(*report, p.typeKey, p.statusKey);
            if (!bean) continue;
            StoreBean(p.key, *bean);
            const bool tell = bean->Status == FBActStatus::UnCollected && (p.key != 3 || BaseConfigInfo::LocalAreaType == LocalAreaType::VN);
            if (tell) ReqFBActStatus(p.key, kOpDone);
        }
        return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    DLogger::Warning("解析从SDK服务器获取的活动数据:{0}", text + " " + failure);
    WukGame::DCrashReport::ReportException("UpdateFBActData", text, CurrentStackTrace());
}

void FBActNetMgr::ReqFBActStatus(int32_t opType, int32_t op) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_FB_ACT_OP_REQ);
    if (!pkg) return;
    pkg->Body->FbActOpReq()->OpType = static_cast<uint8_t>(opType);
    pkg->Body->FbActOpReq()->Op = static_cast<uint8_t>(op);
    ShopNet::Send(*pkg, netMacros::CS_CMD_FB_ACT_OP_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (WukUtil::CheckHaveError(result, res, "CSFbActOpRes")) return;
        if (const auto* body = res->Body ? res->Body->FbActOpRes() : nullptr) ShowResultTip(body->Result);
    });
}

std::vector<net::CSBootyAwardItem*> FBActNetMgr::GetFBActAwardListByType(int32_t type) const {
    std::vector<net::CSBootyAwardItem*> out;
    auto it = m_FBActListAwardDic.find(type);
    if (it != m_FBActListAwardDic.end())
        for (const auto& item : it->second) out.push_back(item.get());
    return out;
}

FBActBean FBActNetMgr::GetFBActBeanByType(int32_t type) const {
    auto it = m_FBActBeanDic.find(type);
    return it == m_FBActBeanDic.end() ? FBActBean{} : it->second;
}

std::vector<FBActBean> FBActNetMgr::GetFBActBeanList() const {
    std::vector<FBActBean> out;
    for (int32_t key : m_order) out.push_back(m_FBActBeanDic.at(key));
    return out;
}

bool FBActNetMgr::HaveRedNode() const {
    for (const auto& [key, bean] : m_FBActBeanDic)
        if ((key == 1 || key == 2) && (bean.Status == FBActStatus::UnFinished || bean.Status == FBActStatus::UnCollected)) return true;
    return false;
}

}  // namespace KyvGame
