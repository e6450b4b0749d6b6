/*
 * Checks echo numbering, decoding into kept objects and copying through ProtoUtil's public calls.
 * The echo counter, the receiver and the copy buffer are static, so state runs on from one step to
 * the next; the echo checks therefore compare with earlier values or set the counter first.
 * Failures show as a null result, and the log lines the fixture collects tell which kind it was.
 */
#include "net/game/ProtoUtil.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "net/NetTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame {
namespace {

using net::netMacros;

class ProtoUtilTest : public NetTest::NetFixture {};

TEST_F(ProtoUtilTest, RequestsCarryTheNextEchoAndAnUnsentOneUsesItsNumberUp) {
    std::unique_ptr<net::CSPkg> first = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    // Built and left unsent: its echo is spent at building, so third is two above first, not one.
    std::unique_ptr<net::CSPkg> unsent = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_HEATBEAT_REQ);
    std::unique_ptr<net::CSPkg> third = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_BUY_GOLD_REQ);
    ASSERT_TRUE(first && unsent && third);
    EXPECT_EQ(unsent->Head.Echo, first->Head.Echo + 1);
    EXPECT_EQ(third->Head.Echo, first->Head.Echo + 2);
    // BuildCSMsg itself assigns neither Magic nor Cmd; both have to be there once create has run.
    EXPECT_EQ(first->Head.Magic, 12867);
    EXPECT_EQ(first->Head.Cmd, netMacros::CS_CMD_BUY_GOLD_REQ);
    EXPECT_EQ(first->Head.Ver, 0);
    EXPECT_EQ(first->Head.PkgLen, 0u);
    EXPECT_NE(first->Body->BuyGoldReq(), nullptr);

    // One below the largest uint32_t, so the second call from here wraps to 0.
    ProtoUtil::SetLastSequeue(4294967294u);
    EXPECT_EQ(ProtoUtil::GetNextSequeue(), 4294967295u);
    EXPECT_EQ(ProtoUtil::GetNextSequeue(), 0u);
    EXPECT_EQ(ProtoUtil::GetNextSequeue(), 1u);

    const uint32_t before = ProtoUtil::LastSequeue();
    // An undefined id returns before the counter is touched.
    EXPECT_EQ(ProtoUtil::BuildCSMsg(59999), nullptr);
    EXPECT_EQ(ProtoUtil::LastSequeue(), before);
    EXPECT_TRUE(LogHas("undefined CmdID[59999]"));

    std::unique_ptr<net::CSMiniPkg> mini = ProtoUtil::BuildMiniMsg(netMacros::CS_CMD_ACT_LOGIN_RES);
    ASSERT_TRUE(mini);
    EXPECT_EQ(mini->Head.Magic, 12868);
    EXPECT_NE(mini->Body->ActLoginRes(), nullptr);
}

TEST_F(ProtoUtilTest, PackagesOfOneCommandDecodeIntoTheSameObject) {
    std::vector<uint8_t> a = NetTest::PackedPkg(netMacros::CS_CMD_HEATBEAT_RES, 1);
    std::vector<uint8_t> b = NetTest::PackedPkg(netMacros::CS_CMD_HEATBEAT_RES, 2);
    std::vector<const net::CSPkg*> seen;
    std::vector<uint32_t> echoes;
    for (auto* bytes : {&a, &b}) {
        ProtoBase::PbReadBuf reader(bytes->data(), static_cast<int32_t>(bytes->size()));
        net::CSPkg* pkg = ProtoUtil::UnpackCSMsg(reader);
        ASSERT_NE(pkg, nullptr);
        EXPECT_EQ(reader.getLeftSize(), 0);
        seen.push_back(pkg);
        // Noted inside the loop, since the second decode overwrites the object: read afterwards,
        // both pointers would show echo 2.
        echoes.push_back(pkg->Head.Echo);
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(echoes, (std::vector<uint32_t>{1, 2}));
}

TEST_F(ProtoUtilTest, APackageThatDoesNotDecodeGivesNoneAndOnlyAFullOneLogsIt) {
    std::vector<uint8_t> full = NetTest::PackedPkg(netMacros::CS_CMD_BUY_GOLD_RES, 0);
    full[9] = 2;  // a version the package layer refuses
    ProtoBase::PbReadBuf fullReader(full.data(), static_cast<int32_t>(full.size()));
    EXPECT_EQ(ProtoUtil::UnpackCSMsg(fullReader), nullptr);
    EXPECT_TRUE(LogHas("unpack msg failed, CmdID[4317]"));

    // A mini package: 12868, the command, a length of 10 (its head alone) and a refused version.
    std::unique_ptr<net::CSMiniPkg> built = ProtoUtil::BuildMiniMsg(netMacros::CS_CMD_ACT_LOGIN_RES);
    ASSERT_TRUE(built);
    std::vector<uint8_t> mini = StandIn::GameServerStandIn::Pack(*built);
    ProtoBase::PbReadBuf miniReader(mini.data(), static_cast<int32_t>(mini.size()));
    net::CSMiniPkg* decoded = ProtoUtil::UnpackCSMiniMsg(miniReader);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Head.Cmd, netMacros::CS_CMD_ACT_LOGIN_RES);
    EXPECT_NE(decoded->Body->ActLoginRes(), nullptr);

    // The bytes that just decoded, with one changed, so the refusal below comes from that byte
    // alone.
    mini[9] = 2;
    // The full package above logged the same words, which would make the last check fail.
    ClearLogs();
    ProtoBase::PbReadBuf badReader(mini.data(), static_cast<int32_t>(mini.size()));
    EXPECT_EQ(ProtoUtil::UnpackCSMiniMsg(badReader), nullptr);
    // A refused package is still consumed, so the reader does not stop at it.
    EXPECT_EQ(badReader.getLeftSize(), 0);
    EXPECT_FALSE(LogHas("unpack msg failed"));
}

