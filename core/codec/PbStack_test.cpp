#include "core/codec/PbStack.h"

#include <gtest/gtest.h>

#include "core/codec/PbError.h"

namespace ProtoBase {
namespace {

TEST(PbStack, TracksTheRecordPath) {
    PbStack stack;
    EXPECT_EQ(stack.TrackStack(), "");
    stack.PopStack();  // nothing to pop
    stack.PushStack("A");
    stack.PushStack("B");
    EXPECT_EQ(stack.TrackStack(), "A.B");
    stack.PopStack();
    EXPECT_EQ(stack.TrackStack(), "A");
    stack.PushStack("C");
    stack.Clear();
    EXPECT_EQ(stack.TrackStack(), "");
}

TEST(PbError, NamesOfTheCodes) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "PB_NO_ERROR"},
        {-1, "PB_ERR_WRITE_BUFF_INSUFFIX"},
        {-3, "PB_ERR_STR_LEN_TOO_BIG"},
        {-4, "PB_ERR_STR_LEN_TOO_SMALL"},
        {-6, "PB_ERR_REF_LEN_TOO_SMALL"},
        {-7, "PB_ERR_REF_LEN_TOO_BIG"},
        {-9, "PB_ERR_CUTVER_TOO_SMALL"},
        {-12, "PB_ERR_INVALID_IP_VALUE"},
        {-13, "PB_ERR_INVALID_TIME_VALUE"},
        {-14, "PB_ERR_INVALID_DATE_VALUE"},
        {-15, "PB_ERR_INVALID_DATETIME_VALUE"},
        {-20, "PB_ERR_NET_CUTVER_INVALID"},
        {-22, "PB_ERR_ARG_IS_NULL"},
        {-24, "PB_ERR_INVALID_FORMAT"},
        {-25, "PB_NO_IMP"},
        {-26, "PB_ERR_STRING_BUG"},
        {-2, "-2"},
        {5, "5"},
        {INT32_MIN, "-2147483648"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(PbError::getErrorString(code), name) << code;
}

}  // namespace
}  // namespace ProtoBase
