// battlerunner: plays a level headless and records its input, or replays a record and checks it.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/battlerunner/BattleRunner.h"

namespace {

using namespace BattleCore::Runner;

// The defaults and limits here are plain text. The ranges in force come from the number table in
// main, kMaxHeroAttribute and kMaxLineUp, and the defaults from RunOptions, so a change to one of
// them needs the same change here.
constexpr const char* kUsage =
    "usage: battlerunner --tables DIR [options] --record FILE [--check FILE]\n"
    "       battlerunner --tables DIR [options] --replay FILE [--check FILE]\n"
    "       battlerunner --help | -h\n"
    "\n"
    "Plays a level headless with scripted input and records that input (--record), or replays a\n"
    "record frame by frame as the server checks a battle (--replay). The options a record was made\n"
    "with are kept in FILE.options; a replay takes them, and an option also named on its command\n"
    "line must agree.\n"
    "\n"
    "  --tables DIR      the binary tables (<name>.bytes), the skill displays in DIR/skilldisp; the\n"
    "                    fixed-point lookup tables are read from DIR/../Config/FixLibData\n"
    "  --level ID        the level (default 10102)\n"
    "  --map ID          the map (default 1)\n"
    "  --logic-type N    1 a level (default), 5 an elite level with star missions; 2, the world\n"
    "                    boss, is refused: the runner cannot set the boss's hit-point ratio\n"
    "  --seed N          the battle's seed, 0 to 4294967295 (default 1)\n"
    "  --heroes ID,...   the line-up, 1 to 10 distinct heroes (default 1011,1012)\n"
    "  --hero-hp N       each hero's hit points, 1 to 1073741824 (default 1000)\n"
    "  --hero-atk N      each hero's attack, 0 to 1073741824 (default 50)\n"
    "  --gongfa ID,...   distinct gameplay skill groups chosen earlier in the chapter (default none)\n"
    "  --frames N        a live run stops after N frames unless the level ends first (default 600);\n"
    "                    not with --replay, which runs to the record's frame count\n"
    "  --record FILE     play live; write the input record to FILE and its options to FILE.options\n"
    "  --replay FILE     replay the record in FILE\n"
    "  --check FILE      with --record, write the check data there; with --replay, compare with them\n"
    "\n"
    "Output:\n"
    "  frames N          frames played\n"
    "  finished 0|1      1 when the level ended\n"
    "  win 0|1           1 when the level ended won (a run stopped before the end is not won)\n"
    "  events N          visual events delivered\n"
    "  draws N           numbers drawn from the battle's generator\n"
    "  check HASH        hash of the packed check data, as the stage end carries them\n"
    "  visual HASH       hash of the visual events' ids in delivery order\n"
    "  match|mismatch    (--replay with --check) whether the check data are the same bytes\n"
    "\n"
    "Exit codes: 0 done, 1 run or file error, 2 usage error or options that disagree, 3 mismatch (the check\n"
    "data, or a record made on tables of another digest).\n";

// Zero stands for a finished run. These values are also listed at the end of kUsage, and the two
// have to stay alike for scripts that read the exit code.
constexpr int kRunError = 1;
constexpr int kUsageError = 2;
constexpr int kMismatch = 3;

// Hands the code back so that main can report and leave in one statement. Messages go to stderr,
// which keeps stdout to the result lines.
int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "battlerunner: %s\n", message.c_str());
    if (code == kUsageError) std::fprintf(stderr, "(battlerunner --help gives the usage)\n");
    return code;
}

// Accepts plain decimal digits only, within lo and hi inclusive. from_chars stops at the first
// character it cannot use, so "12x" reads as 12 but ends before the x and is refused by the end
// test; a sign or a leading space fails at once, and a number too big for 64 bits sets ec. Since
// out may already be written when the result is false, read it only after true.
bool ParseNumber(const std::string& text, uint64_t lo, uint64_t hi, uint64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}

// Distinct ids, comma separated, none empty.
std::string ParseList(const std::string& option, const std::string& text, std::vector<uint32_t>& out) {
    // The list may come in with default ids; the ones named replace them instead of joining them.
    out.clear();
    size_t start = 0;
    while (true) {
        // With no comma left, find gives npos and min turns that into the text's length, so the
        // last id needs no special case. "1011,1012" is cut at 4, start moves to 5, and the second
        // cut falls at 9, the length, which ends the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        uint64_t n = 0;
        // An empty piece is no number, so "1011,", ",1011" and an empty text all end here.
        if (!ParseNumber(text.substr(start, comma - start), 0, UINT32_MAX, n))
            return option + ": \"" + text + "\" is not a list of ids (ID,ID,...)";
        if (std::find(out.begin(), out.end(), n) != out.end())
            return option + ": " + std::to_string(n) + " is named twice";
        out.push_back(static_cast<uint32_t>(n));
        // The cut reaches the text's length only after the last id. The empty string returned
        // means success; any other text is the error to show.
        if (comma == text.size()) return {};
        start = comma + 1;
    }
}

