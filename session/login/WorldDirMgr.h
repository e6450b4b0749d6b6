#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/app/Singleton.h"
#include "core/util/CSMsgResult.h"

namespace KyvGame {

// One game server of the directory.
class WorldInfo {
public:
    int32_t id = 0;
    std::string name;
    std::string host;
    int32_t port = 0;
    int32_t state = 0;
    int32_t world_id = 0;
    uint32_t uin_open_time = 0;
    std::string enter_svr_notice;
    uint32_t ispingshen = 0;
    int32_t groupid = 0;
    std::string groupname;

    bool IsOpen() const;
    bool IsRun() const;
    bool IsNew() const;
    bool IsHot() const;
    // True with an empty tip when the world may be entered; else the tip text's id in tipsText.
    bool CanEnter(int32_t& tipsText) const;
    int32_t StateText() const;
    std::string StateIconName() const;
    // Review mode (ispingshen 1) on iOS, in the WebGL build, and the shop hidden: review mode on iOS or
    // in the WebGL build running on iOS.
    bool IsIosPingShen() const;
    bool IsWebGLPingShen() const;
    bool IsNotCanShowShop() const;
};

// A world on which the account has a role, with that role's level.
struct AccoundLoginInfo {
    int32_t m_worldID = 0;
    int32_t m_playerLevel = 0;
};

class ServerAreaData {
public:
    ServerAreaData(int32_t idx, std::string name) : m_areaIdx(idx), m_areaName(std::move(name)) {}
    int32_t AreaIdx() const { return m_areaIdx; }
    const std::string& AreaName() const { return m_areaName; }
    const std::vector<const WorldInfo*>& ListServer() const { return m_listServer; }
    void AddOneServer(const WorldInfo* world) { m_listServer.push_back(world); }
    bool IsWorldInArea(int32_t worldId) const;
    int32_t GetMaxSvrId() const;
    int32_t GetMinSvrId() const;

private:
    int32_t m_areaIdx;
    std::vector<const WorldInfo*> m_listServer;
    std::string m_areaName;
};

// The gray update the directory announces.
struct GrayVerInfo {
    std::string name;
    std::string asseturl;
    std::string version;
    int32_t update = 0;
    std::string err;
    int64_t prog_size = 0;
    std::string prog_url;
};

// The server directory: the worlds of the platform's directory service, their areas, the account's
// role worlds, the preselected world and the world the game client connects to.
class WorldDirMgr {
public:
    // The process data centre's directory (it owns it).
    static WorldDirMgr& Instance();

    enum WorldState : int32_t { WORLD_STATE_OPEN = 2, WORLD_STATE_RUN = 4, WORLD_STATE_NEW = 8, WORLD_STATE_HOT = 16 };
    enum class DirState : int32_t { INIT = 0, LOADING = 1, LOADED = 2, FAILED = 3 };
    static constexpr uint32_t kWaitSeq = 1000000;

    static int32_t ParseState(const std::string& text);

    void LoadDir(bool refreshSelect);
    void StartLoadDir();
    void OnDirLoad(CSMsgResult result, const std::optional<std::string>& text);
    bool ParseDirJson(const std::string& text);
    void HandleDirLoad(CSMsgResult result);
    void ResetDirState() { m_eDirState = DirState::INIT; }
    DirState State() const { return m_eDirState; }

    int32_t SelectWorldId() const { return m_selectWorldID; }
    void SetSelectWorldId(int32_t id);
    int32_t LoginWorldId() const { return m_loginWorld; }
    void SetLoginWorldId(int32_t id);
    bool CanAutoLogin() const { return m_canAutoLogin; }

    const WorldInfo* GetWorldInfo(int32_t worldId) const;
    const WorldInfo* GetSelectWorldInfo() const;
    const std::vector<std::unique_ptr<WorldInfo>>& worldList() const { return m_listWorld; }
    // Nothing fills it.
    const std::vector<int32_t>& HistoryWorldIDs() const { return m_historyDirIDs; }
    int32_t GetLastVisitWorldId() const;
    int32_t GetValidMaxLvRoleWorldId() const;
    int32_t GetFirstNewWorldId() const;
    const WorldInfo* GetLastOpenWorldInfo() const;
    const AccoundLoginInfo* GetAccoundSvrLoginInfo(int32_t worldId) const;
    std::vector<const WorldInfo*> GetAllHaveRoleDataSvrInfo() const;
    std::vector<const WorldInfo*> GetAllRecommendSvrInfo() const;
    std::vector<const ServerAreaData*> GetServerAreaList() const;
    const ServerAreaData* GetSvrAreaData(int32_t areaIdx) const;
    // Pages of pageNum worlds, in order of first occurrence; empty for a page size below 1.
    std::vector<int32_t> GetWorldIDRange(int32_t pageNum) const;
    const GrayVerInfo* CheckNeedGrayUpdate(int32_t worldId) const;
    bool IsHaveGrayWorld() const { return !m_listGrayWorld.empty(); }
    bool IsForbidEnterOtherWorld() const { return m_grayBanEnterOtherWorld; }
    // The way back from a gray version: its asset address with the asset update kind.
    GrayVerInfo GetCurrGrayDownVerInfo() const;
    bool HaveServerDown() const;
    bool CheckCanAutoLogin() const;

    bool IsOpenSubscribe = true;
    bool IsOpenHeadfunc = true;
    bool IsWhiteFlag = false;
    bool EncFlag = false;
    std::vector<int32_t> LastVisitWorldIdList;

private:
    std::vector<const WorldInfo*> DisplayOrder(bool (*keep)(const WorldDirMgr&, const WorldInfo&)) const;

    DirState m_eDirState = DirState::INIT;
    std::vector<std::unique_ptr<WorldInfo>> m_listWorld;
    std::map<int32_t, ServerAreaData> m_dicSvrArea;
    std::vector<int32_t> m_listGrayWorld;
    GrayVerInfo m_grayVerInfo;
    bool m_grayBanEnterOtherWorld = false;
    // The first world of each id in list order, so a look-up does not walk a long directory.
    std::unordered_map<int32_t, const WorldInfo*> m_worldIndex;
    // In insertion order.
    std::vector<AccoundLoginInfo> m_dicLoginInfo;
    std::vector<int32_t> m_historyDirIDs;
    // World id to its place in m_dicLoginInfo.
    std::unordered_map<int32_t, size_t> m_loginInfoIndex;
    int32_t m_selectWorldID = 0;
    int32_t m_loginWorld = 0;
    bool m_needRefreshSelect = true;
    bool m_canAutoLogin = false;
};

}  // namespace KyvGame
