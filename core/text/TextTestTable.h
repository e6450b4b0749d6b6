#pragma once

// The text table of the tests: a few rows of each kind the text, clock and red-dot code reads. Every
// test that reaches TextConfigMgr::Instance() installs it first, so whichever test runs first, the
// singleton reads these rows.

#include <vector>

#include "core/text/TextConfigMgr.h"

namespace KyvGame::testing {

inline std::vector<TextConfigRow> TestTextRows() {
    return {
        // Digits, units and week days.
        {20010027, 1, "{0}万"},
        {20010030, 0, "零"}, {20010031, 0, "一"}, {20010032, 0, "二"}, {20010033, 0, "三"}, {20010034, 0, "四"},
        {20010035, 0, "五"}, {20010036, 0, "六"}, {20010037, 0, "七"}, {20010038, 0, "八"}, {20010039, 0, "九"},
        {20010040, 0, "十"},
        {20010042, 1, "星期{0}"},
        {20010043, 0, "星期日"},
        {21042504, 1, "{0}万"},
        {21042505, 1, "{0}亿"},
        {21042582, 1, "{0}千"},
        // Durations and dates.
        {20010041, 2, "{0}时{1}分"},
        {20010044, 4, "{0}天{1}:{2}:{3}"},
        {20010045, 3, "{0}天{1}时{2}分"},
        {20010059, 4, "{0}天{1}时{2}分{3}秒"},
        {20010075, 0, "最近在线:"},
        {20010127, 3, "{0}时{1}分{2}秒"},
        {20060001, 0, "刚刚"},
        {20060002, 1, "{0}分钟前"},
        {20060003, 2, "{0}小时{1}分钟前"},
        {20060004, 1, "{0}天前"},
        {20060005, 1, "{0}小时前"},
        {21042625, 2, "{0}分{1}秒"},
        {21042654, 1, "{0}分钟后"},
        {21042655, 2, "{0}小时{1}分钟后"},
        {21042656, 1, "{0}天后"},
        {21042657, 1, "{0}小时后"},
        // Quality names.
        {20180026, 0, "绿色"}, {20180027, 0, "蓝色"},
        {20760002, 0, "绿"}, {20760003, 0, "蓝"}, {20760004, 0, "紫"}, {20760005, 0, "橙"}, {20760006, 0, "红"},
        {20760009, 0, "白"},
        // Rows of the formatting tests.
        {1001, 0, "a<cid=3>b</cid>c<cid=7>d</cid>"},
        {1002, 2, "{0} of {1}"},
        {1003, 0, "line\\nnext"},
        {1004, 0, "{{x}}"},
        {1005, 1, "{5} and {0}"},
        {1006, 1, "{0}{0}{0}{0}"},
        {1455, 1, "<cid=2>not in battle</cid>: {0}"},
    };
}

inline void InstallTestTextTable() {
    TextConfigMgr::SetTableReader([](const std::function<void(TextConfigRow&&)>& add) {
        for (TextConfigRow& row : TestTextRows()) add(std::move(row));
        return true;
    });
}

}  // namespace KyvGame::testing
