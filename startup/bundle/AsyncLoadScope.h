#pragma once

// Keeps a routine's load stack and nodes balanced when the routine is stopped before its end (its host
// destroyed): the stack is closed and the nodes are freed, so other routines waiting on a shared open
// do not wait forever.

#include <memory>
#include <vector>

#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"

namespace WukGame {

struct AsyncLoadScope {
    Engine::Ref<AssetBundleLoader> loader;
    std::shared_ptr<AssetBundleLoadStackItem> stack;
    std::vector<AsyncLoadNodePtr> queue;
    bool closed = false;

    void Close() {
        if (closed) return;
        closed = true;
        if (AssetBundleLoader* owner = loader.get())
            for (const auto& node : queue) owner->FreeLoadingNode(node);
        queue.clear();
        if (AssetBundlePool* pool = AssetBundlePool::Instance(); pool && stack) pool->PopAbStatck(stack);
    }
    ~AsyncLoadScope() { Close(); }
};

}  // namespace WukGame
