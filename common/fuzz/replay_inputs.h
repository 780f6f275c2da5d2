// The inputs of a corpus replay: every file named on the command line, or
// found in a folder named there, in order of their paths.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace replay {

// Says on stderr what is wrong and gives nothing where an argument names
// no file or folder, or where there is no input at all.
inline std::vector<std::filesystem::path> Inputs(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg = argv[i];
        if (fs::is_directory(arg)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(arg))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else if (fs::is_regular_file(arg)) {
            inputs.push_back(arg);
        } else {
            std::fprintf(stderr, "no such input: %s\n", arg.c_str());
            return {};
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s <input file or folder>...\n", argv[0]);
        return {};
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

} // namespace replay
