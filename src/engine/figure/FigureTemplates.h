#pragma once

namespace crownlane {

class Templates;

/// Lets `Instantiate` make any figure or effect: a node of that name with a `Figure` or `Particles` on it.
void AddFigureTemplates(Templates& templates);

}  // namespace crownlane
