/*
 * Loads the server directory over HTTP, turns its JSON answer into worlds, areas, role worlds and
 * gray update data, and preselects a world for the login screen. Control runs from LoadDir through
 * the wait screen to StartLoadDir, then from the HTTP callback to OnDirLoad, ParseDirJson and
 * HandleDirLoad. m_eDirState guards against a second request while one is running or done.
 * m_listWorld owns the worlds, while the id index, the areas and the returned pointers merely
 * refer to them, so a newly parsed directory invalidates them all.
 */
#include "session/login/WorldDirMgr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "core/app/BLogger.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/NumericCast.h"
#include "core/util/WukPlatform.h"
#include "engine/JsonParse.h"
#include "engine/WebAddress.h"
#include "engine/WorkMeter.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpRequestUrl.h"
#include "platform/DWukLib.h"
#include "platform/EventLogReport.h"
#include "platform/SDKLib.h"
#include "platform/minigame/MiniGameLib.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/login/AccountAuthMgr.h"
#include "session/login/LoginHooks.h"
#include "session/login/LoginNotify.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

using LoginNotify::Deal;

// 0 stands for no authenticated account in the event reports.
uint32_t AccountUin() {
    const auto& acc = AccountAuthMgr::Instance().CurrAuthAccount();
    return acc ? acc->uin : 0;
}

// Accepts an integer or a string that is a whole decimal number: "4" gives 4, while "x", "4x" and
// the empty string are refused. On refusal out may already hold the leading digits, so callers
// must use it only after true.
bool ParseInt(const nlohmann::json& v, int32_t& out) {
    if (v.is_number_integer()) {
        out = v.get<int32_t>();
        return true;
    }
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

// A missing key or a value that is not a number gives 0. Unlike ParseInt it does not read digits
// in a string, so a port sent as "9000" becomes 0.
template <class T>
T Num(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number()) return T{};
    // A fraction from the server truncates and clamps; a plain conversion is undefined past the range.
    if (it->is_number_float()) return TruncToInt<T>(it->get<double>());
    return it->get<T>();
}

