#pragma once

#include <cstdint>

#include "config/ResDictionary.h"
#include "config/schema/SoundText.h"
#include "core/app/Singleton.h"

namespace KyvGame {

// The skill preview videos by id; the table is read on first use.
class VideoConfigMgr : public Singleton<VideoConfigMgr> {
public:
    VideoConfigMgr();

    // Null after the table's miss line.
    const ResDef::VideoConfig* GetVideoConfig(int32_t videoId);

private:
    ResDictionary<int32_t, ResDef::VideoConfig> m_dictVideoConfig;
};

}  // namespace KyvGame
