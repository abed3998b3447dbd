/*
 * Makes nodes for figures and effects by name, through one function template registered once for
 * each kind.
 */
#include "engine/figure/FigureTemplates.h"

#include "engine/figure/Figure.h"
#include "engine/figure/Particles.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

namespace crownlane {
namespace {

template <class T>
Node* Instantiate(std::string_view name, Node& parent) {
    // Asked first, so that an unknown name leaves no empty node under the parent.
    if (!T::Exists(name)) return nullptr;
    Node& node = parent.AddChild(std::string(name));
    node.Add<T>().Load(name);
    return &node;
}

}  // namespace

void AddFigureTemplates(Templates& templates) {
    templates.AddSource(Instantiate<Figure>);
    templates.AddSource(Instantiate<Particles>);
}

}  // namespace crownlane
