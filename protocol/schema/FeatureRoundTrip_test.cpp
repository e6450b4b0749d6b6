// Every record of the feature and activity schema files is there and round-trips: valid byte streams
// built from the record's layout unpack, pack back to the same bytes, copy to an equal record and unpack
// again into the used object. The names come from the schema files themselves. Edge, truncated and random
// streams over every record are the general record check's (RecordCheck_test.cpp).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/codec/PbPrintBuf.h"
#include "protocol/testing/RecordCheck.h"
#include "protocol/testing/RecordLayout.h"

namespace net {
namespace {

struct SchemaFile {
    const char* file;
    int records;  // how many records the file must declare
};

void PrintTo(const SchemaFile& c, std::ostream* os) { *os << c.file; }

const SchemaFile kFiles[] = {
    {"ActivityConsumeTurntable", 31}, {"ChargeGiftSignExchange", 38}, {"CumuChargeService", 18},
    {"LoginAwardMonthCard", 28},      {"CarnivalGuideTask", 27},      {"DailyChargeGrowFund", 21},
    {"ActResourceStarUpWeek", 22},    {"MakeUpChargeRecruit", 16},    {"VipOnlineMobileBind", 22},
    {"FestivalPassWordBag", 31},      {"FestivalMissionCumu", 37},    {"BattlePassGodGift", 30},
    {"OptionalChapterGift", 37},      {"AchieveAdvert", 22},          {"BuyBox", 18},
    {"ChallengeTower", 28},           {"Chat", 14},                   {"CardDraw", 21},
    {"DailyMissionPillEmoji", 28},
};

std::vector<std::string> RecordsOf(const std::string& file) {
    const char* root = std::getenv("GC_SOURCE_DIR");
    if (root == nullptr) return {};
    std::ifstream in(std::string(root) + "/protocol/schema/" + file + ".schema");
    std::vector<std::string> names;
    const std::string decl = "record ";
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, decl.size(), decl) != 0) continue;
        const size_t end = line.find_first_of(" {[", decl.size());
        names.push_back(line.substr(decl.size(), end - decl.size()));
    }
    return names;
}

std::map<std::string, const layout::RecordLayout*> LayoutsByName() {
    std::map<std::string, const layout::RecordLayout*> byName;
    for (const layout::RecordLayout* r : layout::Layouts_protocol()) byName[r->name] = r;
    return byName;
}

class FeatureRoundTrip : public ::testing::TestWithParam<SchemaFile> {};

TEST_P(FeatureRoundTrip, EveryRecordOfTheFile) {
    ASSERT_NE(std::getenv("GC_SOURCE_DIR"), nullptr) << "the tests read the schema files from GC_SOURCE_DIR";
    const SchemaFile& f = GetParam();
    const std::vector<std::string> names = RecordsOf(f.file);
    EXPECT_EQ(static_cast<int>(names.size()), f.records);
    const auto layouts = LayoutsByName();
    for (const std::string& name : names) {
        auto it = layouts.find("net::" + name);
        ASSERT_NE(it, layouts.end()) << name << " has no layout";
        const layout::RecordLayout& record = *it->second;

        ProtoBase::PbPrintBuf print;
        EXPECT_EQ(record.make()->print(print, 0, 0), 0) << name;

        layout::RecordSynth synth(f.records);
        for (int stream = 0; stream < 4; ++stream) {
            const std::vector<uint8_t> valid = synth.BuildValid(record);
            ASSERT_EQ(layout::ExpectUnpack(record, valid).code, 0) << name;
            EXPECT_EQ(layout::CheckBytes(record, valid), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Schemas, FeatureRoundTrip, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<SchemaFile>& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace net
