#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace crownlane {

class Node;

/// Makes subtrees by name.
class Templates {
public:
    /// Builds the named subtree under the parent, or returns null when the name is not one of its own.
    using Source = std::function<Node*(std::string_view name, Node& parent)>;

    void AddSource(Source source) { m_Sources.push_back(std::move(source)); }
    /// A single template: `build` fills a new node of that name.
    void Add(std::string name, std::function<void(Node&)> build);

    /// Null when there is no such template. The source added last is asked first.
    Node* Instantiate(std::string_view name, Node& parent) const;

private:
    std::vector<Source> m_Sources;
};

}  // namespace crownlane
