#pragma once

// The battle's start parameters, input record and end snapshot as the protocol records that the
// stage end carries, and back; and the server's check of a replay against the record's snapshot.
// The client, the battle runner and the stand-in server share these conversions, so all of them
// fill and read the records the same way.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/frame/BattleRuntimeCheckSnap.h"
#include "battle/frame/StartLevelParam.h"
#include "protocol/schema/ActorAttr.h"
#include "protocol/schema/BattleRun.h"
#include "protocol/schema/BattleStart.h"
#include "protocol/schema/Result.h"

namespace BattleCore {
class Battle;
class InputCmdDataSet;
}  // namespace BattleCore

namespace KyvGame {

class BattleHelper {
public:
    // The name of a check result for the logs; the number when it has none.
    static std::string CheckResultName(int32_t result);
    // The context values of the running battle that the start record carries.
    struct ContextValues {
        int32_t randomSeed = 0;
        uint8_t skipFrameMode = 0;
        int32_t fps = 0;
    };

    // Fills the start record. A list longer than the record takes is cut to its capacity (logged);
    // false when anything was cut, so the caller reports it.
    static bool ConvertInputParamToCsParam(const BattleCore::StartLevelParam& startParam, const ContextValues& context,
                                           net::CSBattleLevelStartParam& csParam);
    // The snapshot as the check record; a snapshot list longer than its record list is left out with a
    // warning, players beyond the record's two are dropped with an error. Levels, win flags and the
    // climb-tower day of the run entries are not set here.
    static void ConvSnap2Cs(const BattleCore::BattleRuntimeCheckSnap& snap, net::CSBattleRunCheckData& checkData);
    // Appends the player's booty while the list holds fewer than its 32 items.
    static void SetStageBootyList(const BattleCore::BattlePlayRuntimeData& playerData, net::CSBootyAwardList& bootyList);
    static void SnapTaskEventData(net::CSBattleTaskEventData& csData, const BattleCore::TaskEventData& data);

    // The simulation's start parameters from a start record: at most 2 players and 20 limits.
    static std::unique_ptr<BattleCore::StartLevelParam> CreateBattleParam(const net::CSBattleLevelStartParam& csParam);
    static BattleCore::PlayerCreateParam GetPlayerCreateParamFromCSPlayerData(const net::CSBattlePlayerData& csPlayer);
    static BattleCore::BattleFreqLimitCfg GetFreqLimitCfg(const net::CSFreqLimitCfg& csCfg);

    // The server's check of a replay: 0 (CS_BATTLE_CHECK_OK) or the code of the first difference.
    static int32_t CheckResult(BattleCore::Battle& battle, const BattleCore::InputCmdDataSet& inputDataSet,
                               const net::CSBattleRunCheckData& checkData, bool isBattleFin);
    // "a, b, c".
    static std::string OutputVerifyData(const std::vector<int64_t>& list);
};

}  // namespace KyvGame
