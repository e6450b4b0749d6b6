// Seeded hostile input through the readers of outside input, under the sanitizers: the checks of the
// libFuzzer entries (ReaderFuzzCheck.h), so a broken rule aborts the test program.

#include "tools/fuzz/ReaderFuzzCheck.h"

#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/BLogger.h"
#include "core/app/DLogger.h"
#include "engine/testing/EngineFixture.h"

namespace Tools::Fuzz {
namespace {

// Edits a seed a few times: pieces put in, bytes cut, changed or the end cut off.
template <class Text>
Text Mutate(Text text, std::mt19937& rng, const std::vector<std::string>& pieces) {
    const int edits = 1 + static_cast<int>(rng() % 4);
    // An edit can leave the text empty, and the modulo below needs a size above zero.
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const size_t at = rng() % text.size();
        switch (rng() % 4) {
            case 0: {
                const std::string& piece = pieces[rng() % pieces.size()];
                text.insert(text.begin() + static_cast<long>(at), piece.begin(), piece.end());
                break;
            }
            // Removes 1 to 8 elements, clipped at the end: with size 10, at 7 and a draw of 5, the
            // end would be 13 and becomes 10, so 3 go.
            case 1: text.erase(text.begin() + static_cast<long>(at), text.begin() + static_cast<long>(std::min(text.size(), at + 1 + rng() % 8))); break;
            case 2: text[at] = static_cast<typename Text::value_type>(rng()); break;
            default: text.resize(at); break;
        }
    }
    return text;
}

class ReaderFuzzTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The readers log what they refuse, the whole text at times: not wanted a thousand times over.
        // Fatal lines stay on: one would raise, which the checks refuse.
        KyvGame::DLogger::SetLevel(16);
        WukGame::BLogger::SetLevel(16);
    }
    // The levels are set through static calls and so outlast the fixture; they are raised again
    // before the base is torn down.
    void TearDown() override {
        KyvGame::DLogger::SetLevel(20);
        WukGame::BLogger::SetLevel(20);
        EngineFixture::TearDown();
    }
};

TEST_F(ReaderFuzzTest, MutatedJsonKeepsTheRulesOfEveryReader) {
    std::string skillDisp;
    {
        std::ifstream in(std::string(GC_BATTLE_TABLE_DIR) + "/skilldisp/11001.asset.json", std::ios::binary);
        skillDisp.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // An empty seed would pass through Mutate unchanged, and the display reader would never see a
    // document of its own.
    ASSERT_FALSE(skillDisp.empty());
    // RunJsonReaders gives each text to all the readers, so each one also meets the documents of
    // the others. Some numbers are too wide on purpose: 4294967299 is 2^32 + 3 and would become 3
    // if cut to 32 bits.
    const std::vector<std::string> seeds = {
        R"({"list":[{"path":"ui/a.ab","md5":"x","size":120,"crc":7},{"path":"b.ab","size":4294967299,"down":1}]})",
        R"({"world_list":[{"world_id":3,"world_name":"a","state":"open|run","conn_port":1,"group_id":1}],)"
        R"("last_vist_worlds":["3",3,1e300],"role_world_ids":[{"world_id":"3","level":2}],"test_flag":1e300})",
        R"({"ret":0,"info":"","uin":4294967297,"authtime":1e300,"loginkey":"k","channelname":"c","channeltype":1,"accountname":"1"})",
        R"({"uin":10000000000,"last_login_svr":7,"5":2,"7":[1,{"a":null}]})",
        skillDisp,
    };
    // Numbers just past a limit, such as 2^64 and one below the smallest int64, a double that
    // overflows, and 200 brackets for deep nesting.
    const std::vector<std::string> pieces = {"[", "]", "{", "}", "\"", ",", ":", "1e400", "-9223372036854775809",
                                             "18446744073709551616", "4294967296", "\"0\"", "null", "0.5",
                                             std::string(200, '[')};
    // The fixed seed gives the same texts on each run, so a failing round can be repeated.
    std::mt19937 rng(4606);
    for (int round = 0; round < 400; ++round) RunJsonReaders(Mutate(seeds[rng() % seeds.size()], rng, pieces));
    for (const std::string& seed : seeds) RunJsonReaders(seed);
    // A reader that called itself once for each brace without a bound would run out of stack here.
    RunJsonReaders(std::string(300000, '{'));
}

TEST_F(ReaderFuzzTest, MutatedBattleRecordsAreRefusedOrReplayedWithinTheirBound) {
    BattleCore::Runner::RunOptions options;
    options.tableDir = GC_BATTLE_TABLE_DIR;
    options.maxFrames = 120;
    const BattleCore::Runner::RunResult live = BattleCore::Runner::PlayLive(options);
    ASSERT_TRUE(live.error.empty()) << live.error;
    // Set once the live battle is recorded. RunBattleRecord requires every replay to end within
    // these 300 frames, whatever a mutated record asks for.
    options.maxReplayFrames = 300;
    // The zero bytes are given by count, since a literal would end at the first of them and leave
    // an empty piece.
    const std::vector<std::string> pieces = {std::string(4, '\xff'), std::string(4, '\0'), "\x7f\xff\xff\xff",
                                             std::string(8, '\x80')};
    std::mt19937 rng(1993);
    for (int round = 0; round < 120; ++round) RunBattleRecord(Mutate(live.record, rng, pieces), &options);
    RunBattleRecord(live.record, &options);
    RunBattleRecord({}, &options);
    // Without options only the reader runs, here on 65536 bytes; the empty record above goes
    // through the replay as well.
    RunBattleRecord(std::vector<uint8_t>(1 << 16, 0xff), nullptr);
}

}  // namespace
}  // namespace Tools::Fuzz
