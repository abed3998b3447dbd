#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "templates/stand-ins/SceneList.h"

namespace crownlane {

/// A component of which the first one made is kept across scene loads, as `Instance`; a later one destroys its own
/// object as it is made.
template <class T>
class SingleInstance : public Component {
public:
    static inline T* Instance = nullptr;

protected:
    /// Call at creation; false when another came first.
    bool Claim() {
        if (Instance) {
            GetNode().Destroy();
            return false;
        }
        Instance = static_cast<T*>(this);
        SceneList::KeepAcrossLoads(GetNode());
        return true;
    }
    bool IsInstance() const { return Instance == this; }
    void OnDestroy() override {
        if (IsInstance()) Instance = nullptr;
    }
};

}  // namespace crownlane
