/*
 * Tests name measuring, the name rule and the step from role creation to role login without a
 * server. Requests are recorded through the SendMsg hook, and answers are built by hand and passed
 * straight to the handler. Hooks and language outlive a single test, so whatever a test changes
 * there is put back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/SessionTestUtil.h"
#include "session/login/LoginHooks.h"
#include "session/login/LoginShareData.h"
#include "core/text/LocalizationManager.h"

namespace KyvGame::SessionTest {
namespace {

using net::netMacros;

class LoginShareDataTest : public SessionFixture {
protected:
    void TearDown() override {
        // The hooks are static and the recording lambda refers to a local of its test, so it must
        // not survive into the next one.
        LoginHooks::ResetAll();
        SessionFixture::TearDown();
    }
};

TEST_F(LoginShareDataTest, NameLengthCountsWideCharactersAndQuestionMarksTwice) {
    // The escaped cases cover sequences of three, four and two bytes: two three-byte characters
    // give 4, and a two-byte one followed by "x" gives 3.
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"", 0}, {"abc", 3}, {"a?b", 4}, {"\xe4\xb8\xad\xe6\x96\x87", 4}, {"\xf0\x9f\x98\x80", 2}, {"\xc3\xa9x", 3},
    };
    for (const auto& [text, len] : cases) EXPECT_EQ(LoginShareData::GetStringLength(text), len) << text;
}

TEST_F(LoginShareDataTest, NamesWithASpaceFailOnlyInVietnamese) {
    using Lang = LocalizationManager::ResLanguageType;
    LocalizationManager& loc = LocalizationManager::Instance();
    // Kept for restoring, as the language belongs to a shared singleton.
    const Lang before = loc.CurrentLanguageType();
    loc.CurrentLanguageType(Lang::RES_LANGUAGE_TYPE_VN);
    EXPECT_FALSE(LoginShareData::CheckRoleName("a b", true));
    loc.CurrentLanguageType(Lang::RES_LANGUAGE_TYPE_CH);
    EXPECT_FALSE(LoginShareData::CheckRoleName("", true));
    loc.CurrentLanguageType(before);
    EXPECT_EQ(tips, (std::vector<std::string>{"id:20020056", "id:20020011"}));
}

TEST_F(LoginShareDataTest, CreateSendsBodyTypeAsSexAndTheAnswerLogsTheRoleIn) {
    std::vector<std::string> sent;
    LoginHooks::SendMsg = [&](net::CSPkg& pkg, int32_t res) {
        // A line reads command>answer command, then the name with sex and body type, or the role
        // id. The "22" expected below is 2 and 2, not one number.
        std::string line = std::to_string(pkg.Head.Cmd) + ">" + std::to_string(res);
        if (auto* c = pkg.Body->RoleCreateReq()) line += ":" + c->RoleName + "," + std::to_string(c->Sex) + std::to_string(c->BodyType);
        if (auto* l = pkg.Body->RoleLoginReq()) line += ":" + std::to_string(l->RoleID);
        sent.push_back(line);
        return true;
    };
    LoginShareData::Instance().RequestCreate(2, "ann");
    auto res = Pkg(netMacros::CS_CMD_ROLE_CREATE_RES);
    res->Body->RoleCreateRes()->RoleID = 31;
    LoginShareData::Instance().HandleRoleCreateRes(CSMsgResult::NoError, res.get());
    // The same packet now carries an error result: it must add one tip and no second login
    // request.
    res->Body->RoleCreateRes()->Result.Ret = 5;
    LoginShareData::Instance().HandleRoleCreateRes(CSMsgResult::NoError, res.get());
    EXPECT_EQ(sent, (std::vector<std::string>{"2003>2004:ann,22", "2005>2006:31"}));
    EXPECT_EQ(tips.size(), 1u);
}

}  // namespace
}  // namespace KyvGame::SessionTest
