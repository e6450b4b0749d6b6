/*
 * Checks writing and strict reading of a battle record file against real files on disk. Records
 * come from a seeded generator, get fixed ids and a fixed version, and are packed in memory, so
 * the expected file bytes do not depend on the writer. The refusal cases start from those good
 * bytes and cut, extend, prefix or alter them before the reader sees them. The fixture gives each
 * file test an empty directory of its own, which the checks on what is left on disk rely on.
 */
#include "protocol/record/BattleRecordFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>
#include <zlib.h>

#include "core/app/DLogger.h"
#include "core/app/LogTestSinks.h"

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "engine/testing/PlantedFiles.h"
#include "protocol/schema/LevelVerify.h"
#include "protocol/testing/RecordCheck.h"
#include "protocol/testing/RecordLayout.h"

namespace {

using net::BattleRecordFile;
using net::BattleRecordStatus;
using net::CSLevelVerifyBattleReq;

// std::tm counts years from 1900 and months from 0, so 2024 and 3 are stored as 124 and 2. The
// weekday, day of the year and daylight flag stay zero, as the value is never normalised.
std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// Searches the table by the full qualified name and hands out the table's own entry. An unknown
// name throws, so a renamed record fails the test at once.
const net::layout::RecordLayout& Layout(std::string_view name) {
    for (const auto* layout : net::layout::Layouts_protocol()) {
        if (std::string_view(layout->name) == name) return *layout;
    }
    throw std::runtime_error("no layout");
}

// A record with every part filled by the layout's valid stream of the given seed.
std::unique_ptr<CSLevelVerifyBattleReq> FilledRecord(uint64_t seed) {
    auto record = std::make_unique<CSLevelVerifyBattleReq>();
    net::layout::RecordSynth synth(seed);
    const std::vector<uint8_t> bytes = synth.BuildValid(Layout("net::CSLevelVerifyBattleReq"));
    ProtoBase::PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    EXPECT_EQ(record->unpack(buf, 0, stack), 0);
    // The generated values give way to the ones the tests count on: 1205 is the version most reads
    // ask for, and level 10203 with role 77 makes the file name start with "10203_77_". This has
    // to follow the unpack, which would overwrite them.
    record->BattleVersion = 1205;
    record->StartParam.LevelInfo.LevelID = 10203;
    record->StartParam.PlayerData[0].RoleID = 77;
    return record;
}

// The buffer is as large as the writer's, so a record the writer can store also fits here. Only
// the used part is returned. The check is an EXPECT because gtest's ASSERT macros cannot be used
// in a function that returns a value.
std::vector<uint8_t> Packed(CSLevelVerifyBattleReq& record) {
    ProtoBase::PbWriteBuf buf(BattleRecordFile::kMaxRecordSize);
    ProtoBase::PbStack stack;
    EXPECT_EQ(record.pack(buf, 0, stack), 0);
    return {buf.getBeginPtr(), buf.getBeginPtr() + buf.getUsedSize()};
}

// The record behind a head of 8 bytes: a mark, then the CRC-32 of the record (big-endian).
std::vector<uint8_t> Headed(const std::vector<uint8_t>& record) {
    std::vector<uint8_t> b = {0x89, 'B', 'R', 'F'};
    // The inner call with Z_NULL yields zlib's starting value; the outer one runs it over the
    // record bytes.
    const auto crc = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), record.data(), static_cast<uInt>(record.size())));
    // The shifts are 24, 16, 8 and 0, so the highest byte comes first: 0x11223344 is stored as 11
    // 22 33 44.
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(crc >> (24 - 8 * k)));
    b.insert(b.end(), record.begin(), record.end());
    return b;
}

// Stream buffer iterators take raw bytes and skip no white space. A file that does not open gives
// an empty vector, which then fails the comparison with the packed record.
std::vector<uint8_t> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncation matters where a test rewrites one path: a shorter file must not keep the tail of the
// longer one before it.
void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Names the directory after the running test and the process id, so that tests run side by side in
// several processes do not share files.
class BattleRecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("battle_record_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, since one test
        // expects the directory to be empty after a refused write.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
};

TEST(BattleRecordFileName, IdsAndLocalTime) {
    struct Case {
        int32_t level;
        uint64_t role;
        std::tm time;
        const char* name;
    };
    // The rows cover padding to two digits, a year cut to its last two digits (2000 gives 00, 1999
    // gives 99), a signed level that keeps its minus, and the largest unsigned 64-bit role, which
    // must not print as -1.
    const Case cases[] = {
        {10203, 77, LocalTime(2024, 3, 5, 7, 8, 9), "10203_77_24-03-05_07_08_09.bin"},
        {0, 0, LocalTime(2000, 1, 1, 0, 0, 0), "0_0_00-01-01_00_00_00.bin"},
        {-1, 18446744073709551615ULL, LocalTime(1999, 12, 31, 23, 59, 59),
         "-1_18446744073709551615_99-12-31_23_59_59.bin"},
    };
    for (const auto& c : cases) EXPECT_EQ(BattleRecordFile::FileName(c.level, c.role, c.time), c.name);
}

