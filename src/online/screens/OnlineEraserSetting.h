#pragma once

namespace brisken {

// The racket picker's table of thumbnails. Nothing reads its rows: their count bounds the list positions shown.
class OnlineEraserSetting {
public:
    static constexpr int ERASER_TABLE_NUM = 147;
};

}  // namespace brisken
