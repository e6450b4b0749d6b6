#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/util/CSMsgResult.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "protocol/schema/FashionRankGuide.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// The functions the server has opened for the logged-in role: the gate every screen asks, the
// announcements of newly opened functions, the function preview's red dots and the main screen's
// buttons the unlocked notice flies to.
class FuncOpenMgr : public DataCenterModule<FuncOpenMgr> {
public:
    void Init() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override { return m_initOpenList || !m_openFuncList.empty() || !m_curTransforms.empty(); }

    // Asks for the opened list; the answer comes to the push handler, with nothing waiting for it.
    void ReqFuncOpenData();
    void HandleNotifyFuncOpened(CSMsgResult result, const net::CSPkg* pkg);
    void CheckOpenList(const net::CSGuideFuncOpenedRes& res);

    bool CheckFuncOpen(int32_t funcType, bool showTips);
    bool CheckFuncOpenUint(uint32_t funcType, bool showTips);
    // The held entry of a function (the first of its id), or null.
    const net::CSFuncOpenEntry* GetFuncOpenData(uint32_t funcType) const;
    // No red dot follows the open state of a function: always false.
    bool CheckRedNoteByFuncType(int32_t funcType);
    bool CheckRedNoteByFuncType(uint32_t funcType);
    void RefreshFuncPreviewRedNode();

    void AddTransform(uint32_t funcType, Engine::Transform* transform);
    void RemoveTransform(uint32_t funcType);
    Engine::Transform* GetTransform(uint32_t funcType) const;

    size_t OpenCount() const { return m_openFuncList.size(); }
    bool InitOpenList() const { return m_initOpenList; }

private:
    bool m_initOpenList = false;
    std::vector<std::unique_ptr<net::CSFuncOpenEntry>> m_openFuncList;
    // What the last later list added; kept until the next one.
    std::vector<std::unique_ptr<net::CSFuncOpenEntry>> m_tempList;
    std::map<uint32_t, Engine::Ref<Engine::Transform>> m_curTransforms;
};

}  // namespace KyvGame
