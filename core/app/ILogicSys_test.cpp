#include "core/app/ILogicSys.h"

#include <gtest/gtest.h>

namespace KyvGame {
namespace NameProbe {
struct Plain {};
template <class T>
struct Holder {};
}  // namespace NameProbe
}  // namespace KyvGame

struct GlobalProbe {};

namespace {

using namespace KyvGame;

TEST(ShortTypeNameTest, DropsTheNamespacesBeforeTheClassOnly) {
    struct Case {
        const std::type_info& type;
        std::string want;
    };
    const Case cases[] = {
        {typeid(NameProbe::Plain), "Plain"},
        {typeid(NameProbe::Holder<NameProbe::Plain>), "Holder<KyvGame::NameProbe::Plain>"},
        {typeid(GlobalProbe), "GlobalProbe"},
        {typeid(int), "int"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LogicSysDetail::ShortTypeName(c.type), c.want);
        // The second answer comes from the cache and must be the same.
        EXPECT_EQ(LogicSysDetail::ShortTypeName(c.type), c.want);
    }
}

}  // namespace
