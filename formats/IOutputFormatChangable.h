#pragma once

#include <QObject>

#include "formats/AVOutputFormat.h"

// A row that takes the format picked in the output-format chooser.
class IOutputFormatChangable
{
public:
    virtual void onOutputFormatChanged(const AVOutputFormat &format) = 0;

protected:
    // Rows are owned and deleted as widgets, never through this interface.
    ~IOutputFormatChangable() = default;
};

Q_DECLARE_INTERFACE(IOutputFormatChangable, "IOutputFormatChangable")
