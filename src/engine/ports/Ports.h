#pragma once

namespace crownlane {

class Ads;
class Audio;
class Clock;
class Device;
class GameServices;
class Http;
class Random;
class TextShaper;

/// All that a scene knows of the world outside it. Each must outlive the scene.
struct Ports {
    Clock& m_Clock;
    Random& m_Random;
    TextShaper& m_TextShaper;
    Audio& m_Audio;
    Http& m_Http;
    Device& m_Device;
    GameServices& m_GameServices;
    Ads& m_Ads;
};

}  // namespace crownlane
