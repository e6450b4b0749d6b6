/*
 * Reads the text table into a map when a TextConfigMgr is built and turns ids, numbers and server
 * results into display strings. Look-ups go through Find, which returns the stored row or records
 * the id as missing; the callers then strip tags, check the argument count and format as their
 * case needs. The number helpers work out a digit string first and hand it to GetText as the
 * argument of a unit text. The reader has to be registered before the singleton is built, since
 * the constructor calls it. The record of missing ids is shared by all instances and has its own
 * mutex.
 */
#include "core/text/TextConfigMgr.h"

#include <mutex>
#include <set>

#include "core/app/DataMisses.h"
#include "core/text/TextMisses.h"
#include "core/text/TextConfigMgrTesting.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/app/DLogger.h"
#include "core/util/NumberFormat.h"
#include "core/util/NumericCast.h"
#include "core/util/StringFormat.h"
#include "core/util/WukMath.h"

namespace KyvGame {

namespace {

constexpr int32_t kDigitTextBase = 20010030;  // the numerals of 0 to 9 follow one another

// A function-local static is built on first use, so a reader registered from another file's static
// initialiser does not depend on initialisation order.
TextTableReader& RegisteredReader() {
    static TextTableReader reader;
    return reader;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes of the first UTF-8 character of `s`.
size_t FirstCharLength(std::string_view s) {
    if (s.empty()) return 0;
    // UTF-8 continuation bytes look like 10xxxxxx, so the character ends before the first byte
    // that does not. 一 gives 3.
    size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
    return n;
}

std::string ShortestText(float x) { return NumberFormat::ToText(FormatArg(x)); }

// The first match of "[\d]+.[\d]{0,2}" in `s`, or the empty text.
std::string FirstNumberWithTwoDecimals(std::string_view s) {
    // The "." of the pattern matches any byte. For "123.457" the digits end at j = 3, the point is
    // taken and two more digits follow, giving "123.45"; the rest is cut, not rounded.
    for (size_t p = 0; p < s.size(); ++p) {
        if (!IsDigit(s[p])) continue;
        size_t j = p;
        while (j < s.size() && IsDigit(s[j])) ++j;
        if (j < s.size()) {
            size_t end = j + 1;
            for (int k = 0; k < 2 && end < s.size() && IsDigit(s[end]); ++k) ++end;
            return std::string(s.substr(p, end - p));
        }
        // The digits run to the end: the "." takes the last one.
        if (j - p >= 2) return std::string(s.substr(p));
    }
    return {};
}

bool IsUnsignedInteger(std::string_view s) {
    // UINT32_MAX has ten digits, so the length limit keeps v below 10^10 and the sum cannot wrap
    // before the range test at the end.
    if (s.empty() || s.size() > 10) return false;
    uint64_t v = 0;
    for (char c : s) {
        if (!IsDigit(c)) return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    return v <= UINT32_MAX;
}

}  // namespace

TextConfigMgr::TextConfigMgr() { Load(RegisteredReader()); }

TextConfigMgr::TextConfigMgr(const TextTableReader& reader) { Load(reader); }

void TextConfigMgr::SetTableReader(TextTableReader reader) { RegisteredReader() = std::move(reader); }

namespace {
// Cleared by the next look-up on the singleton; look-ups on other instances leave it set.
bool g_readAgain = false;

// Bounded so a caller looping over bad ids cannot grow it without end.
constexpr size_t kMaxMissing = 4096;
std::mutex g_missingMutex;
std::set<int32_t> g_missing;

void RecordMissing(int32_t id) {
    std::lock_guard lock(g_missingMutex);
    // A full set drops new ids, yet DataMisses is still told of each miss, repeats included. That
    // call runs under the lock, so it must not come back to MissingTextIds or ClearMissingTextIds:
    // a thread cannot lock a std::mutex twice.
    if (g_missing.size() < kMaxMissing) g_missing.insert(id);
    DataMisses::Note(DataKind::Text, id);
}
}  // namespace

std::vector<int32_t> MissingTextIds() {
    std::lock_guard lock(g_missingMutex);
    return {g_missing.begin(), g_missing.end()};
}

void ClearMissingTextIds() {
    std::lock_guard lock(g_missingMutex);
    g_missing.clear();
}

void ReadTextsAgainForTests() { g_readAgain = true; }

void TextConfigMgr::Load(const TextTableReader& reader) {
    // Calling an empty std::function throws, so it is turned away here and the map stays empty.
    if (!reader) {
        DLogger::Error("text table: no reader registered, every text shows its id");
        return;
    }
    int32_t row = 0;
    bool whole = reader([&](TextConfigRow&& text) {
        // Repeats count too: ids 1, 1, 2 end with row at 3 and two entries in the map.
        ++row;
        int32_t key = static_cast<int32_t>(text.ID);
        auto [it, added] = m_allText.try_emplace(key, std::move(text));
        // A repeated id keeps the first row, so look-ups and the table agree.
        if (!added) DLogger::Error("配置表: {0} 第{1}行 有重复键值: {2} ", "TextConfig", row, key);
    });
    if (!whole) DLogger::Error("text table: read failed after {0} rows", row);
}

const TextConfigRow* TextConfigMgr::Find(int32_t id) const {
    // The instance is replaced in place: its address stays, but row pointers taken earlier are
    // dead. The flag is cleared first; otherwise a look-up made while the new table is being read
    // would start another reload.
    if (g_readAgain && this == &Instance()) {
        g_readAgain = false;
        Instance() = TextConfigMgr();
    }
    auto it = m_allText.find(id);
    if (it != m_allText.end()) return &it->second;
    RecordMissing(id);
    return nullptr;
}

std::string TextConfigMgr::GetText(int32_t id) const {
    const TextConfigRow* row = Find(id);
    if (row == nullptr) return "id:" + std::to_string(id);
    // DoFormatColor edits its argument, and the stored row must keep its tags for GetResultText,
    // hence the copy.
    std::string content = row->Content;
    DoFormatColor(content);
    return content;
}

std::string TextConfigMgr::GetText(int32_t id, std::span<const FormatArg> args) const {
    const TextConfigRow* row = Find(id);
    if (row == nullptr) return "id:" + std::to_string(id);
    std::string content = row->Content;
    DoFormatColor(content);
    // An empty list for a row with ArgNum 0 still goes through the formatter, which turns "{{x}}"
    // into "{x}"; the overload without arguments leaves the doubled braces.
    if (static_cast<size_t>(row->ArgNum) == args.size() && row->ArgNum >= 0) {
        return StringFormat::FormatSpan(content, args);
    }
    DLogger::Error("invalid string arg num, strId[{0}] config num[{1}] input num[{2}]", id, row->ArgNum, args.size());
    return content;
}

std::string TextConfigMgr::GetResultText(int32_t ret, uint8_t paramCnt, std::span<const std::string> params) const {
    // Returning before Find keeps 0 out of the missing ids.
    if (ret == 0) return {};
    const TextConfigRow* row = Find(ret);
    if (row == nullptr) return StringFormat::Format("Error msg not in textConf, id:{0}", ret);
    if (row->ArgNum != paramCnt) {
        DLogger::Error("invalid text [{0}] param count[{1}] server res param count[{2}]", ret, row->ArgNum, paramCnt);
        return row->Content;
    }
    if (paramCnt == 0) return row->Content;
    // A server that sends fewer parameters than it counts gets the ones it sent.
    size_t n = std::min<size_t>(paramCnt, params.size());
    std::vector<FormatArg> args;
    args.reserve(n);
    for (size_t i = 0; i < n; ++i) args.emplace_back(params[i]);
    return StringFormat::FormatSpan(row->Content, args);
}

std::string TextConfigMgr::GetTranslateText(int32_t id, std::span<const FormatArg> args) const {
    // The arguments are in place before the translation runs, so a written-out "\n" inside an
    // argument becomes a line break too.
    std::string text = GetText(id, args);
    if (text.empty()) return text;
    return DoTextTranslate(text);
}

std::string TextConfigMgr::DoTextTranslate(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (size_t i = 0; i < str.size(); ++i) {
        if (str[i] == '\\' && i + 1 < str.size() && str[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += str[i];
        }
    }
    return out;
}

void TextConfigMgr::DoFormatColor(std::string& content) {
    static constexpr std::string_view kOpen = "<cid=";
    static constexpr std::string_view kClose = "</cid>";
    if (content.find(kOpen) == std::string::npos) return;
    std::string out;
    out.reserve(content.size());
    size_t i = 0;
    while (i < content.size()) {
        if (content.compare(i, kOpen.size(), kOpen) == 0) {
            size_t j = i + kOpen.size();
            while (j < content.size() && IsDigit(content[j])) ++j;
            if (j < content.size() && content[j] == '>') {
                size_t textStart = j + 1;
                size_t close = content.find(kClose, textStart);
                size_t lineBreak = content.find('\n', textStart);
                if (close != std::string::npos && (lineBreak == std::string::npos || lineBreak > close)) {
                    // The text is copied without another scan, so with nested tags the outer
                    // opening pairs with the first closing: "<cid=1><cid=2>x</cid></cid>" becomes
                    // "<cid=2>x</cid>".
                    out.append(content, textStart, close - textStart);
                    i = close + kClose.size();
                    continue;
                }
            }
        }
        // A tag that fails the tests above loses nothing: its bytes are copied one at a time, and
        // the scan can still find a complete tag further along.
        out += content[i];
        ++i;
    }
    content = std::move(out);
}

std::string TextConfigMgr::GetNumChinese(std::string_view str) const {
    if (str.empty() || !IsDigit(str[0])) return {};
    int32_t d = str[0] - '0';
    // Zero yields nothing so that round tens stop after the ten: "20" gives 二, 十 and an empty
    // unit. NumberToChinese therefore handles a lone 0 itself.
    if (d == 0) return {};
    std::string text = OneNumToChinese(d);
    if (str.size() == 2) {
        text += GetText(TextDefine::ID_LABEL_TEN);
        text += GetNumChinese(str.substr(1));
    }
    return text;
}

std::string TextConfigMgr::NumberToChinese(int32_t number) const {
    if (number == 0) return OneNumToChinese(0);
    std::string text = GetNumChinese(std::to_string(number));
    // Ten to nineteen read "ten, five", not "one ten, five".
    if (number >= 10 && number <= 19) text.erase(0, FirstCharLength(text));
    return text;
}

std::string TextConfigMgr::NumToChineseLikeYear(int32_t num) const {
    // Leaving here for negatives also keeps the minus sign out of c - '0' below.
    if (num <= 0) return {};
    std::string text;
    for (char c : std::to_string(num)) text += OneNumToChinese(c - '0');
    return text;
}

// singleNum has to be 0 to 9, since any other value would reach an id outside the numerals.
std::string TextConfigMgr::OneNumToChinese(int32_t singleNum) const { return GetText(kDigitTextBase + singleNum); }

std::string TextConfigMgr::WeekToStr(int32_t week) const {
    if (week == 7) return GetText(TextDefine::ID_LABEL_SUNDAY);
    return GetText(TextDefine::ID_LABEL_WEEK, NumberToChinese(week));
}

std::string TextConfigMgr::GetThousandFormatStr(uint64_t val) const {
    if (val <= 100000) return std::to_string(val);
    return GetText(TextDefine::ID_LABEL_COMM_MONEY_WAN, val / 10000);
}

std::string TextConfigMgr::GetThousandFormatStr(int32_t textID, uint64_t val) const {
    return GetText(textID, GetThousandFormatStr(val));
}

std::string TextConfigMgr::GetMillionFormatStr(uint64_t val) const {
    if (val <= 1000000) return std::to_string(val);
    return GetText(TextDefine::ID_LABEL_COMM_MONEY_WAN, val / 10000);
}

std::string TextConfigMgr::GetThousandFormatStr(uint64_t val, uint64_t compareVal, int32_t decimals) const {
    if (val <= compareVal) return std::to_string(val);
    // 123456 becomes "12.3456", so four decimals are there: one wanted cuts it to "12.3", six pad
    // it to "12.345600". A whole result such as "12" has no point and gets no zeros.
    std::string text = ShortestText(static_cast<float>(val) / 10000.0f);
    size_t dot = text.find('.');
    if (decimals > 0 && dot != std::string::npos) {
        size_t have = text.size() - dot - 1;
        size_t want = static_cast<size_t>(decimals);
        if (have > want) {
            text.resize(dot + 1 + want);
        } else {
            text.append(want - have, '0');
        }
    }
    return GetText(TextDefine::ID_LABEL_COMM_MONEY_WAN, text);
}

std::string TextConfigMgr::UnitValue(float x) {
    std::string text = ShortestText(WukMath::NormalizeFloat(x));
    // A whole number has to leave here, because a single digit such as "5" does not match the
    // pattern below and would come back empty.
    if (IsUnsignedInteger(text)) return text;
    return FirstNumberWithTwoDecimals(text);
}

std::string TextConfigMgr::Numdispose(uint64_t tempNum, std::string_view, bool isNeedThousand) const {
    // A float holds 24 significant bits, so 99999999 becomes 100000000. The branches test tempNum
    // itself, which is why that count still takes the ten-thousands unit and reads 10000 of them.
    const float n = static_cast<float>(tempNum);
    if (isNeedThousand && tempNum >= 1000 && tempNum <= 99999999) {
        return GetText(TextDefine::LabelId21042582, UnitValue(n / 1000.0f));
    }
    if (tempNum >= 10000 && tempNum <= 99999999) return GetText(TextDefine::LabelId21042504, UnitValue(n / 10000.0f));
    if (tempNum >= 100000000) return GetText(TextDefine::LabelId21042505, UnitValue(n / 10000.0f / 10000.0f));
    return std::to_string(tempNum);
}

std::string TextConfigMgr::Numdispose(int32_t tempNum, std::string_view format) const {
    return Numdispose(static_cast<uint64_t>(static_cast<int64_t>(tempNum)), format, false);
}

std::string TextConfigMgr::Numdispose(float tempNum) const {
    if (tempNum < 10000.0f) return ShortestText(tempNum);
    return Numdispose(TruncToInt<uint64_t>(tempNum), {}, false);
}

std::string TextConfigMgr::NumDisposeEn(uint64_t tempNum) {
    const float n = static_cast<float>(tempNum);
    if (tempNum > 999999) {
        return StringFormat::Format(tempNum <= 99999999 ? "{0:F1}M" : "{0:F0}M", n / 1000000.0f);
    }
    if (tempNum <= 999) return std::to_string(tempNum);
    return StringFormat::Format(tempNum <= 99999 ? "{0:F1}K" : "{0:F0}K", n / 1000.0f);
}

std::string TextConfigMgr::NumDisposeEn(int32_t tempNum) {
    return NumDisposeEn(static_cast<uint64_t>(static_cast<int64_t>(tempNum)));
}

std::string TextConfigMgr::Floatdispose(float tempNum, std::string_view format) {
    const FormatArg arg(tempNum);
    return StringFormat::FormatSpan(format, std::span<const FormatArg>(&arg, 1));
}

float TextConfigMgr::Round(float value, int32_t digits) {
    const float p = static_cast<float>(std::pow(10.0, digits));
    // Adding a half before the floor rounds halves upwards: 2.5 with no digits gives 3, and -2.5
    // gives -2.
    return static_cast<float>(WukMath::FloorToInt(value * p + 0.5f)) / p;
}

// The values of the config's ColorQuality that the quality texts tell apart.
enum QualityValue : int32_t { kColorBai = 1, kColorLv = 2, kColorLan = 3, kColorZi = 4, kColorChen = 5, kColorRed = 6 };

// Being static, this reads the singleton's table. Qualities other than the two listed give the
// empty text without a look-up, so no id is recorded as missing.
std::string TextConfigMgr::HeroDecomposeQualityText(ResDef::ColorQuality color) {
    switch (static_cast<int32_t>(color)) {
        case kColorLan: return Instance().GetText(TextDefine::ID_LABEL_HERO_QUALITY_LAN);
        case kColorLv: return Instance().GetText(TextDefine::ID_LABEL_HERO_QUALITY_LV);
        default: return {};
    }
}

std::string TextConfigMgr::GetMissionOfferRewardQualityName(ResDef::ColorQuality quality) {
    TextDefine id = TextDefine::ID_LABEL_MISSION_OFFER_REWARD_QUALITY_LV;  // green and every other value
    switch (static_cast<int32_t>(quality)) {
        case kColorBai: id = TextDefine::ID_LABEL_MISSION_OFFER_REWARD_QUALITY_BAI; break;
        case kColorLan: id = TextDefine::ID_LABEL_MISSION_OFFER_REWARD_QUALITY_LAN; break;
        case kColorZi: id = TextDefine::ID_LABEL_MISSION_OFFER_REWARD_QUALITY_ZI; break;
        case kColorChen: id = TextDefine::ID_LABEL_MISSION_OFFER_REWARD_QUALITY_CHEN; break;
        case kColorRed: id = TextDefine::ID_LABEL_MISSION_OFFER_REWARD_QUALITY_RED; break;
        default: break;
    }
    return Instance().GetText(id);
}

std::string G::R(std::string_view source, std::span<const FormatArg> args) {
    // Without arguments the source skips the formatter, so its braces stay as written.
    if (args.empty()) return std::string(source);
    return StringFormat::FormatSpan(source, args);
}

bool WukTextDefineHelper::TryGetTextString(uint32_t id, std::string& define) {
    const char* name = EnumName(static_cast<TextDefine>(static_cast<int32_t>(id)));
    // A std::string cannot be assigned a null pointer, and the caller's old text has to go in
    // either case.
    define = name != nullptr ? name : "";
    return name != nullptr;
}

}  // namespace KyvGame
