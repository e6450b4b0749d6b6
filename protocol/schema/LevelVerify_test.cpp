/*
 * Checks packed sizes of the battle verification request and answer, and the limits of the log
 * file text and the event skill list.
 */
#include "protocol/schema/LevelVerify.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(LevelVerifyRecords, SizesAndCodes) {
    // A fresh answer is 78 bytes, including 5 for the empty log file text: length and terminator.
    // 255 characters therefore add just 255. With 256 the text is refused before its length is
    // written, leaving the 65 bytes in front of it.
    ExpectPacks({
        {"fresh request", Make<CSLevelVerifyBattleReq>(), 0, 4 + 8 + 8 + 16 + 4 + 86 + 4 + 20 + 4 + 1 + 4 + 1},
        {"fresh answer", Make<CSLevelVerifyBattleRes>(), 0, 4 + 8 + 8 + 16 + 4 + 4 + 20 + 1 + 5 + 4 + 4},
        {"log file of 255 bytes", Make<CSLevelVerifyBattleRes>([](auto& r) { r.VerifyLogFile = Text(255); }), 0,
         78 + 255},
        {"log file of 256 bytes", Make<CSLevelVerifyBattleRes>([](auto& r) { r.VerifyLogFile = Text(256); }), -3,
         65},
        {"event with 50 skills", Make<CSLevelEventData>([](auto& r) { r.SkillCount = 50; }), 0, 12 + 200},
        {"event with 51 skills", Make<CSLevelEventData>([](auto& r) { r.SkillCount = 51; }), -7, 12},
        {"event with -1 skills", Make<CSLevelEventData>([](auto& r) { r.SkillCount = -1; }), -6, 12},
    });
}

}  // namespace
