// Every id the client's code names for an effect, a sound, a model, a sprite, a tuning parameter or a text
// has its row in the sample data, and so has every id one sample table names in another: without its row
// an effect or a sound does not play, a figure or a picture stays empty, a parameter reads 0 and a text
// shows its number.
//
// The code's ids are gathered from the sources, by kind: constants whose names say what they hold
// (kEffect..., k...Sound..., k...Sprite...), numbers and names passed straight to the players and
// setters, members of the kinds' enumerations, every number of a text id's form, and the few ranges
// the code computes from a first id.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

namespace KyvGame {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The source tree's root, set by the build. Paths written in this test, for data and for sources
// alike, are relative to it.
const fs::path kSource = GC_SOURCE_DIR;

// Reads bytes unchanged, without newline translation, so offsets match the file. A file that
// cannot be opened gives an empty string, which ReadJson then reports as not being JSON.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Parses with exceptions off: broken text gives a discarded value and a test failure, and the test
// goes on. RowsOf turns such a value into an empty list.
json ReadJson(const std::string& relative) {
    json doc = json::parse(ReadText(kSource / relative), nullptr, false);
    if (doc.is_discarded()) ADD_FAILURE() << relative << " is not JSON";
    return doc;
}

// ---- the sample data

// Where the rows of a kind of id are: a table's file and its key column. Without a key column the
// keys are the names of the document's members (the sprite table maps each name to its collection).
struct RowSource {
    std::string file;
    std::string key;
};

// These sources stand above kKinds and the reference targets, which copy them. Objects at
// namespace scope in one file are initialised in the order of their definitions, so moving them
// below would copy strings that are not yet built.
const RowSource kEffects{"data/config/CommonEffectConfig.json", "ID"};
const RowSource kSounds{"data/config/SoundBaseConfig.json", "SoundID"};
const RowSource kModels{"data/config/ModelConfig.json", "ModelID"};
const RowSource kTexts{"data/config/TextConfig.json", "ID"};
const RowSource kSprites{"data/ui/Config/SpriteConfig/SpriteCfg.json", ""};
const RowSource kParams{"data/config/FuncParamConfig.json", "FuncID"};

// The rows of a table: its array, or the "rows" of a table written with a head of its own.
const json& RowsOf(const json& doc) {
    // The function returns a reference, so the empty result has to be an object that outlives the
    // call. In the other cases the reference points into doc, which the caller must keep alive;
    // SampleData's cache does that.
    static const json none = json::array();
    if (doc.is_array()) return doc;
    if (doc.is_object() && doc.contains("rows") && doc["rows"].is_array()) return doc["rows"];
    return none;
}

// The values at a column of a row: "Icon", "Effect[].Effect", "CostHero[].ReplaceItemIDList[]".
void ValuesAt(const json& node, std::string_view path, std::vector<json>& out) {
    // The path is used up, so this node is the value, whatever its type.
    if (path.empty()) {
        out.push_back(node);
        return;
    }
    // Takes one step off the path and recurses with the rest. For "CostHero[].ReplaceItemIDList[]"
    // the step is CostHero, marked as a list. Each of its items is then searched for
    // "ReplaceItemIDList[]", and each item of that list meets an empty path and is added to out.
    const size_t dot = path.find('.');
    std::string_view step = path.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    const bool list = step.ends_with("[]");
    if (list) step.remove_suffix(2);
    // A node that is no object, or that lacks the member, adds nothing and is no failure, since
    // rows may leave columns out.
    if (!node.is_object()) return;
    auto it = node.find(std::string(step));
    if (it == node.end()) return;
    if (!list) return ValuesAt(*it, rest, out);
    if (it->is_array())
        for (const json& item : *it) ValuesAt(item, rest, out);
}

// A value as a key: a number in decimal, a string as it is; empty for no value (0, below 0, "").
std::string KeyOf(const json& value) {
    // True for signed and unsigned numbers alike. 304 becomes "304", while 0 and -1 become the
    // empty key that callers skip.
    if (value.is_number_integer()) {
        const int64_t n = value.get<int64_t>();
        return n > 0 ? std::to_string(n) : std::string();
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The fraction is cut off, so 304.0 gives the same key as the integer 304.
        return d > 0 ? std::to_string(static_cast<int64_t>(d)) : std::string();
    }
    if (value.is_string()) return value.get<std::string>();
    // Null, booleans, arrays and objects are no keys either.
    return {};
}

// Reads each sample file once and works out each key set once, on first request. The returned
// references stay valid as more is loaded, because a std::map does not move its elements; the
// tests hold such references while they ask for further files.
class SampleData {
public:
    const json& Doc(const std::string& file) {
        auto it = m_docs.find(file);
        // A file that failed to parse is cached too, so its failure is reported once and not at
        // each use.
        if (it == m_docs.end()) it = m_docs.emplace(file, ReadJson(file)).first;
        return it->second;
    }

    const std::set<std::string>& Keys(const RowSource& source) {
        // The column is part of the cache key, so one file read by two different columns keeps two
        // separate sets.
        const std::string id = source.file + "#" + source.key;
        auto it = m_keys.find(id);
        if (it != m_keys.end()) return it->second;
        std::set<std::string>& keys = m_keys[id];
        // Loading the document changes only m_docs, so the reference into m_keys taken above stays
        // good.
        const json& doc = Doc(source.file);
        if (source.key.empty()) {
            if (doc.is_object())
                for (auto member = doc.begin(); member != doc.end(); ++member) keys.insert(member.key());
        } else {
            for (const json& row : RowsOf(doc))
                if (row.is_object() && row.contains(source.key)) keys.insert(KeyOf(row[source.key]));
        }
        // A set without keys points to a renamed file or column. It is reported once, at the first
        // request, and again by each id that then finds no row.
        EXPECT_FALSE(keys.empty()) << source.file << " has no rows";
        return keys;
    }

private:
    // File path relative to the source root, to its parsed document.
    std::map<std::string, json> m_docs;
    // "file#column" to the keys found there, written as KeyOf writes them.
    std::map<std::string, std::set<std::string>> m_keys;
};

// ---- the sources

// A source file twice over, with the same offsets: without comments, and also without the text of its
// string and character literals (their quotes stay), so numbers and names inside texts are not code.
struct SourceFile {
    // The path relative to the source root. It opens the places named in failures and is what
    // CodeKind::otherTableDir is compared with.
    std::string where;
    std::string text;
    std::string code;

    int LineOf(size_t offset) const { return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n')); }
    std::string At(size_t offset) const { return where + ":" + std::to_string(LineOf(offset)); }
};

// Walks the file once as a small state machine and overwrites with spaces instead of deleting. An
// offset found in code therefore names the same character in text and in the file on disk, which
// LiteralsOf, Constant and At rely on.
SourceFile ReadSource(const fs::path& path) {
    SourceFile file{fs::relative(path, kSource).string(), ReadText(path), {}};
    // A reference into the result: blanking a comment changes file.text itself, while the contents
    // of literals are blanked only in the copy below.
    std::string& text = file.text;
    std::string code = text;
    enum class State { Code, Line, Block, String, Char, Raw } state = State::Code;
    std::string rawEnd;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
        case State::Code:
            if (c == '/' && next == '/') state = State::Line;
            else if (c == '/' && next == '*') state = State::Block;
            else if (c == 'R' && next == '"' && (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
                // In R"x(abc)x" the delimiter is x, so the literal ends at )x" and not at the
                // first quote. The scan jumps to the opening parenthesis, and the loop's increment
                // then moves it to the first character of the contents.
                const size_t open = text.find('(', i + 2);
                rawEnd = ")" + text.substr(i + 2, open - i - 2) + "\"";
                state = State::Raw;
                i = open;
                continue;
            } else if (c == '"') state = State::String;
            else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])))) state = State::Char;
            // Only the start of a comment is blanked here. The opening quote of a literal stays in
            // both copies.
            if (state == State::Line || state == State::Block) text[i] = code[i] = ' ';
            continue;
        case State::Line:
            // The newline ends the comment and is itself kept, so line numbers do not shift.
            if (c == '\n') state = State::Code;
            else text[i] = code[i] = ' ';
            continue;
        case State::Block:
            if (c == '*' && next == '/') {
                // Both closing characters are blanked in one go, and the extra increment keeps the
                // slash from being read as code.
                text[i] = text[i + 1] = code[i] = code[i + 1] = ' ';
                ++i;
                state = State::Code;
            } else if (c != '\n') {
                text[i] = code[i] = ' ';
            }
            continue;
        case State::String:
        case State::Char:
            // A backslash and the character after it are taken as a pair, so an escaped quote does
            // not end the literal. If that character is a newline, it is kept for the line count.
            if (c == '\\') {
                code[i] = ' ';
                if (next != '\n') code[i + 1] = ' ';
                ++i;
            } else if ((state == State::String && c == '"') || (state == State::Char && c == '\'')) {
                // The closing quote is not blanked, so a literal is still visible in code as two
                // quotes with spaces between them.
                state = State::Code;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            continue;
        case State::Raw:
            // The whole end mark is compared, so a lone quote or parenthesis inside a raw string
            // does not close it. The index is left on the closing quote, and the loop steps past
            // that.
            if (text.compare(i, rawEnd.size(), rawEnd) == 0) {
                i += rawEnd.size() - 1;
                state = State::Code;
            } else if (c != '\n') {
                code[i] = ' ';
            }
            continue;
        }
    }
    file.code = std::move(code);
    return file;
}

