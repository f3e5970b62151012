#pragma once

#include "platform/core/Object.hpp"
#include "platform/display/Picture.hpp"
#include "platform/text/TextLayout.hpp"

namespace platform {

/// How a text field looks at one moment.
class TextPicture final : public Picture {
public:
    static constexpr double CARET_WIDTH = 2;

    struct Look {
        Ref<const TextLayout> layout;
        /// Where the layout's origin lies in the field.
        Point origin;
        int firstLine = 0;
        int lineCount = 0;
        std::size_t anchor = 0;
        std::size_t caret = 0;
        /// None while no caret shows.
        std::optional<std::uint32_t> caretColor;
    };

    TextPicture(const Rectangle& box, Look look) : Picture(box), mLook(std::move(look)) {}

    void paint(Canvas& canvas) const override;

private:
    Look mLook;
};

} // namespace platform
