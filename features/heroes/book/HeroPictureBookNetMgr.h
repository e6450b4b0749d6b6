#pragma once

// The two picture-book requests. Answers only show their rewards (or the refusal's tip); the changed
// entries arrive with the server's hero record.

#include <cstdint>

#include "core/util/CSMsgResult.h"
#include "session/datacenter/DataCenterModule.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

class HeroPictureBookNetMgr : public DataCenterModule<HeroPictureBookNetMgr> {
public:
    void ReqHeroPictureBookFirstActive(uint32_t heroID);
    void ReqHeroPictureBookActive(uint32_t heroID, uint32_t star);

    static void ResHeroPictureBookFirstRes(CSMsgResult result, const net::CSPkg* pkg);
    static void ResHeroPictureBookRes(CSMsgResult result, const net::CSPkg* pkg);
};

}  // namespace KyvGame
