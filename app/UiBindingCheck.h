#pragma once

// The bound nodes the windows and widgets asked for and their templates lack, less those a class may
// leave out.

#include <string>
#include <vector>

#include "ui/framework/UIBindingMisses.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame::UiBindingCheck {

// A child that a class (or a class derived from it) binds and that its templates may leave out, or a
// component of it (`component` names its kind; empty: the node itself), and why the class does
// without it. For a template that is not a window's, `is` is null and `owner` names the template.
struct OptionalNode {
    const char* owner;
    bool (*is)(const UIWindowBase& binder);
    const char* path;
    const char* component;
    const char* reason;
};
const std::vector<OptionalNode>& OptionalNodes();

// The bound-node record tolerates the optional nodes from here on.
void Install();

// Every miss noted so far that is not an optional node, in order.
std::vector<UIBindingMiss> Missing();
// "ui: bound node missing: {miss}" for each, then "ui: N bound nodes missing".
std::vector<std::string> SummaryLines();

}  // namespace KyvGame::UiBindingCheck