// The check hash comes ready in the result, while the visual hash is worked out here from the
// delivered events. A live run and its replay print through this one function, so their lines can
// be compared directly.
void PrintResult(const RunResult& r) {
    std::printf("frames %u finished %d win %d events %zu draws %llu\ncheck %s\nvisual %s\n", r.frames, r.finished ? 1 : 0,
                r.win ? 1 : 0, r.visualEvents.size(), static_cast<unsigned long long>(r.draws), HexHash(r.checkHash).c_str(),
                HexHash(HashEvents(r.visualEvents)).c_str());
}

}  // namespace

// Reads the options, checks how they go together, then takes one of two paths. A live run plays,
// writes its files and returns inside its branch; everything after that branch is the replay,
// which first takes over the recorded options, then compares table digests, and only then plays.
int main(int argc, char** argv) {
    RunOptions options;
    std::string recordPath, replayPath, checkPath;
    // The options named on the command line, which a replay's recorded ones must agree with.
    std::vector<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // rfind with position 0 can match only at the start, which makes it a prefix test. The
        // length test refuses a bare "--", which would leave an empty name.
        if (arg.rfind("--", 0) != 0 || arg.size() == 2) return Fail(kUsageError, "unexpected argument \"" + arg + "\"");
        const std::string name = arg.substr(2);
        // Names are kept without their dashes, the form in which the --frames test below looks
        // them up.
        if (std::find(given.begin(), given.end(), name) != given.end()) return Fail(kUsageError, arg + " is given twice");
        given.push_back(name);

        // A number option: its member, range and the range's text.
        struct Number {
            // One row for each option that takes a number. The setters capture nothing, so they
            // convert to plain function pointers.
            const char* name;
            uint64_t lo, hi;
            void (*set)(RunOptions&, uint64_t);
        };
        // The range is checked before set is called, and each upper bound fits the member's type,
        // so the casts in the setters cannot cut a value.
        static const Number numbers[] = {
            {"level", 0, UINT32_MAX, [](RunOptions& o, uint64_t n) { o.levelId = static_cast<uint32_t>(n); }},
            {"map", 0, UINT32_MAX, [](RunOptions& o, uint64_t n) { o.mapId = static_cast<uint32_t>(n); }},
            {"logic-type", 0, INT32_MAX, [](RunOptions& o, uint64_t n) { o.levelLogicType = static_cast<int32_t>(n); }},
            {"seed", 0, UINT32_MAX, [](RunOptions& o, uint64_t n) { o.seed = static_cast<uint32_t>(n); }},
            {"frames", 0, UINT32_MAX, [](RunOptions& o, uint64_t n) { o.maxFrames = static_cast<uint32_t>(n); }},
            {"hero-hp", 1, kMaxHeroAttribute, [](RunOptions& o, uint64_t n) { o.heroHp = static_cast<int32_t>(n); }},
            {"hero-atk", 0, kMaxHeroAttribute, [](RunOptions& o, uint64_t n) { o.heroAtk = static_cast<int32_t>(n); }},
        };
        const Number* number = nullptr;
        for (const Number& n : numbers)
            if (name == n.name) number = &n;
        const bool known = number || name == "tables" || name == "heroes" || name == "gongfa" || name == "record" ||
                           name == "replay" || name == "check";
        if (!known) return Fail(kUsageError, "unknown option " + arg);
        if (i + 1 >= argc) return Fail(kUsageError, arg + " needs a value");
        // Steps past the value, so the loop's own increment lands on the next option.
        const std::string value = argv[++i];
        if (number) {
            uint64_t n = 0;
            if (!ParseNumber(value, number->lo, number->hi, n))
                return Fail(kUsageError, arg + ": \"" + value + "\" is not a number from " + std::to_string(number->lo) +
                                             " to " + std::to_string(number->hi));
            number->set(options, n);
        } else if (name == "heroes" || name == "gongfa") {
            std::vector<uint32_t>& list = name == "heroes" ? options.heroes : options.gongFaIds;
            if (std::string error = ParseList(arg, value, list); !error.empty()) return Fail(kUsageError, error);
            // Only the line-up has a maximum length; the skill groups may be as many as the
            // command line holds.
            if (name == "heroes" && list.size() > kMaxLineUp)
                return Fail(kUsageError, arg + ": more than " + std::to_string(kMaxLineUp) + " heroes");
        } else if (value.empty()) {
            // An empty path has to be refused here, because the tests below read an empty string
            // as an option that was not given.
            return Fail(kUsageError, arg + " needs a value");
        } else {
            (name == "tables" ? options.tableDir : name == "record" ? recordPath : name == "replay" ? replayPath : checkPath) = value;
        }
    }
    if (options.tableDir.empty()) return Fail(kUsageError, "--tables is required");
    // The two sides are equal when both paths are missing and also when both are given, so this
    // one comparison catches both cases.
    if (recordPath.empty() == replayPath.empty()) return Fail(kUsageError, "give one of --record and --replay");
    // The list of given names is asked because maxFrames has a default, so its value cannot tell
    // whether the option was named.
    if (!replayPath.empty() && std::find(given.begin(), given.end(), "frames") != given.end())
        return Fail(kUsageError, "--frames does not apply to --replay, which runs to the record's frame count");
    // Taken once for both paths: a live run stores it with its options and a replay compares it
    // with the stored one. It is empty when the tables cannot be read.
    const std::string digest = TablesDigest(options);

    if (!recordPath.empty()) {
        // Every output is checked before the run, so a bad one leaves nothing written.
        for (const std::string& path : {recordPath, recordPath + ".options", checkPath}) {
            if (path.empty()) continue;
            if (std::string error = WritableFileError(path); !error.empty()) return Fail(kRunError, error);
        }
        const RunResult r = PlayLive(options);
        if (!r.error.empty()) return Fail(kRunError, r.error);
        // Must be set before the options text is made, since that text carries the digest to a
        // later replay.
        options.tablesDigest = digest;
        const std::string optionsText = RecordedOptionsText(options);
        // The files are written in this order and the first failure skips the rest. Nothing
        // removes the ones already written, so a failed run can leave a record without its
        // options.
        if (!WriteFile(recordPath, r.record) ||
            !WriteFile(recordPath + ".options", std::vector<uint8_t>(optionsText.begin(), optionsText.end())) ||
            (!checkPath.empty() && !WriteFile(checkPath, r.check))) {
            return Fail(kRunError, "cannot write the output files");
        }
        PrintResult(r);
        return 0;
    }

    const auto record = ReadFile(replayPath);
    if (!record) {
        return Fail(kRunError, "cannot read " + replayPath + " (a plain file of at most " +
                                   std::to_string(kMaxInputFileBytes) + " bytes)");
    }
    // The battle the record was made in, kept beside it: a replay with other options would play another.
    if (const auto recorded = ReadFile(replayPath + ".options")) {
        std::string error;
        // Has to run before the digest comparison, as it brings in the recorded digest, and before
        // Replay, which plays with the options it fills in.
        if (!ApplyRecordedOptions(std::string(recorded->begin(), recorded->end()), given, options, error))
            return Fail(kUsageError, error);
        // On other tables the replay would play another battle: nothing of it would tell.
        if (!options.tablesDigest.empty() && options.tablesDigest != digest) {
            // Tables that cannot be read end up here too, since their empty digest differs from
            // any recorded one. Options without a digest skip the comparison and go on to the
            // replay.
            return Fail(kMismatch, "the record was made on tables of digest " + options.tablesDigest + ", and these tables " +
                                       (digest.empty() ? std::string("do not read") : "are of digest " + digest) +
                                       ": a replay would play another battle");
        }
    } else {
        // A missing options file is no error, but nothing then confirms that the options or the
        // tables are those of the record.
        std::fprintf(stderr, "battlerunner: no %s.options beside the record: replaying with the options given\n",
                     replayPath.c_str());
    }
    const RunResult r = Replay(options, *record);
    if (!r.error.empty()) return Fail(kRunError, r.error);
    // Printed before the comparison, so the figures are there to look at after a mismatch or when
    // the check file cannot be read.
    PrintResult(r);
    if (checkPath.empty()) return 0;
    const auto expected = ReadFile(checkPath);
    if (!expected) return Fail(kRunError, "cannot read " + checkPath);
    // Length and bytes must both agree; no field is compared by itself, so the result tells that
    // the data differ but not where.
    const bool match = *expected == r.check;
    std::printf("%s\n", match ? "match" : "mismatch");
    return match ? 0 : kMismatch;
}
