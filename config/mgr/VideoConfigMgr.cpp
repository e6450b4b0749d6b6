/*
 * Keys the video table by VideoID and answers look-ups by id through the shared ConfigMgrUtil::Get
 * helper.
 */
#include "config/mgr/VideoConfigMgr.h"

#include "config/mgr/ConfigMgrUtil.h"

namespace KyvGame {

VideoConfigMgr::VideoConfigMgr() {
    m_dictVideoConfig.Init([](const ResDef::VideoConfig& r) { return r.VideoID; });
}

const ResDef::VideoConfig* VideoConfigMgr::GetVideoConfig(int32_t videoId) {
    return ConfigMgrUtil::Get(m_dictVideoConfig, videoId);
}

}  // namespace KyvGame