std::string Str(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Each of these tests looks at one bit of state. A state of 14 is 2 + 4 + 8: open, running and
// new, but not hot.
bool WorldInfo::IsOpen() const { return (state & WorldDirMgr::WORLD_STATE_OPEN) != 0; }
bool WorldInfo::IsRun() const { return (state & WorldDirMgr::WORLD_STATE_RUN) != 0; }
bool WorldInfo::IsNew() const { return (state & WorldDirMgr::WORLD_STATE_NEW) != 0; }
bool WorldInfo::IsHot() const { return (state & WorldDirMgr::WORLD_STATE_HOT) != 0; }

bool WorldInfo::CanEnter(int32_t& tipsText) const {
    tipsText = 0;
    if (IsOpen() && IsRun()) return true;
    // A world that is open but not running gets 20020017; one that is not open gets 20020018,
    // whether it runs or not.
    tipsText = IsOpen() ? 20020017 : 20020018;
    return false;
}

WorldDirMgr& WorldDirMgr::Instance() { return DataCenterSys::Instance().DirMgr(); }

// The first match wins, so closed hides all other flags, and a world that is both new and hot
// shows the text for new.
int32_t WorldInfo::StateText() const {
    if (!IsOpen()) return 20020005;
    if (!IsRun()) return 20020006;
    if (IsNew()) return 20020008;
    if (IsHot()) return 20020009;
    return 20020007;
}

std::string WorldInfo::StateIconName() const {
    // This icon needs both flags to be missing. A world with just one of them gets one of the two
    // icons below, although StateText already calls it closed or not running.
    if (!IsOpen() && !IsRun()) return "dl_fuwuqi_statu";
    return IsHot() ? "dl_fuwuqi_statu1" : "dl_fuwuqi_statu3";
}

bool WorldInfo::IsIosPingShen() const { return ispingshen == 1 && WukPlatform::IsIosPlatform(); }

bool WorldInfo::IsWebGLPingShen() const { return ispingshen == 1 && WukGame::BaseConfigInfo::IsH5; }

bool WorldInfo::IsNotCanShowShop() const {
    if (ispingshen != 1) return false;
    // On a device the platform itself tells iOS; in the H5 build the mini-game host has to be
    // asked which system it runs on.
    return WukPlatform::IsIosPlatform() || (WukGame::BaseConfigInfo::IsH5 && WebGLMiniGame::MiniGameLib::IsIosPlatform());
}

bool ServerAreaData::IsWorldInArea(int32_t worldId) const {
    return std::any_of(m_listServer.begin(), m_listServer.end(), [&](const WorldInfo* w) { return w->world_id == worldId; });
}

// An area without worlds gives 0 here and 2147483647 in GetMinSvrId, the starting values of the
// two searches.
int32_t ServerAreaData::GetMaxSvrId() const {
    int32_t best = 0;
    for (const WorldInfo* w : m_listServer) best = std::max(best, w->world_id);
    return best;
}

int32_t ServerAreaData::GetMinSvrId() const {
    int32_t best = 2147483647;
    for (const WorldInfo* w : m_listServer) best = std::min(best, w->world_id);
    return best;
}

int32_t WorldDirMgr::ParseState(const std::string& text) {
    int32_t flags = 0;
    size_t start = 0;
    // The last word sets end to text.size(), so start becomes size + 1 and ends the loop.
    // "open|run|new" yields words at 0, 5 and 9, then start is 13 against a size of 12. An empty
    // text gives one empty word, which matches nothing.
    while (start <= text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        std::string_view word(text.data() + start, end - start);
        if (word == "open") flags |= WORLD_STATE_OPEN;
        else if (word == "run") flags |= WORLD_STATE_RUN;
        else if (word == "new") flags |= WORLD_STATE_NEW;
        else if (word == "hot") flags |= WORLD_STATE_HOT;
        start = end + 1;
    }
    return flags;
}

void WorldDirMgr::LoadDir(bool refreshSelect) {
    m_needRefreshSelect = refreshSelect;
    // Going back to INIT is what lets a reload through, because StartLoadDir turns away a
    // directory that is LOADING or LOADED.
    m_eDirState = DirState::INIT;
    if (auto* comm = GameEvent::Get<ICommUI>()) {
        // The wait screen starts the request through its callback, which reaches the directory by
        // Instance(); without a listener for the UI the request starts at once.
        comm->ShowWaitUITip(kWaitSeq, G::R(21042503), [] { WorldDirMgr::Instance().StartLoadDir(); });
    } else {
        StartLoadDir();
    }
}

void WorldDirMgr::StartLoadDir() {
    Deal(WukGame::PLATFORM_DEAL_TYPE::PDTLoadDir, "");
    WukGame::DEventLogReport::StartGetServerList(AccountUin());
    // INIT and FAILED pass, so the retry button of the failure dialog can call StartLoadDir
    // directly without a reset.
    if (m_eDirState == DirState::LOADING || m_eDirState == DirState::LOADED) {
        DLogger::Error("dir is loading or has loaded[{0}]", static_cast<int32_t>(m_eDirState));
        return;
    }
    // Set before the request goes out, so a second call in the meantime is refused and the answer
    // has the last word on the state.
    m_eDirState = DirState::LOADING;
    const std::string dirPath = PlatformConfigMgr::Instance().DirUrlPath().value_or("");
    // The answer's addresses carry the login key's destination: worth a warning when not protected.
    if (!dirPath.empty() && !Engine::IsSecretSafeUrl(dirPath)) DLogger::Warning("directory path is not https");
    WukGame::HttpRequestUrl url(dirPath);
    url.AddParam("channelname", PlatformConfigMgr::Instance().DirChannelName().value_or(""));
    // The optional keys are left out, not sent empty: uin needs an account, pid and statics_name
    // the platform SDK, ver and haveHotProgram asset bundles.
    if (AccountAuthMgr::Instance().CurrAuthAccount()) url.AddParam("uin", std::to_string(AccountUin()));
    if (WukGame::DWukLib::IsSDKVersion()) {
        url.AddParam("pid", std::to_string(WukGame::DWukLib::GetPackageID()));
        url.AddParam("statics_name", WukGame::DWukLib::GetStatisticsName());
    }
    url.AddParam("IOS", WukPlatform::IsIosPlatform() ? "1" : "0");
    if (WukPlatform::IsUseAssetBundle()) {
        url.AddParam("ver", WukGame::BaseConfigInfo::AppVer);
        url.AddParam("haveHotProgram", WukGame::DWukLib::HaveHotProgram() ? "1" : "0");
    }
    // The callback captures nothing and finds its target through Instance(), so the answer goes to
    // the process directory, whichever object made the request.
    WukGame::DHttpRequest::Request(url.UrlFullPath(), [](int32_t result, const std::optional<std::string>& text) {
        WorldDirMgr::Instance().OnDirLoad(static_cast<CSMsgResult>(result), text);
    });
}

// Settles the state first and then either offers a retry or passes on to HandleDirLoad. An empty
// answer takes the second way too, and works with the worlds already held.
void WorldDirMgr::OnDirLoad(CSMsgResult result, const std::optional<std::string>& text) {
    if (auto* comm = GameEvent::Get<ICommUI>()) comm->FinWaitUI(kWaitSeq);
    if (result != CSMsgResult::NoError) {
        m_eDirState = DirState::FAILED;
    } else if (!text || text->empty()) {
        // Stays LOADING: the next LoadDir starts over.
    } else if (ParseDirJson(*text)) {
        m_eDirState = DirState::LOADED;
    } else {
        DLogger::Error("parse dir json failed:{0}", *text);
        m_eDirState = DirState::FAILED;
    }
    if (m_eDirState == DirState::FAILED) {
        if (LoginHooks::ShowConfirm) {
            LoginHooks::ShowConfirm(G::R(20020013), G::R(20020014), G::R(20020015),
                                    [] { WorldDirMgr::Instance().StartLoadDir(); });
        }
        return;
    }
    HandleDirLoad(CSMsgResult::NoError);
}

// Returns false before touching any member when the text is not a JSON object or has no world_list
// array, so a refused answer leaves the earlier directory in place. Past that point single bad
// entries are skipped and the result is true.
bool WorldDirMgr::ParseDirJson(const std::string& text) {
    std::string error;
    auto parsed = Engine::ParseJson(text, error);
    if (!parsed || !parsed->is_object()) {
        DLogger::Error("Deserialize json [{0}] failed", text);
        return false;
    }
    const nlohmann::json& j = *parsed;
    auto list = j.find("world_list");
    if (list == j.end()) {
        DLogger::Error("invalid dir json, cant find world_list");
        return false;
    }
    if (!list->is_array()) {
        DLogger::Warning("parese world list failed");
        return false;
    }
    // The index and the areas hold raw pointers into m_listWorld, so the three are emptied
    // together.
    m_listWorld.clear();
    m_worldIndex.clear();
    m_dicSvrArea.clear();
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        if (!e.is_object()) {
            DLogger::Error("get serverlist[{0}] failed ", static_cast<int32_t>(i));
            continue;
        }
        auto w = std::make_unique<WorldInfo>();
        w->id = w->world_id = Num<int32_t>(e, "world_id");
        w->name = Str(e, "world_name");
        w->state = ParseState(Str(e, "state"));
        w->host = Str(e, "conn_ip");
        w->port = Num<int32_t>(e, "conn_port");
        w->enter_svr_notice = Str(e, "enter_svr_notice");
        w->uin_open_time = Num<uint32_t>(e, "uin_open_time");
        w->ispingshen = Num<uint32_t>(e, "ispingshen");
        w->groupid = Num<int32_t>(e, "group_id");
        w->groupname = Str(e, "group_name");
        m_listWorld.push_back(std::move(w));
    }
    // Running worlds come first, then new ones, then lower ids: 5 running, 3 running and new, and
    // 9 merely open end up as 3, 5, 9. The choices made later by list position, such as
    // GetFirstNewWorldId, rely on this order.
    std::stable_sort(m_listWorld.begin(), m_listWorld.end(), [](const auto& a, const auto& b) {
        if (a->IsRun() != b->IsRun()) return a->IsRun();
        if (a->IsNew() != b->IsNew()) return a->IsNew();
        return a->world_id < b->world_id;
    });
    // A world id listed twice finds the first in this order, as a search of the list would.
    m_worldIndex.clear();
    // The index is built after the sort, so that "first" means first in sorted order. Moving a
    // unique_ptr does not move its world, so the stored addresses hold until the list is cleared.
    for (const auto& w : m_listWorld) m_worldIndex.try_emplace(w->world_id, w.get());
    // Without a numeric test_flag the value from an earlier answer stays.
    if (auto it = j.find("test_flag"); it != j.end() && it->is_number()) IsWhiteFlag = Num<int64_t>(j, "test_flag") == 1;
    // Emptied even when the key is missing, unlike the role worlds below, which are replaced only
    // when their key is present.
    LastVisitWorldIdList.clear();
    if (auto it = j.find("last_vist_worlds"); it != j.end() && it->is_array()) {
        for (const auto& v : *it) {
            int32_t id = 0;
            if (ParseInt(v, id)) LastVisitWorldIdList.push_back(id);
        }
    }
    if (auto it = j.find("role_world_ids"); it != j.end()) {
        m_dicLoginInfo.clear();
        m_loginInfoIndex.clear();
        if (it->is_array()) {
            for (const auto& v : *it) {
                int32_t world = 0;
                int32_t level = 0;
                // Both values may be numbers or digit strings; an entry lacking either one is
                // dropped as a whole.
                if (!v.is_object() || !v.contains("world_id") || !v.contains("level") || !ParseInt(v["world_id"], world) ||
                    !ParseInt(v["level"], level)) {
                    continue;
                }
                // The size before the insertion is the place the new entry is about to take. A
                // world listed again keeps its first place and takes the higher level: 4 with
                // level 10 and then level 2 stays at 10.
                auto [found, added] = m_loginInfoIndex.try_emplace(world, m_dicLoginInfo.size());
                if (added) m_dicLoginInfo.push_back({world, level});
                else if (m_dicLoginInfo[found->second].m_playerLevel < level) m_dicLoginInfo[found->second].m_playerLevel = level;
            }
        }
    }
    m_listGrayWorld.clear();
    // Only the update kind is reset; the other fields keep their earlier values until a new
    // gray_update object replaces the whole record.
    m_grayVerInfo.update = 0;
    if (auto it = j.find("gray_world"); it != j.end() && it->is_array()) {
        for (const auto& v : *it) {
            if (v.is_number_integer()) m_listGrayWorld.push_back(v.get<int32_t>());
        }
    }
    m_grayBanEnterOtherWorld = false;
    if (auto it = j.find("gray_update"); it != j.end() && it->is_object()) {
        GrayVerInfo info;
        info.name = Str(*it, "name");
        info.asseturl = Str(*it, "asseturl");
        info.version = Str(*it, "version");
        info.update = Num<int32_t>(*it, "update");
        // Kind 2 also carries an error text and the size and address of a program, kind 3 just the
        // error text; for other kinds these fields keep their defaults.
        if (info.update == 2) {
            info.err = Str(*it, "err");
            info.prog_size = Num<int64_t>(*it, "prog_size");
            info.prog_url = Str(*it, "prog_url");
        } else if (info.update == 3) {
            info.err = Str(*it, "err");
        }
        m_grayVerInfo = info;
        // The ban sits at the top level of the answer but counts only alongside a gray_update
        // object; otherwise it stays false.
        m_grayBanEnterOtherWorld = Num<int32_t>(j, "ban_enter_other") == 1;
    }
    // Both switches are on when their key is absent. A key that is present must be the number 1;
    // the string "1" reads as 0 and switches it off.
    IsOpenSubscribe = !j.contains("is_open_subscribe") || Num<int32_t>(j, "is_open_subscribe") == 1;
    IsOpenHeadfunc = !j.contains("is_open_headfunc") || Num<int32_t>(j, "is_open_headfunc") == 1;
    // Walking the sorted list gives each area its worlds in the same order, and the area takes its
    // name from the first of them.
    for (const auto& w : m_listWorld) {
        auto it = m_dicSvrArea.find(w->groupid);
        if (it == m_dicSvrArea.end()) it = m_dicSvrArea.emplace(w->groupid, ServerAreaData(w->groupid, w->groupname)).first;
        it->second.AddOneServer(w.get());
    }
    return true;
}

