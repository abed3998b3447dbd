#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace crownlane {

class Scene;

/// The three scenes of the playground: a menu, a loading scene and the grid test scene.
namespace PlaygroundScenes {

inline constexpr std::string_view kMenu = "MainMenu";
inline constexpr std::string_view kLoading = "Loading";
inline constexpr std::string_view kGrid = "GridTest";

/// Fills the scene with what lives through every scene and loads `first` at the end of the next frame.
void Install(Scene& scene, std::string_view first);

/// Whether the game's sound-effect option is on, as the game keeps it in its data folder; on when it never chose.
bool GameSoundEffectsOn(const std::filesystem::path& gameDataFolder);

}  // namespace PlaygroundScenes
}  // namespace crownlane
