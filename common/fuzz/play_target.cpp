// The fuzz target of one program's random play: KT_PLAY names the
// program's namespace, whose play::Run plays the input.
#include "play_run.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    KT_PLAY::play::Run(data, size);
    return 0;
}
