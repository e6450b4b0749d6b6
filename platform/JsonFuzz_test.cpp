// Seeded hostile JSON through the readers of outside JSON, under the sanitizers: the checks of the
// libFuzzer entry (JsonFuzzCheck.h), so a broken rule aborts the test program.

#include "platform/JsonFuzzTestUtil.h"

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace WukGame {
namespace {

class JsonFuzzTest : public Engine::Testing::EngineFixture {};

TEST_F(JsonFuzzTest, MutatedDocumentsKeepTheRules) {
    const std::vector<std::string> seeds = {
        R"({"list":[{"path":"ui/a.ab","hash":7,"size":120},{"path":"b.ab","hash128":"000102030405060708090a0b0c0d0e0f"}]})",
        R"({"list":[{"asset":"UI/Login","use_count":-1,"from":0}]})",
        R"({"code":0,"msg":"ok","data":{"loginkey":"x","uin":123456789012}})",
        R"([1,-2.5e300,"\ud800",true,null,{"a":[[[]]]}])",
    };
    // Besides structure characters, these hold numbers just past what fits: -9223372036854775809
    // is one below INT64_MIN, 18446744073709551616 is 2^64, and 1e999 exceeds a double.
    const std::string pieces[] = {"[", "]", "{", "}", "\"", ",", ":", "1e999", "-9223372036854775809",
                                  "18446744073709551616", "\\u0000", "\\ud83d", "null", std::string(300, '[')};
    // The fixed seed yields the same 600 texts on each run, so a failure can be repeated.
    std::mt19937 rng(1227);
    for (int round = 0; round < 600; ++round) {
        std::string text = seeds[rng() % seeds.size()];
        const int edits = 1 + static_cast<int>(rng() % 4);
        // An erase or a resize to 0 can empty the text; the loop then stops, since rng() %
        // text.size() would divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = rng() % text.size();
            switch (rng() % 4) {
                case 0: text.insert(at, pieces[rng() % std::size(pieces)]); break;
                // A count that runs past the end is cut there, so erasing 8 at the last character
                // removes one.
                case 1: text.erase(at, 1 + rng() % 8); break;
                case 2: text[at] = static_cast<char>(rng()); break;
                default: text.resize(at); break;
            }
        }
        JsonFuzz::RunText(text);
    }
    // 200000 levels would exhaust the stack of a reader that recursed without a bound.
    JsonFuzz::RunText(std::string(200000, '[') + std::string(200000, ']'));
    JsonFuzz::RunText(R"({"list":)" + std::string(200000, '{') );
}

}  // namespace
}  // namespace WukGame
