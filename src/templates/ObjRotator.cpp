/*
 * Adds speed times frame time, scaled by the axis's z, to the rotation.
 */
#include "templates/ObjRotator.h"

#include "engine/scene/Node.h"

namespace crownlane {

void ObjRotator::Update() { GetNode().SetRotation(GetNode().Rotation() + m_rotationAxis.z * m_speed * DeltaTime()); }

}  // namespace crownlane
