// fixlut <output file>: writes the fixed-point lookup-table asset.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/fixlut/FixLutGen.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fixlut <output file>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    try {
        const auto bytes = Tools::FixLut::BuildLutAsset();
        if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
        // Written beside the target and renamed, so a failed run leaves no torn file.
        const std::filesystem::path tmp = out.string() + ".tmp";
        {
            std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!f) throw std::runtime_error("cannot write " + tmp.string());
        }
        std::filesystem::rename(tmp, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fixlut: %s\n", e.what());
        return 1;
    }
    return 0;
}
