#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "core/app/Singleton.h"
#include "core/util/CSMsgResult.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// Red-dot records the server keeps for the role (4600 push, 4601/4603 requests). The data centre
// initialises it after its modules and clears it at role logout.
class RedNodeDataMgr : public Singleton<RedNodeDataMgr> {
public:
    // The customer-service module's red dot (a feature above the session).
    static inline std::function<void(bool show)> UpdateServiceRedDot;

    void Init();
    void OnRoleLogout() { m_redNodeDict.clear(); }

    bool HaveRedNode(int32_t nodeType) const { return m_redNodeDict.contains(nodeType); }
    void RecordRedNodeReq(int32_t nodeType, int32_t redNodeParam);
    // Nothing without a record of that type; the record goes at once, whatever the answer says.
    void ClearRedNodeReq(int32_t nodeType);
    size_t Count() const { return m_redNodeDict.size(); }

    void HandleNotifyRedNodeData(CSMsgResult result, const net::CSPkg* pkg);
    void RecordRedNodeRes(CSMsgResult result, const net::CSPkg* pkg);
    void ClearRedNodeRes(CSMsgResult result, const net::CSPkg* pkg);

private:
    static void ShowServiceRedDot(bool show);

    std::map<int32_t, int32_t> m_redNodeDict;
    int32_t m_reqRedNodeType = 0;
    bool m_inited = false;
};

}  // namespace KyvGame
