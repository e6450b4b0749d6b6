/*
 * Keeps the process-wide Java bridge in a function-local static, built on first use, with a count
 * of installs.
 */
#include "platform/bridge/JavaBridge.h"

namespace WukGame {

namespace {

struct BridgeSlot {
    std::unique_ptr<IJavaBridge> bridge;
    uint64_t generation = 0;
};

BridgeSlot& JavaBridgeSlot() {
    static BridgeSlot slot;
    return slot;
}

}  // namespace

void JavaBridge::Install(std::unique_ptr<IJavaBridge> bridge) {
    // Destroys the earlier bridge, so pointers from Get() end here.
    JavaBridgeSlot().bridge = std::move(bridge);
    ++JavaBridgeSlot().generation;
}

IJavaBridge* JavaBridge::Get() {
    return JavaBridgeSlot().bridge.get();
}

uint64_t JavaBridge::Generation() {
    return JavaBridgeSlot().generation;
}

}  // namespace WukGame
