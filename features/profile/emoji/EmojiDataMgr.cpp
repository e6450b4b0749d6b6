#include "features/profile/emoji/EmojiDataMgr.h"

#include <algorithm>

#include "config/mgr/ConfigMgrUtil.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Param.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/SessionNetUtil.h"

namespace KyvGame {

using net::netMacros;
using ResDef::EmojiConfig;

EmojiConfigMgr::EmojiConfigMgr() {
    m_cfgList.Init();
    m_cfgDic.Init(m_cfgList, [](const EmojiConfig& r) { return r.EmojiID; });
    EquipEmojiCnt = ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::EquipEmojiCnt);
}

const EmojiConfig* EmojiConfigMgr::GetEmojiCfg(uint32_t id) { return ConfigMgrUtil::Find(m_cfgDic, id); }

std::vector<const EmojiConfig*> EmojiConfigMgr::GetEmojiCfgList() { return ConfigMgrUtil::Pointers(m_cfgList.Data()); }

bool EmojiDataMgr::HasEmoji(uint32_t emojiID) const {
    return std::find(m_hasEmojiList.begin(), m_hasEmojiList.end(), emojiID) != m_hasEmojiList.end();
}

bool EmojiDataMgr::IsEquipEmoji(uint32_t emojiID) const {
    return std::find(m_useEmojiList.begin(), m_useEmojiList.end(), emojiID) != m_useEmojiList.end();
}

void EmojiDataMgr::UpdateEmojiData(const net::CSNotifyEmojiData& data) {
    if (data.Total == 1) m_hasEmojiList.clear();
    const size_t count = std::min<size_t>(data.EmojiCnt, data.EmojiList.size());
    m_hasEmojiList.insert(m_hasEmojiList.end(), data.EmojiList.begin(), data.EmojiList.begin() + static_cast<std::ptrdiff_t>(count));
}

void EmojiDataMgr::UpdateUsingData(const net::CSNotifyUsingEmojiData& data) { UpdateUsingData(data, EmojiConfigMgr::Instance().EquipEmojiCnt); }

void EmojiDataMgr::UpdateUsingData(const net::CSNotifyUsingEmojiData& data, int32_t equipEmojiCnt) {
    m_useEmojiList.clear();
    const size_t count = std::min<size_t>({data.UsingEmojiCnt, data.UsingEmojiList.size(), static_cast<size_t>(std::max(equipEmojiCnt, 0))});
    m_useEmojiList.assign(data.UsingEmojiList.begin(), data.UsingEmojiList.begin() + static_cast<std::ptrdiff_t>(count));
}

void EmojiDataMgr::Clear() {
    m_useEmojiList.clear();
    m_hasEmojiList.clear();
}

EmojiDataMgr* EmojiNetMgr::MainPlayerData() {
    if (DataCenterSys::Instance().CurPlayerData() == nullptr) return nullptr;
    return &Instance().m_mainData;
}

void EmojiNetMgr::Init() {
    if (m_registered) return;
    m_registered = true;
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_USING_EMOJI_DATA, CSMsgDelegate::Method(this, &EmojiNetMgr::NotifyUsingEmojiData));
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_NOTIFY_EMOJI_DATA, CSMsgDelegate::Method(this, &EmojiNetMgr::NotifyEmojiData));
}

void EmojiNetMgr::NotifyEmojiData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyEmojiData") || !pkg->Body) return;
    const net::CSNotifyEmojiData* data = pkg->Body->NotifyEmojiData();
    PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (data && player) player->UpdateEmojiData(*data);
}

void EmojiNetMgr::NotifyUsingEmojiData(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSNotifyUsingEmojiData") || !pkg->Body) return;
    const net::CSNotifyUsingEmojiData* data = pkg->Body->NotifyUsingEmojiData();
    PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (data && player) player->UpdateUsingEmojiData(*data);
}

void EmojiNetMgr::ReqActiveEmoji(uint32_t emojiID) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACTIVE_EMOJI_REQ);
    if (!pkg || !pkg->Body) return;
    pkg->Body->ActiveEmojiReq()->EmojiID = emojiID;
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_ACTIVE_EMOJI_RES, CSMsgDelegate::Function(&EmojiNetMgr::HandActiveEmojiRes), true);
}

void EmojiNetMgr::ReqSetUsingEmoji(const std::vector<uint32_t>& usingList) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_SET_USING_EMOJI_REQ);
    if (!pkg || !pkg->Body) return;
    net::CSSetUsingEmojiReq& req = *pkg->Body->SetUsingEmojiReq();
    const size_t count = std::min(usingList.size(), req.UsingEmojiList.size());
    std::copy_n(usingList.begin(), count, req.UsingEmojiList.begin());
    req.UsingEmojiCnt = static_cast<uint32_t>(count);
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_SET_USING_EMOJI_RES, CSMsgDelegate::Function(&EmojiNetMgr::HandSetUsingEmojiRes), true);
}

void EmojiNetMgr::HandActiveEmojiRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSActiveEmojiRes") || !pkg->Body) return;
    if (const auto* r = pkg->Body->ActiveEmojiRes()) ShowResultTip(r->Result);
}

void EmojiNetMgr::HandSetUsingEmojiRes(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSSetUsingEmojiRes") || !pkg->Body) return;
    if (const auto* r = pkg->Body->SetUsingEmojiRes()) ShowResultTip(r->Result);
}

}  // namespace KyvGame
