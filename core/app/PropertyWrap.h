#pragma once

#include <functional>
#include <utility>

namespace KyvGame {

// A value with a change callback: Set calls the setter only when the value really changes. The
// owner is not owned.
template <class TObj, class TVal>
class PropertyWrap {
public:
    using SetFunc = std::function<void(TObj* obj, const TVal& val)>;

    PropertyWrap(TObj* obj, TVal val, SetFunc setFunc = {})
        : m_obj(obj), m_val(std::move(val)), m_setFunc(std::move(setFunc)) {}

    const TVal& Get() const { return m_val; }

    void Set(TVal val) {
        if (m_val == val) return;
        m_val = std::move(val);
        if (m_setFunc) m_setFunc(m_obj, m_val);
    }

private:
    TObj* m_obj;
    TVal m_val;
    SetFunc m_setFunc;
};

}  // namespace KyvGame
