/*
 * Measures packing and unpacking of single records, a full role and a login request, without a
 * package around them. Two builders fill the records, and two shared loops work through the
 * ProtoBaseStruct base, so they take either one. The packing loop rewinds and refills one buffer;
 * the unpacking loop packs its source once before timing and then reads those bytes into one kept
 * target. Results are reported as bytes, and a nonzero return from pack or unpack marks the run as
 * failed.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "protocol/schema/Login.h"

namespace {

// A role with every part present and every list close to its capacity.
std::unique_ptr<net::CSRoleData> FullRole() {
    auto d = std::make_unique<net::CSRoleData>();
    d->HaveBaseData = d->HaveLevelData = d->HaveBattleRecordData = d->HaveBagData = 1;
    d->HaveAttrData = d->HaveKvAttrData = d->HaveFashionData = 1;
    d->BaseData.RoleName = std::string(60, 'n');
    d->BaseData.Sign = std::string(120, 's');
    d->BaseData.HeadURL = std::string(59, 'u');
    // The count and the loop bound below must stay equal, since the list is larger than the part
    // in use. The same holds for the 590 level records and the 1,000 bag items.
    d->LevelData.UnlockCount = 2990;
    for (int i = 0; i < 2990; ++i) d->LevelData.UnlockList[static_cast<size_t>(i)].LevelID = i;
    d->BattleRecordData.LevelDataCount = 590;
    for (int i = 0; i < 590; ++i) d->BattleRecordData.LevelDataList[static_cast<size_t>(i)].PassCount = i;
    d->BagData.ItemCnt = 1000;
    // Item types alternate: even indexes get type 1, odd indexes type 2.
    for (int i = 0; i < 1000; ++i) d->BagData.ItemData[static_cast<size_t>(i)].ItemType = static_cast<uint8_t>(1 + i % 2);
    // Has to come after the item types are set and before the details are touched: the loop below
    // dereferences the detail of the type 2 items straight away.
    d->create();
    // Starts at 1 and steps by 2 to meet exactly the 500 items given type 2 above.
    for (int i = 1; i < 1000; i += 2) {
        auto& badge = *d->BagData.ItemData[static_cast<size_t>(i)].Detail.HuiZhangDetail;
        // Only the counts are set; the counted entries keep the values they were constructed with.
        // The attribute and fashion counts below work the same way.
        badge.BaseAttrCnt = 3;
        badge.SkillIDCnt = 2;
    }
    d->KvAttrData.AttrItemNum = 60;
    d->KvAttrData.AttrFloatItemNum = 60;
    d->FashionData.FashionCount = 390;
    return d;
}

// The light counterpart to FullRole: one number and a handful of short strings. Fields not named
// here keep their constructed values.
std::unique_ptr<net::CSActLoginReq> LoginRequest() {
    auto m = std::make_unique<net::CSActLoginReq>();
    m->Uin = 123456;
    m->ChannelName = "official";
    m->LoginKey = std::string(32, 'k');
    m->PhoneModel = "Pixel 8 Pro";
    m->PhoneOS = "Android 14";
    m->PkgName = "com.example.game";
    m->LoginExtraParam.ChannelParam = "channel=1&sub=2";
    m->LoginExtraParam.ThirdPartyUID = "third-party-user";
    return m;
}

void BenchPack(benchmark::State& state, ProtoBase::ProtoBaseStruct& record) {
    std::vector<uint8_t> buf(1 << 20);
    ProtoBase::PbWriteBuf wb(buf.data(), static_cast<int32_t>(buf.size()));
    ProtoBase::PbStack stack;
    int64_t bytes = 0;
    for (auto _ : state) {
        // Starts each round at the front of the buffer, so the used size read below is that of one
        // record.
        wb.clearUsedData();
        if (record.pack(wb, 0, stack) != 0) state.SkipWithError("pack failed");
        bytes += wb.getUsedSize();
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetBytesProcessed(bytes);
}

// Source and target must be of the same record type. Both arrive as base references, so the
// compiler does not check this; the callers below pass matching pairs.
void BenchUnpack(benchmark::State& state, ProtoBase::ProtoBaseStruct& source, ProtoBase::ProtoBaseStruct& target) {
    std::vector<uint8_t> buf(1 << 20);
    ProtoBase::PbWriteBuf wb(buf.data(), static_cast<int32_t>(buf.size()));
    ProtoBase::PbStack stack;
    if (source.pack(wb, 0, stack) != 0) state.SkipWithError("pack failed");
    // The buffer stays at its full 1 MiB, so the reader needs this length to know where the record
    // ends.
    const int32_t size = wb.getUsedSize();
    int64_t bytes = 0;
    for (auto _ : state) {
        // The receiver reuses one record per command, as the package layer does.
        ProtoBase::PbReadBuf rb(buf.data(), size);
        if (target.unpack(rb, 0, stack) != 0) state.SkipWithError("unpack failed");
        bytes += size;
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(bytes);
}

void BM_PackRoleData(benchmark::State& state) {
    auto role = FullRole();
    BenchPack(state, *role);
}
BENCHMARK(BM_PackRoleData);

void BM_UnpackRoleData(benchmark::State& state) {
    auto role = FullRole();
    auto target = std::make_unique<net::CSRoleData>();
    BenchUnpack(state, *role, *target);
}
BENCHMARK(BM_UnpackRoleData);

void BM_PackLoginRequest(benchmark::State& state) {
    auto req = LoginRequest();
    BenchPack(state, *req);
}
BENCHMARK(BM_PackLoginRequest);

void BM_UnpackLoginRequest(benchmark::State& state) {
    auto req = LoginRequest();
    auto target = std::make_unique<net::CSActLoginReq>();
    BenchUnpack(state, *req, *target);
}
BENCHMARK(BM_UnpackLoginRequest);

}  // namespace
