#pragma once

#include "engine/widgets/Sprite.h"

namespace crownlane {

/// A large picture, such as a portrait or a landscape, that covers its box and is cropped to it.
class Texture : public Sprite {
public:
    Texture() { SetScaling(Scaling::Cover); }

    void SetTexture(std::string_view name) { SetSprite(name); }

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Texture>(*this); }
};

}  // namespace crownlane
