#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/app/Singleton.h"
#include "core/text/schema/TextDefine.h"
#include "core/util/FormatArg.h"

namespace ResDef {
enum class ColorQuality : int32_t;
}

namespace KyvGame {

// One row of the text table as the config reader hands it over.
struct TextConfigRow {
    uint32_t ID = 0;
    int16_t ArgNum = 0;  // the number of arguments the content expects
    std::string Content;  // composite format ("{0}"), possibly with colour tags
};

// Reads the text table: hands every row to `add` in file order and returns false when the table could
// not be read to its end (the rows handed over before stay). The config library registers the real
// reader at start-up; tests hand over rows of their own.
using TextTableReader = std::function<bool(const std::function<void(TextConfigRow&&)>& add)>;

// The result record of a server answer as the text table reads it: a text id and its parameters.
template <class R>
concept TextResultRecord = requires(const R& r) {
    { r.Ret } -> std::convertible_to<int64_t>;
    { r.ParamCnt } -> std::convertible_to<int64_t>;
    { std::data(r.Params) } -> std::convertible_to<const std::string*>;
    { std::size(r.Params) } -> std::convertible_to<size_t>;
};

// The texts the player sees, by id. Every display string made from a text id comes from here:
// formatted with its arguments, colour tags stripped, numbers written with their unit texts.
// Formatting never fails: a placeholder without an argument stays as written, and the output is
// bounded (StringFormat).
class TextConfigMgr : public Singleton<TextConfigMgr> {
public:
    // Reads the table once through the reader registered with SetTableReader (the singleton's way).
    TextConfigMgr();
    explicit TextConfigMgr(const TextTableReader& reader);

    // Registered before the first use of Instance(); the instance reads the table once.
    static void SetTableReader(TextTableReader reader);

    // The content without colour tags, or "id:" and the id for an id the table does not have.
    std::string GetText(int32_t id) const;
    std::string GetText(uint32_t id) const { return GetText(static_cast<int32_t>(id)); }
    std::string GetText(TextDefine id) const { return GetText(static_cast<int32_t>(id)); }

    // The content formatted with `args` when their number is the row's ArgNum; otherwise an error
    // line and the content as it stands.
    std::string GetText(int32_t id, std::span<const FormatArg> args) const;
    std::string GetText(TextDefine id, std::span<const FormatArg> args) const {
        return GetText(static_cast<int32_t>(id), args);
    }
    template <class... A>
        requires(sizeof...(A) > 0 && (std::constructible_from<FormatArg, const A&> && ...))
    std::string GetText(TextDefine id, const A&... args) const {
        const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return GetText(static_cast<int32_t>(id), std::span<const FormatArg>(list));
    }
    template <class... A>
        requires(sizeof...(A) > 0 && (std::constructible_from<FormatArg, const A&> && ...))
    std::string GetText(int32_t id, const A&... args) const {
        const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return GetText(id, std::span<const FormatArg>(list));
    }

    // The error text of a server answer's result: empty for 0, an English fallback for an id the
    // table lacks. Colour tags stay.
    template <TextResultRecord R>
    std::string GetText(const R& result) const {
        return GetResultText(static_cast<int32_t>(result.Ret), static_cast<uint8_t>(result.ParamCnt),
                             std::span<const std::string>(std::data(result.Params), std::size(result.Params)));
    }
    std::string GetResultText(int32_t ret, uint8_t paramCnt, std::span<const std::string> params) const;

    // GetText, then "\n" written out in the content becomes a line break.
    std::string GetTranslateText(int32_t id, std::span<const FormatArg> args) const;
    std::string GetTranslateText(TextDefine id, std::span<const FormatArg> args) const {
        return GetTranslateText(static_cast<int32_t>(id), args);
    }
    static std::string DoTextTranslate(std::string_view str);
    // Replaces every "<cid=N>text</cid>" by its text, left to right, the nearest closing tag ending
    // each; a tag whose text would run over a line break is left alone.
    static void DoFormatColor(std::string& content);

    // Chinese numerals from the digit texts 20010030 + d and ID_LABEL_TEN; NumberToChinese serves 0 to 99.
    std::string NumberToChinese(int32_t number) const;
    std::string GetNumChinese(std::string_view str) const;
    std::string NumToChineseLikeYear(int32_t num) const;
    std::string OneNumToChinese(int32_t singleNum) const;
    std::string WeekToStr(int32_t week) const;

    // Counts in ten-thousands above a threshold.
    std::string GetThousandFormatStr(uint64_t val) const;
    std::string GetThousandFormatStr(int32_t textID, uint64_t val) const;
    std::string GetMillionFormatStr(uint64_t val) const;
    std::string GetThousandFormatStr(uint64_t val, uint64_t compareVal, int32_t decimals) const;

    // Counts with the thousands, ten-thousands and hundred-millions unit texts; `format` is unused.
    std::string Numdispose(uint64_t tempNum, std::string_view format = {}, bool isNeedThousand = false) const;
    std::string Numdispose(int32_t tempNum, std::string_view format) const;
    std::string Numdispose(float tempNum) const;
    // Counts with K and M.
    static std::string NumDisposeEn(uint64_t tempNum);
    static std::string NumDisposeEn(int32_t tempNum);
    static std::string Floatdispose(float tempNum, std::string_view format);

    static float Round(float value, int32_t digits);
    static std::string HeroDecomposeQualityText(ResDef::ColorQuality color);
    static std::string GetMissionOfferRewardQualityName(ResDef::ColorQuality quality);

    size_t Count() const { return m_allText.size(); }

private:
    void Load(const TextTableReader& reader);
    const TextConfigRow* Find(int32_t id) const;
    // V(x): x rounded to three decimals, then at most two of them kept.
    static std::string UnitValue(float x);

    std::unordered_map<int32_t, TextConfigRow> m_allText;
};

// One-word shorthands of every screen.
class G {
public:
    static std::string R(std::string_view source) { return std::string(source); }
    static std::string R(std::string_view source, std::span<const FormatArg> args);
    template <class... A>
        requires(sizeof...(A) > 0 && (std::constructible_from<FormatArg, const A&> && ...))
    static std::string R(std::string_view source, const A&... args) {
        const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
        return R(source, std::span<const FormatArg>(list));
    }

    static std::string R(TextDefine source) { return TextConfigMgr::Instance().GetText(source); }
    static std::string R(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
    static std::string R(TextDefine source, std::span<const FormatArg> args) {
        return TextConfigMgr::Instance().GetText(source, args);
    }
    static std::string R(int32_t id, std::span<const FormatArg> args) { return TextConfigMgr::Instance().GetText(id, args); }
    template <class... A>
        requires(sizeof...(A) > 0 && (std::constructible_from<FormatArg, const A&> && ...))
    static std::string R(TextDefine source, const A&... args) {
        return TextConfigMgr::Instance().GetText(source, args...);
    }
    template <class... A>
        requires(sizeof...(A) > 0 && (std::constructible_from<FormatArg, const A&> && ...))
    static std::string R(int32_t id, const A&... args) {
        return TextConfigMgr::Instance().GetText(id, args...);
    }

    template <TextResultRecord Rec>
    static std::string R(const Rec& result) {
        return TextConfigMgr::Instance().GetText(result);
    }
};

// The symbolic name of a text id.
class WukTextDefineHelper {
public:
    // True with the member's name when TextDefine names `id`; false with the empty text otherwise.
    // An id with two names gives its descriptive one.
    static bool TryGetTextString(uint32_t id, std::string& define);
};

}  // namespace KyvGame
