#pragma once

#include <memory>

namespace crownlane {

/// A reference to a node or component that turns null when that is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : m_Target(target) {
        if (target) m_Life = target->Life();
    }

    T* Get() const { return m_Life.expired() ? nullptr : m_Target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* m_Target = nullptr;
    std::weak_ptr<const void> m_Life;
};

}  // namespace crownlane
