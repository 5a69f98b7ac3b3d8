// Uses each library built for Windows from Debian's sources once, in one static program under
// Wine: SDL shows a window through its Windows video driver, libjpeg-turbo decodes a JPEG and
// FreeType renders a glyph. A library built or linked wrongly fails here rather than in the game.
//
// Usage: test_windows_libraries JPEG_FILE FONT_FILE
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

namespace {

bool fail(std::string_view what) {
    std::cerr << "FAIL: " << what << '\n';
    return false;
}

bool showsWindow() {
    struct Video {
        const bool up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } video;
    if (!video.up) {
        return fail(SDL_GetError());
    }
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "windows") {
        return fail("SDL's video driver is not the Windows one");
    }
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow("probe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 535, 0),
        SDL_DestroyWindow);
    SDL_Surface* const surface = window ? SDL_GetWindowSurface(window.get()) : nullptr;
    if (surface == nullptr || surface->w != 800 || surface->h != 535) {
        return fail("no window surface of 800 x 535");
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 128, 0));
    return SDL_UpdateWindowSurface(window.get()) == 0 || fail(SDL_GetError());
}

// libjpeg's default error handler ends the program with a message, which fails the probe too.
bool decodesJpeg(const char* path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    if (bytes.empty()) {
        return fail("no JPEG file");
    }
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors{};
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    const std::unique_ptr<jpeg_decompress_struct, decltype(&jpeg_destroy_decompress)> owner(
        &decoder, jpeg_destroy_decompress);
    jpeg_mem_src(&decoder, bytes.data(), bytes.size());
    jpeg_read_header(&decoder, TRUE);
    jpeg_start_decompress(&decoder);
    std::vector<JSAMPLE> row(decoder.output_width * decoder.output_components);
    JSAMPROW rows[] = {row.data()};
    while (decoder.output_scanline < decoder.output_height) {
        jpeg_read_scanlines(&decoder, rows, 1);
    }
    jpeg_finish_decompress(&decoder);
    return decoder.output_width > 0 || fail("an empty picture");
}

bool rendersGlyph(const char* path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return fail("FreeType does not start");
    }
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> libraryOwner(
        library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0) {
        return fail("FreeType cannot open the font");
    }
    const std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> faceOwner(face, FT_Done_Face);
    if (FT_Set_Pixel_Sizes(face, 0, 16) != 0 || FT_Load_Char(face, 'P', FT_LOAD_RENDER) != 0) {
        return fail("FreeType cannot render a glyph");
    }
    return face->glyph->bitmap.width > 0 || fail("an empty glyph");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: test_windows_libraries JPEG_FILE FONT_FILE\n";
        return 2;
    }
    const bool window = showsWindow();
    const bool jpeg = decodesJpeg(argv[1]);
    const bool glyph = rendersGlyph(argv[2]);
    return window && jpeg && glyph ? 0 : 1;
}