// The client's sources and the stand-in game server's (whose answers the client shows as texts),
// without tests and test helpers.
std::vector<SourceFile> ReadSources() {
    std::vector<SourceFile> files;
    // Each folder has to exist: the directory iterator throws when its start folder is missing, so
    // a renamed folder stops the test instead of quietly narrowing the search.
    for (const char* dir : {"app", "battle", "battle_client", "config", "core", "engine", "features", "net", "platform",
                            "protocol", "session", "startup", "ui", "testing/gameserver"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSource / dir)) {
            const std::string name = entry.path().filename().string();
            const std::string ext = entry.path().extension().string();
            // The generic form has forward slashes on each platform, which the "/testdata/" check
            // needs.
            const std::string path = entry.path().generic_string();
            // Besides the _test.cpp files, any file with "Test" in its name is left out, such as
            // ConfigTestUtil.h. The ids in tests are examples and need no rows.
            if ((ext != ".cpp" && ext != ".h") || name.ends_with("_test.cpp") || name.find("Test") != std::string::npos ||
                path.find("/testdata/") != std::string::npos)
                continue;
            files.push_back(ReadSource(entry.path()));
        }
    }
    return files;
}

// The cast matters: isalnum is undefined for negative values, and the bytes of Chinese text in a
// source can be negative as plain char.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // The result is a view into the caller's characters, not a copy. LiteralsOf depends on this
    // when it turns the trimmed view back into an offset.
    return s;
}

// The offsets of the top-level commas of code[begin, end) that split it into items; literals are already
// blanked, so only brackets count.
std::vector<std::pair<size_t, size_t>> SplitTopLevel(const std::string& code, size_t begin, size_t end) {
    // Returns half-open ranges. "1, f(2, 3), 4" gives three items, because the comma inside the
    // parentheses is at depth 1. Angle brackets are not counted, so callers start after a template
    // type. An empty range still gives one empty item, so the result is never empty.
    std::vector<std::pair<size_t, size_t>> items;
    int depth = 0;
    size_t start = begin;
    for (size_t i = begin; i < end; ++i) {
        const char c = code[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        else if (c == ')' || c == ']' || c == '}') --depth;
        else if (c == ',' && depth == 0) {
            items.emplace_back(start, i);
            start = i + 1;
        }
    }
    items.emplace_back(start, end);
    return items;
}

// The offset of the bracket closing the one at open, or npos.
size_t Closing(const std::string& code, size_t open) {
    // All three bracket kinds share one depth, which is enough for balanced code. In "(a[1])" the
    // bracket at offset 0 closes at offset 5. The offset passed in has to be that of an opening
    // bracket.
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        if (code[i] == '(' || code[i] == '[' || code[i] == '{') ++depth;
        else if ((code[i] == ')' || code[i] == ']' || code[i] == '}') && --depth == 0) return i;
    }
    return std::string::npos;
}

// An integer literal ("304", "323u"), or nothing.
std::optional<int64_t> IntegerLiteral(std::string_view s) {
    s = Trim(s);
    while (!s.empty() && (s.back() == 'u' || s.back() == 'U' || s.back() == 'l' || s.back() == 'L')) s.remove_suffix(1);
    // After the suffix is removed only digits may be left, so signs, hexadecimal, floats, names
    // and digit separators are refused. Twelve digits fit easily in 64 bits, so stoll cannot
    // overflow.
    if (s.empty() || s.size() > 12 || !std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return std::stoll(std::string(s));
}

// A string literal's text ("com_tips_tianfukuang5"), or nothing.
std::optional<std::string> StringLiteral(std::string_view s) {
    s = Trim(s);
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
    s = s.substr(1, s.size() - 2);
    // A quote inside means either two adjacent literals, as in "a" "b", or an escaped quote.
    // Neither is one plain name, so nothing is returned.
    if (s.find('"') != std::string_view::npos) return std::nullopt;
    return std::string(s);
}

// The literals an expression comes to: itself, or the branches of a choice ("gold ? 313u : 314u").
void LiteralsOf(const std::string& text, const std::string& code, size_t begin, size_t end, bool strings,
                std::vector<std::string>& out) {
    // Finds the structure in code, where literals are blank, and reads the values from text at the
    // same offsets. A question mark or colon inside a string is therefore not taken for a choice.
    // For "gold ? 313u : 314u" the output is 313 and 314; the condition is never read.
    int depth = 0;
    // The first question mark outside brackets, and the first colon after it that is not half of a
    // "::".
    size_t question = std::string::npos, colon = std::string::npos;
    for (size_t i = begin; i < end; ++i) {
        const char c = code[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        else if (c == ')' || c == ']' || c == '}') --depth;
        else if (depth == 0 && c == '?' && question == std::string::npos) question = i;
        else if (depth == 0 && c == ':' && question != std::string::npos && colon == std::string::npos &&
                 code[i + 1] != ':' && code[i - 1] != ':')
            colon = i;
    }
    // Each branch may be a choice again: "a ? 1 : b ? 2 : 3" gives 1 from the left and then 2 and
    // 3 from the right.
    if (question != std::string::npos && colon != std::string::npos) {
        LiteralsOf(text, code, question + 1, colon, strings, out);
        LiteralsOf(text, code, colon + 1, end, strings, out);
        return;
    }
    std::string_view item(text.data() + begin, end - begin);
    item = Trim(item);
    // A parenthesised branch.
    const size_t at = static_cast<size_t>(item.data() - text.data());
    // The opening parenthesis has to close at the very end. In "(a) + (b)" it closes earlier, so
    // the text is not unwrapped and, being no literal, gives nothing.
    if (item.size() > 2 && item.front() == '(' && Closing(code, at) == at + item.size() - 1)
        return LiteralsOf(text, code, at + 1, at + item.size() - 1, strings, out);
    if (strings) {
        if (auto s = StringLiteral(item)) out.push_back(*s);
    } else if (auto n = IntegerLiteral(item)) {
        // Printing the number again drops suffixes and blanks, so "323u" becomes "323", the form
        // KeyOf gives the rows.
        out.push_back(std::to_string(*n));
    }
}

// One kind of id and how the code names it.
struct CodeKind {
    // Also the key under which CodeIds stores the ids of this kind, so ComputedIds::kind and the
    // names passed to Of have to be spelled the same.
    const char* name;
    RowSource rows;
    // Constants holding ids of this kind: a word of their names.
    const char* constantWords;
    // Functions that take ids of this kind: every literal argument (the first only, for numbers) is one.
    const char* players;
    // The kind's enumeration, whose members the code names as Enum::Member, and the file declaring it.
    const char* enumName;
    // Relative to the source root; it may be a schema or a C++ header, as EnumValues reads both.
    const char* enumFile;
    // Ids are names, not numbers.
    bool names;
    // Every number of this range in the code is an id of the kind.
    int64_t first, last;
    // Sources below this folder name ids of another table of the kind (the battle's own parameters).
    const char* otherTableDir = nullptr;
};

// The order counts: a constant goes to the first kind whose word is in its name. An integer whose
// name has both "Effect" and "Sound" is taken as an effect. The words may stand anywhere in a
// constant's name, while a function's whole name has to match its pattern. A range of 0, 0 means
// that plain numbers are not read as ids of the kind.
const CodeKind kKinds[] = {
    {"effect", kEffects, "Eff", R"(CreateUIEffect|CreateUIEffectGoById|GetCommonEffectConfig)", "CommonEffectID",
     "config/schema/EffectFont.schema", false, 0, 0},
    {"sound", kSounds, "Sound|Bgm|Music|Audio", R"(Play\w*(?:Sound|Audio|Bgm)\w*)", "SysEffectSoundID",
     "battle_client/audio/AudioTypes.h", false, 0, 0},
    {"model", kModels, "Model", R"(GetModelCfg|GetModelConfig)", nullptr, nullptr, false, 0, 0},
    {"sprite", kSprites, "Sprite|Img|Image|Icon|Bg|BG|Pic|Frame", R"(\w*Set\w*Sprite\w*|SetTabIcon|InitIcon|SetIcon)",
     nullptr, nullptr, true, 0, 0},
    {"text", kTexts, nullptr, nullptr, "TextDefine", "core/text/schema/TextDefine.schema", false, 20000000, 21999999},
    {"parameter", kParams, "Param", R"(GetFloatParam|GetIntParam)", "FuncIdDef", "config/schema/Param.schema", false, 0, 0,
     "battle/"},
};

// Words of constant names that say the constant is not an id of its kind, though another word says it
// is: a count, a time, a layer or a path (kBronEffectLimit, kModelSortingOrder). Words that also begin or
// join the names of ids (kBaseFrame, kEffectFadeAnim1) are not among them.
const std::regex kNotAnIdWord(R"(Limit|Time|Delay|Spacing|Cd|Order|Layer|Count|Num|Max|Min|Scale|Size|Sec|Offset|Path|Root|Prefix|Name)");

// Constants named like ids of a kind that hold something else.
struct NotAnId {
    const char* name;
    const char* holds;
};
// Names are compared whole, so the entry for kTabSound does not cover kRaceTabSound; a new
// constant of this sort needs a line of its own. A listed constant is left out for all kinds.
const NotAnId kNotIds[] = {
    {"kClickSound", "a button's click sound type (1 to 5), which the audio system turns into its sound"},
    {"kTabClickSound", "a tab's click sound type"},
    {"kTabSound", "a tab's click sound type"},
    {"kRaceTabSound", "a tab's click sound type"},
    {"kRaceTabClickSound", "a tab's click sound type"},
    {"kBookTabSound", "a tab's click sound type"},
    {"kHeroPageClickSound", "the model sound event a tap on a drawn hero plays"},
    {"kHeroLobbyShowRandomSound", "the model sound event of a figure shown in the lobby"},
    {"kSoundTarget", "where a skill's sound plays: at its target"},
    {"kSoundHitPos", "where a skill's sound plays: where it hits"},
    {"kSoundTypeLogin", "a special background music type, which the audio system plays as it chooses"},
    {"kParamMakeUpDay", "a parameter of the make-up charge activity's own table, not a tuning parameter"},
};

bool IsNotAnId(const std::string& name) {
    return std::any_of(std::begin(kNotIds), std::end(kNotIds), [&](const NotAnId& n) { return name == n.name; });
}

// Ids the code computes from a first id; each range is the one the computing function allows.
struct ComputedIds {
    const char* kind;
    // Both ends are included: 119 to 126 are eight ids.
    int64_t first, last;
    // Shown in a failure where a scanned id would have its file and line.
    const char* where;
};
// The scans see only literals, and Numbers passes over a number that something is added to, so ids
// made by arithmetic have to be listed here. When a computing function allows a wider range, its
// entry has to grow with it.
const ComputedIds kComputed[] = {
    {"effect", 119, 126, "a draw's main effect, by the drawn hero's quality (DrawCardDisplayUI::MainEffectOf)"},
    {"effect", 292, 301, "a special hero's stage effects, back and front (HeroSpSkillIconItem)"},
    {"text", 20010030, 20010039, "the digits of Chinese numerals (TextConfigMgr::NumberToChinese)"},
    {"text", 20010123, 20010126, "quality titles 3 to 6 (UICommonCfg::GetHeroQualityTitle)"},
    {"text", 20940001, 20940008, "the hero atlas's quality title colours (HeroPictureBookQualityGroup)"},
    {"text", 21042759, 21042762, "equipment position names (UICommonCfg)"},
    {"text", 21042821, 21042823, "special hero stage titles 2 to 4 (UICommonCfg)"},
    {"text", 21042895, 21042899, "special hero stage names 1 to 5 (UICommonCfg)"},
};

// member name -> value, from the block of "enum <name>" in a schema or a header.
std::map<std::string, int64_t> EnumValues(const char* enumName, const char* file) {
    std::map<std::string, int64_t> values;
    const std::string text = ReadText(kSource / file);
    // Matches "enum Name {" as well as "enum class Name : uint32_t {". The word boundary keeps a
    // longer name that begins the same from matching, and the last part runs over an underlying
    // type up to the brace.
    const std::regex head("enum\\s+(?:class\\s+)?" + std::string(enumName) + "\\b[^{]*\\{");
    std::smatch m;
    if (!std::regex_search(text, m, head)) {
        ADD_FAILURE() << "no enumeration " << enumName << " in " << file;
        return values;
    }
    // The match ends with the opening brace, so its last character is where Closing starts.
    const size_t open = static_cast<size_t>(m.position(0) + m.length(0)) - 1;
    const std::string body = text.substr(open, Closing(text, open) - open);
    // Only members with a written decimal value are read. One that takes its value from the member
    // before it is not seen, and uses of it are then passed over by Members.
    static const std::regex entry(R"((\w+)\s*=\s*(\d+))");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), entry); it != std::sregex_iterator(); ++it)
        values.emplace((*it)[1], std::stoll((*it)[2]));
    // An enumeration that is found but gives no values would switch the Members scan off without a
    // sign, so it counts as a failure.
    EXPECT_FALSE(values.empty()) << enumName;
    return values;
}