void WorldDirMgr::HandleDirLoad(CSMsgResult result) {
    if (result != CSMsgResult::NoError) {
        DLogger::Error("Load dir info failed:{0}", static_cast<int32_t>(result));
        return;
    }
    // The preselection tries its sources in a fixed order and stops at the first that gives a
    // known world: stored switch server, last login, last visited, role world, first new world.
    if (m_needRefreshSelect) {
        auto& save = ClientSaveData::Instance().GetSaveData<LoginSaveData>();
        int32_t choice = -1;
        // The mini-game build, builds with the platform SDK, and PC or editor builds.
        const bool switchBuild =
            WukGame::BaseConfigInfo::IsH5 || WukPlatform::IsSDKVersion() || WukPlatform::IsPcOrEditorPlatform();
        if (switchBuild && save.m_switchLoginSvrId >= 1 && GetWorldInfo(save.m_switchLoginSvrId)) {
            choice = save.m_switchLoginSvrId;
            // The switch server is used once: it is cleared and saved straight away, so the next
            // load falls back to the other sources. An id that is not in the directory is neither
            // used nor cleared.
            save.m_switchLoginSvrId = -1;
            save.Save();
        }
        if (choice == -1 && save.m_lastLoginSvrId != -1 && GetWorldInfo(save.m_lastLoginSvrId)) choice = save.m_lastLoginSvrId;
        if (choice == -1) choice = GetLastVisitWorldId();
        if (choice == -1) choice = GetValidMaxLvRoleWorldId();
        if (choice == -1) choice = GetFirstNewWorldId();
        m_canAutoLogin = CheckCanAutoLogin();
        // With no worlds at all choice is still -1, which is not a known id, so the earlier
        // selection stays.
        SetSelectWorldId(choice);
        m_needRefreshSelect = false;
    }
    if (auto* login = GameEvent::Get<ILoginUI>()) {
        // Told only after the selection is made, so a listener that asks for the selected world
        // gets the new one.
        login->OnLoadDirResult(CSMsgResult::NoError);
        login->OnLoadDirSuccess();
    }
    Deal(WukGame::PLATFORM_DEAL_TYPE::PDTLoadDirSuc, "");
    WukGame::DEventLogReport::EndGetServerList(AccountUin());
}

