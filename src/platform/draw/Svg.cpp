/*
 * Parses the picture's SVG text with librsvg and paints it through Cairo onto the image.
 */
#include "platform/draw/Svg.h"

#include <librsvg/rsvg.h>

#include "base/Log.h"
#include "engine/draw/Picture.h"
#include "platform/draw/GObjectPtr.h"
#include "platform/draw/Image.h"

namespace crownlane {

void RasteriseSvg(const Picture& picture, Image& image) {
    GError* error = nullptr;
    const GObjectPtr<RsvgHandle> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.m_Svg.data()), picture.m_Svg.size(), &error));
    if (svg) {
        image.DrawWithCairo([&](cairo_t* cairo) {
            const RsvgRectangle viewport{0, 0, picture.m_Size.x, picture.m_Size.y};
            // The two axes scale on their own: 100 by 50 units on 200 by 200 pixels grow 2 times
            // across and 4 times down.
            cairo_scale(cairo, image.Size().x / viewport.width, image.Size().y / viewport.height);
            rsvg_handle_render_document(svg.get(), cairo, &viewport, &error);
        });
    }
    // Parsing and rendering share this error, as rendering runs only after parsing gave a handle.
    if (!error) return;
    LogError("The picture {0} cannot be drawn: {1}", picture.m_Name, error->message);
    g_error_free(error);
}

}  // namespace crownlane
