#pragma once

// Per-view settings handed to a web view at construction. The engine paints each view itself at
// the display's rate, so the frame rate is kept for the callers that set it and read it back.
class QCefSetting
{
public:
    void setWindowlessFrameRate(int rate) { m_windowlessFrameRate = rate; }
    int windowlessFrameRate() const { return m_windowlessFrameRate; }

private:
    int m_windowlessFrameRate = 30;
};
