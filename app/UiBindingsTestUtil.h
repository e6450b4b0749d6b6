#pragma once

// The classes the bound-node and scroll-view checks build from their templates.

#include <functional>
#include <string>
#include <vector>

#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame::Testing {

// One class the checks build: `open` builds it from its template the way the client does (a widget
// under the host) and hands it back, null when it could not be built.
struct BindingType {
    std::string name;
    std::function<UIWindowBase*(UIWindowBase& host)> open;
};

template <class W>
BindingType Window() {
    return {UITypeName<W>(), [](UIWindowBase&) -> UIWindowBase* {
                UISys::Mgr()->ShowWindowAsync<W>(nullptr, false, false);
                return UISys::Mgr()->GetWindow<W>();
            }};
}

template <class G>
BindingType Widget() {
    return {UITypeName<G>(), [](UIWindowBase& host) -> UIWindowBase* { return host.CreateWidgetByType<G>(host.transform(), true); }};
}

// The classes whose headers cannot share a source with the others' (UiBindingsApart_test.cpp).
std::vector<BindingType> ApartBindingTypes();

}  // namespace KyvGame::Testing
