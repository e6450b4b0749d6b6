/*
 * Keys three bubble tables by id and answers look-ups straight from them, without joining a
 * trigger to its group or a group to its lines.
 */
#include "config/mgr/BubbleConfigMgr.h"

#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

using namespace ResDef;

BubbleConfigMgr::BubbleConfigMgr() {
    m_triggerList.Init([](const BubbleTriggerConfig& r) { return r.TriggerID; });
    // Rows sharing a TalkGroupID stay together as one list, whereas the other two tables give a
    // single row per id.
    m_weightDic.Init([](const BubbleWeightConfig& r) { return r.TalkGroupID; });
    m_talkList.Init([](const BubbleTalkConfig& r) { return r.TalkID; });
}

const BubbleTriggerConfig* BubbleConfigMgr::GetTriggerCfgById(int32_t id) {
    return ConfigMgrUtil::Get(m_triggerList, id);
}

const BubbleTalkConfig* BubbleConfigMgr::GetTalkCfgById(int32_t id) {
    return ConfigMgrUtil::Get(m_talkList, id);
}

const ResRowList<BubbleWeightConfig>* BubbleConfigMgr::GetBubbleWeightConfigsById(int32_t id) {
    return ConfigMgrUtil::FindList(m_weightDic, id);
}

}  // namespace KyvGame
