// Encodes the rod, the target strip and the default background as JPEG streams and writes
// them as a C++ source of byte arrays, so the program carries them like files it decodes.
// The window icon goes in beside them as plain pixels: drawing it from its shapes costs the
// program's start as much as all its other pictures together.
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "assets/DefaultBackground.h"
#include "assets/ImageFiles.h"
#include "assets/RodPicture.h"
#include "assets/TargetStrip.h"
#include "assets/WindowIcon.h"

namespace {

struct Embedded {
    const char* function;
    std::function<pellora::ui::Bitmap()> build;
};

void writeArray(std::ostream& out, const std::string& name,
                const std::vector<std::uint8_t>& bytes) {
    out << "constexpr std::uint8_t " << name << "[" << bytes.size() << "] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 20 == 0)
            out << "\n   ";
        out << ' ' << static_cast<unsigned>(bytes[i]) << ',';
    }
    out << "\n};\n";
}

void writePixels(std::ostream& out, const std::string& name, const pellora::ui::Bitmap& picture) {
    out << "constexpr std::uint32_t " << name << "[" << picture.width() * picture.height()
        << "] = {";
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (x % 8 == 0)
                out << "\n   ";
            out << ' ' << picture.at(x, y) << "u,";
        }
    }
    out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.cpp\n";
        return 2;
    }
    const std::vector<Embedded> pictures{
        {"rodJpeg", pellora::assets::buildRodPicture},
        {"targetStripJpeg", pellora::assets::buildTargetStrip},
        {"defaultBackgroundJpeg", pellora::assets::buildDefaultBackground},
    };
    const std::string path = argv[1];
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "// Made by pellora_embed_jpeg when the program is built.\n"
               "#include \"assets/EmbeddedJpegs.h\"\n"
               "#include \"assets/EmbeddedPixels.h\"\n\n"
               "namespace pellora::assets {\nnamespace {\n\n";
        for (const Embedded& picture : pictures)
            writeArray(out, std::string(picture.function) + "Bytes",
                       pellora::assets::encodeJpeg(picture.build()));
        writePixels(out, "windowIconColors", pellora::assets::buildWindowIcon());
        out << "\n}  // namespace\n\n";
        for (const Embedded& picture : pictures)
            out << "std::span<const std::uint8_t> " << picture.function << "() { return "
                << picture.function << "Bytes; }\n";
        out << "std::span<const std::uint32_t> windowIconPixels() { return windowIconColors; }\n";
        out << "\n}  // namespace pellora::assets\n";
        if (!out.flush()) {
            std::cerr << "cannot write " << temporary << "\n";
            return 1;
        }
    }
    // Only a complete file takes the output's name, so a failed run never leaves half a source.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::cerr << "cannot rename " << temporary << " to " << path << "\n";
        return 1;
    }
    return 0;
}
