#pragma once

// The drawing band of a page or popup: each value is the band's first sorting order.
enum class UILayerType : int {
    BACKGROUND = 0,
    BASE = 1000,
    NORMAL = 10000,
    MAIN_PAGE = 15000,
    POPUP = 20000,
    OVERLAY = 30000,
    SCREEN = 31000,
};
