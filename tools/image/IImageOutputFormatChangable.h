#pragma once

class ImageOutputFormat;

// A receiver of the format chosen in the image output-format dialog. Never deleted through this
// interface, so it has no virtual destructor.
class IImageOutputFormatChangable
{
public:
    virtual void onImageOutputFormatChanged(const ImageOutputFormat &format) = 0;

protected:
    ~IImageOutputFormatChangable() = default;
};
