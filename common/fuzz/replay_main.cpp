// Stands in for libFuzzer's main in ordinary builds: feeds every file named
// on the command line, or found in a folder named there, to the fuzz target
// once. A failing check aborts after the file's name has been printed.
// A file named accept-* must also convert, a reject-* one must not; each one
// that does otherwise is named, and the run fails at the end.

#include "replay_inputs.h"

#include "common/runtime.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

bool Converts(const std::string& text)
{
    try {
        common::TextToInteger(text);
        return true;
    } catch (const common::ConversionError&) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<fs::path> inputs = replay::Inputs(argc, argv);
    if (inputs.empty())
        return 1;

    std::size_t misnamed = 0;
    for (const fs::path& path : inputs) {
        std::fprintf(stderr, "%s\n", path.c_str());
        std::string bytes(fs::file_size(path), '\0');
        std::ifstream in(path, std::ios::binary);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());

        const std::string name = path.filename().string();
        const bool accept = name.starts_with("accept-");
        if ((accept || name.starts_with("reject-")) && Converts(bytes) != accept) {
            std::fprintf(stderr, "%s: TextToInteger %s it\n", path.c_str(),
                         accept ? "rejects" : "accepts");
            ++misnamed;
        }
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    if (misnamed > 0) {
        std::fprintf(stderr, "%zu inputs do otherwise than their names say\n", misnamed);
        return 1;
    }
    return 0;
}