// Without any role world, automatic login needs a client that has no last login stored. With
// exactly one, the last login must equal the first known visited world: last login 3 with last
// visit 5 gives false. More than one leaves the choice to the player.
bool WorldDirMgr::CheckCanAutoLogin() const {
    const int32_t last = ClientSaveData::Instance().GetSaveData<LoginSaveData>().m_lastLoginSvrId;
    if (m_dicLoginInfo.empty()) return last == -1;
    if (m_dicLoginInfo.size() > 1) return false;
    return last != -1 && last == GetLastVisitWorldId();
}

void WorldDirMgr::SetSelectWorldId(int32_t id) {
    // Selecting the same world again raises no event. An unknown id keeps the old selection,
    // though the report and OnCurrDirChanged still go out.
    if (id == m_selectWorldID) return;
    if (GetWorldInfo(id)) m_selectWorldID = id;
    WukGame::DEventLogReport::EndSelectServer(AccountUin());
    if (auto* login = GameEvent::Get<ILoginUI>()) login->OnCurrDirChanged();
}

void WorldDirMgr::SetLoginWorldId(int32_t id) {
    // The platform hears the area id and name just when the login world really changes; an id that
    // is not in the directory changes nothing.
    if (id == m_loginWorld) return;
    const WorldInfo* world = GetWorldInfo(id);
    if (world == nullptr) return;
    m_loginWorld = id;
    Deal(WukGame::PLATFORM_DEAL_TYPE::PDTSetAreaID, std::to_string(id));
    Deal(WukGame::PLATFORM_DEAL_TYPE::PDTSetAreaName, world->name);
}

