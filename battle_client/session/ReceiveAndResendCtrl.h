#pragma once

// Between the level's random-skill offers and the player's picks: one choice window at a time, offers
// that arrive meanwhile wait in order, and an offer that comes again after its choice was sent gets
// the same choice again at once instead of a second window. The battle logic system owns the one instance.

#include <cstdint>
#include <deque>
#include <map>

#include "battle/player/RandomSkillCtrl.h"
#include "core/events/EventOwner.h"

namespace KyvGame {

struct SelectLvSkillCMDCache {
    uint32_t Gid = 0;
    uint32_t SkillIdx = 0;
    uint8_t Type = 0;
};

class ReceiveAndResendCtrl : public EventOwner {
public:
    void Init();
    void OnLevelSelectRandomSkill(const BattleCore::RandomSkillData& offer, bool isReRand);
    void OnSendSelectSkillCmd(uint32_t gid, uint32_t skillIdx, uint8_t type);
    void OnRandomSkillUIClose();
    bool IsShowing() const { return m_isShowingLvSkillUI; }
    void OnLeaveBattle();

    size_t WaitingCount() const { return m_waitingParamQueue.size(); }
    size_t SentCount() const { return m_alreadySendCmdCaches.size(); }

private:
    void Show(const BattleCore::RandomSkillData& offer);

    std::deque<BattleCore::RandomSkillData> m_waitingParamQueue;
    std::map<uint32_t, SelectLvSkillCMDCache> m_alreadySendCmdCaches;
    bool m_isShowingLvSkillUI = false;
    bool m_inited = false;
};

}  // namespace KyvGame
