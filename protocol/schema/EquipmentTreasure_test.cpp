/*
 * Pins the wire form of the equipment and treasure records by packing and unpacking default or
 * slightly changed instances. The tables name a record, the expected code and the byte position
 * reached, while the field-order test compares whole byte strings. Here -7 answers a count above
 * its maximum, -6 a negative count and -3 a text that is too long. The tests share no state.
 */
#include "protocol/schema/EquipmentTreasure.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

// A refused count is already in the output, so 21 positions end at the same 13 bytes as the empty
// notification. A refused name leaves nothing behind, not even its length.
TEST(EquipmentTreasureRecords, SizesAndCodes) {
    ExpectPacks({
        {"piece", Make<CSEquipEntry>(), 0, 44},
        {"position", Make<CSEquipPosEntry>(), 0, 58},
        {"equipment notification empty", Make<CSEquipDataNotify>(), 0, 13},
        {"21 positions", Make<CSEquipDataNotify>([](auto& r) { r.PosCnt = 21; }), -7, 13},
        {"decompose 512", Make<CSEquipDecomposeReq>([](auto& r) { r.EquipCnt = 512; }), 0, 4 + 512 * 4},
        {"decompose 513", Make<CSEquipDecomposeReq>([](auto& r) { r.EquipCnt = 513; }), -7, 4},
        {"one-key level-up, 5 positions", Make<CSEquipOneKeyUpPosLevelRes>([](auto& r) { r.UpPosCnt = 5; }), -7, 9},
        {"one-key level-up, none", Make<CSEquipOneKeyUpPosLevelRes>(), 0, 13},
        {"treasure notification empty", Make<CSNotifyFaBaoNewData>(), 0, 21},
        {"21 suits", Make<CSNotifyFaBaoNewData>([](auto& r) { r.SuitCount = 21; }), -7, 17},
        {"public battle treasures 25", Make<CSPublicFabaoNewData>([](auto& r) { r.BattleCnt = 25; }), 0,
         4 + 25 * (25 + 6)},
        {"public battle treasures 26", Make<CSPublicFabaoNewData>([](auto& r) { r.BattleCnt = 26; }), -7, 4},
        {"records 31", Make<CSNotifyFaBaoNewRecord>([](auto& r) { r.RecordCnt = 31; }), -7, 5},
        {"record name of 63 bytes", Make<CSFaBaoNewRecordEntry>([](auto& r) { r.RoleName = Text(63); }), 0, 80},
        {"record name of 64 bytes", Make<CSFaBaoNewRecordEntry>([](auto& r) { r.RoleName = Text(64); }), -3, 0},
        // Star is u16 in a treasure and u8 in a suit.
        {"treasure", Make<CSFaBaoNewEntry>(), 0, 4 + 2 + 2 + 4 + 1 + 4 + 4 + 4},
        {"suit", Make<CSFaBaoNewSuitEntry>(), 0, 4 + 1 + 4},
        {"guarantee counter", Make<CSNotifyFaBaoNewEnsureCnt>(), 0, 2},
        {"chip decompose", Make<CSFaBaoChipDescomposeReq>(), 0, 1},
    });
}

TEST(EquipmentTreasureRecords, CountsAreCheckedWhereTheyStand) {
    // One leading byte, a count of 1 and a zeroed 44-byte piece make 49 bytes; the count of -1
    // brings them to 53. Stopping at 53 shows that the piece is consumed before the second count
    // is judged.
    std::vector<uint8_t> onePiece = Bytes({{0, 1}, {1, 4}});
    onePiece.resize(onePiece.size() + 44);
    Put(onePiece, 0xFFFFFFFF, 4);
    ExpectUnpacks({
        {"513 pieces", Make<CSEquipDataNotify>(), Bytes({{1, 1}, {513, 4}}), -7, 5},
        {"-1 deleted ids after a piece", Make<CSEquipDataNotify>(), onePiece, -6, 53},
    });
}

TEST(EquipmentTreasureRecords, FieldOrders) {
    auto temper = std::make_unique<CSEquipPosUpCuiLianLevelRes>();
    temper->EquipID = 1;
    temper->OldPosCuiLianLevel = 2;
    temper->NewPosCuiLianLevel = 3;
    temper->Result.Ret = 4;
    // The result comes last in this record, its code followed by one more byte. Distinct values
    // make any swap of two fields visible.
    EXPECT_EQ(Pack(*temper).bytes, Bytes({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {0, 1}}));

    auto battle = std::make_unique<CSFaBaoNewBattleReq>();
    battle->ProfessionID = 1;
    battle->FaBaoID = 2;
    battle->Slot = 3;
    EXPECT_EQ(Pack(*battle).bytes, Bytes({{1, 1}, {2, 4}, {3, 1}}));
    auto entry = std::make_unique<CSFaBaoNewBattleEntry>();
    entry->FaBaoID = 2;
    entry->ProfessionID = 1;
    entry->SlotID = 3;
    // The entry puts the treasure id before the profession, the reverse of the request above, so
    // the two layouts are not interchangeable.
    EXPECT_EQ(Pack(*entry).bytes, Bytes({{2, 4}, {1, 1}, {3, 1}}));
}

TEST(EquipmentTreasureRecords, ExtraAttributesCopyWhole) {
    auto piece = std::make_unique<CSEquipEntry>();
    // The values run from -1 to 6, so a negative number and a zero have to survive the copy too.
    for (int i = 0; i < 8; ++i) piece->ExtraAttrIDList[i] = i - 1;
    auto copy = std::make_unique<CSEquipEntry>();
    piece->CopyTo(*copy);
    EXPECT_EQ(copy->ExtraAttrIDList, piece->ExtraAttrIDList);
}

}  // namespace
