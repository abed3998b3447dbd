#pragma once

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "engine/layout/LayoutElement.h"

namespace crownlane {

/// The layout files of the content, each read once per process. What it hands out has its pieces, includes and styles
/// written out.
class LayoutLibrary {
public:
    static LayoutLibrary& Shared();

    /// Null when there is no such file. Only one thread at a time may ask.
    const LayoutElement* Find(std::string_view name);
    /// Starts reading and writing out every layout file on threads of their own, so that `Find` finds most of them
    /// made, as the game asks for over a hundred of them before its first frame. Only the first call does anything.
    void ReadAhead();
    LayoutElement Parse(std::string_view xml, std::string_view file) const;

private:
    using Made = std::optional<LayoutElement>;
    /// A layout that one of the threads reading ahead, or `Find`, makes: whichever takes it first.
    struct Ahead {
        std::string m_Name;
        std::atomic_flag m_Taken;
        std::promise<Made> m_Made;
    };

    LayoutLibrary();

    Made Make(std::string_view name) const;
    /// Makes the layout unless another thread has taken it.
    void MakeAhead(Ahead& ahead) const;
    void AddDefinition(LayoutElement definition);
    void Expand(LayoutElement& element, int depth) const;
    void ApplyStyle(LayoutElement& styled, std::string_view name, int depth) const;
    void ApplyStyles(LayoutElement& styled, const LayoutElement& source, int depth) const;

    std::map<std::string, LayoutElement, std::less<>> m_Styles;
    std::map<std::string, LayoutElement, std::less<>> m_Pieces;
    std::map<std::string, Made, std::less<>> m_Layouts;
    /// Fixed once the threads start, which take the next of them in turn.
    std::map<std::string, std::unique_ptr<Ahead>, std::less<>> m_Ahead;
    std::atomic<size_t> m_Next = 0;
    /// Last, so that they stop before what they use goes.
    std::vector<std::jthread> m_Readers;
};

}  // namespace crownlane
