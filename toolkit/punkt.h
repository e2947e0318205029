#pragma once

#include <cstdint>

// A pixel position: X to the right, Y downward, each a signed 16-bit integer.
struct TPoint {
    std::int16_t X;
    std::int16_t Y;
};
