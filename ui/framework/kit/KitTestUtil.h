#pragma once

// The widget kit's test fixture: a UI engine with a canvas, the kit's types and the game's resource
// facade over the built-in resources; every kit global is reset afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/services/BaseConfigInfo.h"
#include "engine/Asset.h"
#include "engine/testing/UiFixture.h"
#include "startup/resource/DResources.h"
#include "startup/resource/XResCacheMgr.h"
#include "startup/resource/XResource.h"
#include "ui/framework/kit/KitGlobalsTestUtil.h"
#include "ui/framework/kit/KitTypes.h"

namespace WukGame::KitTest {

class KitFixture : public Engine::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RegisterKitTypes();
        XResCacheMgr::ResetForTests();
        XResource::EnableGoPoolRecycle = false;
        DResources::RegistImp(std::make_unique<ResourcesImp>());
        canvas = Engine::Testing::CreateCanvas();
    }
    void TearDown() override {
        ResetKitGlobals();
        DResources::Unregist();
        XResCacheMgr::ResetForTests();
        BaseConfigInfo::LocalAreaType = LocalAreaType::CN;
        UiFixture::TearDown();
    }
    static void AddText(const std::string& path, const std::string& text) {
        Engine::Resources::AddFile(path + ".txt", std::string_view(text));
    }
    Engine::SceneObject* canvas = nullptr;
};

}  // namespace WukGame::KitTest
