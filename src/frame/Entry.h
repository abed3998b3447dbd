#pragma once

#include <type_traits>
#include <vector>

namespace crownlane {

class Window;

/// A place in the registry, as far as it can be used without knowing its class.
class EntryBase {
public:
    /// Null when it is empty, or holds no window.
    Window* AsWindow() const { return m_Window; }
    bool IsOpen() const;

    static void EmptyAll();
    /// Every entry that holds an instance, in the order in which they were filled.
    static const std::vector<EntryBase*>& Filled();

protected:
    void Fill(void* instance, Window* window);

    void* m_Instance = nullptr;

private:
    Window* m_Window = nullptr;
};

/// Acts as a pointer to the one instance of a class, which the scene owns.
template <class T>
class Entry : public EntryBase {
public:
    T* operator=(T* instance) {
        if constexpr (std::is_convertible_v<T*, Window*>) {
            Fill(instance, instance);
        } else {
            Fill(instance, nullptr);
        }
        return instance;
    }

    operator T*() const { return static_cast<T*>(m_Instance); }
    T* operator->() const { return *this; }
};

}  // namespace crownlane