TEST(BattleRecordFileName, FolderBelowTheDataPath) {
    // Path comparison goes element by element and neither touches the disk nor resolves "..", so
    // the expected path has to keep the "Game_Data/.." part.
    EXPECT_EQ(BattleRecordFile::Folder("/data/Game_Data"),
              std::filesystem::path("/data/Game_Data/../EditorData/BattleLog"));
}

TEST_F(BattleRecordFileTest, AWrittenFileIsThePackedRecordAloneAndReadsBack) {
    auto record = FilledRecord(11);
    const auto folder = m_dir / "EditorData" / "BattleLog";  // created by the writer
    const auto path = BattleRecordFile::Write(folder, *record, LocalTime(2024, 3, 5, 7, 8, 9));

    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.filename(), "10203_77_24-03-05_07_08_09.bin");
    EXPECT_TRUE(path.is_absolute());
    // Exactly the record as a package body packs it: nothing before, nothing after.
    const std::vector<uint8_t> file = FileBytes(path);
    EXPECT_EQ(file, Packed(*record));

    // Reading into a fresh record makes sure that equality comes from the file and not from values
    // already there.
    auto read = std::make_unique<CSLevelVerifyBattleReq>();
    const auto result = BattleRecordFile::Read(path, 1205, *read);
    EXPECT_TRUE(result.ok()) << result.message;
    EXPECT_TRUE(*read == *record);
    // Packing the unpacked file gives the file's bytes.
    EXPECT_EQ(Packed(*read), file);
}

// A file is the record alone: one with a head before it is refused, whether the head's CRC holds or not.
TEST_F(BattleRecordFileTest, AFileWithAHeadBeforeItsRecordIsRefused) {
    auto record = FilledRecord(14);
    // The first attempt carries a correct CRC, so the refusal cannot be put down to a checksum
    // that does not match.
    const std::vector<uint8_t> good = Headed(Packed(*record));
    const auto file = m_dir / "headed.bin";
    WriteBytes(file, good);
    auto read = std::make_unique<CSLevelVerifyBattleReq>();
    auto result = BattleRecordFile::Read(file, 1205, *read);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.message.empty());

    // Nor does any head whose bits differ make it a record.
    int accepted = 0;
    // The head's 8 bytes make 64 bits: 0 to 31 lie in the mark, 32 to 63 in the CRC. Bit 13, for
    // example, is byte 1 with mask 0x20. Each round starts again from the good bytes, so exactly
    // one bit differs.
    for (size_t bit = 0; bit < 64; ++bit) {
        std::vector<uint8_t> bytes = good;
        bytes[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        WriteBytes(file, bytes);
        // A refused read leaves a record that must not be used, so each attempt gets a new one.
        read = std::make_unique<CSLevelVerifyBattleReq>();
        if (BattleRecordFile::Read(file, 1205, *read).ok()) ++accepted;
    }
    EXPECT_EQ(accepted, 0);
}

// A record is written whatever stands at the temporary name it was once written under, and what
// stands there is left as it was.
TEST_F(BattleRecordFileTest, ARecordIsWrittenWhateverStandsAtItsOldTemporaryName) {
    using Engine::Testing::Planted;
    // This is the final file name for these ids and this time with ".tmp" added, so the planted
    // object stands right beside the file being written.
    const std::filesystem::path temp = m_dir / "10203_77_24-03-05_07_08_09.bin.tmp";
    // Handed to Plant together with the temporary name; its text must still read "victim" after
    // the write, which shows that nothing was written through to it.
    const std::filesystem::path victim = m_dir / "victim.txt";
    for (Planted kind : Engine::Testing::kPlantedKinds) {
        const std::string what = Engine::Testing::PlantedName(kind);
        Engine::Testing::PutText(victim, "victim");
        ASSERT_TRUE(Engine::Testing::Plant(kind, temp, victim)) << what;
        auto record = FilledRecord(15);
        std::filesystem::path path;
        // The write runs inside the check, which must report false. The path is captured by
        // reference so that the result can be examined afterwards.
        EXPECT_FALSE(Engine::Testing::BlocksOn(temp, [&] { path = BattleRecordFile::Write(m_dir, *record, LocalTime(2024, 3, 5, 7, 8, 9)); }))
            << what;
        ASSERT_FALSE(path.empty()) << what;
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << what;
        EXPECT_EQ(FileBytes(path), Packed(*record)) << what;
        EXPECT_EQ(Engine::Testing::FileText(victim), "victim") << what;
        EXPECT_TRUE(Engine::Testing::StillPlanted(kind, temp)) << what;
        // remove_all also takes a directory with content. Clearing both names lets the next kind
        // be planted afresh, while the record file stays, so from the second kind on the writer
        // meets an existing file of the same name.
        std::filesystem::remove_all(temp);
        std::filesystem::remove(victim);
    }
}

