// Draws the game's SVG icon as a square PNG of the given size, for the desktop's icon theme:
//   icon-png IN.svg SIZE OUT.png
// The build runs it once per size, through the same SVG renderer the game draws its sprites with.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4 || std::atoi(argv[2]) < 1) {
        std::fputs("usage: icon-png IN.svg SIZE OUT.png\n", stderr);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
    if (in) SDL_RWclose(in);
    if (!icon || IMG_SavePNG(icon, argv[3]) != 0) {
        std::fprintf(stderr, "icon-png: %s: %s\n", icon ? argv[3] : argv[1], SDL_GetError());
        SDL_FreeSurface(icon);
        return 1;
    }
    SDL_FreeSurface(icon);
    return 0;
}
