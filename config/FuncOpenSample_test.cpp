// Every function id the client's code gates on has a row in the sample function table, so the stand-in
// can open it and the locked tip has a text. The ids are gathered from the sources: FuncType names,
// function constants (kFunc..., k...Func..., the members of a ...Funcs struct) and numbers passed
// straight to a gate.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "config/ConfigTestUtil.h"
#include "config/ResDictionary.h"
#include "config/schema/Guide.h"

namespace KyvGame {
namespace {

namespace fs = std::filesystem;
using testing::FolderBinAssetLoader;
using testing::ScopedResBinLoader;

const fs::path kSource = GC_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// FUNC_TYPE_* name -> value, from the schema's enum.
std::map<std::string, uint32_t> FuncTypeValues() {
    std::map<std::string, uint32_t> values;
    const std::string schema = ReadFile(kSource / "config/schema/Param.schema");
    static const std::regex entry(R"((FUNC_TYPE_[A-Z0-9_]+)\s*=\s*(\d+))");
    for (auto it = std::sregex_iterator(schema.begin(), schema.end(), entry); it != std::sregex_iterator(); ++it)
        values[(*it)[1]] = static_cast<uint32_t>(std::stoul((*it)[2]));
    return values;
}

// Names matching the constant patterns that hold something else than a function id.
bool NotAFunction(const std::string& name) {
    return name.find("Sound") != std::string::npos || name.rfind("kFuncOpen", 0) == 0;
}

// Function id -> the first source that gates on it.
std::map<uint32_t, std::string> CollectCheckedFunctions(const std::map<std::string, uint32_t>& values) {
    static const std::regex typeName(R"(\bFUNC_TYPE_[A-Z0-9_]+\b)");
    static const std::regex constant(R"(constexpr\s+u?int32_t\s+(k\w*Func\w*)\s*=\s*(\d+))");
    static const std::regex funcsStruct(R"(struct\s+\w+Funcs\s*\{([^}]*)\})");
    static const std::regex member(R"(constexpr\s+u?int32_t\s+\w+\s*=\s*(\d+))");
    static const std::regex literalCall(R"(\b(?:CheckFuncOpen\w*|FuncOpen)\(\s*(\d+))");
    std::map<uint32_t, std::string> found;
    for (const char* dir : {"app", "battle", "battle_client", "config", "core", "engine", "features", "net", "platform",
                            "protocol", "session", "startup", "ui"}) {
        for (const auto& file : fs::recursive_directory_iterator(kSource / dir)) {
            const std::string name = file.path().filename().string();
            const std::string ext = file.path().extension().string();
            if ((ext != ".cpp" && ext != ".h") || name.ends_with("_test.cpp")) continue;
            const std::string text = ReadFile(file.path());
            const std::string where = fs::relative(file.path(), kSource).string();
            auto add = [&](uint32_t id) { found.emplace(id, where); };
            for (auto it = std::sregex_iterator(text.begin(), text.end(), typeName); it != std::sregex_iterator(); ++it) {
                auto v = values.find(it->str());
                if (v != values.end() && v->second != 0) add(v->second);
            }
            for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it)
                if (!NotAFunction((*it)[1])) add(static_cast<uint32_t>(std::stoul((*it)[2])));
            for (auto it = std::sregex_iterator(text.begin(), text.end(), funcsStruct); it != std::sregex_iterator(); ++it) {
                const std::string body = (*it)[1];
                for (auto m = std::sregex_iterator(body.begin(), body.end(), member); m != std::sregex_iterator(); ++m)
                    add(static_cast<uint32_t>(std::stoul((*m)[1])));
            }
            for (auto it = std::sregex_iterator(text.begin(), text.end(), literalCall); it != std::sregex_iterator(); ++it)
                add(static_cast<uint32_t>(std::stoul((*it)[1])));
        }
    }
    return found;
}

TEST(FuncOpenSampleTest, EveryCheckedFunctionHasARow) {
    FolderBinAssetLoader loader{GC_CONFIG_TABLE_DIR};
    ScopedResBinLoader scoped{loader};
    ResDictionary<uint32_t, ResDef::FuncOpenConfig> rows;
    rows.Init([](const ResDef::FuncOpenConfig& r) { return r.FuncID; });

    const std::map<uint32_t, std::string> checked = CollectCheckedFunctions(FuncTypeValues());
    // The collector itself: names, constants, struct members and plain numbers are all seen.
    for (uint32_t id : {201u, 333u, 702u, 707u, 357u}) EXPECT_TRUE(checked.contains(id)) << id;
    for (uint32_t notFunc : {132u, 285u}) EXPECT_FALSE(checked.contains(notFunc)) << notFunc;

    for (const auto& [id, where] : checked) {
        const ResDef::FuncOpenConfig* row = nullptr;
        if (!rows.TryGetValue(id, row)) {
            ADD_FAILURE() << "function " << id << " (checked in " << where << ") has no FuncOpenConfig row";
            continue;
        }
        EXPECT_FALSE(row->FuncName.empty()) << id;
        EXPECT_FALSE(row->NotOpenTipsDesc.empty()) << id;
    }
}

}  // namespace
}  // namespace KyvGame
