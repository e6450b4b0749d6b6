/*
 * Keeps the game club tasks and carries the player's club data from the mini-game host to the web
 * service. A configuration notification fills the task map and the two type arrays, then starts
 * the chain: authorisation check, fetch from the host, upload routine, wait for the answer.
 * Progress notifications fill a second map under the same task ids, and the page order, the
 * completed-task test and the red point are worked out from both maps together. The fetch needs
 * the arrays, so it does nothing before the first configuration or after a logout. GameClubNetMgr
 * unwraps the server's packets for the manager and sends the claim.
 */
#include "features/shop/GameClubDataMgr.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <tuple>

#include "core/app/DLogger.h"
#include "core/app/RoutineMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/WukUtil.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpRequestUrl.h"
#include "platform/UrlSafety.h"
#include "platform/minigame/MiniGameLib.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/WorldDirMgr.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "session/player/PlayerData.h"
#include "session/player/RedNodeDataMgr.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;
using WebGLMiniGame::MiniGameLib;

namespace {

// Appended only to the address from WXReviewGameClubDataPath; the one from
// WXUploadGameClubDataPath is used as configured.
constexpr const char* kReviewUploadPath = "/wx_game_circle/report_wx_game_circle_behavior.php";

void RaiseAuthorizeState(bool state) {
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateGameClubAuthorizeStaus(state);
}

// from_chars stops at the first character that is not a digit and leaves v untouched when it reads
// no number or one too large, so "4b" gives 4, while an empty part or an overflow gives 0.
uint64_t VersionPart(std::string_view part) {
    uint64_t v = 0;
    std::from_chars(part.data(), part.data() + part.size(), v);
    return v;
}

}  // namespace

// Frees the task objects, so pointers obtained from the getters must not be kept across a logout.
// The arrays are reset rather than emptied because Download tells "no configuration yet" from "a
// configuration without types" by their absence.
void GameClubDataMgr::OnRoleLogout() {
    m_wxGameClubTaskCfgDic.clear();
    m_wxGameClubTaskDataDic.clear();
    m_typeArray.reset();
    m_subKeyArray.reset();
}

// Tasks are merged by id: a task sent again replaces the old object, and one absent from this
// message stays until logout. The type arrays, by contrast, are replaced as a whole.
void GameClubDataMgr::NotifyWXGameClubCfg(const net::CSNotifyWXGameCircleCfg& cfg) {
    // The count comes from the message, so the array's size bounds the loop too; a count beyond it
    // reads just the entries that exist.
    for (uint32_t i = 0; i < cfg.TaskCnt && i < cfg.TaskList.size(); ++i) {
        auto copy = std::make_unique<net::CSWXGameCircleTaskCfg>();
        cfg.TaskList[i].CopyTo(*copy);
        // std::move is only a cast here. copy gives up its object inside the assignment, after
        // TaskID has been read for the key.
        m_wxGameClubTaskCfgDic[copy->TaskID] = std::move(copy);
    }
    std::vector<int32_t> types;
    std::vector<std::string> keys;
    for (uint32_t i = 0; i < cfg.TaskTypeCnt && i < cfg.TaskTypeList.size(); ++i) {
        types.push_back(cfg.TaskTypeList[i].TaskType);
        // Both arrays get one entry per task type, so equal indexes belong together. The types {3,
        // 0} and {5, 2} become types 3, 5 and keys "", "2".
        keys.push_back(cfg.TaskTypeList[i].ParamType >= 1 ? std::to_string(cfg.TaskTypeList[i].ParamType) : std::string());
    }
    m_typeArray = std::move(types);
    m_subKeyArray = std::move(keys);
    // Passing false means that a configuration arriving on its own never puts an authorisation
    // prompt in front of the player.
    DownloadWXGameClubData(false);
}

// Merges by id like the configuration, without checking that the task is configured, so a state
// may exist with no matching configuration. The UI is told even when the message holds no tasks.
void GameClubDataMgr::NotifyWXGameClubData(const net::CSNotifyWXGameCircleData& data) {
    for (uint32_t i = 0; i < data.TaskCnt && i < data.TaskList.size(); ++i) {
        auto copy = std::make_unique<net::CSWXGameCircleTaskData>();
        data.TaskList[i].CopyTo(*copy);
        m_wxGameClubTaskDataDic[copy->TaskID] = std::move(copy);
    }
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateGameClubData();
}

