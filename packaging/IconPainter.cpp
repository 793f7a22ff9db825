// Paints the game's icon at one size, for the desktop's icon theme: quellbrook-icon DRAWING.svg SIZE PICTURE.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DRAWING.svg SIZE PICTURE.png\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[2]);
    SDL_RWops* drawing = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* picture = drawing && size > 0 ? IMG_LoadSizedSVG_RW(drawing, size, size) : nullptr;
    if (drawing)
        SDL_RWclose(drawing);
    if (!picture || IMG_SavePNG(picture, argv[3]) != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[0], SDL_GetError());
        return 1;
    }
    SDL_FreeSurface(picture);
    return 0;
}
