// The bitmap reader: the header checks, then, for a file they accept, the decoder and the
// transfer into surfaces of both formats (a little larger than the bitmap, and smaller).
#include "platform/Bitmap.h"
#include "platform/Video.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::BitmapCheck check = platform::checkBitmap(data, size);
    if (check.error != platform::BitmapError::None) return 0;
    // Keep the work of one input small: a header may name a large picture honestly.
    if (static_cast<int64_t>(check.info.width) * check.info.height > (1 << 18)) return 0;
    for (platform::PixelFormat format : {platform::PixelFormat::Rgb565, platform::PixelFormat::Xrgb8888}) {
        platform::VideoSurface whole(nullptr, check.info.width + 1, check.info.height + 1, format);
        platform::transferBitmap(whole, 1, 1, data, size);
        platform::VideoSurface part(nullptr, 2, 2, format);
        platform::transferBitmap(part, -1, -1, data, size);
    }
    return 0;
}