void GameClubDataMgr::DownloadWXGameClubData(bool doAuthorize) {
    if (!MiniGameLib::IsMiniGame()) return;
    // Once granted, the authorisation is taken from this flag and the host is not asked again. The
    // UI still gets its event each time.
    if (m_authorizeState) {
        RaiseAuthorizeState(true);
        Download();
        return;
    }
    WXAuthorize(doAuthorize, [token = LivenessToken()](int32_t state) {
        // The host may answer after the manager has gone, so the token is checked before
        // Instance() is used for anything.
        if (token.expired()) return;
        RaiseAuthorizeState(state == 1);
        if (state != 1) return;
        GameClubDataMgr::Instance().m_authorizeState = true;
        GameClubDataMgr::Instance().Download();
    });
}

// Hands cb 1 when authorised. A failed prompt gives 2 if the host calls it the first and 0
// otherwise; without a prompt, anything unauthorised gives 0. DownloadWXGameClubData treats 0 and
// 2 alike.
void GameClubDataMgr::WXAuthorize(bool doAuthorize, std::function<void(int32_t)> cb) {
    MiniGameLib::GetAuthorizeSetting(kScope, [doAuthorize, cb = std::move(cb)](bool isAuthorize, bool authorizeState) {
        // The prompt needs all three: neither host flag set, and a caller that allows it. With
        // isAuthorize true and authorizeState false the answer is therefore 0, even when
        // doAuthorize is true.
        if (!isAuthorize && !authorizeState && doAuthorize) {
            MiniGameLib::Authorize(
                kScope, [cb](bool isSucc, bool isFirst) { cb(isSucc ? 1 : isFirst ? 2 : 0); }, false);
            return;
        }
        cb(authorizeState ? 1 : 0);
    });
}

// Reports only through cb: it neither sets m_authorizeState nor fetches the club data. Both happen
// in DownloadWXGameClubData.
void GameClubDataMgr::Authorize(std::function<void(int32_t)> cb) {
    if (!MiniGameLib::IsMiniGame()) return;
    // Captures its own copy of cb, because the host may call back after Authorize has returned.
    auto scopeThenSettings = [cb] {
        GameClubDataMgr::Instance().WXAuthorize(false, [cb](int32_t state) {
            if (state != 0) return;
            MiniGameLib::OpenSetting([cb](bool ok) { cb(ok ? 1 : 0); }, false);
        });
    };
    MiniGameLib::GetPrivacySetting([cb, scopeThenSettings](int32_t needed) {
        if (needed == 0) return scopeThenSettings();
        // Any answer other than 0 or 1 ends here without calling cb, so a caller must not count on
        // always hearing back.
        if (needed != 1) return;
        MiniGameLib::RequirePrivacyAuthorize([cb, scopeThenSettings](bool accepted) {
            if (!accepted) return cb(2);
            scopeThenSettings();
        });
    });
}

void GameClubDataMgr::Download() {
    // Only absent arrays stop the fetch. Arrays that are present but empty still go to the host.
    if (!m_typeArray || !m_subKeyArray) return;
    MiniGameLib::GetWXGameClubData(*m_typeArray, *m_subKeyArray,
                                   [token = LivenessToken()](const std::string& data, const std::string& iv, const std::string& signature) {
                                       if (!token.expired()) GameClubDataMgr::Instance().Upload(data, iv, signature);
                                   });
}

std::optional<std::string> GameClubDataMgr::UploadUrl(const std::string& signature, const std::string& iv) const {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (player == nullptr) return std::nullopt;
    std::string base = PlatformConfigMgr::Instance().WXUploadGameClubDataPath();
    const WorldInfo* world = WorldDirMgr::Instance().GetSelectWorldInfo();
    if (world != nullptr && world->IsWebGLPingShen()) {
        const std::string review = PlatformConfigMgr::Instance().WXReviewGameClubDataPath();
        // An empty address must stay empty: with the path appended it would no longer be caught by
        // the empty() check below.
        base = review.empty() ? std::string() : review + kReviewUploadPath;
    }
    // The signature and iv travel in the query: only to an address a secret may go to.
    if (base.empty() || !WukGame::IsSecretSafeAddress(base)) return std::nullopt;
    const std::shared_ptr<AuthAccountObject>& account = AccountAuthMgr::Instance().CurrAuthAccount();
    WukGame::HttpRequestUrl url(base);
    url.AddParam("roleID", std::to_string(player->roleid));
    url.AddParam("worldID", std::to_string(WorldDirMgr::Instance().LoginWorldId()));
    // Characters with a meaning in a query come out percent-encoded, so a signature "s+g" appears
    // in the finished address as "s%2Bg".
    url.AddParam("signature", signature);
    url.AddParam("iv", iv);
    url.AddParam("appID", AccountAuthMgr::Instance().AppID);
    // With no current account the parameter is still sent, as 0.
    url.AddParam("uin", std::to_string(account ? account->uin : 0u));
    return url.UrlFullPath();
}

