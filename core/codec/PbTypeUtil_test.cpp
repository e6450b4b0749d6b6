#include "core/codec/PbTypeUtil.h"

#include <gtest/gtest.h>

#include "core/codec/EditorAnnotations.h"
#include "core/codec/PbError.h"
#include "core/codec/PbPrintBuf.h"

namespace ProtoBase {
namespace {

constexpr uint32_t Time(uint32_t h, uint32_t m, uint32_t s) {
    return h | (m << 16) | (s << 24);
}
constexpr uint32_t Date(uint32_t y, uint32_t m, uint32_t d) {
    return y | (m << 16) | (d << 24);
}

struct PackedCase {
    uint64_t packed;
    int32_t ret;
    const char* text;
};

TEST(PbTypeUtil, TimeToText) {
    const PackedCase cases[] = {
        {Time(9, 5, 7), 0, "09:05:07"},
        {Time(0, 0, 0), 0, "00:00:00"},
        {Time(23, 59, 59), 0, "23:59:59"},
        {Time(24, 0, 0), PbError::PB_ERR_INVALID_TIME_VALUE, ""},
        {Time(1, 60, 0), PbError::PB_ERR_INVALID_TIME_VALUE, ""},
        {Time(1, 0, 60), PbError::PB_ERR_INVALID_TIME_VALUE, ""},
        {Time(0x8001, 0, 0), PbError::PB_ERR_INVALID_TIME_VALUE, ""},  // hour unpacks negative
    };
    for (const PackedCase& c : cases) {
        SCOPED_TRACE(c.text);
        PbPrintBuf buf;
        EXPECT_EQ(PbTypeUtil::pbTime2Str(buf, static_cast<uint32_t>(c.packed)), c.ret);
        EXPECT_EQ(buf.getVisualBuf(), c.text);
    }
}

TEST(PbTypeUtil, DateToText) {
    const PackedCase cases[] = {
        {Date(2024, 2, 29), 0, "2024-02-29"},
        {Date(2000, 2, 29), 0, "2000-02-29"},
        {Date(999, 1, 1), 0, "0999-01-01"},
        {Date(9999, 12, 31), 0, "9999-12-31"},
        {Date(2023, 2, 29), PbError::PB_ERR_INVALID_DATE_VALUE, ""},
        {Date(1900, 2, 29), PbError::PB_ERR_INVALID_DATE_VALUE, ""},
        {Date(0, 1, 1), PbError::PB_ERR_INVALID_DATE_VALUE, ""},
        {Date(10000, 1, 1), PbError::PB_ERR_INVALID_DATE_VALUE, ""},
        {Date(2024, 13, 1), PbError::PB_ERR_INVALID_DATE_VALUE, ""},
        {Date(2024, 4, 31), PbError::PB_ERR_INVALID_DATE_VALUE, ""},
        {Date(2024, 1, 0), PbError::PB_ERR_INVALID_DATE_VALUE, ""},
    };
    for (const PackedCase& c : cases) {
        SCOPED_TRACE(c.packed);
        PbPrintBuf buf;
        EXPECT_EQ(PbTypeUtil::pbDate2Str(buf, static_cast<uint32_t>(c.packed)), c.ret);
        EXPECT_EQ(buf.getVisualBuf(), c.text);
    }
}

TEST(PbTypeUtil, DateTimeToText) {
    const uint64_t good = Date(2024, 2, 29) | (uint64_t{Time(9, 5, 7)} << 32);
    PbPrintBuf buf;
    EXPECT_EQ(PbTypeUtil::pbDateTime2Str(buf, good), 0);
    EXPECT_EQ(buf.getVisualBuf(), "2024-02-29 09:05:07");
    buf.Clear();
    EXPECT_EQ(PbTypeUtil::pbDateTime2Str(buf, Date(2024, 2, 29) | (uint64_t{Time(9, 60, 7)} << 32)),
              PbError::PB_ERR_INVALID_DATETIME_VALUE);
    EXPECT_EQ(buf.getVisualBuf(), "");
}

TEST(PbTypes, ParseUnpacksAndChecks) {
    PbTime t;
    EXPECT_EQ(t.parse(Time(9, 5, 7)), 0);
    EXPECT_EQ(t.nHour, 9);
    EXPECT_EQ(t.bMin, 5);
    EXPECT_EQ(t.bSec, 7);
    uint32_t packed = 0;
    t.toTime(packed);
    EXPECT_EQ(packed, Time(9, 5, 7));
    EXPECT_EQ(t.parse(Time(24, 0, 0)), PbError::PB_ERR_INVALID_TIME_VALUE);
    EXPECT_FALSE(t.isValid());
    EXPECT_EQ(PbTime(Time(0xFFFF, 0, 0)).nHour, -1);

    PbDate d;
    EXPECT_EQ(d.parse(Date(2023, 2, 29)), PbError::PB_ERR_INVALID_DATE_VALUE);
    EXPECT_EQ(d.nYear, 2023);
    EXPECT_EQ(d.bDay, 29);
    EXPECT_EQ(d.parse(Date(2023, 3, 1)), 0);
    d.toDate(packed);
    EXPECT_EQ(packed, Date(2023, 3, 1));

    // Packing does not check.
    PbDate bad;
    bad.nYear = -1;
    bad.bMon = 13;
    bad.toDate(packed);
    EXPECT_EQ(packed, Date(0xFFFF, 13, 0));
}

TEST(PbTypes, DateTimeParseChecksTheDateFirst) {
    PbDateTime dt(Date(2024, 1, 2) | (uint64_t{Time(3, 4, 5)} << 32));
    EXPECT_TRUE(dt.isValid());
    EXPECT_EQ(dt.pbTime.bSec, 5);

    // A bad date returns at once: the time part keeps its old value.
    EXPECT_EQ(dt.parse(Date(2023, 2, 29) | (uint64_t{Time(10, 11, 12)} << 32)), PbError::PB_ERR_INVALID_DATETIME_VALUE);
    EXPECT_EQ(dt.pbDate.nYear, 2023);
    EXPECT_EQ(dt.pbTime.nHour, 3);

    EXPECT_EQ(dt.parse(Date(2024, 1, 2) | (uint64_t{Time(10, 60, 0)} << 32)), PbError::PB_ERR_INVALID_DATETIME_VALUE);
    EXPECT_EQ(dt.pbTime.bMin, 60);
    EXPECT_FALSE(dt.isValid());

    const uint64_t good = Date(1999, 12, 31) | (uint64_t{Time(23, 59, 58)} << 32);
    EXPECT_EQ(dt.parse(good), 0);
    uint64_t packed = 0;
    dt.toDateTime(packed);
    EXPECT_EQ(packed, good);
}

struct TextCase {
    const char* text;
    int32_t ret;
    uint64_t packed;
};

TEST(PbTypeUtil, TextToTime) {
    const TextCase cases[] = {
        {"09:05:07", 0, Time(9, 5, 7)},
        {"9:5:7", 0, Time(9, 5, 7)},
        {"23:59", 0, Time(23, 59, 0)},
        {"2024-02-29 09:05:07", 0, Time(9, 5, 7)},
        {"2024-02-29T09:05:07", 0, Time(9, 5, 7)},
        {"2024-02-29", 0, Time(0, 0, 0)},
        {" 12:00:00 ", 0, Time(12, 0, 0)},
        {"24:00:00", PbError::PB_ERR_INVALID_TIME_VALUE, 0},
        {"12:60", PbError::PB_ERR_INVALID_TIME_VALUE, 0},
        {"2023-02-29 01:00:00", PbError::PB_ERR_INVALID_TIME_VALUE, 0},
        {"noon", PbError::PB_ERR_INVALID_TIME_VALUE, 0},
        {"", PbError::PB_ERR_INVALID_TIME_VALUE, 0},
        {"12:00:00x", PbError::PB_ERR_INVALID_TIME_VALUE, 0},
        {"123:00", PbError::PB_ERR_INVALID_TIME_VALUE, 0},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        uint32_t time = 0xDEAD;
        EXPECT_EQ(PbTypeUtil::str2PbTime(time, c.text), c.ret);
        EXPECT_EQ(time, c.packed);
    }
}

TEST(PbTypeUtil, TextToDateAndDateTime) {
    const TextCase dates[] = {
        {"2024-02-29", 0, Date(2024, 2, 29)},
        {"0999-01-01", 0, Date(999, 1, 1)},
        {"999/1/1", 0, Date(999, 1, 1)},
        {"2024-02-29 09:05:07", 0, Date(2024, 2, 29)},
        {"2023-02-29", PbError::PB_ERR_INVALID_DATE_VALUE, 0},
        {"0000-01-01", PbError::PB_ERR_INVALID_DATE_VALUE, 0},
        {"2024-02/01", PbError::PB_ERR_INVALID_DATE_VALUE, 0},
        {"09:05:07", PbError::PB_ERR_INVALID_DATE_VALUE, 0},
        {"20240-01-01", PbError::PB_ERR_INVALID_DATE_VALUE, 0},
    };
    for (const TextCase& c : dates) {
        SCOPED_TRACE(c.text);
        uint32_t date = 0xDEAD;
        EXPECT_EQ(PbTypeUtil::str2PbDate(date, c.text), c.ret);
        EXPECT_EQ(date, c.packed);
    }
    const TextCase datetimes[] = {
        {"2024-02-29 09:05:07", 0, Date(2024, 2, 29) | (uint64_t{Time(9, 5, 7)} << 32)},
        {"2024-02-29", 0, Date(2024, 2, 29)},
        {"2024-02-29 24:00:00", PbError::PB_ERR_INVALID_DATETIME_VALUE, 0},
        {"09:05:07", PbError::PB_ERR_INVALID_DATETIME_VALUE, 0},
        {"2024-02-29  09:05:07", PbError::PB_ERR_INVALID_DATETIME_VALUE, 0},
    };
    for (const TextCase& c : datetimes) {
        SCOPED_TRACE(c.text);
        uint64_t datetime = 0xDEAD;
        EXPECT_EQ(PbTypeUtil::str2PbDateTime(datetime, c.text), c.ret);
        EXPECT_EQ(datetime, c.packed);
    }
}

TEST(PbTypeUtil, PrintedTextsParseBack) {
    const uint64_t values[] = {Date(1, 1, 1) | (uint64_t{Time(0, 0, 0)} << 32),
                               Date(2024, 2, 29) | (uint64_t{Time(9, 5, 7)} << 32),
                               Date(9999, 12, 31) | (uint64_t{Time(23, 59, 59)} << 32)};
    for (uint64_t v : values) {
        PbPrintBuf buf;
        ASSERT_EQ(PbTypeUtil::pbDateTime2Str(buf, v), 0);
        uint64_t back = 0;
        EXPECT_EQ(PbTypeUtil::str2PbDateTime(back, buf.getVisualBuf()), 0) << buf.getVisualBuf();
        EXPECT_EQ(back, v);
    }
}

TEST(PbTypeUtil, IpAddresses) {
    uint32_t ip = 0xDEAD;
    EXPECT_EQ(PbTypeUtil::str2PbIP(ip, "10.0.0.1"), 0);
    EXPECT_EQ(ip, 10u | (0u << 8) | (0u << 16) | (1u << 24));
    PbPrintBuf buf;
    EXPECT_EQ(PbTypeUtil::pbIP2Str(buf, ip), 0);
    EXPECT_EQ(buf.getVisualBuf(), "10.0.0.1");

    EXPECT_EQ(PbTypeUtil::str2PbIP(ip, "255.255.255.255"), 0);
    EXPECT_EQ(ip, 0xFFFFFFFFu);

    for (const char* bad :
         {"", "1.2.3", "1.2.3.4.5", "256.0.0.1", "a.b.c.d", "1..2.3", "1.2.3.4 ", "0001.2.3.4", "-1.2.3.4", "::1"}) {
        SCOPED_TRACE(bad);
        ip = 0xDEAD;
        EXPECT_EQ(PbTypeUtil::str2PbIP(ip, bad), PbError::PB_ERR_INVALID_IP_VALUE);
        EXPECT_EQ(ip, 0u);
    }
}

TEST(PbTypeUtil, StringLengths) {
    const uint8_t withZero[] = {'a', 'b', 0, 'c'};
    const uint8_t withoutZero[] = {'a', 'b', 'c'};
    const int16_t wide[] = {1, 2, 3, 0};
    const int16_t wideFull[] = {1, 2};
    EXPECT_EQ(PbTypeUtil::cstrlen(withZero), 2);
    EXPECT_EQ(PbTypeUtil::cstrlen(withoutZero), 3);
    EXPECT_EQ(PbTypeUtil::cstrlen({}), 0);
    EXPECT_EQ(PbTypeUtil::wstrlen(wide), 3);
    EXPECT_EQ(PbTypeUtil::wstrlen(wideFull), 2);
}

TEST(EditorAnnotations, SeparatorBorderDefaultsToOne) {
    EXPECT_EQ(DEditorUIRuntime::NextSeperator().border(), 1.0f);
    EXPECT_EQ(DEditorUIRuntime::NextSeperator(2.5f).border(), 2.5f);
    DEditorUIRuntime::ShowSelect select("m_type", 3, true);
    EXPECT_EQ(select.selectPropertyName(), "m_type");
    EXPECT_EQ(select.checkValue(), 3);
    EXPECT_TRUE(select.isEsentialCond());
}

}  // namespace
}  // namespace ProtoBase
