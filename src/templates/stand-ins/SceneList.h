#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

/// Named scenes within the one engine scene. A scene is what a builder puts under the root; loading another takes
/// away everything under the root that was not kept, at the end of the frame, and builds the new one.
class SceneList final : public Component {
public:
    using Builder = std::function<void(Node& root)>;

    /// The list of the scene that the node belongs to, or null.
    static SceneList* Of(const Scene& scene);

    void Add(std::string name, Builder build) { m_Builders[std::move(name)] = std::move(build); }
    /// An unknown name is logged and loads nothing.
    void Load(std::string_view name);
    const std::string& LoadedName() const { return m_Loaded; }
    /// The node stays when another scene loads.
    static void KeepAcrossLoads(Node& node);
    /// Ends the program after this frame.
    void Quit() const;

protected:
    void LateUpdate() override;

private:
    std::map<std::string, Builder, std::less<>> m_Builders;
    std::string m_Loaded;
    std::string m_Pending;
};

}  // namespace crownlane