TEST_F(BattleRecordFileTest, RecordThatDoesNotPackWritesNothing) {
    KyvGame::testing::RecordingDLogSink* sink = KyvGame::testing::InstallDLogSink();
    KyvGame::DLogger::SetLevel(31);
    // Drops earlier events, so that the count of one below belongs to this write alone.
    sink->events.clear();
    auto record = std::make_unique<CSLevelVerifyBattleReq>();
    // Three players are above the limit, so packing stops with -7 before there is anything to
    // store.
    record->StartParam.PlayerCount = 3;
    EXPECT_TRUE(BattleRecordFile::Write(m_dir, *record, LocalTime(2024, 3, 5, 7, 8, 9)).empty());
    EXPECT_TRUE(std::filesystem::is_empty(m_dir));
    // The codec's code and the record path its stack traced (generated records push nothing on it).
    ASSERT_EQ(sink->events.size(), 1u);
    // The text ends in a comma and a blank because the record path after the code is empty.
    EXPECT_TRUE(sink->events[0].Message.ends_with("|pack record file failed: -7, ")) << sink->events[0].Message;
    // The level is set through a static call and would otherwise carry over into later tests of
    // the same process.
    KyvGame::DLogger::SetLevel(0);
}

TEST_F(BattleRecordFileTest, RefusesAnythingButOneWholeRecordOfThisVersion) {
    auto record = FilledRecord(12);
    const std::vector<uint8_t> good = Packed(*record);
    // Keeps the fixed offsets used below, up to byte 117, inside the record.
    ASSERT_GT(good.size(), 200u);

    // The player count of the start parameters sits after 40 bytes of head and 74 of start data.
    std::vector<uint8_t> badCount = good;
    const uint8_t three[] = {0, 0, 0, 3};
    // 40 + 74 = 114 is where the count starts, and its four bytes are big-endian, so 0, 0, 0, 3
    // reads as three players. The file keeps its length, which leaves the count as the only thing
    // wrong.
    std::memcpy(badCount.data() + 114, three, 4);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool present;
        int32_t version;
        BattleRecordStatus status;
        int32_t code;
    };
    // A present but empty file counts as ReadFailed, not as Truncated. The last row is one byte
    // over the limit, 1048577, and is refused for its size. The version row uses undamaged bytes
    // and differs only in the version asked for.
    const Case cases[] = {
        {"whole", good, true, 1205, BattleRecordStatus::Ok, 0},
        {"missing", {}, false, 1205, BattleRecordStatus::ReadFailed, 0},
        {"empty", {}, true, 1205, BattleRecordStatus::ReadFailed, 0},
        {"one byte short", {good.begin(), good.end() - 1}, true, 1205, BattleRecordStatus::Truncated, 0},
        {"half", {good.begin(), good.begin() + good.size() / 2}, true, 1205, BattleRecordStatus::Truncated, 0},
        {"head only", {good.begin(), good.begin() + 40}, true, 1205, BattleRecordStatus::Truncated, 0},
        {"trailing byte", [&] { auto b = good; b.push_back(0); return b; }(), true, 1205,
         BattleRecordStatus::TrailingData, 0},
        {"bad count", badCount, true, 1205, BattleRecordStatus::UnpackFailed, -7},
        {"other version", good, true, 1206, BattleRecordStatus::WrongVersion,
         static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_BATTLE_VERSION_FAIL)},
        {"larger than any record", std::vector<uint8_t>(BattleRecordFile::kMaxRecordSize + 1), true, 1205,
         BattleRecordStatus::ReadFailed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = m_dir / "record.bin";
        // The "missing" row follows one that left a whole record at this path; without the removal
        // it would read that file and succeed.
        std::filesystem::remove(file);
        if (c.present) WriteBytes(file, c.bytes);
        auto read = std::make_unique<CSLevelVerifyBattleReq>();
        const auto result = BattleRecordFile::Read(file, c.version, *read);
        EXPECT_EQ(result.status, c.status) << result.message;
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.ok(), c.status == BattleRecordStatus::Ok);
        if (!result.ok()) {
            EXPECT_FALSE(result.message.empty());
        }
    }
}

TEST(BattleCheckResult, ValuesAndNames) {
    EXPECT_EQ(static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_OK), 0);
    EXPECT_EQ(static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_INPUT_INVALID), 1);
    EXPECT_EQ(static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_BATTLE_VERSION_FAIL), 32);
    EXPECT_EQ(static_cast<int32_t>(net::CSBattleCheckResult::CS_BATTLE_CHECK_COLLECT_SCROLL_NUM_FAIL), 57);
    EXPECT_STREQ(net::EnumName(net::CSBattleCheckResult::CS_BATTLE_CHECK_BATTLE_VERSION_FAIL),
                 "CS_BATTLE_CHECK_BATTLE_VERSION_FAIL");
    // 58 lies one past the highest value checked above and has no name, so the lookup gives a null
    // pointer that callers must expect.
    EXPECT_EQ(net::EnumName(static_cast<net::CSBattleCheckResult>(58)), nullptr);
}

}  // namespace