// An id the code names and the first place naming it.
using Found = std::map<std::string, std::string>;

// Collects, per kind, the ids the code names, each with the first place that names it. The
// constructor does all the work: it reads the enumerations, runs four scans over each source and
// adds the computed ranges. After that the object is only read.
class CodeIds {
public:
    explicit CodeIds(const std::vector<SourceFile>& files) {
        // Makes an entry for each kind first, so Of can use at() even for a kind of which no id
        // was found.
        for (const CodeKind& kind : kKinds) m_found[kind.name];
        for (const CodeKind& kind : kKinds)
            if (kind.enumName) m_enums[kind.name] = EnumValues(kind.enumName, kind.enumFile);
        for (const SourceFile& file : files) {
            // Add looks at this to leave out sources that belong to another table of the kind, so
            // it is set before the scans run.
            m_file = &file;
            Constants(file);
            Calls(file);
            Members(file);
            Numbers(file);
        }
        // The computed ranges belong to no source, so the folder rule must not apply to them. The
        // files may also be a temporary of the caller, and no pointer to one may outlast the
        // constructor.
        m_file = nullptr;
        for (const ComputedIds& range : kComputed)
            for (int64_t id = range.first; id <= range.last; ++id) Add(range.kind, std::to_string(id), range.where);
    }

    // Throws std::out_of_range for a name that is no kind, so a misspelled kind in a test does not
    // pass as an empty set.
    const Found& Of(const char* kind) const { return m_found.at(kind); }

private:
    // The single way into m_found for the scans and the computed ranges, so the rules below hold
    // for each id.
    void Add(const std::string& kind, const std::string& id, const std::string& where) {
        // 0 and the empty string mean "no id", as KeyOf has it for the sample data.
        if (id.empty() || id == "0") return;
        for (const CodeKind& k : kKinds)
            if (kind == k.name && k.otherTableDir && m_file && m_file->where.starts_with(k.otherTableDir)) return;
        // emplace leaves an existing entry alone, so the place kept is the first one found, in the
        // order of files and scans.
        m_found[kind].emplace(id, where);
    }

    // The kind whose ids a constant of this name and type holds, or none.
    static const CodeKind* KindOfConstant(const std::string& name, bool isString) {
        // The exceptions are checked before any kind, so a name such as kBronEffectLimit is
        // dropped although it contains "Eff".
        if (IsNotAnId(name) || std::regex_search(name, kNotAnIdWord)) return nullptr;
        // Compiled once and held in the order of kKinds, so one index serves both. Kinds without
        // words get a pattern only to keep the positions equal; the loop below skips them.
        static const std::vector<std::regex> words = [] {
            std::vector<std::regex> out;
            for (const CodeKind& kind : kKinds) out.emplace_back(kind.constantWords ? kind.constantWords : "$^");
            return out;
        }();
        for (size_t i = 0; i < std::size(kKinds); ++i) {
            const CodeKind& kind = kKinds[i];
            // String constants can only be sprites and integers only the other kinds. A string
            // named with both "Effect" and "Icon" therefore passes over effects and is taken as a
            // sprite.
            if (kind.constantWords != nullptr && kind.names == isString && std::regex_search(name, words[i])) return &kind;
        }
        return nullptr;
    }

    // constexpr declarations: "constexpr uint32_t kEffect1 = 323, kEffect2 = 324;",
    // "constexpr std::array<const char*, 3> kBGImgs = {"a", "b", "c"};".
    void Constants(const SourceFile& file) {
        const std::string& code = file.code;
        // The 9 here and below is the length of "constexpr".
        for (size_t at = code.find("constexpr"); at != std::string::npos; at = code.find("constexpr", at + 9)) {
            // Takes the keyword only as a whole word, not as part of a longer name.
            if ((at > 0 && IsWordChar(code[at - 1])) || IsWordChar(code[at + 9])) continue;
            // The first value starts at the first "=" or "{"; a parenthesis before it is a function or a
            // condition, not a constant. The declaration ends at its semicolon.
            size_t value = std::string::npos, end = std::string::npos;
            bool function = false;
            for (size_t i = at + 9, depth = 0; i < code.size(); ++i) {
                const char c = code[i];
                // Looked at only until the value starts. In "constexpr int kA = F(3);" the
                // parenthesis comes after the equals sign and does not make the constant a
                // function.
                if (value == std::string::npos && depth == 0) {
                    if (c == '(') function = true;
                    if (c == '=' || c == '{') value = i;
                }
                // Counted after the check above, so a brace that opens the value is itself seen at
                // depth 0. depth is unsigned, and the guard on closing brackets keeps it from
                // wrapping below zero.
                if (c == '(' || c == '[' || c == '{') ++depth;
                else if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
                else if (c == ';' && depth == 0) {
                    // Semicolons inside braces, as in the body of a lambda, are at a greater depth
                    // and do not end the declaration.
                    end = i;
                    break;
                }
            }
            if (function || value == std::string::npos || end == std::string::npos || value > end) continue;
            // The type is the head before the first name; each further declarator is "name = value".
            auto [type, name, nameAt] = Declarator(code, at + 9, value);
            bool first = true;
            // For "uint32_t kEffect1 = 323, kEffect2 = 324" the items are "= 323" and " kEffect2 =
            // 324". The first takes the name read from the head; the second brings its own, which
            // is read just below.
            for (auto [begin, stop] : SplitTopLevel(code, value, end)) {
                if (!first) {
                    size_t v = begin;
                    while (v < stop && code[v] != '=' && code[v] != '{') ++v;
                    // An item without a value is no declarator that can be read, so the rest of
                    // the declaration is left.
                    if (v == stop) break;
                    // The type is ignored because further declarators share the one in front of
                    // the first name.
                    std::tie(std::ignore, name, nameAt) = Declarator(code, begin, v);
                    begin = v;
                }
                first = false;
                // An equals sign is stepped over, but an opening brace stays, since Constant
                // strips braces itself.
                Constant(file, type, name, begin + (code[begin] == '=' ? 1 : 0), stop, nameAt);
            }
        }
    }

