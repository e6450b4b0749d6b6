/*
 * Covers mail, reward mission and money tree records. The main concern is which parts travel: a
 * listed mail carries its attachment depending on a flag, counted lists follow their count, and
 * the lists of a mission config entry are always written whole. The tests combine size checks with
 * a look at single bytes and at what the reader leaves in a record.
 */
#include "protocol/schema/MailMission.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

// Comes to 32 bytes; the two 5s are empty texts, and the last two are the attachment flag and
// AttachFetched.
constexpr size_t kListHead = 8 + 5 + 12 + 5 + 1 + 1;  // a listed mail up to AttachFetched, empty texts

TEST(MailMissionRecords, SizesAndCodes) {
    // Only flag value 1 adds the 24 attachment bytes; with the flag at 0 a filled AnnexData is
    // ignored. In a whole mail, 2047 content bytes take 4 + 2048 with length and terminator, while
    // 2048 fail before the length is written, at 30 bytes.
    ExpectPacks({
        {"listed mail, attachment flag 2", Make<CSMailListData>([](auto& r) { r.HaveAttach = 2; }), -7, kListHead},
        {"listed mail without attachment",
         Make<CSMailListData>([](auto& r) { r.AnnexData.AwardItemID = 5; }), 0, kListHead},
        {"listed mail with attachment", Make<CSMailListData>([](auto& r) { r.HaveAttach = 1; }), 0, kListHead + 24},
        {"whole mail", Make<CSMailData>(), 0, 8 + 5 + 12 + 5 + 5 + 1 + 4},
        {"content of 2047 bytes", Make<CSMailData>([](auto& r) { r.Content = Text(2047); }), 0,
         8 + 5 + 12 + 5 + 4 + 2048 + 1 + 4},
        {"content of 2048 bytes", Make<CSMailData>([](auto& r) { r.Content = Text(2048); }), -3, 30},
        {"all attachments of 50", Make<CSMailGetAllAttachReq>([](auto& r) { r.MailCount = 50; }), 0, 4 + 400},
        {"all attachments of 51", Make<CSMailGetAllAttachReq>([](auto& r) { r.MailCount = 51; }), -7, 4},
        {"mission hero ids -1", Make<CSRewardMissionEntry>([](auto& r) { r.HeroIDCount = -1; }), -6, 12},
        {"mission hero numbers 5", Make<CSRewardMissionEntry>([](auto& r) { r.HeroNoCount = 5; }), -7, 16},
        {"mission config entry", Make<CSRewardMissionConfigEntry>(), 0,
         4 + 5 + 5 + 4 + 1 + 4 + 2 + 2 + 2 + 4 * 4 + 5 + 5 * 4 + 4 + 4},
        {"money tree 0 tiers", Make<CSMoneyTreeConfigNotify>(), 0, 4},
        {"money tree 16 tiers", Make<CSMoneyTreeConfigNotify>([](auto& r) { r.CfgCnt = 16; }), 0, 4 + 16 * 46},
        {"money tree 17 tiers", Make<CSMoneyTreeConfigNotify>([](auto& r) { r.CfgCnt = 17; }), -7, 4},
        {"money tree state", Make<CSMoneyTreeDataNotify>(), 0, 18},
    });
}

TEST(MailMissionRecords, AttachmentFlagIsCheckedAfterTheFetchedByte) {
    auto mail = std::make_unique<CSMailListData>();
    // The flag works as a selector with the values 0 and 1, so 2 is out of range.
    mail->HaveAttach = 2;
    mail->AttachFetched = 1;
    // The code is not looked at here: the pack fails, but the bytes written up to that point are
    // kept and serve as input for the reader.
    std::vector<uint8_t> bytes = Pack(*mail).bytes;
    EXPECT_EQ(bytes.back(), 1);  // AttachFetched was written before the flag failed

    auto read = std::make_unique<CSMailListData>();
    EXPECT_EQ(Unpack(*read, bytes).code, -7);
    // A failed unpack does not roll back, so fields read before the failure keep their new values.
    EXPECT_EQ(read->AttachFetched, 1);
}

TEST(MailMissionRecords, AbsentAttachmentIsLeftAlone) {
    auto mail = std::make_unique<CSMailListData>();
    std::vector<uint8_t> bytes = Pack(*mail).bytes;
    auto read = std::make_unique<CSMailListData>();
    // Stands for data left from earlier use. Unpacking a mail without attachment does not clear
    // it, so a caller that reuses a record has to check HaveAttach before using AnnexData.
    read->AnnexData.AwardItemID = 42;
    EXPECT_EQ(Unpack(*read, bytes).code, 0);
    EXPECT_EQ(read->AnnexData.AwardItemID, 42);
}

TEST(MailMissionRecords, FixedListsAlwaysTravelWhole) {
    auto entry = std::make_unique<CSRewardMissionConfigEntry>();
    // The last slot of each list is set and no count is given, so finding the value shows that the
    // whole list was written.
    entry->HeroProfessionIDList[3] = 4;
    entry->BootyIdList[4] = 0x01020304;
    std::vector<uint8_t> bytes = Pack(*entry).bytes;
    // The four profession ids end after 45 bytes, the five booty ids after 50 + 20.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 41, bytes.begin() + 45), Bytes({{4, 4}}));
    // Booty ids begin at byte 50, so the fifth starts at 50 + 4 * 4 = 66. Its four different bytes
    // also reveal a wrong byte order.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 66, bytes.begin() + 70), Bytes({{0x01020304, 4}}));
}

}  // namespace
