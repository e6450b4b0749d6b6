#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "testing/LoopbackHttpServer.h"
#include "tools/updatesite/UpdateSite.h"

namespace StandIn {

// A stand-in update server: Boost.Beast HTTP on loopback, on its own threads. It answers the version
// check ("/version?..."), serves one asset version under "/assets/<version>/" (the lists and a 7z
// archive per asset, built by the update-site tool, and the web build's files when it has them) and
// injects faults on chosen paths. Listens
// through LoopbackHttpServer (Start, Stop, port).
class UpdateServerStandIn : public LoopbackHttpServer {
public:
    enum class Fault {
        NotFound,   // the path answers 404
        Stall,      // the request is held without a byte until the fault is cleared
        WrongCrc,   // the lists give the asset a CRC its file does not have
        WrongSize,  // the lists give the asset a size its archive does not have
        Traversal,  // the asset's index list also names the path given, which leaves the folder
        SizePlus4G, // the lists give the asset its size plus 2^32
        Drip,       // the path answers its body a byte every 20 ms
    };

    UpdateServerStandIn();
    ~UpdateServerStandIn() override;

    std::string baseUrl() const { return BaseUrl(); }
    std::string versionUrl() const { return baseUrl() + "/version"; }
    std::string assetUrl() const;

    // The asset version served. A version check from any client version other than
    // appVersion + "." + version answers with an asset update, except the web build's (appVersion and
    // its fixed root version) while the web build's files are served.
    bool SetAssets(const Tools::FileMap& assets, std::string version, std::string appVersion);
    const Tools::UpdateSite& site() const { return *m_site; }
    // The web build's files of the asset server (Tools::BuildWebGLSite): served under the asset address
    // beside the phone's lists and archives, and under "/minigame/", where the web build's base config
    // finds its pictures.
    void SetWebGLFiles(Tools::FileMap files);
    // A fixed reply to the version check in place of the computed one (none: computed).
    void SetVersionReply(std::optional<std::string> json);
    void InjectFault(Fault fault, std::string path);
    void ClearFaults();

    // Paths requested, without the query, in order: the last kRequestsKept of them, each cut at
    // kRequestPathBytes, so that a flood of requests cannot grow the server.
    std::vector<std::string> Requests() const;
    static constexpr size_t kRequestsKept = 10000;
    static constexpr size_t kRequestPathBytes = 1024;
    void ClearRequests();
    // Requests being held by a stall.
    int StalledCount() const { return m_stalled.load(); }

private:
    struct Reply {
        int status = 200;
        std::string body;
        bool stall = false;
        bool drip = false;
    };
    void Rebuild();
    Reply Answer(const std::string& target);
    HttpReply Handle(const std::string& target) override;
    void OnStopping() override;

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::optional<Tools::UpdateSite> m_site;
    Tools::FileMap m_files;
    Tools::FileMap m_webFiles;
    std::string m_version, m_appVersion;
    std::optional<std::string> m_versionReply;
    std::vector<std::pair<Fault, std::string>> m_faults;
    std::deque<std::string> m_requests;
    std::atomic<int> m_stalled{0};
    uint64_t m_faultGeneration = 0;
};

}  // namespace StandIn