    // The type before a declared name, the name and its offset: "std::array<const char*, 3> kBGImgs".
    static std::tuple<std::string, std::string, size_t> Declarator(const std::string& code, size_t begin, size_t end) {
        while (end > begin && std::isspace(static_cast<unsigned char>(code[end - 1]))) --end;
        // A C array, as in "const char* kNames[3]", has its bounds after the name, so they are cut
        // off before the name is searched from the end.
        if (end > begin && code[end - 1] == ']') {
            while (end > begin && code[end - 1] != '[') --end;
            if (end > begin) --end;
            while (end > begin && std::isspace(static_cast<unsigned char>(code[end - 1]))) --end;
        }
        // Walks back over word characters, so the name is the last word and all before it is the
        // type, including template arguments with commas of their own.
        size_t nameBegin = end;
        while (nameBegin > begin && IsWordChar(code[nameBegin - 1])) --nameBegin;
        // The type is returned untrimmed, as Constant only searches it for words.
        return {code.substr(begin, nameBegin - begin), code.substr(nameBegin, end - nameBegin), nameBegin};
    }

    // Sorts a constant by its type and name and adds its values when they are plain literals. Here
    // begin and end bound the value, while at is the name's offset, which gives the line in the
    // report.
    void Constant(const SourceFile& file, const std::string& type, const std::string& name, size_t begin, size_t end, size_t at) {
        // Looks for words inside the type, so const char*, std::string_view and arrays of either
        // count as strings.
        const bool isString = type.find("char") != std::string::npos || type.find("string_view") != std::string::npos;
        // Any other type but float, double and bool counts as an integer, enumerations and auto
        // included. That is wide on purpose of the check below: a value that is no integer literal
        // is refused there.
        const bool isInteger = !isString && type.find("float") == std::string::npos && type.find("double") == std::string::npos &&
                               type.find("bool") == std::string::npos;
        if (!isString && !isInteger) return;
        const CodeKind* kind = KindOfConstant(name, isString);
        if (kind == nullptr) return;
        // The value: one literal or a braced list of them; anything else is an expression and not read.
        size_t b = begin, e = end;
        while (b < e && (std::isspace(static_cast<unsigned char>(file.code[b])) || file.code[b] == '{')) ++b;
        while (e > b && (std::isspace(static_cast<unsigned char>(file.code[e - 1])) || file.code[e - 1] == '}')) --e;
        // Values are gathered first and added only once all have been read. One item that is an
        // expression ends the method, so a list is taken whole or not at all.
        std::vector<std::string> values;
        for (auto [ib, ie] : SplitTopLevel(file.code, b, e)) {
            std::string_view item = Trim(std::string_view(file.text).substr(ib, ie - ib));
            // A trailing comma in a braced list leaves an empty last item.
            if (item.empty()) continue;
            if (isString) {
                auto s = StringLiteral(item);
                if (!s) return;
                values.push_back(*s);
            } else {
                auto n = IntegerLiteral(item);
                if (!n) return;
                values.push_back(std::to_string(*n));
            }
        }
        for (const std::string& v : values) {
            // A constant string that is no plain name (a path, a format) is not a sprite's name.
            if (isString && (v.empty() || !std::all_of(v.begin(), v.end(), IsWordChar))) continue;
            // The place reads as path, line and constant name, so a failure leads to the
            // declaration.
            Add(kind->name, v, file.At(at) + " " + name);
        }
    }

    // Literals passed straight to the players and setters.
    void Calls(const SourceFile& file) {
        // Parallel to kKinds, like the words in KindOfConstant, and compiled once for all files.
        static const std::vector<std::regex> players = [] {
            std::vector<std::regex> out;
            for (const CodeKind& kind : kKinds) out.emplace_back(kind.players ? kind.players : "$^");
            return out;
        }();
        const std::string& code = file.code;
        // Treats each opening parenthesis as a possible call and takes the word to its left as the
        // function. Calls nested in the arguments of another are found too, when the search
        // reaches their own parenthesis.
        for (size_t open = code.find('('); open != std::string::npos; open = code.find('(', open + 1)) {
            size_t e = open;
            while (e > 0 && std::isspace(static_cast<unsigned char>(code[e - 1]))) --e;
            size_t b = e;
            while (b > 0 && IsWordChar(code[b - 1])) --b;
            // The shortest names the patterns can match, such as SetIcon and PlayBgm, have seven
            // characters, so words like if and for are dropped before any regular expression runs.
            if (e - b < 6) continue;
            const std::string function = code.substr(b, e - b);
            // No break after a match: a function fitting the patterns of two kinds has its
            // literals taken for both.
            for (size_t k = 0; k < std::size(kKinds); ++k) {
                const CodeKind& kind = kKinds[k];
                if (kind.players == nullptr || !std::regex_match(function, players[k])) continue;
                const size_t close = Closing(code, open);
                if (close == std::string::npos) continue;
                auto args = SplitTopLevel(code, open + 1, close);
                // A sprite name may be any argument, but of numbers only the first is an id; later
                // ones can be other quantities. SplitTopLevel returns at least one item, so this
                // only ever shortens the list.
                if (!kind.names) args.resize(1);
                for (auto [ab, ae] : args) {
                    std::vector<std::string> literals;
                    // Reads both branches of a choice, so a setter called with on ? "a" : "b"
                    // names two sprites. Arguments that are variables or expressions give nothing.
                    LiteralsOf(file.text, code, ab, ae, kind.names, literals);
                    for (const std::string& id : literals) Add(kind.name, id, file.At(open) + " " + function);
                }
            }
        }
    }

    // Enum::Member.
    void Members(const SourceFile& file) {
        // m_enums holds only kinds that have an enumeration, so the search below ends with a name
        // that is not null.
        for (const auto& [kind, values] : m_enums) {
            const char* enumName = nullptr;
            for (const CodeKind& k : kKinds)
                if (kind == k.name) enumName = k.enumName;
            const std::string prefix = std::string(enumName) + "::";
            for (size_t at = file.code.find(prefix); at != std::string::npos; at = file.code.find(prefix, at + 1)) {
                // Refuses a longer type name that merely ends the same. A namespace in front is
                // fine, since a colon is no word character.
                if (at > 0 && IsWordChar(file.code[at - 1])) continue;
                size_t e = at + prefix.size();
                while (e < file.code.size() && IsWordChar(file.code[e])) ++e;
                auto v = values.find(file.code.substr(at + prefix.size(), e - at - prefix.size()));
                // FuncIdDef::StartBattleShowsTime, for example, is looked up in the schema's
                // values and stored under its number, 126. A name without a value there is passed
                // over.
                if (v != values.end()) Add(kind, std::to_string(v->second), file.At(at) + " " + file.code.substr(at, e - at));
            }
        }
    }

    // Numbers of a kind's range, but for the first of a range added to ("20010030 + d").
    void Numbers(const SourceFile& file) {
        const std::string& code = file.code;
        for (const CodeKind& kind : kKinds) {
            // Only kinds with a number range are scanned; at present that is text, whose ids are
            // recognisable by their size alone.
            if (kind.last == 0) continue;
            for (size_t i = 0; i < code.size(); ++i) {
                // A number starts at a digit that does not continue a name or a fraction, so the 2
                // of kEffect2 and the 5 of 1.5 do not count.
                if (!std::isdigit(static_cast<unsigned char>(code[i])) || (i > 0 && (IsWordChar(code[i - 1]) || code[i - 1] == '.'))) continue;
                size_t e = i;
                while (e < code.size() && std::isdigit(static_cast<unsigned char>(code[e]))) ++e;
                size_t after = e;
                while (after < code.size() && (code[after] == 'u' || code[after] == 'U' || code[after] == 'l' || code[after] == 'L')) ++after;
                // A letter or point right after the digits means a hexadecimal or floating number.
                // Of "0x1F" the 0 is passed over here, and the 1 is refused next because a letter
                // stands before it.
                if (after < code.size() && (IsWordChar(code[after]) || code[after] == '.')) {
                    i = after;
                    continue;
                }
                // More than twelve digits are taken as 0, which is outside the range, so stoll is
                // not asked to convert a number too large for it.
                const int64_t n = e - i <= 12 ? std::stoll(code.substr(i, e - i)) : 0;
                size_t before = i;
                while (before > 0 && std::isspace(static_cast<unsigned char>(code[before - 1]))) --before;
                while (after < code.size() && std::isspace(static_cast<unsigned char>(code[after]))) ++after;
                // A plus or minus on either side makes the number a starting point and not an id:
                // in "20010030 + d" it is skipped, and kComputed lists the ids that really come
                // out.
                const bool added = (before > 0 && (code[before - 1] == '+' || code[before - 1] == '-')) ||
                                   (after < code.size() && (code[after] == '+' || code[after] == '-'));
                if (n >= kind.first && n <= kind.last && !added && !InBase(code, before)) Add(kind.name, std::to_string(n), file.At(i));
                i = e;
            }
        }
    }

    // Whether the value before this offset is assigned to a constant named as the first of a range.
    static bool InBase(const std::string& code, size_t before) {
        // Looks left from the number: an equals sign, then the word before it. In "kTitleBase =
        // 20940001" that word contains "Base", so the number is not added. For a comparison with
        // "==" the word is empty and the number counts.
        if (before == 0 || code[before - 1] != '=') return false;
        size_t e = before - 1;
        while (e > 0 && std::isspace(static_cast<unsigned char>(code[e - 1]))) --e;
        size_t b = e;
        while (b > 0 && IsWordChar(code[b - 1])) --b;
        return code.substr(b, e - b).find("Base") != std::string::npos;
    }

