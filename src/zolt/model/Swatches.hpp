#pragma once

#include <array>
#include <cstdint>

namespace zolt {

/// The colours that pair a burner with its floor switch.
struct Swatches {
    static constexpr std::array<std::uint32_t, 7> COLORS{0xFF864F, 0xFFCA7A, 0x155FF0, 0x8ED6D3,
                                                         0x7CCD24, 0xFF66CC, 0x9999FF};
    static constexpr int NO_COLOR = -1;
    static constexpr std::uint32_t GREY = 0x808080;

    /// Grey for an index that has no colour.
    static constexpr std::uint32_t colorOf(int index) {
        const auto position = static_cast<std::size_t>(index);
        return position < COLORS.size() ? COLORS[position] : GREY;
    }
};

} // namespace zolt
