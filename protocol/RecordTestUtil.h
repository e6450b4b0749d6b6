#pragma once

// The record test helpers under the protocol's test namespace.

#include "core/codec/RecordTestUtil.h"

namespace net::testing {
using namespace ProtoBase::testing;
}  // namespace net::testing