    // Kind name, to id, to the first place naming it.
    std::map<std::string, Found> m_found;
    // Kind name, to the members of its enumeration and their values; filled before the first
    // source is scanned.
    std::map<std::string, std::map<std::string, int64_t>> m_enums;
    // The source being read; none for the computed ranges.
    const SourceFile* m_file = nullptr;
};

// Built at the first call and kept, so the sources are read once per run. Being built inside a
// test, the failures EnumValues may report belong to that test, and the tables above are already
// initialised.
const CodeIds& TheCodesIds() {
    static const CodeIds ids(ReadSources());
    return ids;
}

// First checks that the scans find some known ids and refuse some look-alikes, because a scan that
// found nothing would leave the comparison below with nothing to fail on. Then it looks up each id
// found among the keys of its kind.
TEST(SampleDataIdsTest, EveryIdTheCodeNamesHasItsRow) {
    const CodeIds& ids = TheCodesIds();
    // The gathering itself: constants, a choice of two, literals passed to a setter, enum members and
    // text numbers are seen, and what only looks like an id is not.
    EXPECT_TRUE(ids.Of("effect").contains("304"));
    EXPECT_TRUE(ids.Of("effect").contains("324"));
    EXPECT_TRUE(ids.Of("effect").contains("3"));
    EXPECT_TRUE(ids.Of("effect").contains("83"));
    EXPECT_TRUE(ids.Of("sound").contains("314"));
    EXPECT_TRUE(ids.Of("sound").contains("253"));
    // The id 5 may well be named elsewhere as a real sound; it is wrong only when the recorded
    // place is kClickSound, which holds a click type.
    EXPECT_FALSE(ids.Of("sound").contains("5") && ids.Of("sound").at("5").find("kClickSound") != std::string::npos);
    EXPECT_TRUE(ids.Of("sprite").contains("com_tips_tianfukuang5"));
    EXPECT_TRUE(ids.Of("sprite").contains("hd_dlzj_jlbk_6"));
    EXPECT_TRUE(ids.Of("sprite").contains("grsz_txk_mr"));
    // A variable passed to a setter is no literal, so its name must not turn up as a sprite.
    EXPECT_FALSE(ids.Of("sprite").contains("m_icon"));
    EXPECT_TRUE(ids.Of("text").contains("20010070"));
    EXPECT_TRUE(ids.Of("text").contains("20010001"));
    EXPECT_FALSE(ids.Of("text").contains("20710000"));
    EXPECT_TRUE(ids.Of("parameter").contains("126"));  // FuncIdDef::StartBattleShowsTime
    EXPECT_TRUE(ids.Of("parameter").contains("152"));  // a literal to GetFloatParam
    EXPECT_TRUE(ids.Of("parameter").contains("201"));  // kParamUpPoolJumpPool
    EXPECT_FALSE(ids.Of("parameter").contains("1"));   // kParamMakeUpDay, another table's

    SampleData data;
    std::map<std::string, int> misses;
    for (const CodeKind& kind : kKinds) {
        // Ids and keys are both plain text in the same form, so numbers and names are compared
        // alike.
        const std::set<std::string>& rows = data.Keys(kind.rows);
        for (const auto& [id, where] : ids.Of(kind.name)) {
            if (rows.contains(id)) continue;
            ++misses[kind.name];
            ADD_FAILURE() << kind.name << " " << id << " (" << where << ") has no row in " << kind.rows.file;
        }
    }
    // The totals come last, so a whole table gone missing can be told from a few stray ids.
    for (const auto& [kind, count] : misses) ADD_FAILURE() << count << " " << kind << " ids without their rows";
}

// ---- ids one sample table names in another

// What a column names: the rows of a table, or a file ("{}" stands for the value).
struct Target {
    // Used when file is empty; a target sets one of the two.
    RowSource rows;
    // A path relative to the source root, with "{}" where the value goes. Being non-empty is what
    // makes the test look for a file instead of a row.
    std::string file;
};

// Short for a table under data/config: Rows("GoodsConfig", "ItemID") is
// data/config/GoodsConfig.json with the key column ItemID.
Target Rows(const std::string& table, const std::string& key) { return Target{{"data/config/" + table + ".json", key}, {}}; }

// A column of a sample table that names a row of another, or a file.
struct Reference {
    // The name of a file under data/config, without its extension.
    const char* table;
    // A path as ValuesAt reads it: "[]" steps into each item of a list and a point into a member.
    const char* column;
    Target target;
    // The value as the code turns it into the target's key ("{}_on"); "{}" when empty.
    const char* format = nullptr;
    // Only rows whose column has this value name the target: "ItemType=1".
    const char* when = nullptr;
};

// The targets shared by many references. They are copied into kReferences at start-up and so have
// to be defined above it.
const Target kBooty = Rows("BootyConfig", "BootyID");
const Target kGoods = Rows("GoodsConfig", "ItemID");
const Target kHeroes = Rows("HeroBaseConfig", "HeroID");
const Target kCurrencies = Rows("CurrencyTypeConfig", "CurrencyType");
const Target kLevels = Rows("LevelBaseConfig", "LevelID");
const Target kChapters = Rows("ChapterConfig", "ChapterID");
const Target kFunctions = Rows("FuncOpenConfig", "FuncID");
const Target kPools = Rows("BootyPoolConfig", "BootyPoolID");
const Target kSkillGroups = Rows("GamePlaySkillGroupCfg", "ID");
const Target kLibrarySkills = Rows("RandomSkillLibraryConfig", "ID");
const Target kTreasures = Rows("FaBaoNewBaseConfig", "FaBaoID");
// The battle's tables, which the game shares.
const Target kBuffs{{"data/battle/BuffConfig.json", "BuffID"}, {}};
// Rows puts data/config/ in front of a name, so tables under data/battle give their whole path.
const Target kPlaySkills{{"data/battle/GamePlaySkillCfg.json", "SkillId"}, {}};
// Not the SkillBaseConfg that RandomSkillLibraryConfig is checked against through Rows: that one
// lies in data/config, this one in data/battle.
const Target kBattleSkills{{"data/battle/SkillBaseConfg.json", "SkillID"}, {}};
const Target kEffectRows{kEffects, {}};
const Target kSoundRows{kSounds, {}};
const Target kModelRows{kModels, {}};
const Target kTextRows{kTexts, {}};
const Target kSpriteNames{kSprites, {}};
// With the value "fx/hit" the file looked for is data/ui/fx/hit.template.json.
const Target kEffectFile{{}, "data/ui/{}.template.json"};
const Target kSoundFile{{}, "data/ui/{}.asset.json"};