// Null for an unknown id. The pointer lasts until the next directory is parsed, so keep the id
// rather than the pointer across a reload.
const WorldInfo* WorldDirMgr::GetWorldInfo(int32_t worldId) const {
    Engine::WorkMeter::Add();
    auto it = m_worldIndex.find(worldId);
    return it == m_worldIndex.end() ? nullptr : it->second;
}

// Returns null, after logging, when the selection is not in the list, as with the initial 0 before
// any load; callers must check.
const WorldInfo* WorldDirMgr::GetSelectWorldInfo() const {
    const WorldInfo* w = GetWorldInfo(m_selectWorldID);
    if (w == nullptr) {
        DLogger::Error("invalid worldID[{0}] WorldList count[{1}]", m_selectWorldID, static_cast<int32_t>(m_listWorld.size()));
    }
    return w;
}

// Takes the first visited id the directory knows: with worlds 2, 4 and 6, the list 8, 4 gives 4.
int32_t WorldDirMgr::GetLastVisitWorldId() const {
    for (int32_t id : LastVisitWorldIdList) {
        if (GetWorldInfo(id)) return id;
    }
    return -1;
}

int32_t WorldDirMgr::GetValidMaxLvRoleWorldId() const {
    int32_t found = -1;
    for (const auto& e : m_dicLoginInfo) {
        // Levels are not compared: each match overwrites the one before, so the last known world
        // with a level of at least 1 wins. Worlds 4, 2 and 6 with levels 10, 30 and 1 give 6.
        if (e.m_playerLevel >= 1 && GetWorldInfo(e.m_worldID)) found = e.m_worldID;
    }
    return found;
}

