// bake FILE FOLDER: renders one file of `assets/` to clips in FOLDER. The build runs it.

#include <fstream>
#include <iostream>

#include "bake/bake.h"

namespace fs = std::filesystem;

int main(int count, char** arguments) {
    if (count != 3) {
        std::cerr << "usage: bake FILE FOLDER\n";
        return 2;
    }
    const fs::path file = arguments[1];
    const fs::path folder = arguments[2];
    try {
        std::ifstream text(file);
        if (!text) throw std::runtime_error("cannot read " + file.string());
        const std::vector<bake::Clip> clips = bake::Render(file, text);

        // Clips that the file no longer defines must not linger.
        fs::create_directories(folder);
        for (const fs::path& old : fs::directory_iterator(folder)) {
            if (old.extension() == ".wav") fs::remove(old);
        }
        for (const bake::Clip& clip : clips) bake::Save(clip, folder);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