// Each line is checked on its own, so a column may be listed several times. BootyConfig's ItemID
// has a line per item type, each with its own target table, and TabIcon has one per ending, so
// that both the "_on" and the "_off" picture must exist. A listed table has to have rows, or the
// test fails.
const Reference kReferences[] = {
    // Rewards.
    {"AchieveBaseConfig", "BootyIDList[]", kBooty},
    {"ChouKaAccumulativeAwardConfig", "AccumulativeBootyID", kBooty},
    {"ClimbTowerConfig", "PassBootyID", kBooty},
    {"ClimbTowerConfig", "DailyBootyID", kBooty},
    {"ClimbTowerConfig", "DailyShowBootyID", kBooty},
    {"DailyChallengeCfg", "ChallengeBooty[].ID", kBooty},
    {"EliteChallengeBootyCfg", "BootyID", kBooty},
    {"FuncOpenConfig", "YugaoBootyID", kBooty},
    {"GuanZhiConfig", "UpAwardID", kBooty},
    {"GuanZhiTaskConfig", "BootyID", kBooty},
    {"HeroBaseConfig", "ActiveBootyID", kBooty},
    {"LevelBaseConfig", "FristBootyID", kBooty},
    {"LevelBaseConfig", "SaoDangBootyID", kBooty},
    {"LevelBaseConfig", "BoxBootyID", kBooty},
    {"LevelBoxConfig", "RewardID", kBooty},
    {"MissionConfig", "RewardIdList[]", kBooty},
    {"PlayerExpConfig", "BootyAward", kBooty},
    {"RewardMissionConfig", "BootyIdList[]", kBooty},
    {"RewardMissionConfig", "BootyIdPreview", kBooty},
    {"ShopConfig", "BootyID", kBooty},
    {"WorldBossProgressAwardCfg", "AwardID", kBooty},
    {"WorldBossRankAwardCfg", "AwardID", kBooty},
    {"YueKaTaskConfig", "RewardId", kBooty},
    // What a reward gives, by its item type.
    {"BootyConfig", "ItemID", kGoods, nullptr, "ItemType=1"},
    {"BootyConfig", "ItemID", kHeroes, nullptr, "ItemType=5"},
    {"BootyConfig", "ItemID", Rows("EmojiConfig", "EmojiID"), nullptr, "ItemType=8"},
    {"BootyConfig", "ItemID", Rows("HeadFrameConfig", "HeadFrameID"), nullptr, "ItemType=9"},
    {"BootyConfig", "ItemID", Rows("EquipBaseConfig", "EquipID"), nullptr, "ItemType=16"},
    {"BootyConfig", "ItemID", kBooty, nullptr, "ItemType=20"},
    {"BootyConfig", "ItemID", Rows("SkinBaseConfig", "SkinID"), nullptr, "ItemType=25"},
    {"BootyConfig", "ItemID", Rows("HuiZhangConfig", "HuiZhangID"), nullptr, "ItemType=26"},
    {"BootyConfig", "ItemID", kTreasures, nullptr, "ItemType=27"},
    // Items and currencies.
    {"BattleParamConfig", "CostItemID", kGoods},
    {"BootyPoolConfig", "CostItemID", kGoods},
    {"CurrencyTypeConfig", "ItemId", kGoods},
    {"DanYaoConfig", "DanYaoItemID", kGoods},
    {"DanYaoMaxUseCntConfig", "DanYaoItemID", kGoods},
    {"SameDanYaoAttrAddConfig", "DanYaoItemID", kGoods},
    {"FaBaoNewBaseConfig", "ChipID", kGoods},
    {"FaBaoNewDescomposeConfig", "ItemList[].ItemID", kGoods},
    {"FaBaoNewUpQualityConfig", "UpCostMaterial[].ItemID", kGoods},
    {"FaBaoNewUpStarConfig", "CostChipID", kGoods},
    {"GMCommandConfig", "ItemId", kGoods, nullptr, "GmOrder=additem"},
    {"GuanZhiConfig", "CostItemID", kGoods},
    {"HeroStarGrowUpConfig", "CostItemID", kGoods},
    {"HeroStarGrowUpConfig", "HeroStarUpCostList[].ReplaceItemIDList[]", kGoods},
    {"HeroStarRollbackConfig", "BackItemList[].ItemID", kGoods},
    {"HeroStarRollbackConfig", "CostItemId", kGoods},
    {"HuiZhangDecomposeConfig", "ItemList[].ItemID", kGoods},
    {"HuiZhangItemComposeConfig", "ItemID", kGoods},
    {"HuiZhangItemComposeConfig", "ComposeItemID", kGoods},
    {"HuiZhangRecastConsumeConfig", "ItemList[].ItemID", kGoods},
    {"LevelUpConsumedConfig", "BreakCostItemID", kGoods},
    {"ShopGoldConfig", "ItemID", kGoods},
    {"ShopItemConfig", "ItemID", kGoods},
    {"SPHeroConfig", "CostHero[].ReplaceItemIDList[]", kGoods},
    {"VoucherConfig", "ItemID", kGoods},
    {"GoodsConfig", "GetWayID[]", Rows("GetGoodsWayConfig", "WayId")},
    {"BootyPoolConfig", "CostCurrentyType", kCurrencies},
    {"BootyPoolConfig", "BootyPoolCurrencyList[].BootyCurrencyType", kCurrencies},
    {"EquipDecomposeConfig", "CurrencyList[].CurrencyType", kCurrencies},
    {"EquipPosCuiLianConfig", "CostList[].CurrencyType", kCurrencies},
    {"EquipPosLevelConfig", "CurrencyList[].CurrencyType", kCurrencies},
    {"FaBaoNewDescomposeConfig", "CurrencyList[].CurrencyType", kCurrencies},
    {"FaBaoNewUpQualityConfig", "CostCurrencyType", kCurrencies},
    {"FaBaoNewUpStarConfig", "CostCurrencyType", kCurrencies},
    {"HeroDecomposeConfig", "MoneyType", kCurrencies},
    {"HeroZhenRongConfig", "AddMoneyType", kCurrencies},
    {"LevelUpConsumedConfig", "MoneyConsumedList[].ConsumedMoneyType", kCurrencies},
    {"ShopConfig", "CurrencyType", kCurrencies},
    {"BattleParamConfig", "PriceLadderId", Rows("LadderPriceConfig", "PriceID")},
    {"ShopTypeConfig", "RefreshLadderID", Rows("LadderPriceConfig", "PriceID")},
    // Heroes, their looks, skills and buffs.
    {"HeroBaseConfig", "ModelID", kModelRows},
    {"HeroBaseConfig", "ProfessionID", Rows("HeroProfessionConfig", "ProfessionID")},
    {"HeroBaseConfig", "Grading", Rows("HeroGradingConfig", "Grading")},
    {"HeroCompositeInfoCfg", "HeroID", kHeroes},
    {"HeroCompositeInfoCfg", "HeroModel", kModelRows},
    {"HeroCompositeInfoCfg", "MainSkill", kLibrarySkills},
    {"HeroCompositeInfoCfg", "BuffIDList[]", kBuffs},
    {"HeroCompositeInfoCfg", "WakeIcon", kSpriteNames},
    {"HeroDecomposeConfig", "HeroID", kHeroes},
    {"HeroStarGrowUpConfig", "HeroID", kHeroes},
    {"HeroStarRollbackConfig", "HeroID", kHeroes},
    {"HeroStarRollbackConfig", "BackHereID", kHeroes},
    {"HeroTuJianConfig", "HeroID", kHeroes},
    {"HeroZhenRongConfig", "HeroList[].HeroID", kHeroes},
    {"SkillLvUpConfig", "HeroID", kHeroes},
    {"SkinBaseConfig", "HeroID", kHeroes},
    {"SkinBaseConfig", "SkinModelID", kModelRows},
    {"SPHeroConfig", "HeroID", kHeroes},
    {"LianXuChargeResConfig", "HeroID", kHeroes},
    {"LoginActResConfig", "HeroID", kHeroes},
    {"SaleGiftResConfig", "HeroID", kHeroes},
    {"StarUpRewardResConfig", "HeroID", kHeroes},
    {"RandomSkillLibraryConfig", "SkillID", Rows("SkillBaseConfg", "SkillID")},
    {"RandomSkillLibraryConfig", "BuffID", kBuffs},
    {"GamePlaySkillGroupCfg", "BuffID", kPlaySkills},
    {"GamePlaySkillGroupCfg", "DeBuffID", kPlaySkills},
    {"ClimbTowerFaceDifficultCfg", "AddParamLst[].BuffID", kPlaySkills},
    {"MonsterCfg", "Skills[]", kBattleSkills},
    {"FaBaoNewBaseConfig", "SuitID", Rows("FaBaoNewSuitConfig", "SuitID")},
    {"FaBaoNewSuitConfig", "UpNeedDemand[].FaBaoID", kTreasures},
    {"FaBaoNewUpStarConfig", "FaBaoID", kTreasures},
    {"FaBaoNewUpStarConfig", "GongFaID", Rows("GamePlayGongFaCfg", "GongFaID")},
    {"FashionModelMatchConfig", "FashionID", Rows("FashionConfig", "FashionID")},
    {"FashionModelMatchConfig", "ModelID", kModelRows},
    {"NormalTalentConfig", "NextTalentID", Rows("NormalTalentConfig", "TalentID")},
    {"GuanZhiConfig", "TaskID", Rows("GuanZhiTaskConfig", "TaskID")},
    {"GuanZhiConfig", "NextGuanZhiID", Rows("GuanZhiConfig", "GuanZhiID")},
    // Stages, monsters and maps.
    {"ChapterAttrRestraintCfg", "ChapterId", kChapters},
    {"ClimbTowerConfig", "LevelID", kLevels},
    {"ClimbTowerConfig", "SkillGropID", kSkillGroups},
    {"DailyChallengeCfg", "LevelID", kLevels},
    {"DailyChallengeCfg", "SkillGropID", kSkillGroups},
    {"DailyChallengeCfg", "UpLevelTipsChapterID", kChapters},
    {"EliteChallengeConfig", "ChapterID", kChapters},
    {"LevelBaseConfig", "ChapterID", kChapters},
    {"LevelBaseConfig", "LevelGroupID", Rows("LevelMapGroupConfig", "GroupID")},
    {"LevelBoxConfig", "LevelID", kLevels},
    {"LevelMapGroupConfig", "MapID", Rows("LevelMapConfig", "MapID")},
    {"LevelMapConfig", "LoopID", Rows("MapLoopResConfig", "LoopID")},
    {"LevelMapConfig", "MaskGroupID", Rows("MapMaskConfig", "MaskGroupID")},
    {"LevelWaveConfig", "LevelID", kLevels},
    {"LevelWaveConfig", "MonsterID", Rows("MonsterCfg", "MonsterID")},
    {"MonsterCfg", "ModelID", kModelRows},
    {"WorldBossConfig", "LevelID", kLevels},
    {"WorldBossConfig", "NextBossChallengeID", Rows("WorldBossConfig", "BossChallengeID")},
    {"WorldBossConfig", "ProgressID", Rows("WorldBossProgressAwardCfg", "ProgressID")},
    // Draws, functions and talks.
    {"ChouKaAccumulativeAwardConfig", "DrawCardPoolID", kPools},
    {"ChouKaPreviewRewardConfig", "CardPoolID", kPools},
    {"BootyPoolConfig", "ShowModelID", kModelRows},
    {"BootyPoolConfig", "PreviewSkillVideoID", Rows("VideoConfig", "VideoID")},
    {"GetGoodsWayConfig", "FuncID", kFunctions},
    {"MissionConfig", "FuncID", kFunctions},
    {"RankConfig", "FuncId", kFunctions},
    {"ShopTypeConfig", "FuncID", kFunctions},
    {"BubbleTriggerConfig", "TalkGroupID", Rows("BubbleWeightConfig", "TalkGroupID")},
    {"BubbleWeightConfig", "TalkID", Rows("BubbleTalkConfig", "TalkID")},
    // Effects, sounds and texts.
    {"BuffVisualConfig", "Effect[].Effect", kEffectFile},
    {"BuffVisualConfig", "EndEffect.Effect", kEffectFile},
    {"FashionKindEffectConfig", "Path", kEffectFile},
    {"LevelMapConfig", "MapEffectInfos[].EffectPath", kEffectFile},
    {"MapLoopResConfig", "LoopSceneEffectInfo[].effectPath", kEffectFile},
    {"MapMaskConfig", "MaskRes", kEffectFile, nullptr, "MaskType=2"},
    {"ModelConfig", "HitEffect", kEffectFile},
    {"ModelConfig", "DeathEffect.Path", kEffectFile},
    {"ModelConfig", "ActorAddHpEffectPath", kEffectFile},
    {"ModelConfig", "ActorAddShieldEffectPath", kEffectFile},
    {"ModelConfig", "ActorReloadEffectPath", kEffectFile},
    {"ModelConfig", "ModelEffect", kEffectRows},
    {"ModelConfig", "BronEffect", kEffectRows},
    {"CommonEffectConfig", "EffectPath", kEffectFile},
    {"BattleDropItemCfg", "DropSoundID", kSoundRows},
    {"BubbleTalkConfig", "AudioID", kSoundRows},
    {"MapLoopResConfig", "MapLoopLayerInfo[].AudioID", kSoundRows},
    {"MapMaskConfig", "AudioID", kSoundRows},
    {"ModelConfig", "DeathEffectSound", kSoundRows},
    {"ModelConfig", "HitSoundMatId", Rows("SoundSkillHitMatConfig", "TargetMatId")},
    {"SoundSkillHitMatConfig", "SoundID", kSoundRows},
    {"TriggerSoundConfig", "ModelID", kModelRows},
    {"TriggerSoundConfig", "SoundID", kSoundRows},
    {"SoundBaseConfig", "SoundPath", kSoundFile},
    {"BootyPoolConfig", "DrawCardTipsTextID", kTextRows},
    {"ReportConfig", "ReportTextID", kTextRows},
    {"ChatChannelConfig", "TextId", kTextRows},
    // Pictures.
    {"AttrCombineShowCfg", "FixedValueAtrrID", Rows("AttrDataConfig", "AttrID")},
    {"AttrCombineShowCfg", "PercentValueAttrID", Rows("AttrDataConfig", "AttrID")},
    {"AttrDataConfig", "Icon", kSpriteNames},
    {"AttrDataConfig", "smallIcon", kSpriteNames},
    {"BattleRuleConfig", "Icon", kSpriteNames},
    {"BootyPoolConfig", "EnterImage", kSpriteNames},
    {"BootyPoolConfig", "TabIcon", kSpriteNames, "{}_on"},
    {"BootyPoolConfig", "TabIcon", kSpriteNames, "{}_off"},
    {"BootyPoolConfig", "ShowImage", kSpriteNames},
    {"BootyPoolConfig", "ImageBg", kSpriteNames},
    {"BootyPoolConfig", "ImageTitle", kSpriteNames},
    {"BootyPoolConfig", "MustGetIcon", kSpriteNames},
    {"ChallengeStyleCfg", "Bg", kSpriteNames},
    {"ChapterConfig", "IconName", kSpriteNames},
    {"ChatExpressionConfig", "IconName", kSpriteNames},
    {"ChatExpressionConfig", "EmojiTypeIcon", kSpriteNames},
    {"ChatFrameConfig", "Icon", kSpriteNames},
    {"ClimbTowerConfig", "BossHead", kSpriteNames},
    {"ComposeLvIconConfig", "IconName", kSpriteNames},
    {"CurrencyTypeConfig", "Icon", kSpriteNames},
    {"DailyChallengeCfg", "ChallengeBg", kSpriteNames},
    {"EmojiConfig", "SmallIcon", kSpriteNames},
    {"EmojiConfig", "Icon", kSpriteNames},
    {"EquipBaseConfig", "EquipIcon", kSpriteNames},
    {"EquipGrowConfig", "GrowIcon", kSpriteNames},
    {"FaBaoNewBaseConfig", "FaBaoNameIcon", kSpriteNames},
    {"FashionConfig", "IconMale", kSpriteNames},
    {"FashionConfig", "IconFemale", kSpriteNames},
    {"FashionModelMatchConfig", "Icon", kSpriteNames},
    {"FuncOpenConfig", "FuncIcon", kSpriteNames},
    {"FuncOpenConfig", "FuncOpenIcon", kSpriteNames},
    {"GamePlayGongFaCfg", "GongFaTagIcon", kSpriteNames},
    {"GamePlayGongFaCfg", "GongFaBattleIcon", kSpriteNames},
    {"GamePlayGongFaCfg", "GongFaIcon", kSpriteNames},
    {"GamePlaySkillGroupCfg", "BuffIcon", kSpriteNames},
    {"GamePlaySkillGroupCfg", "DeBuffIcon", kSpriteNames},
    {"GoodsConfig", "IconName_Man", kSpriteNames},
    {"HeadConfig", "Icon", kSpriteNames},
    {"HeadFrameConfig", "Icon", kSpriteNames},
    {"HeroBaseConfig", "DrawAtlasImage", kSpriteNames},
    {"HeroBaseConfig", "HeroBgImage", kSpriteNames},
    {"HeroProfessionConfig", "ProfessionIcon", kSpriteNames},
    {"HuiZhangConfig", "HuiZhangIcon", kSpriteNames},
    {"HuiZhangSkillConfig", "SkillIcon", kSpriteNames},
    {"LevelMapConfig", "MaskBg", kSpriteNames},
    {"MapMaskConfig", "MaskRes", kSpriteNames, nullptr, "MaskType=1"},
    {"LianXuChargeResConfig", "TabIcon", kSpriteNames},
    {"LianXuChargeResConfig", "TabIcon", kSpriteNames, "{}_an"},
    {"LianXuChargeResConfig", "HeroPicture", kSpriteNames},
    {"LianXuChargeResConfig", "ActBgImgPath", kSpriteNames},
    {"LianXuChargeResConfig", "ActTitleImgPath", kSpriteNames},
    {"LianXuChargeResConfig", "ActDangWeiDescBgImg", kSpriteNames},
    {"LoginActResConfig", "TabIcon", kSpriteNames},
    {"LoginActResConfig", "TabIcon", kSpriteNames, "{}_an"},
    {"LoginActResConfig", "HeroPicture", kSpriteNames},
    {"LoginActResConfig", "ActBgImgPath", kSpriteNames},
    {"LoginActResConfig", "ActTitleImgPath", kSpriteNames},
    {"LoginActResConfig", "ActBgImg2", kSpriteNames},
    {"LoginActResConfig", "DailyIcon", kSpriteNames},
    {"LoginActResConfig", "GiftIcon", kSpriteNames},
    {"LoginActResConfig", "BigAwardIcon", kSpriteNames},
    {"ModelConfig", "HeadImgName", kSpriteNames},
    {"ModelConfig", "CardImageName", kSpriteNames},
    {"ModelConfig", "ImgName", kSpriteNames},
    {"NormalTalentConfig", "TalentIcon", kSpriteNames},
    {"RewardMissionConfig", "RewardIcon", kSpriteNames},
    {"SaleGiftResConfig", "TabIcon", kSpriteNames},
    {"SaleGiftResConfig", "TabIcon", kSpriteNames, "{}_an"},
    {"SaleGiftResConfig", "HeroPicture", kSpriteNames},
    {"SaleGiftResConfig", "ActBgImgPath", kSpriteNames},
    {"SaleGiftResConfig", "ActTitleImgPath", kSpriteNames},
    {"SaleGiftResConfig", "ShopBg", kSpriteNames},
    {"ShopGoldConfig", "Icon", kSpriteNames},
    {"ShopSpecialConfig", "BGImage", kSpriteNames},
    {"ShopSpecialConfig", "BannerImage", kSpriteNames},
    {"ShopSpecialConfig", "TitleImage", kSpriteNames},
    {"SkillBaseConfg", "SkillIcon", kSpriteNames},
    {"SkillLvUpConfig", "SkillIconName", kSpriteNames},
    {"SkinBaseConfig", "SkinPicName", kSpriteNames},
    {"SkinBaseConfig", "QualityPicName", kSpriteNames},
    {"SkinBaseConfig", "HeroCardPic", kSpriteNames},
    {"SkinBaseConfig", "HeroHeadPic", kSpriteNames},
    {"SkinBaseConfig", "HeroBattleIcon", kSpriteNames},
    {"SpTalentConfig", "TalentIcon", kSpriteNames},
    {"StarQualityConfig", "StarIcon", kSpriteNames},
    {"StarQualityConfig", "StarQualityCardBgImg", kSpriteNames},
    {"StarQualityConfig", "StarQualityHeadBgImg", kSpriteNames},
    {"StarUpRewardResConfig", "TabIcon", kSpriteNames},
    {"StarUpRewardResConfig", "TabIcon", kSpriteNames, "{}_an"},
    {"StarUpRewardResConfig", "HeroPicture", kSpriteNames},
    {"StarUpRewardResConfig", "ActBgImgPath", kSpriteNames},
    {"StarUpRewardResConfig", "ActTitleImgPath", kSpriteNames},
    {"StarUpRewardResConfig", "ActDangWeiDescBgImg", kSpriteNames},
    {"StrengthenWaysConfig", "IconName", kSpriteNames},
    {"TitleConfig", "TitleIcon", kSpriteNames},
    {"UpActivityResConfig", "TitleImage", kSpriteNames},
    {"WorldBossConfig", "BgImage", kSpriteNames},
    {"WorldBossConfig", "BossNameImage", kSpriteNames},
    {"WorldBossConfig", "BossImage", kSpriteNames},
    {"WorldBossConfig", "BossSkill[].Icon", kSpriteNames},
};