int32_t WorldDirMgr::GetFirstNewWorldId() const {
    if (m_listWorld.empty()) return -1;
    for (const auto& w : m_listWorld) {
        if (w->IsNew()) return w->world_id;
    }
    // With no new world the end of the sorted list is taken: the highest id when all run,
    // otherwise the highest id among those not running.
    return m_listWorld.back()->world_id;
}

// The highest id among the new worlds, or among all worlds when none is new; null for an empty
// list. New worlds 3 and 5 beside an older 7 give 5.
const WorldInfo* WorldDirMgr::GetLastOpenWorldInfo() const {
    const bool anyNew = std::any_of(m_listWorld.begin(), m_listWorld.end(), [](const auto& w) { return w->IsNew(); });
    const WorldInfo* best = nullptr;
    for (const auto& w : m_listWorld) {
        if (anyNew && !w->IsNew()) continue;
        if (best == nullptr || w->world_id > best->world_id) best = w.get();
    }
    return best;
}

// The pointer leads into a vector that the next answer with role worlds refills, so it must not be
// kept across a load.
const AccoundLoginInfo* WorldDirMgr::GetAccoundSvrLoginInfo(int32_t worldId) const {
    Engine::WorkMeter::Add();
    auto it = m_loginInfoIndex.find(worldId);
    return it == m_loginInfoIndex.end() ? nullptr : &m_dicLoginInfo[it->second];
}

