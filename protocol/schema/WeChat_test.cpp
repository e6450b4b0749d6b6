#include "protocol/schema/WeChat.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(WeChatRecords, SizesAndCodes) {
    ExpectPacks({
        {"share image address of 511 bytes",
         Make<CSWeChatShareShowConfigEntry>([](auto& r) { r.Url = Text(511); }), 0, 4 + 5 + 5 + 4 + 512},
        {"share image address of 512 bytes",
         Make<CSWeChatShareShowConfigEntry>([](auto& r) { r.Url = Text(512); }), -3, 14},
        {"11 circle tasks", Make<CSNotifyWXGameCircleCfg>([](auto& r) { r.TaskCnt = 11; }), -7, 4},
        {"21 circle task types", Make<CSNotifyWXGameCircleCfg>([](auto& r) { r.TaskTypeCnt = 21; }), -7, 8},
        {"share configs -1", Make<CSNotifyWeChatShareConfig>([](auto& r) { r.Count = -1; }), -6, 4},
        {"share configs 11", Make<CSNotifyWeChatShareConfig>([](auto& r) { r.Count = 11; }), -7, 4},
        {"share texts 20", Make<CSNotifyWeChatShareShowConfig>([](auto& r) { r.Count = 20; }), 0, 4 + 20 * 19},
        {"share texts 21", Make<CSNotifyWeChatShareShowConfig>([](auto& r) { r.Count = 21; }), -7, 4},
        {"share counts 11", Make<CSNotifyWeChatShareData>([](auto& r) { r.Cnt = 11; }), -7, 4},
        {"subscription empty", Make<CSNotifyWechatSubscribeCfg>(), 0, 13},
        {"11 channels", Make<CSNotifyWechatSubscribeCfg>([](auto& r) { r.ChannelCnt = 11; }), -7, 13},
        {"11 templates",
         Make<CSWXSubscribeChannelCfg>([](auto& r) { r.TemplateCnt = 11; }), -7, 9},
    });
}

}  // namespace
