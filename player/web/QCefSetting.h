#pragma once

// Per-view settings handed to a web view at construction. The engine paints each view itself at
// the display's rate, so the frame rate callers give is accepted and ignored.
class QCefSetting
{
public:
    void setWindowlessFrameRate(int) { }
};
