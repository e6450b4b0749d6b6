#pragma once

#include <memory>

namespace WukGame {

// The service locator: one registered implementation per service interface I, reached through the
// static facade that derives from BaseClsTemplate<I>. Implementations are registered once at start-up
// and kept for the process; a facade whose service is not registered answers a fixed default and logs
// nothing.
template <class I>
class BaseClsTemplate {
public:
    // Replaces any earlier implementation; the locator owns it. Null empties the slot.
    static void RegistImp(std::unique_ptr<I> imp) {
        Owned() = std::move(imp);
        m_imp = Owned().get();
    }
    // An implementation owned elsewhere (a behaviour singleton, say) that outlives its registration.
    static void RegistImp(I* imp) {
        Owned().reset();
        m_imp = imp;
    }
    static I* GetImp() { return m_imp; }
    // Empties the slot (tests; the game never unregisters).
    static void Unregist() {
        Owned().reset();
        m_imp = nullptr;
    }

protected:
    static inline I* m_imp = nullptr;

private:
    static std::unique_ptr<I>& Owned() {
        static std::unique_ptr<I> owned;
        return owned;
    }
};

}  // namespace WukGame
