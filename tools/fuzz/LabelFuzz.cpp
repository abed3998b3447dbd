#include <utf8.h>

#include <limits>

#include "base/Format.h"
#include "engine/widgets/Markup.h"
#include "tools/fuzz/Fuzz.h"

namespace crownlane {

/// The input is a format, and one of its own arguments. What comes of it is split at its tags, as a label does.
void Fuzz(std::string_view input) {
    const std::string text = Format(input, -1234567, 0.995f, input, std::numeric_limits<std::int64_t>::min(), 1e300,
                                    std::numeric_limits<double>::quiet_NaN(), -0.0, 5e-324);
    for (const TextRun& run : ParseMarkup(utf8::replace_invalid(text))) {
        Insist(!run.m_Text.empty() && utf8::is_valid(run.m_Text));
    }
}

}  // namespace crownlane
