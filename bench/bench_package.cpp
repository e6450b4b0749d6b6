// Whole packages packed and unpacked: a small request, a mail list of medium size and the largest
// message of the catalogue filled to its capacity. Items are packages; bytes are package bytes.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"
#include "protocol/package/CSPkg.h"
#include "protocol/package/CSPkgReceiver.h"
#include "protocol/schema/catalogue.h"

namespace {

// 4 << 20 is 4,194,304 bytes, well above the 1.6 MB or so of the largest package built below.
constexpr size_t kRoom = 4 << 20;

// The command number goes to create first, because the request it selects is dereferenced on the
// next line. The other builders follow the same order.
std::unique_ptr<net::CSPkg> SmallPackage() {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(4316);
    pkg->Body->BuyGoldReq()->GoldID = 3;
    return pkg;
}

// Fifty mails, each with a sender, a title and an attachment.
std::unique_ptr<net::CSPkg> MediumPackage() {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(7004);
    net::CSMailQueryListRes& list = *pkg->Body->MailQueryListRes();
    // The count is a field apart from the list, so it is set from the size of the list that the
    // loop fills. If you change one, keep the other in step.
    list.MailCount = static_cast<int32_t>(list.MailListData.size());
    for (size_t i = 0; i < list.MailListData.size(); ++i) {
        net::CSMailListData& mail = list.MailListData[i];
        // IDs, names, titles and times differ from mail to mail: mail 7 has ID 1007, sender
        // "system 7" and a send time 7 above the first.
        mail.MailID = 1000 + i;
        mail.SenderName = "system " + std::to_string(i);
        mail.Title = "weekly reward of the tower, floor " + std::to_string(i);
        mail.SendTime = 1700000000u + static_cast<uint32_t>(i);
        mail.HaveAttach = 1;
        mail.AnnexData.AwardItemID = static_cast<int32_t>(i);
        mail.AnnexData.AwardItemCnt = 5;
    }
    return pkg;
}

// The special-card configuration with every list at its capacity: about 1.6 MB.
std::unique_ptr<net::CSPkg> LargestPackage() {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(18306);
    net::CSNotifySpecCfg& cfg = *pkg->Body->NotifySpecCfg();
    // Each level has its own count beside its list: types, configurations per type, award items
    // per booty list. Each is taken from the size of its list, so the nested loops and the counts
    // cover the same entries.
    cfg.SpecTypeCnt = static_cast<uint32_t>(cfg.SpecTypeList.size());
    for (net::CSSpecTypeConfigEntry& type : cfg.SpecTypeList) {
        type.PrivilegeTitle = std::string(255, 't');
        type.SpecCfgCnt = static_cast<uint32_t>(type.SpecCfgList.size());
        for (net::CSSpecConfigEntry& entry : type.SpecCfgList) {
            // The loop runs over pointers so that the writes land in the entry itself; a braced
            // list of the two structures would hold copies.
            for (net::CSSpecBootyInfoEntry* booty : {&entry.NormalBootyList, &entry.SuperBootyList}) {
                booty->BootyList.AwardItemCnt = static_cast<int32_t>(booty->BootyList.AwardItem.size());
                for (net::CSBootyAwardItem& item : booty->BootyList.AwardItem) item.AwardItemCnt = 7;
            }
        }
    }
    return pkg;
}

// Packs the same package again and again into one buffer made before the loop, so neither building
// the package nor allocating the buffer is timed.
void BenchPack(benchmark::State& state, net::CSPkg& pkg) {
    std::vector<uint8_t> buf(kRoom);
    ProtoBase::PbWriteBuf wb(buf.data(), static_cast<int32_t>(buf.size()));
    ProtoBase::PbStack stack;
    int64_t bytes = 0;
    for (auto _ : state) {
        // Rewinds the writer. Without this the packages would be written one after another until
        // the room ran out, and getUsedSize would give a running total instead of one package.
        wb.clearUsedData();
        if (pkg.pack(wb, 0, stack) != 0) state.SkipWithError("pack failed");
        bytes += wb.getUsedSize();
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(bytes);
    // The size of the last pack, shown as a counter of its own beside the throughput.
    state.counters["package_bytes"] = static_cast<double>(wb.getUsedSize());
}

// Returns an empty vector when packing fails, which the callers test for; otherwise the buffer is
// cut to the bytes used.
std::vector<uint8_t> Packed(net::CSPkg& pkg) {
    std::vector<uint8_t> buf(kRoom);
    ProtoBase::PbWriteBuf wb(buf.data(), static_cast<int32_t>(buf.size()));
    ProtoBase::PbStack stack;
    if (pkg.pack(wb, 0, stack) != 0) return {};
    buf.resize(static_cast<size_t>(wb.getUsedSize()));
    return buf;
}

// Into one kept package object, as the receiver does.
void BenchUnpack(benchmark::State& state, net::CSPkg& source) {
    const std::vector<uint8_t> bytes = Packed(source);
    // SkipWithError does not leave the function, but with the error set before the loop the loop
    // runs no rounds, so the empty data is not read.
    if (bytes.empty()) state.SkipWithError("pack failed");
    // Made once, so the loop measures unpacking into an existing object and not its allocation.
    auto target = std::make_unique<net::CSPkg>();
    ProtoBase::PbStack stack;
    for (auto _ : state) {
        // Reading moves the position of the reader, so each round starts with a new one over the
        // same bytes.
        ProtoBase::PbReadBuf rb(bytes.data(), static_cast<int32_t>(bytes.size()));
        if (target->unpack(rb, 0, stack) != 0) state.SkipWithError("unpack failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// Through the receiver: framing checks, the kept object and the handler call.
void BenchReceive(benchmark::State& state, net::CSPkg& source) {
    const std::vector<uint8_t> bytes = Packed(source);
    if (bytes.empty()) state.SkipWithError("pack failed");
    net::CSPkgReceiver receiver;
    int64_t handled = 0;
    // The handler only counts, which keeps its own cost small and gives the check after the loop
    // something to compare.
    const net::CSPkgReceiver::Handler handler = [&](net::CSPkg&) { ++handled; };
    for (auto _ : state) {
        ProtoBase::PbReadBuf rb(bytes.data(), static_cast<int32_t>(bytes.size()));
        receiver.Receive(rb, handler);
    }
    // The loop ignores what Receive returns; a package that was refused or not passed on is
    // noticed here, as a count below the number of rounds.
    if (handled != static_cast<int64_t>(state.iterations())) state.SkipWithError("not dispatched");
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// This and the wrappers below build their package before the shared loop starts, so filling it is
// not part of the measured time.
void BM_PackSmall(benchmark::State& state) {
    auto pkg = SmallPackage();
    BenchPack(state, *pkg);
}
void BM_UnpackSmall(benchmark::State& state) {
    auto pkg = SmallPackage();
    BenchUnpack(state, *pkg);
}
void BM_ReceiveSmall(benchmark::State& state) {
    auto pkg = SmallPackage();
    BenchReceive(state, *pkg);
}
void BM_PackMedium(benchmark::State& state) {
    auto pkg = MediumPackage();
    BenchPack(state, *pkg);
}
void BM_UnpackMedium(benchmark::State& state) {
    auto pkg = MediumPackage();
    BenchUnpack(state, *pkg);
}
void BM_ReceiveMedium(benchmark::State& state) {
    auto pkg = MediumPackage();
    BenchReceive(state, *pkg);
}
void BM_PackLargest(benchmark::State& state) {
    auto pkg = LargestPackage();
    BenchPack(state, *pkg);
}
void BM_UnpackLargest(benchmark::State& state) {
    auto pkg = LargestPackage();
    BenchUnpack(state, *pkg);
}
BENCHMARK(BM_PackSmall);
BENCHMARK(BM_UnpackSmall);
BENCHMARK(BM_ReceiveSmall);
BENCHMARK(BM_PackMedium);
BENCHMARK(BM_UnpackMedium);
BENCHMARK(BM_ReceiveMedium);
BENCHMARK(BM_PackLargest);
BENCHMARK(BM_UnpackLargest);

}  // namespace
