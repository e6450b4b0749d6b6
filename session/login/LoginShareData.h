#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/app/Singleton.h"
#include "core/util/CSMsgResult.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class EventOwner;

// The role-creation step's requests: random name, role creation and the role login.
class LoginShareData : public Singleton<LoginShareData> {
public:
    LoginShareData();
    ~LoginShareData();

    void ReqRandomName(int32_t bodyType);
    void RequestCreate(int32_t bodyType, const std::string& roleName);
    // The registered 2006 handler of the data centre takes the answer.
    void ReqRoleLogin(uint64_t roleID);
    void HandleRandomNameRes(CSMsgResult result, const net::CSPkg* pkg);
    void HandleRoleCreateRes(CSMsgResult result, const net::CSPkg* pkg);

    // The name rule of role creation and renaming; non-ASCII characters and "?" count 2.
    static bool CheckRoleName(const std::string& name, bool showTips);
    static int32_t GetStringLength(const std::string& utf8);

private:
    std::unique_ptr<EventOwner> m_owner;
};

}  // namespace KyvGame
