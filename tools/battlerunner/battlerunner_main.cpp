// battlerunner: plays a level headless and records its input, or replays a record and checks it.

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tools/battlerunner/BattleRunner.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: battlerunner --tables DIR [--level ID] [--logic-type N] [--map ID] [--seed N]\n"
                 "                    [--heroes ID,ID,...] [--hero-hp N] [--hero-atk N] [--gongfa ID,ID,...]\n"
                 "                    [--frames N] (--record FILE [--check FILE] | --replay FILE [--check FILE])\n");
    return 2;
}

bool ParseU32(const std::string& text, uint32_t& out) {
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v > 0xffffffffull) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

bool ParseList(const std::string& text, std::vector<uint32_t>& out) {
    out.clear();
    std::stringstream list(text);
    std::string item;
    uint32_t n = 0;
    while (std::getline(list, item, ',')) {
        if (!ParseU32(item, n)) return false;
        out.push_back(n);
    }
    return true;
}

void PrintResult(const BattleCore::Runner::RunResult& r) {
    using namespace BattleCore::Runner;
    std::printf("frames %u finished %d win %d events %zu draws %llu\ncheck %s\nvisual %s\n", r.frames, r.finished ? 1 : 0,
                r.win ? 1 : 0, r.visualEvents.size(), static_cast<unsigned long long>(r.draws), HexHash(r.checkHash).c_str(),
                HexHash(HashEvents(r.visualEvents)).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace BattleCore::Runner;
    RunOptions options;
    std::string recordPath, replayPath, checkPath;
    // The battle's options named on the command line, which a replay's recorded ones must agree with.
    std::vector<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg.rfind("--", 0) == 0) given.push_back(arg.substr(2));
        uint32_t n = 0;
        if (arg == "--tables") {
            options.tableDir = value;
        } else if (arg == "--level" && ParseU32(value, n)) {
            options.levelId = n;
        } else if (arg == "--map" && ParseU32(value, n)) {
            options.mapId = n;
        } else if (arg == "--seed" && ParseU32(value, n)) {
            options.seed = static_cast<int32_t>(n);
        } else if (arg == "--frames" && ParseU32(value, n)) {
            options.maxFrames = n;
        } else if (arg == "--hero-hp" && ParseU32(value, n) && n <= 0x7fffffffu) {
            options.heroHp = static_cast<int32_t>(n);
        } else if (arg == "--hero-atk" && ParseU32(value, n) && n <= 0x7fffffffu) {
            options.heroAtk = static_cast<int32_t>(n);
        } else if (arg == "--logic-type" && ParseU32(value, n)) {
            options.levelLogicType = static_cast<int32_t>(n);
        } else if (arg == "--heroes") {
            if (!ParseList(value, options.heroes)) return Usage();
        } else if (arg == "--gongfa") {
            if (!ParseList(value, options.gongFaIds)) return Usage();
        } else if (arg == "--record") {
            recordPath = value;
        } else if (arg == "--replay") {
            replayPath = value;
        } else if (arg == "--check") {
            checkPath = value;
        } else {
            return Usage();
        }
    }
    if (options.tableDir.empty() || recordPath.empty() == replayPath.empty()) return Usage();

    if (!recordPath.empty()) {
        const RunResult r = PlayLive(options);
        if (!r.error.empty()) {
            std::fprintf(stderr, "battlerunner: %s\n", r.error.c_str());
            return 1;
        }
        const std::string optionsText = RecordedOptionsText(options);
        if (!WriteFile(recordPath, r.record) ||
            !WriteFile(recordPath + ".options", std::vector<uint8_t>(optionsText.begin(), optionsText.end())) ||
            (!checkPath.empty() && !WriteFile(checkPath, r.check))) {
            std::fprintf(stderr, "battlerunner: cannot write the output files\n");
            return 1;
        }
        PrintResult(r);
        return 0;
    }

    const auto record = ReadFile(replayPath);
    if (!record) {
        std::fprintf(stderr, "battlerunner: cannot read %s (a plain file of at most %llu bytes)\n", replayPath.c_str(),
                     static_cast<unsigned long long>(kMaxInputFileBytes));
        return 1;
    }
    // The battle the record was made in, kept beside it: a replay with other options would play another.
    if (const auto recorded = ReadFile(replayPath + ".options")) {
        std::string error;
        if (!ApplyRecordedOptions(std::string(recorded->begin(), recorded->end()), given, options, error)) {
            std::fprintf(stderr, "battlerunner: %s\n", error.c_str());
            return 2;
        }
    } else {
        std::fprintf(stderr, "battlerunner: no %s.options beside the record: replaying with the options given\n",
                     replayPath.c_str());
    }
    const RunResult r = Replay(options, *record);
    if (!r.error.empty()) {
        std::fprintf(stderr, "battlerunner: %s\n", r.error.c_str());
        return 1;
    }
    PrintResult(r);
    if (checkPath.empty()) return 0;
    const auto expected = ReadFile(checkPath);
    if (!expected) {
        std::fprintf(stderr, "battlerunner: cannot read %s\n", checkPath.c_str());
        return 1;
    }
    const bool match = *expected == r.check;
    std::printf("%s\n", match ? "match" : "mismatch");
    return match ? 0 : 3;
}
