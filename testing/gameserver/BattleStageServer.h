#pragma once

// The game server's side of a battle for the stand-in: a chapter start is answered with the enter-
// stage notification of the chapter's first level (start parameters from the role's line-up, a seed
// from the role's own generator); a stage end is replayed with the battle library exactly as the
// battle runner replays a record, and its check data compared with the client's. A match goes on to
// the next stage or ends the chapter with the rewards the replay confirmed; a mismatch refuses the
// stage and logs why. The other battle requests (revive, props, re-rolls, continue, the room checks)
// are answered with success.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "testing/gameserver/GameServerStandIn.h"

namespace net {
class CSPkg;
}

namespace StandIn {

class BattleStageServer {
public:
    // The result code of a refused stage (a text id of the sample text table).
    static constexpr int32_t kStageRefused = 21041318;

    struct Verdict {
        uint32_t levelId = 0;
        bool quit = false;
        bool match = false;
        bool win = false;
        // The first difference the battle's check found; 0 on a match.
        int32_t checkCode = 0;
        uint64_t clientHash = 0;
        uint64_t replayHash = 0;
        std::string reason;
    };

    struct Hero {
        uint32_t heroId = 0;
        int32_t hp = 1000;
        int32_t atk = 50;
    };

    // `battleTables`: the folder of the battle's binary tables (skill display documents in its
    // "skilldisp" folder), as the battle runner reads them.
    BattleStageServer(GameServerStandIn& server, std::string battleTables);
    ~BattleStageServer();
    BattleStageServer(const BattleStageServer&) = delete;
    BattleStageServer& operator=(const BattleStageServer&) = delete;

    // True when the packet was a battle request and has been answered.
    bool Handle(const GameServerStandIn::Received& received);

    // The role whose line-up starts battles; learnt from the role login otherwise.
    void SetRoleId(uint64_t roleId) { m_roleId = roleId; }
    void SetLineUp(std::vector<Hero> heroes) { m_lineUp = std::move(heroes); }
    // Chapter starts enter this level instead of the chapter's first (0: the chapter's first).
    void SetStartLevel(uint32_t levelId) { m_startLevel = levelId; }
    // The next `count` stage ends get no answer (a lost answer).
    void SilenceFinStage(int32_t count) { m_silentFinStage = count; }
    const std::vector<Verdict>& Verdicts() const { return m_verdicts; }
    // The level being played; 0 when none.
    uint32_t CurrentLevel() const { return m_levelId; }

private:
    struct Tables;

    void OnStartChapter(const GameServerStandIn::Received& r, const net::CSPkg& req);
    void OnFinStage(const GameServerStandIn::Received& r, const net::CSPkg& req);
    void SendEnterStage(uint32_t levelId, int32_t mapWidth, int32_t mapHeight);
    void SendFinChapter(int32_t result, bool win, const net::CSPkg* finReq);
    bool Answer(const GameServerStandIn::Received& r, int32_t resCmd, int32_t result);
    uint32_t FirstLevelOf(int32_t chapterId) const;
    uint32_t NextLevelOf(uint32_t levelId) const;

    GameServerStandIn* m_server;
    std::string m_battleTables;
    std::unique_ptr<Tables> m_tables;
    uint64_t m_roleId = 0;
    std::vector<Hero> m_lineUp{{1011, 1000, 50}, {1012, 1000, 50}};
    std::mt19937 m_random{1};
    uint64_t m_nextBattleGid = 1;
    uint32_t m_levelId = 0;
    int32_t m_chapterId = 0;
    int32_t m_difficult = 0;
    int32_t m_mapWidth = 0;
    int32_t m_mapHeight = 0;
    int32_t m_silentFinStage = 0;
    uint32_t m_startLevel = 0;
    std::vector<Verdict> m_verdicts;
};

}  // namespace StandIn
