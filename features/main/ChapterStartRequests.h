#pragma once

#include <cstdint>

namespace KyvGame {

// The party's chapter choice the chapter select sends with the chapter start (4112, answer 4113): the
// level and its difficulty, with the waiting overlay; a refusal shows its result as a tip. The party's
// request module sends it (TeamNetMsgMgr::TeamChangeSelectChapterReq).
namespace MainChapterRequests {
void TeamChangeSelectChapterReq(int32_t levelId, int32_t difficult);
}

}  // namespace KyvGame
