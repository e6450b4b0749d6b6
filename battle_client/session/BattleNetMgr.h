#pragma once

// The battle's requests to the game server and its four notifications (enter stage, chapter end,
// unfinished level, room status). Made at start-up by the data centre; handles its notifications
// from then on.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/app/Singleton.h"
#include "core/events/EventOwner.h"
#include "core/util/CSMsgResult.h"

namespace BattleCore {
struct BattleDropItemData;
}

namespace net {
class CSPkg;
class CSLevelReliveRes;
}  // namespace net

namespace KyvGame {

class BattleNetMgr : public Singleton<BattleNetMgr>, public EventOwner {
public:
    // Registers the notifications with the game client.
    BattleNetMgr();

    void StartChapterReq(int32_t chapterID, int32_t difficult);
    // The stage-finish report as sent, for the session to keep until its answer; none when the
    // driver cannot fill it.
    std::unique_ptr<net::CSPkg> LevelFinStageReq(bool isFinish);
    std::unique_ptr<net::CSPkg> OpenNextStage();
    void ReliveReq(uint32_t heroID, bool isByAd, std::function<void(const net::CSLevelReliveRes&)> onReliveRes);
    void ContinueChapterReq();
    void RefuseContinueChapterReq();
    void BattleFreqLimitReq(int32_t key, std::function<void()> onCostRes);
    void QueryUnFinishLevelReq(std::function<void(bool haveUnFinishLevel)> callback);
    void ForceEnterStageReq(int32_t levelID, int32_t stage, uint64_t battleGID);
    // Nothing without data; the frame command follows the server's consent.
    void BattleGpSkillGetPropReq(const BattleCore::BattleDropItemData* data);
    void BattleGpSkillUsePropReq(const BattleCore::BattleDropItemData* data, int32_t useCnt, std::function<void()> onUseAct);
    void ReportBattleContinueStatus(bool isContinue);
    void RandomSkill(const std::function<void()>& onRandomSkillComplete) {
        if (onRandomSkillComplete) onRandomSkillComplete();
    }

    // Sends a kept stage-finish or open-next-stage request again, its answer handler parked again.
    bool ResendWaitReq(net::CSPkg& pkg);

    void HandleNotifyEnterStage(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifyFinChapter(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifyUnfinishLevelData(CSMsgResult result, const net::CSPkg* pkg);
    void HandleNotifyRoomStatus(CSMsgResult result, const net::CSPkg* pkg);

private:
    void OnLevelFinStageRes(CSMsgResult result, const net::CSPkg* pkg);
    void OnOpenNextStageRes(CSMsgResult result, const net::CSPkg* pkg);
    // Whether an answer of the kept request is checked (and a failure shown) as any answer is: a
    // time-out or send failure while the copy is kept is re-sent, and only the first one is shown.
    bool CheckWaitAnswer(CSMsgResult result, std::string_view typeName);

    // A failure of the kept request was shown as a tip since it was first sent.
    bool m_waitFailureShown = false;
};

}  // namespace KyvGame
