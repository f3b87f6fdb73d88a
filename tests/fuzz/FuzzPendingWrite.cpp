// Kept writes as the settings store holds them: any line is read or refused, never a crash; a write
// that is read gives back its own line, and is read again as itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "database/PendingWrite.h"

using namespace zodi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto write = Decode(line);
    if (!write)
        return 0;
    const std::string encoded = Encode(*write);
    for (const char c : encoded)
        if (static_cast<unsigned char>(c) < 0x20)
            std::abort(); // a line of its own in the settings store
    const auto again = Decode(encoded);
    if (!again || !(*again == *write) || Encode(*again) != encoded)
        std::abort();
    return 0;
}
