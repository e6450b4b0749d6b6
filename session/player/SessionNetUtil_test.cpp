/*
 * Checks ShowResultTip against a small test text table, catching tips through the hook and log
 * lines through the base fixture's sink.
 */
#include "session/player/SessionNetUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/LogTestFixture.h"
#include "core/text/TextTestTable.h"

namespace KyvGame {
namespace {

class ShowResultTipTest : public testing::DLogTest {
protected:
    void SetUp() override {
        DLogTest::SetUp();
        testing::InstallTestTextTable();
        // Installed after the base set-up; the hook captures this fixture, so TearDown resets it
        // before the fixture goes away.
        CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
    }
    void TearDown() override {
        CoreHooks::ResetAll();
        DLogTest::TearDown();
    }
    std::vector<std::string> tips;
};

TEST_F(ShowResultTipTest, ARefusalShowsTheResultsTextWithItsParameters) {
    net::ProtoResult result;
    EXPECT_FALSE(ShowResultTip(result)) << "success shows nothing";
    EXPECT_TRUE(tips.empty());

    // The table's text for 1002 is "{0} of {1}", so the parameters 3 and 5 give "3 of 5".
    result.Ret = 1002;
    result.ParamCnt = 2;
    result.Params[0] = "3";
    result.Params[1] = "5";
    EXPECT_TRUE(ShowResultTip(result));

    // This id is not in the table, so the tip names it instead.
    result.Ret = 424242;
    result.ParamCnt = 0;
    EXPECT_TRUE(ShowResultTip(result));

    // A count the text does not declare: shown unformatted, with an error line.
    result.Ret = 1002;
    result.ParamCnt = 1;
    EXPECT_TRUE(ShowResultTip(result));
    EXPECT_EQ(tips, (std::vector<std::string>{"3 of 5", "Error msg not in textConf, id:424242", "{0} of {1}"}));
    // Stops the test when nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(m_sink->events.empty());
    EXPECT_NE(m_sink->events.back().Message.find("invalid text [1002] param count[2] server res param count[1]"),
              std::string::npos)
        << m_sink->events.back().Message;
}

}  // namespace
}  // namespace KyvGame
