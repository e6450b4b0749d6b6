#pragma once

#include <cstdint>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "config/schema/Bubble.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// Boss speech bubbles: triggers, weighted line groups and lines.
class BubbleConfigMgr : public Singleton<BubbleConfigMgr> {
public:
    BubbleConfigMgr();

    // Null after the table's miss line.
    const ResDef::BubbleTriggerConfig* GetTriggerCfgById(int32_t id);
    const ResDef::BubbleTalkConfig* GetTalkCfgById(int32_t id);
    // The group's lines, the table's own list in file order, or null; silent.
    const ResRowList<ResDef::BubbleWeightConfig>* GetBubbleWeightConfigsById(int32_t id);

private:
    ResDictionary<int32_t, ResDef::BubbleTriggerConfig> m_triggerList;
    ResDictionaryList<int32_t, ResDef::BubbleWeightConfig> m_weightDic;
    ResDictionary<int32_t, ResDef::BubbleTalkConfig> m_talkList;
};

}  // namespace KyvGame