// Values a sample table names on purpose without their rows.
struct Deliberate {
    const char* table;
    const char* column;
    // As KeyOf writes it, before Reference::format is applied.
    const char* value;
    const char* why;
};
// An entry excuses one value in one column of one table; the same value elsewhere still needs its
// row.
const Deliberate kDeliberate[] = {
    {"HeroCompositeInfoCfg", "HeroID", "10013",
     "a look of no hero, whose key \"10013_1_2\" shows the sample tables' test that it differs from \"1001_3_12\""},
    {"HeroCompositeInfoCfg", "BuffIDList[]", "9001", "the buffs of that look \"1001_3_12\" and of the looks after it: the client reads no look's buffs, the battle's own rows give those of its levels"},
    {"HeroCompositeInfoCfg", "BuffIDList[]", "9002", "the same"},
};

bool IsDeliberate(const Reference& ref, const std::string& value) {
    return std::any_of(std::begin(kDeliberate), std::end(kDeliberate), [&](const Deliberate& d) {
        // The views compare characters. Comparing the const char* members directly would compare
        // addresses.
        return std::string_view(d.table) == ref.table && std::string_view(d.column) == ref.column && value == d.value;
    });
}

// Puts the value in place of the first "{}": "{}_on" with "tab_hero" gives "tab_hero_on". A null
// format leaves the value as it is, and a format without "{}" is returned unchanged.
std::string Formatted(const char* format, const std::string& value) {
    std::string out = format ? format : "{}";
    const size_t at = out.find("{}");
    return at == std::string::npos ? out : out.replace(at, 2, value);
}