TEST_F(ProtoUtilTest, CopiesDecodeOverAnExistingTargetOrMakeOneAndFailCleanly) {
    auto src = std::make_unique<net::CSActLoginRes>();
    src->SimpleEncKey = 77;
    src->Result.Ret = 20010070;
    std::unique_ptr<net::CSActLoginRes> made;
    net::CSActLoginRes* copied = ProtoUtil::Copy(*src, made);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied, made.get());
    EXPECT_EQ(made->SimpleEncKey, 77u);
    EXPECT_TRUE(*made == *src);

    auto existing = std::make_unique<net::CSActLoginRes>();
    net::CSActLoginRes* target = existing.get();
    // A value that src leaves at 0: the copy has to overwrite it, not merge into the target.
    existing->IsHaveRole = 9;
    src->SimpleEncKey = 78;
    EXPECT_EQ(ProtoUtil::Copy(*src, existing), target);
    EXPECT_EQ(existing->SimpleEncKey, 78u);
    EXPECT_EQ(existing->IsHaveRole, 0);

    // A count beyond its bound does not pack: nothing comes back, with the two error lines.
    src->Result.ParamCnt = 200;
    // Packing fails first, so UnpackCopy does not run and existing keeps the values of the copy
    // before.
    EXPECT_EQ(ProtoUtil::Copy(*src, existing), nullptr);
    EXPECT_TRUE(LogHas("PBData Copy Error:PB_ERR_REF_LEN_TOO_BIG"));
    EXPECT_TRUE(LogHas("Stack Track:"));
    EXPECT_FALSE(ProtoUtil::Check(0));
}

TEST_F(ProtoUtilTest, ARecordOfMoreThanOneMegabyteCannotBeCopied) {
    // The special-card configuration with every list at its capacity packs to about 1.6 MB.
    auto cfg = std::make_unique<net::CSNotifySpecCfg>();
    // Counts equal to the capacity are the highest within bounds, so the copy fails for lack of
    // space and not for a bad count as in the test above.
    cfg->SpecTypeCnt = static_cast<uint32_t>(cfg->SpecTypeList.size());
    for (net::CSSpecTypeConfigEntry& type : cfg->SpecTypeList) {
        type.PrivilegeTitle = std::string(255, 't');
        type.SpecCfgCnt = static_cast<uint32_t>(type.SpecCfgList.size());
        for (net::CSSpecConfigEntry& entry : type.SpecCfgList) {
            for (net::CSSpecBootyInfoEntry* booty : {&entry.NormalBootyList, &entry.SuperBootyList}) {
                booty->BootyList.AwardItemCnt = static_cast<int32_t>(booty->BootyList.AwardItem.size());
            }
        }
    }
    std::unique_ptr<net::CSNotifySpecCfg> dest;
    // Copy makes dest before it packs, so dest is set after this failure; only the returned null
    // tells that the copy did not work.
    EXPECT_EQ(ProtoUtil::Copy(*cfg, dest), nullptr);
    EXPECT_TRUE(LogHas("PBData Copy Error:PB_ERR_WRITE_BUFF_INSUFFIX"));
}

}  // namespace
}  // namespace KyvGame
