// The least a start of the game can cost: load the SDL libraries the game links, initialise
// SDL, its image and font libraries, make a 720 x 1280 software renderer and exit.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) return 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  // Linked like the game, never called: the mixer's libraries load all the same.
  if (SDL_getenv("POPFALL_FLOOR_AUDIO")) Mix_Init(0);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}