void GameClubDataMgr::Upload(const std::string& encryptedData, const std::string& iv, const std::string& signature) {
    RoutineMgr::Instance().StartGlobalRoutine(kUploadRoutine, UploadWXGameClubData(encryptedData, iv, signature));
}

// The strings are taken by value so that they live in the coroutine's frame; references could
// dangle once the routine is suspended and the host's callback has returned.
Engine::Routine GameClubDataMgr::UploadWXGameClubData(std::string encryptedData, std::string iv, std::string signature) {
    if (encryptedData.empty() || DataCenterSys::Instance().CurPlayerData() == nullptr) co_return;
    const std::optional<std::string> url = Instance().UploadUrl(signature, iv);
    if (!url) {
        DLogger::Warning("game club data not sent: no safe upload address");
        co_return;
    }
    // Without an HTTP service no answer ever comes.
    if (WukGame::DHttpRequest::GetImp() == nullptr) co_return;
    // The callback and the routine share this slot, so an answer arriving after the routine has
    // ended still writes to live memory. The optional tells "no answer yet" from the result 0,
    // which means success.
    auto answer = std::make_shared<std::optional<int32_t>>();
    // The club data goes as the body itself, as the platform handed it out.
    WukGame::DHttpRequest::RequestBody(*url, encryptedData, kUploadContentType,
                                       [answer](int32_t result, const std::optional<std::string>&) { *answer = result; });
    // The wait holds a plain pointer: the answer lives in this routine's frame.
    const std::optional<int32_t>* seen = answer.get();
    co_await Engine::WaitUntil{[seen] { return seen->has_value(); }};
    if (**answer != 0) {
        ShopUi::ShowTipText(kTextUploadFailed);
    } else {
        ++Instance().m_uploadsAnswered;
    }
}

// Returns null for an unknown id. The map keeps ownership, so the pointer holds until a later
// notification replaces that task or the role logs out.
const net::CSWXGameCircleTaskCfg* GameClubDataMgr::GetGameClubTaskCfgById(uint32_t taskId) const {
    auto it = m_wxGameClubTaskCfgDic.find(taskId);
    return it == m_wxGameClubTaskCfgDic.end() ? nullptr : it->second.get();
}

const net::CSWXGameCircleTaskData* GameClubDataMgr::GetGameClubTaskDataById(uint32_t taskId) const {
    auto it = m_wxGameClubTaskDataDic.find(taskId);
    return it == m_wxGameClubTaskDataDic.end() ? nullptr : it->second.get();
}

std::vector<const net::CSWXGameCircleTaskCfg*> GameClubDataMgr::GetGameClubTaskCfgSortLst() const {
    std::vector<const net::CSWXGameCircleTaskCfg*> out;
    for (const auto& [id, cfg] : m_wxGameClubTaskCfgDic) {
        const net::CSWXGameCircleTaskData* data = GetGameClubTaskDataById(id);
        // Claimed tasks with IsLife set leave the page for good; other claimed tasks stay and sort
        // to the end.
        if (data != nullptr && data->IsRecvAward != 0 && cfg->IsLife != 0) continue;
        out.push_back(cfg.get());
    }
    auto key = [this](const net::CSWXGameCircleTaskCfg* cfg) {
        const net::CSWXGameCircleTaskData* data = GetGameClubTaskDataById(cfg->TaskID);
        const bool claimed = data != nullptr && data->IsRecvAward != 0;
        const bool claimable = data != nullptr && !claimed && data->Progress >= cfg->Progress;
        // false sorts before true, so the order is: no state, claimable, in progress, claimed, and
        // by id within each group. With a target of 5, task 4 at 5 gives (true, false, false, 4)
        // and task 5 at 2 gives (true, false, true, 5), so 4 comes first. Ids are unique, so no
        // two keys tie.
        return std::make_tuple(data != nullptr, claimed, !claimable, cfg->TaskID);
    };
    std::sort(out.begin(), out.end(), [&key](const auto* a, const auto* b) { return key(a) < key(b); });
    return out;
}

// Walked in task order; a state whose configuration is missing ends the walk with false.
bool GameClubDataMgr::CheckHaveTaskIsComplete() const {
    for (const auto& [id, data] : m_wxGameClubTaskDataDic) {
        const net::CSWXGameCircleTaskCfg* cfg = GetGameClubTaskCfgById(id);
        if (cfg == nullptr) return false;
        if (data->IsRecvAward == 0 && data->Progress >= cfg->Progress) return true;
    }
    return false;
}