// For each reference, gathers the column's values from the rows that qualify, turns each into the
// key or path the code would use, and looks for it in the target. One SampleData serves all
// references, so a table named by many of them is read once.
TEST(SampleDataIdsTest, EveryIdOneSampleTableNamesInAnotherHasItsRow) {
    SampleData data;
    std::map<std::string, int> misses;
    for (const Reference& ref : kReferences) {
        const std::string file = std::string("data/config/") + ref.table + ".json";
        // This reference stays good while the loop below loads target tables into the same cache.
        const json& rows = RowsOf(data.Doc(file));
        EXPECT_FALSE(rows.empty()) << file << " has no rows";
        std::string whenColumn, whenValue;
        if (ref.when) {
            // Splits "ItemType=1" into the column ItemType and the value "1".
            const std::string_view when(ref.when);
            whenColumn = when.substr(0, when.find('='));
            whenValue = when.substr(when.find('=') + 1);
        }
        // Started anew for each reference: an id that fifty rows name is checked and reported once
        // per column, not fifty times.
        std::set<std::string> reported;
        for (const json& row : rows) {
            // Rows without the column are skipped as well. The comparison uses KeyOf's text, so
            // the number 1 matches "1" and words such as "additem" work too.
            if (ref.when && !(row.contains(whenColumn) && KeyOf(row[whenColumn]) == whenValue)) continue;
            std::vector<json> values;
            ValuesAt(row, ref.column, values);
            for (const json& value : values) {
                const std::string key = KeyOf(value);
                // The insert is part of the test: it marks the value as seen and is false for a
                // repeat. Empty keys are caught before it, since a column holding 0 or "" names
                // nothing.
                if (key.empty() || !reported.insert(key).second || IsDeliberate(ref, key)) continue;
                const std::string wanted = Formatted(ref.format, key);
                const bool isFile = !ref.target.file.empty();
                // The format is applied first and the path second, so a target file can have
                // endings of both kinds.
                const std::string path = isFile ? Formatted(ref.target.file.c_str(), wanted) : std::string();
                if (isFile ? fs::exists(kSource / path) : data.Keys(ref.target.rows).contains(wanted)) continue;
                // Counted per table, so the totals at the end put all columns of one table
                // together.
                ++misses[ref.table];
                ADD_FAILURE() << ref.table << "." << ref.column << " names \"" << wanted << "\", which "
                              << (isFile ? "is no file " + path : "has no row in " + ref.target.rows.file);
            }
        }
    }
    for (const auto& [table, count] : misses) ADD_FAILURE() << count << " ids of " << table << " without their rows";
}

// The stand-in's refusals of friend requests, gift codes and mails are texts of their own: a result
// code that is also the id of a text the client names shows that text's row for both, and the row can
// only read as one of them.
TEST(SampleDataIdsTest, TheStandInsRefusalsAreTextsOfTheirOwn) {
    // All members of the enumeration count as named by the client, whether or not a source uses
    // them.
    const std::map<std::string, int64_t> named = EnumValues("TextDefine", "core/text/schema/TextDefine.schema");
    std::set<int64_t> clientTexts;
    for (const auto& [name, id] : named) clientTexts.insert(id);
    SampleData data;
    // Text id to its content; rows without a string content are left out, and for a repeated id
    // the first row is kept.
    std::map<std::string, std::string> contents;
    for (const json& row : RowsOf(data.Doc(kTexts.file)))
        if (row.is_object() && row.contains("ID") && row.contains("Content") && row["Content"].is_string())
            contents.emplace(KeyOf(row["ID"]), row["Content"].get<std::string>());
    struct Refusal {
        const char* file;
        // The constant's name in that source; its number is read from there, so the test holds no
        // copy that could drift.
        const char* constant;
        // The content the sample row of that number must have, to the letter.
        const char* text;
    };
    const Refusal refusals[] = {
        {"testing/gameserver/SocialHandlers.cpp", "kSocialRefused", "无法执行该操作"},
        {"testing/gameserver/SocialHandlers.cpp", "kMailMissing", "邮件不存在"},
        {"testing/gameserver/SocialHandlers.cpp", "kMailTaken", "附件已领取"},
        {"testing/gameserver/SettingsHandlers.cpp", "kGiftCodeUnknown", "兑换码不存在"},
        {"testing/gameserver/SettingsHandlers.cpp", "kGiftCodeUsed", "兑换码已被使用"},
    };
    for (const Refusal& refusal : refusals) {
        // A named variable on purpose of the matching: m refers into this string, so it has to
        // live as long as m is read.
        const std::string source = ReadText(kSource / refusal.file);
        std::smatch m;
        // Has to be an ASSERT: without a match there is no number for the next lines to read.
        ASSERT_TRUE(std::regex_search(source, m, std::regex(std::string(refusal.constant) + R"(\s*=\s*(\d+))")))
            << refusal.constant << " in " << refusal.file;
        const int64_t code = std::stoll(m[1]);
        EXPECT_FALSE(clientTexts.contains(code)) << refusal.constant << " " << code << " is a text the client names";
        // For a code without a row, the index operator makes an empty text, which differs from the
        // expected one and fails here as it should.
        EXPECT_EQ(contents[std::to_string(code)], refusal.text) << refusal.constant << " " << code;
    }
}

// Every sprite of the sprite table is in the collection the table names, and its picture exists: the
// sprite helper loads the collection and finds the sprite there by name.
TEST(SampleDataIdsTest, EverySpriteIsInItsCollection) {
    SampleData data;
    // Maps each sprite's name to the name of its collection.
    const json& table = data.Doc(kSprites.file);
    ASSERT_TRUE(table.is_object());
    std::map<std::string, std::set<std::string>> collections;  // collection -> the names of its sprites
    for (auto entry = table.begin(); entry != table.end(); ++entry) {
        const std::string collection = entry.value().is_string() ? entry.value().get<std::string>() : std::string();
        // A collection is read when the first of its sprites comes up; later sprites find its
        // names ready.
        if (!collections.contains(collection)) {
            // The entry is made before the file check, so a missing collection is reported once as
            // a missing file. Its later sprites then fail against the empty set.
            std::set<std::string>& names = collections[collection];
            const std::string file = "data/ui/Config/SpriteConfig/" + collection + ".template.json";
            if (!fs::exists(kSource / file)) {
                ADD_FAILURE() << "sprite " << entry.key() << ": no collection " << file;
                continue;
            }
            const json& doc = data.Doc(file);
            std::vector<json> sprites;
            // value() gives "" for a component without a type, so such components are passed over.
            // From the matching one the asset path of each sprite is taken.
            for (const json& component : doc["root"]["components"])
                if (component.value("type", "") == "WukGame.SpriteSaveInfo") ValuesAt(component, "Sprites[].$asset", sprites);
            for (const json& asset : sprites) {
                const std::string path = asset.get<std::string>();
                // For the path "a/b/icon" the sheet is data/ui/a/b/icon.sprites.json and the
                // sprite's name is icon.
                const std::string sheet = "data/ui/" + path + ".sprites.json";
                // Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole path
                // is the name.
                const std::string name = path.substr(path.rfind('/') + 1);
                if (!fs::exists(kSource / sheet)) {
                    ADD_FAILURE() << file << " names " << path << ", which is no sprite sheet " << sheet;
                    continue;
                }
                std::vector<json> inSheet;
                // A sheet may hold several sprites, so the one wanted is searched by name among
                // them all.
                ValuesAt(data.Doc(sheet), "sprites[].name", inSheet);
                if (std::none_of(inSheet.begin(), inSheet.end(), [&](const json& n) { return n == name; }))
                    ADD_FAILURE() << sheet << " has no sprite " << name;
                // Reached even when the sheet lacks the sprite: that has been reported already,
                // and adding the name keeps the check below from reporting it a second time.
                names.insert(name);
            }
        }
        // Fails when the table sends a name to a collection that does not list it, although the
        // picture itself may exist in another one.
        EXPECT_TRUE(collections[collection].contains(entry.key()))
            << "sprite " << entry.key() << " is not in its collection \"" << collection << "\"";
    }
}

}  // namespace
}  // namespace KyvGame
