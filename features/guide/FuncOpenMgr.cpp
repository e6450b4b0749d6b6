/*
 * Tracks which functions are open for the role and tells the rest of the client when more open.
 * ReqFuncOpenData asks the server, and the answer comes back through the handler registered in
 * Init into CheckOpenList, which takes the first answer as the starting state and later ones as
 * additions. The list it builds then serves CheckFuncOpen, GetFuncOpenData and the preview red
 * dots. A separate table keeps the transforms registered by function type. Logout clears both.
 */
#include "features/guide/FuncOpenMgr.h"

#include <algorithm>

#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/services/CoreHooks.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/WukUtil.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/FuncOpenTypeList.h"

namespace KyvGame {

using net::netMacros;

void FuncOpenMgr::Init() {
    GameClient::Instance().RegCmdHandle(netMacros::CS_CMD_GUIDE_FUNC_OPENED_RES,
                                        CSMsgDelegate::Method(this, &FuncOpenMgr::HandleNotifyFuncOpened));
}

void FuncOpenMgr::OnRoleLogout() {
    // Without this reset the next role's login list would be treated as additions and announced
    // one by one.
    m_initOpenList = false;
    m_openFuncList.clear();
    m_curTransforms.clear();
}

void FuncOpenMgr::ReqFuncOpenData() {
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_GUIDE_FUNC_OPENED_REQ);
    if (!pkg) return;
    pkg->Body->GuideFuncOpenedReq()->Reserve = 0;
    // The delegate is empty because the handler registered in Init for the same RES command takes
    // the answer, so Init must have run before the request.
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_GUIDE_FUNC_OPENED_RES, CSMsgDelegate(), false);
}

void FuncOpenMgr::HandleNotifyFuncOpened(CSMsgResult result, const net::CSPkg* pkg) {
    if (WukUtil::CheckHaveError(result, pkg, "CSGuideFuncOpenedRes")) return;
    const net::CSGuideFuncOpenedRes* res = pkg->Body ? pkg->Body->GuideFuncOpenedRes() : nullptr;
    if (res != nullptr) CheckOpenList(*res);
}

void FuncOpenMgr::CheckOpenList(const net::CSGuideFuncOpenedRes& res) {
    // The clamp to 0 must come before the cast: -1 turned into size_t would be huge, and the
    // minimum would then take the whole list.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(res.FuncOpenedCnt, 0)), res.FuncOpenedList.size());
    auto copy = [](const net::CSFuncOpenEntry& entry) {
        auto own = std::make_unique<net::CSFuncOpenEntry>();
        entry.CopyTo(*own);
        return own;
    };
    auto* logic = GameEvent::Get<IFuncOpenLogic>();
    if (!m_initOpenList) {
        // Functions open at login are not new: no announcement.
        for (size_t i = 0; i < count; ++i) m_openFuncList.push_back(copy(res.FuncOpenedList[i]));
        // Set even for an empty list, so functions in the next answer count as newly opened.
        m_initOpenList = true;
        auto change = std::make_shared<FuncOpenTypeList>();
        for (const auto& entry : m_openFuncList) change->Add(*entry);
        if (logic) logic->OnFuncOpenDataChange(change);
        return;
    }
    // With 1 and 2 held, an answer of 2 and 3 refreshes AwardTime on 2 and adds 3; 1 stays
    // although the answer lacks it.
    m_tempList.clear();
    for (size_t i = 0; i < count; ++i) {
        const net::CSFuncOpenEntry& entry = res.FuncOpenedList[i];
        bool held = false;
        for (auto& own : m_openFuncList) {
            if (own->FuncOpenID != entry.FuncOpenID) continue;
            own->AwardTime = entry.AwardTime;
            held = true;
        }
        if (!held) m_tempList.push_back(copy(entry));
    }
    // The additions join the open list before the announcement, so a handler calling CheckFuncOpen
    // already gets true for them.
    for (const auto& added : m_tempList) m_openFuncList.push_back(copy(*added));
    auto change = std::make_shared<FuncOpenTypeList>();
    for (const auto& added : m_tempList) change->Add(*added);
    // The handlers may ask the gate again: announce from the change list, not the scratch one.
    if (logic) {
        for (const auto& added : change->Data) logic->OnFuncOpen(static_cast<ResDef::FuncType>(added->FuncOpenID));
        logic->OnFuncOpenDataChange(change);
    }
    RefreshFuncPreviewRedNode();
}

bool FuncOpenMgr::CheckFuncOpen(int32_t funcType, bool showTips) {
    return CheckFuncOpenUint(static_cast<uint32_t>(funcType), showTips);
}

bool FuncOpenMgr::CheckFuncOpenUint(uint32_t funcType, bool showTips) {
    bool open = false;
    for (const auto& entry : m_openFuncList) {
        if (static_cast<uint32_t>(entry->FuncOpenID) == funcType) {
            open = true;
            break;
        }
    }
    // An open function shows no tip, and a closed one without a configuration entry shows none
    // either.
    if (open || !showTips) return open;
    if (const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(funcType))
        CoreHooks::ShowTip(cfg->NotOpenTipsDesc);
    return false;
}

// Entries sit behind smart pointers, so the returned pointer survives later additions to the list
// and lasts until logout.
const net::CSFuncOpenEntry* FuncOpenMgr::GetFuncOpenData(uint32_t funcType) const {
    for (const auto& entry : m_openFuncList)
        if (static_cast<uint32_t>(entry->FuncOpenID) == funcType) return entry.get();
    return nullptr;
}

bool FuncOpenMgr::CheckRedNoteByFuncType(int32_t funcType) {
    CheckFuncOpen(funcType, false);
    return false;
}

bool FuncOpenMgr::CheckRedNoteByFuncType(uint32_t funcType) {
    CheckFuncOpenUint(funcType, false);
    return false;
}

void FuncOpenMgr::RefreshFuncPreviewRedNode() {
    std::shared_ptr<RedNoteItem> node = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::FunctionPreview);
    for (const ResDef::FuncOpenConfig* cfg : FuncOpenCfgMgr::Instance().GetAllFuncOpenCfgs()) {
        if (cfg == nullptr || cfg->IsYugao == 0) continue;
        const net::CSFuncOpenEntry* entry = GetFuncOpenData(cfg->FuncID);
        // Red needs an open function whose AwardTime is still 0 and whose IsBuild is set. False is
        // written too, so a dot goes out once AwardTime is filled in.
        const bool red = CheckFuncOpenUint(cfg->FuncID, false) && entry != nullptr && entry->AwardTime == 0 && cfg->IsBuild != 0;
        node->GetDynamicChild(cfg->FuncID, "RedNoteDynamicItem")->SelfNote(red);
    }
}

void FuncOpenMgr::AddTransform(uint32_t funcType, Engine::Transform* transform) {
    m_curTransforms[funcType] = Engine::Ref<Engine::Transform>(transform);
}

void FuncOpenMgr::RemoveTransform(uint32_t funcType) { m_curTransforms.erase(funcType); }

// Null for a type that was not added or has been removed, so callers must check.
Engine::Transform* FuncOpenMgr::GetTransform(uint32_t funcType) const {
    auto it = m_curTransforms.find(funcType);
    return it != m_curTransforms.end() ? it->second.get() : nullptr;
}

}  // namespace KyvGame