// The red node is asked whenever the task walk gives false, so it can light the point even if an
// unconfigured state cut that walk short.
bool GameClubDataMgr::CheckHaveRedPoint() const { return CheckHaveTaskIsComplete() || RedNodeDataMgr::Instance().HaveRedNode(kRedNodeGameCircle); }

void GameClubDataMgr::DoWXOpenPage(const std::string& link) { MiniGameLib::DoWXOpenPage(link); }

void GameClubDataMgr::ShareImageToGameCenter(const std::string& url, const std::string& loadingTip, const std::string& errTip) {
    MiniGameLib::ShareImageToGameCenter(url, loadingTip, errTip, "", "");
}

void GameClubDataMgr::ShareCanvasToGameCenter(int32_t x, int32_t y, int32_t width, int32_t height, int32_t destWidth, int32_t destHeight,
                                              const std::string& shareErrTip, const std::string& deriveErrTip) {
    MiniGameLib::ShareCanvasToGameCenter(x, y, width, height, destWidth, destHeight, shareErrTip, deriveErrTip, "", "");
}

bool GameClubDataMgr::CheckWXSDKVersion(std::string_view version, std::string_view minimum) {
    while (!version.empty() || !minimum.empty()) {
        const size_t a = version.find('.');
        const size_t b = minimum.find('.');
        const uint64_t va = VersionPart(version.substr(0, a));
        const uint64_t vb = VersionPart(minimum.substr(0, b));
        if (va != vb) return va > vb;
        // The case without a dot needs its own branch: npos + 1 wraps to 0, so substr would return
        // the same text again and the loop would not end.
        version = a == std::string_view::npos ? std::string_view() : version.substr(a + 1);
        minimum = b == std::string_view::npos ? std::string_view() : minimum.substr(b + 1);
    }
    return true;
}

bool GameClubDataMgr::CanShowShareBtn() {
    // Evaluation stops at the first condition that fails. The version is asked for before
    // IsMiniGame, so GetWXSDKVersion also gets called outside the mini-game; an empty version
    // fails the gate, 0 being below 2.
    return CheckWXSDKVersion(MiniGameLib::GetWXSDKVersion(), kMinSdkVersion) && ShopFuncOpen(kFuncGameCircle, false) &&
           ActivityDataMgr::Instance().IsActivtyOpenAndDelay(kActivityGameCircle) && MiniGameLib::IsMiniGame();
}

// ---- requests

void GameClubNetMgr::Init() {
    GameClient& client = GameClient::Instance();
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_WX_GAME_CIRCLE_CFG, CSMsgDelegate::Method(this, &GameClubNetMgr::NotifyWXGameClubCfg));
    client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_WX_GAME_CIRCLE_DATA, CSMsgDelegate::Method(this, &GameClubNetMgr::NotifyWXGameClubData));
}

void GameClubNetMgr::NotifyWXGameClubCfg(CSMsgResult result, const net::CSPkg* pkg) {
    // Nothing in pkg is read until this check has passed. A packet without a body or without the
    // expected message is then dropped silently.
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyWXGameCircleCfg")) return;
    if (const auto* msg = pkg->Body ? pkg->Body->NotifyWXGameCircleCfg() : nullptr) GameClubDataMgr::Instance().NotifyWXGameClubCfg(*msg);
}

void GameClubNetMgr::NotifyWXGameClubData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyWXGameCircleData")) return;
    if (const auto* msg = pkg->Body ? pkg->Body->NotifyWXGameCircleData() : nullptr) GameClubDataMgr::Instance().NotifyWXGameClubData(*msg);
}

// The answer only shows a tip or the reward. It does not mark the task as claimed: the stored
// state changes when the server's next progress notification brings IsRecvAward.
void GameClubNetMgr::WXGameClubTaskAwardReq(uint32_t taskId) {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_RECV_WX_GAME_CIRCLE_TASK_AWARD_REQ);
    if (!pkg) return;
    pkg->Body->RecvWXGameCircleTaskAwardReq()->TaskID = taskId;
    ShopNet::Send(*pkg, netMacros::CS_CMD_RECV_WX_GAME_CIRCLE_TASK_AWARD_RES, this, [](CSMsgResult result, const net::CSPkg* res) {
        if (WukUtil::CheckHaveError(result, res, "CSRecvWXGameCircleTaskAwardRes")) return;
        const auto* body = res->Body ? res->Body->RecvWXGameCircleTaskAwardRes() : nullptr;
        if (body != nullptr && !ShowResultTip(body->Result)) ShopUi::ShowReward(body->BootyAwardList);
    });
}

}  // namespace KyvGame
