/*
 * Lets a `unique_ptr` own one reference to a GObject, given up with `g_object_unref`.
 */
#pragma once

#include <glib-object.h>

#include <memory>

namespace crownlane {

template <class Object>
struct GObjectRelease {
    void operator()(Object* object) const { g_object_unref(object); }
};

template <class Object>
using GObjectPtr = std::unique_ptr<Object, GObjectRelease<Object>>;

}  // namespace crownlane