// Copies the worlds that pass keep and puts new ones first, then higher ids, the reverse of the id
// order in m_listWorld. keep is a plain function pointer and cannot capture, which is why the
// directory is passed to it.
std::vector<const WorldInfo*> WorldDirMgr::DisplayOrder(bool (*keep)(const WorldDirMgr&, const WorldInfo&)) const {
    std::vector<const WorldInfo*> out;
    for (const auto& w : m_listWorld) {
        if (keep(*this, *w)) out.push_back(w.get());
    }
    std::stable_sort(out.begin(), out.end(), [](const WorldInfo* a, const WorldInfo* b) {
        if (a->IsNew() != b->IsNew()) return a->IsNew();
        return a->world_id > b->world_id;
    });
    return out;
}

std::vector<const WorldInfo*> WorldDirMgr::GetAllHaveRoleDataSvrInfo() const {
    return DisplayOrder([](const WorldDirMgr& m, const WorldInfo& w) { return m.GetAccoundSvrLoginInfo(w.world_id) != nullptr; });
}

std::vector<const WorldInfo*> WorldDirMgr::GetAllRecommendSvrInfo() const {
    return DisplayOrder([](const WorldDirMgr&, const WorldInfo& w) { return w.IsNew(); });
}

std::vector<const ServerAreaData*> WorldDirMgr::GetServerAreaList() const {
    std::vector<const ServerAreaData*> out;
    // The map is keyed by group id, so the areas come out in ascending order of it, whatever the
    // order in the answer.
    for (const auto& [idx, area] : m_dicSvrArea) out.push_back(&area);
    return out;
}

const ServerAreaData* WorldDirMgr::GetSvrAreaData(int32_t areaIdx) const {
    auto it = m_dicSvrArea.find(areaIdx);
    return it == m_dicSvrArea.end() ? nullptr : &it->second;
}

std::vector<int32_t> WorldDirMgr::GetWorldIDRange(int32_t pageNum) const {
    std::vector<int32_t> out;
    if (pageNum < 1) return out;
    std::unordered_set<int32_t> seen;
    for (const auto& w : m_listWorld) {
        // Taking off a half keeps a multiple of the page size on the page it completes. With pages
        // of 10, id 10 gives 0.95 and page 0, id 11 gives 1.05 and page 1, id 25 gives 2.45 and
        // page 2.
        const auto page = static_cast<int32_t>(std::floor((w->world_id - 0.5) / pageNum));
        if (seen.insert(page).second) out.push_back(page);
    }
    return out;
}

GrayVerInfo WorldDirMgr::GetCurrGrayDownVerInfo() const {
    GrayVerInfo info;
    info.asseturl = m_grayVerInfo.asseturl;
    // Kind 1 is set here whatever kind was announced; apart from the address the other fields stay
    // at their defaults.
    info.update = 1;
    WukGame::BLogger::Warning("start update down version: {0}", info.asseturl);
    return info;
}

// Null means the world is not a gray one. Otherwise the pointer is to the single shared record,
// which may still have update 0 when no gray_update came.
const GrayVerInfo* WorldDirMgr::CheckNeedGrayUpdate(int32_t worldId) const {
    return std::find(m_listGrayWorld.begin(), m_listGrayWorld.end(), worldId) != m_listGrayWorld.end() ? &m_grayVerInfo
                                                                                                          : nullptr;
}

bool WorldDirMgr::HaveServerDown() const {
    // A world that is not open counts as well if it lacks the run flag; an empty directory gives
    // false.
    return std::any_of(m_listWorld.begin(), m_listWorld.end(), [](const auto& w) { return !w->IsRun(); });
}

}  // namespace KyvGame
