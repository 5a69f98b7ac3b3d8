// The bare window plus the work that no start of the game can leave out: the libraries the game
// links (libjpeg, FreeType, fontconfig, the C++ runtime) loaded, the level-1 background that the
// first frame shows decoded, and the visible captions' glyphs rendered from the three faces.
// Nothing of the game's own is done: no controls, no rods, no strip, no painting of its own.
// Started from the game folder beside bare_window (`compare-starts`), it tells how close to the
// floor any program that shows the game's first frame could start.
#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <jpeglib.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BareWindowRun.h"
#include "ui/text/FontFaces.h"

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Decodes the picture into three bytes a pixel, in memory never filled first and mapped as the
// game maps a background's; false when there is no file. A file libjpeg cannot decode ends the
// program with libjpeg's own message.
bool decodeBackground(const char* path) {
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path, "rb"));
    if (!file)
        return false;
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    jpeg_stdio_src(&decoder, file.get());
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&decoder);
    const std::size_t rowBytes = std::size_t{decoder.output_width} * 3;
    const std::size_t bytes = rowBytes * decoder.output_height;
    const auto pixels = std::make_unique_for_overwrite<unsigned char[]>(bytes);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = pixels.get() + rowBytes * decoder.output_scanline;
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return true;
}

// Renders every glyph of the captions on show at the game's first frame; returns how many
// rendered.
int renderCaptions() {
    struct Caption {
        const char* family;
        int emPixels;
        const char* text;
    };
    const Caption captions[] = {
        {"Arial Black", 32, "Pellora"},
        {"Arial", 21, "by Ombrask"},
        {"Arial", 15, "START"},
        {"Arial", 12,
         "LEVEL SCORE CLICKS LEFT unlocked levels: 1 highest score: 100 sound effects"},
    };
    // The faces the game opens, from the files their packages install.
    const pellora::ui::FontFolder packaged{std::string(pellora::ui::packagedFontFolder())};
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return 0;
    int rendered = 0;
    for (const Caption& caption : captions) {
        FT_Face face = nullptr;
        const std::string file =
            packaged.file(*pellora::ui::tableFace({caption.family, caption.emPixels})).path;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
            continue;
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(caption.emPixels)) == 0) {
            for (const char* c = caption.text; *c != '\0'; ++c) {
                if (FT_Load_Char(face, static_cast<unsigned char>(*c), FT_LOAD_DEFAULT) == 0 &&
                    FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0)
                    ++rendered;
            }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return rendered;
}

}  // namespace

int main(int, char**) {
    // Linked as the game links it, and not started, as a start of the game does not start it.
    static_cast<void>(FcGetVersion());
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "least_game_window: %s\n", SDL_GetError());
        return 1;
    }
    const bool decoded = decodeBackground("bg1.jpg");
    const int glyphs = renderCaptions();
    if (!decoded || glyphs == 0)
        std::fprintf(stderr, "least_game_window: no background or no captions to start with\n");
    return runBareWindow("least_game_window", "least game window");
}
