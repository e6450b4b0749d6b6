#pragma once

// The rankings: per rank type the ranked players as the server ordered them and the player's own
// entry (PlayerRankDataMgr), and the ranking request 5300 with its answer 5301 (PlayerRankNetMgr).
// A type's first list stays until ClearALLRank or role logout; the own entry follows every answer.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/app/ILogicSys.h"
#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
class CSGetPlayerRankRes;
class CSPlayerRankData;
class CSSelfInfo;
enum class CSRankIDCommonList : int32_t;
}  // namespace net

namespace KyvGame {

using RankEntryPtr = std::shared_ptr<net::CSPlayerRankData>;
using RankList = std::vector<RankEntryPtr>;

class PlayerRankDataMgr : public BaseLogicSys<PlayerRankDataMgr> {
public:
    void OnRoleLogout() override { ClearALLRank(); }

    void UpdataSelfInfo(const net::CSGetPlayerRankRes& res);
    void UpdataRankInfo(const net::CSGetPlayerRankRes& res);
    void UpdataPlayeRankInfo(const net::CSGetPlayerRankRes& res);
    const net::CSSelfInfo* GetCurTypeSelfInfo(net::CSRankIDCommonList type) const;
    bool CheckIsHandResByType(net::CSRankIDCommonList type) const;
    // The stored list cut to the type's MaxShow (in the store itself); an empty list when none.
    const RankList& GetCurTypeRankList(net::CSRankIDCommonList type);
    RankEntryPtr GetPlayerRankDataByRank(net::CSRankIDCommonList type, int32_t rank);
    void ClearALLRank();
    bool HoldsRoleData() const { return !m_selfInfoDic.empty() || !m_playerRankDic.empty(); }

private:
    std::map<int32_t, std::shared_ptr<net::CSSelfInfo>> m_selfInfoDic;
    std::map<int32_t, RankList> m_playerRankDic;
};

class PlayerRankNetMgr : public DataCenterModule<PlayerRankNetMgr> {
public:
    using Callback = std::function<void(const net::CSGetPlayerRankRes&)>;

    void Init() override;
    void OnRoleLogout() override;
    bool HoldsRoleData() const override { return PlayerRankDataMgr::Instance().HoldsRoleData(); }

    void PlayerRankReq(net::CSRankIDCommonList type, int32_t num, Callback callback, bool IsCross);
    void HandlePlayerRankData(CSMsgResult result, const net::CSPkg* pkg);

private:
    bool m_registered = false;
    Callback m_callback;
};

}  // namespace KyvGame
