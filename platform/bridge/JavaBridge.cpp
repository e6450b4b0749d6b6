#include "platform/bridge/JavaBridge.h"

namespace WukGame {

namespace {

struct BridgeSlot {
    std::unique_ptr<IJavaBridge> bridge;
    uint64_t generation = 0;
};

BridgeSlot& Slot() {
    static BridgeSlot slot;
    return slot;
}

}  // namespace

void JavaBridge::Install(std::unique_ptr<IJavaBridge> bridge) {
    Slot().bridge = std::move(bridge);
    ++Slot().generation;
}

IJavaBridge* JavaBridge::Get() {
    return Slot().bridge.get();
}

uint64_t JavaBridge::Generation() {
    return Slot().generation;
}

}  // namespace WukGame
